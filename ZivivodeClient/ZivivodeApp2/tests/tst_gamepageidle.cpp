// The main window on the game page, left alone after sign-in: it draws only when what it shows
// changes, and its banner carousel, drawn on the processor, changes without sliding. The
// launcher's own start-up, hub and windows against the demo project (the game page of Pocket Orbit
// with its banner carousel) on a private X server, drawn with the back end the launcher picks there
// (the software one: the server's OpenGL is Mesa's rasteriser).

#include "windows/windowcontroller.h"

#include "launcherbackend.h"
#include "launcherwindows.h"

#include "carouselchanges.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

#include <unistd.h>

class tst_GamePageIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void idlePageDrawsOnlyItsChanges();

private:
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }

    LauncherWindows m_launcher;
    QQuickWindow *m_window = nullptr;
};

void tst_GamePageIdle::initTestCase()
{
    m_launcher.start(false);
    m_launcher.signIn();
    m_window = m_launcher.mainWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_window->property("screenName").toString(), QStringLiteral("gameScreen"));
    // Drawn as the launcher draws it here.
    QVERIFY(m_window->rendererInterface());
    QCOMPARE(m_window->rendererInterface()->graphicsApi(), launcherGraphicsApi());
}

void tst_GamePageIdle::cleanupTestCase()
{
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

// Two automatic banner changes in a row, and what the window draws meanwhile: the window is drawn
// on the processor, so each change goes straight to the next banner, drawn in one frame, where a
// slide would draw a frame for every step of it.
void tst_GamePageIdle::idlePageDrawsOnlyItsChanges()
{
    // The banners come in after the page, and a later banners list may make the banner group
    // again: the watch follows the carousel shown until two changes come on one.
    QPointer<QObject> carousel;
    std::unique_ptr<CarouselChanges> watch;
    const auto twoChanges = [&] {
        if (!carousel) {
            QObject *shown = find("advertising_banner_carousel");
            QObject *timer = shown ? find("advertising_banner_timer") : nullptr;
            if (!shown || shown->property("count").toInt() < 2 || !timer || !timer->property("running").toBool())
                return false;
            carousel = shown;
            QmlTestHarness::waitUntilSettled(m_window);
            if (!carousel)
                return false;
            watch = std::make_unique<CarouselChanges>(carousel.data());
        }
        return watch->changes() >= 2;
    };
    QVERIFY(QTest::qWaitFor(twoChanges, 2 * ZivivodeTest::EventTimeout));
    QVERIFY2(watch->waitUntilDrawn(), qPrintable(watch->report()));
    qInfo().noquote() << watch->report();
    QVERIFY2(watch->atOnce(), qPrintable(watch->report()));
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return execTestWithLauncherBackend<tst_GamePageIdle>(argc, argv);
}

#include "tst_gamepageidle.moc"
