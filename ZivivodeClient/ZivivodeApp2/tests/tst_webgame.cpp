// Web games: the configuration parser, the window host's values and start-up script, and which
// requests the interceptor signs.

#include "web/gamewebconfig.h"
#include "web/webengineprocess.h"
#include "web/webgame.h"
#include "web/webgamerequestinterceptor.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "testutils.h"
#include "xvfbserver.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngine/QQuickWebEngineProfile>
#include <QtWebEngine/qtwebengineglobal.h>

#include <unistd.h>

// Follows a web game's configuration from the parser into WebEngineProcess, which takes the
// address, window sizes and title through start() and then supplies the profile and the start-up
// script. The interceptor's origin check and the host's payment address check are called directly
// with sample addresses. The token and configuration values live in the application singleton and
// so carry over between tests. The browser starts once per process, which is why the test of its
// first start runs in a process of its own. main() prepares the web engine and the display before
// any test runs.
class tst_WebGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void browserStartsWithFirstPage();
    void parser_data();
    void parser();
    void webGame();
    void startUpScript_data();
    void startUpScript();
    void trustedOrigins_data();
    void trustedOrigins();
    void startWithoutHost();
    void acceptLanguageAndPayment();

private:
    GamesFixture::DemoBackend m_demo;
};

void tst_WebGame::initTestCase()
{
    // Qt WebEngine places a profile's stored data under the application's data location, which
    // depends on this name, so it is set before any test asks for a profile.
    QCoreApplication::setApplicationName(QStringLiteral("WebGameTest"));
}

void tst_WebGame::init()
{
    m_demo.start();
}

namespace {

// The embedded browser's processes among this process's children.
int browserProcesses()
{
    int count = 0;
    // Linux lists children per thread, under the thread that started them, so every thread of this
    // process has to be asked. Only direct children are counted.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        // A thread may end between the listing and this line; its file is then gone and it is
        // skipped.
        if (!children.open(QIODevice::ReadOnly))
            continue;
        // The ids are separated by spaces with one after the last, so the split also yields an
        // empty piece, which the check below leaves out.
        for (const QByteArray &pid : children.readAll().split(' ')) {
            QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid.trimmed())));
            // The kernel cuts the name in comm to 15 characters, so "QtWebEngineProcess" reads
            // "QtWebEngineProc". Comparing the beginning works with the shortened name; comparing
            // the full name would never match.
            if (!pid.trimmed().isEmpty() && name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QtWebEngine"))
                ++count;
        }
    }
    return count;
}

} // namespace

// The browser's context and processes start with the first page that needs them: not with the
// host, and not for a game without an address.
void tst_WebGame::browserStartsWithFirstPage()
{
    // The browser starts once per process: in a process of its own, nothing has used it yet.
    if (ZivivodeTest::ranInOwnProcess())
        return;
    Vantel::WebEngineProcess host(nullptr);
    QSignalSpy error(&host, &Vantel::WebEngineProcess::errorOccurred);
    // Parsing a null value gives a configuration without an address, so start() reports one error
    // and creates no engine.
    host.start(Vantel::GameWebConfigParser().parse(QVariant()), QStringLiteral("Game"));
    QCOMPARE(error.size(), 1);
    QCOMPARE(browserProcesses(), 0);
    QCOMPARE(host.engines().size(), 0);

    // Asking for the profile is the first step that needs the browser, so the count of 0 above has
    // to be taken before it.
    auto *profile = qobject_cast<QQuickWebEngineProfile *>(host.getProfile());
    QCOMPARE(profile, QQuickWebEngineProfile::defaultProfile());
    QCOMPARE(profile->httpUserAgent(), QStringLiteral("Vantel ZivivodeWebView/2.14.6"));
    // The browser's processes are started in the background, so they are awaited and not expected
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(browserProcesses() > 0, ZivivodeTest::EventTimeout);
}

void tst_WebGame::parser_data()
{
    QTest::addColumn<QVariant>("config");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QList<qulonglong>>("sizes"); // min/max width and height as the host gives them
    QTest::addColumn<bool>("canResize");
    // The maximum width of 600 is deliberately below the minimum of 800, while the heights are in
    // order.
    const QVariantMap full{{QStringLiteral("address"), QStringLiteral("https://game.example/play")},
                           {QStringLiteral("can_resize"), false}, {QStringLiteral("min_width"), 800},
                           {QStringLiteral("max_width"), 600}, {QStringLiteral("min_height"), 500},
                           {QStringLiteral("max_height"), 900}};
    // Without a configuration the window gets 640 by 480 as both minimum and maximum, yet it is
    // marked as resizable.
    QTest::newRow("null") << QVariant() << QString() << QList<qulonglong>{640, 640, 480, 480} << true;
    // An empty address discards the rest of the map too: min_width 1 is ignored and the result
    // equals that of the null row.
    QTest::newRow("empty address") << QVariant(QVariantMap{{QStringLiteral("address"), QString()}, {QStringLiteral("min_width"), 1}})
                                   << QString() << QList<qulonglong>{640, 640, 480, 480} << true;
    // The maximum width is raised to the minimum, so 800 and 600 become 800 and 800, while the
    // heights 500 and 900 stay as given.
    QTest::newRow("max below min") << QVariant(full) << "https://game.example/play" << QList<qulonglong>{800, 800, 500, 900} << false;
    // With an address present the defaults of 640 by 480 do not apply: missing sizes become 0 and
    // a missing can_resize becomes false.
    QTest::newRow("address only") << QVariant(QVariantMap{{QStringLiteral("address"), QStringLiteral("https://g.example")}})
                                  << "https://g.example" << QList<qulonglong>{0, 0, 0, 0} << false;
}

void tst_WebGame::parser()
{
    QFETCH(QVariant, config);
    QFETCH(QString, address);
    QFETCH(QList<qulonglong>, sizes);
    QFETCH(bool, canResize);
    const auto parsed = Vantel::GameWebConfigParser().parse(config);
    QCOMPARE(parsed->address.toString(), address);
    QCOMPARE(parsed->canResize, canResize);
    Vantel::WebEngineProcess host(nullptr);
    host.start(parsed, QStringLiteral("Game"));
    // The sizes are read from the host after start(), so the row covers parser and host together.
    // They are available even for rows without an address.
    QCOMPARE((QList<qulonglong>{host.getMinWidth(), host.getMaxWidth(), host.getMinHeight(), host.getMaxHeight()}), sizes);
}

void tst_WebGame::webGame()
{
    const auto config = Vantel::GameWebConfigParser().parse(QVariantMap{
        {QStringLiteral("address"), QStringLiteral("https://g.example")},
        {QStringLiteral("privacy_policy"), QStringLiteral("https://g.example/privacy")},
        {QStringLiteral("term_of_use"), QStringLiteral("terms.html")}});
    WebGame game(config, QString(), int(Vantel::GameTypeWrapper::Web), m_demo.requester);
    QCOMPARE(game.gameType(), Vantel::GameTypeWrapper::Web);
    QCOMPARE(game.privacyPolicy(), QStringLiteral("https://g.example/privacy"));
    // "terms.html" is no absolute address and gives an empty string, while the complete privacy
    // address above is passed on unchanged.
    QCOMPARE(game.termsOfService(), QString());
    QCOMPARE(game.config(), config);
    QVERIFY(game.newsReceiver());
}

void tst_WebGame::startUpScript_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("jwt");
    QTest::addColumn<QString>("expected");
    // With use_jwt_in_js off there is no script at all, even though a token is set.
    QTest::newRow("off") << false << "a.b.c" << "";
    QTest::newRow("on") << true << "a.b.c"
        << R"(if (window.top === window && window.location.origin === "https://g.example:8443") window.zivivodeParams={jwt_token:"a.b.c",locale:"en"};)";
    // The token contains both kinds of quotes. Only the double quote could end the string literal,
    // so it gets a backslash; the single quote and the text after it remain part of the string and
    // are not run.
    QTest::newRow("quotes are encoded") << true << "x'};alert(1);//\"" 
        << R"(if (window.top === window && window.location.origin === "https://g.example:8443") window.zivivodeParams={jwt_token:"x'};alert(1);//\"",locale:"en"};)";
}

void tst_WebGame::startUpScript()
{
    QFETCH(bool, enabled);
    QFETCH(QString, jwt);
    QFETCH(QString, expected);
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    // The switch and the token must be in place before the host is asked for its script, since
    // both decide what the script contains.
    core.configManager()->initConfigurationValues(QJsonObject{{QStringLiteral("use_jwt_in_js"), enabled}}, QJsonObject());
    core.settingsManager()->setJWT(jwt);
    Vantel::WebEngineProcess host(nullptr);
    host.start(Vantel::GameWebConfigParser().parse(QVariantMap{{QStringLiteral("address"), QStringLiteral("https://g.example:8443/play?x=1")}}),
               QStringLiteral("Game"));
    QCOMPARE(host.getUserScriptsForGlobalObject(), expected);
    // The settings outlive this row, so the token is removed for the tests that follow.
    core.settingsManager()->setJWT(QString());
}

// The rows show that plain http is accepted only for the loopback names, with or without a port,
// while https is accepted for an ordinary host. A local file is refused.
void tst_WebGame::trustedOrigins_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("https") << "https://g.example/play" << true;
    QTest::newRow("plain http") << "http://g.example/play" << false;
    QTest::newRow("loopback") << "http://127.0.0.1:5000/play" << true;
    QTest::newRow("localhost") << "http://localhost/play" << true;
    QTest::newRow("file") << "file:///tmp/x.html" << false;
}

void tst_WebGame::trustedOrigins()
{
    QFETCH(QString, url);
    QFETCH(bool, trusted);
    QCOMPARE(Vantel::WebGameRequestInterceptor::isTrustedOrigin(QUrl(url)), trusted);
}

// This runs in the shared process, where an earlier test may already have started the browser, so
// it counts no browser processes. It checks that a failed start() still leaves the host able to
// hand out the default profile with its user agent.
void tst_WebGame::startWithoutHost()
{
    Vantel::WebEngineProcess host(nullptr);
    QSignalSpy error(&host, &Vantel::WebEngineProcess::errorOccurred);
    host.start(Vantel::GameWebConfigParser().parse(QVariant()), QStringLiteral("Game"));
    QCOMPARE(error.size(), 1);
    QCOMPARE(host.engines().size(), 0);
    auto *profile = qobject_cast<QQuickWebEngineProfile *>(host.getProfile());
    QCOMPARE(profile, QQuickWebEngineProfile::defaultProfile());
    QCOMPARE(profile->httpUserAgent(), QStringLiteral("Vantel ZivivodeWebView/2.14.6"));
}

void tst_WebGame::acceptLanguageAndPayment()
{
    // The q values rank the languages: the regional form comes first with the implied 1, then the
    // plain language, English, and finally anything else.
    QCOMPARE(Vantel::WebEngineProcess::acceptLanguage(QStringLiteral("ru")), QStringLiteral("ru-RU, ru;q=0.9, en;q=0.8, *;q=0.5"));
    Vantel::WebEngineProcess host(nullptr);
    const QUrl pay(VantelSDK::VApplication::instance().urlsManager()->coinloftUrl());
    // Resolving against the configured address keeps its scheme and host and replaces path and
    // query, so the check holds for whatever address is configured and shows that the path need
    // not match.
    QVERIFY(host.isPaymentUrl(pay.resolved(QUrl(QStringLiteral("/checkout?x=1")))));
    // The word "coinloft" in the path of another host must not be enough.
    QVERIFY(!host.isPaymentUrl(QUrl(QStringLiteral("https://evil.example/coinloft"))));
}

// The main function is written out because the environment variable and the web engine must be set
// up before the application object exists, which QTEST_MAIN leaves no room for. A sandbox setting
// already present in the environment is kept.
int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt requires this call before the application object is created, because it arranges the
    // OpenGL context that the browser shares with the windows.
    QtWebEngine::initialize();
    // On an X server with OpenGL, as the launcher runs: without a shared OpenGL context the
    // browser engine runs crippled and has corrupted the heap at its exit.
    return execTestOnXvfb<tst_WebGame>(argc, argv);
}
#include "tst_webgame.moc"
