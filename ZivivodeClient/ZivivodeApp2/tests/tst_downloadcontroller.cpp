// The download controller over the real engine facade: its reports driven by emitting the
// facade's signals, its starts and stops against the demo project on a loopback backend, and the
// launcher's end during an unpack.

#include "app/launcherend.h"
#include "download/downloadcontroller.h"
#include "metrics/metricssender.h"

#include "demoengine.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "testutils.h"

#include "engine/installengine.h"

#include "archive/sevenzipprogram.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using ZivivodeTest::DemoEngine;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

using Script = std::function<void(DownloadController &, InstallEngine &)>;
// QTest::addColumn and QFETCH pass column values through QVariant, so the function type has to be
// a declared metatype. Script is a global alias, and the macro has to stand outside any namespace,
// hence its place before the anonymous one.
Q_DECLARE_METATYPE(Script)

namespace {

// Every signal of a controller, in the order it came, as "name(arg, ...)".
class Recorder
{
public:
    // Signals are connected one by one, so a new signal of the controller is invisible to the
    // exact list comparison in reports() until it is added here.
    explicit Recorder(DownloadController *controller)
    {
        using C = DownloadController;
        add(controller, &C::phaseChanged, "phaseChanged");
        add(controller, &C::started, "started");
        add(controller, &C::finished, "finished");
        add(controller, &C::paused, "paused");
        add(controller, &C::stopped, "stopped");
        add(controller, &C::error, "error");
        add(controller, &C::notEnoughSpace, "notEnoughSpace");
        add(controller, &C::gameDataChecked, "gameDataChecked");
        add(controller, &C::progressChanged, "progressChanged");
        add(controller, &C::loadedSizeChanged, "loadedSizeChanged");
        add(controller, &C::totalSizeChanged, "totalSizeChanged");
        add(controller, &C::loadingSpeedChanged, "loadingSpeedChanged");
        add(controller, &C::peersCountChanged, "peersCountChanged");
        add(controller, &C::seedsCountChanged, "seedsCountChanged");
        add(controller, &C::installedSizeChanged, "installedSizeChanged");
        add(controller, &C::tempSizeChanged, "tempSizeChanged");
        add(controller, &C::totalSizeForInstallChanged, "totalSizeForInstallChanged");
        add(controller, &C::installedSizeIsGettingChanged, "installedSizeIsGettingChanged");
        add(controller, &C::startInstallAction, "startInstallAction");
        add(controller, &C::installActionsStarted, "installActionsStarted");
        add(controller, &C::installActionsFinished, "installActionsFinished");
        add(controller, &C::installActionsFailed, "installActionsFailed");
        add(controller, &C::checkUpdatesFailed, "checkUpdatesFailed");
        add(controller, &C::checkUpdatesFinished, "checkUpdatesFinished");
        add(controller, &C::appliedPatchCountChanged, "appliedPatchCountChanged");
        add(controller, &C::stalledChanged, "stalledChanged");
    }

    // One shared list for all the signals, which is what lets a row check the order between
    // different signals and not just how often each came.
    QStringList seen;

private:
    // The argument types are deduced from the signal's member pointer, so one template serves
    // signals of any arity. The controller is also the context object, which makes the lambda run
    // in the controller's thread and ends the connection with the controller.
    template <typename... Args>
    void add(DownloadController *controller, void (DownloadController::*signal)(Args...), const char *name)
    {
        QObject::connect(controller, signal, controller, [this, name](Args... args) {
            // Each argument becomes text through QVariant: a bool gives "true" or "false", a
            // number its decimal digits. A signal without arguments yields an empty list and so
            // "started()". An argument type that QVariant cannot turn into text would show up as
            // an empty string.
            const QStringList values{QVariant::fromValue(args).toString()...};
            seen << QString::fromLatin1(name) + QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
        });
    }
};

// The critical messages of the process, counted while one exists (any thread).
class CriticalMessages
{
public:
    // Installing returns the handler that was active before, which is kept so that messages still
    // reach it and so that the destructor can put it back. Handlers nest, so an object of this
    // class has to go before whatever handler was installed ahead of it.
    CriticalMessages() { s_previous = qInstallMessageHandler(&CriticalMessages::handle); }
    ~CriticalMessages() { qInstallMessageHandler(s_previous); }
    CriticalMessages(const CriticalMessages &) = delete;
    CriticalMessages &operator=(const CriticalMessages &) = delete;
    int count() const { return s_count.loadAcquire(); }

private:
    // Qt takes a plain function pointer without user data as its handler, so this is static and
    // works on static members. It may be called from several threads at once, hence the atomic
    // counter.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtCriticalMsg)
            s_count.ref();
        // Null for a message that another thread logs between the installation of this handler and
        // the assignment in the constructor.
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QAtomicInt s_count;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Every test function, and every data row of one, runs between its own init() and cleanup(): the
// project, the games folder and the requester are new each time, while the backend and the
// launcher's singletons live on. Whatever a case changes in those singletons has to be set again
// by init() or undone by the case itself.
class TestDownloadController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeBackend> m_backend;
    // Built on a raw pointer to the backend, so it is released in cleanup(), before
    // cleanupTestCase() releases the backend.
    std::unique_ptr<DemoProject> m_project;
    std::unique_ptr<QTemporaryDir> m_games;
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;

    // Both paths end with a slash because file names are appended to them directly, as in
    // gamePath() + ".version". They are valid just between init() and cleanup(), while m_games
    // exists.
    QString gamePath() const { return m_games->filePath(QStringLiteral("eu/game/")); }
    QString tempPath() const { return m_games->filePath(QStringLiteral("eu/update/")); }
    // The update queries received since init() cleared the backend. Their number tells whether a
    // start or a check really went out, and their query strings what it asked for.
    QList<ZivivodeTest::FakeRequest> queries() const { return m_backend->requests("GET", QStringLiteral("/updates")); }
    int logUploads() const
    {
        // Each comparison adds 0 or 1, so the sum is the number of PUT requests below /logs/.
        int count = 0;
        for (const auto &request : m_backend->requests())
            count += request.method == "PUT" && request.path.startsWith(QLatin1String("/logs/"));
        return count;
    }

private slots:
    void init()
    {
        // One backend for the whole case: the log manager keeps the upload address it first read.
        if (!m_backend)
            m_backend = std::make_unique<FakeBackend>();
        // The backend outlives the case, so old routes would still answer and old requests would
        // spoil the counts, such as the single query that stopAndFailureWaitForTheEngineThread()
        // expects.
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_project = std::make_unique<DemoProject>(m_backend.get());
        m_project->install();
        // The configuration and the URL table have to be on disk before the core starts, as the
        // URL table is read by name a few lines below. A failed QVERIFY in init() makes QTest skip
        // the test function.
        QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
        QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        core.init(QCoreApplication::instance());
        QVERIFY(core.urlsManager()->init(QStringLiteral("api_constants.json")));
        // The content host is given as host and port without a scheme, while the log endpoint
        // below is a complete address. Both lead to the loopback backend, so downloads and log
        // uploads can be watched there.
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"),
                                                QStringLiteral("127.0.0.1:%1").arg(m_backend->port()));
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"),
                                                m_backend->url(QStringLiteral("/logs")).toString());
        // Blocks of 64 KiB, a timeout of 2000 and three tries, set here explicitly so that the
        // cases do not depend on the values the launcher would otherwise use.
        core.configManager()->initConfigurationValues(
            QJsonObject{{QStringLiteral("cdn_block_size"), 64 * 1024}, {QStringLiteral("cdn_network_timeout"), 2000},
                        {QStringLiteral("cdn_try_load_count"), 3}},
            QJsonObject());
        // With peer-to-peer off the load goes over plain HTTP, which startsByKind() checks as the
        // download type "http".
        core.settingsManager()->setP2pEnabled(false);
        // The metrics sender is a singleton too, so it is pointed at this case's backend, where
        // anEngineErrorIsReportedAndTheLogUploaded() looks for the error record.
        MetricsSender::instance()->init(QLatin1String(DemoProject::ProjectId), QLatin1String(DemoProject::LoginProjectId),
                                        m_backend->url(DemoProject::metricsPath()).toString());
        m_games = std::make_unique<QTemporaryDir>();
        m_requester = QSharedPointer<VantelSDK::HttpApiRequester>::create();
    }

    void cleanup()
    {
        m_requester.reset();
        m_games.reset();
        m_project.reset();
    }

    void cleanupTestCase() { m_backend.reset(); }

    void reports_data()
    {
        // A row is a script that drives the controller or emits the engine's signals, and the
        // exact list of controller signals that must result, with nothing missing, extra or out of
        // order.
        QTest::addColumn<Script>("script");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("a report without total keeps the loaded size")
            << Script([](DownloadController &, InstallEngine &engine) {
                   // 100 of 1000 is 10 percent. The second report has the total 0, so percent and
                   // total fall to 0 without a division, while the loaded size stays at 100: no
                   // loadedSizeChanged(500) follows. The speed is 5 both times and is told once.
                   emit engine.progress(100, 1000, 5, 0, 0);
                   emit engine.progress(500, 0, 5, 0, 0);
               })
            << QStringList{"progressChanged(10)", "loadedSizeChanged(100)", "totalSizeChanged(1000)",
                           "loadingSpeedChanged(5)", "progressChanged(0)", "totalSizeChanged(0)"};
        // 999 * 100 / 1000 is 99.9 and is cut, not rounded, so 100 percent is not shown while data
        // are still missing. The speed of 0 equals the initial value and therefore gives no
        // signal.
        QTest::newRow("999 of 1000 is 99 percent")
            << Script([](DownloadController &, InstallEngine &engine) { emit engine.progress(999, 1000, 0, 3, 1); })
            << QStringList{"progressChanged(99)", "loadedSizeChanged(999)", "totalSizeChanged(1000)",
                           "peersCountChanged(3)", "seedsCountChanged(1)"};
        QTest::newRow("an identical report changes nothing")
            << Script([](DownloadController &, InstallEngine &engine) {
                   emit engine.progress(10, 100, 50, 2, 1);
                   emit engine.progress(10, 100, 50, 2, 1);
               })
            << QStringList{"progressChanged(10)", "loadedSizeChanged(10)", "totalSizeChanged(100)",
                           "loadingSpeedChanged(50)", "peersCountChanged(2)", "seedsCountChanged(1)"};
        QTest::newRow("a size query and its answer")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   // Unknown sizes are -1 and the total for the install is the plain sum of the
                   // two. The installed size comes first, so the total passes through 5000 - 1 =
                   // 4999 before the download size makes it 5000 + 300 = 5300. The flag falls
                   // last, once both sizes are in place.
                   controller.getInstalledSize();
                   emit engine.gettingTotalInstalledSizeFinished(5000, 300);
               })
            << QStringList{"installedSizeIsGettingChanged(true)", "installedSizeChanged(5000)",
                           "totalSizeForInstallChanged(4999)", "tempSizeChanged(300)",
                           "totalSizeForInstallChanged(5300)", "installedSizeIsGettingChanged(false)"};
        QTest::newRow("a size query clears known sizes")
            << Script([](DownloadController &controller, InstallEngine &) {
                   // The totals follow the same sum step by step: 10 - 1 = 9, 10 + 20 = 30, then
                   // the query resets the sizes one after the other, -1 + 20 = 19 and -1 - 1 = -2.
                   // The flag rises before the old sizes are dropped.
                   controller.setInstalledSize(10);
                   controller.setTempSize(20);
                   controller.getInstalledSize();
               })
            << QStringList{"installedSizeChanged(10)", "totalSizeForInstallChanged(9)", "tempSizeChanged(20)",
                           "totalSizeForInstallChanged(30)", "installedSizeIsGettingChanged(true)",
                           "installedSizeChanged(-1)", "totalSizeForInstallChanged(19)", "tempSizeChanged(-1)",
                           "totalSizeForInstallChanged(-2)"};
        // Without setCanStartLoad(true) the answer is passed on but no load begins, so neither
        // started() nor the engine's needStart may come.
        QTest::newRow("an update found while no start is allowed")
            << Script([](DownloadController &, InstallEngine &engine) { emit engine.answerChecked(true); })
            << QStringList{"gameDataChecked(true)"};
        QTest::newRow("an update found while a start is allowed")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   // The permission turns the same answer into a start. started() comes before
                   // gameDataChecked(true), and reports() also expects one needStart for this row.
                   controller.setCanStartLoad(true);
                   emit engine.answerChecked(true);
               })
            << QStringList{"started()", "gameDataChecked(true)"};
        QTest::newRow("nothing to update")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   // The permission makes no difference to the transfer here: with nothing to load
                   // the controller reports finished() at once.
                   controller.setCanStartLoad(true);
                   emit engine.answerChecked(false);
               })
            << QStringList{"finished()", "gameDataChecked(false)"};
        QTest::newRow("an update check with the known download size")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   // The size in the first answer equals the known 300, so it brings no size
                   // signal. The 400 in the second one does, and the total becomes 400 - 1 = 399
                   // as the installed size is still unknown. The forwarded signal leaves the size
                   // out, and a failed check changes no size.
                   controller.setTempSize(300);
                   emit engine.checkUpdatesFinished(QStringLiteral("eu"), 7, true, 300);
                   emit engine.checkUpdatesFinished(QStringLiteral("eu"), 7, false, 400);
                   emit engine.checkUpdatesFailed(QStringLiteral("us"), 8);
               })
            << QStringList{"tempSizeChanged(300)", "totalSizeForInstallChanged(299)", "checkUpdatesFinished(eu, 7, true)",
                           "tempSizeChanged(400)", "totalSizeForInstallChanged(399)", "checkUpdatesFinished(eu, 7, false)",
                           "checkUpdatesFailed(us, 8)"};
        QTest::newRow("forwarded reports")
            << Script([](DownloadController &, InstallEngine &engine) {
                   emit engine.phaseChanged(QStringLiteral("Unpacking"));
                   emit engine.appliedPatchCountChanged(1, 2);
                   emit engine.notEnoughSpace(QStringLiteral("/games"), 10, 20);
                   emit engine.installActionsStarted();
                   emit engine.startInstallAction();
                   emit engine.installActionsFinished();
                   emit engine.installActionsFailed();
                   // The flag of success() is not handed on: the controller reports a plain
                   // finished().
                   emit engine.success(false);
                   // This report also makes the controller upload its log, which reports() waits
                   // for at its end.
                   emit engine.error(QStringLiteral("broken"), QStringLiteral("ExtractAction"), false);
               })
            << QStringList{"phaseChanged(Unpacking)", "appliedPatchCountChanged(1, 2)",
                           "notEnoughSpace(/games, 10, 20)", "installActionsStarted()", "startInstallAction()",
                           "installActionsFinished()", "installActionsFailed()", "finished()",
                           "error(broken, ExtractAction, false)"};
        QTest::newRow("a stall is told until data come")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   emit engine.stalledChanged(true);
                   emit engine.stalledChanged(true);
                   // A failed QVERIFY in here leaves the lambda but not the test function. The
                   // failure is still recorded, and the comparison in reports() runs afterwards.
                   QVERIFY(controller.stalled());
                   emit engine.stalledChanged(false);
               })
            << QStringList{"stalledChanged(true)", "stalledChanged(false)"};
        QTest::newRow("a stop ends a stall at once")
            << Script([](DownloadController &controller, InstallEngine &engine) {
                   emit engine.stalledChanged(true);
                   // No engine thread runs in these rows, so stopped() comes within the call. The
                   // stall is cleared first, without waiting for the engine to say so.
                   controller.stop();
                   QVERIFY(!controller.stalled());
               })
            << QStringList{"stalledChanged(true)", "stalledChanged(false)", "stopped()"};
        // With no load running, resume() gives started() without a transfer, which is why
        // reports() does not take started() alone as a sign of one.
        QTest::newRow("pause and resume answer at once")
            << Script([](DownloadController &controller, InstallEngine &) {
                   controller.pause();
                   controller.resume();
               })
            << QStringList{"paused()", "started()"};
    }

    void reports()
    {
        QFETCH(Script, script);
        QFETCH(QStringList, expected);
        // Size queries stay unanswered: only the facade's signals emitted here answer.
        m_backend->expect("GET", QStringLiteral("/updates"), FakeReply::noAnswer());
        // The controller brings its own engine, and the script emits that engine's signals from
        // this thread. The controller's answers are therefore complete when the script returns,
        // and the list can be compared without waiting.
        DownloadController controller(m_requester);
        QSignalSpy needStart(controller.engine(), &InstallEngine::needStart);
        Recorder recorder(&controller);
        script(controller, *controller.engine());
        QCOMPARE(recorder.seen, expected);
        // Both signals together mean that a found update was started. resume() gives started()
        // alone, and an update without permission gives gameDataChecked(true) alone; needStart
        // must stay silent for those.
        const bool transferStarted =
            expected.contains(QStringLiteral("started()")) && expected.contains(QStringLiteral("gameDataChecked(true)"));
        QCOMPARE(needStart.size(), transferStarted ? 1 : 0);
        // The backend is shared by the whole case: what a row sent must not reach the next one.
        if (expected.contains(QStringLiteral("installedSizeIsGettingChanged(true)")))
            QTRY_COMPARE_WITH_TIMEOUT(queries().size(), 1, ZivivodeTest::EventTimeout);
        // The text "error(" with its bracket matches the error signal but not names such as
        // checkUpdatesFailed.
        if (expected.filter(QStringLiteral("error(")).size() > 0)
            QTRY_COMPARE_WITH_TIMEOUT(logUploads(), 1, ZivivodeTest::EventTimeout);
    }

    void speedsOfIdenticalReportsReachTheStatistics()
    {
        DownloadController controller(m_requester);
        InstallEngine &engine = *controller.engine();
        controller.metrics()->startCollecting();
        emit engine.phaseChanged(QStringLiteral("Downloading Files"));
        // The average over all three reports is (50 + 50 + 200) / 3 = 100. If the identical second
        // report were dropped before the statistics, as it is for the controller's signals, the
        // result would be (50 + 200) / 2 = 125.
        emit engine.progress(10, 100, 50, 0, 0);
        emit engine.progress(10, 100, 50, 0, 0);
        emit engine.progress(20, 100, 200, 0, 0);
        controller.metrics()->stopCollecting();
        QCOMPARE(controller.metrics()->record().value(QStringLiteral("http_arv_download_speed")).toLongLong(), 100);
    }

    void formattedSizesAreEnglish_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 bytes";
        // The units count in steps of 1024: 1536 / 1024 = 1.5. This row also shows the decimal
        // point, which would be a comma in German.
        QTest::newRow("one and a half kilobytes") << qint64(1536) << "1.5 kB";
        QTest::newRow("24 MiB") << qint64(24) * 1024 * 1024 << "24.0 MB";
    }

    void formattedSizesAreEnglish()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        // A default-constructed QLocale holds the current default, so this keeps the process-wide
        // setting. It is put back before the comparison because a failed QCOMPARE returns from the
        // function at once.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DownloadController controller(m_requester);
        const QString formatted = controller.getFormattedDataSize(size);
        QLocale::setDefault(previous);
        QCOMPARE(formatted, text);
    }

    void startsByKind_data()
    {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("noRedistr");
        QTest::newRow("install") << false << false << "install" << "57" << false;
        QTest::newRow("repair") << true << false << "repair" << "" << true;
        // With both flags set the statistics say "update", yet the query is still that of a
        // repair: an empty version and no_redistr=true.
        QTest::newRow("update wins the statistics") << true << true << "update" << "" << true;
        QTest::newRow("update") << false << true << "update" << "57" << false;
    }

    void startsByKind()
    {
        QFETCH(bool, repair);
        QFETCH(bool, update);
        QFETCH(QString, function);
        QFETCH(QString, version);
        QFETCH(bool, noRedistr);
        // The installed version that the query is to carry. A repair leaves it out although the
        // file is there, so that the whole build is checked anew instead of a step from 57.
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral(".version"), "&game=57"));
        VantelSDK::VApplication::instance().settingsManager()->setGameStage(QStringLiteral("beta"));
        DownloadController controller(m_requester);
        controller.setCanStartLoad(true);
        QSignalSpy checked(&controller, &DownloadController::gameDataChecked);
        controller.start(gamePath(), tempPath(), QStringLiteral("42"), QStringLiteral("eu"), repair, update);
        // The kind of load and the running collection are recorded within start(), so they can be
        // read before the backend has answered.
        QCOMPARE(controller.metrics()->record().value(QStringLiteral("download_func")).toString(), function);
        QCOMPARE(controller.metrics()->record().value(QStringLiteral("download_type")).toString(), QStringLiteral("http"));
        QVERIFY(controller.metrics()->isCollecting());
        // The answer proves that the query has arrived, so the first entry of queries() below is
        // filled.
        QVERIFY(checked.wait(ZivivodeTest::EventTimeout));
        const QUrlQuery query(queries().value(0).query);
        QCOMPARE(query.queryItemValue(QStringLiteral("version")), version);
        QCOMPARE(query.queryItemValue(QStringLiteral("project_id")), QStringLiteral("42"));
        QCOMPARE(query.queryItemValue(QStringLiteral("region")), QStringLiteral("eu"));
        QCOMPARE(query.queryItemValue(QStringLiteral("stage")), QStringLiteral("beta"));
        // When no_redistr is absent from the query, queryItemValue() returns an empty string,
        // which is what the rows without a repair expect.
        QCOMPARE(query.queryItemValue(QStringLiteral("no_redistr")), noRedistr ? QStringLiteral("true") : QString());
        // The stage lives in the process-wide settings and init() does not reset it, so it is
        // cleared here for the rows and cases that follow.
        VantelSDK::VApplication::instance().settingsManager()->setGameStage(QString());
        controller.stop();
    }

    void anEngineErrorIsReportedAndTheLogUploaded()
    {
        ZivivodeTest::LogCapture log;
        DownloadController controller(m_requester);
        QSignalSpy errors(&controller, &DownloadController::error);
        // The message carries an address with a token, so the case can check that neither request
        // paths nor the log repeat it.
        emit controller.engine()->error(
            QStringLiteral("network error url = http://127.0.0.1:44181/cdn/builds/game.7z?token=s3cr3t code = 2"),
            QStringLiteral("DownloadAction"), true);
        QCOMPARE(errors.size(), 1);
        QVERIFY(m_backend->waitForRequests("POST", DemoProject::metricsPath(), 1, ZivivodeTest::EventTimeout));
        bool reported = false;
        // Other metrics may arrive beside the error record, so all the posts are searched for one
        // with this type and error type.
        for (const auto &request : m_backend->requests("POST", DemoProject::metricsPath())) {
            const QJsonObject record = QJsonDocument::fromJson(request.body).object();
            reported = reported
                || (record.value(QStringLiteral("type")) == QStringLiteral("error")
                    && record.value(QStringLiteral("error_type")) == QStringLiteral("DownloadAction"));
        }
        QVERIFY(reported);
        QTRY_COMPARE_WITH_TIMEOUT(logUploads(), 1, ZivivodeTest::EventTimeout);
        for (const auto &request : m_backend->requests())
            QVERIFY2(!request.path.contains(QLatin1String("s3cr3t")), qPrintable(request.path));
        // The uploaded log is named after the kind of failure, not after the message's address.
        for (const auto &request : m_backend->requests()) {
            if (request.method == "PUT" && request.path.startsWith(QLatin1String("/logs/"))) {
                // The spaces of the name are percent-encoded in the path. The fixed prefix ends
                // with the action "DownloadAction", so failures of the same kind share one folder.
                QVERIFY2(request.path.startsWith(QLatin1String("/logs/zivivode/Failed%20install%20game%20DownloadAction/")),
                         qPrintable(request.path));
            }
        }
        QVERIFY(!log.contains(QStringLiteral("s3cr3t")));
    }

    void stopAndFailureWaitForTheEngineThread()
    {
        DemoEngine demo(m_backend.get());
        demo.install();
        // At 512 KiB per second the archive takes long enough for the stop to fall into the
        // running transfer.
        demo.setCdnRate(512 * 1024);
        DownloadController controller(m_requester);
        controller.setCanStartLoad(true);
        controller.start(gamePath(), tempPath(), QStringLiteral("42"), QStringLiteral("eu"), false, false);
        const QString partial = tempPath() + QStringLiteral("game.7z_download");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, ZivivodeTest::EventTimeout);

        QSignalSpy stopped(&controller, &DownloadController::stopped);
        QSignalSpy errors(&controller, &DownloadController::error);
        bool threadGoneAtStop = false;
        bool threadGoneAtError = false;
        // The thread is looked at inside the slot, at the very moment of the signal. A check after
        // the wait would also pass if the thread had ended only after the report.
        connect(&controller, &DownloadController::stopped, this,
                [&] { threadGoneAtStop = !controller.engine()->hasEngineThread(); });
        connect(&controller, &DownloadController::error, this,
                [&] { threadGoneAtError = !controller.engine()->hasEngineThread(); });
        // Set before the stop, so that the query of the second start, which goes out later, is the
        // one that gets the error text.
        demo.setAnswer(DemoEngine::Answer::ErrorText);
        controller.stop();
        // With an engine thread running, stop() just asks for the end and returns. stopped() comes
        // later through the event loop, unlike in the rows of reports(), where no thread runs.
        QVERIFY(controller.isWaitingForEngine());
        QVERIFY(stopped.isEmpty());
        // A start asked for meanwhile waits for the report of the stop.
        controller.start(gamePath(), tempPath(), QStringLiteral("42"), QStringLiteral("eu"), false, false);
        // Still the first start's query: the second start is held back until the stop has been
        // reported.
        QCOMPARE(queries().size(), 1);
        QVERIFY(stopped.wait(ZivivodeTest::EventTimeout));
        QVERIFY(threadGoneAtStop);
        QVERIFY(errors.isEmpty());

        // Its failure ("eBuild not found") comes once its own thread has ended, too.
        QVERIFY(errors.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(queries().size(), 2);
        // The leading "e" of the backend's text marks an error and is removed from the message.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Build not found"));
        QVERIFY(threadGoneAtError);
        // The failed second start ends with error() alone and adds no second stopped().
        QCOMPARE(stopped.size(), 1);
    }

    // An unpack under way when the launcher's end begins is stopped, and its end is no failure:
    // nothing reported, no error metric, no log upload, no critical line; nothing starts
    // afterwards. The end begins once per process.
    void theLaunchersEndStopsAnUnpackQuietly()
    {
        // The launcher's end is the process's: the case runs in a process of its own.
        if (ZivivodeTest::ranInOwnProcess())
            return;
        // A console 7-Zip that unpacks far longer than the test waits for anything.
        QTemporaryDir tools;
        const QString console = tools.filePath(QStringLiteral("slow7z"));
        // The script answers the list command "l" with success and no output, and sleeps on
        // anything else for ten times the event timeout. With exec the sleep takes over the
        // shell's process, so ending that process ends the sleep and leaves no child behind.
        QVERIFY(ZivivodeTest::writeFile(console, QStringLiteral("#!/bin/sh\nif [ \"$1\" = l ]; then exit 0; fi\nexec sleep %1\n")
                                                     .arg(10 * ZivivodeTest::EventTimeout / 1000)
                                                     .toUtf8()));
        QFile::setPermissions(console, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Vantel::SevenZipProgram::setPath(console);
        // The program path is process-wide. The guard is declared after the temporary folder and
        // so runs before the folder is removed, which keeps the path from naming a deleted file.
        const auto restore = qScopeGuard([] { Vantel::SevenZipProgram::setPath(QString()); });
        DemoEngine demo(m_backend.get());
        // Selects unpacking through an external program, so that the slow script above is what
        // runs.
        demo.setExtractor(QStringLiteral("process"));
        demo.install();

        ZivivodeTest::LogCapture log;
        const CriticalMessages critical;
        DownloadController controller(m_requester);
        controller.setCanStartLoad(true);
        Recorder recorder(&controller);
        controller.start(gamePath(), tempPath(), QStringLiteral("42"), QStringLiteral("eu"), false, false);
        // The end has to fall into the unpack itself, so the case waits for that phase and not
        // just for the start.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.seen.contains(QStringLiteral("phaseChanged(Unpacking)")), ZivivodeTest::EventTimeout);

        LauncherEnd::instance()->begin(LauncherEnd::Cause::ApplicationQuit);
        QVERIFY(log.contains(QStringLiteral("The load is stopped: the launcher is ending")));
        QTRY_VERIFY_WITH_TIMEOUT(!controller.engine()->hasEngineThread(), ZivivodeTest::EventTimeout);
        // Reports queued by the ending thread are delivered here, so that a wrong one would be in
        // the recorder before the check below.
        QCoreApplication::processEvents();
        // The names are compared with their opening bracket and from the start of the entry, so
        // just these three signals match.
        for (const char *signal : {"stopped(", "error(", "finished("}) {
            for (const QString &seen : qAsConst(recorder.seen))
                QVERIFY2(!seen.startsWith(QLatin1String(signal)), qPrintable(seen));
        }
        // (An earlier case's reports may still arrive: only the unpack's would name it.)
        for (const auto &request : m_backend->requests("POST", DemoProject::metricsPath()))
            QVERIFY2(!request.body.contains("ExtractAction"), request.body.constData());
        for (const auto &request : m_backend->requests())
            QVERIFY2(request.method != "PUT" || !request.path.contains(QLatin1String("ExtractAction")), qPrintable(request.path));
        QCOMPARE(critical.count(), 0);

        // Once the end has begun no load and no update check starts.
        const int queried = queries().size();
        // Both calls must return without creating an engine thread or sending a query, although
        // the permission to start is still set on the controller.
        controller.start(gamePath(), tempPath(), QStringLiteral("42"), QStringLiteral("eu"), false, false);
        controller.checkUpdates(gamePath(), QStringLiteral("42"), QStringLiteral("eu"), 1);
        QVERIFY(!controller.engine()->hasEngineThread());
        QCOMPARE(queries().size(), queried);
    }
};

// Runs under a QCoreApplication, so the cases need no display.
QTEST_GUILESS_MAIN(TestDownloadController)
#include "tst_downloadcontroller.moc"
