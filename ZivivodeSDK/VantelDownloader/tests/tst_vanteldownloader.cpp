#include "archive/sevenzipprogram.h"
#include "core/vapplication.h"
#include "demoengine.h"
#include "enginetestutils.h"
#include "facade/spacecheck.h"
#include "facade/vanteldownloader.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "logging/errorlogger.h"
#include "network/httpapirequester.h"
#include "settings/settings.h"
#include "testutils.h"
#include "torrent/torrentsession.h"
#include "transactor/installrecord.h"
#include "transactor/transactor.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <limits>
#include <memory>

using Vantel::VantelDownloader;
using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

Q_DECLARE_METATYPE(DemoEngine::Answer)

namespace {

constexpr int kBlock = 64 * 1024;
// Time without data before an attempt ends, and the pause before the next: as long as any wait of
// the tests, so that no busy machine ends a healthy transfer and request counts stay exact.
constexpr int kNetworkTimeoutMs = ZivivodeTest::EventTimeout;
// For attempts that are meant to end by the time-out (a server that stops sending).
constexpr int kStallTimeoutMs = 5000;
// For downloads whose every attempt fails at once (404): only the pause between attempts.
constexpr int kRetryPauseMs = 1000;
constexpr int kAttempts = 3;

// Processor time of the calling thread: what a call costs the thread itself, however busy the
// machine is.
qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One facade with spies on what a caller sees; like the download controller, it asks for the
// transfer as soon as the answer says there is something to do.
struct Session
{
    explicit Session(QSharedPointer<VantelSDK::IHttpApiRequester> requester, bool autoStart = true)
        : engine(requester)
        , answer(&engine, &VantelDownloader::answerChecked)
        , success(&engine, &VantelDownloader::success)
        , error(&engine, &VantelDownloader::error)
        , phases(&engine, &VantelDownloader::phaseChanged)
        , space(&engine, &VantelDownloader::notEnoughSpace)
        , stopped(&engine, &VantelDownloader::engineStopped)
    {
        if (autoStart) {
            QObject::connect(&engine, &VantelDownloader::answerChecked, &engine, [this](bool needed) {
                if (needed)
                    emit engine.needStart();
            });
        }
        QObject::connect(&engine, &VantelDownloader::stalledChanged, &engine,
                         [this](bool stalled) { outcomes << (stalled ? "stalled" : "flowing"); });
        QObject::connect(&engine, &VantelDownloader::success, &engine, [this] { outcomes << "success"; });
        QObject::connect(&engine, &VantelDownloader::error, &engine, [this] { outcomes << "error"; });
    }

    bool ended(int timeoutMs = ZivivodeTest::EventTimeout)
    {
        return QTest::qWaitFor([this] { return !success.isEmpty() || !error.isEmpty(); }, timeoutMs);
    }

    QStringList phaseList() const
    {
        QStringList list;
        for (const auto &args : phases)
            list << args.at(0).toString();
        return list;
    }

    VantelDownloader engine;
    QSignalSpy answer;
    QSignalSpy success;
    QSignalSpy error;
    QSignalSpy phases;
    QSignalSpy space;
    QSignalSpy stopped;
    // The stall notices and the end, in order.
    QStringList outcomes;
};

} // namespace

class TestVantelDownloader : public QObject
{
    Q_OBJECT

    FakeBackend *m_reports = nullptr;
    FakeBackend *m_backend = nullptr;
    DemoEngine *m_demo = nullptr;
    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_temp;
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;

    QString tesselUrl() const
    {
        return m_backend->url(QStringLiteral("/updates")).toString()
            + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4");
    }

    void credentials(Session &session, qint64 projectId = DemoEngine::ProjectId, const QString &stage = QString())
    {
        session.engine.setCredentials(m_game, m_temp, QLatin1String(DemoEngine::Region), tesselUrl(), projectId, stage);
    }

    QList<FakeRequest> queries() const { return m_backend->requests("GET", QStringLiteral("/updates")); }
    QList<FakeRequest> archiveRequests() const
    {
        return m_backend->requests("GET", m_demo->cdnPath(QStringLiteral("game.7z")));
    }

    void useUrlTable()
    {
        const QString path = m_root->filePath(QStringLiteral("api_constants.json"));
        ZivivodeTest::writeFile(path, QJsonDocument(QJsonObject{{QStringLiteral("tessel_url"), tesselUrl()}}).toJson());
        QVERIFY(VantelSDK::VApplication::instance().urlsManager()->init(path));
    }

    QStringList reports() const
    {
        QStringList messages;
        const auto requests = m_reports->requests();
        for (const FakeRequest &request : requests)
            messages << QJsonDocument::fromJson(request.body).object().value(QStringLiteral("message")).toString();
        return messages;
    }

    void expectInstalled()
    {
        QCOMPARE(EngineTest::mismatches(m_game, DemoEngine::sha512List()), QStringList());
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=57"));
        QDirIterator leftovers(m_temp, {QStringLiteral("*_download"), QStringLiteral("*.cs")}, QDir::Files,
                               QDirIterator::Subdirectories);
        QVERIFY(!leftovers.hasNext());
    }

private slots:
    void initTestCase()
    {
        m_reports = new FakeBackend(this);
        m_reports->expect("POST", QStringLiteral("/api/*"), FakeReply::json("{\"id\":\"1\"}"));
        VantelSDK::ErrorLoggerSettings settings;
        settings.dsn = QStringLiteral("http://0c1e5d2a:b3e07c91@127.0.0.1:%1/34").arg(m_reports->port());
        VantelSDK::ErrorLogger::instance(settings);
    }

    void init()
    {
        EngineTest::configure(kBlock, kNetworkTimeoutMs, kAttempts);
        m_backend = new FakeBackend(this);
        m_demo = new DemoEngine(m_backend);
        m_demo->install();
        m_root = new QTemporaryDir;
        // Characters that matter to XML and to URLs, in the paths the answer is filled with.
        m_game = m_root->filePath(QStringLiteral("Games & <Demo>/eu/game"));
        m_temp = m_root->filePath(QStringLiteral("Games & <Demo>/eu/update"));
        EngineTest::setBaseFolder(m_root->filePath(QStringLiteral("base")));
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(m_backend->url(QStringLiteral("/cdn")).toString());
        m_requester.reset(new VantelSDK::HttpApiRequester);
        m_requester->setTransferTimeout(ZivivodeTest::EventTimeout);
        m_requester->authorized({{QStringLiteral("access_token"), QStringLiteral("t0ken")}});
        m_reports->clearRequests();
        Vantel::SevenZipProgram::setPath(QString());
    }

    void cleanup()
    {
        m_requester.reset();
        delete m_demo;
        delete m_backend;
        delete m_root;
    }

    void install()
    {
        Session session(m_requester);
        credentials(session);
        ZivivodeTest::LogCapture log;
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(session.success.at(0).at(0).toBool(), false);
        QCOMPARE(session.answer.count(), 1);
        QCOMPARE(session.answer.at(0).at(0).toBool(), true);
        QCOMPARE(session.phaseList(), (QStringList{"Downloading Files", "Unpacking", ""}));
        expectInstalled();
        // The log tells of the unpacked archive in plain Latin letters, findable by its words.
        QCOMPARE(log.linesContaining(QStringLiteral("Completed unpacking the file")).size(), 1);

        const QUrlQuery query(queries().at(0).query);
        QVERIFY(query.hasQueryItem(QStringLiteral("version")));
        QCOMPARE(query.queryItemValue(QStringLiteral("version")), QString());
        QCOMPARE(queries().at(0).header("Authorization"), QByteArray("Bearer t0ken"));
        QCOMPARE(archiveRequests().size(), 1);

        // The saved answer is the prepared document: filled, escaped, well formed.
        const QByteArray saved = ZivivodeTest::readFile(m_root->filePath(QStringLiteral("base/serverAnswer.xml")));
        QVERIFY(saved.contains("Games &amp; &lt;Demo&gt;/eu/update/game.7z"));
        QVERIFY(!saved.contains("$temp_path") && !saved.contains("$cdn_url") && !saved.contains("$game_path"));
        QDomDocument document;
        QVERIFY(document.setContent(saved));

        // The engine thread ends after the success.
        QTRY_COMPARE(session.stopped.count(), 1);
        QVERIFY(!session.engine.hasEngineThread());

        // The installed build needs nothing more: neither the update check nor a new start.
        useUrlTable();
        QSignalSpy checked(&session.engine, &VantelDownloader::checkUpdatesFinished);
        session.engine.checkUpdates(m_game, QStringLiteral("42"), QStringLiteral("eu"), QString(), 7);
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0), (QVariantList{QStringLiteral("eu"), qint64(7), false, qint64(-1)}));
        session.engine.start(false);
        QTRY_COMPARE(session.answer.count(), 2);
        QCOMPARE(session.answer.at(1).at(0).toBool(), false);
        QCOMPARE(QUrlQuery(queries().last().query).queryItemValue(QStringLiteral("version")), QStringLiteral("57"));
        QCOMPARE(session.success.count(), 1);
    }

    // A game folder without a build of the launcher's (a game that came with the program) that the
    // update service knows no build of has nothing to update: the check ends without an update,
    // not as a failure. With a build recorded, or with any other answer, the failure stays one.
    void checkOfAGameWithoutItsBuild_data()
    {
        QTest::addColumn<QByteArray>("version"); // the folder's .version, none when empty
        QTest::addColumn<QString>("project");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("finished");
        const int normal = int(DemoEngine::Answer::Normal);
        QTest::newRow("no build, none known to the service") << QByteArray() << "44" << normal << true;
        QTest::newRow("build 56, none known to the service") << QByteArray("&game=56") << "44" << normal << false;
        QTest::newRow("no build, an empty answer") << QByteArray() << "42" << int(DemoEngine::Answer::EmptyBody) << false;
    }

    void checkOfAGameWithoutItsBuild()
    {
        QFETCH(QByteArray, version);
        QFETCH(QString, project);
        QFETCH(int, answer);
        QFETCH(bool, finished);
        useUrlTable();
        if (!version.isEmpty())
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), version));
        m_demo->setAnswer(DemoEngine::Answer(answer));
        Session session(m_requester, false);
        QSignalSpy checked(&session.engine, &VantelDownloader::checkUpdatesFinished);
        QSignalSpy failed(&session.engine, &VantelDownloader::checkUpdatesFailed);
        ZivivodeTest::LogCapture log;
        session.engine.checkUpdates(m_game, project, QStringLiteral("eu"), QString(), 4);
        QTRY_COMPARE(checked.count() + failed.count(), 1);
        QCOMPARE(QUrlQuery(queries().at(0).query).queryItemValue(QStringLiteral("project_id")), project);
        if (finished) {
            QCOMPARE(failed.count(), 0);
            QCOMPARE(checked.at(0), (QVariantList{QStringLiteral("eu"), qint64(4), false, qint64(-1)}));
            QVERIFY2(!log.contains(QStringLiteral("Failed check updates")), qPrintable(log.lines().join('\n')));
            QCOMPARE(log.linesContaining(QStringLiteral("No build of the game to update from: Build not found")).size(), 1);
        } else {
            QCOMPARE(checked.count(), 0);
            QCOMPARE(failed.at(0), (QVariantList{QStringLiteral("eu"), qint64(4)}));
            QCOMPARE(log.linesContaining(QStringLiteral("Failed check updates")).size(), 1);
            QTRY_VERIFY(reports().contains(QStringLiteral("Check updates failed")));
        }
    }

    void checkLeavesTheNextStartAlone()
    {
        // Another game without a version file is checked while this one has build 56: this
        // game's next start still asks for an update from 56, not for the whole game.
        useUrlTable();
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=56");
        QTemporaryDir other;
        m_demo->setAnswerDelay(2500);
        Session session(m_requester, false);
        credentials(session);
        QSignalSpy checked(&session.engine, &VantelDownloader::checkUpdatesFinished);
        session.engine.checkUpdates(other.path(), QStringLiteral("42"), QStringLiteral("eu"), QString(), 3);
        session.engine.start(false);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(checked.at(0).at(2).toBool(), true);
        QCOMPARE(checked.at(0).at(3).toLongLong(), DemoEngine::archive().size() + DemoEngine::archive().size() / 100 * 10);
        // The slow start answer still arrives, is judged, and was never reported as "no update".
        QTRY_COMPARE_WITH_TIMEOUT(session.answer.count(), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(session.answer.at(0).at(0).toBool(), true);
        QStringList versions;
        for (const FakeRequest &request : queries())
            versions << QUrlQuery(request.query).queryItemValue(QStringLiteral("version"));
        versions.sort();
        QCOMPARE(versions, (QStringList{QString(), QStringLiteral("56")}));
        session.engine.stop();
    }

    void startFromFile()
    {
        const QString file = m_root->filePath(QStringLiteral("answer.xml"));
        ZivivodeTest::writeFile(file, m_demo->installDocument());
        Session session(m_requester, false);
        credentials(session);
        session.engine.start(file);
        QVERIFY(session.ended());
        QCOMPARE(session.success.count(), 1);
        QVERIFY(queries().isEmpty());
        QVERIFY(session.answer.isEmpty());
        expectInstalled();

        session.engine.start(m_root->filePath(QStringLiteral("missing.xml")));
        QTRY_COMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("serverAnswerRead"));
        QCOMPARE(session.error.at(0).at(2).toBool(), false);
    }

    void totalInstalledSize()
    {
        useUrlTable();
        VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
        settings->setPublisherProjectId(DemoEngine::ProjectId);
        settings->setRegionCode(DemoEngine::ProjectId, QLatin1String(DemoEngine::Region));
        Session session(m_requester, false);
        QSignalSpy sizes(&session.engine, &VantelDownloader::gettingTotalInstalledSizeFinished);
        session.engine.getTotalInstalledSize();
        QTRY_COMPARE(sizes.count(), 1);
        const qint64 extracted = DemoEngine::extractedSize();
        const qint64 archive = DemoEngine::archive().size();
        QCOMPARE(sizes.at(0), (QVariantList{extracted + extracted / 100 * 10, archive + archive / 100 * 10}));
        QCOMPARE(QUrlQuery(queries().at(0).query).queryItemValue(QStringLiteral("version")), QString());
    }

    void answers_data()
    {
        QTest::addColumn<int>("mode"); // 0 normal, 1 "e…", 2 error document, 3 empty, 4 no answer
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorType");
        QTest::addColumn<bool>("checkInternet");
        QTest::newRow("a 3-s answer is waited for") << 0 << 3000 << QString() << QString() << false;
        QTest::newRow("service error text") << 1 << 0 << "Build not found" << "GettingServerAnswer" << false;
        QTest::newRow("error document") << 2 << 0 << "request error 404: no build" << "actionsXml" << false;
        QTest::newRow("empty body") << 3 << 0
                                    << "Can't getting game build download info, maybe crashed internet connection"
                                    << "" << true;
        QTest::newRow("no answer at all")
            << 4 << 0 << "Can't getting game build download info, timeout error or crashed itnernet connection" << ""
            << true;
    }

    void answers()
    {
        QFETCH(int, mode);
        QFETCH(int, delayMs);
        QFETCH(QString, message);
        QFETCH(QString, errorType);
        QFETCH(bool, checkInternet);
        static const DemoEngine::Answer modes[] = {DemoEngine::Answer::Normal, DemoEngine::Answer::ErrorText,
                                                   DemoEngine::Answer::ErrorDocument, DemoEngine::Answer::EmptyBody};
        if (mode == 4) {
            m_backend->expect("GET", QStringLiteral("/updates"), FakeReply::noAnswer());
            m_requester->setTransferTimeout(2000); // the time-out this case waits for
        } else
            m_demo->setAnswer(modes[mode]);
        m_demo->setAnswerDelay(delayMs);
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        if (message.isEmpty()) {
            QCOMPARE(session.success.count(), 1);
            QCOMPARE(session.answer.count(), 1);
            QCOMPARE(session.answer.at(0).at(0).toBool(), true);
            expectInstalled();
            return;
        }
        // Never "nothing to update" for an answer that failed: the caller would mark the game installed.
        QVERIFY(session.answer.isEmpty());
        QCOMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(0).toString(), message);
        QCOMPARE(session.error.at(0).at(1).toString(), errorType);
        QCOMPARE(session.error.at(0).at(2).toBool(), checkInternet);
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/.version")));
        QTRY_VERIFY(reports().contains(QStringLiteral("Failed get server-answer")));
        // Every failed start lets its engine thread go.
        QTRY_COMPARE(session.stopped.count(), 1);
        QVERIFY(!session.engine.hasEngineThread());
    }

    void answersThatInstallNothing_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("installed"); // the version file, empty for a first install
        const QByteArray mentionsExtract = "<actions><action type=\"version\" version=\"57\" note=\"extract\"/></actions>";
        const QByteArray downloadOnly = "<actions><action type=\"extracted_size\" data_size=\"10\"/>"
                                        "<action type=\"download\" link=\"$cdn_url/builds/42/eu/57/game.7z\" "
                                        "to=\"$temp_path/game.7z\"/></actions>";
        QTest::newRow("first install, no steps") << QByteArray("<actions/>") << QByteArray();
        QTest::newRow("first install, a step that only mentions extract") << mentionsExtract << QByteArray();
        QTest::newRow("first install, a size and a download into the temp folder") << downloadOnly << QByteArray();
        QTest::newRow("update, a step that only mentions extract") << mentionsExtract << QByteArray("&game=56");
        QTest::newRow("update, no steps") << QByteArray("<actions/>") << QByteArray("&game=56");
    }

    void answersThatInstallNothing()
    {
        // Whether an answer installs anything comes from its parsed steps: a first install that
        // writes nothing into the game folder fails, an update without work is "nothing to update".
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, installed);
        if (!installed.isEmpty())
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), installed));
        m_backend->expect("GET", QStringLiteral("/updates"), FakeReply::ok(document, "application/xml"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QTRY_VERIFY_WITH_TIMEOUT(!session.answer.isEmpty() || !session.error.isEmpty() || !session.success.isEmpty(), ZivivodeTest::EventTimeout);
        if (installed.isEmpty()) {
            QTRY_COMPARE(session.error.count(), 1);
            QCOMPARE(session.error.at(0).at(0).toString(),
                     QStringLiteral("The update service's answer installs nothing into the game folder"));
            QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("actionsXml"));
            QVERIFY(session.answer.isEmpty());
            QVERIFY(!QFile::exists(m_game + QStringLiteral("/.version")));
        } else {
            QCOMPARE(session.answer.count(), 1);
            QCOMPARE(session.answer.at(0).at(0).toBool(), false);
            QVERIFY(session.error.isEmpty());
            // The update check says the same.
            useUrlTable();
            QSignalSpy checked(&session.engine, &VantelDownloader::checkUpdatesFinished);
            session.engine.checkUpdates(m_game, QStringLiteral("42"), QStringLiteral("eu"), QString(), 5);
            QTRY_COMPARE(checked.count(), 1);
            QCOMPARE(checked.at(0).at(2).toBool(), false);
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), installed);
        }
        QVERIFY(session.success.isEmpty());
        session.engine.stop();
    }

    void redirects()
    {
        FakeBackend other;
        ZivivodeTest::DemoEngine otherDemo(&other);
        otherDemo.install();
        // Four redirects on the same host, then a fifth to another host: the bearer stays home.
        m_demo->setRedirects(4);
        m_backend->expect("GET", QStringLiteral("/updates/hop/4"),
                          FakeReply::redirect(307, other.url(QStringLiteral("/updates")).toEncoded() + "?version="
                                                       + "&project_id=42&region=eu&gds_version=1&platform=windows"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.success.count(), 1);
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/updates/hop/4")).at(0).header("Authorization"),
                 QByteArray("Bearer t0ken"));
        QCOMPARE(other.requests("GET", QStringLiteral("/updates")).size(), 1);
        QVERIFY(!other.requests("GET", QStringLiteral("/updates")).at(0).hasHeader("Authorization"));
        expectInstalled();
    }

    void redirectLimit()
    {
        m_demo->setRedirects(6);
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(0).toString(), QStringLiteral("Too many redirects"));
        QVERIFY(session.answer.isEmpty());
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/updates/hop/6")).size(), 0);
    }

    void notEnoughSpace()
    {
        m_backend->expect("GET", QStringLiteral("/updates"),
                          FakeReply::ok("<actions><action type=\"extracted_size\" data_size=\"9000000000000000\"/>"
                                        "<action type=\"extract\" file=\"$temp_path/x.7z\" to=\"$game_path\"/>"
                                        "</actions>"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QTRY_COMPARE(session.space.count(), 1);
        QCOMPARE(session.space.at(0).at(1).toLongLong(), 9000000000000000LL + 900000000000000LL);
        QTRY_COMPARE(session.answer.count(), 1);
        // The caller's needStart finds nothing queued: no step, no success that would mark the
        // game installed.
        QTest::qWait(700);
        QVERIFY(session.success.isEmpty());
        QVERIFY(session.error.isEmpty());
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/.version")));
    }

    // The check counts the bytes already downloaded as there, and asks each disk for what goes onto
    // it: the game onto the game folder's, the downloads onto the update folder's. A repair downloads
    // a finished file again beside it: only a partial download counts there.
    void spaceOfEachDisk_data()
    {
        QTest::addColumn<bool>("updateOnItsOwnDisk");
        QTest::addColumn<qint64>("gameDiskFree");
        QTest::addColumn<qint64>("updateDiskFree");
        QTest::addColumn<QString>("shortOn"); // "", "game" or "update"
        QTest::addColumn<qint64>("gameNeed");
        QTest::addColumn<qint64>("downloadNeed");
        QTest::addColumn<qint64>("installed"); // bytes of the game's recorded files in the game folder
        QTest::addColumn<bool>("repair");
        QTest::addColumn<QString>("kept"); // the file of the download that is there already
        const QString partial = QStringLiteral("game.7z_download");
        const QString finished = QStringLiteral("game.7z");
        // Game 11 000 000 bytes, download 4 400 000 of which 3 000 000 are there.
        QTest::newRow("one disk, enough once the download counts") << false << qint64(12400001) << qint64(0) << QString()
                                                                   << qint64(0) << qint64(0) << qint64(0) << false
                                                                   << partial;
        QTest::newRow("one disk, too small") << false << qint64(12400000) << qint64(0) << QStringLiteral("game")
                                             << qint64(11000000) << qint64(1400000) << qint64(0) << false << partial;
        QTest::newRow("update disk too small") << true << qint64(1000000000) << qint64(1400000)
                                               << QStringLiteral("update") << qint64(0) << qint64(1400000) << qint64(0)
                                               << false << partial;
        QTest::newRow("game disk too small") << true << qint64(11000000) << qint64(1000000000) << QStringLiteral("game")
                                             << qint64(11000000) << qint64(0) << qint64(0) << false << partial;
        QTest::newRow("two disks, each enough") << true << qint64(11000001) << qint64(1400001) << QString()
                                                << qint64(0) << qint64(0) << qint64(0) << false << partial;
        // The whole game written over an installed build of 9 000 000 bytes adds 2 000 000.
        QTest::newRow("over the installed build, enough") << false << qint64(3400001) << qint64(0) << QString()
                                                          << qint64(0) << qint64(0) << qint64(9000000) << false
                                                          << partial;
        QTest::newRow("over the installed build, too small") << false << qint64(3400000) << qint64(0)
                                                             << QStringLiteral("game") << qint64(2000000)
                                                             << qint64(1400000) << qint64(9000000) << false
                                                             << partial;
        QTest::newRow("over a larger build, the download alone") << false << qint64(1400001) << qint64(0) << QString()
                                                                 << qint64(0) << qint64(0) << qint64(12000000) << false
                                                                 << partial;
        QTest::newRow("update, a finished download counts") << false << qint64(12400001) << qint64(0) << QString()
                                                            << qint64(0) << qint64(0) << qint64(0) << false << finished;
        QTest::newRow("repair, a partial download counts") << false << qint64(12400001) << qint64(0) << QString()
                                                           << qint64(0) << qint64(0) << qint64(0) << true << partial;
        QTest::newRow("repair, a finished download again, enough")
            << false << qint64(15400001) << qint64(0) << QString() << qint64(0) << qint64(0) << qint64(0) << true
            << finished;
        QTest::newRow("repair, a finished download again, too small")
            << false << qint64(15400000) << qint64(0) << QStringLiteral("game") << qint64(11000000) << qint64(4400000)
            << qint64(0) << true << finished;
    }

    void spaceOfEachDisk()
    {
        QFETCH(bool, updateOnItsOwnDisk);
        QFETCH(qint64, gameDiskFree);
        QFETCH(qint64, updateDiskFree);
        QFETCH(QString, shortOn);
        QFETCH(qint64, gameNeed);
        QFETCH(qint64, downloadNeed);
        QFETCH(qint64, installed);
        QFETCH(bool, repair);
        QFETCH(QString, kept);
        QVERIFY(ZivivodeTest::writeFile(m_temp + QLatin1Char('/') + kept, QByteArray(3000000, 'x')));
        if (installed > 0) {
            // Two recorded files, and one of the player's that the whole game does not write over.
            const QStringList files{m_game + QStringLiteral("/data/a.pak"), m_game + QStringLiteral("/bin/game")};
            QVERIFY(ZivivodeTest::writeFile(files.at(0), QByteArray(int(installed - 1000), 'a')));
            QVERIFY(ZivivodeTest::writeFile(files.at(1), QByteArray(1000, 'b')));
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/saves/mine"), QByteArray(500000, 's')));
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            record.add(files);
            QVERIFY(record.save());
        }
        const QString temp = m_temp;
        Vantel::SpaceCheck::setProbe([=](const QString &path) {
            if (updateOnItsOwnDisk && path.startsWith(temp))
                return Vantel::SpaceCheck::Disk{temp, updateDiskFree};
            return Vantel::SpaceCheck::Disk{QStringLiteral("/home"), gameDiskFree};
        });
        const auto restore = qScopeGuard([] { Vantel::SpaceCheck::setProbe({}); });
        m_backend->expect("GET", QStringLiteral("/updates"),
                          FakeReply::ok("<actions><action type=\"extracted_size\" data_size=\"10000000\"/>"
                                        "<action type=\"download\" size=\"4000000\" link=\"$cdn_url/game.7z\" "
                                        "to=\"$temp_path/game.7z\"/><action type=\"wait\"/>"
                                        "<action type=\"extract\" file=\"$temp_path/game.7z\" to=\"$game_path\"/>"
                                        "</actions>"));
        Session session(m_requester, false);
        QSignalSpy queued(&session.engine, &VantelDownloader::needAddActions);
        credentials(session);
        session.engine.start(repair);
        QTRY_COMPARE(session.answer.count(), 1);
        if (shortOn.isEmpty()) {
            QCOMPARE(session.space.count(), 0);
            QCOMPARE(queued.count(), 1);
            return;
        }
        QCOMPARE(queued.count(), 0);
        QCOMPARE(session.space.count(), 1);
        QCOMPARE(session.space.at(0).at(0).toString(), shortOn == QLatin1String("game") ? m_game : m_temp);
        QCOMPARE(session.space.at(0).at(1).toLongLong(), gameNeed);
        QCOMPARE(session.space.at(0).at(2).toLongLong(), downloadNeed);
    }

    void failedUpdateRetriedOnceAsFull()
    {
        // The missing patch's attempts each sit out the short pause; the whole game's download
        // that follows is a healthy transfer, started here once the wide time-out is set.
        EngineTest::configure(kBlock, kRetryPauseMs, kAttempts);
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=56");
        const QByteArray broken = "<actions><action type=\"extracted_size\" data_size=\"10\"/>"
                                  "<action type=\"download\" link=\"$cdn_url/missing.7z\" to=\"$temp_path/p.7z\"/>"
                                  "<action type=\"wait\"/><action type=\"extract\" file=\"$temp_path/p.7z\" "
                                  "to=\"$game_path\"/></actions>";
        m_backend->expect("GET", QStringLiteral("/updates?version=56&project_id=42&region=eu&gds_version=1&platform=windows"),
                          FakeReply::ok(broken));
        Session session(m_requester, false);
        credentials(session);
        session.engine.start(false);
        QTRY_COMPARE(session.answer.count(), 1);
        emit session.engine.needStart();
        QTRY_COMPARE(session.answer.count(), 2);
        EngineTest::configure(kBlock, kNetworkTimeoutMs, kAttempts);
        emit session.engine.needStart();
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(session.success.count(), 1);
        QCOMPARE(queries().size(), 2);
        QCOMPARE(queries().at(1).query,
                 QStringLiteral("version=&project_id=42&region=eu&gds_version=1&platform=windows&no_redistr=true"));
        expectInstalled();
        QTRY_VERIFY(reports().contains(QStringLiteral("Failed apply patch")));
    }

    void retryAndRepairFailuresAreFinal_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<int>("queries");
        QTest::addColumn<QString>("report");
        QTest::newRow("update, then full") << false << 2 << "Failed install game";
        QTest::newRow("repair") << true << 1 << "Failed repair game";
    }

    void retryAndRepairFailuresAreFinal()
    {
        QFETCH(bool, repair);
        QFETCH(int, queries);
        QFETCH(QString, report);
        EngineTest::configure(kBlock, kRetryPauseMs, kAttempts);
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=56");
        m_backend->expect("GET", QStringLiteral("/updates"),
                          FakeReply::ok("<actions><action type=\"download\" link=\"$cdn_url/missing.7z\" "
                                        "to=\"$temp_path/p.7z\"/><action type=\"wait\"/><action type=\"extract\" "
                                        "file=\"$temp_path/p.7z\" to=\"$game_path\"/></actions>"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(repair);
        QVERIFY(session.ended());
        QTest::qWait(300);
        QCOMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("DownloadAction"));
        QCOMPARE(session.error.at(0).at(2).toBool(), false);
        QCOMPARE(this->queries().size(), queries);
        QVERIFY(this->queries().last().query.endsWith(QLatin1String("&no_redistr=true")));
        QCOMPARE(QUrlQuery(this->queries().last().query).queryItemValue(QStringLiteral("version")), QString());
        QTRY_VERIFY(reports().contains(report));

        // The next start asks for what the game's version needs again, not for the whole game.
        session.error.clear();
        session.engine.start(repair);
        QVERIFY(session.ended());
        QCOMPARE(QUrlQuery(this->queries().at(queries).query).queryItemValue(QStringLiteral("version")),
                 repair ? QString() : QStringLiteral("56"));
    }

    // An update (or a repair) whose server stops answering part-way through its download tells of
    // the stall before it ends as a server that cannot be reached, not as a patch to replace by the
    // whole game; what arrived stays, and the engine's next start resumes there.
    void updateWhoseServerStopsAnswering_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::newRow("update") << false;
        QTest::newRow("repair") << true;
    }

    void updateWhoseServerStopsAnswering()
    {
        QFETCH(bool, repair);
        EngineTest::configure(kBlock, kStallTimeoutMs, 1);
        const QByteArray archive = DemoEngine::archive();
        QVERIFY(archive.size() > 3 * kBlock);
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=56");
        const QByteArray document = "<actions><action type=\"extracted_size\" data_size=\""
            + QByteArray::number(DemoEngine::extractedSize()) + "\"/><action type=\"download\" size=\""
            + QByteArray::number(archive.size())
            + "\" link=\"$cdn_url/update.7z\" to=\"$temp_path/update.7z\"/><action type=\"wait\"/>"
              "<action type=\"extract\" file=\"$temp_path/update.7z\" to=\"$game_path\"/>"
              "<action type=\"version\" version=\"57\"/></actions>";
        m_backend->expect("GET", QStringLiteral("/updates"), FakeReply::ok(document));
        const QString path = QStringLiteral("/cdn/update.7z");
        // The server names its file's version: a repair resumes only data whose version it confirms.
        const QDateTime published(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        m_backend->expect("GET", path,
                          {FakeReply::ok(archive).versioned(published).stallAfter(2 * kBlock + 100), FakeReply::noAnswer()});
        Session session(m_requester);
        credentials(session);
        session.engine.start(repair);
        QVERIFY(session.ended());
        QCOMPARE(session.outcomes, (QStringList{"stalled", "flowing", "error"}));
        QCOMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("ServerUnreachable"));
        QCOMPARE(session.error.at(0).at(2).toBool(), true); // the caller is told to check the connection
        QCOMPARE(queries().size(), 1);
        QCOMPARE(ZivivodeTest::verifiedDownloadSize(m_temp + QStringLiteral("/update.7z_download")), qint64(2 * kBlock));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=56"));

        m_backend->expect("GET", path, FakeReply::ok(archive).versioned(published));
        EngineTest::configure(kBlock, kNetworkTimeoutMs, 1);
        session.error.clear();
        session.outcomes.clear();
        session.engine.start(repair);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 0);
        QCOMPARE(session.success.count(), 1);
        QCOMPARE(session.outcomes, QStringList{"success"});
        QCOMPARE(queries().size(), 2);
        QCOMPARE(QUrlQuery(queries().at(1).query).queryItemValue(QStringLiteral("version")),
                 repair ? QString() : QStringLiteral("56"));
        const QList<FakeRequest> transfers = m_backend->requests("GET", path);
        QCOMPARE(transfers.size(), 3);
        QCOMPARE(transfers.at(2).header("Range"),
                 "bytes=" + QByteArray::number(2 * kBlock) + '-' + QByteArray::number(archive.size()));
        expectInstalled();
    }

    void resumeAfterStall()
    {
        EngineTest::configure(kBlock, kStallTimeoutMs, kAttempts);
        const qint64 size = DemoEngine::archive().size();
        m_demo->stallNextArchiveAt(size * 4 / 10);
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.success.count(), 1);
        const qint64 resumedAt = size * 4 / 10 / kBlock * kBlock;
        const QList<FakeRequest> requests = archiveRequests();
        QVERIFY(requests.size() >= 2);
        QCOMPARE(requests.at(1).header("Range"), "bytes=" + QByteArray::number(resumedAt) + '-' + QByteArray::number(size));
        // The short time-out may end a later attempt on a busy machine too: each resumes, none
        // starts over.
        for (int i = 2; i < requests.size(); ++i)
            QVERIFY2(requests.at(i).header("Range").startsWith("bytes=")
                         && !requests.at(i).header("Range").startsWith("bytes=0-"),
                     requests.at(i).header("Range").constData());
        expectInstalled();
    }

    void queryValues()
    {
        // A version file cannot add query parameters; the stage is encoded too.
        ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=57&region=x");
        Session session(m_requester);
        credentials(session, DemoEngine::ProjectId, QStringLiteral("qa & test"));
        session.engine.start(false);
        QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/updates"), 1));
        const QUrlQuery query(queries().at(0).query);
        QCOMPARE(query.queryItemValue(QStringLiteral("version"), QUrl::FullyDecoded), QStringLiteral("57&region=x"));
        QCOMPARE(query.allQueryItemValues(QStringLiteral("region")), QStringList{QStringLiteral("eu")});
        QCOMPARE(query.queryItemValue(QStringLiteral("stage"), QUrl::FullyDecoded), QStringLiteral("qa & test"));
        session.engine.stop();
    }

    void refusedPaths_data()
    {
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("out of the game folder") << QByteArray("$game_path/../../escaped.7z");
        QTest::newRow("absolute elsewhere") << QByteArray("/etc/zivivode-escaped.7z");
        QTest::newRow("the launcher") << QByteArray("zivivode.exe");
    }

    void refusedPaths()
    {
        QFETCH(QByteArray, to);
        m_backend->expect("GET", QStringLiteral("/updates"),
                          FakeReply::ok("<actions><action type=\"download\" link=\"$cdn_url/builds/42/eu/57/game.7z\" "
                                        "to=\"" + to + "\"/><action type=\"wait\"/><action type=\"extract\" "
                                        "file=\"$temp_path/game.7z\" to=\"$game_path\"/></actions>"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QVERIFY(session.ended());
        QCOMPARE(session.error.count(), 1);
        QCOMPARE(session.error.at(0).at(1).toString(), QStringLiteral("DownloadAction"));
        QVERIFY(archiveRequests().isEmpty());
        QVERIFY(!QFile::exists(m_root->filePath(QStringLiteral("Games & <Demo>/escaped.7z"))));
        QVERIFY(!QFile::exists(QStringLiteral("/etc/zivivode-escaped.7z")));
    }

    void stopWhileDownloading()
    {
        m_demo->setCdnRate(256 * 1024);
        Session session(m_requester);
        credentials(session);
        QSignalSpy progress(&session.engine, &VantelDownloader::progress);
        session.engine.start(false);
        const QString partial = m_temp + QStringLiteral("/game.7z_download");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() >= 2 * kBlock, ZivivodeTest::EventTimeout);
        QVERIFY(!progress.isEmpty());
        session.engine.stop();
        QTRY_COMPARE_WITH_TIMEOUT(session.stopped.count(), 1, ZivivodeTest::EventTimeout);
        const qint64 kept = QFileInfo(partial).size();
        QVERIFY(kept >= 2 * kBlock);
        QCOMPARE(kept % kBlock, 0);
        QTest::qWait(300);
        QCOMPARE(QFileInfo(partial).size(), kept);
        QVERIFY(session.success.isEmpty());
        QVERIFY(session.error.isEmpty());
    }

    void stopWhileUnpacking()
    {
        // A console 7-Zip that takes its time: the extraction is still running when stop comes,
        // and would outlast the wait for the stop ten times over.
        const QString pidFile = m_root->filePath(QStringLiteral("console.pid"));
        const QString script = m_root->filePath(QStringLiteral("slow7z"));
        ZivivodeTest::writeFile(script, QStringLiteral("#!/bin/sh\necho $$ > '%1'\nif [ \"$1\" = l ]; then exit 0; fi\n"
                                                       "exec sleep %2\n").arg(pidFile).arg(10 * ZivivodeTest::EventTimeout / 1000).toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Vantel::SevenZipProgram::setPath(script);
        ZivivodeTest::writeFile(m_temp + QStringLiteral("/local.7z"), DemoEngine::archive());
        m_backend->expect("GET", QStringLiteral("/updates"),
                          FakeReply::ok("<actions><action type=\"extract\" file=\"$temp_path/local.7z\" "
                                        "to=\"$game_path\" extractor=\"process\"/></actions>"));
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        QTRY_VERIFY_WITH_TIMEOUT(session.phaseList().contains(QStringLiteral("Unpacking")), ZivivodeTest::EventTimeout);
        QTRY_VERIFY(!ZivivodeTest::readFile(pidFile).trimmed().isEmpty());
        QTest::qWait(200);
        const QString pid = QString::fromLatin1(ZivivodeTest::readFile(pidFile).trimmed());
        session.engine.stop();
        QTRY_COMPARE_WITH_TIMEOUT(session.stopped.count(), 1, ZivivodeTest::EventTimeout);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"))
                || ZivivodeTest::readFile(QStringLiteral("/proc/") + pid + QStringLiteral("/stat")).contains(") Z "));
        QVERIFY(session.success.isEmpty());
        QVERIFY(session.error.isEmpty());
    }

    void twoStartsInARow()
    {
        m_demo->setAnswerDelay(300);
        Session session(m_requester);
        credentials(session);
        session.engine.start(false);
        session.engine.start(false);
        QVERIFY(session.ended());
        QTest::qWait(300);
        QCOMPARE(session.success.count(), 1);
        QCOMPARE(session.answer.count(), 1);
        QCOMPARE(session.error.count(), 0);
        QTRY_COMPARE(session.stopped.count(), 2);
        expectInstalled();
    }

    // A start makes its BitTorrent session, and a stop ends it, on the engine's thread: making one
    // loads the system's certificate store, which must never hold the caller (the window's
    // thread). The caller's processor time for a start and a stop is compared with that of making
    // a session here, in the same run.
    void startLeavesTheTorrentSessionToTheEngine()
    {
        qint64 making = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            const qint64 before = threadCpuNs();
            auto made = std::make_unique<Vantel::TorrentSession>(Vantel::TorrentSession::Options::fromDeployment(0), false);
            making = std::min(making, threadCpuNs() - before);
        }
        Session session(m_requester, false);
        credentials(session);
        qint64 caller = std::numeric_limits<qint64>::max();
        for (int i = 1; i <= 3; ++i) {
            qint64 spent = threadCpuNs();
            session.engine.start(false);
            spent = threadCpuNs() - spent;
            QTRY_COMPARE(session.answer.count(), i);
            const qint64 beforeStop = threadCpuNs();
            session.engine.stop();
            caller = std::min(caller, spent + threadCpuNs() - beforeStop);
            QTRY_COMPARE(session.stopped.count(), i);
        }
        QVERIFY2(caller * 2 < making, qPrintable(QStringLiteral("a start and a stop took %1 µs of the caller's processor "
                                                                "time, making a session %2 µs")
                                                     .arg(caller / 1000)
                                                     .arg(making / 1000)));
        QVERIFY(session.error.isEmpty());
    }

    void destructorJoinsTheEngine()
    {
        m_demo->setCdnRate(128 * 1024);
        // The engine's threads end before the join's time-out gives up on them: the destructor
        // says when it does.
        ZivivodeTest::LogCapture log;
        {
            Session session(m_requester);
            credentials(session);
            session.engine.start(false);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_temp + QStringLiteral("/game.7z_download")).size() > 0, ZivivodeTest::EventTimeout);
            QVERIFY(session.engine.hasEngineThread());
        }
        QVERIFY2(!log.contains(QStringLiteral("An engine thread did not end within")), qPrintable(log.lines().join('\n')));
        const qint64 size = QFileInfo(m_temp + QStringLiteral("/game.7z_download")).size();
        QTest::qWait(400);
        QCOMPARE(QFileInfo(m_temp + QStringLiteral("/game.7z_download")).size(), size);
    }

    void p2pSwitchAnnounced()
    {
        Session session(m_requester, false);
        QSignalSpy changed(&Vantel::engineSettings, &Vantel::Settings::p2pChange);
        session.engine.setP2pEnabled(true);
        session.engine.setP2pEnabled(true);
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestVantelDownloader)
#include "tst_vanteldownloader.moc"
