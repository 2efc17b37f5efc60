// End to end: the real zivivode signs in with the account remembered in the user's Secret Service,
// returns to a remembered OAuth 2.0 session without a password, and signs in once with a one-time
// password left in the user's registry file. Runs on a private session bus with its own keyring
// (label "keyring") and a private X server.

#include "launcherrun.h"

#include "demoauth.h"
#include "demoproject.h"
#include "demoregions.h"
#include "fakebackend.h"
#include "xvfbserver.h"

#include "credentials/credentials.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <memory>

using ZivivodeTest::DemoProject;
using ZivivodeTest::DemoRegions;
using ZivivodeTest::FakeBackend;

namespace {

const QString AccountTarget = QStringLiteral("VantelZivivode_1001/Account");
const QString GamesStep = QStringLiteral("Games list loaded:");
// The window controller's line when the login window shows.
const QString LoginWindowShown = QStringLiteral("Window: login_window");
// The main window's content; its window adds the shadow margins while they show.
const QSize MainWindowSize(1000, 625);
const QSize ShadowMargins(26, 26);

} // namespace

class tst_LauncherSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void remembersTheAccountAcrossRuns();
    void withoutRememberMeNothingGoesOut();
    void loginServiceUnreachable_data();
    void loginServiceUnreachable();
    void rememberedOAuthSessionReturns();
    void oneTimePasswordSignsInOnce();
    void signsInWithoutTheBrowserLibrary();

private:
    // The demo project signs in over OAuth 2.0.
    void useOAuth();
    std::unique_ptr<LauncherRun> startLauncher();
    bool windowShown(const QString &title) const;
    // The main window, by its size (its title is the program's name, as the login window's).
    bool mainWindowShown() const;
    // The log's warnings from QML documents.
    static QStringList qmlWarnings(const QString &output);
    void saveScreen(const QString &file) const;
    // The launcher's settings file for the demo product.
    static QString settingsPath();

    QString m_programFolder;
    QString m_urlTablePath;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};

void tst_LauncherSignIn::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run through isolated-run --keyring");
    m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
    m_urlTablePath = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
    QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
    // The launcher draws on the test's X server and uses the test's keyring.
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void tst_LauncherSignIn::init()
{
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        QDir folder(qEnvironmentVariable(variable));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    }
    VantelSDK::deleteCredential(AccountTarget);
    // A session an earlier case kept (OAuth) would be restored instead of the account.
    VantelSDK::deleteCredential(AccountTarget + QStringLiteral("Session"));
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.install();
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
}

QString tst_LauncherSignIn::settingsPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zivivode Demo/zivivode_settings.ini");
}

std::unique_ptr<LauncherRun> tst_LauncherSignIn::startLauncher()
{
    auto run = std::make_unique<LauncherRun>(m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath},
                                             m_environment);
    if (!run->start())
        return nullptr;
    return run;
}

bool tst_LauncherSignIn::windowShown(const QString &title) const
{
    return LauncherRun::windowShown(qEnvironmentVariable("DISPLAY"), title);
}

bool tst_LauncherSignIn::mainWindowShown() const
{
    const QString display = qEnvironmentVariable("DISPLAY");
    return LauncherRun::windowShown(display, QString(), MainWindowSize + ShadowMargins)
        || LauncherRun::windowShown(display, QString(), MainWindowSize);
}

QStringList tst_LauncherSignIn::qmlWarnings(const QString &output)
{
    QStringList warnings;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(QLatin1String("\tWARNING\t")) && line.contains(QLatin1String("qrc:/")))
            warnings.append(line);
    }
    return warnings;
}

void tst_LauncherSignIn::saveScreen(const QString &file) const
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    screen.save(QStringLiteral(SCREENSHOT_DIR "/") + file);
}

// A first run with the account remembered in the keyring signs in by itself and loads the games
// data (games list, then each game's regions); the main window then shows without a QML warning,
// and the account stays remembered for the next run, which does the same.
void tst_LauncherSignIn::remembersTheAccountAcrossRuns()
{
    QVERIFY(VantelSDK::writeCredential(AccountTarget, QLatin1String(ZivivodeTest::DemoAuth::Login),
                                       QLatin1String(ZivivodeTest::DemoAuth::Password)));
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("REMEMBER_ME"), true);
    }

    for (int round = 1; round <= 2; ++round) {
        m_backend->clearRequests();
        auto run = startLauncher();
        QVERIFY(run);
        QVERIFY2(m_backend->waitForRequests("POST", QStringLiteral("/api/login"), 1, ZivivodeTest::EventTimeout), qPrintable(run->output()));
        const QJsonObject body = QJsonDocument::fromJson(m_backend->requests("POST", QStringLiteral("/api/login")).first().body).object();
        QCOMPARE(body.value(QStringLiteral("username")).toString(), QLatin1String(ZivivodeTest::DemoAuth::Login));
        QCOMPARE(body.value(QStringLiteral("password")).toString(), QLatin1String(ZivivodeTest::DemoAuth::Password));
        QCOMPARE(body.value(QStringLiteral("remember_me")), QJsonValue(true));

        QVERIFY2(run->waitForOutput(GamesStep, ZivivodeTest::EventTimeout), qPrintable(run->output()));
        for (const int project : {42, 43, 44})
            QVERIFY2(m_backend->waitForRequests("GET", DemoRegions::regionsPath(project), 1, ZivivodeTest::EventTimeout), qPrintable(run->output()));
        QTRY_VERIFY2_WITH_TIMEOUT(mainWindowShown(), qPrintable(run->output()), ZivivodeTest::EventTimeout);
        // The login window was made but never shown: the main window followed the update window.
        QVERIFY2(run->waitForOutput(QStringLiteral("Window: main_window"), ZivivodeTest::EventTimeout), qPrintable(run->output()));
        QVERIFY2(run->hasOutput(QStringLiteral("Window waits to show: login_window")), qPrintable(run->output()));
        QVERIFY2(!run->hasOutput(LoginWindowShown), qPrintable(run->output()));
        // The main window settles (pictures, regions, friends) without a QML warning.
        QTest::qWait(1500);
        saveScreen(QStringLiteral("signed-in-run%1.png").arg(round));
        QVERIFY2(qmlWarnings(run->output()).isEmpty(), qPrintable(qmlWarnings(run->output()).join(QLatin1Char('\n'))));
        QVERIFY(!windowShown(QStringLiteral("Error")));
        // The first run reports the user online once the real-time session has started, and the
        // report's answer is taken: no presence error, and none carried into the second run,
        // which finds the user online already.
        if (round == 1) {
            QVERIFY2(m_backend->waitForRequests("POST", QStringLiteral("/presence"), 1, ZivivodeTest::EventTimeout), qPrintable(run->output()));
            QVERIFY2(run->waitForOutput(QStringLiteral("\tZivivodeUser\t{\"presence\":\"online\"}"), ZivivodeTest::EventTimeout),
                     qPrintable(run->output()));
        } else {
            const auto ownPresenceRead = [this] {
                const QList<ZivivodeTest::FakeRequest> reads = m_backend->requests("GET", QStringLiteral("/presence"));
                return std::any_of(reads.begin(), reads.end(), [](const ZivivodeTest::FakeRequest &read) {
                    return read.queryItems().queryItemValue(QStringLiteral("user")) == QLatin1String("demo-user-1");
                });
            };
            QTRY_VERIFY_WITH_TIMEOUT(ownPresenceRead(), ZivivodeTest::EventTimeout);
            QCOMPARE(m_backend->requests("POST", QStringLiteral("/presence")).size(), 0);
        }
        for (const char *presenceError : {"Timeout error", "RTS error", "Detect RTS Error"})
            QVERIFY2(!run->hasOutput(QLatin1String(presenceError)), qPrintable(run->output()));
        // Neither the password nor the token reaches the log.
        QVERIFY(!run->hasOutput(QLatin1String(ZivivodeTest::DemoAuth::Password)));
        QVERIFY(!run->hasOutput(QStringLiteral("token=ey")));
        QVERIFY(run->terminate());

        const VantelSDK::CredentialRecord saved = VantelSDK::readCredential(AccountTarget);
        QCOMPARE(saved.userName, QLatin1String(ZivivodeTest::DemoAuth::Login));
        QCOMPARE(saved.secret, QLatin1String(ZivivodeTest::DemoAuth::Password));
    }
}

// Without "remember me" the launcher waits at the login form: no login request.
void tst_LauncherSignIn::withoutRememberMeNothingGoesOut()
{
    QVERIFY(VantelSDK::writeCredential(AccountTarget, QLatin1String(ZivivodeTest::DemoAuth::Login),
                                       QLatin1String(ZivivodeTest::DemoAuth::Password)));
    auto run = startLauncher();
    QVERIFY(run);
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Zivivode Demo")), ZivivodeTest::EventTimeout);
    QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/api/widget/settings"), 1, ZivivodeTest::EventTimeout));
    QTest::qWait(1500);
    saveScreen(QStringLiteral("login-form.png"));
    QVERIFY2(run->waitForOutput(LoginWindowShown, ZivivodeTest::EventTimeout), qPrintable(run->output()));
    QCOMPARE(m_backend->requests("POST", QStringLiteral("/api/login")).size(), 0);
    QVERIFY(!run->hasOutput(GamesStep));
    QVERIFY(run->terminate());
}

// The login settings cannot be loaded: the login window still shows its form, and below it the
// notice with "Try again" (the window had only its logo before). A whole server that refuses
// connections and one that takes them and never answers (its process stopped) take the same road,
// from the configuration an earlier start cached, with the remembered account: its sign-in cannot
// load the login settings either, and says so in the notice, with no error window, and the account
// stays remembered. The silent server's requests end on their answer wait, not on their own
// transfer time-out.
void tst_LauncherSignIn::loginServiceUnreachable_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("login settings dropped") << QString();
    QTest::newRow("server refusing, remembered account") << QStringLiteral("refusing");
    QTest::newRow("server stopped, remembered account") << QStringLiteral("stopped");
}

void tst_LauncherSignIn::loginServiceUnreachable()
{
    QFETCH(QString, server);
    if (server.isEmpty()) {
        m_backend->expect("GET", QStringLiteral("/api/widget/settings"), ZivivodeTest::FakeReply::dropConnection());
    } else {
        // A start that caches the configuration.
        auto online = startLauncher();
        QVERIFY(online);
        QVERIFY2(online->waitForOutput(LoginWindowShown, ZivivodeTest::EventTimeout), qPrintable(online->output()));
        QVERIFY(online->terminate());
        QVERIFY(VantelSDK::writeCredential(AccountTarget, QLatin1String(ZivivodeTest::DemoAuth::Login),
                                           QLatin1String(ZivivodeTest::DemoAuth::Password)));
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("REMEMBER_ME"), true);
        if (server == QLatin1String("stopped"))
            m_backend->stopAnswering();
        else
            m_backend->refuseConnections();
    }
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(LoginWindowShown, ZivivodeTest::EventTimeout), qPrintable(run->output()));
    QVERIFY2(run->waitForOutput(QStringLiteral("Failed load social providers"), ZivivodeTest::EventTimeout), qPrintable(run->output()));
    if (!server.isEmpty())
        QVERIFY2(run->waitForOutput(QStringLiteral("loading widget settings failed"), ZivivodeTest::EventTimeout), qPrintable(run->output()));
    // Shadows 26, top 82, the form 32 + 204, the notice 28 + at least 30, the bottom margin 29.
    const int leastHeight = 26 + 82 + 32 + 204 + 28 + 30 + 29;
    const auto formShown = [leastHeight] {
        const QList<QSize> sizes = LauncherRun::shownWindowSizes(qEnvironmentVariable("DISPLAY"), QStringLiteral("Zivivode Demo"));
        return std::any_of(sizes.begin(), sizes.end(), [leastHeight](const QSize &size) { return size.height() >= leastHeight; });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(formShown(), qPrintable(run->output()), ZivivodeTest::EventTimeout);
    saveScreen(QStringLiteral("login-service-unreachable%1.png").arg(server.isEmpty() ? QString() : QLatin1Char('-') + server));
    // With the whole server down the publisher's logo cannot load either, which its image says.
    QStringList warnings = qmlWarnings(run->output());
    if (!server.isEmpty())
        warnings = warnings.filter(QRegularExpression(QStringLiteral("^(?!.*Error Reading Animated Image File http://127\\.0\\.0\\.1:\\d+/cdn/logo)")));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY(!windowShown(QStringLiteral("Error")));
    if (server == QLatin1String("stopped")) {
        // Each request the start-up waited for ended on its answer wait.
        for (const char *line : {"Use the cached project configuration", "The server did not answer: use the cached template release",
                                 "Update check error: 0 No answer within", "Failed load social providers. Error code: 0:No answer within",
                                 "loading widget settings failed No answer within"})
            QVERIFY2(run->hasOutput(QLatin1String(line)), line);
    }
    QVERIFY(run->terminate());
    if (server.isEmpty())
        return;
    QVERIFY(m_backend->resume());
    // The account stays remembered for the next start.
    QCOMPARE(QSettings(settingsPath(), QSettings::IniFormat).value(QStringLiteral("REMEMBER_ME")).toBool(), true);
    QCOMPARE(VantelSDK::readCredential(AccountTarget).secret, QLatin1String(ZivivodeTest::DemoAuth::Password));
}

void tst_LauncherSignIn::useOAuth()
{
    DemoProject project(m_backend.get());
    project.setLoginMode(ZivivodeTest::DemoAuth::Mode::OAuth);
    project.install();
}

// With "remember me" the first run signs in with the saved account over OAuth 2.0 and saves the
// session; the second run restores it with one token request, without the password.
void tst_LauncherSignIn::rememberedOAuthSessionReturns()
{
    useOAuth();
    QVERIFY(VantelSDK::writeCredential(AccountTarget, QLatin1String(ZivivodeTest::DemoAuth::Login),
                                       QLatin1String(ZivivodeTest::DemoAuth::Password)));
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("REMEMBER_ME"), true);
    }
    const QString loginPath = QStringLiteral("/api/oauth2/login");
    const QString tokenPath = QStringLiteral("/api/oauth2/token");
    {
        auto run = startLauncher();
        QVERIFY(run);
        QVERIFY2(run->waitForOutput(GamesStep, ZivivodeTest::EventTimeout), qPrintable(run->output()));
        QCOMPARE(m_backend->requests("POST", loginPath).size(), 1);
        QCOMPARE(m_backend->requests("POST", tokenPath).size(), 1);
        QVERIFY(run->terminate());
    }
    const QJsonObject saved = QJsonDocument::fromJson(VantelSDK::readCredential(AccountTarget + QStringLiteral("Session")).secret.toUtf8()).object();
    QCOMPARE(saved.value(QStringLiteral("type")).toString(), QStringLiteral("VantelOAuth2"));
    const QString refreshToken = saved.value(QStringLiteral("state")).toObject().value(QStringLiteral("refresh_token")).toString();
    QVERIFY(!refreshToken.isEmpty());

    // Without the password: only the saved session can sign in now.
    VantelSDK::deleteCredential(AccountTarget);
    m_backend->clearRequests();
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(GamesStep, ZivivodeTest::EventTimeout), qPrintable(run->output()));
    QVERIFY2(run->waitForOutput(QStringLiteral("Window: main_window"), ZivivodeTest::EventTimeout), qPrintable(run->output()));
    QVERIFY2(!run->hasOutput(LoginWindowShown), qPrintable(run->output()));
    QCOMPARE(m_backend->requests("POST", loginPath).size(), 0);
    const QList<ZivivodeTest::FakeRequest> tokenRequests = m_backend->requests("POST", tokenPath);
    QCOMPARE(tokenRequests.size(), 1);
    const QUrlQuery form(QString::fromLatin1(tokenRequests.constFirst().body));
    QCOMPARE(form.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    QCOMPARE(form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded), refreshToken);
    QVERIFY(!run->hasOutput(refreshToken));
    QVERIFY(run->terminate());
}

// A one-time password in the registry file signs the user in at the next start, once.
void tst_LauncherSignIn::oneTimePasswordSignsInOnce()
{
    const QString otpFile = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf");
    {
        QSettings registry(otpFile, QSettings::IniFormat);
        registry.setValue(QStringLiteral("otp"), QLatin1String(ZivivodeTest::DemoAuth::Otp));
    }
    const QString otpPath = QStringLiteral("/otp/") + QLatin1String(ZivivodeTest::DemoAuth::Otp);
    {
        auto run = startLauncher();
        QVERIFY(run);
        QVERIFY2(run->waitForOutput(GamesStep, ZivivodeTest::EventTimeout), qPrintable(run->output()));
        QCOMPARE(m_backend->requests("GET", otpPath).size(), 1);
        // Its token was checked by using it, and no password went out.
        QCOMPARE(m_backend->requests("POST", QStringLiteral("/api/attributes/users/me/get")).size(), 1);
        QCOMPARE(m_backend->requests("POST", QStringLiteral("/api/login")).size(), 0);
        QVERIFY(!run->hasOutput(QLatin1String(ZivivodeTest::DemoAuth::Otp)));
        QVERIFY(run->terminate());
    }
    QVERIFY(!QSettings(otpFile, QSettings::IniFormat).contains(QStringLiteral("otp")));

    // Used up: the next start waits at the login form.
    m_backend->clearRequests();
    auto run = startLauncher();
    QVERIFY(run);
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Zivivode Demo")), ZivivodeTest::EventTimeout);
    QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/api/widget/settings"), 1, ZivivodeTest::EventTimeout));
    QTest::qWait(1500);
    QCOMPARE(m_backend->requests("GET", otpPath).size(), 0);
    QVERIFY(!run->hasOutput(GamesStep));
    QVERIFY(run->terminate());
}

// A program folder without the embedded browser's library: the launcher says why in its log,
// signs in by itself and shows the main window on the home page, with a message where the page
// would be, without a QML warning, and goes on running until asked to end.
void tst_LauncherSignIn::signsInWithoutTheBrowserLibrary()
{
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("program-without-browser"));
    QVERIFY(LauncherRun::prepareProgramFolder(folder));
    QFile::remove(folder + QStringLiteral("/libZivivodeBrowser.so"));
    QVERIFY(!QFileInfo(folder + QStringLiteral("/libZivivodeBrowser.so")).isSymLink());
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.setHomePage(true);
    project.install();
    QVERIFY(project.writeLauncherConfig(folder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
    QVERIFY(VantelSDK::writeCredential(AccountTarget, QLatin1String(ZivivodeTest::DemoAuth::Login),
                                       QLatin1String(ZivivodeTest::DemoAuth::Password)));
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("REMEMBER_ME"), true);
    }

    LauncherRun run(folder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath}, m_environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("Window: main_window"), ZivivodeTest::EventTimeout), qPrintable(run.output().right(4000)));
    QTRY_VERIFY2_WITH_TIMEOUT(mainWindowShown(), qPrintable(run.output()), ZivivodeTest::EventTimeout);
    QVERIFY2(run.waitForOutput(QStringLiteral("Cannot open the browser library"), ZivivodeTest::EventTimeout), qPrintable(run.output()));
    QVERIFY2(run.waitForOutput(QStringLiteral("Home page res downloaded"), ZivivodeTest::EventTimeout), qPrintable(run.output()));
    // The main window settles (home page, pictures, regions) as in a run with the browser.
    QTest::qWait(1500);
    saveScreen(QStringLiteral("signed-in-without-browser.png"));
    QVERIFY2(run.isRunning(), qPrintable(run.output()));
    QVERIFY2(qmlWarnings(run.output()).isEmpty(), qPrintable(qmlWarnings(run.output()).join(QLatin1Char('\n'))));
    QVERIFY(!windowShown(QStringLiteral("Error")));
    QVERIFY(run.terminate());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LauncherSignIn>(argc, argv);
}

#include "tst_launchersignin.moc"
