#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The update service and the content-delivery network of the demo project's installable games.
// Build 57 of project 42 is Pocket Orbit: bin/pocket-orbit (a start script, mode 0755), a readme
// and 24 MiB of incompressible data (data/world.pak, data/music.pak, data/orbit.pak), made from
// fixed seeds when the project is built and packed there by the 7-Zip program. Its regions "eu"
// and "us" are answered with the same build. Build 3 of project 43 (no region) is Lantern Keep,
// made alike (bin/lantern-keep, data/keep.pak). The CDN serves each build loose, as its 7-Zip
// archive and as a SHA-512 list, with byte ranges:
//
//   /cdn/builds/42/eu/57/game.7z, /cdn/builds/42/eu/57/files/<path>, /cdn/builds/42/eu/57/sha512.txt,
//   /cdn/builds/43/3/game.7z ... (the same under /mirror/ as the alternative address)
//
// Every file of the CDN comes with a strong ETag and a Last-Modified date and answers conditional
// requests (FakeReply::versioned); a switch that changes a file (an installer's exit code)
// publishes it anew under the same address, with a later date.
//
// /updates answers an empty version with the install document (extracted size, download of the
// archive, wait, extract into the game folder, version) and the installed version with
// "<actions/>"; another project or region gets "eBuild not found". Switches change the answer for
// tests: an "e…" text, an <error> document, an empty body, redirects, a delay.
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
//
// Pocket Orbit's North American region ("us", demosplitbuild.cpp) has a build of its own, as a
// publisher ships one: build 60 comes in 7-Zip volumes of 10 MiB with a redistributable,
// redist/orbit-runtime-setup.sh, that the install document runs (it records every run in
// redist/orbit-runtime.log). Its update to build 61 is a patch that adds a second redistributable,
// redist/orbit-voice-setup.sh, by a "copy" rule and replaces data/world.pak by a delta; the update
// document runs both redistributables. With "no_redistr=true" (a repair, or an update retried in
// full) the whole game comes as the volumes and the patch, without installer steps.
//
//   /cdn/builds/42/us/60/game.7z.001 ... (also under /mirror/), /cdn/builds/42/us/patch_60_61.7z
class DemoEngine
{
public:
    static constexpr int ProjectId = 42;
    static constexpr const char *Region = "eu";
    static constexpr int Build = 57;
    static constexpr int LanternKeepProject = 43;
    static constexpr int LanternKeepBuild = 3;
    static constexpr const char *SplitRegion = "us";
    static constexpr int SplitBuild = 60;
    static constexpr int SplitUpdateBuild = 61;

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
    // The install documents' extraction stages ("" both in turn, "wrapper", "process").
    void setExtractor(const QString &stages);
    // The next archive request stalls after this many bytes of its body.
    void stallNextArchiveAt(qint64 bytes);
    // Publishes build 58 (the patch, the repair document, the torrents).
    void setUpdatePublished(bool published);
    // Adds an installer step to the install document (exit code >= 0), or removes it (-1). Its
    // marker is "<temp path>/installer.marker".
    void setInstallerExitCode(int exitCode);
    // The update to build 61 brings a voice installer that ends with this exit code (0 unless
    // set); its patch keeps its size whatever the code.
    void setVoiceInstallerExitCode(int exitCode);
    // Pocket Orbit's North American install document (an empty version without "no_redistr")
    // brings the latest build: with the update published, build 61 whole with both installers,
    // as a service does that installs the current build at once.
    void setLatestInstallDocument(bool latest);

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

    // Pocket Orbit's build 57: relative path -> content; the archive; the list
    // "<sha512 hex>  <path>" per line.
    static QMap<QString, QByteArray> files();
    static QByteArray archive();
    static QByteArray sha512List();
    // The sum of the file sizes, the archive's size.
    static qint64 extractedSize();
    // The files of Pocket Orbit's build 57 or, for LanternKeepProject, of Lantern Keep's build 3.
    static QMap<QString, QByteArray> filesOf(int projectId);

    // The install document as the service sends it.
    QByteArray installDocument() const;
    QString cdnPath(const QString &name) const;

    // The North American builds: build 60's files and its volumes (name -> content, in order),
    // build 61's files, and the archive of the patch from 60 to 61 (whose voice installer ends
    // with `voiceInstallerExit`).
    static QMap<QString, QByteArray> files60();
    static QList<QPair<QString, QByteArray>> volumes60();
    static QMap<QString, QByteArray> files61();
    static QByteArray patchArchive61(int voiceInstallerExit = 0);
    // The documents of the North American region: the install of build 60 (with its installer step
    // when `withInstaller`, followed by the patch to 61 when `withUpdate`), and the update from 60
    // to 61.
    QByteArray splitInstallDocument(bool withInstaller, bool withUpdate) const;
    // The update document when build 61's voice installer ends with `voiceInstallerExit`.
    static QByteArray splitPatchDocument(int voiceInstallerExit = 0);
    // The archive of the patch that the delta builder makes from `oldFiles` to `newFiles` (deltas,
    // copies of new files, deletions), packed by the 7-Zip program.
    // A patch once made is kept in the build folder for the test programs that follow.
    static QByteArray patchArchiveOf(const QMap<QString, QByteArray> &oldFiles, const QMap<QString, QByteArray> &newFiles);
    // Pocket Orbit's files of build `from` as build `to` has them: its start script and readme
    // name the build they belong to.
    static QMap<QString, QByteArray> renumbered(QMap<QString, QByteArray> files, int from, int to);

private:
    static QByteArray makePatchArchive(const QMap<QString, QByteArray> &oldFiles, const QMap<QString, QByteArray> &newFiles);
    struct State;
    void _installUpdateRoutes();
    void _installSplitBuildRoutes();
    FakeBackend *m_backend;
    QSharedPointer<State> m_state;
};

} // namespace ZivivodeTest
