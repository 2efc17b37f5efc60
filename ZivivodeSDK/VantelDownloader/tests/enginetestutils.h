#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Shared set-up of the engine tests.
namespace EngineTest {

// Sets the configuration's CDN values (block size, time-out without data, attempts), and keeps
// every BitTorrent session of the process on 127.0.0.1, on a port the system chooses.
void configure(int blockSize, int networkTimeoutMs, int tryLoadCount);

// Makes `folder` the engine's base folder ("serverAnswer.xml", "tmp/").
void setBaseFolder(const QString &folder);

// Relative path -> content of every file under `folder` (dot-files included).
QMap<QString, QByteArray> treeOf(const QString &folder);

// The files of a "<sha512 hex>  <path>" list that `folder` lacks or holds with another digest.
QStringList mismatches(const QString &folder, const QByteArray &sha512List);

// The files the install record of the game folder `game` lists, sorted, each followed by
// " (changed)" when it is no longer the file recorded.
QStringList recordedFiles(const QString &game);

// A partial download of `content` as the pool leaves it: the first `dataBytes` bytes in
// "<target>_download" and a chain of `chainBlocks` CRC-32 values for blocks of `blockSize` in
// "<target>_download.cs" (computed with zlib, independently of the engine).
void writePartial(const QString &target, const QByteArray &content, qint64 dataBytes, int blockSize,
                  int chainBlocks);

// The loopback BitTorrent peer (tests/support/torrentpeer), seeding pairs of .torrent file and
// data folder; ends with the object.
class Seeder
{
public:
    Seeder();
    ~Seeder();
    Seeder(const Seeder &) = delete;
    Seeder &operator=(const Seeder &) = delete;

    // Starts it; true once it listens.
    bool start(const QStringList &torrentsAndFolders);
    void stop();
    int port() const { return m_port; }
    // Payload bytes uploaded so far, as it last reported.
    qint64 uploaded();

private:
    struct Private;
    Private *d;
    int m_port = 0;
};

} // namespace EngineTest
