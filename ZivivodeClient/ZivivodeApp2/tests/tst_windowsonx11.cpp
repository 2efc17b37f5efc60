/*
 * Opens windows of the interface library on a private X server and checks what they show and how
 * one replaces another. initTestCase prepares what the cases share: first the working folder,
 * since the style paths are relative, then the library, the engine, the style and the fonts. The
 * cases open windows through WindowController, photograph them and empty the QML warning log, so
 * that a warning counts for the case that caused it. The permission case swaps a real hub on a
 * fake platform layer in for the fixture and puts the fixture back afterwards.
 */
#include "hub/zivivodemanager.h"
#include "library/uiassets.h"
#include "os/vutils.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "style/uistylemanager.h"
#include "utils/guilibrary.h"
#include "windows/windowcontroller.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

// The interface library's real window documents opened through the window controller on a
// private X server, styled by the shipped style file and fonts of the program's folder. The
// pictures are kept as test artefacts in SCREENSHOT_DIR.
class TestWindowsOnX11 : public QObject
{
    Q_OBJECT

private:
    QQmlApplicationEngine *m_engine = nullptr;
    GuiLibrary *m_gui = nullptr;

    // Gives a null image if the window is not exposed in time, so callers that need the picture
    // test it with isNull.
    static QImage screenshot(QQuickWindow *window, const QString &file)
    {
        if (!QTest::qWaitForWindowExposed(window))
            return QImage();
        // An exposed window need not have drawn its content yet; grabbing without this wait could
        // catch an empty frame.
        QmlTestHarness::waitForFrame(window);
        const QImage image = window->grabWindow();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        image.save(QStringLiteral(SCREENSHOT_DIR "/") + file);
        return image;
    }

    // Counts the distinct colours on every second pixel of every second row, so a 400 by 300
    // picture takes 200 * 150 = 30000 samples. A window filled with one colour gives 1, which is
    // why more than 20 is taken as proof of drawn content.
    static int colours(const QImage &image)
    {
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                seen.insert(image.pixel(x, y));
        }
        return seen.size();
    }

private slots:
    void initTestCase()
    {
        // The program runs in its own folder, where the style file, images and fonts are.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + "/bin"));
        QVERIFY(QFileInfo::exists("UIStyle.json"));

        m_gui = new GuiLibrary(&InitGui, &FreeGui);
        QVERIFY(m_gui->isLoaded());

        m_engine = new QQmlApplicationEngine;
        QmlWarningLog::instance()->watch(m_engine);
        QmlTestHarness::installFixtures(m_engine);

        UIStyleManager *style = UIStyleManager::instance();
        style->loadNewsStyle("data/newsStyle.txt");
        style->loadLicenseStyle("data/licensesStyle.txt");
        style->loadStyle(QDir::currentPath() + "/UIStyle.json", QJsonObject());
        QVERIFY2(!style->isError(), qPrintable(style->errorMessage()));
        QCOMPARE(style->img(style->style().toMap().value("app_icon").toString()),
                 QUrl::fromLocalFile(QDir::currentPath() + "/images/app_icon.svg").toString());
        QVERIFY(style->newsStyle().contains("$FONT_REGULAR"));
        QQmlContext *context = m_engine->rootContext();
        // Fills in the font placeholders of the news style, as the checks before and after the
        // call show, and sets the font properties on the context.
        loadFonts(context);
        QCOMPARE(context->contextProperty("fontRegularFamily").toString(), QString("DejaVu Sans"));
        QVERIFY(!style->newsStyle().contains("$FONT_"));

        context->setContextProperty("UIStyleManager", style);
        context->setContextProperty("WindowController", WindowController::instance());
        WindowController::instance()->setEngine(m_engine);
        // Drops what the preparation itself logged, so the first case starts with an empty list.
        QmlWarningLog::instance()->take();
    }

    void cleanupTestCase()
    {
        WindowController::instance()->exit();
        // deleteLater only queues an event, and no event loop runs here. Sending the queued
        // deletions now destroys the windows while their engine still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_engine;
        delete m_gui;
    }

    // The error window shows the message set before it opens; a second window replaces it.
    void errorWindowThenPermissionWindow()
    {
        const QString message = "File UIStyle.json isn't exist. Zivivode will be closed.";
        m_engine->rootContext()->setContextProperty("errorMessage", message);
        WindowController *controller = WindowController::instance();
        controller->openErrorWindow();
        QPointer<QQuickWindow> error = controller->currentWindow();
        QVERIFY(error);
        QObject *text = QmlTestHarness::findByName(error, "error_message_text");
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), message);

        const QImage errorImage = screenshot(error, "zivivode-FileErrorWindow.png");
        QVERIFY(!errorImage.isNull());
        // The picture is in device pixels and the window size is not: 400 by 300 at a ratio of 2
        // gives 800 by 600.
        QCOMPARE(errorImage.size(), error->size() * error->devicePixelRatio());
        QVERIFY2(colours(errorImage) > 20, qPrintable(QString::number(colours(errorImage))));
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());

        controller->openAskPermissionsWindow();
        QPointer<QQuickWindow> permission = controller->currentWindow();
        QVERIFY(permission && permission != error);
        QVERIFY(!error->isVisible());
        const QImage permissionImage = screenshot(permission, "zivivode-AskPermissionsWindow.png");
        QVERIFY(!permissionImage.isNull());
        QVERIFY(colours(permissionImage) > 20);
        // The replaced window is hidden at once but deleted through the event queue; after this
        // call the QPointer must have become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!error);

        int shown = 0;
        for (QWindow *window : QGuiApplication::topLevelWindows())
            shown += window->isVisible() ? 1 : 0;
        QCOMPARE(shown, 1);
        // The shipped style gives every image the document asks for.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // The permission window of a launcher whose folder the user cannot write to, on the real hub:
    // "Allow" runs the elevation layer; refused, the window stays and says why; granted, the
    // self-update window follows.
    void permissionWindowAllow_data()
    {
        QTest::addColumn<int>("elevatedExit");
        QTest::addColumn<QString>("said");
        QTest::newRow("refused") << 126 << "administrator rights were not granted";
        QTest::newRow("cannot be asked for") << -1 << "administrator rights cannot be asked for (pkexec cannot be started)";
        QTest::newRow("granted") << 0 << QString();
    }

    void permissionWindowAllow()
    {
        QFETCH(int, elevatedExit);
        QFETCH(QString, said);
        QStringList commands;
        VantelSDK::VUtils::Platform platform;
        platform.effectiveUid = [] { return 1000u; };
        platform.canCreateFileIn = [](const QString &) { return false; };
        // Each command is recorded, and whatever is not pkexec fails with 1. The plain attempt is
        // therefore refused first, and the row's exit code decides only the second, elevated one.
        platform.runAndWait = [&commands, elevatedExit](const QStringList &argv) {
            commands << argv.join(QLatin1Char(' '));
            return argv.first().endsWith(QLatin1String("/pkexec")) ? elevatedExit : 1;
        };
        VantelSDK::VUtils::setPlatform(platform);
        QQmlContext *context = m_engine->rootContext();
        // Kept so that the fixture hub can be put back before the real one is destroyed.
        const QVariant fixtureHub = context->contextProperty("ZivivodeManager");
        {
            ZivivodeManager hub;
            QVERIFY(hub.needElevate());
            QVERIFY(hub.pathController());
            context->setContextProperty("ZivivodeManager", &hub);
            WindowController *controller = WindowController::instance();
            controller->openAskPermissionsWindow();
            QPointer<QQuickWindow> window = controller->currentWindow();
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QmlTestHarness::click(QmlTestHarness::findByName(window, "ask_permissions_accept_button"));

            const QString folder = QDir::currentPath();
            QCOMPARE(commands.size(), 2);
            QVERIFY2(commands.at(0).contains(QStringLiteral("chown -R ")) && commands.at(0).endsWith(QStringLiteral("-- ") + folder),
                     qPrintable(commands.at(0)));
            // section drops the program from the first command: "/bin/chown -R x -- /f" leaves "-R
            // x -- /f". The elevated command has to end with those same arguments.
            QVERIFY2(commands.at(1).contains(QStringLiteral("/pkexec ")) && commands.at(1).endsWith(commands.at(0).section(QLatin1Char(' '), 1)),
                     qPrintable(commands.at(1)));
            if (said.isEmpty()) {
                QVERIFY(controller->currentWindow() != window.data());
                QCOMPARE(controller->currentWindow()->objectName(), QStringLiteral("zivivode_update_window"));
            } else {
                QCOMPARE(controller->currentWindow(), window.data());
                const QString message = QmlTestHarness::findByName(window, "ask_permissions_message")->property("text").toString();
                QCOMPARE(message, QStringLiteral("The folder %1 cannot be written to, and it could not be given to you: %2").arg(folder, said));
                screenshot(window, QStringLiteral("zivivode-AskPermissionsWindow-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
            }
            // The document is bound to the local hub, so the window is closed, its deletion
            // carried out and the property reset before the block ends and destroys the hub.
            controller->exit();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            context->setContextProperty("ZivivodeManager", fixtureHub);
        }
        // The platform functions are process-wide, and the fake one would otherwise answer for
        // later rows too.
        VantelSDK::VUtils::setPlatform(VantelSDK::VUtils::defaultPlatform());
        // Messages of the real hub's first use are not the documents' concern here.
        QmlWarningLog::instance()->take();
    }
};

int main(int argc, char **argv)
{
    return execTestOnXvfb<TestWindowsOnX11>(argc, argv);
}

#include "tst_windowsonx11.moc"
