#include "fixturecalls.h"
#include "fixturetypes.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QString updateWindowUrl = QStringLiteral("qrc:/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml");
const QString errorWindowUrl = QStringLiteral("qrc:/qml/LoginWindow/ErrorWindow.qml");

using Calls = FixtureCalls;

// Moves the time of the process's animations only when the test does: what an animation shows at
// a given point of its run, however busy the machine.
class ManualAnimationDriver : public QAnimationDriver
{
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }
    void advanceBy(qint64 ms)
    {
        m_elapsed += ms;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

} // namespace

// The self-update window: progress of the phases, routing to the next window, errors and the
// hand-over; and the message window it shows.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private:
    QQuickWindow *m_window = nullptr;

    QQuickWindow *open(QmlTestHarness &harness)
    {
        m_window = qobject_cast<QQuickWindow *>(harness.create(updateWindowUrl));
        if (m_window) {
            m_window->requestActivate();
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("update window not exposed");
            QmlTestHarness::waitForFrame(m_window);
        }
        return m_window;
    }

    static FixtureZivivodeUpdater *updater()
    {
        return FixtureZivivodeUpdater::instances.isEmpty() ? nullptr : FixtureZivivodeUpdater::instances.last();
    }

    static QString itemText(QObject *root, const char *name)
    {
        QObject *object = QmlTestHarness::findByName(root, QLatin1String(name));
        return object ? object->property("text").toString() : QStringLiteral("<missing>");
    }

    static QQuickWindow *errorDialog(QObject *window)
    {
        return qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("zivivode_update_error_window")));
    }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
    }

    void cleanup()
    {
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // Checking first: the bar fills towards 10 with no text, and the update is asked for once.
    void startsChecking()
    {
        QmlTestHarness harness;
        Calls events(harness.fixture(QStringLiteral("EventsTracker")));
        ManualAnimationDriver animations;
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->modality(), Qt::ApplicationModal);
        QCOMPARE(window->title(), QStringLiteral("Update"));
        QCOMPARE(window->size(), QSize(482 + 26, 201 + 26));
        QCOMPARE(updater()->calls, QStringList{QStringLiteral("checkUpdates")});
        QCOMPARE(window->property("phaseState").toString(), QStringLiteral("state_checking"));
        QCOMPARE(itemText(window, "zivivode_update_phase_title"), QStringLiteral("Checking for updates"));
        QCOMPARE(itemText(window, "zivivode_update_progress_bar"), QString());
        // A quarter of the way through its two seconds, then to its end.
        QCOMPARE(window->property("progress").toReal(), 0.0);
        animations.advanceBy(500);
        QVERIFY2(window->property("progress").toReal() > 0 && window->property("progress").toReal() < 10,
                 qPrintable(window->property("progress").toString()));
        animations.advanceBy(1500);
        QTRY_COMPARE_WITH_TIMEOUT(window->property("progress").toReal(), 10.0, ZivivodeTest::EventTimeout);
        QTRY_VERIFY(events.names().contains(QStringLiteral("trackScreen")));
        QCOMPARE(events.args(events.names().indexOf(QStringLiteral("trackScreen"))),
                 QVariantList{QStringLiteral("Zivivode update window")});

        // The bar: 442 by 25, centred, its bottom at half the content's height.
        auto *bar = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("zivivode_update_progress_bar")));
        QCOMPARE(QSizeF(bar->width(), bar->height()), QSizeF(442, 25));
        const QPointF topLeft = bar->mapToScene(QPointF(0, 0));
        QCOMPARE(topLeft.x(), 13 + (482 - 442) / 2.0);
        QCOMPARE(topLeft.y() + 25, 10 + 32 + (201 - 32) / 2.0);
    }

    void partnerAutoLoginReachesFinisher()
    {
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("ZivivodeManager"))->property("login").value<QObject *>()->setProperty("dravoAutoLoginValue", true);
        QVERIFY(open(harness));
        QCOMPARE(updater()->calls, (QStringList{QStringLiteral("setFromDravo"), QStringLiteral("checkUpdates")}));
    }

    void progressOfPhases_data()
    {
        QTest::addColumn<QStringList>("phases");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        const QString downloading = QStringLiteral("Downloading launcher update");
        const QString unpacking = QStringLiteral("Unpacking launcher update");
        QTest::newRow("download 50") << QStringList{"Downloading"} << 50 << 45.0 << QString("state_downloading") << downloading;
        QTest::newRow("download 0") << QStringList{"Downloading"} << 0 << 10.0 << QString("state_downloading") << downloading;
        QTest::newRow("download 100") << QStringList{"Downloading"} << 100 << 80.0 << QString("state_downloading") << downloading;
        QTest::newRow("download 33") << QStringList{"Downloading"} << 33 << 33 * 0.7 + 10 << QString("state_downloading") << downloading;
        QTest::newRow("unpack 50") << QStringList{"Downloading", "Unpacking"} << 50 << 90.0 << QString("state_unpacking") << unpacking;
        QTest::newRow("unpack 100") << QStringList{"Downloading", "Unpacking"} << 100 << 100.0 << QString("state_unpacking") << unpacking;
        QTest::newRow("download again after unpacking") << QStringList{"Downloading", "Unpacking", "Downloading"} << 20 << 24.0
                                                        << QString("state_downloading") << downloading;
        QTest::newRow("a phase naming the download") << QStringList{"Re-Downloading"} << 50 << 45.0 << QString("state_downloading")
                                                     << downloading;
    }

    void progressOfPhases()
    {
        QFETCH(QStringList, phases);
        QFETCH(int, percent);
        QFETCH(qreal, progress);
        QFETCH(QString, state);
        QFETCH(QString, title);
        QmlTestHarness harness;
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        for (const QString &phase : phases)
            emit updater()->phaseChanged(phase);
        emit updater()->progressChanged(percent);
        QCOMPARE(window->property("progress").toReal(), progress);
        QCOMPARE(window->property("phaseState").toString(), state);
        QCOMPARE(itemText(window, "zivivode_update_phase_title"), title);
        QCOMPARE(itemText(window, "zivivode_update_progress_bar"), QStringLiteral("Progress: %1% ").arg(qRound(progress)));
        QmlTestHarness::waitForFrame(window);
        QCOMPARE(QmlTestHarness::findByName(window, QStringLiteral("zivivode_update_progress_bar"))->property("progress").toInt(),
                 qRound(progress));
    }

    void downloadStopsCheckingAnimation_data()
    {
        QTest::addColumn<bool>("byCheckingFinished");
        QTest::newRow("checking finished with an update") << true;
        QTest::newRow("download phase") << false;
    }

    // The animation stops where it is and the first report sets the download value.
    void downloadStopsCheckingAnimation()
    {
        QFETCH(bool, byCheckingFinished);
        QmlTestHarness harness;
        Calls hub(harness.fixture(QStringLiteral("ZivivodeManager")));
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        ManualAnimationDriver animations;
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        animations.advanceBy(500);
        QVERIFY(window->property("progress").toReal() > 1);
        if (byCheckingFinished)
            emit updater()->checkingFinished(true);
        else
            emit updater()->phaseChanged(QStringLiteral("Downloading"));
        const qreal stopped = window->property("progress").toReal();
        QVERIFY(stopped < 10);
        QCOMPARE(window->property("phaseState").toString(), QStringLiteral("state_downloading"));
        // The animation's time goes past its end; the progress stays.
        animations.advanceBy(2000);
        QCOMPARE(window->property("progress").toReal(), stopped);
        emit updater()->phaseChanged(QStringLiteral("Downloading"));
        emit updater()->progressChanged(40);
        QCOMPARE(window->property("progress").toReal(), 38.0);
        QCOMPARE(hub.names(), byCheckingFinished ? QStringList{QStringLiteral("writeCache")} : QStringList());
        QCOMPARE(windows.names(), QStringList());
    }

    void routesWithoutUpdate_data()
    {
        QTest::addColumn<bool>("ownLogin");
        QTest::addColumn<QString>("jwt");
        QTest::addColumn<bool>("steam");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QString>("opened");
        QTest::newRow("own login off, everything else set") << false << QString("jwt") << true << true << QString("openMainWindow");
        QTest::newRow("JWT before Steam and partner") << true << QString("jwt") << true << true << QString("openJwtLoginWindow");
        QTest::newRow("Steam before partner") << true << QString("") << true << true << QString("openSteamLoginWindow");
        QTest::newRow("partner") << true << QString("") << false << true << QString("openDravoLoginWindow");
        QTest::newRow("login window") << true << QString("") << false << false << QString("openLoginWindow");
    }

    void routesWithoutUpdate()
    {
        QFETCH(bool, ownLogin);
        QFETCH(QString, jwt);
        QFETCH(bool, steam);
        QFETCH(bool, partner);
        QFETCH(QString, opened);
        QmlTestHarness harness;
        QObject *app = harness.fixture(QStringLiteral("vApp"));
        app->property("configManager").value<QObject *>()->setProperty("vantelLogin", ownLogin);
        app->property("settingsManager").value<QObject *>()->setProperty("jwt", jwt);
        app->property("settingsManager").value<QObject *>()->setProperty("steamAutoLogin", steam);
        QObject *hubFixture = harness.fixture(QStringLiteral("ZivivodeManager"));
        hubFixture->property("login").value<QObject *>()->setProperty("dravoAutoLoginValue", partner);
        // The login service's settings are in already.
        hubFixture->property("authManager").value<QObject *>()->setProperty("providersLoaded", true);
        Calls hub(hubFixture);
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        Calls metrics(harness.fixture(QStringLiteral("MetricsSender")));
        QSignalSpy quit(harness.engine(), &QQmlEngine::quit);
        QQuickWindow *window = open(harness);
        QVERIFY(window);

        emit updater()->checkingFinished(false);
        if (!ownLogin) {
            QCOMPARE(hub.names(), (QStringList{QStringLiteral("writeCache"), QStringLiteral("loadGamesData")}));
            QCOMPARE(metrics.names(), QStringList{QStringLiteral("sendAuthMetrics")});
            QCOMPARE(metrics.args(0), (QVariantList{QStringLiteral("no_auth"), QString(), QString()}));
            QCOMPARE(windows.names(), QStringList());
            QVERIFY(QMetaObject::invokeMethod(hubFixture, "loadGamesDataFinished"));
            // A second report finds nobody listening.
            QVERIFY(QMetaObject::invokeMethod(hubFixture, "loadGamesDataFinished"));
        } else {
            QCOMPARE(hub.names(), QStringList{QStringLiteral("writeCache")});
            QCOMPARE(metrics.names(), QStringList());
        }
        QCOMPARE(windows.names(), QStringList{opened});
        QCOMPARE(quit.count(), 0);
    }

    // The login window opens once the login service's settings have been answered (well or
    // badly), so that it opens at its final size; a service that does not answer holds it up only
    // for a while, and one whose failure came before the check ended not at all.
    void loginWindowWaitsForSignInSettings_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("provider list") << "providers";
        QTest::newRow("failure") << "error";
        QTest::newRow("no answer") << "";
        QTest::newRow("failed before") << "failed before";
    }

    void loginWindowWaitsForSignInSettings()
    {
        QFETCH(QString, answer);
        QmlTestHarness harness;
        QObject *auth = harness.fixture(QStringLiteral("ZivivodeManager"))->property("authManager").value<QObject *>();
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        window->setProperty("signInSettingsWaitMs", answer.isEmpty() ? 300 : 60000);
        if (answer == QLatin1String("failed before")) {
            QVERIFY(QMetaObject::invokeMethod(auth, "failProviders"));
            emit updater()->checkingFinished(false);
            QCOMPARE(windows.names(), QStringList{QStringLiteral("openLoginWindow")});
            return;
        }
        emit updater()->checkingFinished(false);
        QCOMPARE(windows.names(), QStringList());
        if (answer == QLatin1String("providers"))
            QVERIFY(QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, QVariantList())));
        else if (answer == QLatin1String("error"))
            QVERIFY(QMetaObject::invokeMethod(auth, "error", Q_ARG(QString, QStringLiteral("Failed download social providers"))));
        QTRY_COMPARE_WITH_TIMEOUT(windows.names(), QStringList{QStringLiteral("openLoginWindow")}, ZivivodeTest::EventTimeout);
        // Once.
        QVERIFY(QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, QVariantList())));
        QCOMPARE(windows.names(), QStringList{QStringLiteral("openLoginWindow")});
    }

    // Without own login a failure of the games data keeps the window, showing the reason.
    void gamesDataFailureKeepsWindow()
    {
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("vApp"))->property("configManager").value<QObject *>()->setProperty("vantelLogin", false);
        QObject *hubFixture = harness.fixture(QStringLiteral("ZivivodeManager"));
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        emit updater()->checkingFinished(false);
        QVERIFY(QMetaObject::invokeMethod(hubFixture, "loadGamesDataFailed", Q_ARG(QString, QStringLiteral("No games list"))));
        QVERIFY(QMetaObject::invokeMethod(hubFixture, "loadGamesDataFinished"));
        QCOMPARE(windows.names(), QStringList());
        QVERIFY(window->isVisible());
        QCOMPARE(itemText(window, "zivivode_update_phase_title"), QStringLiteral("No games list"));
    }

    void errorQuitsWhenMessageCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << QStringLiteral("button");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("Return") << QStringLiteral("Return");
        QTest::newRow("close button") << QStringLiteral("close");
    }

    void errorQuitsWhenMessageCloses()
    {
        QFETCH(QString, how);
        QmlTestHarness harness;
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        QSignalSpy quit(harness.engine(), &QQmlEngine::quit);
        QQuickWindow *window = open(harness);
        QVERIFY(window);
        QQuickWindow *dialog = errorDialog(window);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());

        const QString text = QStringLiteral("Could not load the update.");
        emit updater()->error(text);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->modality(), Qt::ApplicationModal);
        QCOMPARE(dialog->title(), QStringLiteral("Error"));
        QCOMPARE(itemText(dialog, "error_window_text"), text);
        QCOMPARE(itemText(dialog, "error_window_button"), QStringLiteral("OK"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Centred on the update window.
        QCOMPARE(dialog->x() + dialog->width() / 2, window->x() + window->width() / 2);
        QCOMPARE(quit.count(), 0);

        dialog->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QmlTestHarness::waitForFrame(dialog);
        if (how == QLatin1String("button"))
            QmlTestHarness::click(QmlTestHarness::findByName(dialog, QStringLiteral("error_window_button")));
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == QLatin1String("Return"))
            QTest::keyClick(dialog, Qt::Key_Return);
        else
            QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(dialog->width() - 13 - 23, 10 + 16));
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(quit.count(), 1);
        QCOMPARE(windows.names(), QStringList());
    }

    void handOverExitsAndQuits()
    {
        QmlTestHarness harness;
        Calls windows(harness.fixture(QStringLiteral("WindowController")));
        QSignalSpy quit(harness.engine(), &QQmlEngine::quit);
        QVERIFY(open(harness));
        emit updater()->phaseChanged(QStringLiteral("Unpacking"));
        emit updater()->aboutClose();
        QCOMPARE(windows.names(), QStringList{QStringLiteral("exit")});
        QCOMPARE(quit.count(), 1);
    }

    void errorWindowButtonsAndTexts_data()
    {
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("button");
        QTest::newRow("defaults") << QVariantMap() << QStringLiteral("Authorization error. Please log in once again.")
                                  << QStringLiteral("OK");
        QTest::newRow("text and caption") << QVariantMap{{"text", "Disk full"}, {"buttonCaption", "Retry"}}
                                          << QStringLiteral("Disk full") << QStringLiteral("Retry");
        QTest::newRow("own message") << QVariantMap{{"message", "Session ended"}} << QStringLiteral("Session ended")
                                     << QStringLiteral("OK");
    }

    // The button confirms and hides; every hiding cancels, once.
    void errorWindowButtonsAndTexts()
    {
        QFETCH(QVariantMap, properties);
        QFETCH(QString, shown);
        QFETCH(QString, button);
        QmlTestHarness harness;
        auto *dialog = qobject_cast<QQuickWindow *>(harness.create(errorWindowUrl, properties));
        QVERIFY(dialog);
        QCOMPARE(dialog->modality(), Qt::WindowModal);
        QCOMPARE(dialog->width(), 290 + 26);
        QSignalSpy confirmed(dialog, SIGNAL(confirmed()));
        QSignalSpy canceled(dialog, SIGNAL(canceled()));
        QVERIFY(QMetaObject::invokeMethod(dialog, "show"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QmlTestHarness::waitForFrame(dialog);
        QCOMPARE(itemText(dialog, "error_window_text"), shown);
        QCOMPARE(itemText(dialog, "error_window_button"), button);
        QmlTestHarness::click(QmlTestHarness::findByName(dialog, QStringLiteral("error_window_button")));
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(canceled.count(), 1);
        QVERIFY(!dialog->isVisible());

        QVERIFY(QMetaObject::invokeMethod(dialog, "show"));
        dialog->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_Enter);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(canceled.count(), 2);
    }

    // A word wider than the window scrolls instead of widening it.
    void errorWindowLongWordScrolls()
    {
        QmlTestHarness harness;
        auto *dialog = qobject_cast<QQuickWindow *>(
            harness.create(errorWindowUrl, {{"text", QString(120, QLatin1Char('W'))}}));
        QVERIFY(dialog);
        QObject *view = QmlTestHarness::findByName(dialog, QStringLiteral("error_window_message_view"));
        QCOMPARE(view->property("width").toReal(), 250.0);
        QVERIFY(view->property("contentWidth").toReal() > 250);
        QVERIFY(view->property("interactive").toBool());
        QCOMPARE(dialog->width(), 290 + 26);
    }
};

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
