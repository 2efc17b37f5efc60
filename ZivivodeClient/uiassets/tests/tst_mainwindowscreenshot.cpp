/*
 * Runs as a Qt Test program that loads the application's QML windows against fixture objects,
 * drives them with property writes, invoked methods and clicks, and saves pictures of the result.
 * Each window test fills the fixtures through demoData() before it creates its window, so the
 * first bindings already see the demo values. init() and cleanup() give every data row its own
 * harness and fail the row if QML warnings are left in the log. Items are found by name and
 * methods invoked by string, so a rename in the QML shows up here only at run time.
 */
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The main window, its menus and dialogs and the settings window on a private X server, left to
// right and right to left, in every state of the game page. The pictures stay in SCREENSHOT_DIR,
// named with "-software" under the software scene graph.
class TestMainWindowScreenshot : public QObject
{
    Q_OBJECT

private:
    // Lives for one data row: built in init(), deleted in cleanup(). Fixture changes made by the
    // left to right row therefore do not reach the right to left one.
    QmlTestHarness *m_harness = nullptr;

    static void shoot(QQuickWindow *window, const QString &name)
    {
        // SCREENSHOT_DIR has to be a macro that expands to a string literal, because
        // QStringLiteral accepts nothing else.
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), name);
    }

    // Fixtures are looked up again on each call rather than cached, so no pointer is kept past the
    // harness that supplied it.
    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *hub() const { return fixture("ZivivodeManager"); }
    // The value comes out null when the property is absent or does not hold a QObject, so the name
    // must match a property of the hub fixture.
    QObject *hubChild(const char *name) const { return hub()->property(name).value<QObject *>(); }

    QObject *createQml(const QByteArray &qml)
    {
        // The URL serves as the document's base: inline QML resolves its own directory to
        // qrc:/fixtures/, which lets demoData() use FixtureGame without importing it.
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    // Two demo games, the first current, with a region list and links; a download under way.
    void demoData(bool rtl)
    {
        // Layout direction is a property of the hub's lang object, so setting it here, before a
        // window exists, makes the window come up in that direction from the start.
        hub()->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        QObject *games = hubChild("gamesController");
        // The model is filled by append() on completion and handed over as an object pointer
        // inside a QVariant, the form in which a QML property takes an object.
        games->setProperty("gamesModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { Component.onCompleted: {\n"
            "append({ id: 1001, name: 'Tide Runner', gameIcon: '' })\n"
            "append({ id: 1002, name: 'Pocket Orbit', gameIcon: '' }) } }\n")));
        QObject *game = createQml("import QtQml 2.2\nFixtureGame {}\n");
        game->setProperty("linkSupport", QStringLiteral("https://127.0.0.1/support"));
        game->setProperty("linkCommunity", QStringLiteral("https://127.0.0.1/community"));
        QObject *maintenance = game->property("maintenance").value<QObject *>();
        maintenance->setProperty("title", QStringLiteral("Scheduled maintenance"));
        maintenance->setProperty("message", QStringLiteral("The servers are being updated. See <a href=\"https://127.0.0.1/status\">the status page</a>."));
        // Set after the links and the maintenance text are in place, so bindings on currentGame
        // never see a half-filled game.
        games->setProperty("currentGame", QVariant::fromValue(game));
        games->setProperty("isGameInstalling", true);
        games->setProperty("gameInstalled", true);
        QObject *dc = hubChild("downloadController");
        // The figures have to agree with each other: 220200960 of 524288000 bytes is 210 of 500
        // MiB, which is 42 percent. Nothing here computes one from another, so change them
        // together.
        dc->setProperty("progress", 42);
        dc->setProperty("loadedSize", 220200960.0);
        dc->setProperty("totalSize", 524288000.0);
        dc->setProperty("loadingSpeed", 1543125.0);
        dc->setProperty("peersCount", 4);
        dc->setProperty("seedsCount", 2);
        dc->setProperty("totalSizeForInstall", 524288000.0);
        dc->setProperty("installedSize", 524288000.0);
        hub()->setProperty("phase", QStringLiteral("Downloading Game Data"));
        QObject *settings = fixture("vApp")->property("settingsManager").value<QObject *>();
        settings->setProperty("loginValue", QStringLiteral("demo@example.test"));
        settings->setProperty("gamePaths", QVariantMap{{QStringLiteral("77/"), QStringLiteral("/home/demo/Games/Tide Runner")}});
    }

private slots:
    void init()
    {
        // Drops warnings logged before this row, so that cleanup() judges only what the row itself
        // caused.
        QmlWarningLog::instance()->take();
        m_harness = new QmlTestHarness;
    }

    void cleanup()
    {
        // The harness goes first, so warnings raised while the QML objects are torn down are also
        // in the log when it is compared with an empty list.
        delete m_harness;
        m_harness = nullptr;
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void mainWindow_data()
    {
        // Qt Test runs the test of the same name once per row, with init() and cleanup() around
        // each run.
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    void mainWindow()
    {
        QFETCH(bool, rtl);
        // Becomes the end of each picture name, so the two rows do not overwrite each other: state
        // play gives MainWindow-play and MainWindow-play-rtl.
        const QString direction = rtl ? QStringLiteral("-rtl") : QString();
        demoData(rtl);
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        QVERIFY(window);
        window->show();
        // An X server maps windows asynchronously; without this wait the first picture could be
        // taken before the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const char *state : {"preinstall", "installation", "checking_updates", "repairing", "play", "update",
                                  "repair", "deinstallation", "buy_game", "processing", "maintenance", "play_in_steam"}) {
            // The state is written straight to the window, so each page is reached without playing
            // through the steps that normally lead to it.
            window->setProperty("gameWindowState", QString::fromLatin1(state));
            shoot(window, QStringLiteral("MainWindow-") + QLatin1String(state) + direction);
        }

        // An update that could not put the game's files back.
        window->setProperty("gameWindowState", QStringLiteral("installation"));
        // Set before the failure is reported, so that whatever handles loadingFailed already finds
        // a repair pending.
        hub()->setProperty("repairNeed", 2);
        const QStringList files{"data/world.pak", "data/music.pak", "bin/tide-runner", "bin/libtide.so",
                                "data/orbit.pak", "redist/runtime-setup.sh", "readme.txt"};
        // The call is matched by name, argument types and order at run time and its result is not
        // looked at. A mismatch would show only as the message window never becoming visible
        // below.
        QMetaObject::invokeMethod(hub(), "loadingFailed",
                                  Q_ARG(QString, QStringLiteral("Could not write data/world.pak: No space left on device")),
                                  Q_ARG(bool, false), Q_ARG(int, 2), Q_ARG(bool, false), Q_ARG(bool, false),
                                  Q_ARG(QVariant, files), Q_ARG(int, 1));
        auto *message = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("main_window_message")));
        QTRY_VERIFY(message->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(message));
        shoot(message, QStringLiteral("ErrorWindow-files-not-put-back") + direction);
        message->close();
        // Closing the message must leave the page in the repair state, although it was in
        // installation when the failure arrived. The options menu picture that follows depends on
        // this.
        QCOMPARE(window->property("gameWindowState").toString(), QStringLiteral("repair"));
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("options_button_area")));
        // The click only starts the opening; polling the opened property runs the event loop until
        // the menu reports that it is open.
        QTRY_VERIFY(QmlTestHarness::findByName(window, QStringLiteral("options_menu"))->property("opened").toBool());
        shoot(window, QStringLiteral("MainWindow-repair-options") + direction);
        QMetaObject::invokeMethod(QmlTestHarness::findByName(window, QStringLiteral("options_menu")), "close");
        // Undoes the pending repair so that the pictures from here on show an ordinary installed
        // game.
        hub()->setProperty("repairNeed", 0);

        window->setProperty("gameWindowState", QStringLiteral("play"));
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("user_menu_area")));
        QTRY_VERIFY(QmlTestHarness::findByName(window, QStringLiteral("user_menu_popup"))->property("opened").toBool());
        shoot(window, QStringLiteral("MainWindow-user-menu") + direction);
        QMetaObject::invokeMethod(QmlTestHarness::findByName(window, QStringLiteral("user_menu_popup")), "close");

        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("options_button_area")));
        QTRY_VERIFY(QmlTestHarness::findByName(window, QStringLiteral("options_menu"))->property("opened").toBool());
        shoot(window, QStringLiteral("MainWindow-options-menu") + direction);
        QMetaObject::invokeMethod(QmlTestHarness::findByName(window, QStringLiteral("options_menu")), "close");

        QObject *page = QmlTestHarness::findByName(window, QStringLiteral("gameScreen"));
        // The dialogs are opened through the page's own functions, looked up by string, so the
        // spelling must be exactly that used in the QML.
        QMetaObject::invokeMethod(page, "install");
        auto *install = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("game_install_window")));
        shoot(install, QStringLiteral("GameInstallWindow") + direction);
        // Has to come before install->close(), since the main window is dimmed only while the
        // dialog is open.
        shoot(window, QStringLiteral("MainWindow-dimmed") + direction);
        install->close();

        QMetaObject::invokeMethod(page, "openUninstall");
        auto *uninstall = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("uninstall_window")));
        shoot(uninstall, QStringLiteral("UninstallWindow") + direction);
        uninstall->close();

        QMetaObject::invokeMethod(page, "openMaintananceWindow");
        auto *maintenance = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("maintenance_window")));
        shoot(maintenance, QStringLiteral("MaintenanceWindow") + direction);
        maintenance->close();
        // Discards the warnings gathered during this test, so cleanup() then sees only those
        // raised while the harness is destroyed.
        QmlWarningLog::instance()->take();
    }

    // The install page while an archive is unpacked and while the permission window waits for
    // the player before the game's redistributables are installed.
    void installPageUnpackingAndWaiting_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    void installPageUnpackingAndWaiting()
    {
        QFETCH(bool, rtl);
        const QString direction = rtl ? QStringLiteral("-rtl") : QString();
        demoData(rtl);
        QObject *dc = hubChild("downloadController");
        // Replaces the download figures from demoData() before the window is created. 193986560
        // bytes is 185 MiB, 37 percent of 500 MiB.
        dc->setProperty("progress", 37);
        dc->setProperty("loadedSize", 193986560.0);
        dc->setProperty("totalSize", 524288000.0);
        hub()->setProperty("phase", QStringLiteral("Unpacking"));
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->setProperty("gameWindowState", QStringLiteral("installation"));
        QObject *bar = QmlTestHarness::findByName(window, QStringLiteral("game_page_progress_bar"));
        // The remainder is 524288000 - 193986560 = 330301440 bytes, and divided by 1048576 that is
        // the 315 in the text. The percentage comes from progress, so both values must stay in
        // step.
        QTRY_COMPARE(bar->property("text").toString(), QStringLiteral("Extracting: 37% 315 Mb remaining"));
        shoot(window, QStringLiteral("MainWindow-unpacking") + direction);

        // Brings the unpacking to its end before the install actions are announced, so the waiting
        // text is not shown over a bar at 37 percent.
        dc->setProperty("progress", 100);
        dc->setProperty("loadedSize", 524288000.0);
        QMetaObject::invokeMethod(dc, "installActionsStarted");
        auto *permission = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("main_window_permission")));
        QTRY_VERIFY(permission->isVisible());
        // Only the start of the text is compared, which leaves the rest of the wording free to
        // change.
        QTRY_VERIFY(bar->property("text").toString().startsWith(QLatin1String("Waiting for your permission")));
        shoot(window, QStringLiteral("MainWindow-waiting-for-player") + direction);
        shoot(permission, QStringLiteral("AskPermissionsWindow-redistributables") + direction);
        permission->close();
        QmlWarningLog::instance()->take();
    }

    // Icons drawn tinted show under both scene graphs: the software one cannot draw the tint and
    // shows the plain image instead.
    void iconsInBothRenderers()
    {
        // The window declares visible: true, so no show() is needed. Its colour is repeated as
        // background below, and the two must stay equal for the brightness test to mean anything.
        QObject *root = createQml(
            "import QtQuick 2.10\nimport QtQuick.Window 2.3\nimport \"qrc:/qml/UI\"\nimport \"qrc:/qml/LoginWindow\"\n"
            "Window {\n"
            "  id: root; width: 360; height: 200; visible: true; color: '#1f2126'\n"
            "  readonly property var s: UIStyleManager.style.login_window\n"
            "  WindowButtonsBar { width: parent.width; style: root.s; titleText: 'Icons' }\n"
            "  VCheckBox { x: 20; y: 50; style: root.s; checked: true; text: 'Checked' }\n"
            "  TransparentTextFieldNew { x: 20; y: 90; width: 200; height: 30; style: root.s; passwordMode: true; text: 'secret' }\n"
            "  RegionsComboBox { x: 20; y: 140; width: 200; style: root.s; currentRegionName: 'Europe'\n"
            "    regionsList: ListModel { ListElement { name: 'Europe'; code: 'eu' } } }\n"
            "  BannerSwitchButton { objectName: 'banner_switch'; x: 280; y: 50; width: 33; height: 71; style: root.s }\n"
            "}\n");
        auto *window = qobject_cast<QQuickWindow *>(root);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        shoot(window, QStringLiteral("Icons"));
        QmlTestHarness::waitForFrame(window);
        // Grabbed once and searched for every icon, so all of them must be visible in this same
        // frame.
        const QImage image = window->grabWindow();
        const QColor background(QStringLiteral("#1f2126"));
        for (const char *name : {"window_button_icon_minimize", "window_button_icon_maximize", "window_button_icon_close",
                                 "checkbox_tick", "password_eye", "regions_arrow", "banner_switch"}) {
            auto *icon = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QLatin1String(name)));
            // The null check comes first, so a missing item fails with its name as the message
            // instead of being dereferenced.
            QVERIFY2(icon && icon->isVisible(), name);
            // Light pixels in the icon's place.
            const QRect area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toAlignedRect()
                                   .intersected(image.rect());
            // Counts pixels more than 80 grey levels above the background. #1f2126 has grey value
            // 33, so a pixel counts from 114 upwards. An icon wholly outside the picture gives an
            // empty area, a count of 0 and a failure.
            int ink = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    ink += qGray(image.pixel(x, y)) > qGray(background.rgb()) + 80 ? 1 : 0;
            }
            QVERIFY2(ink > 0, name);
        }
        // Deleted here, while the harness still exists, because cleanup() runs only after this
        // function returns.
        delete root;
    }

    void settingsWindow_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    void settingsWindow()
    {
        QFETCH(bool, rtl);
        const QString direction = rtl ? QStringLiteral("-rtl") : QString();
        // Unlike the main window tests, this one never empties the warning log, so a single QML
        // warning on the way makes cleanup() fail the row.
        demoData(rtl);
        QObject *auth = hubChild("authManager");
        QVariantList providers;
        for (const char *code : {"google", "facebook", "vk", "twitch"})
            providers << QVariantMap{{QStringLiteral("title"), QLatin1String(code)}};
        // Four providers are offered, and only google and vk are linked further down, so both
        // linked and unlinked accounts are present.
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers));
        hub()->setProperty("licensesModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel {\n"
            "ListElement { head: 'Qt 5.15 (LGPL 3)'; body: 'GNU LESSER GENERAL PUBLIC LICENSE <a href=\"https://127.0.0.1/lgpl\">text</a>' }\n"
            "ListElement { head: 'libtorrent (BSD)'; body: 'Copyright (c) the libtorrent authors' } }\n")));
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/SettingsWindow/SettingsWindow.qml")));
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVariantList linked;
        for (const char *code : {"google", "vk"})
            linked << QVariantMap{{QStringLiteral("provider"), QLatin1String(code)}, {QStringLiteral("full_name"), QStringLiteral("Demo Player")}};
        // Sent once the window exists, so that handlers inside it are already connected when the
        // list arrives.
        QMetaObject::invokeMethod(hub(), "linkedSocialNetworksLoadingSucceeded", Q_ARG(QVariant, linked));
        // Tabs 1 and 2 (sound, chat) are hidden placeholders; they are shot as the window would show them.
        for (int tab : {0, 1, 2, 3, 4}) {
            window->setProperty("selectedTabIndex", tab);
            shoot(window, QStringLiteral("SettingsWindow-tab%1").arg(tab) + direction);
        }

        // The loop above ends on tab 4, and this click relies on that tab still being selected.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("license_show_0")));
        shoot(qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("license_window"))),
              QStringLiteral("LicenseWindow") + direction);
        qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("license_window")))->close();

        window->setProperty("selectedTabIndex", 3);
        // The click needs the item at its place on the newly selected tab, so a frame is awaited
        // after the switch.
        QmlTestHarness::waitForFrame(window);
        // Works because vk is among the accounts reported as linked above.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("settings_disconnect_vk")));
        auto *disconnect = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("disconnect_account_window")));
        shoot(disconnect, QStringLiteral("DisconnectAccountWindow") + direction);
        disconnect->close();

        window->setProperty("selectedTabIndex", 0);
        QmlTestHarness::waitForFrame(window);
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("settings_hardware_acceleration")));
        // The restart window is looked for after the changed setting is confirmed with this
        // button, so the order of the two clicks matters.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("settings_done")));
        auto *restart = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("request_restart_window")));
        shoot(restart, QStringLiteral("RequestRestartWindow") + direction);
        restart->close();
    }
};

// The test class is declared in this source file, so its moc output has to be included at the end,
// after the class definition.
int main(int argc, char **argv)
{
    return execTestOnXvfb<TestMainWindowScreenshot>(argc, argv);
}

#include "tst_mainwindowscreenshot.moc"
