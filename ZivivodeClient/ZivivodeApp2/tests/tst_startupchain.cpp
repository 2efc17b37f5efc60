/*
 * Runs the launcher's start-up chain, Starter, and checks the order of its steps and the one
 * outcome it reports. Starter gets the hub and the home page downloader as plain objects and
 * reaches their operations by name. The scripted cases give it a ScriptedHub and write each step
 * and outcome into one shared list, which is compared as a whole. The backend cases build a
 * RealChain, whose hub talks to a local FakeBackend or to a closed port. Routes, recorded requests
 * and the core's port are set anew before each case.
 */
#include "app/launcherend.h"
#include "app/quitsignalwatcher.h"
#include "configuration/configurationreceiver.h"
#include "fakebackend.h"
#include "fakesysteminfomanager.h"
#include "logcapture.h"
#include "metrics/metricssender.h"
#include "restoredsettings/restoredsettingscontroller.h"
#include "startup/abstactaction.h"
#include "startup/sendsysteminformationtometricsaction.h"
#include "startup/starter.h"
#include "startupfixture.h"
#include "sysinfo/systeminfomanager.h"
#include "testutils.h"

#include <QTcpServer>
#include <QtTest>

#include <csignal>

using Vantel::Zivivode::AbstactAction;
using Vantel::Zivivode::IAction;
using Vantel::Zivivode::SendSystemInformationToMetricsAction;
using Vantel::Zivivode::Starter;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Both hubs report a failed configuration with this text, and the cases expect Starter to pass it
// on unchanged.
const QString kConnectionError =
    QStringLiteral("Could not connect to the server. Please check your internet connection and try again.");

// An action that ends as told, every time it runs.
class ScriptedAction : public AbstactAction
{
    Q_OBJECT

public:
    QString cause; // empty: success

    // Emits before it returns, so chaining() can compare its list right after execute() without
    // running an event loop.
    void execute() override
    {
        if (cause.isEmpty())
            emit success();
        else
            emit error(cause);
    }
};

// The hub's side of the start-up chain, with scripted outcomes that arrive from the event loop.
class ScriptedHub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool homePageEnabled MEMBER homePageEnabled)
    Q_PROPERTY(QString homePageResLink MEMBER homePageResLink)

public:
    // The list belongs to the test case and must outlive the hub, which only keeps the pointer.
    explicit ScriptedHub(QStringList *events)
        : m_events(events)
    {
    }

    bool homePageEnabled = true;
    QString homePageResLink = QStringLiteral("http://home.test/a.zip");
    bool configurationLoads = true;
    bool restoredSettingsLoad = true;

    Q_INVOKABLE void loadZivivodeConfiguration()
    {
        m_events->append(QStringLiteral("configuration"));
        // The outcome waits for the event loop, so start() has returned before it arrives.
        // noStepAfterARequestToEnd() needs this gap to raise its signal between the call and the
        // outcome.
        QTimer::singleShot(0, this, [this]() {
            if (configurationLoads)
                emit loadZivivodeConfigurationFinished();
            else
                emit loadZivivodeConfigurationFailed(kConnectionError);
        });
    }

    Q_INVOKABLE void loadRestoredSettings()
    {
        m_events->append(QStringLiteral("restored"));
        QTimer::singleShot(0, this, [this]() {
            if (restoredSettingsLoad)
                emit loadRestoredSettingsFinished();
            else
                emit loadRestoredSettingsFailed(QStringLiteral("Reply does not contains settings list"));
        });
    }

signals:
    void loadZivivodeConfigurationFinished();
    void loadZivivodeConfigurationFailed(QString message);
    void loadRestoredSettingsFinished();
    void loadRestoredSettingsFailed(QString message);

private:
    QStringList *m_events;
};

// The hub's start-up work as the hub does it: the configuration receiver, then the restored
// settings with the template release's defaults; the home page as the receiver says.
class ReceiverHub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool homePageEnabled MEMBER homePageEnabled)
    Q_PROPERTY(QString homePageResLink MEMBER homePageResLink)

public:
    ConfigurationReceiver receiver;
    RestoredSettingsController restoredSettings;
    // Both home page values stay at these defaults until the receiver has loaded, so they mean
    // something only after loadZivivodeConfigurationFinished.
    bool homePageEnabled = false;
    QString homePageResLink;

    Q_INVOKABLE void loadZivivodeConfiguration()
    {
        // The list is shared because the handlers are created before it is complete: each holds
        // the same list through done() and can cut both connections, its own included. Without
        // that, a second load would run the handlers of the first one again.
        auto connections = QSharedPointer<QList<QMetaObject::Connection>>::create();
        const auto done = [connections]() {
            for (const QMetaObject::Connection &connection : qAsConst(*connections))
                disconnect(connection);
        };
        connections->append(connect(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFinished, this, [this, done]() {
            // The pair is cut before anything is emitted, so a new load begun in answer to the
            // signal does not meet the old handlers.
            done();
            homePageEnabled = receiver.homePageEnabled();
            // A project without a custom home page build takes the link of its template release.
            // That is the case with the fixture's project, whose expected link ends in
            // template_home.zip.
            homePageResLink = receiver.homePageCustomBuild() ? receiver.homePageResLink() : receiver.templateHomePageResLink();
            emit loadZivivodeConfigurationFinished();
        }));
        connections->append(connect(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFailed, this, [this, done]() {
            done();
            // Whatever the receiver's reason was, the chain sees the one general connection
            // message.
            emit loadZivivodeConfigurationFailed(kConnectionError);
        }));
        receiver.loadProjectConfiguration();
    }

    Q_INVOKABLE void loadRestoredSettings()
    {
        // A signal forwarded to a signal can be made unique, so calling this again adds no second
        // forward. Qt cannot do that for lambdas, hence the list of connections in the method
        // above.
        connect(&restoredSettings, &RestoredSettingsController::loadRestoredSettingsFinished, this,
                &ReceiverHub::loadRestoredSettingsFinished, Qt::UniqueConnection);
        connect(&restoredSettings, &RestoredSettingsController::loadRestoredSettingsFailed, this,
                &ReceiverHub::loadRestoredSettingsFailed, Qt::UniqueConnection);
        // The defaults come from the receiver, so the configuration has to be loaded before this
        // is called.
        restoredSettings.loadRestoredSettings(receiver.templateDefaults());
    }

signals:
    void loadZivivodeConfigurationFinished();
    void loadZivivodeConfigurationFailed(QString message);
    void loadRestoredSettingsFinished();
    void loadRestoredSettingsFailed(QString message);
};

// Records the calls instead of downloading. The expected lists hold "link:" before "update", so a
// chain that starts the update before setting the link fails.
class FakeHomePageDownloader : public QObject
{
    Q_OBJECT

public:
    explicit FakeHomePageDownloader(QStringList *events)
        : m_events(events)
    {
    }

    Q_INVOKABLE void setHomePageResLink(const QString &link) { m_events->append(QStringLiteral("link:") + link); }

public slots:
    void updateHomePage() { m_events->append(QStringLiteral("update")); }

private:
    QStringList *m_events;
};

class LoggingSystemInfoManager : public FakeSystemInfoManager
{
    Q_OBJECT

public:
    explicit LoggingSystemInfoManager(QStringList *events)
        : m_events(events)
    {
    }

    void requestSystemInformation() override
    {
        // Noted before the base class runs, so that an inventory answered at once still has its
        // request listed ahead of the outcome it leads to.
        m_events->append(QStringLiteral("inventory"));
        FakeSystemInfoManager::requestSystemInformation();
    }

private:
    QStringList *m_events;
};

// The chain with the real configuration receiver, restored settings and inventory.
struct RealChain
{
    // The order of the members matters. The downloader needs the address of events, and the
    // starter needs the hub, the downloader and the manager. Destruction runs the other way round,
    // so the spies and the starter go before the objects they use.
    ReceiverHub hub;
    QStringList events;
    FakeHomePageDownloader downloader{&events};
    QSharedPointer<VantelSDK::SystemInfoManager> manager = QSharedPointer<VantelSDK::SystemInfoManager>::create();
    QSignalSpy inventory{manager.data(), &VantelSDK::ISystemInfoManager::done};
    Starter starter{&hub, &downloader, manager};
    QSignalSpy success{&starter, &Starter::success};
    QSignalSpy error{&starter, &Starter::error};
};

// Must be called before start(), or an early outcome is lost. The connections last as long as the
// starter, so the list has to outlive it. Several error messages become one entry, joined by
// semicolons.
void recordOutcome(Starter &starter, QStringList *events)
{
    QObject::connect(&starter, &Starter::success, [events]() { events->append(QStringLiteral("success")); });
    QObject::connect(&starter, &Starter::error,
                     [events](const QStringList &messages) { events->append(QStringLiteral("error:") + messages.join(';')); });
}

// The system picks a free port, and the server closes when the function returns. A connection to
// that port is then refused at once, as long as nobody else has taken it.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class TestStartupChain : public QObject
{
    Q_OBJECT

private:
    FakeBackend *m_backend = nullptr;

    // While this file is absent the machine counts as not yet reported, which is why
    // loadsFromTheBackend() removes it.
    static QString systemInfoHashFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/sysInfoHash");
    }

    // The three replies the chain needs from the launcher's API, in the order in which it asks for
    // them. init() drops all routes, so each case that wants a loaded project calls this itself.
    void serveProject()
    {
        m_backend->expect("GET", QStringLiteral("/projects/123"),
                          FakeReply::json(QJsonDocument(StartupFixture::projectConfiguration()).toJson()));
        m_backend->expect("GET", QStringLiteral("/release_template/47"),
                          FakeReply::json(QJsonDocument(StartupFixture::templateRelease()).toJson()));
        m_backend->expect("POST", QStringLiteral("/projects/123/options/search"), FakeReply::json("[\"hide_email\"]"));
    }

private slots:
    void initTestCase()
    {
        StartupFixture::nameApplication();
        m_backend = new FakeBackend(this);
        StartupFixture::routeLogUploads(m_backend->port());
        // The metrics address is set once and stays on the backend. A case that points the core at
        // a closed port can therefore still count the metrics that were sent.
        MetricsSender::instance()->init(QStringLiteral("123"), QStringLiteral("abc"),
                                        m_backend->url(QStringLiteral("/zivivode_metrics")).toString());
    }

    void init()
    {
        // A route left over from another case, such as the project request that is never answered,
        // would otherwise decide this one.
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("POST", QStringLiteral("/zivivode_metrics"), FakeReply::ok());
        m_backend->expect("PUT", QStringLiteral("/vantel-launcher-logs/*"), FakeReply::ok());
        // Also brings the core back to the backend's port after a case that used closedPort().
        StartupFixture::initCore(StartupFixture::launcherConfig(), m_backend->port());
    }

    void chaining_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("calls");
        // Handlers run in the order in which they were added, whatever their kind: "complete" was
        // added between "s1" and "s2" and is called between them. The sequence appears twice
        // because the action runs twice, so handlers stay connected after the first run.
        QTest::newRow("success") << "" << QStringList{"s1", "complete", "s2", "s1", "complete", "s2"};
        QTest::newRow("error") << "broken"
                               << QStringList{"complete", "error", "message:broken", "complete", "error", "message:broken"};
    }

    void chaining()
    {
        QFETCH(QString, cause);
        ScriptedAction action;
        action.cause = cause;
        QStringList calls;
        // Each call returns the action itself, which is what makes the chaining possible and what
        // the comparison with the action's address below checks.
        IAction *chained = action.onSuccess([&calls]() { calls << "s1"; })
                               ->onComplete([&calls]() { calls << "complete"; })
                               ->onError([&calls]() { calls << "error"; })
                               ->onErrorMessage([&calls](const QString &m) { calls << "message:" + m; })
                               ->onSuccess([&calls]() { calls << "s2"; });
        QCOMPARE(chained, &action);
        action.execute();
        action.execute();
        QTEST(calls, "calls");
    }

    void order_data()
    {
        QTest::addColumn<bool>("configurationLoads");
        QTest::addColumn<bool>("restoredSettingsLoad");
        QTest::addColumn<bool>("homePageEnabled");
        QTest::addColumn<int>("inventoryDelay");
        QTest::addColumn<QStringList>("events");

        const QStringList loaded{"configuration", "inventory", "restored", "link:http://home.test/a.zip", "update", "success"};
        // Neither "restored" nor "success" appears: a failed configuration ends the chain, though
        // the inventory has been requested.
        const QStringList failed{"configuration", "inventory", "error:" + kConnectionError};
        QTest::newRow("everything loads") << true << true << true << 10 << loaded;
        // The same list as when everything loads: failing restored settings neither hold back the
        // home page nor turn the outcome into an error.
        QTest::newRow("restored settings fail: home page all the same") << true << false << true << 10 << loaded;
        QTest::newRow("home page switched off")
            << true << true << false << 10 << QStringList{"configuration", "inventory", "restored", "success"};
        // Success needs the configuration and the inventory, and follows whichever comes last.
        // With a delay of 10 ms the inventory is last, so the home page steps come first. Here it
        // is already there when the configuration loads, and success precedes "restored".
        QTest::newRow("inventory at once")
            << true << true << true << -1
            << QStringList{"configuration", "inventory", "success", "restored", "link:http://home.test/a.zip", "update"};
        // The inventory arrives 10 ms later, after the error, and must not turn the result into a
        // success.
        QTest::newRow("configuration fails: no success after the inventory") << false << true << true << 10 << failed;
        QTest::newRow("configuration fails, inventory at once") << false << true << true << -1 << failed;
    }

    void order()
    {
        QFETCH(bool, configurationLoads);
        QFETCH(bool, restoredSettingsLoad);
        QFETCH(bool, homePageEnabled);
        QFETCH(int, inventoryDelay);

        QStringList events;
        ScriptedHub hub(&events);
        hub.configurationLoads = configurationLoads;
        hub.restoredSettingsLoad = restoredSettingsLoad;
        hub.homePageEnabled = homePageEnabled;
        FakeHomePageDownloader downloader(&events);
        auto manager = QSharedPointer<LoggingSystemInfoManager>::create(&events);
        manager->changed = false;
        manager->delayMs = inventoryDelay;

        Starter starter(&hub, &downloader, manager);
        recordOutcome(starter, &events);
        starter.start();
        starter.start(); // ignored
        // Well past the longest inventory delay of 10 ms, so a late second outcome would be in the
        // list too and make the comparison fail.
        QTest::qWait(100);
        QTEST(events, "events");
    }

    void hubWithoutTheOperations()
    {
        // A bare QObject has none of the operations Starter calls by name. The failed call has to
        // end in an error, not in a chain that waits for ever.
        QObject hub;
        QStringList events;
        auto manager = QSharedPointer<FakeSystemInfoManager>::create();
        manager->changed = false;
        // No downloader is needed: the configuration never loads, so the home page step is not
        // reached.
        Starter starter(&hub, nullptr, manager);
        recordOutcome(starter, &events);
        starter.start();
        QTest::qWait(50);
        QCOMPARE(events, QStringList{"error:The start-up cannot run loadZivivodeConfiguration() on the hub"});
        // The inventory is requested even though the hub could not be asked for its configuration.
        QCOMPARE(manager->requests, 1);
    }

    void loadsFromTheBackend()
    {
        // A first run: no machine reported before, whatever an earlier case did.
        QVERIFY(!QFile::exists(systemInfoHashFile()) || QFile::remove(systemInfoHashFile()));
        serveProject();
        RealChain chain;
        chain.starter.start();
        QVERIFY(chain.success.wait(ZivivodeTest::EventTimeout));

        // Success does not wait for the restored settings, so this request may still be on its way
        // when success arrives.
        QVERIFY(m_backend->waitForRequests("POST", QStringLiteral("/projects/123/options/search"), 1));
        QStringList launcherApi;
        // Metrics and log uploads reach the same backend at times of their own, so only the
        // launcher's API requests are kept for the comparison of their order.
        for (const ZivivodeTest::FakeRequest &request : m_backend->requests()) {
            if (request.path.startsWith(QLatin1String("/projects")) || request.path.startsWith(QLatin1String("/release")))
                launcherApi << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        }
        QCOMPARE(launcherApi, (QStringList{"GET /projects/123", "GET /release_template/47", "POST /projects/123/options/search"}));
        QTRY_COMPARE(chain.events, (QStringList{"link:http://cdn.test/template_home.zip", "update"}));

        // A first run reports the machine: every record of its inventory.
        const int records =
            SendSystemInformationToMetricsAction::metricsRecords(chain.manager->getSystemInformation()).size();
        // With fewer than two records the case could not tell a full report from one that stops
        // after the first.
        QVERIFY(records >= 2);
        QVERIFY(m_backend->waitForRequests("POST", QStringLiteral("/zivivode_metrics"), records));
        for (const ZivivodeTest::FakeRequest &request : m_backend->requests("POST", QStringLiteral("/zivivode_metrics")))
            QCOMPARE(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString(),
                     QStringLiteral("systemInfo"));
        // Leaves time for a surplus record or a second outcome to arrive before the exact counts
        // are checked.
        QTest::qWait(50);
        QCOMPARE(m_backend->requests("POST", QStringLiteral("/zivivode_metrics")).size(), records);
        QCOMPARE(chain.success.count(), 1);
        QCOMPARE(chain.error.count(), 0);
    }

    void offlineWithCachedConfiguration()
    {
        // An earlier run of this machine that loaded the configuration and reported the machine.
        serveProject();
        {
            // This chain lives in a block of its own, so it is destroyed before the offline run
            // starts and cannot add to its results.
            RealChain online;
            online.starter.start();
            QVERIFY(online.success.wait(ZivivodeTest::EventTimeout));
            // wait() sees only signals that come after it is called, and the inventory may be in
            // already, so the count is looked at first.
            QVERIFY(online.inventory.count() || online.inventory.wait(ZivivodeTest::EventTimeout));
            // The home page step follows the restored settings, so waiting for it keeps their
            // request from landing after clearRequests().
            QTRY_COMPARE(online.events, (QStringList{"link:http://cdn.test/template_home.zip", "update"}));
        }
        m_backend->clearRequests();
        StartupFixture::initCore(StartupFixture::launcherConfig(), closedPort());
        RealChain chain;
        chain.starter.start();
        QVERIFY(chain.success.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(chain.error.count(), 0);
        // No server can be reached in this run, so the name can only come from what the earlier
        // run stored.
        QCOMPARE(chain.hub.receiver.name(), QStringLiteral("Demo Project"));
        // The home page is asked for all the same: the restored settings fail, nothing else.
        QTRY_COMPARE(chain.events, (QStringList{"link:http://cdn.test/template_home.zip", "update"}));
        // The same machine again: nothing to report.
        QTest::qWait(100);
        QCOMPARE(m_backend->requests("POST", QStringLiteral("/zivivode_metrics")).size(), 0);
    }

    void noBackend_data()
    {
        QTest::addColumn<bool>("stalled");
        QTest::newRow("nothing listens") << false;
        QTest::newRow("the server never answers") << true;
    }

    void noBackend()
    {
        QFETCH(bool, stalled);
        // Earlier cases may have stored a configuration, and with it the chain would succeed
        // offline, as the case above shows.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        // One row leaves the request open until the receiver's time-out ends it, the other has the
        // connection refused. Both must lead to the same error.
        if (stalled)
            m_backend->expect("GET", QStringLiteral("/projects/123"), FakeReply::noAnswer());
        else
            StartupFixture::initCore(StartupFixture::launcherConfig(), closedPort());

        RealChain chain;
        // Has to be set before start(), which sends the request. Half a second keeps the stalled
        // row short.
        chain.hub.receiver.setTransferTimeout(500);
        // The receiver's own time-out ended it, not the default one: before a time-out of the
        // default's length on the same thread has fired.
        const ZivivodeTest::LoopTimeout defaultTimeout(ConfigurationReceiver::kTransferTimeoutMs);
        // Used only for the text of a failure. Whether the right time-out ended the request is
        // decided by defaultTimeout, not by a measured time.
        QElapsedTimer timer;
        timer.start();
        chain.starter.start();
        QVERIFY(chain.error.wait(ZivivodeTest::EventTimeout));
        QVERIFY2(defaultTimeout.pending(), qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(chain.error.first().first().toStringList(), QStringList{kConnectionError});
        // The inventory still comes in, and the chain stays at its error.
        QVERIFY(chain.inventory.count() || chain.inventory.wait(ZivivodeTest::EventTimeout));
        QTest::qWait(100);
        QCOMPARE(chain.success.count(), 0);
        QCOMPARE(chain.error.count(), 1);
        QVERIFY(chain.events.isEmpty());
    }

    // A step resumed once a request to end has arrived (no event loop has read it yet, as in a
    // local wait of the clean-up) starts nothing, and no chain has an outcome, whether its
    // configuration loaded or failed. The launcher's end begins once per process.
    void noStepAfterARequestToEnd()
    {
        // The launcher's end is the process's: the case runs in a process of its own.
        if (ZivivodeTest::ranInOwnProcess())
            return;
        // The handlers have to be in place before the raise below, since SIGTERM would otherwise
        // end the process.
        QVERIFY(QuitSignalWatcher::installHandlers());
        ZivivodeTest::LogCapture log;
        QStringList events;
        ScriptedHub loading(&events);
        ScriptedHub failing(&events);
        failing.configurationLoads = false;
        FakeHomePageDownloader downloader(&events);
        auto manager = QSharedPointer<LoggingSystemInfoManager>::create(&events);
        Starter first(&loading, &downloader, manager);
        Starter second(&failing, &downloader, manager);
        recordOutcome(first, &events);
        recordOutcome(second, &events);
        first.start();
        second.start();
        // The configurations' outcomes come from the event loop, after the request to end.
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Start-up chain: not started, the launcher is ending: the system information")),
                                 ZivivodeTest::EventTimeout);
        // Signal 15 is SIGTERM. This line shows that the event loop has now read the request, so
        // the comparison below also covers what happens after that.
        QTRY_VERIFY(log.contains(QStringLiteral("Quit requested by signal 15")));
        QCoreApplication::processEvents();
        // Both entries were made by the two start() calls, before the signal. The failing hub adds
        // no "error:" entry, because a chain has no outcome once the end has begun.
        QCOMPARE(events, (QStringList{QStringLiteral("configuration"), QStringLiteral("configuration")}));
        QCOMPARE(manager->requests, 0);
        // Nor does a chain started afterwards take a step.
        Starter third(&loading, &downloader, manager);
        third.start();
        // Still the two entries from before: the third chain did not even ask its hub for the
        // configuration.
        QCOMPARE(events.size(), 2);
    }
};

QTEST_MAIN(TestStartupChain)
#include "tst_startupchain.moc"
