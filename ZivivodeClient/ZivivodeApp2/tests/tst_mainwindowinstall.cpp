// End to end through the main window: the launcher's own hub, download controller and engine, set
// up by its start-up routines, against the demo project on a loopback backend; QtTest clicks on the
// window's items found by object name. Pocket Orbit is installed from its page through the install
// window, gets its entry in the desktop's menu, is played and uninstalled through the uninstall
// window; a paced install is stopped from the
// page; its North American build (7-Zip volumes, redistributables) is installed and updated with
// the user's consent in the permission window, and an update whose installer is refused or fails
// ends in an error window that says why. Any QML warning fails the test. It runs on a private X server, where
// the pictures it keeps of the windows are drawn. What a case installs stays in its folders and its
// launcher, so each case runs in a process of its own with fresh folders, signed in anew.

#include "download/downloadcontroller.h"
#include "hub/zivivodemanager.h"
#include "regions/regionscontroller.h"
#include "uninstall/uninstallcontroller.h"

#include "launcherwindows.h"

#include "demoengine.h"
#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "os/updatejournal.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using ZivivodeTest::DemoGames;

class tst_MainWindowInstall : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cleanupTestCase();
    void installPlayUninstall();
    void stopDuringTheDownload();
    void splitBuildWithRedistributables();
    void updateWhoseInstallerFails_data();
    void updateWhoseInstallerFails();
    void updateThatLosesItsServer();
    void updateOfAGameWithALinkedDataFolder();
    void linksAtTheDownloadsTargets();
    void installAndRepairThatLoseTheirServer();
    void fullDiskAtTheRegionsFolder();

public slots:
    // The progress bar's texts as they change.
    void recordText() { m_texts << sender()->property("text").toString(); }
    void recordProgress() { m_progress << sender()->property("progress").toInt(); }
    // The main button's text of each frame the window draws, when it changed.
    void recordButtonText()
    {
        const QString text = mainButtonText();
        if (m_buttonTexts.isEmpty() || m_buttonTexts.constLast() != text)
            m_buttonTexts << text;
    }
    // The progress bar's text of each frame the window draws, when it changed: what the user sees.
    void recordShownText()
    {
        const QString text = find("game_page_progress_bar")->property("text").toString();
        if (m_shownTexts.isEmpty() || m_shownTexts.constLast() != text)
            m_shownTexts << text;
    }

private:
    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }
    // Pocket Orbit's region in the demo (its first).
    static QString eu() { return QStringLiteral("eu"); }
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }
    QQuickWindow *findWindow(const char *name) const { return qobject_cast<QQuickWindow *>(find(name)); }
    QString state() const { return m_window->property("gameWindowState").toString(); }
    QString mainButtonText() const { return find("game_page_main_button")->property("text").toString(); }
    bool mainButtonEnabled() const { return find("game_page_main_button")->property("isEnabled").toBool(); }
    bool visibleItem(const char *name) const
    {
        auto *item = qobject_cast<QQuickItem *>(find(name));
        return item && item->isVisible();
    }
    // In the process the case runs in: the launcher started and signed in, its main window on the
    // game page, true. False in the process that ran the case in another one, and when the start
    // failed.
    bool startInFreshProcess();
    void start();
    // INSTALL on the page, then Install in the install window, which starts the first install.
    void installFromThePage(const QString &region = eu());
    // Continue in the permission window once it shows.
    void agreeToInstallers();
    // Installs build 60 of the split region from its page, which then offers UPDATE to 61.
    void installSplitRegionAt60();
    // Starts a load with `click` while the archive's servers send three blocks and then answer no
    // more; checks that the page tells of the stall until the load fails with `failure`, and that
    // the verified blocks stay. Then, with the servers back, the same click goes on from them.
    void loseTheServerAndResume(const std::function<void()> &click, const QString &failure, const QString &after);
    // UPDATE on the page, Continue in the permission window; the update succeeds and PLAY comes.
    void updateFromThePage();
    // Options, Uninstall and the uninstall window's button; waits until the game is gone.
    void uninstallFromThePage();
    QString gamePath(const QString &region = eu()) const
    {
        return settings()->gamePath(DemoGames::PocketOrbitProject, region);
    }
    // The desktop's menu entries below the user's applications folder that open a game's page.
    static QStringList menuEntries();
    QString tempPath() const { return tempPathOf(eu()); }
    QString tempPathOf(const QString &region) const
    {
        return settings()->gameTempPath(DemoGames::PocketOrbitProject, region);
    }
    QString partialPath() const { return tempPath() + QStringLiteral("game.7z_download"); }
    qint64 partialSize() const { return QFileInfo(partialPath()).size(); }
    static QStringList filesBelow(const QString &folder);
    // Saves what the window shows as <name>-software.png in the screenshots folder.
    static void shoot(QQuickWindow *window, const char *name)
    {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), QLatin1String(name));
    }

    LauncherWindows m_launcher;
    ZivivodeTest::DemoProject *m_project = nullptr;
    ZivivodeManager *m_hub = nullptr;
    QQuickWindow *m_window = nullptr;
    QStringList m_texts;
    QList<int> m_progress;
    QStringList m_shownTexts;
    QStringList m_buttonTexts;
};

namespace {

// A path as the engine's messages name it: isolated left to right (U+2066 ... U+2069).
QString isolated(const QString &path)
{
    return QChar(0x2066) + path + QChar(0x2069);
}

// The percentages of the texts that start with `start` followed by a number and "%", in order.
QList<int> percentsOf(const QStringList &texts, const QString &start)
{
    QList<int> percents;
    for (const QString &text : texts) {
        if (!text.startsWith(start))
            continue;
        bool ok = false;
        const int percent = text.mid(start.size()).section(QLatin1Char('%'), 0, 0).toInt(&ok);
        if (ok)
            percents << percent;
    }
    return percents;
}

const QString kWaiting = QStringLiteral("Waiting for your permission to install additional software");

} // namespace

bool tst_MainWindowInstall::startInFreshProcess()
{
    if (ZivivodeTest::ranInFreshProcess())
        return false;
    start();
    return !QTest::currentTestFailed();
}

void tst_MainWindowInstall::start()
{
    m_launcher.start();
    if (QTest::currentTestFailed())
        return;
    m_launcher.signIn();
    m_window = m_launcher.mainWindow();
    QVERIFY(m_window);
    m_hub = m_launcher.hub();
    m_project = m_launcher.project();
    QTRY_COMPARE(m_window->property("screenName").toString(), QStringLiteral("gameScreen"));
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_MainWindowInstall::cleanup()
{
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_MainWindowInstall::cleanupTestCase()
{
    if (m_hub && m_hub->isLoadRunning()) {
        QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
        m_hub->stopLoad();
        if (stopped.isEmpty())
            stopped.wait(ZivivodeTest::EventTimeout);
    }
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

QStringList tst_MainWindowInstall::filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

QStringList tst_MainWindowInstall::menuEntries()
{
    QStringList entries;
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    QDirIterator it(applications, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("--link--game_window--"))
            entries << QDir(applications).relativeFilePath(file.fileName());
    }
    return entries;
}

void tst_MainWindowInstall::installFromThePage(const QString &region)
{
    QTRY_COMPARE(state(), QStringLiteral("preinstall"));
    QCOMPARE(mainButtonText(), QStringLiteral("INSTALL"));
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QQuickWindow *install = findWindow("game_install_window");
    QVERIFY(install);
    QTRY_VERIFY(install->isVisible());
    QVERIFY(m_window->property("shadowVisible").toBool());
    // The size of the build is asked for; Install waits for it.
    QObject *required = QmlTestHarness::findByName(install, QStringLiteral("install_required_size"));
    QTRY_VERIFY_WITH_TIMEOUT(install->property("installEnabled").toBool(), ZivivodeTest::EventTimeout);
    DownloadController *download = m_hub->downloadController();
    QVERIFY(download->totalSizeForInstall() >= ZivivodeTest::DemoEngine::extractedSize());
    QCOMPARE(required->property("text").toString(), download->getFormattedDataSize(download->totalSizeForInstall()));
    // The desktop's menu entry is offered, ticked.
    QObject *menuEntry = QmlTestHarness::findByName(install, QStringLiteral("install_shortcut"));
    QVERIFY(menuEntry && menuEntry->property("visible").toBool() && menuEntry->property("checked").toBool());
    QCOMPARE(menuEntry->property("text").toString(), QStringLiteral("Create a menu entry"));
    shoot(install, "e2e-GameInstallWindow");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(install, QStringLiteral("install_button")));
    QTRY_VERIFY(!install->isVisible());
    QVERIFY(!m_window->property("shadowVisible").toBool());
    QCOMPARE(state(), QStringLiteral("installation"));
    QVERIFY(gamePath(region).startsWith(QDir::homePath() + QLatin1Char('/')));
}

// Installs, plays and uninstalls the game the way a user does, reading the page as it goes.
void tst_MainWindowInstall::installPlayUninstall()
{
    if (!startInFreshProcess())
        return;
    QObject *bar = find("game_page_progress_bar");
    QVERIFY(bar);
    m_texts.clear();
    m_progress.clear();
    QVERIFY(connect(bar, SIGNAL(textChanged()), this, SLOT(recordText())));
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    m_project->engine()->setCdnRate(8 * 1024 * 1024);
    // No newer build is published: once installed, the game is offered to play.
    m_project->engine()->setUpdatePublished(false);
    const auto published = qScopeGuard([this] { m_project->engine()->setUpdatePublished(true); });
    installFromThePage();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(visibleItem("game_page_progress"));
    QCOMPARE(mainButtonText(), QStringLiteral("BUSY"));
    QVERIFY(!mainButtonEnabled());
    // The download's progress shows in figures while it runs: read from the bar's recorded texts
    // and values, the download being over by the time this thread looks, on a busy machine.
    QVERIFY(connect(bar, SIGNAL(progressChanged()), this, SLOT(recordProgress())));
    const auto downloadingText = [this] {
        for (const QString &text : qAsConst(m_texts)) {
            if (text.startsWith(QLatin1String("Downloading: ")))
                return text;
        }
        return QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!downloadingText().isEmpty(), ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_progress.cbegin(), m_progress.cend(), [](int value) { return value > 0; }),
                             ZivivodeTest::EventTimeout);
    shoot(m_window, "e2e-MainWindow-downloading");
    const QString downloading = downloadingText();
    QVERIFY2(downloading.contains(QLatin1String(" of 24 MB")) || downloading.contains(QLatin1String(" of 25 MB")),
             qPrintable(downloading));
    // The signal may come while an earlier check spins the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0, ZivivodeTest::EventTimeout);
    disconnect(bar, SIGNAL(textChanged()), this, SLOT(recordText()));
    disconnect(bar, SIGNAL(progressChanged()), this, SLOT(recordProgress()));
    QTRY_COMPARE(state(), QStringLiteral("play"));
    bool extracting = false;
    for (const QString &text : qAsConst(m_texts))
        extracting = extracting || text.startsWith(QLatin1String("Extracting: "));
    QVERIFY2(extracting, qPrintable(m_texts.join(QLatin1Char('|'))));
    QVERIFY(!visibleItem("game_page_progress"));
    QCOMPARE(mainButtonText(), QStringLiteral("PLAY"));
    QVERIFY(mainButtonEnabled());
    shoot(m_window, "e2e-MainWindow-play");
    // The game has its entry in the desktop's menu, which opens its page in the launcher.
    QTRY_COMPARE_WITH_TIMEOUT(menuEntries(), QStringList{QStringLiteral("Zivivode Demo/Pocket Orbit.desktop")}, ZivivodeTest::EventTimeout);
    const QMap<QString, QByteArray> files = ZivivodeTest::DemoEngine::files();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(QFileInfo::exists(gamePath() + it.key()), qPrintable(it.key()));

    // Playing: the page says so and the window does not close while the game runs.
    QSignalSpy active(m_hub, &ZivivodeManager::GameProcessIsActiveChanged);
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->gameProcessIsActive(), ZivivodeTest::EventTimeout);
    QCOMPARE(mainButtonText(), QStringLiteral("IN GAME"));
    QVERIFY(!mainButtonEnabled());
    shoot(m_window, "e2e-MainWindow-in-game");
    m_window->close();
    QVERIFY(m_window->isVisible());
    QQuickWindow *refusal = findWindow("main_window_cant_close");
    QTRY_VERIFY(refusal->isVisible());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(refusal, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!refusal->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->gameProcessIsActive(), ZivivodeTest::EventTimeout);
    QCOMPARE(mainButtonText(), QStringLiteral("PLAY"));
    QVERIFY(m_window->isVisible());

    // Uninstalling through the Options menu and the uninstall window.
    QmlTestHarness::clickWhenShown(find("options_button_area"));
    QTRY_VERIFY(find("options_menu")->property("opened").toBool());
    QmlTestHarness::clickWhenShown(find("options_uninstall"));
    QQuickWindow *uninstall = findWindow("uninstall_window");
    QTRY_VERIFY(uninstall->isVisible());
    QVERIFY(QmlTestHarness::findByName(uninstall, QStringLiteral("uninstall_text"))->property("text").toString().endsWith(isolated(gamePath())));
    shoot(uninstall, "e2e-UninstallWindow");
    const QString folder = gamePath();
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(uninstall, QStringLiteral("uninstall_button")));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), ZivivodeTest::EventTimeout);
    QTRY_COMPARE(state(), QStringLiteral("preinstall"));
    QCOMPARE(mainButtonText(), QStringLiteral("INSTALL"));
    // INSTALL comes back once the uninstallation has ended (menu entry and update folder too).
    QTRY_VERIFY(mainButtonEnabled());
    QVERIFY(!m_window->property("shadowVisible").toBool());
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, eu()));
    QCOMPARE(menuEntries(), QStringList());
    // It was the product's only entry: its menu folder is gone too.
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
                               + QStringLiteral("/Zivivode Demo")));
}

// Stop on the page while the archive arrives slowly. The archive comes over HTTP ("Downloading
// Files"): a phase the page may stop but offers no pause in.
void tst_MainWindowInstall::stopDuringTheDownload()
{
    if (!startInFreshProcess())
        return;
    m_project->engine()->setCdnRate(1024 * 1024);
    installFromThePage();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::verifiedDownloadSize(partialPath()) > 0, ZivivodeTest::EventTimeout);
    QCOMPARE(m_hub->phase(), QStringLiteral("Downloading Files"));
    QTRY_VERIFY(visibleItem("game_page_stop"));
    QVERIFY(!visibleItem("game_page_pause"));
    QVERIFY(find("game_page_progress_bar")->property("text").toString().startsWith(QLatin1String("Downloading: ")));

    QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
    const QString game = gamePath();
    // The whole blocks stay; the bytes of a block under way go.
    const qint64 before = ZivivodeTest::verifiedDownloadSize(partialPath());
    QmlTestHarness::clickWhenShown(find("game_page_stop"));
    QTRY_VERIFY_WITH_TIMEOUT(stopped.count() > 0, ZivivodeTest::EventTimeout);
    QTRY_COMPARE(state(), QStringLiteral("preinstall"));
    QCOMPARE(mainButtonText(), QStringLiteral("INSTALL"));
    // INSTALL comes back once the stopped install's leftovers are removed.
    QTRY_VERIFY(mainButtonEnabled());
    QVERIFY(!visibleItem("game_page_progress"));
    // Nothing more arrives, and a stopped first install leaves no game files.
    QTRY_VERIFY_WITH_TIMEOUT(filesBelow(game).isEmpty(), ZivivodeTest::EventTimeout);
    const qint64 kept = partialSize();
    QVERIFY(kept >= before);
    QTest::qWait(1500);
    QCOMPARE(partialSize(), kept);
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, eu()));
}

// Pocket Orbit's North American build as a user meets it: chosen in the region box, it comes in
// 7-Zip volumes with a redistributable whose installation the user agrees to in the permission
// window; the update found next is a patch that brings a second redistributable and runs both.
// The uninstallation leaves no folder of the region behind.
void tst_MainWindowInstall::splitBuildWithRedistributables()
{
    if (!startInFreshProcess())
        return;
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    m_project->engine()->setCdnRate(16 * 1024 * 1024);
    m_hub->regionsController()->updateCurrentRegionByCode(us);
    QTRY_COMPARE(m_hub->regionsController()->currentRegion().regionCode(), us);
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    installFromThePage(us);
    if (QTest::currentTestFailed())
        return;
    const QString game = gamePath(us);
    const QString runtimeLog = game + QStringLiteral("redist/orbit-runtime.log");
    const QString voiceLog = game + QStringLiteral("redist/orbit-voice.log");
    const QByteArray ran = "installed (arguments: --quiet --from-launcher)\n";

    // The volumes arrive and are unpacked, the bar showing the unpack's own figures as they rise;
    // then the launcher asks before it runs the installer, and the page says that it waits. A busy
    // machine may draw no frame during the short unpack: that the bar got the unpack's figures is
    // seen in its texts as they change, their order in the frames drawn (a text between two
    // bindings' updates is never drawn).
    QObject *bar = find("game_page_progress_bar");
    m_texts.clear();
    QVERIFY(connect(bar, SIGNAL(textChanged()), this, SLOT(recordText())));
    m_shownTexts.clear();
    QMetaObject::Connection frames = connect(m_window, &QQuickWindow::afterAnimating, this,
                                             &tst_MainWindowInstall::recordShownText, Qt::DirectConnection);
    QQuickWindow *permission = findWindow("main_window_permission");
    QVERIFY(permission);
    QTRY_VERIFY_WITH_TIMEOUT(permission->isVisible(), ZivivodeTest::EventTimeout);
    QVERIFY(m_window->property("shadowVisible").toBool());
    QVERIFY(!QFileInfo::exists(runtimeLog));
    QVERIFY(QFileInfo::exists(game + QStringLiteral("data/orbit.pak")));
    QTRY_VERIFY2(bar->property("text").toString().startsWith(kWaiting), qPrintable(bar->property("text").toString()));
    QTRY_VERIFY2(!m_shownTexts.isEmpty() && m_shownTexts.constLast().startsWith(kWaiting),
                 qPrintable(m_shownTexts.join(QLatin1Char('|'))));
    disconnect(frames);
    disconnect(bar, SIGNAL(textChanged()), this, SLOT(recordText()));
    // The unpack shows its own figures: the percentage rises while the unpacked size left falls;
    // neither the download's figures nor none at all come first.
    QVERIFY2(!percentsOf(m_texts, QStringLiteral("Extracting: ")).isEmpty(), qPrintable(m_texts.join(QLatin1Char('|'))));
    const QList<int> unpacking = percentsOf(m_shownTexts, QStringLiteral("Extracting: "));
    QVERIFY2(std::is_sorted(unpacking.cbegin(), unpacking.cend()), qPrintable(m_shownTexts.join(QLatin1Char('|'))));
    QList<double> left;
    for (const QString &text : qAsConst(m_shownTexts)) {
        if (text.startsWith(QLatin1String("Extracting: ")))
            left.prepend(text.section(QLatin1Char(' '), 2, 2).toDouble());
    }
    QVERIFY2(std::is_sorted(left.cbegin(), left.cend()), qPrintable(m_shownTexts.join(QLatin1Char('|'))));
    // Meanwhile the bar shows the unpack done.
    QTRY_COMPARE(bar->property("progress").toInt(), 100);
    shoot(m_window, "e2e-MainWindow-waiting-for-player");
    shoot(permission, "e2e-AskPermissionsWindow");
    m_buttonTexts.clear();
    frames = connect(m_window, &QQuickWindow::afterAnimating, this, &tst_MainWindowInstall::recordButtonText,
                     Qt::DirectConnection);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(permission, QStringLiteral("ask_permissions_accept_button")));
    QTRY_VERIFY(!permission->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    // Build 61 is published: once 60 is installed the page asks for an update, as on entering it,
    // and offers UPDATE; PLAY, which would start build 60, is never shown meanwhile.
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("update"), ZivivodeTest::EventTimeout);
    QCOMPARE(mainButtonText(), QStringLiteral("UPDATE"));
    QTRY_VERIFY(!m_buttonTexts.isEmpty() && m_buttonTexts.constLast() == QLatin1String("UPDATE"));
    disconnect(frames);
    QVERIFY2(!m_buttonTexts.contains(QStringLiteral("PLAY")), qPrintable(m_buttonTexts.join(QLatin1Char('|'))));
    shoot(m_window, "e2e-MainWindow-update");
    QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran);
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=60"));
    const QMap<QString, QByteArray> files60 = ZivivodeTest::DemoEngine::files60();
    for (auto it = files60.cbegin(); it != files60.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));

    // UPDATE: the permission window again, and the patch.
    finished.clear();
    m_shownTexts.clear();
    frames = connect(m_window, &QQuickWindow::afterAnimating, this, &tst_MainWindowInstall::recordShownText,
                     Qt::DirectConnection);
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    QTRY_VERIFY_WITH_TIMEOUT(permission->isVisible(), ZivivodeTest::EventTimeout);
    QTRY_VERIFY2(!m_shownTexts.isEmpty() && m_shownTexts.constLast().startsWith(kWaiting),
                 qPrintable(m_shownTexts.join(QLatin1Char('|'))));
    disconnect(frames);
    const QList<int> patching = percentsOf(m_shownTexts, QStringLiteral("Applying patch: "));
    QVERIFY2(std::is_sorted(patching.cbegin(), patching.cend()), qPrintable(m_shownTexts.join(QLatin1Char('|'))));
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(permission, QStringLiteral("ask_permissions_accept_button")));
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QTRY_COMPARE(state(), QStringLiteral("play"));
    QCOMPARE(mainButtonText(), QStringLiteral("PLAY"));
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
    QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran);
    QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran);
    const QMap<QString, QByteArray> files61 = ZivivodeTest::DemoEngine::files61();
    for (auto it = files61.cbegin(); it != files61.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
    shoot(m_window, "e2e-MainWindow-updated");

    // Uninstalled, nothing of the region's folders stays.
    const QString region = QFileInfo(QDir::cleanPath(game)).path();
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->uninstallController()->isBusy(), ZivivodeTest::EventTimeout);
    QmlTestHarness::clickWhenShown(find("options_button_area"));
    QTRY_VERIFY(find("options_menu")->property("opened").toBool());
    QmlTestHarness::clickWhenShown(find("options_uninstall"));
    QQuickWindow *uninstall = findWindow("uninstall_window");
    QTRY_VERIFY(uninstall->isVisible());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(uninstall, QStringLiteral("uninstall_button")));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("preinstall"), ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(region), ZivivodeTest::EventTimeout);
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
}

void tst_MainWindowInstall::agreeToInstallers()
{
    QQuickWindow *permission = findWindow("main_window_permission");
    QVERIFY(permission);
    QTRY_VERIFY_WITH_TIMEOUT(permission->isVisible(), ZivivodeTest::EventTimeout);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(permission, QStringLiteral("ask_permissions_accept_button")));
    QTRY_VERIFY(!permission->isVisible());
}

void tst_MainWindowInstall::installSplitRegionAt60()
{
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    m_project->engine()->setCdnRate(16 * 1024 * 1024);
    m_hub->regionsController()->updateCurrentRegionByCode(us);
    QTRY_COMPARE(m_hub->regionsController()->currentRegion().regionCode(), us);
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    installFromThePage(us);
    if (QTest::currentTestFailed())
        return;
    agreeToInstallers();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    // Build 61 is found as soon as 60 is installed.
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("update"), ZivivodeTest::EventTimeout);
}

void tst_MainWindowInstall::updateFromThePage()
{
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    QCOMPARE(mainButtonText(), QStringLiteral("UPDATE"));
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    agreeToInstallers();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
}

void tst_MainWindowInstall::uninstallFromThePage()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->uninstallController()->isBusy(), ZivivodeTest::EventTimeout);
    QmlTestHarness::clickWhenShown(find("options_button_area"));
    QTRY_VERIFY(find("options_menu")->property("opened").toBool());
    QmlTestHarness::clickWhenShown(find("options_uninstall"));
    QQuickWindow *uninstall = findWindow("uninstall_window");
    QTRY_VERIFY(uninstall->isVisible());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(uninstall, QStringLiteral("uninstall_button")));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("preinstall"), ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->uninstallController()->isBusy(), ZivivodeTest::EventTimeout);
}

void tst_MainWindowInstall::updateWhoseInstallerFails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("then");
    QTest::newRow("the runtime installer was touched; repaired") << "touched" << "repair";
    QTest::newRow("the runtime installer got one more byte; repaired") << "appended" << "repair";
    QTest::newRow("the voice installer exits with code 1; tried again") << "exit 1" << "retry";
    QTest::newRow("the voice installer exits with code 1; uninstalled") << "exit 1" << "uninstall";
}

// The update of the North American build to 61 whose installer is refused or fails: the player
// is told which installer and why and what to do, and the game stays at build 60 with the files
// of build 60 and its update still to do. A refused installer is mended by Repair, which brings
// build 61 and runs the installer that has not run; a failed one by another try, which takes what
// the first had downloaded; and the uninstallation leaves nothing of the region behind.
void tst_MainWindowInstall::updateWhoseInstallerFails()
{
    if (!startInFreshProcess())
        return;
    QFETCH(QString, fault);
    QFETCH(QString, then);
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    installSplitRegionAt60();
    if (QTest::currentTestFailed())
        return;
    const QString game = gamePath(us);
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=60"));
    const QString region = QFileInfo(QDir::cleanPath(game)).path();
    const QString runtimeLog = game + QStringLiteral("redist/orbit-runtime.log");
    const QString voiceLog = game + QStringLiteral("redist/orbit-voice.log");
    const QByteArray ran = "installed (arguments: --quiet --from-launcher)\n";

    const QString runtime = game + QStringLiteral("redist/orbit-runtime-setup.sh");
    QString reason;
    if (fault == QLatin1String("touched")) {
        // touch: a new modification time.
        const QByteArray path = QFile::encodeName(runtime);
        struct stat before = {};
        QCOMPARE(::stat(path.constData(), &before), 0);
        const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        QVERIFY(QTest::qWaitFor([&] {
            struct stat now = {};
            ::utimensat(AT_FDCWD, path.constData(), times, 0);
            ::stat(path.constData(), &now);
            return now.st_mtim.tv_sec != before.st_mtim.tv_sec || now.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
        }, ZivivodeTest::EventTimeout));
        reason = QStringLiteral("Refused to run %1: it has changed since the launcher installed it.").arg(isolated(runtime));
    } else if (fault == QLatin1String("appended")) {
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("\n"), qint64(1));
        file.close();
        reason = QStringLiteral("Refused to run %1: it has changed since the launcher installed it.").arg(isolated(runtime));
    } else {
        m_project->engine()->setVoiceInstallerExitCode(1);
        reason = QStringLiteral("The installer %1 ended with code 1").arg(isolated(game + QStringLiteral("redist/orbit-voice-setup.sh")));
    }
    const bool refused = fault != QLatin1String("exit 1");
    const auto demoInstaller = qScopeGuard([this] { m_project->engine()->setVoiceInstallerExitCode(0); });
    const int volumes = m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size();

    finished.clear();
    QSignalSpy asked(m_hub->downloadController(), &DownloadController::installActionsStarted);
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    // Administrator rights are asked for an installer that runs, never for one that is refused.
    if (!refused)
        agreeToInstallers();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QCOMPARE(asked.count(), refused ? 0 : 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0), (QVariantList{reason, false,
                                         int(refused ? ZivivodeManager::RepairAdvised : ZivivodeManager::RepairNotNeeded),
                                         false, refused, QStringList(), int(ZivivodeManager::NoRepairCause)}));

    // What happened and what to do; "try again" only where it can help.
    QQuickWindow *message = findWindow("main_window_message");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(),
             refused ? QStringLiteral("The launcher did not run an installer of the game:\n%1\nThe game keeps the build "
                                      "it had. Trying again will not help: click REPAIR. The repair restores the "
                                      "game's files and runs the installers that have not run yet.")
                           .arg(reason)
                     : QStringLiteral("The update of the game did not complete:\n%1\nThe installed version of "
                                      "the game stays as it was. UPDATE starts the update again.")
                           .arg(reason));
    const QByteArray shot = "e2e-ErrorWindow-update-installer-" + fault.toLatin1().replace(' ', '-');
    shoot(message, shot.constData());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!message->isVisible());

    // Build 60 stays, its files with it, and its update still to do; no volume came again. The
    // page offers what the message names, as it does when it is entered again or after a restart
    // (the update to 61 may not be skipped): one state, one button; after a refused installer the
    // repair, after a failed one the update.
    const QString offered = refused ? QStringLiteral("repair") : QStringLiteral("update");
    QTRY_COMPARE(state(), offered);
    QCOMPARE(mainButtonText(), offered.toUpper());
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=60"));
    const QMap<QString, QByteArray> files60 = ZivivodeTest::DemoEngine::files60();
    for (auto it = files60.cbegin(); it != files60.cend(); ++it) {
        if (it.key() != QLatin1String("redist/orbit-runtime-setup.sh") || fault != QLatin1String("appended"))
            QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
    }
    QVERIFY(!QFileInfo::exists(game + QStringLiteral("redist/orbit-voice-setup.sh")));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
    QVariant hasUpdates;
    QVERIFY(QMetaObject::invokeMethod(m_window, "currentGameHasUpdates", Q_RETURN_ARG(QVariant, hasUpdates)));
    QVERIFY(hasUpdates.toBool());
    QCOMPARE(m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);
    if (refused)
        QVERIFY(!QFileInfo::exists(voiceLog));
    // A refused installer asks for a repair until one succeeds; a failed one asks for nothing.
    QCOMPARE(m_hub->repairNeed(), int(refused ? ZivivodeManager::RepairAdvised : ZivivodeManager::RepairNotNeeded));
    shoot(m_window, ("e2e-MainWindow-update-installer-" + fault.toLatin1().replace(' ', '-')).constData());

    if (then == QLatin1String("repair")) {
        // The page entered again, with updates that start by themselves: the refused update waits
        // for the player, who is offered REPAIR.
        const bool autoupdate = settings()->autoupdateEnabled();
        settings()->setAutoupdateEnabled(true);
        const auto restoreAutoupdate = qScopeGuard([autoupdate] { settings()->setAutoupdateEnabled(autoupdate); });
        // (An update would start at once, within these calls.)
        QSignalSpy started(m_hub, &ZivivodeManager::loadingStarted);
        QVERIFY(QMetaObject::invokeMethod(m_window, "updateMainWindowState", Q_ARG(QVariant, false)));
        QCOMPARE(state(), QStringLiteral("repair"));
        QVERIFY(QMetaObject::invokeMethod(m_window, "openGameScreen"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the page left goes
        QTRY_COMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        QCOMPARE(started.count(), 0);

        // REPAIR: the game's files come from the build again (a repair takes nothing of what the
        // failed update downloaded: the patch comes again), and after the player's consent the
        // installer that has not run runs; the runtime installer, which ran with the install of 60,
        // does not run again.
        const int patches = m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z")).size();
        finished.clear();
        QmlTestHarness::waitForFrame(m_window);
        shoot(m_window, ("e2e-MainWindow-repair-after-refusal-" + fault.toLatin1()).constData());
        QmlTestHarness::clickWhenShown(find("game_page_main_button"));
        QTRY_COMPARE(state(), QStringLiteral("installation"));
        agreeToInstallers();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 1, ZivivodeTest::EventTimeout);
        QVERIFY2(failed.count() == 1, qPrintable(failed.constLast().at(0).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
        const QMap<QString, QByteArray> files61 = ZivivodeTest::DemoEngine::files61();
        for (auto it = files61.cbegin(); it != files61.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
        QTRY_COMPARE_WITH_TIMEOUT(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran, ZivivodeTest::EventTimeout);
        QCOMPARE(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran);
        QCOMPARE(m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z")).size(), patches + 1);
        shoot(m_window, ("e2e-MainWindow-repaired-" + fault.toLatin1()).constData());
        QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
        // Nothing is left to do: the next check offers PLAY and asks nothing.
        QVERIFY(QMetaObject::invokeMethod(m_window, "checkUpdates"));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
        QVERIFY(!findWindow("main_window_permission")->isVisible());
        QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran);
    } else if (then == QLatin1String("retry")) {
        // With the installer mended, the next try completes the update: both installers run and
        // build 61 is reached, with the patch the first try had downloaded and no full download.
        m_project->engine()->setVoiceInstallerExitCode(0);
        QTRY_COMPARE_WITH_TIMEOUT(ZivivodeTest::readFile(runtimeLog), "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran,
                                  ZivivodeTest::EventTimeout);
        QCOMPARE(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran);
        const int queries = m_launcher.backend()->requests("GET", QStringLiteral("/updates")).size();
        const int patches = m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z")).size();
        QVERIFY(QMetaObject::invokeMethod(m_window, "checkUpdates"));
        QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("update"), ZivivodeTest::EventTimeout);
        updateFromThePage();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
        QCOMPARE(ZivivodeTest::readFile(runtimeLog),
                 "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran + "Orbit Runtime 1.0 " + ran);
        QTRY_COMPARE_WITH_TIMEOUT(ZivivodeTest::readFile(voiceLog), "Orbit Voice 1.0 " + ran + "Orbit Voice 1.0 " + ran,
                                  ZivivodeTest::EventTimeout);
        const QMap<QString, QByteArray> files61 = ZivivodeTest::DemoEngine::files61();
        for (auto it = files61.cbegin(); it != files61.cend(); ++it)
            QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(QMetaObject::invokeMethod(m_window, "currentGameHasUpdates", Q_RETURN_ARG(QVariant, hasUpdates)));
        QVERIFY(!hasUpdates.toBool());
        const auto queried = m_launcher.backend()->requests("GET", QStringLiteral("/updates"));
        QVERIFY(queried.size() > queries);
        for (int i = queries; i < queried.size(); ++i)
            QVERIFY2(!QUrlQuery(queried.at(i).query).hasQueryItem(QStringLiteral("no_redistr")), qPrintable(queried.at(i).query));
        QCOMPARE(m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);
        // The mended installer comes in the patch republished at the same address, with the same
        // size.
        QCOMPARE(m_launcher.backend()->requests("GET", QStringLiteral("/cdn/builds/42/us/patch_60_61.7z")).size(),
                 patches + 1);
    } else {
        // What the failed update downloaded lies in the region's update folder until then.
        QVERIFY(!filesBelow(tempPathOf(us)).isEmpty());
    }

    // Uninstalled, nothing of the region's folders stays: neither the game nor its update folder.
    uninstallFromThePage();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(region), ZivivodeTest::EventTimeout);
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
}

// A player moved the game's data folder to another disk and left a link in its place: UPDATE, and
// the whole-game retry behind it, write nothing through the link and ask for no administrator
// rights. The page names the link and where it leads, build 60 stays with its update offered and
// no repair asked for, and once the folder is back in its place UPDATE brings build 61.
void tst_MainWindowInstall::updateOfAGameWithALinkedDataFolder()
{
    if (!startInFreshProcess())
        return;
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    installSplitRegionAt60();
    if (QTest::currentTestFailed())
        return;
    const QString game = QDir::cleanPath(gamePath(us));
    const QString region = QFileInfo(game).path();
    const QString moved = QFileInfo(region).path() + QStringLiteral("/other disk/data");
    const auto removeMoved = qScopeGuard([moved] { QDir(QFileInfo(moved).path()).removeRecursively(); });
    QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
    QVERIFY(QDir().rename(game + QStringLiteral("/data"), moved));
    QVERIFY(QFile::link(moved, game + QStringLiteral("/data")));
    const QMap<QString, QByteArray> outside = ZivivodeTest::treeOf(moved);

    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    QSignalSpy asked(m_hub->downloadController(), &DownloadController::installActionsStarted);
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() > 0, ZivivodeTest::EventTimeout);
    const QString reason = QStringLiteral("%1/data is a link to %2. The launcher writes no file of the game through a "
                                          "link, so nothing of game.7z.001 was unpacked. Move the folder %2 back to "
                                          "%1/data in the link's place, then try again.")
                               .arg(game, moved);
    QCOMPARE(failed.at(0), (QVariantList{reason, false, int(ZivivodeManager::RepairNotNeeded), false, false,
                                         QStringList(), int(ZivivodeManager::NoRepairCause)}));
    QCOMPARE(asked.count(), 0);
    QQuickWindow *message = findWindow("main_window_message");
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(),
             QStringLiteral("The update of the game did not complete:\n%1\nThe installed version of the game stays as "
                            "it was. UPDATE starts the update again.")
                 .arg(reason));
    shoot(message, "e2e-ErrorWindow-update-linked-data");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!message->isVisible());
    QTRY_COMPARE(state(), QStringLiteral("update"));
    QCOMPARE(mainButtonText(), QStringLiteral("UPDATE"));
    shoot(m_window, "e2e-MainWindow-update-linked-data");
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QVERIFY(!VantelSDK::UpdateJournal::repairRequired(game));
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
    QCOMPARE(ZivivodeTest::treeOf(moved), outside);

    // The folder back in its place: UPDATE brings build 61.
    QVERIFY(QFile::remove(game + QStringLiteral("/data")));
    QVERIFY(QDir().rename(moved, game + QStringLiteral("/data")));
    updateFromThePage();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=61"));
    uninstallFromThePage();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(region), ZivivodeTest::EventTimeout);
}

// The update of the North American build whose server stops answering part-way through the
// patch: the player is told that the update could not reach the server and that build 60 stays as
// it was (the update is required: the page offers no PLAY, and the message promises none), and
// UPDATE stays offered; no download of the whole game is tried meanwhile. With the
// server back, UPDATE brings build 61 by its patch.
void tst_MainWindowInstall::updateThatLosesItsServer()
{
    if (!startInFreshProcess())
        return;
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    installSplitRegionAt60();
    if (QTest::currentTestFailed())
        return;
    const QString game = gamePath(us);
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);

    // Half of the patch arrives, then the server answers no more.
    ZivivodeTest::FakeBackend *backend = m_launcher.backend();
    const QString patchPath = QStringLiteral("/cdn/builds/42/us/patch_60_61.7z");
    const QByteArray patch = ZivivodeTest::DemoEngine::patchArchive61();
    backend->expect("GET", patchPath,
                    {ZivivodeTest::FakeReply::ok(patch, "application/octet-stream").stallAfter(patch.size() / 2),
                     ZivivodeTest::FakeReply::noAnswer()});
    // Whatever happens, the demo's own routes serve again afterwards (the patch of the installer's
    // exit code set then).
    const auto serverBack = qScopeGuard([this] { m_project->engine()->install(); });
    // The stall is found by the download's time-out for a transfer without data, which the demo
    // project sets as long as the tests' waits: here a short one, for the lost server alone.
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const QJsonObject options = m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject();
    QJsonObject shortWait = options;
    shortWait.insert(QStringLiteral("cdn_network_timeout"), 2000);
    config->initConfigurationValues(shortWait, QJsonObject());
    auto longWait = qScopeGuard([config, options] { config->initConfigurationValues(options, QJsonObject()); });
    const int volumes = backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size();
    const int queries = backend->requests("GET", QStringLiteral("/updates")).size();
    finished.clear();
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(1).toBool(), true);
    QQuickWindow *message = findWindow("main_window_message");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(),
             QStringLiteral("The update could not reach the server. Please check your internet connection and try "
                            "again; the update will go on from what it has already downloaded.\nThe installed "
                            "version of the game stays as it was."));
    QCOMPARE(state(), QStringLiteral("update"));
    shoot(message, "e2e-ErrorWindow-update-server-not-reached");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!message->isVisible());
    QCOMPARE(mainButtonText(), QStringLiteral("UPDATE"));
    QVERIFY(mainButtonEnabled());
    shoot(m_window, "e2e-MainWindow-update-server-not-reached");
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=60"));
    const QMap<QString, QByteArray> files60 = ZivivodeTest::DemoEngine::files60();
    for (auto it = files60.cbegin(); it != files60.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);

    // The server is back: UPDATE takes the update on, by its patch.
    longWait.dismiss();
    config->initConfigurationValues(options, QJsonObject());
    backend->expect("GET", patchPath, ZivivodeTest::FakeReply::ok(patch, "application/octet-stream"));
    updateFromThePage();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
    QCOMPARE(backend->requests("GET", QStringLiteral("/cdn/builds/42/us/60/game.7z.001")).size(), volumes);
    const auto queried = backend->requests("GET", QStringLiteral("/updates"));
    for (int i = queries; i < queried.size(); ++i)
        QVERIFY2(QUrlQuery(queried.at(i).query).queryItemValue(QStringLiteral("version")) == QLatin1String("60")
                     || QUrlQuery(queried.at(i).query).queryItemValue(QStringLiteral("version")) == QLatin1String("61"),
                 qPrintable(queried.at(i).query));

    uninstallFromThePage();
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
}

// Links planted in the region's update folder at the targets of the downloads, each to a file
// elsewhere: UPDATE brings build 61 with a link at its patch's place, and Repair with one at the first
// volume's; each download replaces its link by the file, and the file elsewhere stays as it was.
void tst_MainWindowInstall::linksAtTheDownloadsTargets()
{
    if (!startInFreshProcess())
        return;
    const QString us = QLatin1String(ZivivodeTest::DemoEngine::SplitRegion);
    installSplitRegionAt60();
    if (QTest::currentTestFailed())
        return;
    const QString game = gamePath(us);
    QTemporaryDir elsewhere;
    const QString mine = elsewhere.filePath(QStringLiteral("mine.bin"));
    QVERIFY(ZivivodeTest::writeFile(mine, "the player's own file"));
    const QMap<QString, QByteArray> files61 = ZivivodeTest::DemoEngine::files61();

    // The installed game left no update folder: the link comes with one.
    const QString patch = tempPathOf(us) + QStringLiteral("patch_60_61.7z");
    QVERIFY(QDir().mkpath(tempPathOf(us)));
    QVERIFY(QFile::link(mine, patch));
    updateFromThePage();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
    QVERIFY(!QFileInfo(patch).isSymLink());
    QCOMPARE(ZivivodeTest::readFile(mine), QByteArray("the player's own file"));
    shoot(m_window, "e2e-MainWindow-updated-past-a-link");

    // Options, Repair: every volume comes again, the first one past a link at its place.
    const QString volume = tempPathOf(us) + QStringLiteral("game.7z.001");
    QVERIFY(QDir().mkpath(tempPathOf(us)));
    QVERIFY(QFile::link(mine, volume));
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    QmlTestHarness::clickWhenShown(find("options_button_area"));
    QTRY_VERIFY(find("options_menu")->property("opened").toBool());
    QmlTestHarness::clickWhenShown(find("options_repair"));
    QTRY_COMPARE(state(), QStringLiteral("installation"));
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
    for (auto it = files61.cbegin(); it != files61.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(game + it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(!QFileInfo(volume).isSymLink());
    QCOMPARE(ZivivodeTest::readFile(mine), QByteArray("the player's own file"));
    shoot(m_window, "e2e-MainWindow-repaired-past-a-link");

    uninstallFromThePage();
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
}

void tst_MainWindowInstall::loseTheServerAndResume(const std::function<void()> &click, const QString &failure,
                                                   const QString &after)
{
    ZivivodeTest::FakeBackend *backend = m_launcher.backend();
    const QString cdn = m_project->engine()->cdnPath(QStringLiteral("game.7z"));
    const QString mirror = QString(cdn).replace(0, 4, QStringLiteral("/mirror"));
    const QByteArray archive = ZivivodeTest::DemoEngine::archive();
    const QDateTime published(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    const qint64 kept = 3 * 1048576;
    using ZivivodeTest::FakeReply;
    backend->expect("GET", cdn, {FakeReply::ok(archive).versioned(published).stallAfter(kept + 100), FakeReply::noAnswer()});
    backend->expect("GET", mirror, FakeReply::noAnswer());
    // Whatever happens, the demo's own routes serve the archive again afterwards.
    const auto demoRoutes = qScopeGuard([backend, cdn, mirror] {
        backend->removeRoute("GET", cdn);
        backend->removeRoute("GET", mirror);
    });
    // The stall is found by the download's time-out for a transfer without data: a short one here.
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const QJsonObject options = m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject();
    QJsonObject shortWait = options;
    shortWait.insert(QStringLiteral("cdn_network_timeout"), 2000);
    config->initConfigurationValues(shortWait, QJsonObject());
    const auto longWait = qScopeGuard([config, options] { config->initConfigurationValues(options, QJsonObject()); });
    QSignalSpy finished(m_hub, &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    QObject *bar = find("game_page_progress_bar");
    m_texts.clear();
    QVERIFY(connect(bar, SIGNAL(textChanged()), this, SLOT(recordText())));
    const QMetaObject::Connection failedMark = connect(m_hub, &ZivivodeManager::loadingFailed, this,
                                                      [this] { m_texts << QStringLiteral("<failed>"); });
    click();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    disconnect(bar, SIGNAL(textChanged()), this, SLOT(recordText()));
    disconnect(failedMark);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.at(0).at(1).toBool(), true);
    // The notice came before the failure and stood, over the retry and the other address, until
    // the load ended.
    const QString notice = QStringLiteral("No data has arrived for a while. Trying again");
    int first = -1;
    int last = -1;
    for (int i = 0; i < m_texts.size(); ++i) {
        if (m_texts.at(i).startsWith(notice)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    QVERIFY2(first >= 0 && first < m_texts.indexOf(QStringLiteral("<failed>")), qPrintable(m_texts.join(QLatin1Char('|'))));
    for (int i = first; i <= last; ++i)
        QVERIFY2(m_texts.at(i).startsWith(notice), qPrintable(m_texts.join(QLatin1Char('|'))));
    QQuickWindow *message = findWindow("main_window_message");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->property("text").toString(), failure);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!message->isVisible());
    QTRY_COMPARE(state(), after);
    QTRY_VERIFY(mainButtonEnabled());
    QCOMPARE(ZivivodeTest::verifiedDownloadSize(partialPath()), kept);

    // The servers answer again: the load goes on from the kept blocks, with the project's own
    // time-out for a transfer without data (the short one could end it on a busy machine).
    config->initConfigurationValues(options, QJsonObject());
    backend->expect("GET", cdn, FakeReply::ok(archive).versioned(published));
    backend->expect("GET", mirror, FakeReply::ok(archive).versioned(published));
    const int before = backend->requests("GET", cdn).size();
    finished.clear();
    failed.clear();
    click();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() > 0 || failed.count() > 0, ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    const QList<ZivivodeTest::FakeRequest> resumed = backend->requests("GET", cdn).mid(before);
    QCOMPARE(resumed.size(), 1);
    QCOMPARE(resumed.at(0).header("Range"), "bytes=" + QByteArray::number(kept) + '-' + QByteArray::number(archive.size()));
    const QMap<QString, QByteArray> files = ZivivodeTest::DemoEngine::files();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(gamePath() + it.key()) == it.value(), qPrintable(it.key()));
}

// An install and a repair whose servers stop answering part-way: the page says that no data
// arrive and that the launcher tries again before the load fails with a message naming its work;
// the verified blocks stay, and the next INSTALL or Repair goes on from them.
void tst_MainWindowInstall::installAndRepairThatLoseTheirServer()
{
    if (!startInFreshProcess())
        return;
    m_hub->regionsController()->updateCurrentRegionByCode(eu());
    QTRY_COMPARE(m_hub->regionsController()->currentRegion().regionCode(), eu());
    QTRY_COMPARE(state(), QStringLiteral("preinstall"));
    QTRY_VERIFY(mainButtonEnabled());
    // Fresh folders: no stopped install has kept anything.
    QVERIFY(tempPath().isEmpty() || !QFileInfo::exists(partialPath()));
    m_project->engine()->setUpdatePublished(false);
    const auto published = qScopeGuard([this] { m_project->engine()->setUpdatePublished(true); });

    loseTheServerAndResume([this] { installFromThePage(); },
                           QStringLiteral("Could not install the game. Please check your internet connection and try again."),
                           QStringLiteral("preinstall"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
    shoot(m_window, "e2e-MainWindow-installed-after-a-stall");

    const auto repair = [this] {
        QmlTestHarness::clickWhenShown(find("options_button_area"));
        QTRY_VERIFY(find("options_menu")->property("opened").toBool());
        QmlTestHarness::clickWhenShown(find("options_repair"));
        QTRY_COMPARE(state(), QStringLiteral("installation"));
    };
    loseTheServerAndResume(repair,
                           QStringLiteral("Could not repair the game. Please check your internet connection and try again."),
                           QStringLiteral("play"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("play"), ZivivodeTest::EventTimeout);
    uninstallFromThePage();
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, eu()));
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_MainWindowInstall>(argc, argv);
}


// A small disk mounted at the region's folder, with room for the install when it starts, is filled by
// another program during the download, so that the unpack runs out of space: the install window shows
// that disk's free space, the message names that disk, the failed install leaves nothing of its own
// on it, and the next INSTALL is held back by the window, which weighs that disk, not the home
// folder's; Cancel leaves nothing either.
void tst_MainWindowInstall::fullDiskAtTheRegionsFolder()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small disk at the region's folder needs root");
    if (!startInFreshProcess())
        return;
    m_hub->regionsController()->updateCurrentRegionByCode(eu());
    QTRY_COMPARE(m_hub->regionsController()->currentRegion().regionCode(), eu());
    QTRY_COMPARE(state(), QStringLiteral("preinstall"));
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QQuickWindow *install = findWindow("game_install_window");
    QVERIFY(install);
    QTRY_VERIFY(install->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(install->property("installEnabled").toBool(), ZivivodeTest::EventTimeout);
    QVariant library;
    QVERIFY(QMetaObject::invokeMethod(install, "installationPath", Q_RETURN_ARG(QVariant, library)));
    const QString region = QDir::cleanPath(library.toString()) + QLatin1Char('/') + eu();
    QVERIFY(QDir().mkpath(region));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=64m"), QStringLiteral("tmpfs"), region});
    QVERIFY(mount.waitForFinished(-1) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0);
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), region}); });
    // The window weighs the disk the game goes to, not the library folder's.
    QTRY_COMPARE(install->property("availableText").toString(), QStringLiteral("64.0 MB"));
    const auto leftOnTheDisk = [&] {
        return QDir(region).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList others{QStringLiteral("another-program.bin")};

    QSignalSpy failed(m_hub, &ZivivodeManager::loadingFailed);
    m_project->engine()->setCdnRate(4 * 1024 * 1024);
    const auto unpaced = qScopeGuard([this] { m_project->engine()->setCdnRate(0); });
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(install, QStringLiteral("install_button")));
    QTRY_VERIFY(!install->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(partialSize() > 0, ZivivodeTest::EventTimeout);
    QVERIFY(ZivivodeTest::writeFile(region + QLatin1Char('/') + others.first(), QByteArray(24 * 1024 * 1024, 'o')));
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, ZivivodeTest::EventTimeout);
    QQuickWindow *message = findWindow("main_window_message");
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    const QString text = message->property("text").toString();
    QVERIFY2(text.startsWith(QStringLiteral("Game installation failed with error\nThe disk mounted at %1 is full: the file %2")
                                 .arg(isolated(region), QChar(0x2066) + region + QStringLiteral("/game/"))),
             qPrintable(text));
    shoot(message, "e2e-ErrorWindow-install-disk-full");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
    QTRY_VERIFY(!message->isVisible());
    QTRY_COMPARE(leftOnTheDisk(), others);
    QTRY_COMPARE(mainButtonText(), QStringLiteral("INSTALL"));
    shoot(m_window, "e2e-MainWindow-install-disk-full");

    // The next INSTALL weighs that disk, which the other program's file has left too small: the
    // window shows its free space and keeps Install off; Cancel leaves nothing.
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    QTRY_VERIFY(install->isVisible());
    QTRY_COMPARE(install->property("availableText").toString(), QStringLiteral("40.0 MB"));
    QTRY_VERIFY_WITH_TIMEOUT(!install->property("enoughSpace").toBool(), ZivivodeTest::EventTimeout);
    QVERIFY(!install->property("installEnabled").toBool());
    shoot(install, "e2e-GameInstallWindow-install-disk-full");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(install, QStringLiteral("install_cancel")));
    QTRY_VERIFY(!install->isVisible());
    QTRY_COMPARE(leftOnTheDisk(), others);
    QTRY_COMPARE(mainButtonText(), QStringLiteral("INSTALL"));
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, eu()));
}

#include "tst_mainwindowinstall.moc"
