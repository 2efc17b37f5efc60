#include "core/vapplication.h"
#include "demoengine.h"
#include "enginetestutils.h"
#include "facade/vanteldownloader.h"
#include "fakebackend.h"
#include "network/httpapirequester.h"
#include "os/updatejournal.h"
#include "testutils.h"
#include "transactor/gamefolderbackup.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"
#include "transactor/transactor.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using Vantel::VantelDownloader;
using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;

namespace {

// The game's files with their content; the installers' logs and the engine's records left out.
QMap<QString, QByteArray> gameFiles(const QString &game)
{
    QMap<QString, QByteArray> files = EngineTest::treeOf(game);
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().endsWith(QLatin1String(".log")) || it.key() == QLatin1String(Vantel::InstallRecord::FileName)
            || it.key() == QLatin1String(Vantel::InstallSteps::FileName))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// One load (or repair) of the North American build (or of `region`'s) through the engine facade,
// agreeing to its install steps: the error's text, empty after a success, "no end" when it did not
// end.
QString loadNorthAmerica(FakeBackend &backend, const QString &game, const QString &temp, bool repair = false,
                         const char *region = DemoEngine::SplitRegion)
{
    QSharedPointer<VantelSDK::HttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    VantelDownloader engine(requester);
    QObject::connect(&engine, &VantelDownloader::answerChecked, &engine, [&engine](bool needed) {
        if (needed)
            emit engine.needStart();
    });
    QObject::connect(&engine, &VantelDownloader::installActionsStarted, &engine, &VantelDownloader::resume,
                     Qt::QueuedConnection);
    QSignalSpy success(&engine, &VantelDownloader::success);
    QSignalSpy error(&engine, &VantelDownloader::error);
    engine.setCredentials(game, temp, QLatin1String(region),
                          backend.url(QStringLiteral("/updates")).toString()
                              + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4"),
                          DemoEngine::ProjectId, QString());
    engine.start(repair);
    if (!QTest::qWaitFor([&] { return !success.isEmpty() || !error.isEmpty(); }, 120000))
        return QStringLiteral("no end");
    return error.isEmpty() ? QString() : error.at(0).at(0).toString();
}

// An actions document as the facade hands it to the Transactor.
QByteArray prepared(const QByteArray &document, const QString &game, const QString &temp, const QString &cdn)
{
    QString text = QString::fromUtf8(document);
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QStringLiteral("$game_path"), game);
    text.replace(QStringLiteral("$temp_path/"), temp + QLatin1Char('/'));
    text.replace(QStringLiteral("$cdn_url/"), cdn + QLatin1Char('/'));
    return text.toUtf8();
}

// The hashes of build 61's files, as a SHA-512 list.
QByteArray sha512List61()
{
    QByteArray list;
    const QMap<QString, QByteArray> files = DemoEngine::files61();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        list += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha512).toHex() + "  " + it.key().toUtf8() + '\n';
    return list;
}

// How often the voice installer of build 61 ran in `game`.
int voiceRuns(const QString &game)
{
    return ZivivodeTest::readFile(game + QStringLiteral("/redist/orbit-voice.log")).count('\n');
}

// The update child takes this test's settings, the install steps' key among them: it is the same
// launcher started again.
void shareSettings(QProcess *child)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("UPDATECHILD_SETTINGS_OF"), QCoreApplication::applicationName());
    child->setProcessEnvironment(environment);
}

// Runs the update child on `document` until it ends or kills itself at `stage`.
QProcess::ExitStatus runUpdateChild(const QStringList &arguments)
{
    QProcess child;
    shareSettings(&child);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/updatechild"), arguments);
    if (!child.waitForStarted() || !QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 120000))
        return QProcess::NormalExit;
    return child.exitStatus();
}

} // namespace

class TestEngineKill : public QObject
{
    Q_OBJECT

private slots:
    // An engine killed with SIGKILL mid-transfer, then run again: what it had verified is not
    // fetched again, and the result is whole.
    void killedAndRestarted()
    {
        constexpr int kBlock = 64 * 1024;
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.install();
        demo.setCdnRate(256 * 1024);
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("game"));
        const QString temp = root.filePath(QStringLiteral("update"));
        const QString partial = temp + QStringLiteral("/game.7z_download");
        const QStringList arguments{
            backend.url(QStringLiteral("/updates")).toString()
                + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4"),
            backend.url(QStringLiteral("/cdn/")).toString(), root.filePath(QStringLiteral("base")), game, temp};
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/enginechild");

        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.setStandardOutputFile(QProcess::nullDevice());
        first.start(program, arguments);
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() >= 4 * kBlock, ZivivodeTest::EventTimeout);
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        const qint64 verifiedAtKill = QFileInfo(partial).size() / kBlock * kBlock;
        QVERIFY(verifiedAtKill >= 4 * kBlock);

        demo.setCdnRate(0);
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(program, arguments);
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const auto requests = backend.requests("GET", demo.cdnPath(QStringLiteral("game.7z")));
        QCOMPARE(requests.size(), 2);
        const QByteArray range = requests.at(1).header("Range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        const qint64 resumedAt = range.mid(6, range.indexOf('-') - 6).toLongLong();
        QVERIFY2(resumedAt >= verifiedAtKill - kBlock, range.constData());
        QCOMPARE(resumedAt % kBlock, 0);
        QCOMPARE(EngineTest::mismatches(game, DemoEngine::sha512List()), QStringList());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=57"));
    }

    // The update from 60 to 61 killed with SIGKILL at each of its stages; then the next start does
    // nothing but put the game back, or runs an update that fails, or one that succeeds. Each time
    // the version file and the files agree: build 60 until an update succeeds, then build 61.
    void killedUpdate_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("next");
        for (const char *stage : {"download", "patch", "patching", "permission", "installing", "version", "stamped"}) {
            for (const char *next : {"nothing", "fails", "succeeds"})
                QTest::addRow("killed at %s, then %s", stage, next) << stage << next;
        }
    }

    void killedUpdate()
    {
        QFETCH(QString, stage);
        QFETCH(QString, next);
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.setUpdatePublished(true);
        demo.install();
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("games/us/game"));
        const QString temp = root.filePath(QStringLiteral("games/us/update"));
        const QString base = root.filePath(QStringLiteral("base"));
        const QString cdn = backend.url(QStringLiteral("/cdn")).toString();
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
        EngineTest::setBaseFolder(base);
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(cdn);
        QCOMPARE(loadNorthAmerica(backend, game, temp), QString());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const QMap<QString, QByteArray> before = gameFiles(game);

        const QString document = root.filePath(QStringLiteral("patch.xml"));
        QVERIFY(ZivivodeTest::writeFile(document, prepared(DemoEngine::splitPatchDocument(), game, temp, cdn)));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        // The launcher started again has the settings, and with them the key of its journal.
        shareSettings(&child);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/updatechild"),
                    {document, base, game, temp, stage});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 120000);
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Killed after its backup was written, the update left its journal.
        QCOMPARE(VantelSDK::UpdateJournal::exists(game), stage != QLatin1String("download"));

        if (next == QLatin1String("nothing")) {
            const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(game);
            QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
        } else {
            if (next == QLatin1String("fails"))
                demo.setVoiceInstallerExitCode(1);
            const QString error = loadNorthAmerica(backend, game, temp);
            QCOMPARE(error.isEmpty(), next == QLatin1String("succeeds"));
        }
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(game)));
        if (next == QLatin1String("succeeds")) {
            QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=61"));
            QCOMPARE(EngineTest::mismatches(game, sha512List61()), QStringList());
            return;
        }
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const QMap<QString, QByteArray> after = gameFiles(game);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }

    // The update from 57 to 58, whose patch deletes data/music.pak and adds data/new.pak, killed
    // with SIGKILL during the patch (once or twice, each time put back by the next start: build 57's
    // files exactly, nothing the patch wrote left beside them) or as its journal goes, then done:
    // the install record lists exactly build 58's files, unchanged since they were written.
    // Also in a game folder reached through a link, whose files the patch names by their resolved
    // path.
    void killedPatchLeavesTheRecordTrue_data()
    {
        QTest::addColumn<QStringList>("kills");
        QTest::addColumn<bool>("linked");
        const QString removed = QStringLiteral("removed:data/music.pak");
        QTest::newRow("killed as the patch starts") << QStringList{"patching"} << false;
        QTest::newRow("killed once the patch deleted a file") << QStringList{removed} << false;
        QTest::newRow("killed twice during the patch") << QStringList{removed, "patching"} << false;
        QTest::newRow("killed with an added file written beside its place")
            << QStringList{QStringLiteral("copied:data/new.pak")} << false;
        // At the hold once the journal is gone, not by a watcher that may not run in time.
        QTest::newRow("killed as the journal of the done update goes") << QStringList{"unmarked"} << false;
        QTest::newRow("linked game folder, not killed") << QStringList{} << true;
        QTest::newRow("linked game folder, killed once the patch deleted a file") << QStringList{removed} << true;
    }

    void killedPatchLeavesTheRecordTrue()
    {
        QFETCH(QStringList, kills);
        QFETCH(bool, linked);
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.install();
        QTemporaryDir root;
        QString games = root.filePath(QStringLiteral("games"));
        QVERIFY(QDir().mkpath(games));
        if (linked) {
            QVERIFY(QFile::link(games, root.filePath(QStringLiteral("linked-games"))));
            games = root.filePath(QStringLiteral("linked-games"));
        }
        const QString game = games + QStringLiteral("/eu/game");
        const QString temp = games + QStringLiteral("/eu/update");
        const QString base = root.filePath(QStringLiteral("base"));
        const QString cdn = backend.url(QStringLiteral("/cdn")).toString();
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
        EngineTest::setBaseFolder(base);
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(cdn);
        QCOMPARE(loadNorthAmerica(backend, game, temp, false, DemoEngine::Region), QString());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=57"));
        QVERIFY(EngineTest::recordedFiles(game).contains(QStringLiteral("data/music.pak")));

        demo.setUpdatePublished(true);
        const QString document = root.filePath(QStringLiteral("patch.xml"));
        QVERIFY(ZivivodeTest::writeFile(document, prepared(demo.patchDocument(), game, temp, cdn)));
        const QMap<QString, QByteArray> build57 = gameFiles(game);
        for (const QString &kill : qAsConst(kills)) {
            QCOMPARE(runUpdateChild({document, base, game, temp, kill}), QProcess::CrashExit);
            QVERIFY(Vantel::Transactor::recoverGameFolder(game).isComplete());
            if (kill != QLatin1String("unmarked")) {
                const QMap<QString, QByteArray> after = gameFiles(game);
                QCOMPARE(QStringList(after.keys()).join(QLatin1Char(' ')), QStringList(build57.keys()).join(QLatin1Char(' ')));
                QVERIFY(after == build57);
            }
        }
        if (ZivivodeTest::readFile(game + QStringLiteral("/.version")) != "&game=58")
            QCOMPARE(loadNorthAmerica(backend, game, temp, false, DemoEngine::Region), QString());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=58"));
        QVERIFY(!QFileInfo::exists(game + QStringLiteral("/data/music.pak")));
        QCOMPARE(EngineTest::mismatches(game, DemoEngine::sha512List58()), QStringList());
        QCOMPARE(EngineTest::recordedFiles(game), DemoEngine::files58().keys());
    }

    // A first install (the whole game) or an update killed with SIGKILL once its version step has
    // run, while its install record takes its place: as that record's new file is about to be
    // renamed, once it is complete beside the mark or the journal, or once these are gone. The next
    // start ends the transaction as its success would: the new build's files, stamped, listed
    // unchanged by the record, and neither mark, journal nor a record's new file left.
    void killedAsItEnds_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("stage");
        for (const char *stage : {"record-rename", "recorded", "unmarked"}) {
            QTest::addRow("first install killed at %s", stage) << false << stage;
            QTest::addRow("update killed at %s", stage) << true << stage;
        }
    }

    void killedAsItEnds()
    {
        QFETCH(bool, update);
        QFETCH(QString, stage);
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.install();
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("games/eu/game"));
        const QString temp = root.filePath(QStringLiteral("games/eu/update"));
        const QString base = root.filePath(QStringLiteral("base"));
        const QString cdn = backend.url(QStringLiteral("/cdn")).toString();
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
        EngineTest::setBaseFolder(base);
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(cdn);
        const QString document = root.filePath(QStringLiteral("document.xml"));
        QStringList arguments{document, base, game, temp, stage};
        // As the engine makes them before a transaction.
        QVERIFY(QDir().mkpath(game));
        QVERIFY(QDir().mkpath(temp));
        if (update) {
            QCOMPARE(loadNorthAmerica(backend, game, temp, false, DemoEngine::Region), QString());
            demo.setUpdatePublished(true);
            QVERIFY(ZivivodeTest::writeFile(document, prepared(demo.patchDocument(), game, temp, cdn)));
        } else {
            QVERIFY(ZivivodeTest::writeFile(document, prepared(demo.installDocument(), game, temp, cdn)));
            arguments << QStringLiteral("whole");
        }
        const QByteArray stamp = update ? QByteArray("&game=58") : QByteArray("&game=57");
        QCOMPARE(runUpdateChild(arguments), QProcess::CrashExit);
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), stamp);
        QVERIFY(VantelSDK::UpdateJournal::exists(game));

        const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(game);
        QVERIFY(outcome.concluded);
        QVERIFY(outcome.isComplete());
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(game)));
        QVERIFY(!VantelSDK::UpdateJournal::repairRequired(game));
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), stamp);
        QCOMPARE(EngineTest::mismatches(game, update ? DemoEngine::sha512List58() : DemoEngine::sha512List()),
                 QStringList());
        QCOMPARE(EngineTest::recordedFiles(game), update ? DemoEngine::files58().keys() : DemoEngine::files().keys());
        QCOMPARE(QDir(game).entryList({QStringLiteral(".install_record.json.*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        // Nothing is left to end or put back at the start after.
        QVERIFY(!Vantel::Transactor::recoverGameFolder(game).concluded);
    }

    // A document that brings the whole game, a repair of build 61 or the full retry of an update of
    // build 60 that did not end, killed with SIGKILL at each of its stages: what it unpacked is
    // never put back as a state of the game. The folder is marked as needing a repair through the
    // next start's recovery until a repair succeeds; then every file is build 61's.
    void killedWholeGame_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<QString>("stage");
        for (const char *stage : {"unpack", "patch", "patching", "final"})
            QTest::addRow("repair of 61 killed at %s", stage) << true << stage;
        for (const char *stage : {"unpack", "patch", "patching", "stamped", "permission", "installing", "version", "final"})
            QTest::addRow("full retry of 60 killed at %s", stage) << false << stage;
    }

    void killedWholeGame()
    {
        QFETCH(bool, repair);
        QFETCH(QString, stage);
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.setUpdatePublished(true);
        demo.install();
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("games/us/game"));
        const QString temp = root.filePath(QStringLiteral("games/us/update"));
        const QString base = root.filePath(QStringLiteral("base"));
        const QString cdn = backend.url(QStringLiteral("/cdn")).toString();
        const QString kept = VantelSDK::UpdateJournal::folderOf(game);
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
        EngineTest::setBaseFolder(base);
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(cdn);
        QCOMPARE(loadNorthAmerica(backend, game, temp), QString());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        if (repair) {
            QCOMPARE(loadNorthAmerica(backend, game, temp), QString());
            QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=61"));
        } else {
            // The update is cut short and put back: build 60, with build 61's installers to run.
            const QString patch = root.filePath(QStringLiteral("patch.xml"));
            QVERIFY(ZivivodeTest::writeFile(patch, prepared(DemoEngine::splitPatchDocument(), game, temp, cdn)));
            QCOMPARE(runUpdateChild({patch, base, game, temp, QStringLiteral("permission")}), QProcess::CrashExit);
            QVERIFY(Vantel::Transactor::recoverGameFolder(game).isComplete());
            QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        }
        QVERIFY(!VantelSDK::UpdateJournal::repairRequired(game));

        const QString whole = root.filePath(QStringLiteral("whole.xml"));
        QVERIFY(ZivivodeTest::writeFile(whole, prepared(demo.splitInstallDocument(false, true), game, temp, cdn)));
        QCOMPARE(runUpdateChild({whole, base, game, temp, stage, QStringLiteral("whole")}), QProcess::CrashExit);
        QVERIFY(VantelSDK::UpdateJournal::repairRequired(game));
        QVERIFY(!QFileInfo::exists(kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::FileName)));

        // The next start: nothing is put back, and the need stays, also through a second start.
        for (int start = 0; start < 2; ++start) {
            const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(game);
            QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
            QCOMPARE(outcome.putBack, 0);
            QVERIFY(VantelSDK::UpdateJournal::repairRequired(game));
        }
        // A repair that fails before it writes anything leaves the need.
        demo.setAnswer(DemoEngine::Answer::ErrorText);
        QVERIFY(!loadNorthAmerica(backend, game, temp, true).isEmpty());
        demo.setAnswer(DemoEngine::Answer::Normal);
        QVERIFY(VantelSDK::UpdateJournal::repairRequired(game));

        QCOMPARE(loadNorthAmerica(backend, game, temp, true), QString());
        QVERIFY(!QFileInfo::exists(kept));
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=61"));
        QCOMPARE(EngineTest::mismatches(game, sha512List61()), QStringList());
        // Build 61's installer ran, and once where the killed transaction had noted whether it ran:
        // the repair knows it from the install steps. Killed among the installers (they run side
        // by side), one still running or ended but not noted runs again.
        if (stage == QLatin1String("installing"))
            QVERIFY2(voiceRuns(game) == 1 || voiceRuns(game) == 2, qPrintable(QString::number(voiceRuns(game))));
        else
            QCOMPARE(voiceRuns(game), 1);
    }
};

QTEST_GUILESS_MAIN(TestEngineKill)
#include "tst_enginekill.moc"
