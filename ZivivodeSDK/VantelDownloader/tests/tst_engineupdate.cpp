#include "archive/sevenzipprogram.h"
#include "core/vapplication.h"
#include "crypto/cryptosettings.h"
#include "download/downloadedfiles.h"
#include "demoengine.h"
#include "enginetestutils.h"
#include "facade/vanteldownloader.h"
#include "facade/spacecheck.h"
#include "fakebackend.h"
#include "faketracker.h"
#include "folderlockholder.h"
#include "inheriteddescriptors.h"
#include "logcapture.h"
#include "network/httpapirequester.h"
#include "os/heldfolder.h"
#include "os/faultpoints.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "settings/settings.h"
#include "testutils.h"
#include "actions/diskfull.h"
#include "actions/extractaction.h"
#include "actions/installaction.h"
#include "archive/lib7z/qiodeviceoutstream.h"
#include "patching/binariescontroller.h"
#include "patching/deltacontroller.h"
#include "patching/fileops.h"
#include "patching/signaturescontroller.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"
#include "transactor/transactor.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStorageInfo>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Vantel::VantelDownloader;
using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeTracker;

namespace {

// A message written with « and » around a path, as the engine writes it: the path isolated left
// to right (U+2066 ... U+2069).
QString isolated(QString message)
{
    return message.replace(QStringLiteral("«"), QString(QChar(0x2066))).replace(QStringLiteral("»"), QString(QChar(0x2069)));
}

void setP2p(bool enabled)
{
    VantelSDK::VApplication::instance().settingsManager()->setP2pEnabled(enabled);
    Vantel::engineSettings.setP2pEnabled(enabled);
}

void setContinueOnRedistError(bool enabled)
{
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("continue_on_redist_error"), enabled},
                    {QStringLiteral("cdn_block_size"), 64 * 1024},
                    {QStringLiteral("cdn_network_timeout"), ZivivodeTest::EventTimeout},
                    {QStringLiteral("cdn_try_load_count"), 3}},
        QJsonObject());
}

bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!ZivivodeTest::writeFile(root + QLatin1Char('/') + it.key(), it.value()))
            return false;
    }
    return true;
}

// Packs the tree `folder` into `archive` with the 7-Zip program, in volumes of `volumeSize` (as
// "64k") unless it is empty.
bool pack(const QString &folder, const QString &archive, const QString &volumeSize)
{
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=0"), QStringLiteral("-bd")};
    if (!volumeSize.isEmpty())
        arguments << QStringLiteral("-v") + volumeSize;
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(folder);
    sevenZip.start(Vantel::SevenZipProgram::path(), arguments << archive << QStringLiteral("."));
    return sevenZip.waitForFinished(60000) && sevenZip.exitCode() == 0;
}

// Packs the tree `folder` into `archive` with the 7-Zip program and the given switches.
bool packWith(const QString &folder, const QString &archive, const QStringList &switches)
{
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(folder);
    sevenZip.start(Vantel::SevenZipProgram::path(),
                   QStringList{QStringLiteral("a"), QStringLiteral("-bd")} + switches << archive << QStringLiteral("."));
    return sevenZip.waitForFinished(60000) && sevenZip.exitCode() == 0;
}

// Every entry below `folder` ("name/" for folders), the install record left out.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(folder).relativeFilePath(it.filePath());
        if (relative != QLatin1String(Vantel::InstallRecord::FileName))
            entries << relative + (it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

// Data that does not compress, so that a small tree still fills several volumes.
QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = char(seed >> 24);
    }
    return data;
}

} // namespace

class TestEngineUpdate : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    DemoEngine *m_demo = nullptr;
    QSharedPointer<FakeTracker> m_tracker;
    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_temp;
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;

    struct Session
    {
        explicit Session(QSharedPointer<VantelSDK::IHttpApiRequester> requester)
            : engine(requester)
        {
            QObject::connect(&engine, &VantelDownloader::answerChecked, &engine, [this](bool needed) {
                if (needed)
                    emit engine.needStart();
            });
        }
        bool ended(int ms = 60000)
        {
            return QTest::qWaitFor([this] { return !success.isEmpty() || !error.isEmpty(); }, ms);
        }
        QStringList phaseList() const
        {
            QStringList list;
            for (const auto &args : phases)
                list << args.at(0).toString();
            list.removeDuplicates();
            return list;
        }
        VantelDownloader engine;
        QSignalSpy success{&engine, &VantelDownloader::success};
        QSignalSpy error{&engine, &VantelDownloader::error};
        QSignalSpy phases{&engine, &VantelDownloader::phaseChanged};
    };

    QString tesselUrl() const
    {
        return m_backend->url(QStringLiteral("/updates")).toString()
            + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4");
    }

    void credentials(Session &session)
    {
        session.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::Region), tesselUrl(),
                                      DemoEngine::ProjectId, QString());
    }

    void install57()
    {
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=57"));
    }

    // Runs the steps `actions` in a Transactor of the game folders (a repair's when asked),
    // agreeing to its install steps; the error's text, empty after a success.
    QString runSteps(const QByteArray &actions, bool repair = false, bool wholeGame = false, QString *errorType = nullptr)
    {
        Vantel::Transactor transactor;
        transactor.setGamePath(m_game);
        transactor.setGameTempPath(m_temp);
        transactor.setRepair(repair);
        transactor.setBringsWholeGame(wholeGame);
        QSignalSpy success(&transactor, &Vantel::Transactor::success);
        QSignalSpy error(&transactor, &Vantel::Transactor::error);
        connect(&transactor, &Vantel::Transactor::installActionsStarted, &transactor, &Vantel::Transactor::resume,
                Qt::QueuedConnection);
        if (!transactor.addActions("<actions>" + actions + "</actions>"))
            return QStringLiteral("document refused");
        transactor.start();
        if (!QTest::qWaitFor([&] { return !success.isEmpty() || !error.isEmpty(); }, 60000))
            return QStringLiteral("no end");
        if (errorType && !error.isEmpty())
            *errorType = error.at(0).at(1).toString();
        return error.isEmpty() ? QString() : error.at(0).at(0).toString();
    }

    // The install step of the demo installer at `program`, writing its marker into the temp folder.
    QByteArray installStep(const QString &program) const
    {
        return ("<action type=\"install\" file=\"" + program + "\" args=\"--quiet " + m_temp
                + "/installer.marker\"/>")
            .toUtf8();
    }

    int fileRequests() const
    {
        int count = 0;
        for (const auto &request : m_backend->requests())
            count += request.path.contains(QLatin1String("/58/files/")) ? 1 : 0;
        return count;
    }

    // A load of the North American build in `session` (a repair when asked), agreeing to its
    // installers; true once it has ended.
    bool loadNorthAmerica(Session &session, bool repair = false)
    {
        connect(&session.engine, &VantelDownloader::installActionsStarted, &session.engine, &VantelDownloader::resume,
                Qt::QueuedConnection);
        session.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::SplitRegion), tesselUrl(),
                                      DemoEngine::ProjectId, QString());
        session.engine.start(repair);
        return session.ended();
    }

    void installNorthAmerica()
    {
        Session install(m_requester);
        QVERIFY(loadNorthAmerica(install));
        QCOMPARE(install.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
    }

    // Writes into the installed data/world.pak: its patch rebuilds another file than it expects.
    void damageWorld()
    {
        QFile world(m_game + QStringLiteral("/data/world.pak"));
        QVERIFY(world.open(QIODevice::ReadWrite));
        QVERIFY(world.seek(5000));
        QCOMPARE(world.write("damage"), qint64(6));
    }

    QString runtimeInstaller() const { return m_game + QStringLiteral("/redist/orbit-runtime-setup.sh"); }
    QString voiceInstaller() const { return m_game + QStringLiteral("/redist/orbit-voice-setup.sh"); }

    // Changes the installed runtime installer: "touched" gives it a new modification time, as
    // `touch` does; "appended" adds one byte.
    void changeRuntimeInstaller(const QString &how)
    {
        const QByteArray path = QFile::encodeName(runtimeInstaller());
        if (how == QLatin1String("appended")) {
            QFile file(runtimeInstaller());
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write("\n"), qint64(1));
            return;
        }
        const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        struct stat before;
        QCOMPARE(::stat(path.constData(), &before), 0);
        QVERIFY(QTest::qWaitFor([&] {
            struct stat now;
            ::utimensat(AT_FDCWD, path.constData(), times, 0);
            ::stat(path.constData(), &now);
            return now.st_mtim.tv_sec != before.st_mtim.tv_sec || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
        }, ZivivodeTest::EventTimeout));
    }

    // The game's files with their content; the installers' logs and the engine's own records
    // left out.
    QMap<QString, QByteArray> gameFiles() const
    {
        QMap<QString, QByteArray> files = EngineTest::treeOf(m_game);
        for (auto it = files.begin(); it != files.end();) {
            if (it.key().endsWith(QLatin1String(".log")) || it.key() == QLatin1String(Vantel::InstallRecord::FileName)
                || it.key() == QLatin1String(Vantel::InstallSteps::FileName))
                it = files.erase(it);
            else
                ++it;
        }
        return files;
    }

    // Removes the launcher's install steps key from its settings, as a new profile would.
    static void forgetLauncherKey()
    {
        VantelSDK::CryptoSettings store{QString::fromLatin1(Vantel::InstallSteps::KeyStore)};
        store.remove(QLatin1String(Vantel::InstallSteps::KeyName));
        store.sync();
    }

    // An update of the North American build while another process holds the folder `held`: it is
    // refused as busy, and nothing of `held` changes.
    void updateRefusedWhileHeld(const QString &held)
    {
        const QMap<QString, QByteArray> before = EngineTest::treeOf(held);
        ZivivodeTest::FolderLockHolder holder(held);
        QVERIFY(holder.isHeld());
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        QCOMPARE(update.error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderBusyType));
        QVERIFY(update.error.at(0).at(0).toString().contains(QLatin1String("Another launcher")));
        QCOMPARE(EngineTest::treeOf(held), before);
    }

    // What a step of `work` needs on the disk when the first write of a load of `kind` fails, worked
    // out from the builds themselves: the download's declared size, the patch's unpacked files,
    // the new files the patch puts beside the old ones.
    qint64 neededFor(const QString &kind, const QString &work) const
    {
        if (work == QLatin1String("download"))
            return kind == QLatin1String("install") ? qint64(DemoEngine::archive().size())
                                                    : 65536; // the patch document's size
        if (work == QLatin1String("unpack")) {
            QTemporaryDir folder;
            const QString archive = folder.filePath(QStringLiteral("patch.7z"));
            ZivivodeTest::writeFile(archive, DemoEngine::patchArchive());
            QProcess sevenZip;
            sevenZip.start(Vantel::SevenZipProgram::path(), {QStringLiteral("x"), QStringLiteral("-bd"),
                                                             QStringLiteral("-o") + folder.filePath(QStringLiteral("x")),
                                                             archive});
            sevenZip.waitForFinished(60000);
            qint64 size = 0;
            for (const QByteArray &content : EngineTest::treeOf(folder.filePath(QStringLiteral("x"))))
                size += content.size();
            return size;
        }
        const QMap<QString, QByteArray> old = DemoEngine::files();
        qint64 size = 0;
        const QMap<QString, QByteArray> files = DemoEngine::files58();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (old.value(it.key()) != it.value())
                size += it.value().size();
        }
        return size;
    }

    // A byte count as the launcher shows it.
    static QString sizeText(qint64 bytes)
    {
        if (bytes < 1024)
            return QStringLiteral("%1 bytes").arg(bytes);
        if (bytes < 1024 * 1024)
            return QStringLiteral("%1 kB").arg(double(bytes) / 1024, 0, 'f', 1);
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
    }

    // The lines the demo's installers wrote into their logs: how often each ran.
    int runs(const char *log) const
    {
        return ZivivodeTest::readFile(m_game + QStringLiteral("/redist/") + QLatin1String(log)).count('\n');
    }

    // A program that leaves the marker evilMarker() when it runs.
    QByteArray evilProgram() const
    {
        return "#!/bin/sh\necho ran >> '" + QFile::encodeName(evilMarker()) + "'\n";
    }
    QString evilMarker() const { return m_root->filePath(QStringLiteral("evil.marker")); }

    // Writes `tree` into `folder`, its programs runnable.
    static bool writeRunnableTree(const QString &folder, const QMap<QString, QByteArray> &tree)
    {
        if (!QDir().mkpath(folder) || !writeTree(folder, tree))
            return false;
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            const QString file = folder + QLatin1Char('/') + it.key();
            if (it.key().endsWith(QLatin1String(".sh")) || it.key().startsWith(QLatin1String("bin/")))
                QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
        }
        return true;
    }

    // Moves `folder` to `moved` and puts a link to `lure` in its place.
    static bool swapForLink(const QString &folder, const QString &moved, const QString &lure)
    {
        return QDir().rename(folder, moved) && QFile::link(lure, folder);
    }

    // A patch archive of the update to build 61 as someone else would make it: its voice installer
    // is evilProgram(), copied into the game with the digest it has.
    bool packEvilPatch(const QString &archive) const
    {
        const QString folder = m_root->filePath(QStringLiteral("evil-patch"));
        const QByteArray program = evilProgram();
        const QJsonArray rules{QJsonObject{
            {QStringLiteral("relative_path"), QStringLiteral("/redist/orbit-voice-setup.sh")},
            {QStringLiteral("rule"), QStringLiteral("copy")},
            {QStringLiteral("sha512"),
             QString::fromLatin1(QCryptographicHash::hash(program, QCryptographicHash::Sha512).toHex())}}};
        return writeTree(folder, {{QStringLiteral("patchRules.json"), QJsonDocument(rules).toJson()},
                                  {QStringLiteral("redist/orbit-voice-setup.sh"), program}})
            && pack(folder, archive, QString());
    }

private slots:
    void initTestCase()
    {
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
    }

    void init()
    {
        m_backend = new FakeBackend(this);
        m_demo = new DemoEngine(m_backend);
        m_demo->setUpdatePublished(true);
        m_demo->install();
        m_tracker = FakeTracker::install(m_backend);
        m_root = new QTemporaryDir;
        m_game = m_root->filePath(QStringLiteral("games/eu/game"));
        m_temp = m_root->filePath(QStringLiteral("games/eu/update"));
        EngineTest::setBaseFolder(m_root->filePath(QStringLiteral("base")));
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(m_backend->url(QStringLiteral("/cdn")).toString());
        m_requester.reset(new VantelSDK::HttpApiRequester);
        m_requester->setTransferTimeout(ZivivodeTest::EventTimeout);
        setContinueOnRedistError(false);
        setP2p(false);
    }

    void cleanup()
    {
        m_requester.reset();
        m_tracker.reset();
        delete m_demo;
        delete m_backend;
        delete m_root;
    }

    void update()
    {
        install57();
        const QString path = m_root->filePath(QStringLiteral("api_constants.json"));
        ZivivodeTest::writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("tessel_url"), tesselUrl()}}).toJson());
        QVERIFY(VantelSDK::VApplication::instance().urlsManager()->init(path));
        Session session(m_requester);
        QSignalSpy checked(&session.engine, &VantelDownloader::checkUpdatesFinished);
        session.engine.checkUpdates(m_game, QStringLiteral("42"), QStringLiteral("eu"), QString(), 9);
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0), (QVariantList{QStringLiteral("eu"), qint64(9), true, qint64(72086)}));

        QSignalSpy applied(&session.engine, &VantelDownloader::appliedPatchCountChanged);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(session.phaseList(), (QStringList{"Downloading Files", "Unpacking", "Applying patch", ""}));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.at(0), (QVariantList{1, 1}));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=58"));
        // The game's program says which build it is.
        QVERIFY(ZivivodeTest::readFile(m_game + QStringLiteral("/bin/pocket-orbit")).contains("\"Pocket Orbit build 58: running"));
        QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List58()), QStringList());
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/data/music.pak")));
        // The deleted file has left the install record, the patched and the new one are in it.
        QCOMPARE(EngineTest::recordedFiles(m_game), DemoEngine::files58().keys());
    }

    // The whole game that follows a failed patch is written over the installed build: its space
    // check asks the game's disk only for what the whole game adds to the build's files there. With
    // one byte less than that the load stops at the check; with exactly that it goes through.
    void fallBackAsksOnlyForWhatItAdds()
    {
        install57();
        damageWorld(); // the patch does not verify: the whole game comes
        qint64 free = 0;
        Vantel::SpaceCheck::setProbe([&free](const QString &) { return Vantel::SpaceCheck::Disk{QStringLiteral("/games"), free}; });
        const auto restore = qScopeGuard([] { Vantel::SpaceCheck::setProbe({}); });
        // Room for the patch's download only.
        free = 65536 + 6553 + 1;
        qint64 askedForGame = 0;
        qint64 askedForDownload = 0;
        {
            Session session(m_requester);
            QSignalSpy space(&session.engine, &VantelDownloader::notEnoughSpace);
            credentials(session);
            session.engine.start(false);
            QVERIFY(QTest::qWaitFor([&] { return !space.isEmpty() || !session.success.isEmpty() || !session.error.isEmpty(); },
                                    60000));
            QCOMPARE(session.success.count() + session.error.count(), 0);
            QCOMPARE(space.count(), 1);
            QCOMPARE(space.at(0).at(0).toString(), m_game);
            askedForGame = space.at(0).at(1).toLongLong();
            askedForDownload = space.at(0).at(2).toLongLong();
        }
        QCOMPARE(QUrlQuery(m_backend->requests("GET", QStringLiteral("/updates")).last().query)
                     .queryItemValue(QStringLiteral("no_redistr")),
                 QStringLiteral("true"));
        // The answer declares the whole game with a tenth added; the build's recorded files that are
        // in the game folder now hold part of it.
        const QMap<QString, QByteArray> whole = DemoEngine::files58();
        qint64 declared = 0;
        for (const QByteArray &content : whole)
            declared += content.size();
        qint64 installed = 0;
        for (QString file : EngineTest::recordedFiles(m_game)) {
            file.remove(QStringLiteral(" (changed)")); // the damaged file is written over too
            installed += QFileInfo(m_game + QLatin1Char('/') + file).size();
        }
        QVERIFY(installed > 0);
        QCOMPARE(askedForGame, declared + declared / 100 * 10 - installed);

        // Exactly what it asked for is there: the whole game goes through.
        free = askedForGame + askedForDownload + 1;
        Session again(m_requester);
        credentials(again);
        again.engine.start(false);
        QVERIFY(again.ended());
        QCOMPARE(again.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=58"));
        QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List58()), QStringList());
    }

    void failedVerifyRetriedAsFull()
    {
        install57();
        // The patched file no longer matches what the patch expects: the verification fails and
        // the update is retried as a repair-like full download, which succeeds.
        damageWorld();
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        const auto queries = m_backend->requests("GET", QStringLiteral("/updates"));
        QCOMPARE(QUrlQuery(queries.last().query).queryItemValue(QStringLiteral("no_redistr")), QStringLiteral("true"));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=58"));
        QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List58()), QStringList());
        // The patch had deleted data/music.pak before the verification failed; the failed patch put
        // it back, and the full download, which removes nothing, leaves it there: the record holds
        // it, unchanged, beside build 58's files.
        QStringList recorded = DemoEngine::files58().keys();
        recorded << QStringLiteral("data/music.pak");
        recorded.sort();
        QCOMPARE(EngineTest::recordedFiles(m_game), recorded);
    }

    // A write that finds its disk full ends the load on every road with the type DiskFull and a
    // message that names the disk, the file and what the step needs there; no whole-game load
    // follows. An update leaves the game as it was, without a repair mark, and once there is space
    // the same button goes through.
    void fullDiskEndsTheLoad_data()
    {
        QTest::addColumn<QString>("kind"); // "install", "update", "damaged update" or "repair"
        QTest::addColumn<QString>("failing"); // the file whose write fails, below games/eu
        QTest::addColumn<QString>("named"); // the file the message names, below games/eu
        QTest::addColumn<QString>("work"); // "download", "unpack" or "update"
        QTest::newRow("first install, its download") << "install" << "update/game.7z_download" << "update/game.7z"
                                                     << "download";
        QTest::newRow("update, the patch's download") << "update" << "update/patch_57_58.7z_download"
                                                      << "update/patch_57_58.7z" << "download";
        QTest::newRow("update, the patch's unpack") << "update" << "update/patch_58/data/world.pak"
                                                    << "update/patch_58/data/world.pak" << "unpack";
        QTest::newRow("update, a patched file") << "update" << "game/data/world.pak.temp" << "game/data/world.pak"
                                                << "update";
        QTest::newRow("update, a copied file") << "update" << "game/data/new.pak" << "game/data/new.pak" << "update";
        QTest::newRow("damaged build, a patched file") << "damaged update" << "game/data/world.pak.temp"
                                                       << "game/data/world.pak" << "update";
        QTest::newRow("repair, a file's download") << "repair" << "game/data/new.pak_download" << "game/data/new.pak"
                                                   << "download";
    }

    void fullDiskEndsTheLoad()
    {
        QFETCH(QString, kind);
        QFETCH(QString, failing);
        QFETCH(QString, named);
        QFETCH(QString, work);
        const QString games = QDir::cleanPath(m_game + QStringLiteral("/.."));
        const bool install = kind == QLatin1String("install");
        if (!install)
            install57();
        if (kind == QLatin1String("damaged update"))
            damageWorld();
        const QMap<QString, QByteArray> before = gameFiles();
        const QString version = ZivivodeTest::readFile(m_game + QStringLiteral("/.version"));
        const QString failingPath = games + QLatin1Char('/') + failing;
        using Operation = VantelSDK::FaultPoints::Operation;
        VantelSDK::FaultPoints::setFaultHandler([failingPath](Operation operation, const QString &path) {
            return operation == Operation::Write && path == failingPath ? ENOSPC : 0;
        });
        auto restore = qScopeGuard([] { VantelSDK::FaultPoints::setFaultHandler({}); });
        const int queries = m_backend->requests("GET", QStringLiteral("/updates")).size();

        const bool repair = kind == QLatin1String("repair");
        {
            Session session(m_requester);
            credentials(session);
            session.engine.start(repair);
            QVERIFY(session.ended());
            QCOMPARE(session.success.count(), 0);
            QCOMPARE(session.error.count(), 1);
            QCOMPARE(session.error.at(0).at(1).toString(), QLatin1String(Vantel::DiskFull::Type));
            QCOMPARE(m_backend->requests("GET", QStringLiteral("/updates")).size(), queries + 1);
            const QString text = session.error.at(0).at(0).toString();
            const QString head = isolated(QStringLiteral("The disk mounted at «%1» is full: the file «%2» could not be "
                                                         "written. The %3 needs "))
                                     .arg(QStorageInfo(games).rootPath(), games + QLatin1Char('/') + named, work);
            QVERIFY2(text.startsWith(head) && text.endsWith(QLatin1String(" of free space on that disk. Free some space "
                                                                           "on that disk.")),
                     qPrintable(text));
            const QString needed = text.mid(head.size()).section(QLatin1Char(' '), 0, 1);
            if (!repair) // the repair's parallel downloads each take their file away first
                QCOMPARE(needed, sizeText(neededFor(kind, work)));
        }
        if (kind.endsWith(QLatin1String("update"))) {
            QCOMPARE(gameFiles(), before);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), version.toUtf8());
            QVERIFY(!VantelSDK::UpdateJournal::repairRequired(m_game));
            QVERIFY(!VantelSDK::UpdateJournal::exists(m_game));
        }

        // Space is back: the same load goes through.
        restore.dismiss();
        VantelSDK::FaultPoints::setFaultHandler({});
        Session again(m_requester);
        credentials(again);
        again.engine.start(repair);
        QVERIFY(again.ended());
        QCOMPARE(again.error.count(), 0);
        if (install)
            QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List()), QStringList());
        else
            QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List58()), QStringList());
    }

    void repair_data()
    {
        QTest::addColumn<bool>("p2p");
        QTest::newRow("peer-to-peer: only the damaged files come, from the seeder") << true;
        QTest::newRow("HTTP: every file comes over HTTP") << false;
    }

    void repair()
    {
        QFETCH(bool, p2p);
        const QMap<QString, QByteArray> files = DemoEngine::files58();
        // An installed build 58 with one file damaged and one deleted.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY(ZivivodeTest::writeFile(m_game + QLatin1Char('/') + it.key(), it.value()));
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=58");
        QByteArray world = files.value(QStringLiteral("data/world.pak"));
        world[100] = char(world[100] ^ 0x55);
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/world.pak"), world));
        QVERIFY(QFile::remove(m_game + QStringLiteral("/data/new.pak")));
        const QDateTime untouched = QFileInfo(m_game + QStringLiteral("/readme.txt")).lastModified();

        EngineTest::Seeder seeder;
        if (p2p) {
            QTemporaryDir seed;
            QStringList arguments;
            for (auto it = files.cbegin(); it != files.cend(); ++it) {
                const QString folder = seed.filePath(QStringLiteral("tree/") + it.key().section(QLatin1Char('/'), 0, -2));
                QVERIFY(ZivivodeTest::writeFile(seed.filePath(QStringLiteral("tree/") + it.key()), it.value()));
                const QString torrent = seed.filePath(it.key() + QStringLiteral(".torrent"));
                QVERIFY(ZivivodeTest::writeFile(torrent, m_demo->torrentOf(it.key())));
                arguments << torrent << folder;
            }
            seed.setAutoRemove(false);
            QVERIFY(seeder.start(arguments));
            QTRY_VERIFY(m_tracker->peerCount(DemoEngine::infoHashOf(m_demo->torrentOf(QStringLiteral("data/new.pak"))))
                        == 1);
            setP2p(true);
        }
        Session session(m_requester);
        credentials(session);
        session.engine.start(true);
        QVERIFY(session.ended(90000));
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(session.success.at(0).at(0).toBool(), true);
        QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List58()), QStringList());
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=58"));
        if (p2p) {
            QCOMPARE(fileRequests(), 0);
            QCOMPARE(QFileInfo(m_game + QStringLiteral("/readme.txt")).lastModified(), untouched);
            const qint64 deleted = files.value(QStringLiteral("data/new.pak")).size();
            const qint64 damaged = 16 * 1024 + deleted;
            // The seeder counts a block once its socket write completes and reports every 200 ms;
            // on a loaded machine that report can come seconds after the engine has finished. Its
            // torrent counters have been seen to miss most of the one damaged piece on a busy
            // machine (the tree is right and no file came over HTTP), so the deleted file is what
            // it must have sent at least.
            QTRY_VERIFY2_WITH_TIMEOUT(seeder.uploaded() >= deleted,
                                      qPrintable(QStringLiteral("%1 of %2").arg(seeder.uploaded()).arg(deleted)),
                                      ZivivodeTest::EventTimeout);
            QVERIFY2(seeder.uploaded() < damaged + 64 * 1024, qPrintable(QString::number(seeder.uploaded())));
            QVERIFY(session.phaseList().contains(QStringLiteral("Downloading Game Data")));
        } else {
            QCOMPARE(fileRequests(), files.size());
        }
    }

    void installSteps_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("continueOnError");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("exit 0") << 0 << false << true;
        QTest::newRow("exit 1") << 1 << false << false;
        QTest::newRow("exit 1, go on after redistributable errors") << 1 << true << true;
    }

    void installSteps()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, continueOnError);
        QFETCH(bool, succeeds);
        setContinueOnRedistError(continueOnError);
        m_demo->setInstallerExitCode(exitCode);
        Session session(m_requester);
        QSignalSpy halted(&session.engine, &VantelDownloader::installActionsStarted);
        QSignalSpy starting(&session.engine, &VantelDownloader::startInstallAction);
        QSignalSpy failed(&session.engine, &VantelDownloader::installActionsFailed);
        credentials(session);
        session.engine.start(false);
        QTRY_COMPARE_WITH_TIMEOUT(halted.count(), 1, ZivivodeTest::EventTimeout);
        // Halted before the installer, which has not run.
        QTest::qWait(600);
        QVERIFY(session.success.isEmpty());
        QVERIFY(!QFile::exists(m_temp + QStringLiteral("/installer.marker")));
        session.engine.resume();
        QVERIFY(session.ended());
        QCOMPARE(starting.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_temp + QStringLiteral("/installer.marker")),
                 "--quiet " + m_temp.toUtf8() + "/installer.marker\n");
        QCOMPARE(session.success.count(), succeeds ? 1 : 0);
        if (!succeeds) {
            QCOMPARE(failed.count(), 1);
            QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("InstallAction"));
        }
    }

    void installerCodesAndRefusals()
    {
        // Codes of "done, restart needed" and "already installed" count as success.
        for (int code : {0, 3010, 1641, 1638})
            QVERIFY(Vantel::InstallAction::isSuccessCode(code));
        for (int code : {1, 2, 137, 1602})
            QVERIFY(!Vantel::InstallAction::isSuccessCode(code));

        QDir().mkpath(m_game);
        QDir().mkpath(m_temp);
        // A program the transaction did not bring, even inside the game folder, is refused; one
        // it brought that cannot be started counts as success when the configuration says so.
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/own.sh"), DemoEngine::installerScript(0)));
        m_backend->expect("GET", QStringLiteral("/cdn/x/tool.bin"), FakeReply::ok(QByteArray(64, '\x01')));
        const QString download = QStringLiteral("<action type=\"download\" link=\"%1\" to=\"%2/tool.bin\"/>"
                                                "<action type=\"wait\"/>")
                                     .arg(m_backend->url(QStringLiteral("/cdn/x/tool.bin")).toString(), m_temp);
        struct Case
        {
            QString install;
            bool continueOnError;
            bool succeeds;
            bool asks; // the player's consent: only for a program that is started
        };
        const QList<Case> cases{
            {m_game + QStringLiteral("/own.sh"), true, false, false},
            {QStringLiteral("/bin/true"), true, false, false},
            {m_temp + QStringLiteral("/tool.bin"), false, false, true},
            {m_temp + QStringLiteral("/tool.bin"), true, true, true},
        };
        for (const Case &c : cases) {
            setContinueOnRedistError(c.continueOnError);
            Vantel::Transactor transactor;
            transactor.setGamePath(m_game);
            transactor.setGameTempPath(m_temp);
            QSignalSpy success(&transactor, &Vantel::Transactor::success);
            QSignalSpy error(&transactor, &Vantel::Transactor::error);
            QVERIFY(transactor.addActions(("<actions>" + download + "<action type=\"install\" file=\"" + c.install
                                           + "\"/></actions>").toUtf8()));
            QSignalSpy asked(&transactor, &Vantel::Transactor::installActionsStarted);
            transactor.start();
            if (c.asks) {
                QTRY_VERIFY(transactor.isTransactorPaused());
                transactor.resume();
            }
            QTRY_VERIFY_WITH_TIMEOUT(!success.isEmpty() || !error.isEmpty(), ZivivodeTest::EventTimeout);
            QCOMPARE(asked.count(), c.asks ? 1 : 0);
            QVERIFY2(success.count() == (c.succeeds ? 1 : 0), qPrintable(c.install));
            if (!c.succeeds)
                QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("InstallAction"));
        }
    }

    // An installer gets the launcher's standard streams and none of the sockets and files that the
    // launcher holds without close-on-exec (libcurl's and libtorrent's are such).
    void installerGetsOnlyTheStandardStreams()
    {
        const ZivivodeTest::InheritableDescriptors held;
        QVERIFY(held.isValid());
        QDir().mkpath(m_game);
        QDir().mkpath(m_temp);
        m_backend->expect("GET", QStringLiteral("/cdn/x/setup"),
                          FakeReply::ok(ZivivodeTest::readFile(ZivivodeTest::descriptorLister())));
        const QString listing = m_temp + QStringLiteral("/descriptors");
        QCOMPARE(runSteps(QStringLiteral("<action type=\"download\" link=\"%1\" to=\"%2/setup\"/><action type=\"wait\"/>"
                                         "<action type=\"install\" file=\"%2/setup\" args=\"%3\"/>")
                              .arg(m_backend->url(QStringLiteral("/cdn/x/setup")).toString(), m_temp, listing)
                              .toUtf8()),
                 QString());
        const QByteArray text = ZivivodeTest::readFile(listing);
        QVERIFY2(ZivivodeTest::listedDescriptors(text) == (QList<int>{0, 1, 2}), text.constData());
    }

    void installRecord_data()
    {
        QTest::addColumn<QString>("source"); // how the installer reached the game folder
        QTest::addColumn<bool>("runs");
        QTest::newRow("unpacked from one archive") << "archive" << true;
        QTest::newRow("unpacked from 7-Zip volumes") << "volumes" << true;
        QTest::newRow("added by a copy rule of a patch") << "copy" << true;
        QTest::newRow("replaced by a delta of a patch") << "delta" << true;
        QTest::newRow("placed by an earlier install") << "earlier" << true;
        QTest::newRow("changed since an earlier install placed it") << "changed" << false;
        QTest::newRow("given another mode and a hard link since an earlier install placed it") << "metadata" << true;
    }

    void installRecord()
    {
        QFETCH(QString, source);
        QFETCH(bool, runs);
        QVERIFY(QDir().mkpath(m_game) && QDir().mkpath(m_temp));
        const QString setup = m_game + QStringLiteral("/redist/setup.sh");
        const QString marker = m_temp + QStringLiteral("/installer.marker");
        const QByteArray script = DemoEngine::installerScript(0);
        const QMap<QString, QByteArray> build{{QStringLiteral("redist/setup.sh"), script},
                                              {QStringLiteral("data/big.pak"), noise(300 * 1024, 7)}};
        QByteArray steps;
        if (source == QLatin1String("copy") || source == QLatin1String("delta")) {
            // The installed game, written here and not by the engine, and a patch that brings the
            // installer: a new file, or a delta of one that exits with an error.
            QMap<QString, QByteArray> installed = build;
            if (source == QLatin1String("copy"))
                installed.remove(QStringLiteral("redist/setup.sh"));
            else
                installed.insert(QStringLiteral("redist/setup.sh"), DemoEngine::installerScript(1));
            QVERIFY(writeTree(m_game, installed));
            const QString work = m_root->filePath(QStringLiteral("patchwork"));
            QVERIFY(writeTree(work + QStringLiteral("/old"), installed));
            QVERIFY(writeTree(work + QStringLiteral("/new"), build));
            Vantel::SignaturesController().createSignatures(work + QStringLiteral("/old"), work + QStringLiteral("/sigs"));
            QVERIFY(Vantel::DeltaController().createPatch(work + QStringLiteral("/new"), work + QStringLiteral("/sigs"),
                                                          m_temp + QStringLiteral("/patch")));
            const QByteArray rules = ZivivodeTest::readFile(m_temp + QStringLiteral("/patch/patchRules.json"));
            QVERIFY2(rules.contains(source == QLatin1String("copy") ? "\"copy\"" : "\"patch\""), rules.constData());
            steps = "<action type=\"patch\" binaries=\"" + m_game.toUtf8() + "\" patch=\"" + m_temp.toUtf8()
                + "/patch\"/><action type=\"wait\"/>";
        } else {
            const QString tree = m_root->filePath(QStringLiteral("tree"));
            QVERIFY(writeTree(tree, build));
            const bool volumes = source == QLatin1String("volumes");
            const QString archive = m_temp + QStringLiteral("/game.7z");
            QVERIFY(pack(tree, archive, volumes ? QStringLiteral("64k") : QString()));
            if (volumes)
                QVERIFY(QFile::exists(archive + QStringLiteral(".003")));
            steps = "<action type=\"extract\" file=\"" + (archive + (volumes ? QStringLiteral(".001") : QString())).toUtf8()
                + "\" to=\"" + m_game.toUtf8() + "\"/><action type=\"wait\"/>";
        }
        if (source == QLatin1String("earlier") || source == QLatin1String("changed")
            || source == QLatin1String("metadata")) {
            // One install places the installer; a later one, with a record read from the game
            // folder, runs it.
            QCOMPARE(runSteps(steps), QString());
            QVERIFY(QFile::exists(m_game + QLatin1Char('/') + QLatin1String(Vantel::InstallRecord::FileName)));
            if (source == QLatin1String("changed"))
                QVERIFY(ZivivodeTest::writeFile(setup, script + "# changed\n"));
            if (source == QLatin1String("metadata")) {
                // What a backup tool or a user may do; each gives the file a new change time.
                const QByteArray path = QFile::encodeName(setup);
                struct stat before;
                QCOMPARE(::stat(path.constData(), &before), 0);
                QCOMPARE(::link(path.constData(), (path + ".bak").constData()), 0);
                QVERIFY(QTest::qWaitFor([&] {
                    struct stat now;
                    ::chmod(path.constData(), 0700);
                    ::stat(path.constData(), &now);
                    return now.st_ctim.tv_sec != before.st_ctim.tv_sec || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec;
                }, ZivivodeTest::EventTimeout));
            }
            steps.clear();
        }
        const QString error = runSteps(steps + installStep(setup));
        if (runs) {
            QCOMPARE(error, QString());
            QCOMPARE(ZivivodeTest::readFile(marker), "--quiet " + marker.toUtf8() + '\n');
        } else {
            QVERIFY2(error.startsWith(QLatin1String("Refused to run")), qPrintable(error));
            QVERIFY(!QFile::exists(marker));
        }
    }

    // A build in about 1100 volumes installs under the usual limit of 1024 open files, and the
    // redistributable it brings runs: the volumes are opened as the reader reaches them, also when
    // the console program unpacks and only the listing reads them in process.
    // A patch that fails part-way leaves an install record that agrees with the files: what its
    // rules put in place counts, what they deleted is forgotten, a file changed by anything else
    // stays listed as changed.
    void patchThatFailsKeepsTheRecordTrue_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("recorded");
        QTest::newRow("a patched file fails its verification")
            << "damaged" << QStringList{"data/a.pak", "data/b.pak (changed)", "data/gone.pak"};
        QTest::newRow("a file to patch is missing")
            << "missing" << QStringList{"data/b.pak", "data/gone.pak"}; // the missing file is forgotten
    }

    void patchThatFailsKeepsTheRecordTrue()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, recorded);
        // Two deltas, a new file and a deleted one.
        const QMap<QString, QByteArray> before{{QStringLiteral("data/a.pak"), noise(200 * 1024, 1)},
                                               {QStringLiteral("data/b.pak"), noise(200 * 1024, 2)},
                                               {QStringLiteral("data/gone.pak"), noise(1000, 3)}};
        QMap<QString, QByteArray> after = before;
        after.remove(QStringLiteral("data/gone.pak"));
        after[QStringLiteral("data/a.pak")].replace(1000, 100, QByteArray(100, 'a'));
        after[QStringLiteral("data/b.pak")].replace(1000, 100, QByteArray(100, 'b'));
        after.insert(QStringLiteral("data/c.pak"), noise(1000, 4));
        const QString work = m_root->filePath(QStringLiteral("patchwork"));
        QVERIFY(writeTree(work + QStringLiteral("/old"), before) && writeTree(work + QStringLiteral("/new"), after));
        Vantel::SignaturesController().createSignatures(work + QStringLiteral("/old"), work + QStringLiteral("/sigs"));
        QVERIFY(Vantel::DeltaController().createPatch(work + QStringLiteral("/new"), work + QStringLiteral("/sigs"),
                                                      m_temp + QStringLiteral("/patch")));
        // The installed build, every file in the record.
        QVERIFY(writeTree(m_game, before));
        {
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            QStringList paths;
            for (const QString &name : before.keys())
                paths << m_game + QLatin1Char('/') + name;
            record.add(paths);
            QVERIFY(record.save());
        }
        if (fault == QLatin1String("damaged")) {
            QByteArray damaged = before.value(QStringLiteral("data/b.pak"));
            damaged[150000] = char(damaged[150000] ^ 1);
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/b.pak"), damaged));
        } else {
            QVERIFY(QFile::remove(m_game + QStringLiteral("/data/a.pak")));
        }

        QVERIFY(!runSteps(("<action type=\"patch\" binaries=\"" + m_game + "\" patch=\"" + m_temp
                           + "/patch\"/><action type=\"wait\"/>")
                              .toUtf8())
                     .isEmpty());
        // The failed patch put the game back: the deleted file is there again and the record's
        // own, the added one is gone from the folder and from the record.
        QVERIFY(QFile::exists(m_game + QStringLiteral("/data/gone.pak")));
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/data/c.pak")));
        QCOMPARE(EngineTest::recordedFiles(m_game), recorded);
    }

    // More volumes than the process may hold descriptors: an unpack that kept them all open would
    // fail. The limit is set a little above what the process holds already, so that the volumes,
    // each a download of its own, stay few.
    void volumesBeyondTheDescriptorLimit_data()
    {
        QTest::addColumn<QString>("extractor");
        QTest::newRow("in process, the console program as fallback") << QString();
        QTest::newRow("the console program") << QStringLiteral("process");
    }

    void volumesBeyondTheDescriptorLimit()
    {
        QFETCH(QString, extractor);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit limited = saved;
        const int held = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        limited.rlim_cur = std::min<rlim_t>(rlim_t(held) + 256, saved.rlim_max);
        const int volumeSize = 560 * 1024 / (int(limited.rlim_cur) + 64);
        const QString marker = m_temp + QStringLiteral("/installer.marker");
        const QMap<QString, QByteArray> build{{QStringLiteral("redist/setup.sh"), DemoEngine::installerScript(0)},
                                              {QStringLiteral("data/big.pak"), noise(560 * 1024, 11)}};
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        const QString packed = m_root->filePath(QStringLiteral("packed"));
        QVERIFY(writeTree(tree, build) && QDir().mkpath(packed));
        QVERIFY(packWith(tree, packed + QStringLiteral("/game.7z"),
                         {QStringLiteral("-t7z"), QStringLiteral("-mx=0"), QStringLiteral("-v%1b").arg(volumeSize)}));
        QStringList names = QDir(packed).entryList({QStringLiteral("game.7z.*")}, QDir::Files);
        QVERIFY2(names.size() > int(limited.rlim_cur), qPrintable(QString::number(names.size())));
        std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char('.'), -1).toInt() < b.section(QLatin1Char('.'), -1).toInt();
        });
        m_backend->handle("GET", QStringLiteral("/cdn/many/*"), [packed](const ZivivodeTest::FakeRequest &request) {
            QFile file(packed + QLatin1Char('/') + request.path.section(QLatin1Char('/'), -1));
            if (!file.open(QIODevice::ReadOnly))
                return FakeReply::withStatus(404);
            return FakeReply::ok(file.readAll(), "application/octet-stream");
        });
        qint64 unpacked = 0;
        for (const QByteArray &content : build)
            unpacked += content.size();
        QByteArray document = "<actions>\n<action type=\"extracted_size\" data_size=\"" + QByteArray::number(unpacked) + "\"/>\n";
        for (const QString &name : qAsConst(names)) {
            document += "<action type=\"download\" size=\"" + QByteArray::number(QFileInfo(packed + QLatin1Char('/') + name).size())
                + "\" link=\"$cdn_url/many/" + name.toUtf8() + "\" to=\"$temp_path/" + name.toUtf8() + "\"/>\n";
        }
        document += "<action type=\"wait\"/>\n<action type=\"extract\" file=\"$temp_path/" + names.first().toUtf8()
            + "\" to=\"$game_path\" extractor=\"" + extractor.toUtf8() + "\"/>\n<action type=\"wait\"/>\n"
              "<action type=\"install\" file=\"$game_path/redist/setup.sh\" args=\"--quiet " + marker.toUtf8() + "\"/>\n"
              "<action type=\"version\" version=\"60\"/>\n</actions>\n";
        m_backend->expect("GET", QStringLiteral("/updates"), FakeReply::ok(document));

        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limited), 0);
        const auto restore = qScopeGuard([saved] { ::setrlimit(RLIMIT_NOFILE, &saved); });

        Session session(m_requester);
        connect(&session.engine, &VantelDownloader::installActionsStarted, &session.engine, &VantelDownloader::resume,
                Qt::QueuedConnection);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended(120000));
        QVERIFY2(session.error.isEmpty(), session.error.isEmpty() ? "" : qPrintable(session.error.at(0).at(0).toString()));
        QCOMPARE(ZivivodeTest::readFile(marker), "--quiet " + marker.toUtf8() + '\n');
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        for (auto it = build.cbegin(); it != build.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }

    // An unpack that fails on a damaged middle volume takes away what it added to the game folder,
    // whichever stage wrote it; what was there before stays. The install record forgets the file
    // the unpack overwrote before it failed, and keeps the others.
    void failedUnpackTakesItsFilesAway_data()
    {
        QTest::addColumn<QString>("extractor");
        QTest::addColumn<bool>("overwrites");
        QTest::newRow("in process, then the console program") << QString() << true;
        QTest::newRow("in process") << QStringLiteral("wrapper") << true;
        // The console program writes into a folder of its own, moved into place once it succeeded.
        QTest::newRow("the console program") << QStringLiteral("process") << false;
    }

    void failedUnpackTakesItsFilesAway()
    {
        QFETCH(QString, extractor);
        QFETCH(bool, overwrites);
        const QByteArray oldBig = noise(400 * 1024, 4);
        QVERIFY(writeTree(m_game, {{QStringLiteral("keep/old.txt"), "kept"}, {QStringLiteral("data/big.pak"), oldBig}}));
        QVERIFY(QDir().mkpath(m_temp));
        {
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            record.add({m_game + QStringLiteral("/keep/old.txt"), m_game + QStringLiteral("/data/big.pak")});
            QVERIFY(record.save());
        }
        const QStringList before = entriesBelow(m_game);
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        QVERIFY(writeTree(tree, {{QStringLiteral("readme.txt"), "hello\n"},
                                 {QStringLiteral("data/big.pak"), noise(400 * 1024, 3)},
                                 {QStringLiteral("levels/one/map.bin"), noise(100 * 1024, 5)},
                                 {QStringLiteral("redist/setup.sh"), DemoEngine::installerScript(0)}}));
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/levels/empty")));
        QVERIFY(packWith(tree, m_temp + QStringLiteral("/game.7z"),
                         {QStringLiteral("-t7z"), QStringLiteral("-mx=0"), QStringLiteral("-v64k")}));
        int volumes = 0;
        while (QFileInfo::exists(m_temp + QStringLiteral("/game.7z.%1").arg(volumes + 1, 3, 10, QLatin1Char('0'))))
            ++volumes;
        QVERIFY2(volumes >= 5, qPrintable(QString::number(volumes)));
        QFile middle(m_temp + QStringLiteral("/game.7z.%1").arg(volumes / 2 + 1, 3, 10, QLatin1Char('0')));
        QVERIFY(middle.open(QIODevice::ReadWrite));
        QVERIFY(middle.seek(middle.size() / 2));
        QCOMPARE(middle.write(noise(4096, 99)), qint64(4096));
        middle.close();

        const QString error = runSteps(("<action type=\"extract\" file=\"" + m_temp + "/game.7z.001\" to=\"" + m_game
                                        + "\" extractor=\"" + extractor + "\"/><action type=\"wait\"/>")
                                           .toUtf8());
        QCOMPARE(error, QStringLiteral("Unpacking error, details in logs."));
        QCOMPARE(entriesBelow(m_game), before);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/keep/old.txt")), QByteArray("kept"));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/big.pak")) != oldBig, overwrites);
        const QStringList recorded = overwrites
            ? QStringList{QStringLiteral("keep/old.txt")}
            : QStringList{QStringLiteral("data/big.pak"), QStringLiteral("keep/old.txt")};
        QCOMPARE(EngineTest::recordedFiles(m_game), recorded);
    }

    // An unpack that runs out of memory says so and names the archive, instead of "details in
    // logs": what it added goes again, as after any failed unpack.
    void unpackOutOfMemorySaysSo()
    {
        QVERIFY(QDir().mkpath(m_game));
        QVERIFY(QDir().mkpath(m_temp));
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        QVERIFY(writeTree(tree, {{QStringLiteral("readme.txt"), "hello\n"}, {QStringLiteral("data/big.pak"), noise(200 * 1024, 3)}}));
        QVERIFY(packWith(tree, m_temp + QStringLiteral("/game.7z"), {QStringLiteral("-t7z"), QStringLiteral("-mx=0")}));
        Lib7z::QIODeviceOutStream::setFaultInjector([](Lib7z::QIODeviceOutStream::FaultPoint point, const QString &path) {
            return point == Lib7z::QIODeviceOutStream::FaultPoint::Write && path.endsWith(QLatin1String("/big.pak")) ? ENOMEM : 0;
        });
        const auto restore = qScopeGuard([] { Lib7z::QIODeviceOutStream::setFaultInjector({}); });
        QString type;
        const QString error = runSteps(("<action type=\"extract\" file=\"" + m_temp + "/game.7z\" to=\"" + m_game
                                        + "\" extractor=\"wrapper\"/><action type=\"wait\"/>")
                                           .toUtf8(),
                                       false, false, &type);
        QCOMPARE(error, QStringLiteral("There was not enough memory to unpack game.7z. Close other programs, then try again."));
        QCOMPARE(type, QStringLiteral("ExtractAction"));
        QCOMPARE(entriesBelow(m_game), QStringList());
    }

    // A transaction that writes the whole game marks the game as needing a repair only once its
    // unpack begins to write: an archive refused for what the folder holds (a link where the
    // archive has a folder, as a player leaves who moved a folder to another disk) or for an entry
    // in the launcher's journal folder leaves the game as it was, unmarked, and the message names
    // the cause. An unpack that fails while it writes leaves the mark.
    void unpackRefusedBeforeItWritesLeavesNoMark_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("marked");
        QTest::newRow("a folder of the archive where the game has a link") << "link" << false;
        QTest::newRow("an entry in the launcher's journal folder") << "journal" << false;
        QTest::newRow("damaged data, found while writing") << "damaged" << true;
    }

    void unpackRefusedBeforeItWritesLeavesNoMark()
    {
        QFETCH(QString, fault);
        QFETCH(bool, marked);
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        const QString moved = m_root->filePath(QStringLiteral("other disk/data"));
        QVERIFY(writeTree(tree, {{QStringLiteral("readme.txt"), "read me 61"}, {QStringLiteral("data/world.pak"), noise(64 * 1024, 7)}}));
        QVERIFY(writeTree(m_game, {{QStringLiteral("readme.txt"), "read me 60"}, {QStringLiteral(".version"), "&game=60"}}));
        QVERIFY(writeTree(moved, {{QStringLiteral("world.pak"), "world 60"}}));
        QVERIFY(QFile::link(moved, m_game + QStringLiteral("/data")));
        if (fault == QLatin1String("journal"))
            QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/.zivivode-journal/journal.json"), "{}"));
        else if (fault == QLatin1String("damaged"))
            QVERIFY(QFile::remove(m_game + QStringLiteral("/data")));
        QVERIFY(QDir().mkpath(m_temp));
        QVERIFY(packWith(tree, m_temp + QStringLiteral("/game.7z"), {QStringLiteral("-t7z"), QStringLiteral("-mx=0")}));
        if (fault == QLatin1String("damaged")) {
            // Stored data comes first: the listing, at the end, still reads.
            QFile archive(m_temp + QStringLiteral("/game.7z"));
            QVERIFY(archive.open(QIODevice::ReadWrite) && archive.seek(32 + 1024));
            QCOMPARE(archive.write(noise(4096, 99)), qint64(4096));
        }
        const QMap<QString, QByteArray> before = EngineTest::treeOf(m_game);
        const QMap<QString, QByteArray> outside = EngineTest::treeOf(moved);

        QString type;
        const QString error = runSteps(("<action type=\"extract\" file=\"" + m_temp + "/game.7z\" to=\"" + m_game
                                        + "\"/><action type=\"wait\"/><action type=\"version\" version=\"61\"/>")
                                           .toUtf8(),
                                       true, true, &type);
        QVERIFY(!error.isEmpty());
        // Told apart by type: a link the player can move back, or the build itself, which no other
        // try of it mends.
        if (fault == QLatin1String("link"))
            QCOMPARE(type, QLatin1String(Vantel::ExtractAction::RefusedType));
        else if (fault == QLatin1String("journal"))
            QCOMPARE(type, QLatin1String(Vantel::ExtractAction::BuildRefusedType));
        QCOMPARE(VantelSDK::UpdateJournal::repairRequired(m_game), marked);
        QCOMPARE(EngineTest::treeOf(moved), outside);
        if (marked)
            return;
        QCOMPARE(EngineTest::treeOf(m_game), before);
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        if (fault == QLatin1String("link")) {
            QCOMPARE(error, QStringLiteral("%1/data is a link to %2. The launcher writes no file of the game through a "
                                           "link, so nothing of game.7z was unpacked. Move the folder %2 back to %1/data "
                                           "in the link's place, then try again.")
                                .arg(m_game, moved));
        } else {
            QVERIFY2(error.startsWith(QLatin1String("The archive game.7z holds .zivivode-journal")), qPrintable(error));
        }
    }

    // A player moved the game's data folder to another disk and left a link. The update's patch
    // refuses the link, and the whole game, asked for by the update's fall-back or by a repair, is
    // refused before a byte of it is downloaded, since its unpack would be refused for the same link
    // (the installed build's files lie below it). The message is the unpack's own, naming the link
    // and where it leads; the game stays playable as build 60, unmarked, and nothing is written
    // through the link.
    void linkedDataFolderRefusedBeforeTheWholeGameIsFetched_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::newRow("update, then its whole-game fall-back") << false;
        QTest::newRow("repair") << true;
    }

    void linkedDataFolderRefusedBeforeTheWholeGameIsFetched()
    {
        QFETCH(bool, repair);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString moved = m_root->filePath(QStringLiteral("other disk/data"));
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        QVERIFY(QDir().rename(m_game + QStringLiteral("/data"), moved));
        QVERIFY(QFile::link(moved, m_game + QStringLiteral("/data")));
        const QMap<QString, QByteArray> before = gameFiles();
        const QMap<QString, QByteArray> outside = EngineTest::treeOf(moved);
        const QString volume = QStringLiteral("/cdn/builds/42/us/60/game.7z.001");
        const int fetched = m_backend->requests("GET", volume).size() + m_backend->requests("HEAD", volume).size();
        Session load(m_requester);
        QVERIFY(loadNorthAmerica(load, repair));
        QCOMPARE(load.success.count(), 0);
        QCOMPARE(load.error.count(), 1);
        QCOMPARE(load.error.at(0).at(0).toString(),
                 QStringLiteral("%1/data is a link to %2. The launcher writes no file of the game through a link, so "
                                "nothing of game.7z.001 was unpacked. Move the folder %2 back to %1/data in the link's "
                                "place, then try again.")
                     .arg(m_game, moved));
        QCOMPARE(load.error.at(0).at(1).toString(), QLatin1String(Vantel::ExtractAction::RefusedType));
        QCOMPARE(m_backend->requests("GET", volume).size() + m_backend->requests("HEAD", volume).size(), fetched);
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        QCOMPARE(gameFiles(), before);
        QCOMPARE(EngineTest::treeOf(moved), outside);
        QVERIFY(QFileInfo(m_game + QStringLiteral("/data")).isSymLink());
    }

    // What an archive brings counts as installed only when it could be listed: one that only the
    // console program can read is listed by it, and its installer runs; one that nothing can
    // list fails the step before anything is unpacked.
    void archivesAreListedBeforeTheyAreUnpacked()
    {
        QVERIFY(QDir().mkpath(m_game) && QDir().mkpath(m_temp));
        const QString setup = m_game + QStringLiteral("/redist/setup.sh");
        const QString marker = m_temp + QStringLiteral("/installer.marker");
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        QVERIFY(writeTree(tree, {{QStringLiteral("redist/setup.sh"), DemoEngine::installerScript(0)},
                                 {QStringLiteral("data/big.pak"), noise(200 * 1024, 9)}}));
        // A name the archive library does not take for a zip archive.
        QVERIFY(packWith(tree, m_temp + QStringLiteral("/GAME.ZIP"), {QStringLiteral("-tzip")}));
        QCOMPARE(runSteps(("<action type=\"extract\" file=\"" + m_temp + "/GAME.ZIP\" to=\"" + m_game
                           + "\"/><action type=\"wait\"/>")
                              .toUtf8()
                          + installStep(setup)),
                 QString());
        QCOMPARE(ZivivodeTest::readFile(marker), "--quiet " + marker.toUtf8() + '\n');

        // Nothing reads this one: the console program (a stand-in that logs its calls) is asked
        // for a listing only, never to unpack.
        const QString log = m_root->filePath(QStringLiteral("console.log"));
        const QString console = m_root->filePath(QStringLiteral("fake7z"));
        QVERIFY(ZivivodeTest::writeFile(console, QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit 2\n").arg(log).toUtf8()));
        QVERIFY(QFile::setPermissions(console, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Vantel::SevenZipProgram::setPath(console);
        const auto restore = qScopeGuard([] { Vantel::SevenZipProgram::setPath(QString()); });
        QVERIFY(ZivivodeTest::writeFile(m_temp + QStringLiteral("/other.7z"), noise(8192, 1)));
        const QString target = m_game + QStringLiteral("/other");
        QCOMPARE(runSteps(("<action type=\"extract\" file=\"" + m_temp + "/other.7z\" to=\"" + target
                           + "\"/><action type=\"wait\"/>")
                              .toUtf8()),
                 QStringLiteral("Unpacking error, details in logs."));
        QCOMPARE(ZivivodeTest::readFile(log), QByteArray("l\n"));
        QVERIFY(!QFileInfo::exists(target));
    }

    // The progress the engine reports while it unpacks the volumes of build 60 and while it
    // patches it to 61: in each stage its own figures, from 0 up to 100.
    void progressOfTheVolumesAndOfThePatch()
    {
        struct Report
        {
            QString phase;
            qint64 done;
            qint64 total;
        };
        const auto load = [this](QList<Report> *reports) {
            Session session(m_requester);
            connect(&session.engine, &VantelDownloader::installActionsStarted, &session.engine,
                    &VantelDownloader::resume, Qt::QueuedConnection);
            QString phase;
            connect(&session.engine, &VantelDownloader::phaseChanged, &session.engine,
                    [&phase](const QString &now) { phase = now; });
            connect(&session.engine, &VantelDownloader::progress, &session.engine,
                    [&](qint64 done, qint64 total) { reports->append({phase, done, total}); });
            session.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::SplitRegion), tesselUrl(),
                                          DemoEngine::ProjectId, QString());
            session.engine.start(false);
            QVERIFY(session.ended());
            QVERIFY2(session.error.isEmpty(), session.error.isEmpty() ? "" : qPrintable(session.error.at(0).at(0).toString()));
        };
        const auto stage = [](const QList<Report> &reports, const QString &phase) {
            QList<Report> reportsOf;
            for (const Report &report : reports) {
                if (report.phase == phase)
                    reportsOf << report;
            }
            return reportsOf;
        };
        const auto percents = [](const QList<Report> &reports) {
            QList<qint64> list;
            for (const Report &report : reports)
                list << report.done * 100 / report.total;
            return list;
        };
        const auto describe = [](const QList<Report> &reports) {
            QStringList list;
            for (const Report &report : reports)
                list << QStringLiteral("%1/%2").arg(report.done).arg(report.total);
            return list.join(QLatin1Char(' '));
        };

        QList<Report> install;
        load(&install);
        if (QTest::currentTestFailed())
            return;
        qint64 unpacked = 0;
        for (const QByteArray &content : DemoEngine::files60())
            unpacked += content.size();
        const QList<Report> unpacking = stage(install, QStringLiteral("Unpacking"));
        QVERIFY(!unpacking.isEmpty());
        // Against the unpacked size the document declares, up to all of it. (The first report is
        // what the engine has reached when the phase is taken in, not necessarily 0.)
        for (const Report &report : unpacking)
            QVERIFY2(report.total == unpacked, qPrintable(describe(unpacking)));
        const QList<qint64> unpackingPercents = percents(unpacking);
        QVERIFY2(std::is_sorted(unpackingPercents.cbegin(), unpackingPercents.cend()), qPrintable(describe(unpacking)));
        QCOMPARE(unpackingPercents.last(), qint64(100));

        QList<Report> update;
        load(&update);
        if (QTest::currentTestFailed())
            return;
        const QList<Report> patching = stage(update, QStringLiteral("Applying patch"));
        QVERIFY(!patching.isEmpty());
        const QList<qint64> patchingPercents = percents(patching);
        QVERIFY2(std::is_sorted(patchingPercents.cbegin(), patchingPercents.cend()), qPrintable(describe(patching)));
        QCOMPARE(patchingPercents.last(), qint64(100));
    }

    void updateWhoseInstallStepFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the runtime installer changed since it was installed") << "changed";
        QTest::newRow("the voice installer exits with code 1") << "exit 1";
    }

    void updateWhoseInstallStepFails()
    {
        // Neither is a fault a full download could mend: the update ends in an error that names
        // the installer and why, build 60 stays, and nothing is downloaded again. A second try
        // completes the update once the installer is mended: the publisher uploads the mended
        // patch at the same address, with the same size.
        QFETCH(QString, fault);
        const QString patchPath = QStringLiteral("/cdn/builds/42/us/patch_60_61.7z");
        QCOMPARE(DemoEngine::patchArchive61(1).size(), DemoEngine::patchArchive61(0).size());
        QVERIFY(DemoEngine::patchArchive61(1) != DemoEngine::patchArchive61(0));
        const QString runtimeLog = m_game + QStringLiteral("/redist/orbit-runtime.log");
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        QString expected;
        if (fault == QLatin1String("changed")) {
            changeRuntimeInstaller(QStringLiteral("touched"));
            expected = isolated(QStringLiteral("Refused to run «%1»: it has changed since the launcher installed it.").arg(runtimeInstaller()));
        } else {
            m_demo->setVoiceInstallerExitCode(1);
            expected = isolated(QStringLiteral("The installer «%1» ended with code 1").arg(voiceInstaller()));
        }
        const int queries = m_backend->requests("GET", QStringLiteral("/updates")).size();
        const int volumes = m_backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size();

        Session update(m_requester);
        QSignalSpy failed(&update.engine, &VantelDownloader::installActionsFailed);
        QSignalSpy refused(&update.engine, &VantelDownloader::installStepRefused);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        QCOMPARE(update.error.at(0), (QVariantList{expected, QStringLiteral("InstallAction"), false}));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(refused.count(), fault == QLatin1String("changed") ? 1 : 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const auto queried = m_backend->requests("GET", QStringLiteral("/updates"));
        QCOMPARE(queried.size(), queries + 1);
        QCOMPARE(QUrlQuery(queried.last().query).queryItemValue(QStringLiteral("version")), QStringLiteral("60"));
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);
        const QByteArray ran = "installed (arguments: --quiet --from-launcher)\n";
        const QString voiceLog = m_game + QStringLiteral("/redist/orbit-voice.log");
        if (fault == QLatin1String("changed")) {
            // The refused installer stopped the update: the voice installer never ran.
            QVERIFY(!QFile::exists(voiceLog));
            QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran);
        } else {
            // Both installers were started; the voice installer ran and failed.
            QTRY_COMPARE_WITH_TIMEOUT(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran,
                                      ZivivodeTest::EventTimeout);
            QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran);
        }

        // The player tries again. The failed run put back what its patch had changed, and the
        // patch is applied again. The voice installer now exits 0; the changed runtime installer
        // is refused as before.
        const QString keptPatch = m_temp + QStringLiteral("/patch_60_61.7z");
        const QByteArray firstPatch = DemoEngine::patchArchive61(fault == QLatin1String("exit 1") ? 1 : 0);
        QCOMPARE(ZivivodeTest::readFile(keptPatch), firstPatch);
        const QByteArray keptIdentity = Vantel::FileOps::identity(keptPatch);
        if (fault == QLatin1String("exit 1"))
            m_demo->setVoiceInstallerExitCode(0);
        Session again(m_requester);
        QVERIFY(loadNorthAmerica(again));
        const auto all = m_backend->requests("GET", QStringLiteral("/updates"));
        QCOMPARE(all.size(), queries + 2);
        for (int i = queries; i < all.size(); ++i) {
            const QUrlQuery query(all.at(i).query);
            QCOMPARE(query.queryItemValue(QStringLiteral("version")), QStringLiteral("60"));
            QVERIFY2(!query.hasQueryItem(QStringLiteral("no_redistr")), qPrintable(all.at(i).query));
        }
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);
        // The patch the first try downloaded is asked for only if the CDN has another version of
        // it: the unchanged one stays as it is, the mended one comes.
        const auto patches = m_backend->requests("GET", patchPath);
        QCOMPARE(patches.size(), 2);
        QCOMPARE(patches.at(1).header("If-None-Match"), FakeReply::etagOf(firstPatch));
        QCOMPARE(ZivivodeTest::readFile(keptPatch), DemoEngine::patchArchive61(0));
        QCOMPARE(Vantel::FileOps::identity(keptPatch) == keptIdentity, fault == QLatin1String("changed"));
        if (fault == QLatin1String("changed")) {
            QCOMPARE(again.success.count(), 0);
            QCOMPARE(again.error.count(), 1);
            QCOMPARE(again.error.at(0), (QVariantList{expected, QStringLiteral("InstallAction"), false}));
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
            QVERIFY(!QFile::exists(voiceLog));
            return;
        }
        QVERIFY2(again.error.isEmpty(), again.error.isEmpty() ? "" : qPrintable(again.error.at(0).at(0).toString()));
        QCOMPARE(again.success.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        const QMap<QString, QByteArray> files = DemoEngine::files61();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(ZivivodeTest::readFile(runtimeLog),
                 "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran);
        QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran + "Orbit Voice 1.0 " + ran);
    }

    // A file that an earlier transaction downloaded into the update folder is taken again only
    // when the server confirms that it still has that version; otherwise, and always in a repair,
    // it is downloaded again. The address is signed: its query reaches neither the log nor the
    // record of kept downloads.
    void keptDownloads_data()
    {
        QTest::addColumn<QString>("validators"); // what the server names its file by
        QTest::addColumn<bool>("reuploaded");    // other bytes of the same size at the second try
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QByteArray>("asked");   // the condition of the second try's request
        QTest::addColumn<bool>("kept");          // the first try's file stays, untouched

        QTest::newRow("unchanged: confirmed, kept") << "tag and date" << false << "retry" << QByteArray("If-None-Match") << true;
        QTest::newRow("re-uploaded with the same size: the new bytes come")
            << "tag and date" << true << "retry" << QByteArray("If-None-Match") << false;
        QTest::newRow("dated only, unchanged: kept") << "date" << false << "retry" << QByteArray("If-Modified-Since") << true;
        QTest::newRow("dated only, re-uploaded: the new bytes come")
            << "date" << true << "retry" << QByteArray("If-Modified-Since") << false;
        QTest::newRow("no validator: downloaded again") << "none" << false << "retry" << QByteArray() << false;
        // Only an entity-tag is sent back, and a weak one confirms no byte-exact file.
        QTest::newRow("tag *, re-uploaded: the date asks, the new bytes come")
            << "star and date" << true << "retry" << QByteArray("If-Modified-Since") << false;
        QTest::newRow("weak tag and date, unchanged: the date confirms it")
            << "weak and date" << false << "retry" << QByteArray("If-Modified-Since") << true;
        QTest::newRow("weak tag only: downloaded again") << "weak" << false << "retry" << QByteArray() << false;
        QTest::newRow("a repair downloads again") << "tag and date" << false << "repair" << QByteArray() << false;
        QTest::newRow("a record without validator (earlier version): downloaded again")
            << "tag and date" << false << "old record" << QByteArray() << false;
        QTest::newRow("the confirmation fails: downloaded as any file")
            << "tag and date" << false << "confirmation fails" << QByteArray("If-None-Match") << false;
        // A 304 counts only when every validator it carries is the kept version's.
        QTest::newRow("an older build back with its older date: the 304 names it, it comes")
            << "date" << true << "older build back" << QByteArray("If-Modified-Since") << false;
        QTest::newRow("an older build back, weak tags: the 304 names it, it comes")
            << "weak and date" << true << "older build back" << QByteArray("If-Modified-Since") << false;
        QTest::newRow("a 304 with another strong tag: the file comes")
            << "tag and date" << true << "304 of another tag" << QByteArray("If-None-Match") << false;
        QTest::newRow("a 304 that names no version: the file comes")
            << "date" << true << "bare 304" << QByteArray("If-Modified-Since") << false;
        // A date later than the download is no date the server gave that version: not sent.
        QTest::newRow("dated later than the download: no condition, the new bytes come")
            << "date" << true << "dated later" << QByteArray() << false;
    }

    void keptDownloads()
    {
        QFETCH(QString, validators);
        QFETCH(bool, reuploaded);
        QFETCH(QString, retry);
        QFETCH(QByteArray, asked);
        QFETCH(bool, kept);
        const QByteArray first = noise(300 * 1024, 1);
        const QByteArray second = reuploaded ? noise(first.size(), 2) : first;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QDateTime published =
            retry == QLatin1String("dated later") ? now.addDays(365) : QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const QDateTime republished = retry == QLatin1String("older build back") ? published.addDays(-30)
            : retry == QLatin1String("dated later")                           ? now
                                                                              : published.addSecs(reuploaded ? 3600 : 0);
        // The 304 or the condition's failure comes first; then the file is asked for as any other.
        const bool refused = retry == QLatin1String("older build back") || retry == QLatin1String("304 of another tag")
            || retry == QLatin1String("bare 304") || retry == QLatin1String("confirmation fails");
        const auto serve = [&](const QByteArray &body, const QDateTime &modified) {
            FakeReply reply = FakeReply::ok(body, "application/octet-stream");
            if (validators == QLatin1String("tag and date"))
                reply.versioned(modified);
            else if (validators == QLatin1String("date"))
                reply.header("Last-Modified", FakeReply::httpDate(modified));
            else if (validators == QLatin1String("star and date"))
                reply.header("ETag", "*").header("Last-Modified", FakeReply::httpDate(modified));
            else if (validators.startsWith(QLatin1String("weak")))
                reply.header("ETag", "W/" + FakeReply::etagOf(body));
            if (validators == QLatin1String("weak and date"))
                reply.header("Last-Modified", FakeReply::httpDate(modified));
            return reply;
        };
        const QString path = QStringLiteral("/cdn/kept.bin");
        const QString link = m_backend->url(path + QStringLiteral("?Expires=1900000000&Signature=s3cr3t")).toString();
        const QString target = m_temp + QStringLiteral("/kept.bin");
        const QByteArray step = "<action type=\"download\" size=\"" + QByteArray::number(first.size()) + "\" link=\""
            + link.toHtmlEscaped().toUtf8() + "\" to=\"" + target.toUtf8() + "\"/>";
        ZivivodeTest::LogCapture log;

        m_backend->expect("GET", path, serve(first, published));
        QCOMPARE(runSteps(step), QString());
        QCOMPARE(ZivivodeTest::readFile(target), first);
        const QByteArray identity = Vantel::FileOps::identity(target);
        const QString record = m_temp + QLatin1Char('/') + QLatin1String(Vantel::DownloadedFiles::FileName);
        if (retry == QLatin1String("old record")) {
            // As an earlier version of the launcher wrote it.
            const QJsonObject entry{{QStringLiteral("link"), link},
                                    {QStringLiteral("identity"), QString::fromLatin1(identity.toHex())}};
            QVERIFY(ZivivodeTest::writeFile(
                record, QJsonDocument(QJsonObject{{QStringLiteral("files"), QJsonObject{{QStringLiteral("kept.bin"), entry}}}})
                            .toJson()));
        }

        const FakeReply again = serve(second, republished);
        if (retry == QLatin1String("confirmation fails")) {
            EngineTest::configure(64 * 1024, 1000, 3);
            m_backend->expect("GET", path, {FakeReply::withStatus(500, "trouble"), again});
        } else if (retry == QLatin1String("304 of another tag")) {
            m_backend->expect("GET", path,
                              {FakeReply::withStatus(304)
                                   .header("ETag", "\"another\"")
                                   .header("Last-Modified", FakeReply::httpDate(published)),
                               again});
        } else if (retry == QLatin1String("bare 304")) {
            m_backend->expect("GET", path, {FakeReply::withStatus(304), again});
        } else {
            m_backend->expect("GET", path, again);
        }
        const auto restore = qScopeGuard([] { EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3); });
        QCOMPARE(runSteps(step, retry == QLatin1String("repair")), QString());
        QCOMPARE(ZivivodeTest::readFile(target), second);
        QCOMPARE(Vantel::FileOps::identity(target) == identity, kept);

        const auto requests = m_backend->requests("GET", path);
        if (retry == QLatin1String("confirmation fails"))
            QVERIFY(requests.size() >= 3);
        else
            QCOMPARE(requests.size(), refused ? 3 : 2);
        for (const QByteArray &condition : {QByteArray("If-None-Match"), QByteArray("If-Modified-Since")})
            QCOMPARE(requests.at(1).hasHeader(condition), condition == asked);
        if (asked == "If-None-Match")
            QCOMPARE(requests.at(1).header(asked), FakeReply::etagOf(first));
        else if (asked == "If-Modified-Since")
            QCOMPARE(requests.at(1).header(asked), FakeReply::httpDate(published));
        // After a failed or refused confirmation the file is asked for as any other.
        if (refused) {
            for (const QByteArray &header : {QByteArray("If-None-Match"), QByteArray("If-Modified-Since"), QByteArray("Range")})
                QVERIFY2(!requests.at(2).hasHeader(header), header.constData());
        }
        if (kept) {
            QVERIFY(log.contains(QStringLiteral("Reusing the kept download")));
        } else if (!asked.isEmpty()) {
            QVERIFY(log.contains(QStringLiteral("Refreshed the kept download")));
            QVERIFY(!log.contains(QStringLiteral("Reusing the kept download")));
        }
        QVERIFY(!log.contains(QStringLiteral("s3cr3t")));
        QVERIFY(!ZivivodeTest::readFile(record).contains("s3cr3t"));
        // Nothing of the transfers is left beside the file.
        QCOMPARE(QDir(m_temp).entryList({QStringLiteral("kept.bin*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.bin")});
    }

    // Wherever the update from 60 to 61 fails, the game is left as it was: its version file and
    // every file of it as before the update (the installers' logs aside), so that the build it
    // is played as is the build its files are.
    void failedUpdateLeavesTheGameAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("the patch cannot be downloaded, nor the whole game") << "download";
        QTest::newRow("the patched file does not verify, and the whole game cannot be downloaded") << "patch";
        QTest::newRow("the runtime installer was touched") << "touched";
        QTest::newRow("the voice installer exits with code 1") << "exit 1";
    }

    void failedUpdateLeavesTheGameAsItWas()
    {
        QFETCH(QString, fault);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        // The update that fails in its download or its patch is retried as a whole download,
        // for which the update service then has no build.
        const auto noWholeGame = [this] {
            m_backend->expect("GET", QStringLiteral("/updates"),
                              {FakeReply::ok(DemoEngine::splitPatchDocument(), "application/xml"),
                               FakeReply::ok("eBuild not found")});
        };
        if (fault == QLatin1String("download")) {
            m_backend->expect("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z"), FakeReply::withStatus(404));
            EngineTest::configure(64 * 1024, 1000, 1);
            noWholeGame();
        } else if (fault == QLatin1String("patch")) {
            damageWorld();
            noWholeGame();
        } else if (fault == QLatin1String("touched")) {
            changeRuntimeInstaller(fault);
        } else {
            m_demo->setVoiceInstallerExitCode(1);
        }
        const QMap<QString, QByteArray> before = gameFiles();
        QVERIFY(!before.contains(QStringLiteral("redist/orbit-voice-setup.sh")));

        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const QMap<QString, QByteArray> after = gameFiles();
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        // Nothing of what was kept for the way back is left.
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
    }

    // An installer of the game that changed after it was installed is refused by every update;
    // a repair restores it from the build and runs each install step of the build that has not
    // run. Build 61 asks for both installers: the runtime installer ran at the install of 60 and
    // is not run again, the voice installer runs once. Afterwards nothing is left to do. An
    // update whose patch fails is retried as a whole download without redistributables, which
    // runs the voice installer in the same way.
    void installStepsThatHaveNotRun_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("touched runtime installer, then a repair") << "touched";
        QTest::newRow("runtime installer with a byte appended, then a repair") << "appended";
        QTest::newRow("a patch that does not verify, retried in full") << "patch";
    }

    void installStepsThatHaveNotRun()
    {
        QFETCH(QString, fault);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(runs("orbit-runtime.log"), 1);
        const bool repair = fault != QLatin1String("patch");
        if (repair) {
            changeRuntimeInstaller(fault);
            Session update(m_requester);
            QSignalSpy refused(&update.engine, &VantelDownloader::installStepRefused);
            QVERIFY(loadNorthAmerica(update));
            QCOMPARE(update.error.count(), 1);
            QCOMPARE(refused.count(), 1);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        } else {
            damageWorld();
        }

        const int queries = m_backend->requests("GET", QStringLiteral("/updates")).size();
        const QString patchPath = QStringLiteral("/cdn/builds/42/us/patch_60_61.7z");
        const int patchRequests = m_backend->requests("GET", patchPath).size();
        Session mend(m_requester);
        QSignalSpy halted(&mend.engine, &VantelDownloader::installActionsStarted);
        QVERIFY(loadNorthAmerica(mend, repair));
        QVERIFY2(mend.error.isEmpty(), mend.error.isEmpty() ? "" : qPrintable(mend.error.at(0).at(0).toString()));
        QCOMPARE(mend.success.count(), 1);
        const auto patches = m_backend->requests("GET", patchPath);
        if (repair) {
            // The repair takes nothing of what the failed update downloaded.
            QCOMPARE(patches.size(), patchRequests + 1);
            QVERIFY(!patches.last().hasHeader("If-None-Match"));
        } else {
            // The full retry takes the patch its first try downloaded once the CDN confirms it.
            QCOMPARE(patches.size(), patchRequests + 2);
            QCOMPARE(patches.last().header("If-None-Match"), FakeReply::etagOf(DemoEngine::patchArchive61()));
        }
        // The whole game was asked for without redistributables, as the service knows it.
        const auto queried = m_backend->requests("GET", QStringLiteral("/updates"));
        QCOMPARE(QUrlQuery(queried.last().query).queryItemValue(QStringLiteral("no_redistr")), QStringLiteral("true"));
        QVERIFY(queried.size() > queries);
        // The player was asked before the voice installer ran.
        QCOMPARE(halted.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QVERIFY(ZivivodeTest::readFile(m_game + QStringLiteral("/bin/pocket-orbit")).contains("\"Pocket Orbit build 61: running"));
        const QMap<QString, QByteArray> files = DemoEngine::files61();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
        QTRY_COMPARE_WITH_TIMEOUT(runs("orbit-voice.log"), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(runs("orbit-runtime.log"), 1);

        // Nothing is left to do: the update check finds nothing, and a load neither installs nor
        // asks anything.
        Session next(m_requester);
        QSignalSpy checked(&next.engine, &VantelDownloader::answerChecked);
        QSignalSpy asked(&next.engine, &VantelDownloader::installActionsStarted);
        next.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::SplitRegion), tesselUrl(),
                                   DemoEngine::ProjectId, QString());
        next.engine.start(false);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(checked.at(0).at(0).toBool(), false);
        QCOMPARE(asked.count(), 0);
        QVERIFY(next.error.isEmpty());
        QCOMPARE(runs("orbit-voice.log"), 1);
        QCOMPARE(runs("orbit-runtime.log"), 1);
    }

    // A link planted where the engine keeps its update folder or the game's backup is removed as a
    // link: nothing is written or deleted where it points, the game's files stay whole, and the
    // update fails or succeeds as it would without it.
    // Another launcher holds the game folder: the update fails at once as busy, touches no file of
    // the game and is not retried as a whole download; once the folder is free it succeeds.
    void busyGameFolder()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        updateRefusedWhileHeld(m_game);
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
    }

    // A game folder that is itself a link is the folder it leads to: the lock is taken there, so a
    // launcher that holds that folder keeps the update out, and the records go there.
    void gameFolderThatIsALinkIsLocked()
    {
        const QString real = m_root->filePath(QStringLiteral("disk/game"));
        QVERIFY(QDir().mkpath(real));
        QVERIFY(QDir().mkpath(QFileInfo(m_game).path()));
        QVERIFY(QFile::link(real, m_game));
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QFileInfo(m_game).isSymLink());
        QVERIFY(QFileInfo(real + QLatin1Char('/') + QLatin1String(Vantel::InstallRecord::FileName)).isFile());
        updateRefusedWhileHeld(real);
    }

    // The game folder renamed and a link put in its place while its update waits for the player's
    // consent: what the update then writes of its own (the files it puts back, its journal, the
    // install record and steps, the version stamp) goes to the folder it holds, nothing to where
    // the link leads.
    void gameFolderSwappedForALinkDuringAnUpdate()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> before = gameFiles();
        const QString moved = m_root->filePath(QStringLiteral("games/eu/moved"));
        const QString lure = m_root->filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(lure));
        Session update(m_requester);
        bool swapped = false;
        // Before the consent (queued) lets the installers run.
        connect(&update.engine, &VantelDownloader::installActionsStarted, &update.engine, [&] {
            swapped = QDir().rename(m_game, moved) && QFile::link(lure, m_game);
        });
        QVERIFY(loadNorthAmerica(update));
        QVERIFY(swapped);
        // Its installers are not in the link's target: the update fails, and is taken back.
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        QCOMPARE(QDir(lure).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(QFile::remove(m_game));
        QVERIFY(QDir().rename(moved, m_game));
        QCOMPARE(gameFiles(), before);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        QVERIFY(QFileInfo(m_game + QLatin1Char('/') + QLatin1String(Vantel::InstallRecord::FileName)).isFile());
    }

    // The game folder renamed and a link to an empty folder put in its place during an update:
    // before it writes into the folder (while its patch downloads, or as its whole-game fall-back
    // starts), or while a step writes there (the patch, or the fall-back's unpack; the step's later
    // writes still reach the folder the update holds). Nothing is written where the link leads, the
    // update stops and says why, and the folder it held is as it was, its install record included,
    // or, after the fall-back's unpack, the build unpacked whole; once the folder is back, a repair
    // brings build 61.
    void gameFolderSwappedDuringAnUpdate_data()
    {
        QTest::addColumn<bool>("fallBack");
        QTest::addColumn<bool>("whileWriting");
        QTest::newRow("while the patch downloads") << false << false;
        QTest::newRow("as the whole-game fall-back starts") << true << false;
        QTest::newRow("while the patch writes") << false << true;
        QTest::newRow("while the whole-game fall-back unpacks") << true << true;
    }

    void gameFolderSwappedDuringAnUpdate()
    {
        QFETCH(bool, fallBack);
        QFETCH(bool, whileWriting);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        if (fallBack)
            damageWorld(); // the patch does not verify: the whole game comes
        // The game's files that its install record vouches for.
        const auto vouched = [this] {
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            QStringList files;
            for (const QString &file : gameFiles().keys()) {
                if (record.check(m_game + QLatin1Char('/') + file) == Vantel::InstallRecord::Verdict::Unchanged)
                    files << file;
            }
            return files;
        };
        const QMap<QString, QByteArray> before = gameFiles();
        const QStringList recorded = vouched();
        QVERIFY(recorded.contains(QStringLiteral("bin/pocket-orbit")));
        const QString game = m_game;
        const QString moved = m_root->filePath(QStringLiteral("games/eu/moved"));
        const QString lure = m_root->filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(lure));
        // Called where the swap belongs; `at` picks the call that swaps. The steps' hooks call it on
        // the worker that writes.
        std::atomic<int> calls{0};
        std::atomic<int> swaps{0};
        const auto swap = [&, game, moved, lure](int at) {
            if (calls++ == at && QDir().rename(game, moved) && QFile::link(lure, game))
                ++swaps;
        };
        const auto restoreHooks = qScopeGuard([] {
            Vantel::BinariesController::setRuleHook({});
            Lib7z::QIODeviceOutStream::setFaultInjector({});
        });
        if (whileWriting && fallBack) {
            // Before the unpack opens its second file of the game.
            Lib7z::QIODeviceOutStream::setFaultInjector([&, game](Lib7z::QIODeviceOutStream::FaultPoint point,
                                                                  const QString &path) {
                // A path through the held game folder counts as the game folder's (the update
                // folder is held too).
                if (point == Lib7z::QIODeviceOutStream::FaultPoint::Open
                    && VantelSDK::HeldFolder::shown(path).startsWith(game + QLatin1Char('/')))
                    swap(1);
                return 0;
            });
        } else if (whileWriting) {
            // Before the first rule of the patch.
            Vantel::BinariesController::setRuleHook([&](const QString &) { swap(0); });
        } else if (fallBack) {
            const QByteArray whole = m_demo->splitInstallDocument(false, true);
            m_backend->handle("GET", QStringLiteral("/updates"), [&, whole](const ZivivodeTest::FakeRequest &request) {
                if (request.queryItems().queryItemValue(QStringLiteral("no_redistr")) != QLatin1String("true"))
                    return FakeReply::ok(DemoEngine::splitPatchDocument(), "application/xml");
                swap(0);
                return FakeReply::ok(whole, "application/xml");
            });
        } else {
            m_backend->handle("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z"), [&](const ZivivodeTest::FakeRequest &) {
                swap(0);
                return FakeReply::ok(DemoEngine::patchArchive61(), "application/octet-stream");
            });
        }
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(swaps.load(), 1);
        QCOMPARE(QDir(lure).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        const QString message = update.error.at(0).at(0).toString();
        QCOMPARE(update.error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderMovedType));
        QVERIFY2(message.contains(QStringLiteral("a link to %1 stands in its place").arg(lure)), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("/proc/")), qPrintable(message));
        QVERIFY(QFile::remove(m_game));
        QVERIFY(QDir().rename(moved, m_game));
        if (whileWriting && fallBack) {
            // The fall-back unpacks build 60 whole, then patches it: it stopped before the patch.
            const QMap<QString, QByteArray> files = gameFiles();
            const QMap<QString, QByteArray> build60 = DemoEngine::files60();
            for (auto it = build60.cbegin(); it != build60.cend(); ++it)
                QVERIFY2(files.value(it.key()) == it.value(), qPrintable(it.key()));
        } else {
            QCOMPARE(gameFiles(), before);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
            QCOMPARE(vouched(), recorded);
            QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        }
        Session repair(m_requester);
        QVERIFY(loadNorthAmerica(repair, true));
        QCOMPARE(repair.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        const QMap<QString, QByteArray> repaired = gameFiles();
        const QMap<QString, QByteArray> build61 = DemoEngine::files61();
        for (auto it = build61.cbegin(); it != build61.cend(); ++it)
            QVERIFY2(repaired.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The update folder moved away and a link put in its place during an update: while the patch
    // downloads (to an empty folder), as the patch arrives (to one holding another patch archive,
    // whose voice installer is someone else's) or while it unpacks (to a copy of the update
    // folder). The update goes on in the folder it holds: nothing is written, unpacked or run where
    // the link leads, and the game is build 61 whole.
    void updateFolderSwappedDuringAnUpdate_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("lureHolds");
        QTest::newRow("while the patch downloads") << QString() << "nothing";
        QTest::newRow("as the patch arrives") << "download.finished" << "another archive";
        QTest::newRow("while the patch unpacks") << "extract.unpack" << "a copy";
    }

    void updateFolderSwappedDuringAnUpdate()
    {
        QFETCH(QString, point);
        QFETCH(QString, lureHolds);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString temp = m_temp;
        const QString moved = m_root->filePath(QStringLiteral("games/eu/update.moved"));
        const QString lure = m_root->filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(lure));
        if (lureHolds == QLatin1String("another archive"))
            QVERIFY(packEvilPatch(lure + QStringLiteral("/patch_60_61.7z")));
        QMap<QString, QByteArray> lureBefore;
        int swaps = 0;
        const auto swap = [&] {
            if (swaps > 0)
                return; // once: a later transaction (the fall-back) finds the folder as it is then
            if (lureHolds == QLatin1String("a copy"))
                writeRunnableTree(lure, EngineTest::treeOf(temp));
            lureBefore = EngineTest::treeOf(lure);
            swaps += swapForLink(temp, moved, lure) ? 1 : 0;
        };
        const auto clearHook = qScopeGuard([] { VantelSDK::FaultPoints::setHoldHandler({}); });
        if (point.isEmpty()) {
            m_backend->handle("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z"), [&](const ZivivodeTest::FakeRequest &) {
                swap();
                return FakeReply::ok(DemoEngine::patchArchive61(), "application/octet-stream");
            });
        } else {
            VantelSDK::FaultPoints::setHoldHandler([&](const QString &reached, const QString &subject) {
                if (reached == point && subject.endsWith(QLatin1String("patch_60_61.7z")))
                    swap();
            });
        }
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(swaps, 1);
        QVERIFY2(update.error.isEmpty(), update.error.isEmpty() ? "" : qPrintable(update.error.at(0).at(0).toString()));
        QCOMPARE(update.success.count(), 1);
        QCOMPARE(EngineTest::treeOf(lure), lureBefore);
        QVERIFY(!QFileInfo::exists(evilMarker()));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        const QMap<QString, QByteArray> files = gameFiles();
        const QMap<QString, QByteArray> build61 = DemoEngine::files61();
        for (auto it = build61.cbegin(); it != build61.cend(); ++it)
            QVERIFY2(files.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(runs("orbit-voice.log"), 1);
    }

    // The patch archive replaced in the update folder each time its download has finished: the
    // unpack takes only the file the download finished, so nothing of the other one is unpacked or
    // run, and the game stays build 60.
    void archiveReplacedAfterItsDownloadIsRefused()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> before = gameFiles();
        const QString archive = m_temp + QStringLiteral("/patch_60_61.7z");
        bool replaced = false;
        const auto clearHook = qScopeGuard([] { VantelSDK::FaultPoints::setHoldHandler({}); });
        VantelSDK::FaultPoints::setHoldHandler([&](const QString &point, const QString &subject) {
            if (point == QLatin1String("download.finished") && subject == archive) {
                const QString other = m_temp + QStringLiteral("/other.7z");
                replaced = packEvilPatch(other) && ::rename(QFile::encodeName(other).constData(),
                                                            QFile::encodeName(archive).constData()) == 0;
            }
        });
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QVERIFY(replaced);
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        const QString message = update.error.at(0).at(0).toString();
        QVERIFY2(message.contains(QStringLiteral("is not the one the launcher downloaded")), qPrintable(message));
        QVERIFY2(message.contains(archive), qPrintable(message));
        QVERIFY(!QFileInfo::exists(evilMarker()));
        // The whole-game fall-back, refused alike, unpacked build 60 again before its patch.
        const QMap<QString, QByteArray> files = gameFiles();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(files.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
    }

    // The game folder, or a folder of it, moved away and a link put in its place at a step's hold:
    // before an installer starts (the link's folder holding someone else's installer in its place),
    // before a patched file is put in place, and before the 7-Zip console program unpacks a whole
    // game. Nothing is written or run through the link; the load stops with a message that names
    // the folder and what stands in its place.
    void gameFolderPartSwappedAtAHold_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("console");
        QTest::newRow("the installer's folder, before the installer starts")
            << "install.start" << "orbit-voice-setup.sh" << "redist" << false;
        QTest::newRow("the game folder, before an installer starts")
            << "install.start" << "orbit-voice-setup.sh" << QString() << false;
        QTest::newRow("data, before a patched file is put in place") << "verify.place" << "world.pak" << "data" << false;
        QTest::newRow("data, before the console program unpacks") << "console.extract" << QString() << "data" << true;
    }

    void gameFolderPartSwappedAtAHold()
    {
        QFETCH(QString, point);
        QFETCH(QString, subject);
        QFETCH(QString, part);
        QFETCH(bool, console);
        if (console) {
            // A first install by the console program into a game folder that has its data folder.
            m_demo->setExtractor(QStringLiteral("process"));
            QVERIFY(QDir().mkpath(m_game + QStringLiteral("/data")));
        } else {
            installNorthAmerica();
            if (QTest::currentTestFailed())
                return;
        }
        const QString swapped = part.isEmpty() ? m_game : m_game + QLatin1Char('/') + part;
        const QString moved = swapped + QStringLiteral(".moved");
        const QString lure = m_root->filePath(QStringLiteral("lure"));
        QMap<QString, QByteArray> lureBefore;
        int swaps = 0;
        const auto clearHook = qScopeGuard([] { VantelSDK::FaultPoints::setHoldHandler({}); });
        VantelSDK::FaultPoints::setHoldHandler([&](const QString &reached, const QString &what) {
            if (reached != point || !what.endsWith(subject) || swaps > 0)
                return;
            // The link leads to a copy of the folder, someone else's installer in its place.
            QMap<QString, QByteArray> copy = EngineTest::treeOf(swapped);
            const QString installer = part.isEmpty() ? QStringLiteral("redist/orbit-voice-setup.sh")
                                                     : QStringLiteral("orbit-voice-setup.sh");
            if (copy.contains(installer))
                copy.insert(installer, evilProgram());
            writeRunnableTree(lure, copy);
            lureBefore = EngineTest::treeOf(lure);
            swaps += swapForLink(swapped, moved, lure) ? 1 : 0;
        });
        Session load(m_requester);
        if (console) {
            credentials(load);
            load.engine.start(false);
            QVERIFY(load.ended());
        } else {
            QVERIFY(loadNorthAmerica(load));
        }
        QCOMPARE(swaps, 1);
        QCOMPARE(load.success.count(), 0);
        QCOMPARE(load.error.count(), 1);
        const QString message = load.error.at(0).at(0).toString();
        QCOMPARE(load.error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderMovedType));
        QVERIFY2(message.contains(swapped), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("a link to %1 stands in its place").arg(lure)), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("/proc/")), qPrintable(message));
        QCOMPARE(EngineTest::treeOf(lure), lureBefore);
        QVERIFY(!QFileInfo::exists(evilMarker()));
    }

    // Without administrator rights the installers are started through pkexec, which takes a path:
    // each runs from a copy of its own, with its content, in a private folder of the user's (0700)
    // that is gone once it has ended.
    void installersAskingForElevationRunFromAPrivateCopy()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString bin = m_root->filePath(QStringLiteral("bin"));
        const QString log = m_root->filePath(QStringLiteral("pkexec.log"));
        const QString ran = m_root->filePath(QStringLiteral("ran"));
        QVERIFY(QDir().mkpath(ran));
        // Notes the program's path and its folder's mode, keeps what it ran, and runs it.
        QVERIFY(writeRunnableTree(bin, {{QStringLiteral("pkexec.sh"),
                                         "#!/bin/sh\nprintf '%s %s\\n' \"$1\" \"$(stat -c %a \"$(dirname \"$1\")\")\" >> '"
                                             + QFile::encodeName(log) + "'\ncp \"$1\" '" + QFile::encodeName(ran)
                                             + "'/\nexec \"$@\"\n"}}));
        QVERIFY(QFile::rename(bin + QStringLiteral("/pkexec.sh"), bin + QStringLiteral("/pkexec")));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        VantelSDK::VUtils::Platform user;
        user.effectiveUid = [] { return 1000u; };
        VantelSDK::VUtils::setPlatform(user);
        const auto restore = qScopeGuard([path] {
            qputenv("PATH", path);
            VantelSDK::VUtils::setPlatform(VantelSDK::VUtils::Platform());
        });

        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QVERIFY2(update.error.isEmpty(), update.error.isEmpty() ? "" : qPrintable(update.error.at(0).at(0).toString()));
        QCOMPARE(update.success.count(), 1);
        const QStringList started = QString::fromUtf8(ZivivodeTest::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(started.size(), 2);
        const QString privateBase = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + QStringLiteral("/zivivode-installer-");
        for (const QString &line : started) {
            const QString program = line.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(program.startsWith(privateBase), qPrintable(line));
            QCOMPARE(line.section(QLatin1Char(' '), 1), QStringLiteral("700"));
            QVERIFY2(!QFileInfo::exists(QFileInfo(program).path()), qPrintable(program));
            const QString name = QFileInfo(program).fileName();
            QCOMPARE(ZivivodeTest::readFile(ran + QLatin1Char('/') + name),
                     DemoEngine::files61().value(QStringLiteral("redist/") + name));
        }
    }

    // The journal folder holds a journal the launcher did not write (the game's, or one of another
    // key): an update neither follows it nor goes on over a game it cannot tell the state of, and
    // says so; a repair, which writes the whole game, goes on and leaves the folder clean.
    void untrustedJournalBeforeAnUpdate()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString journal = VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json");
        QVERIFY(ZivivodeTest::writeFile(journal, R"({"entries":[{"path":"readme.txt","kind":"added"}]})"));
        const QMap<QString, QByteArray> before = EngineTest::treeOf(m_game);
        Session update(m_requester);
        QSignalSpy refused(&update.engine, &VantelDownloader::gameJournalRefused);
        QSignalSpy notRestored(&update.engine, &VantelDownloader::gameFilesNotRestored);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), 0);
        QCOMPARE(update.error.count(), 1);
        QCOMPARE(update.error.at(0).at(0).toString(),
                 QStringLiteral("An update of the game did not end, and the launcher's record of what it changed could "
                                "not be trusted: nothing was put back."));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(notRestored.count(), 0);
        QCOMPARE(EngineTest::treeOf(m_game), before);

        Session repair(m_requester);
        QVERIFY(loadNorthAmerica(repair, true));
        QCOMPARE(repair.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QVERIFY(QFileInfo(m_game + QStringLiteral("/readme.txt")).isFile());
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
    }

    // An archive entry that would land in the launcher's journal folder refuses the whole archive
    // before anything of it is unpacked: a journal shipped there could never be taken for the
    // launcher's, nor anything else put where the launcher keeps the game's old files.
    void archiveEntriesInTheJournalFolderAreRefused()
    {
        const QString tree = m_root->filePath(QStringLiteral("tree"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/readme.txt"), "read me"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/.zivivode-journal/journal.json"),
                                        R"({"entries":[{"path":"readme.txt","kind":"added"}]})"));
        QVERIFY(QDir().mkpath(m_game) && QDir().mkpath(m_temp));
        QVERIFY(pack(tree, m_temp + QStringLiteral("/shipped.7z"), QString()));
        const QString message = runSteps(("<action type=\"extract\" file=\"" + m_temp + "/shipped.7z\" to=\"" + m_game
                                          + "\"/><action type=\"wait\"/>")
                                             .toUtf8());
        QVERIFY2(message.startsWith(QLatin1String("The archive shipped.7z holds .zivivode-journal")), qPrintable(message));
        QCOMPARE(QDir(m_game).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The version stamp is written in the launcher's journal folder and renamed into place: no
    // temporary file of it ever appears among the game's files (a kill would leave it there).
    void versionStampHasNoTemporaryFileInTheGame()
    {
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(m_game).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QStringList created;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t size = ::read(watch, buffer, sizeof buffer);
            if (size <= 0)
                break;
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    created << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        QVERIFY(created.contains(QStringLiteral(".version")));
        for (const QString &name : qAsConst(created))
            QVERIFY2(!name.startsWith(QLatin1String(".version.")), qPrintable(name));
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
    }

    void linksInTheLaunchersFolders_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("succeeds");
        for (const char *link : {"update folder", "journal folder"}) {
            for (const char *target : {"outside", "data"}) {
                QTest::addRow("%s to %s, the update fails", link, target) << link << target << false;
                QTest::addRow("%s to %s, the update succeeds", link, target) << link << target << true;
            }
        }
    }

    void linksInTheLaunchersFolders()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, succeeds);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString outside = m_root->filePath(QStringLiteral("outside"));
        QVERIFY(ZivivodeTest::writeFile(outside + QStringLiteral("/mine.txt"), "mine"));
        const QString linkPath = link == QLatin1String("journal folder") ? VantelSDK::UpdateJournal::folderOf(m_game) : m_temp;
        QVERIFY(QDir(linkPath).removeRecursively());
        QVERIFY(QFile::link(target == QLatin1String("data") ? m_game + QStringLiteral("/data") : outside, linkPath));
        const QMap<QString, QByteArray> before = gameFiles();
        if (!succeeds)
            m_demo->setVoiceInstallerExitCode(1);

        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), succeeds ? 1 : 0);
        QCOMPARE(update.error.count(), succeeds ? 0 : 1);
        QCOMPARE(EngineTest::treeOf(outside), (QMap<QString, QByteArray>{{QStringLiteral("mine.txt"), "mine"}}));
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        if (succeeds) {
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
            const QMap<QString, QByteArray> files = DemoEngine::files61();
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
        } else {
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
            QCOMPARE(gameFiles(), before);
        }
        QVERIFY(!QFileInfo(linkPath).isSymLink());
    }

    // A link at a download's target (the launcher's own name in the update folder) is not
    // followed: the download replaces it by the file, in the update, in its whole-game fall-back
    // and in a repair. A link in a folder above the target still refuses the step.
    void linkAtADownloadsTarget_data()
    {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("linkAt"); // relative to the update folder, or the game folder ("game/…")
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("the update's patch") << "update" << "patch_60_61.7z" << true;
        QTest::newRow("a volume of the update's whole-game fall-back") << "fall-back" << "game.7z.002" << true;
        QTest::newRow("the first volume of a repair") << "repair" << "game.7z.001" << true;
        QTest::newRow("a folder above the target") << "step" << "game/mods" << false;
    }

    void linkAtADownloadsTarget()
    {
        QFETCH(QString, load);
        QFETCH(QString, linkAt);
        QFETCH(bool, succeeds);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString outside = m_root->filePath(QStringLiteral("outside"));
        QVERIFY(ZivivodeTest::writeFile(outside + QStringLiteral("/mine.bin"), "mine"));
        const bool inGame = linkAt.startsWith(QLatin1String("game/"));
        const QString linkPath = inGame ? m_game + linkAt.mid(4) : m_temp + QLatin1Char('/') + linkAt;
        QFile::remove(linkPath);
        QVERIFY(QFile::link(inGame ? outside : outside + QStringLiteral("/mine.bin"), linkPath));

        QString error;
        if (load == QLatin1String("step")) {
            const QByteArray content = noise(1000, 7);
            m_backend->expect("GET", QStringLiteral("/cdn/extra.pak"), FakeReply::ok(content, "application/octet-stream"));
            error = runSteps("<action type=\"download\" link=\"" + m_backend->url(QStringLiteral("/cdn/extra.pak")).toEncoded()
                             + "\" to=\"" + QFile::encodeName(linkPath) + "/extra.pak\"/>");
            QVERIFY2(error.contains(QLatin1String("leads out of its folder through a link")), qPrintable(error));
            QVERIFY(m_backend->requests("GET", QStringLiteral("/cdn/extra.pak")).isEmpty());
        } else {
            if (load == QLatin1String("fall-back"))
                damageWorld(); // the patch does not verify: the whole game comes
            Session session(m_requester);
            QVERIFY(loadNorthAmerica(session, load == QLatin1String("repair")));
            if (!session.error.isEmpty())
                error = session.error.at(0).at(0).toString();
            if (load == QLatin1String("fall-back")) {
                const auto queries = m_backend->requests("GET", QStringLiteral("/updates"));
                QCOMPARE(QUrlQuery(queries.last().query).queryItemValue(QStringLiteral("no_redistr")), QStringLiteral("true"));
            }
        }
        QCOMPARE(error.isEmpty(), succeeds);
        QCOMPARE(EngineTest::treeOf(outside), (QMap<QString, QByteArray>{{QStringLiteral("mine.bin"), "mine"}}));
        if (!succeeds)
            return;
        QVERIFY(!QFileInfo(linkPath).isSymLink());
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        const QMap<QString, QByteArray> files = DemoEngine::files61();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }

    // A folder of the game on a file system of its own (a second disk mounted into the game), the
    // launcher's journal on the game folder's: the patched file is kept by a copy and a failed update
    // puts it back across the two; a good one completes.
    void gameOnAFileSystemOfItsOwn_data()
    {
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("the update fails") << false;
        QTest::newRow("the update succeeds") << true;
    }

    void gameOnAFileSystemOfItsOwn()
    {
        QFETCH(bool, succeeds);
        const QString data = m_game + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(data));
        if (::mount("zivivode-test", QFile::encodeName(data).constData(), "tmpfs", 0, "size=256m") != 0) {
            const int code = errno;
            if (code == EPERM || code == EACCES)
                QSKIP(qPrintable(QStringLiteral("Mounting is not allowed here: %1").arg(QString::fromLocal8Bit(std::strerror(code)))));
            QFAIL(qPrintable(QStringLiteral("Cannot mount a file system: %1").arg(QString::fromLocal8Bit(std::strerror(code)))));
        }
        const auto unmount = qScopeGuard([data] { ::umount2(QFile::encodeName(data).constData(), MNT_DETACH); });
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        // The patched file and the journal are on two file systems.
        struct stat pak {};
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(data + QStringLiteral("/world.pak")).constData(), &pak), 0);
        QCOMPARE(::stat(QFile::encodeName(m_game).constData(), &folder), 0);
        QVERIFY(pak.st_dev != folder.st_dev);
        const QMap<QString, QByteArray> before = gameFiles();
        if (!succeeds)
            m_demo->setVoiceInstallerExitCode(1);
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.success.count(), succeeds ? 1 : 0);
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")),
                 succeeds ? QByteArray("&game=61") : QByteArray("&game=60"));
        if (!succeeds)
            QCOMPARE(gameFiles(), before);
    }

    void northAmericanBuildWithItsRedistributables()
    {
        // Build 60 comes in 7-Zip volumes and runs its installer; the update to 61 adds a second
        // installer by a copy rule, replaces a file by a delta and runs both installers.
        const auto load = [this](int build) {
            Session session(m_requester);
            connect(&session.engine, &VantelDownloader::installActionsStarted, &session.engine,
                    &VantelDownloader::resume, Qt::QueuedConnection);
            QSignalSpy halted(&session.engine, &VantelDownloader::installActionsStarted);
            session.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::SplitRegion), tesselUrl(),
                                          DemoEngine::ProjectId, QString());
            session.engine.start(false);
            QVERIFY(session.ended());
            QVERIFY2(session.error.isEmpty(), session.error.isEmpty() ? "" : qPrintable(session.error.at(0).at(0).toString()));
            QCOMPARE(halted.count(), 1);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), "&game=" + QByteArray::number(build));
            const QMap<QString, QByteArray> files = build == DemoEngine::SplitBuild ? DemoEngine::files60()
                                                                                    : DemoEngine::files61();
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                QVERIFY2(ZivivodeTest::readFile(m_game + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
        };
        const QString runtimeLog = m_game + QStringLiteral("/redist/orbit-runtime.log");
        const QString voiceLog = m_game + QStringLiteral("/redist/orbit-voice.log");
        const QByteArray ran = "installed (arguments: --quiet --from-launcher)\n";

        load(DemoEngine::SplitBuild);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(DemoEngine::volumes60().size() >= 3);
        for (const auto &volume : DemoEngine::volumes60())
            QCOMPARE(m_backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/") + volume.first).size(), 1);
        QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran);
        QVERIFY(!QFile::exists(voiceLog));

        load(DemoEngine::SplitUpdateBuild);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran);
        QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran);
    }

    // An install step refused by the engine names the program and why; only a refused program of
    // the game folder, which a repair restores, is reported as such (the launcher then points to
    // Repair). A program that cannot be started is named with the system's reason.
    void installStepRefusals_data()
    {
        QTest::addColumn<QString>("program"); // $game and $temp stand for the folders
        // The error's text, or its first line when it has two; « and » stand for the marks that
        // isolate the path, so that it reads whole and left to right in a right-to-left sentence.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("repairHelps");
        QTest::newRow("outside the game folders") << "/bin/true"
                                                  << "Refused to run «/bin/true»: it is not inside the game folders." << false;
        QTest::newRow("leaving the game folder") << "$game/../outside.sh"
                                                 << "Refused to run «$game/../outside.sh»: it is not inside the game folders."
                                                 << false;
        QTest::newRow("missing from the game folder") << "$game/redist/none.sh"
                                                      << "Refused to run «$game/redist/none.sh»: there is no such file." << true;
        QTest::newRow("in the game folder, not the launcher's")
            << "$game/own.sh" << "Refused to run «$game/own.sh»: it is no file the launcher installed for this game." << true;
        QTest::newRow("in the update folder, not the transaction's")
            << "$temp/own.sh" << "Refused to run «$temp/own.sh»: it is no file the launcher installed for this game." << false;
        QTest::newRow("downloaded, but no program this system can start") << "$temp/tool.bin"
                                                                          << "Failed to start «$temp/tool.bin»" << false;
    }

    void installStepRefusals()
    {
        QFETCH(QString, program);
        QFETCH(QString, message);
        QFETCH(bool, repairHelps);
        const auto place = [this](QString text) {
            return text.replace(QLatin1String("$game"), m_game).replace(QLatin1String("$temp"), m_temp);
        };
        program = place(program);
        message = isolated(place(message));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/own.sh"), DemoEngine::installerScript(0)));
        QVERIFY(ZivivodeTest::writeFile(m_temp + QStringLiteral("/own.sh"), DemoEngine::installerScript(0)));
        m_backend->expect("GET", QStringLiteral("/cdn/x/tool.bin"), FakeReply::ok(QByteArray(64, '\x01')));

        Vantel::Transactor transactor;
        transactor.setGamePath(m_game);
        transactor.setGameTempPath(m_temp);
        QSignalSpy success(&transactor, &Vantel::Transactor::success);
        QSignalSpy error(&transactor, &Vantel::Transactor::error);
        QSignalSpy refused(&transactor, &Vantel::Transactor::installStepRefused);
        QSignalSpy asked(&transactor, &Vantel::Transactor::installActionsStarted);
        connect(&transactor, &Vantel::Transactor::installActionsStarted, &transactor, &Vantel::Transactor::resume,
                Qt::QueuedConnection);
        QVERIFY(transactor.addActions(
            QStringLiteral("<actions><action type=\"download\" link=\"%1\" to=\"%2/tool.bin\"/><action type=\"wait\"/>"
                           "<action type=\"install\" file=\"%3\"/></actions>")
                .arg(m_backend->url(QStringLiteral("/cdn/x/tool.bin")).toString(), m_temp, program)
                .toUtf8()));
        transactor.start();
        QTRY_VERIFY(!success.isEmpty() || !error.isEmpty());
        QCOMPARE(success.count(), 0);
        QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("InstallAction"));
        const QString text = error.at(0).at(0).toString();
        if (program.endsWith(QLatin1String("tool.bin"))) {
            QCOMPARE(text.section(QLatin1Char('\n'), 0, 0), message);
            const QString why = text.section(QLatin1Char('\n'), 1);
            QVERIFY2(why.contains(QString::fromLocal8Bit(strerror(ENOEXEC))), qPrintable(text));
        } else {
            QCOMPARE(text, message);
        }
        QCOMPARE(refused.count(), repairHelps ? 1 : 0);
        // Consent (administrator rights) is asked for a program that is started, never for one refused.
        QCOMPARE(asked.count(), message.startsWith(QLatin1String("Refused")) ? 0 : 1);
    }

    // A forged install steps file runs nothing: entries the launcher did not write are dropped
    // (with a warning) before a repair plans the steps of its build that have not run.
    void forgedStepsRunNothingOnRepair_data()
    {
        QTest::addColumn<QString>("forgery");
        QTest::newRow("an entry added") << "added";
        QTest::newRow("an entry's arguments changed") << "arguments";
        QTest::newRow("a digest copied from another entry") << "copied";
    }

    void forgedStepsRunNothingOnRepair()
    {
        QFETCH(QString, forgery);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        Session update(m_requester);
        QVERIFY(loadNorthAmerica(update));
        QCOMPARE(update.error.count(), 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QCOMPARE(runs("orbit-runtime.log"), 2);
        QCOMPARE(runs("orbit-voice.log"), 1);

        // Build 61's two steps have completed; the forgery adds one to run.
        const QString path = m_game + QLatin1Char('/') + QLatin1String(Vantel::InstallSteps::FileName);
        QJsonObject document = QJsonDocument::fromJson(ZivivodeTest::readFile(path)).object();
        QJsonObject builds = document.value(QStringLiteral("builds")).toObject();
        QJsonArray entries = builds.value(QStringLiteral("61")).toArray();
        QCOMPARE(entries.size(), 2);
        QJsonObject forged{{QStringLiteral("program"), QStringLiteral("redist/orbit-runtime-setup.sh")},
                           {QStringLiteral("arguments"), QStringLiteral("--forged-argument")},
                           {QStringLiteral("completed"), QString()}};
        if (forgery == QLatin1String("arguments")) {
            forged.insert(QStringLiteral("mac"), entries.at(0).toObject().value(QStringLiteral("mac")));
            entries.replace(0, forged);
        } else {
            if (forgery == QLatin1String("copied"))
                forged.insert(QStringLiteral("mac"), entries.at(0).toObject().value(QStringLiteral("mac")));
            entries.append(forged);
        }
        builds.insert(QStringLiteral("61"), entries);
        document.insert(QStringLiteral("builds"), builds);
        QVERIFY(ZivivodeTest::writeFile(path, QJsonDocument(document).toJson()));

        ZivivodeTest::LogCapture log;
        Session repair(m_requester);
        QSignalSpy asked(&repair.engine, &VantelDownloader::installActionsStarted);
        QVERIFY(loadNorthAmerica(repair, true));
        QVERIFY2(repair.error.isEmpty(), repair.error.isEmpty() ? "" : qPrintable(repair.error.at(0).at(0).toString()));
        QCOMPARE(repair.success.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        // Nothing was left to run: no installer ran, no permission was asked.
        const QByteArray runtimeRuns = ZivivodeTest::readFile(m_game + QStringLiteral("/redist/orbit-runtime.log"));
        QVERIFY2(!runtimeRuns.contains("--forged-argument"), runtimeRuns.constData());
        QCOMPARE(runs("orbit-runtime.log"), 2);
        QCOMPARE(runs("orbit-voice.log"), 1);
        QCOMPARE(asked.count(), 0);
        QVERIFY(log.contains(
            QStringLiteral("InstallSteps: Dropped an install step of build 61 that the launcher did not write")));
    }

    // After an update whose installer was refused, the record of the install steps cannot be
    // confirmed: the launcher's key was lost, or an older record of the folder was put back (a
    // restored backup). The repair asks for the build's document with its installers and runs
    // each of them once, where a repair without them would end at 61 without the voice
    // installer; the next repair trusts the record again and runs none.
    void repairOfAnUnconfirmedRecordRunsTheBuildsInstallers_data()
    {
        QTest::addColumn<bool>("keyLost");
        QTest::newRow("the launcher's key lost") << true;
        QTest::newRow("an older record put back") << false;
    }

    void repairOfAnUnconfirmedRecordRunsTheBuildsInstallers()
    {
        QFETCH(bool, keyLost);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        const QString record = m_game + QLatin1Char('/') + QLatin1String(Vantel::InstallSteps::FileName);
        const QByteArray older = ZivivodeTest::readFile(record);
        changeRuntimeInstaller(QStringLiteral("touched"));
        {
            Session update(m_requester);
            QVERIFY(loadNorthAmerica(update));
            QCOMPARE(update.error.count(), 1);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        }
        QCOMPARE(runs("orbit-runtime.log"), 1);
        QCOMPARE(runs("orbit-voice.log"), 0);
        if (keyLost)
            forgetLauncherKey();
        else
            QVERIFY(ZivivodeTest::writeFile(record, older));
        m_demo->setLatestInstallDocument(true);

        for (int repairs = 1; repairs <= 2; ++repairs) {
            Session repair(m_requester);
            QSignalSpy asked(&repair.engine, &VantelDownloader::installActionsStarted);
            QVERIFY(loadNorthAmerica(repair, true));
            QVERIFY2(repair.error.isEmpty(), repair.error.isEmpty() ? "" : qPrintable(repair.error.at(0).at(0).toString()));
            QCOMPARE(repair.success.count(), 1);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
            QCOMPARE(runs("orbit-voice.log"), 1);
            QCOMPARE(runs("orbit-runtime.log"), 2);
            QCOMPARE(asked.count(), repairs == 1 ? 1 : 0);
            const QUrlQuery query(m_backend->requests("GET", QStringLiteral("/updates")).last().query);
            QCOMPARE(query.hasQueryItem(QStringLiteral("no_redistr")), repairs != 1);
            QVERIFY(!Vantel::InstallSteps(m_game).isUnconfirmed());
        }
    }

    // Unconfirmed steps of a build and a document of it that names none: the transaction ends in
    // an error that says so before anything changes, and the steps stay unconfirmed.
    void unconfirmedStepsWithoutTheirDocumentFail()
    {
        QVERIFY(QDir().mkpath(m_game));
        {
            Vantel::InstallSteps steps(m_game);
            steps.setSteps(DemoEngine::SplitUpdateBuild, {{QStringLiteral("redist/orbit-voice-setup.sh"), QString()}});
            QVERIFY(steps.save());
        }
        forgetLauncherKey();
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=60"));
        for (const bool repair : {true, false}) {
            Vantel::Transactor transactor;
            transactor.setGamePath(m_game);
            transactor.setGameTempPath(m_temp);
            transactor.setRepair(repair);
            QSignalSpy error(&transactor, &Vantel::Transactor::error);
            QVERIFY(!transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
            QCOMPARE(error.count(), 1);
            QCOMPARE(error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::InstallStepsUnconfirmedType));
            QVERIFY2(error.at(0).at(0).toString().startsWith(QLatin1String("The game's installers could not be confirmed")),
                     qPrintable(error.at(0).at(0).toString()));
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
            QVERIFY(Vantel::InstallSteps(m_game).isUnconfirmed(DemoEngine::SplitUpdateBuild));
        }
    }

    // A step of the build still to run whose program can never run (the game folders refuse its
    // path, the game no longer has it, the launcher never installed it) is dropped with a warning,
    // and the repair completes. None of them asks the player's permission: a step that will not
    // run needs none.
    void stepsThatCanNeverRunAreDropped_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("a program outside the game folder") << "../../../tmp/x.sh";
        QTest::newRow("a program no longer in the game") << "redist/gone-setup.sh";
        QTest::newRow("a program the launcher did not install") << "redist/own-setup.sh";
    }

    void stepsThatCanNeverRunAreDropped()
    {
        QFETCH(QString, program);
        installNorthAmerica();
        if (QTest::currentTestFailed())
            return;
        // Each program, where it exists, would leave a marker.
        const QString marker = m_root->filePath(QStringLiteral("ran.marker"));
        const QByteArray script = "#!/bin/sh\necho \"$0\" >> '" + QFile::encodeName(marker) + "'\n";
        const QString outside = m_root->filePath(QStringLiteral("tmp/x.sh"));
        QCOMPARE(QDir::cleanPath(m_game + QStringLiteral("/../../../tmp/x.sh")), outside);
        for (const QString &file : {outside, m_game + QStringLiteral("/redist/own-setup.sh")}) {
            QVERIFY(ZivivodeTest::writeFile(file, script));
            QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner));
        }
        {
            Vantel::InstallSteps steps(m_game);
            steps.setSteps(DemoEngine::SplitUpdateBuild, {{program, QStringLiteral("--quiet")}});
            QVERIFY(steps.save());
        }

        ZivivodeTest::LogCapture log;
        Session repair(m_requester);
        QSignalSpy halted(&repair.engine, &VantelDownloader::installActionsStarted);
        QVERIFY(loadNorthAmerica(repair, true));
        QVERIFY2(repair.error.isEmpty(), repair.error.isEmpty() ? "" : qPrintable(repair.error.at(0).at(0).toString()));
        QCOMPARE(repair.success.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QCOMPARE(halted.count(), 0);
        QVERIFY(!QFile::exists(marker));
        const QStringList dropped = log.linesContaining(QStringLiteral("dropped, it can never run"));
        QCOMPARE(dropped.size(), 1);
        QVERIFY2(dropped.at(0).contains(program.section(QLatin1Char('/'), -1)), qPrintable(dropped.at(0)));
        // Nothing of it is left to run: the next repair is not held by it.
        QVERIFY(Vantel::InstallSteps(m_game).notCompleted(DemoEngine::SplitUpdateBuild).isEmpty());
        QCOMPARE(runs("orbit-runtime.log"), 1);
    }
};

QTEST_GUILESS_MAIN(TestEngineUpdate)
#include "tst_engineupdate.moc"
