/*
 * Runs ConfigurationReceiver against a local HTTP server and checks three things: which requests
 * it sends and in what order, what it leaves in the SDK core and in its cache files, and which of
 * its two outcome signals it emits. Before a test or data row, init() resets the server's routes
 * and request record, builds the core anew and empties the cache folder. A typical test then
 * registers replies with serve(), drives one loading sequence with run(), and compares
 * requestedPaths(), the receiver's getters and the core's settings. Tests that need another
 * launcher configuration call initCore() again before they create the receiver, since the receiver
 * works from the core's state.
 */
#include "app/quitsignalwatcher.h"
#include "config/configmanager.h"
#include "configuration/configurationreceiver.h"
#include "core/vapplication.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "settings/sdksettings.h"
#include "startupfixture.h"
#include "testutils.h"

#include <QtTest>

#include <csignal>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// The ids in these two paths have to agree with what the fixtures lead the receiver to ask for. A
// request to a path without a route gets a 404, so a mismatch shows up as a failed sequence.
const QString kProjectPath = QStringLiteral("/projects/123");
const QString kTemplatePath47 = QStringLiteral("/release_template/47");

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Takes the object by value, so the caller's object stays as it was and calls can be nested to
// change several keys. An undefined value removes the key while a JSON null is stored under it;
// configurationJson() depends on that difference.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace

class TestConfigurationReceiver : public QObject
{
    Q_OBJECT

private:
    FakeBackend *m_backend = nullptr;

    // Registers the replies for the two requests of a plain sequence. The template path isn't
    // derived from the project: a caller whose project selects another release has to pass the
    // matching path, as with /release_template/12 when is_mf_enabled is true.
    void serve(const QJsonObject &project, const QJsonObject &release = StartupFixture::templateRelease(),
               const QString &templatePath = kTemplatePath47)
    {
        m_backend->expect("GET", kProjectPath, FakeReply::json(json(project)));
        m_backend->expect("GET", templatePath, FakeReply::json(json(release)));
    }

    // NoSingleOutcome stands for both silence and more than one signal, so comparing run() with
    // Finished or Failed also checks that exactly one signal came.
    enum Outcome { Finished, Failed, NoSingleOutcome };

    // Runs one sequence to its one outcome.
    Outcome run(ConfigurationReceiver &receiver)
    {
        // Both spies are connected before the sequence starts, so a signal emitted during
        // loadProjectConfiguration() itself would be counted too.
        QSignalSpy finished(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFinished);
        QSignalSpy failed(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFailed);
        receiver.loadProjectConfiguration();
        // Runs the event loop until the first signal arrives and returns at once when it does; the
        // time-out is spent in full only when no outcome comes.
        if (!QTest::qWaitFor([&]() { return finished.count() + failed.count() > 0; }, ZivivodeTest::EventTimeout))
            return NoSingleOutcome;
        QTest::qWait(50); // nothing more may follow the outcome
        // The sum catches a repeated signal as well as a mixed pair: one finished and one failed
        // make 2, which is not a single outcome.
        if (finished.count() + failed.count() != 1)
            return NoSingleOutcome;
        return finished.isEmpty() ? Failed : Finished;
    }

    // Gives the configuration requests in the order the server recorded them, each as "GET
    // /projects/123". Log uploads reach the same server at moments of their own, so they are
    // filtered out; otherwise exact comparisons of the list would depend on timing.
    QStringList requestedPaths() const
    {
        QStringList paths;
        const QList<ZivivodeTest::FakeRequest> requests = m_backend->requests();
        for (const ZivivodeTest::FakeRequest &request : requests) {
            if (!request.path.startsWith(QLatin1String("/vantel-launcher-logs/")))
                paths.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path);
        }
        return paths;
    }

private slots:
    void initTestCase()
    {
        StartupFixture::nameApplication();
        // One server for the whole run: the log manager keeps the upload address it first read.
        m_backend = new FakeBackend(this);
    }

    // QTest calls this before each test function and again before each data row. The order
    // matters: the upload route has to be registered after clearRoutes(), which would drop it, and
    // the core is built with the port of the server that is already listening.
    void init()
    {
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("PUT", QStringLiteral("/vantel-launcher-logs/*"), FakeReply::ok());
        StartupFixture::routeLogUploads(m_backend->port());
        StartupFixture::initCore(StartupFixture::launcherConfig(), m_backend->port());
        // Files cached by an earlier row could stand in for a reply that a later row expects to be
        // missing, turning its expected failure into a success.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    }

    void projectValuesReachTheCore()
    {
        serve(StartupFixture::projectConfiguration());
        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Finished);

        // The project has to come first because its content decides which template release is
        // requested. Here the project names release 12, as templateReleaseId() shows below, yet
        // release 47 is fetched, because the project does not choose its own release.
        QCOMPARE(requestedPaths(), (QStringList{QStringLiteral("GET /projects/123"), QStringLiteral("GET /release_template/47")}));
        // Both configuration requests and any log upload recorded by now pass through this loop,
        // since it reads the unfiltered record.
        for (const ZivivodeTest::FakeRequest &request : m_backend->requests()) {
            QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
            QVERIFY(!request.hasHeader("Authorization"));
        }

        QCOMPARE(receiver.name(), QStringLiteral("Demo Project"));
        QCOMPARE(receiver.publisherLogo(), QStringLiteral("http://cdn.test/logo.png"));
        QCOMPARE(receiver.locales(), (QVariantList{QStringLiteral("en"), QStringLiteral("ru")}));
        QVERIFY(receiver.homePageEnabled());
        QVERIFY(!receiver.homePageCustomBuild());
        QVERIFY(receiver.homePageShowLastUpdates());
        QCOMPARE(receiver.homePageResLink(), QStringLiteral("http://cdn.test/custom_home.zip"));
        QCOMPARE(receiver.templateHomePageResLink(), QStringLiteral("http://cdn.test/template_home.zip"));
        QCOMPARE(receiver.templateReleaseId(), 12);
        QCOMPARE(receiver.uiObject().keys(), QStringList{QStringLiteral("general_styles")});
        // This value comes from the second reply, the template release, so it shows that both
        // replies were taken in and not just the project's.
        QCOMPARE(receiver.templateDefaults().value(QStringLiteral("hide_email")), QJsonValue(true));
        QCOMPARE(receiver.configurationDocument().object(), StartupFixture::projectConfiguration());

        // From here on the checks read the SDK core instead of the receiver: the sequence has to
        // write the project's values into the shared settings and configuration managers before it
        // reports success.
        VantelSDK::VApplication &application = VantelSDK::VApplication::instance();
        QCOMPARE(application.settingsManager()->cdnLink(), QStringLiteral("http://cdn-1.test/"));
        QVERIFY(application.settingsManager()->isChatEnabled());
        VantelSDK::ConfigManager *config = application.configManager();
        QCOMPARE(config->callbackUrl(), QStringLiteral("http://callback.test/done"));
        QCOMPARE(config->createAccountLink(), QStringLiteral("http://accounts.test/new"));
        QCOMPARE(config->restorePasswordLink(), QStringLiteral("http://accounts.test/reset"));
        // The project's own value wins over the template's default.
        QCOMPARE(config->checkUpdateInterval(), 45000);

        // The cache holds the project configuration as indented JSON.
        const QByteArray cached = ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath());
        // The server sent compact JSON, so a byte-for-byte match with the indented form shows that
        // the file is written from the parsed document and not copied from the reply body.
        QCOMPARE(cached, QJsonDocument(StartupFixture::projectConfiguration()).toJson(QJsonDocument::Indented));
    }

    // Each row changes at most one key of the same base project, so a difference in the result can
    // be traced to that key. The string literals fit the QString columns because QTest converts
    // const char * data to QString.
    void parsedValues_data()
    {
        QTest::addColumn<QJsonObject>("project");
        QTest::addColumn<QString>("templatePath");
        QTest::addColumn<QString>("cdn");
        QTest::addColumn<QString>("createAccountLink");

        const QJsonObject base = StartupFixture::projectConfiguration();
        QTest::newRow("own template release not chosen: 47")
            << base << kTemplatePath47 << "http://cdn-1.test/" << "http://accounts.test/new";
        // With is_mf_enabled set, the release id in the project is used: 12 gives
        // /release_template/12 in place of /release_template/47.
        QTest::newRow("own template release chosen")
            << with(base, QStringLiteral("is_mf_enabled"), true) << "/release_template/12" << "http://cdn-1.test/"
            << "http://accounts.test/new";
        // An empty list leaves no CDN to choose, and the expected link is then the default one.
        // The sequence still has to finish.
        QTest::newRow("no CDN list: default CDN")
            << with(base, QStringLiteral("cdn_urls"), QJsonArray()) << kTemplatePath47 << "http://cdn-default.test/"
            << "http://accounts.test/new";
        // The project still carries its own account link here. The expected "keep" is the marker
        // that parsedValues() stores beforehand, so it survives only if the receiver leaves the
        // link alone.
        QTest::newRow("the maker's login links keep the configured ones")
            << with(base, QStringLiteral("use_vantel_login_links"), true) << kTemplatePath47 << "http://cdn-1.test/"
            << "keep";
    }

    void parsedValues()
    {
        QFETCH(QJsonObject, project);
        QFETCH(QString, templatePath);
        QFETCH(QString, cdn);
        QFETCH(QString, createAccountLink);

        VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
        config->setLinkCreateAccount(QStringLiteral("keep"));
        // Only the expected template path gets a route. If the receiver chose the other release it
        // would get a 404, and with no cached copy the sequence would fail.
        serve(project, StartupFixture::templateRelease(), templatePath);
        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Finished);
        QCOMPARE(m_backend->requests("GET", templatePath).size(), 1);
        QCOMPARE(VantelSDK::VApplication::instance().settingsManager()->cdnLink(), cdn);
        QCOMPARE(config->createAccountLink(), createAccountLink);
    }

    // Null and absent are different cases: an absent key counts as an empty configuration and the
    // sequence goes on, while an explicit null ends it unless a local configuration is in use. The
    // last column tells how far the sequence got, 0 meaning that it stopped before the template
    // request.
    void configurationJson_data()
    {
        QTest::addColumn<QJsonValue>("configurationJson");
        QTest::addColumn<bool>("useLocalConfig");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("templateRequests");

        QTest::newRow("null from the API") << QJsonValue(QJsonValue::Null) << false << false << 0;
        // The undefined value makes with() remove configuration_json from the project, so the
        // reply has no such key at all.
        QTest::newRow("absent: empty configuration") << QJsonValue(QJsonValue::Undefined) << false << true << 1;
        QTest::newRow("null with a local configuration") << QJsonValue(QJsonValue::Null) << true << true << 1;
    }

    void configurationJson()
    {
        QFETCH(QJsonValue, configurationJson);
        QFETCH(bool, useLocalConfig);
        QFETCH(bool, succeeds);
        QFETCH(int, templateRequests);

        // The theme file is written in every row, also where use_local_config is false. The first
        // row therefore shows that the file's presence alone does not rescue a null configuration.
        const QJsonObject localTheme{{QStringLiteral("general_styles"), QJsonObject{{QStringLiteral("main"), QStringLiteral("#fff")}}}};
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("local_theme.json"), QJsonDocument(localTheme).toJson()));
        const QJsonObject config = StartupFixture::launcherConfig({{QStringLiteral("use_local_config"), useLocalConfig}});
        // Replaces the core that init() built, because use_local_config has to be in the launcher
        // configuration before the receiver runs. The port stays the same, so the routes
        // registered on m_backend still apply.
        StartupFixture::initCore(config, m_backend->port());

        serve(with(StartupFixture::projectConfiguration(), QStringLiteral("configuration_json"), configurationJson));
        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), succeeds ? Finished : Failed);
        QCOMPARE(m_backend->requests("GET", kTemplatePath47).size(), templateRequests);
        // In local mode the two objects have different sources: the configuration object is the
        // launcher configuration itself, the UI object is the content of the theme file.
        if (succeeds && useLocalConfig) {
            QCOMPARE(receiver.configurationObject(), config);
            QCOMPARE(receiver.uiObject(), localTheme);
        } else if (succeeds) {
            QVERIFY(receiver.configurationObject().isEmpty());
        }
    }

    // With updated_version_id set to 5, a second project document is fetched between the project
    // and the template release, and its values are the ones that count.
    void updatedVersionReplacesTheProject()
    {
        StartupFixture::initCore(StartupFixture::launcherConfig({{QStringLiteral("updated_version_id"), 5}}),
                                 m_backend->port());
        // The updated document differs from the first in two visible ways. Its CDN shows which
        // document reached the settings, and is_mf_enabled moves the template request from release
        // 47 to release 12, which shows that the release is chosen after the update was read.
        const QJsonObject updated = with(with(StartupFixture::projectConfiguration(), QStringLiteral("cdn_urls"),
                                              QJsonArray{QStringLiteral("http://cdn-updated.test/")}),
                                         QStringLiteral("is_mf_enabled"), true);
        // No route is registered for release 47, so a choice made from the first document would
        // end in a 404.
        serve(StartupFixture::projectConfiguration(), StartupFixture::templateRelease(), QStringLiteral("/release_template/12"));
        m_backend->expect("GET", QStringLiteral("/projects/123/updated_version/5"), FakeReply::json(json(updated)));

        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Finished);
        QCOMPARE(requestedPaths(), (QStringList{QStringLiteral("GET /projects/123"),
                                                QStringLiteral("GET /projects/123/updated_version/5"),
                                                QStringLiteral("GET /release_template/12")}));
        QCOMPARE(receiver.projectConfiguration(), updated);
        QCOMPARE(VantelSDK::VApplication::instance().settingsManager()->cdnLink(), QStringLiteral("http://cdn-updated.test/"));
    }

    // One row for each of the three requests. The reason text matters beyond the log, because
    // failedStep() looks for it in the path of the uploaded log.
    void failedStep_data()
    {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("reason");

        QTest::newRow("project configuration") << kProjectPath << "Loading launcher configuration failed: 503:Service Unavailable"
                                               << "Failed get project configuration";
        QTest::newRow("updated version") << "/projects/123/updated_version/5"
                                         << "Loading updated version info failed: 503:Service Unavailable"
                                         << "Failed get updated version information";
        QTest::newRow("template release") << kTemplatePath47 << "Loading template release info failed: 503:Service Unavailable"
                                          << "Failed get release template information";
    }

    void failedStep()
    {
        QFETCH(QString, failingPath);
        QFETCH(QString, logLine);
        QFETCH(QString, reason);

        // The updated version is switched on in all rows, so that the full sequence has three
        // requests and any of them can be the failing one.
        StartupFixture::initCore(StartupFixture::launcherConfig({{QStringLiteral("updated_version_id"), 5}}),
                                 m_backend->port());
        serve(StartupFixture::projectConfiguration());
        m_backend->expect("GET", QStringLiteral("/projects/123/updated_version/5"),
                          FakeReply::json(json(StartupFixture::projectConfiguration())));
        // Registered last, on a path that already has a good reply. The test relies on the later
        // route taking the place of the earlier one, so this line has to stay below the others.
        m_backend->expect("GET", failingPath, FakeReply::withStatus(503));

        ZivivodeTest::LogCapture log;
        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Failed);
        QVERIFY2(log.contains(QStringLiteral("ConfigurationReceiver: ") + logLine), qPrintable(log.lines().join('\n')));
        // The log of the failure is uploaded under its reason.
        const QString key = QStringLiteral("/vantel-launcher-logs/zivivode/") + reason + QLatin1Char('/');
        // The reason contains spaces, which are percent-encoded in a request path, so the path is
        // decoded before it is compared. The lambda fetches the request record anew on each call
        // because QTRY_VERIFY evaluates it repeatedly.
        const auto uploaded = [this, &key]() {
            const QList<ZivivodeTest::FakeRequest> requests = m_backend->requests();
            return std::any_of(requests.cbegin(), requests.cend(), [&key](const ZivivodeTest::FakeRequest &request) {
                return request.method == "PUT" && QUrl::fromPercentEncoding(request.path.toUtf8()).startsWith(key);
            });
        };
        // The upload is a separate request that may arrive after the failed signal, so it is
        // polled for instead of checked once.
        QTRY_VERIFY(uploaded());
        // The sequence stops at the failed step.
        QVERIFY(requestedPaths().last().endsWith(failingPath));
    }

    // Offline is played by a server without configuration routes: it still answers, but with 404.
    // The first receiver fills both caches, the second has to load the same values from them.
    void offlineStartUsesTheCaches()
    {
        serve(StartupFixture::projectConfiguration());
        {
            // The inner scope destroys the first receiver, so the second one can't take anything
            // from it and depends on the files.
            ConfigurationReceiver online;
            QCOMPARE(run(online), Finished);
        }
        m_backend->clearRoutes();
        // clearRoutes() also removed the upload route that init() had set, so it is registered
        // again.
        m_backend->expect("PUT", QStringLiteral("/vantel-launcher-logs/*"), FakeReply::ok());
        m_backend->clearRequests();
        // The online run has already stored the CDN link in the shared settings. Clearing it makes
        // the last check prove that the cached project wrote it again.
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(QString());

        ZivivodeTest::LogCapture log;
        ConfigurationReceiver offline;
        QCOMPARE(run(offline), Finished);
        // Both requests are still sent: a cached project does not make the receiver skip asking
        // for the template release. Each step falls back to its own cache after its own 404.
        QCOMPARE(requestedPaths(), (QStringList{QStringLiteral("GET /projects/123"), QStringLiteral("GET /release_template/47")}));
        QVERIFY(log.contains(QStringLiteral("Use the cached project configuration")));
        QCOMPARE(offline.name(), QStringLiteral("Demo Project"));
        QCOMPARE(offline.templateHomePageResLink(), QStringLiteral("http://cdn.test/template_home.zip"));
        QCOMPARE(VantelSDK::VApplication::instance().settingsManager()->cdnLink(), QStringLiteral("http://cdn-1.test/"));
    }

    // In the first row the project cache is good and the missing template cache is what fails. In
    // the other two the template is cached, so the failure can only come from the project cache. A
    // file cut off in the middle is reported as corrupt, while an empty one is treated like no
    // cache, leaving just the failed request in the log.
    void unusableCache_data()
    {
        QTest::addColumn<QByteArray>("projectCache");
        QTest::addColumn<bool>("templateCached");
        QTest::addColumn<QString>("logLine");

        QTest::newRow("project cached, template release not") << json(StartupFixture::projectConfiguration()) << false
                                                              << "Loading template release info failed: 404:Not Found";
        QTest::newRow("corrupt project cache") << QByteArray("{\"name\": \"Demo") << true << "Ignoring the corrupt cache file";
        QTest::newRow("empty project cache") << QByteArray() << true << "Loading launcher configuration failed: 404:Not Found";
    }

    void unusableCache()
    {
        QFETCH(QByteArray, projectCache);
        QFETCH(bool, templateCached);
        QFETCH(QString, logLine);

        // No configuration route is set in this test, so both requests are answered with 404 and
        // the result depends on the files alone.
        QVERIFY(ZivivodeTest::writeFile(ConfigurationReceiver::cacheFilePath(), projectCache));
        if (templateCached)
            QVERIFY(ZivivodeTest::writeFile(ConfigurationReceiver::templateReleaseCachePath(47), json(StartupFixture::templateRelease())));

        ZivivodeTest::LogCapture log;
        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Failed);
        QVERIFY2(log.contains(logLine), qPrintable(log.lines().join('\n')));
    }

    // Three successful replies that hold no project: text that is not JSON, an object without
    // content, and JSON whose top level is an array. An HTTP success must not be enough to replace
    // a good cache.
    void replyWithoutConfigurationKeepsTheCache_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a sign-in page") << QByteArray("<html>Sign in to the network</html>");
        QTest::newRow("an empty object") << QByteArray("{}");
        QTest::newRow("an array") << QByteArray("[1]");
    }

    void replyWithoutConfigurationKeepsTheCache()
    {
        QFETCH(QByteArray, body);
        const QByteArray cached = QJsonDocument(StartupFixture::projectConfiguration()).toJson(QJsonDocument::Indented);
        QVERIFY(ZivivodeTest::writeFile(ConfigurationReceiver::cacheFilePath(), cached));
        // Even the HTML page is sent as application/json, so the receiver has to judge by the body
        // and can't rely on the content type.
        m_backend->expect("GET", kProjectPath, FakeReply::ok(body, "application/json"));
        m_backend->expect("GET", kTemplatePath47, FakeReply::json(json(StartupFixture::templateRelease())));

        ConfigurationReceiver receiver;
        QCOMPARE(run(receiver), Finished);
        QCOMPARE(receiver.name(), QStringLiteral("Demo Project"));
        // If the reply had been stored before it was judged, the good copy would be lost here and
        // the next start without a server would have nothing to use.
        QCOMPARE(ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath()), cached);
    }

    void stalledBackendFailsInBoundedTime()
    {
        m_backend->expect("GET", kProjectPath, FakeReply::noAnswer());
        ConfigurationReceiver receiver;
        // This has to be well below the limit of run(), or run() would give up first and report
        // NoSingleOutcome instead of Failed.
        receiver.setTransferTimeout(300);
        // The time-out set here ended it, not the default one: before a time-out of the default's
        // length on the same thread has fired.
        const ZivivodeTest::LoopTimeout defaultTimeout(ConfigurationReceiver::kTransferTimeoutMs);
        // Measures nothing that is tested; the elapsed time is only printed when the check below
        // fails.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(run(receiver), Failed);
        QVERIFY2(defaultTimeout.pending(), qPrintable(QString::number(timer.elapsed())));
    }

    // A server that takes the requests and never answers (its process stopped) takes the road of
    // one that refuses them, ended by the answer wait before the transfer time-out: with what an
    // earlier start cached, the configuration loads from the caches (once the first request went
    // unanswered, the later steps take theirs without asking); without them the sequence fails.
    void silentServerTakesTheRefusedRoad_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<bool>("cached");
        QTest::newRow("refusing, cached") << false << true;
        QTest::newRow("stopped, cached") << true << true;
        QTest::newRow("refusing, nothing cached") << false << false;
        QTest::newRow("stopped, nothing cached") << true << false;
    }

    void silentServerTakesTheRefusedRoad()
    {
        QFETCH(bool, stopped);
        QFETCH(bool, cached);
        // A server of its own, because it is made to stop answering or refuse connections, while
        // m_backend has to stay usable for the following tests. Log uploads keep going to
        // m_backend, as init() routed them there.
        FakeBackend launcherApi;
        launcherApi.expect("GET", kProjectPath, FakeReply::json(json(StartupFixture::projectConfiguration())));
        launcherApi.expect("GET", kTemplatePath47, FakeReply::json(json(StartupFixture::templateRelease())));
        StartupFixture::initCore(StartupFixture::launcherConfig(), launcherApi.port());
        // The caches are filled by a normal sequence while the server still answers, so this has
        // to come before it is stopped.
        if (cached) {
            ConfigurationReceiver online;
            QCOMPARE(run(online), Finished);
        }
        if (stopped)
            launcherApi.stopAnswering();
        else
            launcherApi.refuseConnections();

        ZivivodeTest::LogCapture log;
        ConfigurationReceiver receiver;
        receiver.setAnswerTimeout(100);
        // The transfer time-out is the tests' whole wait for the outcome: only the answer wait can
        // end the silent server's requests within it.
        receiver.setTransferTimeout(ZivivodeTest::EventTimeout);
        QCOMPARE(run(receiver), cached ? Finished : Failed);
        // Tells the two roads apart. A refused project request is followed by a template request,
        // so the line is logged; after an unanswered one the cached template is taken without
        // asking. With nothing cached the sequence ends at the project, so the line is missing in
        // both cases.
        QCOMPARE(log.contains(QStringLiteral("Start load template release")), cached && !stopped);
        if (!cached)
            return;
        QVERIFY(log.contains(QStringLiteral("Use the cached project configuration")));
        QVERIFY(log.contains(stopped ? QStringLiteral("The server did not answer: use the cached template release")
                                     : QStringLiteral("Use the cached template release")));
        QCOMPARE(receiver.name(), QStringLiteral("Demo Project"));
        QCOMPARE(receiver.templateHomePageResLink(), QStringLiteral("http://cdn.test/template_home.zip"));
    }

    void writeCache()
    {
        ConfigurationReceiver receiver;
        const QJsonDocument document(StartupFixture::projectConfiguration());
        // The call does two things that are checked next: it makes the document the receiver's
        // current one and writes it to the file in indented form.
        QVERIFY(receiver.writeCache(document));
        QCOMPARE(receiver.configurationDocument(), document);
        QCOMPARE(ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath()), document.toJson(QJsonDocument::Indented));
        // An empty document never replaces the file.
        QVERIFY(!receiver.writeCache(QJsonDocument()));
        // A document holding an empty object is not a null document, so it is a case of its own;
        // it has to be refused as well.
        QVERIFY(!receiver.writeCache(QJsonDocument(QJsonObject())));
        QCOMPARE(ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath()), document.toJson(QJsonDocument::Indented));
    }

    // The answer that comes once a request to end has arrived (no event loop has read it yet)
    // leads to no further request and no outcome; nor does a sequence started afterwards. The
    // launcher's end begins once per process.
    void nothingFollowsARequestToEnd()
    {
        // The launcher's end is the process's: the case runs in a process of its own.
        if (ZivivodeTest::ranInOwnProcess())
            return;
        // The handlers have to be in place before SIGTERM is raised, as its default action would
        // end the process.
        QVERIFY(QuitSignalWatcher::installHandlers());
        serve(StartupFixture::projectConfiguration());
        // Holding the project reply back for 300 ms leaves room to raise the signal after the
        // request has arrived and before the answer does.
        QVERIFY(m_backend->delayReplies("GET", kProjectPath, 300));
        ZivivodeTest::LogCapture log;
        ConfigurationReceiver receiver;
        // run() can't be used here: it waits for an outcome, and the point is that none comes.
        QSignalSpy finished(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFinished);
        QSignalSpy failed(&receiver, &ConfigurationReceiver::loadZivivodeConfigurationFailed);
        receiver.loadProjectConfiguration();
        QVERIFY(m_backend->waitForRequests("GET", kProjectPath, 1));
        ::raise(SIGTERM);
        // This line can appear only after the delayed project reply was handled, so waiting for it
        // also proves that the reply came in and was followed by no template request.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Not asked for: the release template")),
                                 ZivivodeTest::EventTimeout);
        // The second start is checked without running the event loop, so the receiver has to turn
        // it down inside the call itself.
        receiver.loadProjectConfiguration();
        QVERIFY(log.contains(QStringLiteral("Not asked for: the project configuration")));
        QCOMPARE(requestedPaths(), QStringList{QStringLiteral("GET /projects/123")});
        QVERIFY(finished.isEmpty());
        QVERIFY(failed.isEmpty());
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestConfigurationReceiver)
#include "tst_configurationreceiver.moc"
