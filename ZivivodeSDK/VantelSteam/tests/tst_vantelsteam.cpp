// VantelSteam with a Steam client running: addresses, fixed answers, game access and the one
// event loop of the process, which a quit ends.

#include "client/steamsdkeventloop.h"
#include "client/vantelsteam.h"
#include "workshop/steamworkshop.h"

#include "logcapture.h"
#include "testutils.h"
#include "urlcatcher.h"

#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using VantelSDK::SteamSDKEventLoop;
using VantelSDK::VantelSteam;

using AddressFunction = std::function<void(const QString &)>;
// QTest keeps table cells as QVariant, so the function type needs a metatype before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(AddressFunction)

namespace {

constexpr SteamApi::SteamId SteamUser = 76561197960287930ull;

// Counts deliveries of one callback type. The cases bind it through a MemberCallback declared
// after it, so the callback object is destroyed first and does not outlive its receiver.
struct Purchases
{
    int received = 0;
    void onResponse(MicroTxnAuthorizationResponse_t *) { ++received; }
};

// Runs the application's event loop until it quits, as the launcher's main() does.
void runAndQuit()
{
    // The quit has to come from inside the running loop: a quit() called before exec() has no
    // effect, and exec() would then not return. The zero timer fires once exec() is processing
    // events.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace

class tst_VantelSteam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void steamAddresses_data();
    void steamAddresses();
    // Qt Test runs the slots in declaration order. The first VantelSteam is constructed in this
    // case, after steamAddresses has cleared the log for its last row, so the start-up line
    // counted here is still in the log.
    void oneInitialisationOnePump();
    void fixedAnswers();
    void gameAccess();
    void quitReleasesOnlyTheLoopsHold();

private:
    UrlCatcher m_urls;
    std::unique_ptr<ZivivodeTest::LogCapture> m_log;
};

void tst_VantelSteam::initTestCase()
{
    // The reset comes first because later cases compare some counters as absolute numbers, such as
    // two init calls and two holders.
    SteamApiTesting::reset();
    SteamApiTesting::setClientRunning(true);
    SteamApiTesting::setSteamId(SteamUser);
    SteamApiTesting::setLicences({480, 730});
    // The launcher's start-up holds Steam too when it starts with Steam auto-login.
    QVERIFY(SteamAPI_Init());
    // From here on, steam addresses reach UrlCatcher::open in this process and not the desktop.
    m_urls.catchScheme(QStringLiteral("steam"));
    m_log = std::make_unique<ZivivodeTest::LogCapture>();
}

void tst_VantelSteam::steamAddresses_data()
{
    QTest::addColumn<AddressFunction>("open");
    QTest::addColumn<QString>("appId");
    QTest::addColumn<QString>("address"); // empty: nothing opened

    // The conversion to AddressFunction is needed because QTest checks a cell's type against its
    // column's, and a plain function pointer is another type.
    const AddressFunction run = &VantelSteam::runApplication;
    QTest::newRow("run") << run << "480" << "steam://rungameid/480";
    QTest::newRow("store") << AddressFunction(&VantelSteam::openSteamStorePage) << "480" << "steam://store/480";
    QTest::newRow("community") << AddressFunction(&VantelSteam::openSteamCommunityPage) << "480"
                               << "steam://url/GameHub/480";
    QTest::newRow("workshop") << AddressFunction(&VantelSteam::openSteamWorkshopPage) << "480"
                              << "steam://url/SteamWorkshopPage/480";
    QTest::newRow("app page") << AddressFunction(&VantelSteam::openSteamAppPage) << "480"
                              << "steam://nav/games/details/480";
    // An empty id is accepted and gives an address that ends after the slash. It is the one row
    // without digits that still opens something.
    QTest::newRow("empty id") << run << "" << "steam://rungameid/";
    // This is 2^64 - 1, far above a 32-bit id. It has to come out digit for digit, so the id must
    // be handled as text and not narrowed to an integer.
    QTest::newRow("long id") << run << "18446744073709551615" << "steam://rungameid/18446744073709551615";
    QTest::newRow("path") << run << "480/../x" << "";
    QTest::newRow("query") << run << "480?a" << "";
    QTest::newRow("blank") << run << " " << "";
    QTest::newRow("trailing blank") << AddressFunction(&VantelSteam::openSteamStorePage) << "480 " << "";
    QTest::newRow("sign") << run << "-480" << "";
    // These are the Arabic-Indic digits for 480. A check built on QChar::isDigit would let them
    // through, so the row pins the accepted digits to 0-9.
    QTest::newRow("other digits") << AddressFunction(&VantelSteam::openSteamAppPage) << QString::fromUtf8("٤٨٠") << "";
}

void tst_VantelSteam::steamAddresses()
{
    QFETCH(AddressFunction, open);
    QFETCH(QString, appId);
    QFETCH(QString, address);
    // The catcher and the log are shared by all rows, so both are emptied before the call;
    // otherwise the exact counts below would include earlier rows.
    m_urls.urls.clear();
    m_log->clear();
    open(appId);
    if (address.isEmpty()) {
        QVERIFY(m_urls.urls.isEmpty());
        QCOMPARE(m_log->linesContaining(QStringLiteral("Not an application id, nothing opened")).size(), 1);
    } else {
        QCOMPARE(m_urls.urls.size(), 1);
        QCOMPARE(m_urls.urls.first().toString(), address);
        // An accepted id must also be silent: no line of this log category may appear.
        QVERIFY(m_log->lines().filter(QStringLiteral("VantelSDK::VantelSteam")).isEmpty());
    }
}

void tst_VantelSteam::fixedAnswers()
{
    VantelSteam steam;
    const VantelSDK::VantelSteamError sync = steam.syncOperation();
    QCOMPARE(sync.code, 1);
    QCOMPARE(sync.message, QStringLiteral("No error"));

    // The spy has to exist before the call, because the signal is emitted inside asyncOperation()
    // and a later spy would miss it.
    QSignalSpy finished(&steam, &VantelSteam::asyncOperationFinished);
    steam.asyncOperation();
    QCOMPARE(finished.count(), 1); // before the call returned
    const auto error = finished.first().at(0).value<VantelSDK::VantelSteamError>();
    QCOMPARE(error.code, 2);
    QCOMPARE(error.message, QStringLiteral("Details of network error are here."));
    QCOMPARE(finished.first().at(1).toString(), QStringLiteral("empty result"));
}

void tst_VantelSteam::gameAccess()
{
    QVERIFY(VantelSteam::getSteamGameAccess(480u));
    QVERIFY(VantelSteam::getSteamGameAccess(730u));
    QVERIFY(!VantelSteam::getSteamGameAccess(481u));

    // The repeated 480 collapses into one key, so three ids give two entries. The size check
    // matters for 481 as well: value() returns false for a missing key, so the comparison below
    // would pass without an entry.
    const QMap<uint, bool> access = VantelSteam::getSteamGameAccess(QList<uint>{480, 481, 480});
    QCOMPARE(access.size(), 2);
    QCOMPARE(access.value(480), VantelSteam::getSteamGameAccess(480u));
    QCOMPARE(access.value(481), VantelSteam::getSteamGameAccess(481u));
    QVERIFY(VantelSteam::getSteamGameAccess(QList<uint>()).isEmpty());
}

void tst_VantelSteam::oneInitialisationOnePump()
{
    VantelSteam first;
    VantelSteam second;
    VantelSDK::SteamWorkshop workshop;
    QCOMPARE(SteamApiTesting::counters().initCalls, 2); // the start-up's and the loop's
    // One hold belongs to initTestCase and one to the loop; the three objects above share the
    // loop's.
    QCOMPARE(SteamApiTesting::counters().holders, 2);
    QCOMPARE(m_log->linesContaining(QStringLiteral("VANTELSTEAM: steam api inited")).size(), 1);
    QVERIFY(SteamSDKEventLoop::instance().isInited());
    QVERIFY(SteamSDKEventLoop::instance().isPumping());

    // One 100 ms pump: a second timer would double the rate. Load only makes it slower.
    const int pumpedBefore = SteamApiTesting::counters().runCallbacksCalls;
    QTest::qWait(1000);
    const int pumped = SteamApiTesting::counters().runCallbacksCalls - pumpedBefore;
    // A 100 ms timer gives about 10 calls in the 1000 ms wait, and two timers would give about 20,
    // above the limit of 12. The lower limit is 1 because a loaded machine may delay ticks.
    QVERIFY2(pumped >= 1 && pumped <= 12, qPrintable(QString::number(pumped)));

    // The pump delivers to this thread.
    Purchases purchases;
    SteamApi::MemberCallback<Purchases, MicroTxnAuthorizationResponse_t> callback(&purchases, &Purchases::onResponse);
    SteamApiTesting::postCallback(MicroTxnAuthorizationResponse_t());
    // QTRY_COMPARE keeps the event loop turning, which lets the pump's timer fire and deliver the
    // posted callback.
    QTRY_COMPARE(purchases.received, 1);
}

void tst_VantelSteam::quitReleasesOnlyTheLoopsHold()
{
    // The application's quit ends the loop's hold for the rest of the process: the case runs in a
    // process of its own, and the other cases find the loop as a start leaves it.
    if (ZivivodeTest::ranInOwnProcess())
        return;
    // In its own process nothing has made the loop yet; this object does, so there is a hold for
    // the quit to release.
    VantelSteam steam;
    const int shutdownsBefore = SteamApiTesting::counters().shutdownCalls;
    runAndQuit();
    SteamSDKEventLoop &loop = SteamSDKEventLoop::instance();
    QVERIFY(!loop.isInited());
    QVERIFY(!loop.isPumping());
    QCOMPARE(SteamApiTesting::counters().shutdownCalls, shutdownsBefore + 1);
    // The start-up's hold remains: Steam is still up, and another pump (the hub's) still delivers.
    QCOMPARE(SteamApiTesting::counters().holders, 1);
    QVERIFY(SteamApi::isInitialized());
    // No tick may come in 300 ms, a span in which the 100 ms pump would have run about three
    // times.
    const int pumpedBefore = SteamApiTesting::counters().runCallbacksCalls;
    QTest::qWait(300);
    QCOMPARE(SteamApiTesting::counters().runCallbacksCalls, pumpedBefore);
    Purchases purchases;
    SteamApi::MemberCallback<Purchases, MicroTxnAuthorizationResponse_t> callback(&purchases, &Purchases::onResponse);
    SteamApiTesting::postCallback(MicroTxnAuthorizationResponse_t());
    // With the loop's pump stopped, the posted callback arrives through this direct call.
    SteamAPI_RunCallbacks();
    QCOMPARE(purchases.received, 1);

    // Once only, and objects made afterwards start nothing again.
    runAndQuit();
    // Constructing an object after the quit must neither take a new hold nor restart the timer,
    // and the second quit must not add a shutdown.
    VantelSteam later;
    QCOMPARE(SteamApiTesting::counters().shutdownCalls, shutdownsBefore + 1);
    QVERIFY(!loop.isPumping());
    QVERIFY(!loop.isInited());
}

QTEST_GUILESS_MAIN(tst_VantelSteam)
#include "tst_vantelsteam.moc"
