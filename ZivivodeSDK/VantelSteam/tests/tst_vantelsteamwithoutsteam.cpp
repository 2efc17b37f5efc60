// VantelSteam as it runs here normally: no Steam client. Nothing is pumped or retried, the
// queries answer "no", and addresses still open.

#include "client/steamsdkeventloop.h"
#include "client/vantelsteam.h"
#include "workshop/steamworkshop.h"

#include "errorreports.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "urlcatcher.h"

#include "steam_api/steamapitesting.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using VantelSDK::SteamSDKEventLoop;
using VantelSDK::SteamWorkshop;
using VantelSDK::SteamWorkshopError;
using VantelSDK::VantelSteam;

namespace {
// Must match the text in steamworkshop.cpp letter for letter; it is compared with both the
// returned errors and the reports.
const QString NotInitialized = QStringLiteral("SteamApi not initialize, try SteamAPI_Init()");
}

class tst_VantelSteamWithoutSteam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void noInitialisationNoPumpNoRetry();
    void gameAccessIsRefused();
    void addressesStillOpen();
    void workshopAnswersNotInitialised();
    void quitReleasesNothing();

private:
    ZivivodeTest::FakeBackend m_backend;
    std::unique_ptr<ZivivodeTest::LogCapture> m_log;
};

// A licence and a subscribed item are set up although no client runs, so the refusals below come
// from the missing client and not from missing data.
void tst_VantelSteamWithoutSteam::initTestCase()
{
    SteamApiTesting::reset();
    SteamApiTesting::setSteamId(76561197960287930ull);
    SteamApiTesting::setLicences({480});
    SteamApiTesting::setSubscribedItems({{1001, "Mod", "Text", "a", 5}});
    // Routes error reports to the fake backend, where workshopAnswersNotInitialised reads them
    // back.
    ErrorReports::sendTo(m_backend);
    m_log = std::make_unique<ZivivodeTest::LogCapture>();
}

void tst_VantelSteamWithoutSteam::noInitialisationNoPumpNoRetry()
{
    VantelSteam first;
    VantelSteam second;
    SteamWorkshop workshop;
    // Three objects cost one attempt: the loop behind them tries once, and the failed result
    // stands.
    QCOMPARE(SteamApiTesting::counters().initCalls, 1);
    QVERIFY(!SteamSDKEventLoop::instance().isInited());
    QVERIFY(!SteamSDKEventLoop::instance().isPumping());
    QVERIFY(!m_log->contains(QStringLiteral("steam api inited")));
    QTest::qWait(300);
    QCOMPARE(SteamApiTesting::counters().runCallbacksCalls, 0);

    // A client that starts later is not tried again.
    SteamApiTesting::setClientRunning(true);
    VantelSteam later;
    SteamWorkshop laterWorkshop;
    QCOMPARE(SteamApiTesting::counters().initCalls, 1);
    QVERIFY(!SteamSDKEventLoop::instance().isPumping());
    // The client is switched off again because the following cases share this process and expect
    // none.
    SteamApiTesting::setClientRunning(false);
}

void tst_VantelSteamWithoutSteam::gameAccessIsRefused()
{
    m_log->clear();
    QVERIFY(!VantelSteam::getSteamGameAccess(480u));
    const QMap<uint, bool> access = VantelSteam::getSteamGameAccess(QList<uint>{480, 730, 480});
    QCOMPARE(access, (QMap<uint, bool>{{480, false}, {730, false}}));
    // Two calls give two lines. The list call logs once as a whole; a line for each of its two
    // distinct ids would bring the total to three.
    QCOMPARE(m_log->linesContaining(QStringLiteral("the Steam API is not initialised")).size(), 2);
}

void tst_VantelSteamWithoutSteam::addressesStillOpen()
{
    // The catcher is local, so its destructor removes the handler for the scheme when the case
    // ends.
    UrlCatcher urls;
    urls.catchScheme(QStringLiteral("steam"));
    VantelSteam::runApplication(QStringLiteral("480"));
    QCOMPARE(urls.urls, QList<QUrl>{QUrl(QStringLiteral("steam://rungameid/480"))});
}

void tst_VantelSteamWithoutSteam::workshopAnswersNotInitialised()
{
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::SteamNotInitialized);
    QCOMPARE(finished.count(), 1); // before the call returned
    QVERIFY(finished.first().at(0).value<QList<VantelSDK::ModInfo>>().isEmpty());
    const auto error = finished.first().at(1).value<SteamWorkshopError>();
    QCOMPARE(error.code, 4);
    QCOMPARE(error.message, NotInitialized);

    // 77 is a marker value: if the failing call wrote anything to its output argument, the
    // comparison below would show it.
    uint state = 77;
    const SteamWorkshopError stateError = workshop.getModState(1001, state);
    QCOMPARE(stateError.code, 4);
    QCOMPARE(stateError.message, NotInitialized);
    QCOMPARE(state, 77u);

    // Reports reach the backend some time after the calls, hence the retrying compare. One is
    // expected from the list query and one from getModState.
    QTRY_COMPARE(ErrorReports::received(m_backend).size(), 2);
    const QList<ErrorReports::Report> reports = ErrorReports::received(m_backend);
    QStringList messages;
    for (const ErrorReports::Report &report : reports) {
        messages.append(report.message);
        QCOMPARE(report.detailedMessage, NotInitialized);
        QCOMPARE(report.component, QStringLiteral("steam"));
    }
    // Sorting removes any dependence on arrival order. The upper-case M of ModState sorts before
    // the s of subscribed, which gives the order expected below.
    messages.sort();
    QCOMPARE(messages, (QStringList{QStringLiteral("SteamWorkShop: failed to get ModState"),
                                    QStringLiteral("SteamWorkShop: failed to get subscribed modslist")}));
    // Leaves time for a late second signal, so that the count of 1 covers more than the moment of
    // the call.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QVERIFY(SteamApiTesting::ugcQueries().empty());
}

void tst_VantelSteamWithoutSteam::quitReleasesNothing()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    // The loop was made by earlier cases but took no hold on Steam, so a quit has nothing to give
    // back and must not call shutdown.
    QCOMPARE(SteamApiTesting::counters().shutdownCalls, 0);
}

QTEST_GUILESS_MAIN(tst_VantelSteamWithoutSteam)
#include "tst_vantelsteamwithoutsteam.moc"
