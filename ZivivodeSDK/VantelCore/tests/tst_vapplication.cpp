/*
 * Checks the VApplication facade from its first use to init(). Eight threads race for the first
 * instance() call, and the later tests use the one object they got, so the state builds up from
 * test to test. QTest runs the slots in the order of declaration, which matters here: the services
 * are examined before init(), and the last test needs a facade whose URL table has not been loaded
 * yet.
 */
#include "core/vapplication.h"
#include "testutils.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using VantelSDK::VApplication;

namespace {

// Critical lines logged in the facade's category while installed.
QStringList facadeCriticals;
// Handler that was active before, kept so that messages are passed on and it can be put back.
QtMessageHandler previousHandler = nullptr;

void recordFacadeCriticals(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg && qstrcmp(context.category, "VApplication") == 0)
        facadeCriticals.append(message);
    previousHandler(type, context, message);
}

} // namespace

class TestVApplication : public QObject
{
    Q_OBJECT

    // What the concurrent first calls of initTestCase() were handed.
    std::vector<VApplication *> m_firstCalls;

private slots:
    // The names are set before any thread starts, since the settings path checked later is built
    // from them.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VantelTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Facade"));
        // The process's first calls, whichever functions run: eight threads at once.
        constexpr int threads = 8;
        std::vector<std::thread> workers;
        // Sized up front, so each thread writes only its own slot and the vector never reallocates
        // under them.
        m_firstCalls.assign(threads, nullptr);
        std::atomic<bool> go{false};
        for (int i = 0; i < threads; ++i) {
            workers.emplace_back([&, i] {
                // Spins until all threads have been started, so that their first calls overlap as
                // closely as possible.
                while (!go.load()) {
                }
                m_firstCalls[i] = &VApplication::instance();
            });
        }
        go.store(true);
        for (std::thread &worker : workers)
            worker.join();
    }

    // Concurrent first calls create one facade and one set of services.
    void concurrentFirstCalls()
    {
        QCOMPARE(int(m_firstCalls.size()), 8);
        for (VApplication *app : m_firstCalls)
            QCOMPARE(app, &VApplication::instance());
    }

    void servicesExistBeforeInit()
    {
        // Records only while the services are fetched; the old handler returns before the first
        // check that could leave the function.
        previousHandler = qInstallMessageHandler(recordFacadeCriticals);
        VApplication &app = VApplication::instance();
        VantelSDK::SDKSettings *settings = app.settingsManager();
        VantelSDK::ConfigManager *config = app.configManager();
        VantelSDK::UrlsManager *urls = app.urlsManager();
        qInstallMessageHandler(previousHandler);
        QVERIFY(settings && config && urls);
        QVERIFY(facadeCriticals.isEmpty());
        QCOMPARE(app.settingsManager(), settings);
        QCOMPARE(app.configManager(), config);
        QCOMPARE(app.urlsManager(), urls);
        QCOMPARE(settings->rootPath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/'));

        // What QML reads as vApp.settingsManager and friends.
        QCOMPARE(app.property("settingsManager").value<VantelSDK::SDKSettings *>(), settings);
        QCOMPARE(app.property("configManager").value<VantelSDK::ConfigManager *>(), config);
        QCOMPARE(app.property("urlsManager").value<VantelSDK::UrlsManager *>(), urls);
        QCOMPARE(app.platform(), QStringLiteral("windows"));
    }

    void accountName()
    {
        VApplication &app = VApplication::instance();
        // Without a project id the part after the underscore is simply empty; the id 42 set below
        // fills it.
        QCOMPARE(app.appAccountName(), QStringLiteral("VantelZivivode_/Account"));
        app.urlsManager()->setProjectId(QStringLiteral("7"), QStringLiteral("42"), QString(), 0);
        QCOMPARE(app.appAccountName(), QStringLiteral("VantelZivivode_42/Account"));
    }

    void initWithoutConfigFile()
    {
        QVERIFY(!QFile::exists(QStringLiteral("config.json")));
        VApplication &app = VApplication::instance();
        // Confirms that no earlier test has loaded the table, so the URL read after init() must
        // come from that call.
        QVERIFY(app.urlsManager()->meInfoUrl().isEmpty());

        app.init(QCoreApplication::instance());
        // The URL table and the settings store's change time are set up although config.json is missing.
        QCOMPARE(app.urlsManager()->meInfoUrl(), QStringLiteral("https://auth.vantel.example/api/users/me"));
        QVERIFY(app.configManager()->isError());
        QCOMPARE(app.configManager()->errorMessage(), QStringLiteral("File config.json isn't exist. Zivivode will be closed."));
        // Changing a setting is what records the change time read on the next line.
        app.settingsManager()->setHideEmail(true);
        QVERIFY(app.settingsManager()->getUserManagedSettingsChangeDateTime().isValid());
    }
};

QTEST_GUILESS_MAIN(TestVApplication)
#include "tst_vapplication.moc"
