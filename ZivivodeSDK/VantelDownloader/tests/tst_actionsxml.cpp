/*
 * Checks how a Transactor turns an update document into a queue of steps, which paths it accepts,
 * and how it runs, halts and reports on the steps. Document and path tests are tables fed through
 * a real Transactor; tests of order, progress and halting queue ProbeAction objects instead, so
 * they need no network. The test functions share one temporary root with a game, a temporary and a
 * base folder, and what one leaves there is still present for the next. A new Transactor is made
 * for each row or test, so no queue carries over.
 */
#include "actions/action.h"
#include "enginetestutils.h"
#include "testutils.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Vantel::Action;
using Vantel::Transactor;

namespace {

// A step that only reports what it is asked, for the progress rules and the install halt.
class ProbeAction : public Action
{
public:
    ProbeAction(Transactor *transactor, const QString &type, bool sync = true)
        : Action(transactor, type)
        , m_sync(sync)
    {
    }
    bool isSync() const override { return m_sync; }
    void run() override
    {
        // Counted before success() is emitted, because a synchronous success can lead straight on
        // to the next step. The asynchronous kind emits from the event loop instead, after run()
        // has returned, which lets several steps be under way at once.
        ++runs;
        if (m_sync)
            emit success();
        else
            QMetaObject::invokeMethod(this, [this] { emit success(); }, Qt::QueuedConnection);
    }
    // Makes the base class's progress rules reachable, so a test can feed exact figures without a
    // step that does real work.
    void report(qint64 done, qint64 total) { setProgress(done, total); }
    int runs = 0;

private:
    bool m_sync;
};

QByteArray document(const QByteArray &actions)
{
    return "<?xml version=\"1.0\"?><actions>" + actions + "</actions>";
}

} // namespace

class TestActionsXml : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_game;
    QString m_temp;

    // Both folders must be known before documents are added or paths are confined, since paths are
    // judged against them.
    void prepare(Transactor &transactor)
    {
        transactor.setGamePath(m_game);
        transactor.setGameTempPath(m_temp);
    }

    // Links in the game folder: out of it (a folder, a file, nothing) and to a folder inside it.
    void plantLinks()
    {
        // The results are ignored on purpose: the links stay in the shared folder, and from the
        // second row on link() fails because the name exists, leaving the first link in place.
        QFile::link(m_root.path(), m_game + QStringLiteral("/outside"));
        QFile::link(QStringLiteral("/etc/passwd"), m_game + QStringLiteral("/passwd-link"));
        QFile::link(m_root.filePath(QStringLiteral("nothing")), m_game + QStringLiteral("/dangling"));
        // The target is created so that "inside" resolves to a real folder within the game folder,
        // unlike "dangling", whose target is never made.
        QDir().mkpath(m_game + QStringLiteral("/data"));
        QFile::link(m_game + QStringLiteral("/data"), m_game + QStringLiteral("/inside"));
    }

    // The row's path confined as `finalLink` says, among the planted links: its "mapped" path, or
    // refused with a reason.
    void checkConfined(Transactor::FinalLink finalLink)
    {
        QFETCH(QString, path);
        QFETCH(QString, mapped);
        plantLinks();
        Transactor transactor;
        prepare(transactor);
        QString reason;
        QCOMPARE(transactor.confinedFileName(path, &reason, finalLink), mapped);
        // A refusal must come with a reason, and an accepted path must leave the text empty;
        // either mismatch fails the row.
        QCOMPARE(reason.isEmpty(), !mapped.isEmpty());
    }

private slots:
    void initTestCase()
    {
        m_game = m_root.filePath(QStringLiteral("games/demo/game"));
        m_temp = m_root.filePath(QStringLiteral("games/demo/update"));
        QDir().mkpath(m_game);
        QDir().mkpath(m_temp);
        // The base folder lies outside the game's tree, so a mapped path shows which of the
        // folders it was resolved against.
        EngineTest::setBaseFolder(m_root.filePath(QStringLiteral("base")));
        EngineTest::configure(64 * 1024, 1000, 1);
        Transactor::applicationPath.clear();
    }

    void documents_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QString>("error");

        const QStringList none;
        // The document holds one wait and the queue two: the second is put in before the version,
        // so the version is written after the extraction has ended.
        QTest::newRow("install")
            << document("<action type=\"extracted_size\" data_size=\"10\"/>"
                        "<action type=\"download\" link=\"http://127.0.0.1:1/a\" to=\"$temp_path/a.7z\"/>"
                        "<action type=\"wait_actions\"/>"
                        "<action type=\"extract\" file=\"/temp/a.7z\" to=\"/temp/a\"/>"
                        "<action type=\"version\" version=\"57\"/>")
            << QStringList{"extracted_size", "download", "wait_actions", "extract", "wait_actions", "version"}
            << QString();
        // The first version is dropped and the second moves behind an inserted wait, giving
        // extracted_size, wait_actions, version.
        QTest::newRow("only the last version, at the end")
            << document("<action type=\"version\" version=\"1\"/><action type=\"extracted_size\" data_size=\"1\"/>"
                        "<action type=\"version\" version=\"2\"/>")
            << QStringList{"extracted_size", "wait_actions", "version"} << QString();
        // The leading wait has nothing to wait for and goes. The two at the end, one under each
        // spelling of the type, become a single wait_actions, and no further one is added.
        QTest::newRow("no leading or doubled wait")
            << document("<action type=\"wait\"/><action type=\"extracted_size\" data_size=\"5\"/>"
                        "<action type=\"wait\"/><action type=\"wait_actions\"/>")
            << QStringList{"extracted_size", "wait_actions"} << QString();
        // Elements that give no step are not an error: the document is accepted with an empty
        // queue.
        QTest::newRow("requests and unknown types skipped")
            << document("<action type=\"request\" id=\"7\"/><action type=\"teleport\"/><other/>") << none
            << QString();
        QTest::newRow("BitTorrent step")
            << document("<action type=\"extracted_size\" data_size=\"5\"/><action type=\"torrent_download\"/>")
            << QStringList{"extracted_size", "torrent_download", "wait_actions"} << QString();
        // One element becomes four steps here. The version made from build_number follows the
        // patch's own wait and is itself followed by a wait, unlike a version element, which ends
        // the queue.
        QTest::newRow("patch with a build number: wait and its version follow")
            << document("<action type=\"patch\" binaries=\"$game_path\" patch=\"/temp/p\" build_number=\"58\"/>")
            << QStringList{"patch", "wait_actions", "version", "wait_actions"} << QString();
        QTest::newRow("patch without build number") << document("<action type=\"patch\"/>")
                                                    << QStringList{"patch", "wait_actions"} << QString();
        QTest::newRow("install step") << document("<action type=\"install\"/>")
                                      << QStringList{"install", "wait_actions"} << QString();
        // The expected text joins the code and the description of the error document.
        QTest::newRow("error root") << QByteArray("<error><error_code>404</error_code><error_desc>no build"
                                                  "</error_desc></error>")
                                    << none << "request error 404: no build";
        QTest::newRow("other root") << QByteArray("<answer/>") << none << "no actions in response";
        // The expected text stops after the colon because the parser's own message follows it;
        // documents() compares the beginning only.
        QTest::newRow("not XML") << QByteArray("<actions><action") << none << "can't parse launch reply: ";
    }

    void documents()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, queued);
        QFETCH(QString, error);
        Transactor transactor;
        prepare(transactor);
        QSignalSpy errors(&transactor, &Transactor::error);
        // The return value and the error signal must agree: a row with an expected error needs
        // false, exactly one signal and an empty queue.
        QCOMPARE(transactor.addActions(xml), error.isEmpty());
        QCOMPARE(transactor.queuedActionTypes(), queued);
        if (error.isEmpty()) {
            QVERIFY(errors.isEmpty());
        } else {
            QCOMPARE(errors.count(), 1);
            QVERIFY2(errors.at(0).at(0).toString().startsWith(error), qPrintable(errors.at(0).at(0).toString()));
            QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("actionsXml"));
        }
    }

    void progressArithmetic()
    {
        Transactor transactor;
        auto *step = new ProbeAction(&transactor, QStringLiteral("probe"));
        QSignalSpy changes(step, &Action::progressChanged);
        step->report(0, 1000);
        step->report(400, 1000);
        step->report(300, 1000); // lower than before: (0, 0), nothing stored
        step->report(2000, 1000); // done is capped at the total
        QCOMPARE(changes.count(), 4);
        // The signal carries increments, not totals. After 400 the lower 300 stores nothing, so
        // the last report, capped at 1000, adds 1000 - 400 = 600.
        QCOMPARE(changes.at(1), (QVariantList{qint64(400), qint64(0)}));
        QCOMPARE(changes.at(2), (QVariantList{qint64(0), qint64(0)}));
        QCOMPARE(changes.at(3), (QVariantList{qint64(600), qint64(0)}));

        // With one external step waiting, the own work fills 95 %, the external one the last tenth.
        auto *owner = new ProbeAction(&transactor, QStringLiteral("owner"));
        owner->addExternalAction(new ProbeAction(&transactor, QStringLiteral("external")));
        owner->report(0, 1000);
        owner->report(1000, 1000);
        qint64 done = 0;
        qint64 total = 0;
        owner->getProgress(done, total);
        // The owner's 1000 of 1000 counts as 950 as long as the external step has reported
        // nothing.
        QCOMPARE(done, qint64(950));
    }

    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mapped"); // empty: refused
        const QString tempFolder = m_root.filePath(QStringLiteral("base/tmp/"));
        // "$temp_path/" and "/temp/" are two spellings of the same folder, the base folder's
        // "tmp/".
        QTest::newRow("engine temp by placeholder") << "$temp_path/x.7z" << tempFolder + "x.7z";
        QTest::newRow("engine temp by /temp/") << "/temp/a/b" << tempFolder + "a/b";
        QTest::newRow("game folder") << m_game + "/data/x.pak" << m_game + "/data/x.pak";
        QTest::newRow("game temp folder") << m_temp + "/g.7z" << m_temp + "/g.7z";
        QTest::newRow("backslashes") << m_game + "\\data\\y.pak" << m_game + "/data/y.pak";
        QTest::newRow("the game folder itself") << m_game << m_game;
        QTest::newRow("server path into the base folder") << "/etc/passwd" << QString();
        QTest::newRow("absolute path outside the folders") << "/tmp/setup.sh" << QString();
        QTest::newRow("absolute path into the base folder") << m_root.filePath(QStringLiteral("base/x")) << QString();
        // Without the slash after it, "/temp" does not count as the temporary folder and is an
        // absolute path like the others that are refused.
        QTest::newRow("temp prefix without its slash") << "/temp" << QString();
        QTest::newRow("dot-dot") << m_game + "/../escape" << QString();
        // This path would resolve to a place inside the game folder and is still refused: a ".."
        // part rules a path out wherever it leads.
        QTest::newRow("dot-dot inside") << m_game + "/a/../b" << QString();
        QTest::newRow("launcher") << "zivivode.exe" << QString();
        QTest::newRow("relative") << "data/file" << QString();
        QTest::newRow("drive path") << "C:\\Games\\x" << QString();
        QTest::newRow("empty") << "" << QString();
        // As text the path lies within the game folder; it is refused because the link above the
        // file leads to the temporary root.
        QTest::newRow("link out of the game folder") << m_game + "/outside/file" << QString();
        QTest::newRow("link as the target") << m_game + "/passwd-link" << QString();
        QTest::newRow("dangling link") << m_game + "/dangling" << QString();
        // The link is followed for the judgement only. The result keeps the path as given, with
        // "inside" and not "data" in it.
        QTest::newRow("link inside the game folder") << m_game + "/inside/file" << m_game + "/inside/file";
    }

    void paths()
    {
        checkConfined(Transactor::FinalLink::Followed);
    }

    // A name of the caller's own (a download's target): a link there is not followed, a link
    // above it still refuses the path.
    void ownTargetPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mapped"); // empty: refused
        // The same two links are refused in paths(); here the name itself is what the caller
        // wants, so it comes back unresolved.
        QTest::newRow("link out as the target") << m_game + "/passwd-link" << m_game + "/passwd-link";
        QTest::newRow("dangling link as the target") << m_game + "/dangling" << m_game + "/dangling";
        QTest::newRow("plain file") << m_game + "/data/x.pak" << m_game + "/data/x.pak";
        QTest::newRow("link out above the target") << m_game + "/outside/file" << QString();
        // paths() accepts the game folder itself, but it cannot be the target of a download, so
        // this mode refuses it. The journal folder is refused as well.
        QTest::newRow("the game folder itself") << m_game << QString();
        QTest::newRow("the journal folder") << m_game + "/.zivivode-journal" << QString();
        QTest::newRow("dot-dot") << m_game + "/../escape" << QString();
    }

    void ownTargetPaths()
    {
        checkConfined(Transactor::FinalLink::Own);
    }

    void fileUtilities()
    {
        Transactor transactor;
        prepare(transactor);
        // The folder "sub" does not exist yet, so this also checks that missing parent folders are
        // created.
        QVERIFY(transactor.writeFile(QStringLiteral("/temp/sub/a.txt"), "abc"));
        QCOMPARE(ZivivodeTest::readFile(m_root.filePath(QStringLiteral("base/tmp/sub/a.txt"))), QByteArray("abc"));
        QVERIFY(!transactor.writeFile(m_game + QStringLiteral("/../b.txt"), "x"));
        // The place the refused path would have resolved to, looked at separately in case the file
        // was written despite the false result.
        QVERIFY(!QFile::exists(m_root.filePath(QStringLiteral("games/demo/b.txt"))));
        // The caller owns the returned file, hence the unique_ptr; a refused path gives a null
        // pointer.
        std::unique_ptr<QFile> created(transactor.createFile(m_game + QStringLiteral("/new/c.bin")));
        QVERIFY(created && created->isOpen());
        std::unique_ptr<QFile> refused(transactor.openFileRW(QStringLiteral("/etc/passwd")));
        QVERIFY(!refused);
    }

    void emptyDocumentSucceeds()
    {
        Transactor transactor;
        prepare(transactor);
        QSignalSpy success(&transactor, &Transactor::success);
        QSignalSpy finished(&transactor, &Transactor::finished);
        QVERIFY(transactor.addActions(document("<action type=\"request\" id=\"1\"/>")));
        transactor.start();
        // Checked right after start() without running the event loop, so with an empty queue both
        // signals must be emitted within the call.
        QCOMPARE(success.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void startWithoutDocumentDoesNothing()
    {
        Transactor transactor;
        prepare(transactor);
        QSignalSpy success(&transactor, &Transactor::success);
        QSignalSpy error(&transactor, &Transactor::error);
        transactor.start();
        // The wait gives a signal queued by start() the time to arrive; checked at once, the two
        // spies would be empty in any case.
        QTest::qWait(100);
        QVERIFY(success.isEmpty());
        QVERIFY(error.isEmpty());
    }

    void versionStamp_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("stamp");
        QTest::newRow("version only") << document("<action type=\"version\" version=\"3\"/>") << QByteArray("&game=3");
        QTest::newRow("last version wins")
            << document("<action type=\"version\" version=\"1\"/><action type=\"extracted_size\" data_size=\"1\"/>"
                        "<action type=\"version\" version=\"2\"/>")
            << QByteArray("&game=2");
    }

    void versionStamp()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, stamp);
        // The game folder is shared, so a stamp left by another row or test could pass for this
        // one's.
        QFile::remove(m_game + QStringLiteral("/.version"));
        Transactor transactor;
        prepare(transactor);
        QSignalSpy success(&transactor, &Transactor::success);
        QVERIFY(transactor.addActions(xml));
        transactor.start();
        QTRY_COMPARE(success.count(), 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), stamp);
    }

    void unwritableVersionFails()
    {
        // A game folder of its own, because a folder called ".version" in the shared one would
        // break the other version tests.
        QTemporaryDir game;
        QDir().mkpath(game.filePath(QStringLiteral(".version"))); // a folder where the file must go
        Transactor transactor;
        transactor.setGamePath(game.path());
        QSignalSpy success(&transactor, &Transactor::success);
        QSignalSpy error(&transactor, &Transactor::error);
        QVERIFY(transactor.addActions(document("<action type=\"version\" version=\"9\"/>")));
        transactor.start();
        QTRY_COMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("VersionAction"));
        QVERIFY(success.isEmpty());
    }

    void firstErrorOnly()
    {
        // Two downloads without a target: both fail; one error and one finished reach the caller,
        // and the steps after them never start.
        Transactor transactor;
        prepare(transactor);
        QSignalSpy error(&transactor, &Transactor::error);
        QSignalSpy finished(&transactor, &Transactor::finished);
        QVERIFY(transactor.addActions(document("<action type=\"download\" link=\"http://127.0.0.1:1/a\"/>"
                                               "<action type=\"download\" link=\"http://127.0.0.1:1/b\"/>"
                                               "<action type=\"wait\"/>"
                                               "<action type=\"version\" version=\"4\"/>")));
        transactor.start();
        QTRY_COMPARE(finished.count(), 1);
        // The transaction ends with the first failure; the extra time lets the second download's
        // failure arrive, which must not be reported.
        QTest::qWait(100);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Can't start download. Destination dir is undefined"));
        QCOMPARE(error.at(0).at(1).toString(), QStringLiteral("DownloadAction"));
        // Compared with this test's own number rather than with an empty file, because another
        // test may have left a stamp in the shared folder.
        QVERIFY(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")) != "&game=4");
    }

    // The transaction is stalled once a transfer is stalled and none receives; a transfer begun
    // anew after a stall (a retry, another address, a torrent's fall-back) leaves it told until
    // data come, while nothing running, a pause or data end it.
    void stallNotice_data()
    {
        QTest::addColumn<QStringList>("steps"); // "<transfer> <state>", "pause" or "resume"
        QTest::addColumn<QList<bool>>("told");
        QTest::newRow("stalls, then receives")
            << QStringList{"0 Starting", "0 Stalled", "0 Starting", "0 Receiving"} << QList<bool>{true, false};
        // Transfer 1 stalls unnoticed while 0 receives. Once 0 goes back to Starting none
        // receives, so true is told, and it holds after 0 is idle because 1 is still stalled.
        QTest::newRow("one receiving is enough")
            << QStringList{"0 Receiving", "1 Starting", "1 Stalled", "0 Starting", "0 Idle"} << QList<bool>{true};
        // When transfer 0 goes idle, 1 is still starting, so the stall stays told. It ends when 1
        // goes idle too and nothing is running.
        QTest::newRow("the fall-back begins before the torrent lets go")
            << QStringList{"0 Stalled", "1 Starting", "0 Idle", "1 Stalled", "1 Idle"} << QList<bool>{true, false};
        QTest::newRow("nothing starting is told")
            << QStringList{"0 Starting", "1 Starting", "0 Idle"} << QList<bool>{};
        // No state is set between the pause and the resume, so the second true shows that the
        // transfers' states are kept through a pause.
        QTest::newRow("a pause ends it, the resume finds it again")
            << QStringList{"0 Stalled", "pause", "resume", "0 Receiving"} << QList<bool>{true, false, true, false};
    }

    void stallNotice()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, told);
        Transactor transactor;
        prepare(transactor);
        // Plain objects are enough, as the Transactor tells transfers apart by the pointer it is
        // given.
        QObject transfers[2];
        QList<bool> seen;
        connect(&transactor, &Transactor::stalledChanged, this, [&seen](bool stalled) { seen << stalled; });
        // The position in this list is cast to TransferState, so the names must stand in the order
        // of that enum's values.
        const QStringList names{"Idle", "Starting", "Stalled", "Receiving"};
        for (const QString &step : steps) {
            if (step == QLatin1String("pause"))
                transactor.pause();
            else if (step == QLatin1String("resume"))
                transactor.resume();
            else
                transactor.setTransferState(&transfers[step.section(QLatin1Char(' '), 0, 0).toInt()],
                                            Vantel::TransferState(names.indexOf(step.section(QLatin1Char(' '), 1))));
        }
        // The list holds changes, not one entry per step, so a step that leaves the verdict as it
        // was must add nothing.
        QCOMPARE(seen, told);
        QCOMPARE(transactor.isStalled(), !told.isEmpty() && told.constLast());
    }

    void asyncStepsUntilWait()
    {
        Transactor transactor;
        prepare(transactor);
        auto *a = new ProbeAction(&transactor, QStringLiteral("a"), false);
        auto *b = new ProbeAction(&transactor, QStringLiteral("b"), false);
        auto *wait = Action::createWaitAction(&transactor, {b});
        auto *c = new ProbeAction(&transactor, QStringLiteral("c"), true);
        transactor.appendActions({a, b, wait, c});
        QSignalSpy success(&transactor, &Transactor::success);
        // The probes' success() is still queued when start() returns, so the counts below do not
        // depend on timing.
        transactor.start();
        // Both asynchronous steps started at once; the wait held the third until they succeeded.
        QCOMPARE(a->runs, 1);
        QCOMPARE(b->runs, 1);
        QCOMPARE(c->runs, 0);
        // QTRY_COMPARE runs the event loop, which delivers the queued successes, ends the wait and
        // lets c run.
        QTRY_COMPARE(success.count(), 1);
        QCOMPARE(c->runs, 1);
    }

    void haltsBeforeFirstInstall()
    {
        Transactor transactor;
        prepare(transactor);
        auto *download = new ProbeAction(&transactor, QStringLiteral("download"), false);
        auto *first = new ProbeAction(&transactor, QStringLiteral("install"), false);
        auto *second = new ProbeAction(&transactor, QStringLiteral("install"), false);
        // No wait stands before the first install step, so the halt checked below comes from the
        // step's type alone.
        transactor.appendActions({download, first, second});
        QSignalSpy halted(&transactor, &Transactor::installActionsStarted);
        QSignalSpy starting(&transactor, &Transactor::startInstallAction);
        QSignalSpy installed(&transactor, &Transactor::installActionsFinished);
        QSignalSpy success(&transactor, &Transactor::success);
        transactor.start();
        // The halt happens within start(), while the download's success is still queued.
        QCOMPARE(halted.count(), 1);
        QVERIFY(transactor.isTransactorPaused());
        QCOMPARE(first->runs, 0);
        // Long enough for the download to succeed; even then the transaction must stay halted and
        // not end.
        QTest::qWait(50);
        QVERIFY(success.isEmpty());

        transactor.resume();
        QTRY_COMPARE(success.count(), 1);
        // One resume() releases all install steps: the halt is told once, while the start and the
        // finish are told for each of the two.
        QCOMPARE(halted.count(), 1);
        QCOMPARE(starting.count(), 2);
        QCOMPARE(installed.count(), 2);
        QCOMPARE(second->runs, 1);
    }
};

// The tests need an event loop for queued signals but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestActionsXml)
#include "tst_actionsxml.moc"
