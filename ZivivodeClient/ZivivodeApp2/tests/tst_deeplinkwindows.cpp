// A game link handed to the launcher before its main window can take it (the desktop entry of a
// game clicked while the login window shows, or while the main window is being made after SIGN
// IN) opens that game's page once the main window is there, not the home page: the page the
// Library shows for it, as when the link comes while the main window shows. The link arrives
// as a second start delivers it: through the hand-over file and as the request to show the game.
// The launcher's own start-up, hub and windows against the demo project with its home page. The
// links stay with the process (the link manager, the hub, the settings), so each case runs in a
// process of its own with fresh folders and makes the windows it starts from.

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "deeplinks/deeplinkmanager.h"
#include "hub/zivivodemanager.h"
#include "windows/windowcontroller.h"

#include "launcherwindows.h"

#include "demoauth.h"
#include "demogames.h"

#include "qmltestharness.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

#include <unistd.h>

namespace {

// What a second start with the game's link hands over.
void handOverGameLink(qint64 gameId)
{
    const QString id = QString::number(gameId);
    const QString link = QStringLiteral("v%1:--link--game_window--%2")
                             .arg(VantelSDK::VApplication::instance().configManager()->zivivodeProjectId(), id);
    DeepLinkManager::instance()->processDeepLink(link, true, false);
    DeepLinkManager::instance()->changeGame(id);
}

QQuickWindow *currentWindowNamed(const char *name)
{
    QQuickWindow *window = WindowController::instance()->currentWindow();
    return window && window->objectName() == QLatin1String(name) ? window : nullptr;
}

} // namespace

class tst_DeepLinkWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void linkDuringLoginWindow();
    void linkWhileMainWindowIsMade();
    void linkWhileMainWindowShows();

private:
    // The login window of a fresh start with the home page, the current game Pocket Orbit.
    void start();
    // Signs in from the login window and waits for the main window to show `gameId`'s page, as
    // the Library shows it after a link.
    void signInTo(qint64 gameId);
    // Waits for the main window to show the page of `gameId` that the Library shows: the game's own
    // page when it has one (Tide Runner), else the game page.
    static bool showsGamePage(QQuickWindow *main, qint64 gameId)
    {
        return QTest::qWaitFor([main, gameId] {
            auto *game = main->property("currentGame").value<QObject *>();
            auto *page = game ? game->property("customGamePageDownloader").value<QObject *>() : nullptr;
            const bool ownPage = page && page->property("isExist").toBool();
            return main->property("screenName").toString() == QLatin1String("gameScreen") && game
                && game->property("id").toLongLong() == gameId && shownDocument(main).startsWith(QLatin1String("HTMLGamePage")) == ownPage;
        }, ZivivodeTest::EventTimeout);
    }

    // The type of the screen the main window shows ("GameComponent_QMLTYPE_12", ...).
    static QString shownDocument(QQuickWindow *main)
    {
        auto *screen = main->property("loadedScreen").value<QObject *>();
        return screen ? QString::fromLatin1(screen->metaObject()->className()) : QString();
    }

    static QString describe(QQuickWindow *main)
    {
        auto *game = main->property("currentGame").value<QObject *>();
        return main->property("screenName").toString() + QStringLiteral(" (") + shownDocument(main)
            + QStringLiteral("), game ") + (game ? game->property("id").toString() : QStringLiteral("none"));
    }

    LauncherWindows m_launcher;
};

void tst_DeepLinkWindows::start()
{
    m_launcher.start(true);
    QVERIFY(m_launcher.hub()->homePageEnabled());
    QVERIFY(currentWindowNamed("login_window"));
}

void tst_DeepLinkWindows::signInTo(qint64 gameId)
{
    handOverGameLink(gameId);
    m_launcher.signIn();
    QQuickWindow *main = m_launcher.mainWindow();
    QVERIFY(main);
    QVERIFY2(showsGamePage(main, gameId), qPrintable(describe(main)));
    QCOMPARE(DeepLinkManager::instance()->getLinkType(), DeepLinkManager::LINK_EMPTY);
}

void tst_DeepLinkWindows::cleanupTestCase()
{
    m_launcher.stop();
}

void tst_DeepLinkWindows::linkDuringLoginWindow()
{
    if (ZivivodeTest::ranInFreshProcess())
        return;
    start();
    if (QTest::currentTestFailed())
        return;
    signInTo(ZivivodeTest::DemoGames::TideRunnerId);
}

// After a session that ended on Tide Runner's page, a link to Pocket Orbit.
void tst_DeepLinkWindows::linkWhileMainWindowIsMade()
{
    if (ZivivodeTest::ranInFreshProcess())
        return;
    start();
    if (QTest::currentTestFailed())
        return;
    signInTo(ZivivodeTest::DemoGames::TideRunnerId);
    if (QTest::currentTestFailed())
        return;

    // Back to the login window, signed out.
    QQuickWindow *previous = m_launcher.mainWindow();
    QVERIFY(previous);
    QVERIFY(QMetaObject::invokeMethod(previous, "logoutClicked"));
    QTRY_VERIFY(currentWindowNamed("login_window"));
    QQuickWindow *login = currentWindowNamed("login_window");
    QVERIFY(QTest::qWaitForWindowExposed(login));

    // The link comes between turns of the event loop, as a second start's does: at the first turn
    // where the new main window's document has completed and its page has not started yet (its
    // content comes later), or, when no turn falls there, once the page has started.
    bool delivered = false;
    bool beforeStart = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, &watch, [&] {
        for (QWindow *window : QGuiApplication::allWindows()) {
            if (delivered || window->objectName() != QLatin1String("main_window") || window == previous)
                continue;
            const bool started = window->property("_completed").toBool();
            if (!started && !window->property("_created").toBool())
                continue;
            delivered = true;
            beforeStart = !started;
            handOverGameLink(ZivivodeTest::DemoGames::PocketOrbitId);
        }
    });
    watch.start(0);

    // Sign in through the form again.
    const auto type = [login](const char *field, const char *text) {
        QObject *item = QmlTestHarness::findByName(login, QLatin1String(field));
        QTRY_VERIFY(item && qobject_cast<QQuickItem *>(item)->isVisible());
        QmlTestHarness::waitForFrame(login);
        QmlTestHarness::click(item);
        QTest::keyClick(login, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(login, Qt::Key_Backspace);
        for (const char *c = text; *c; ++c)
            QTest::keyClick(login, *c);
    };
    type("login_input_text_field", ZivivodeTest::DemoAuth::Login);
    type("password_input_text_field", ZivivodeTest::DemoAuth::Password);
    QObject *signInButton = QmlTestHarness::findByName(login, QStringLiteral("login_sign_in_button"));
    QTRY_VERIFY(signInButton->property("isEnabled").toBool());
    QmlTestHarness::click(signInButton);

    QTRY_VERIFY_WITH_TIMEOUT(currentWindowNamed("main_window") && delivered, ZivivodeTest::EventTimeout);
    watch.stop();
    qInfo() << "link delivered before the page started:" << beforeStart;
    QQuickWindow *main = currentWindowNamed("main_window");
    QVERIFY2(showsGamePage(main, ZivivodeTest::DemoGames::PocketOrbitId), qPrintable(describe(main)));
    QCOMPARE(DeepLinkManager::instance()->getLinkType(), DeepLinkManager::LINK_EMPTY);
}

// The same link once the main window shows another game: the same page as when it came before.
void tst_DeepLinkWindows::linkWhileMainWindowShows()
{
    if (ZivivodeTest::ranInFreshProcess())
        return;
    start();
    if (QTest::currentTestFailed())
        return;
    signInTo(ZivivodeTest::DemoGames::PocketOrbitId);
    if (QTest::currentTestFailed())
        return;
    QQuickWindow *main = currentWindowNamed("main_window");
    QVERIFY(main);
    QVERIFY(showsGamePage(main, ZivivodeTest::DemoGames::PocketOrbitId));
    handOverGameLink(ZivivodeTest::DemoGames::TideRunnerId);
    QVERIFY2(showsGamePage(main, ZivivodeTest::DemoGames::TideRunnerId), qPrintable(describe(main)));
    QTRY_COMPARE(DeepLinkManager::instance()->getLinkType(), DeepLinkManager::LINK_EMPTY);
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return execTestOnXvfb<tst_DeepLinkWindows>(argc, argv);
}

#include "tst_deeplinkwindows.moc"
