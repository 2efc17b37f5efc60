// The web-game host with the window document of the interface library: the game page opens
// signed and with its start-up script, started() comes once, and closing the window ends its
// engine, all without a QML warning.

#include "web/gamewebconfig.h"
#include "web/webengineprocess.h"

#include "fakebackend.h"
#include "gamesfixture.h"
#include "hub/zivivodemanager.h"
#include "style/uistylemanager.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "library/uiassets.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtWebEngine/qtwebengineglobal.h>

namespace {

// Filled by collectQmlWarnings() and compared with an empty list as the last check of
// signedGamePage().
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

// Records and then passes every message on, so the test's log stays complete whether or not a
// message counts.
void collectQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only text naming a qrc:/ document counts; warnings from elsewhere do not fail the test.
    if (type >= QtWarningMsg && message.contains(QLatin1String("qrc:/")))
        qmlWarnings << message;
    previousHandler(type, context, message);
}

} // namespace

class tst_WebGameWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("WebGameWindowTest"));
        InitGui();
        m_demo.start();
        previousHandler = qInstallMessageHandler(collectQmlWarnings);
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void signedGamePage()
    {
        // The page copies the token into its title, where the test can read it from outside. The
        // inline script runs while the page loads, so zivivodeParams must exist before it;
        // otherwise the title becomes 'none' and the wait for "h.p.s" times out.
        m_demo.backend->expect("GET", QStringLiteral("/webgame"), ZivivodeTest::FakeReply::ok(
            "<html><head><link rel=icon href=/webgame/icon.png></head><body><script>"
            "document.title = window.zivivodeParams ? window.zivivodeParams.jwt_token : 'none'</script></body></html>",
            "text/html"));
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        core.configManager()->initConfigurationValues(QJsonObject{{QStringLiteral("use_jwt_in_js"), true}}, QJsonObject());
        core.settingsManager()->setJWT(QStringLiteral("h.p.s"));

        ZivivodeManager hub;
        Vantel::WebEngineProcess host(&hub);
        QSignalSpy started(&host, &Vantel::WebEngineProcess::started);
        QSignalSpy finished(&host, &Vantel::WebEngineProcess::finished);
        QSignalSpy failed(&host, &Vantel::WebEngineProcess::errorOccurred);
        // The window's style and fonts come from the program's folder, as in the launcher.
        const QString workingFolder = QDir::currentPath();
        // The style path below is built from the current folder, so the change must come before
        // loadStyle() and last through start().
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin")));
        UIStyleManager::instance()->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), QJsonObject());
        host.start(Vantel::GameWebConfigParser().parse(QVariantMap{
                       {QStringLiteral("address"), m_demo.backend->url(QStringLiteral("/webgame")).toString()}}),
                   QStringLiteral("Sky Loom"));
        QVERIFY(QDir::setCurrent(workingFolder));
        // Checked without waiting: start() must have made the engine and its window by the time it
        // returns.
        QCOMPARE(host.engines().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(host.engines().first()->rootObjects().value(0));
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Sky Loom"));
        QObject *view = window->findChild<QObject *>(QStringLiteral("web_game_view"));
        QVERIFY(view);
        // The page loads asynchronously, hence the wait.
        QTRY_COMPARE(view->property("title").toString(), QStringLiteral("h.p.s"));
        QCOMPARE(started.size(), 1);
        // The title has already come from the served page, so first() has a request to return.
        QCOMPARE(m_demo.backend->requests("GET", QStringLiteral("/webgame")).first().header("Authorization"),
                 QByteArray("Bearer h.p.s"));
        QTRY_VERIFY(!m_demo.backend->requests("GET", QStringLiteral("/webgame/icon.png")).isEmpty());
        // The icon lies on the same host as the page, yet its request must not carry the token.
        QVERIFY(!m_demo.backend->requests("GET", QStringLiteral("/webgame/icon.png")).first().hasHeader("Authorization"));

        window->close();
        // finished() has to come during close() itself, while the engine may go later, from the
        // event loop.
        QCOMPARE(finished.size(), 1);
        QTRY_COMPARE(host.engines().size(), 0);
        QCOMPARE(failed.size(), 0);
        // The settings belong to the shared VApplication instance and would outlast this case.
        core.settingsManager()->setJWT(QString());
        // Compared last so that warnings raised while the window and engine close count too.
        QCOMPARE(qmlWarnings, QStringList());
    }

private:
    GamesFixture::DemoBackend m_demo;
};

int main(int argc, char **argv)
{
    // Must precede the application object, because it sets up the OpenGL context sharing that web
    // views need.
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    tst_WebGameWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_webgamewindow.moc"
