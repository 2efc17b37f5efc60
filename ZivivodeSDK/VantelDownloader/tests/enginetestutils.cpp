/*
 * Sets up the process-wide state the engine tests rely on and gives them independent means to
 * judge results: digests of files, the install record, and hand-built partial downloads. Seeder
 * runs the torrent peer as a child process and talks to it through lines on its standard output,
 * first the port and later the uploaded bytes. configure() and setBaseFolder() change globals, so
 * they act on everything in the process that comes after them.
 */
#include "enginetestutils.h"

#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "settings/settings.h"
#include "testutils.h"
#include "transactor/installrecord.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <QtEndian>

#include <zlib.h>

namespace EngineTest {

void configure(int blockSize, int networkTimeoutMs, int tryLoadCount)
{
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("cdn_block_size"), blockSize},
                    {QStringLiteral("cdn_network_timeout"), networkTimeoutMs},
                    {QStringLiteral("cdn_try_load_count"), tryLoadCount}},
        QJsonObject());
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("torrent_loopback_only"), QStringLiteral("true"));
    // setPort() writes through to the settings store, so the 0 stays there until another value
    // replaces it.
    Vantel::engineSettings.setPort(0);
}

// The JSON is read here directly to get the names, and the engine's own check() then judges each
// file. QJsonObject keeps its keys sorted, which gives the list its order; a text that is not
// valid JSON gives an empty list.
QStringList recordedFiles(const QString &game)
{
    const QByteArray text = ZivivodeTest::readFile(game + QLatin1Char('/') + QLatin1String(Vantel::InstallRecord::FileName));
    const QJsonObject files = QJsonDocument::fromJson(text)
                                  .object()
                                  .value(QStringLiteral("files"))
                                  .toObject()
                                  .value(QStringLiteral("game"))
                                  .toObject();
    Vantel::InstallRecord record;
    record.setFolders({{QStringLiteral("game"), game}});
    QStringList listed;
    for (const QString &name : files.keys()) {
        const bool unchanged = record.check(game + QLatin1Char('/') + name) == Vantel::InstallRecord::Verdict::Unchanged;
        listed << name + (unchanged ? QString() : QStringLiteral(" (changed)"));
    }
    return listed;
}

struct Seeder::Private
{
    QProcess process;
    QByteArray output;
    qint64 uploaded = 0;

    // Takes whole lines and leaves an unfinished one in `output` for the next call: after
    // "uploaded 4096\nuplo" the figure is 4096 and "uplo" waits for its rest.
    void read()
    {
        output += process.readAllStandardOutput();
        int end;
        while ((end = output.indexOf('\n')) >= 0) {
            const QByteArray line = output.left(end);
            output.remove(0, end + 1);
            if (line.startsWith("uploaded "))
                uploaded = line.mid(9).toLongLong();
        }
    }
};

Seeder::Seeder()
    : d(new Private)
{
}

Seeder::~Seeder()
{
    stop();
    delete d;
}

bool Seeder::start(const QStringList &torrentsAndFolders)
{
    d->process.setProgram(QStringLiteral(TORRENTPEER_PROGRAM));
    d->process.setArguments(QStringList{QStringLiteral("seed")} + torrentsAndFolders);
    d->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    d->process.start();
    if (!d->process.waitForStarted(ZivivodeTest::EventTimeout))
        return false;
    QByteArray seen;
    const QDeadlineTimer deadline(ZivivodeTest::EventTimeout);
    while (m_port == 0 && !deadline.hasExpired()) {
        // Waiting in slices of 100 ms lets a child that has ended fail the start at once instead
        // of at the deadline.
        if (!d->process.waitForReadyRead(100) && d->process.state() != QProcess::Running)
            return false;
        seen += d->process.readAllStandardOutput();
        const int at = seen.indexOf("port ");
        const int end = seen.indexOf('\n', at);
        // The line counts once its newline is there, so a port cut in half by a read is not taken:
        // in "port 6881\n" `at` is 0, `end` is 9, and the 4 characters from 5 are the number.
        if (at >= 0 && end > at)
            m_port = seen.mid(at + 5, end - at - 5).toInt();
    }
    return m_port > 0;
}

void Seeder::stop()
{
    if (d->process.state() == QProcess::NotRunning)
        return;
    d->process.terminate();
    // A child that ignores the polite request is killed, and the last wait collects it before the
    // QProcess is deleted.
    if (!d->process.waitForFinished(ZivivodeTest::EventTimeout))
        d->process.kill();
    d->process.waitForFinished(ZivivodeTest::EventTimeout);
}

qint64 Seeder::uploaded()
{
    d->read();
    return d->uploaded;
}

void setBaseFolder(const QString &folder)
{
    Vantel::engineSettings.setApplicationFolder(folder);
}

QMap<QString, QByteArray> treeOf(const QString &folder)
{
    return ZivivodeTest::treeOf(folder);
}

QStringList mismatches(const QString &folder, const QByteArray &sha512List)
{
    QStringList wrong;
    const QList<QByteArray> lines = sha512List.split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        // A SHA-512 digest is 128 hex digits and two separator characters follow, so the name
        // begins at 130. The comparison needs lower-case digits, as toHex() writes them.
        const QByteArray digest = line.left(128);
        const QString name = QString::fromUtf8(line.mid(130));
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)
            || QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha512).toHex() != digest)
            wrong << name;
    }
    return wrong;
}

void writePartial(const QString &target, const QByteArray &content, qint64 dataBytes, int blockSize,
                  int chainBlocks)
{
    ZivivodeTest::writeFile(target + QStringLiteral("_download"), content.left(int(dataBytes)));
    QByteArray chain;
    auto append = [&chain](auto value) {
        const auto stored = qToLittleEndian(value);
        chain.append(reinterpret_cast<const char *>(&stored), int(sizeof stored));
    };
    append(qint32(blockSize));
    append(qint64(content.size()));
    // The CRC runs on from block to block, so each value covers the content from its start to the
    // end of that block. With three blocks the file has 4 + 8 + 3 × 4 = 24 bytes. `chainBlocks` is
    // independent of `dataBytes`, so a test can make the chain and the data disagree.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (int i = 0; i < chainBlocks; ++i) {
        const QByteArray block = content.mid(i * blockSize, blockSize);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(block.constData()), uInt(block.size()));
        append(quint32(crc));
    }
    ZivivodeTest::writeFile(target + QStringLiteral("_download.cs"), chain);
}

} // namespace EngineTest
