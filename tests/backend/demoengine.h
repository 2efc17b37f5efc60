#pragma once

#include <QByteArray>
#include <QMap>
#include <QSharedPointer>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The update service and the content-delivery network of the demo project's game build: build 57
// of project 42, region "eu". Its files are made from a fixed seed; the CDN serves them loose, in a
// 7-Zip archive and as a SHA-512 list, with byte ranges:
//
//   /cdn/builds/42/eu/57/game.7z, /cdn/builds/42/eu/57/files/<path>, /cdn/builds/42/eu/57/sha512.txt
//   (the same under /mirror/ as the alternative address)
//
// /updates answers an empty version with the install document (extracted size, download of the
// archive, wait, extract into the game folder, version 57) and version 57 with "<actions/>".
// Switches change the answer for tests: an "e…" text, an <error> document, an empty body,
// redirects, a delay.
//
// With the update published (demoupdate.cpp), build 58 exists too: version 57 is answered with
// the patch 57→58 (download, extract, patch with its verification, version 58), version 58 with
// "<actions/>", and a repair (empty version, "no_redistr=true") with one BitTorrent step per
// file of build 58 into the game folder. Its files, single-file .torrent files (announce
// "http://127.0.0.1:<port>/announce") and the patch archive are on the CDN:
//
//   /cdn/builds/42/eu/58/files/<path>, /cdn/builds/42/eu/58/torrents/<path>.torrent,
//   /cdn/builds/42/eu/patch_57_58.7z
//
// An installer step can be added to the install document: a shell script that writes the marker
// file named by its second argument and exits with the chosen code.
class DemoEngine
{
public:
    static constexpr int ProjectId = 42;
    static constexpr const char *Region = "eu";
    static constexpr int Build = 57;

    enum class Answer { Normal, ErrorText, ErrorDocument, EmptyBody };

    explicit DemoEngine(FakeBackend *backend);

    // Routes /updates, /cdn/ and /mirror/ (replacing earlier routes of the same paths).
    void install();

    void setAnswer(Answer answer);
    // The answer comes after `count` redirects (302, then 301, 307, 308, 303 in turn).
    void setRedirects(int count);
    // Every answer of /updates waits this long.
    void setAnswerDelay(int ms);
    // The CDN sends at about this rate (0: as fast as it can).
    void setCdnRate(qint64 bytesPerSecond);
    // The next archive request stalls after this many bytes of its body.
    void stallNextArchiveAt(qint64 bytes);
    // Publishes build 58 (the patch, the repair document, the torrents).
    void setUpdatePublished(bool published);
    // Adds an installer step to the install document (exit code >= 0), or removes it (-1). Its
    // marker is "<temp path>/installer.marker".
    void setInstallerExitCode(int exitCode);

    // Build 58: relative path -> content; its SHA-512 list; the patch archive; the .torrent of
    // one of its files, announcing to this backend.
    static QMap<QString, QByteArray> files58();
    static QByteArray sha512List58();
    static QByteArray patchArchive();
    QByteArray torrentOf(const QString &path) const;
    // A single-file .torrent of `content` named `name`, announcing to `announce` (16 KiB pieces).
    static QByteArray singleFileTorrent(const QByteArray &content, const QString &name, const QString &announce);
    // The hex info hash of a .torrent file.
    static QByteArray infoHashOf(const QByteArray &torrent);
    // The patch and repair documents as the service sends them.
    QByteArray patchDocument() const;
    QByteArray repairDocument() const;
    static QByteArray installerScript(int exitCode);

    // The build: relative path -> content; the archive; the list "<sha512 hex>  <path>" per line.
    static QMap<QString, QByteArray> files();
    static QByteArray archive();
    static QByteArray sha512List();
    // The sum of the file sizes, the archive's size.
    static qint64 extractedSize();

    // The install document as the service sends it.
    QByteArray installDocument() const;
    QString cdnPath(const QString &name) const;

private:
    struct State;
    void _installUpdateRoutes();
    FakeBackend *m_backend;
    QSharedPointer<State> m_state;
};

} // namespace ZivivodeTest
