/*
 * Checks how Steam records travel from a simulated client to their receivers, and how holds on the
 * client are counted. The tests play the client through `SteamApiTesting`: they set its state and
 * post records or call completions, which wait until `SteamAPI_RunCallbacks` delivers them. Small
 * receivers store what arrives, so a test can compare it after each run. The last tests read the
 * user and friends interfaces against the same simulated state.
 */
#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"
#include "steam_api/steamugc.h"
#include "steam_api/steamuser.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

// Stores both fields of each response side by side: the same index in `orders` and `authorized`
// belongs to one record.
struct Receiver
{
    std::vector<std::uint64_t> orders;
    std::vector<bool> authorized;

    void onResponse(MicroTxnAuthorizationResponse_t *response)
    {
        orders.push_back(response->orderId);
        authorized.push_back(response->authorized != 0);
    }
};

// Collects call results together with their failure flag, and can run a hook from inside the
// delivery.
struct Completions
{
    struct Completion
    {
        SteamApi::UGCQueryHandle handle;
        bool ioFailure;
    };
    std::vector<Completion> received;
    // Optional; an empty function is skipped. It lets a test act while the pump is still running.
    std::function<void()> onComplete;

    void onQueryCompleted(SteamApi::SteamUGCQueryCompleted_t *record, bool ioFailure)
    {
        // Stored before the hook runs, so the hook already finds this completion in `received`.
        received.push_back({record->handle, ioFailure});
        if (onComplete)
            onComplete();
    }
};

// Copies each response whole, so the checks after the run do not depend on how long the delivered
// record lives.
struct Tickets
{
    std::vector<GetAuthSessionTicketResponse_t> responses;
    void onTicket(GetAuthSessionTicketResponse_t *response) { responses.push_back(*response); }
};

// Builds a successful query result. The tests give each one its own handle as a marker, to tell
// which completion arrived.
SteamApi::SteamUGCQueryCompleted_t completion(SteamApi::UGCQueryHandle handle)
{
    SteamApi::SteamUGCQueryCompleted_t record;
    record.handle = handle;
    record.result = SteamApi::ResultOK;
    return record;
}

// The order id serves as the marker here. The flag is stored as 1 or 0, and `Receiver` turns it
// back into a bool.
MicroTxnAuthorizationResponse_t response(std::uint64_t orderId, bool authorized)
{
    MicroTxnAuthorizationResponse_t record;
    record.appId = 480;
    record.orderId = orderId;
    record.authorized = authorized ? 1 : 0;
    return record;
}

} // namespace

class tst_SteamCallbacks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The simulated client and its
    // queue are shared by the whole process, so without it records or holds left by one test would
    // reach the next.
    void init()
    {
        SteamApiTesting::reset();
        SteamApiTesting::clearCallbacks();
    }

    // Relies on the reset leaving no client running. A failed start is not final: the same call
    // succeeds once the client is there.
    void initFailsWithoutClient()
    {
        QVERIFY(!SteamAPI_Init());
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        QVERIFY(SteamApi::isInitialized());
    }

    // Posts four records of which two match in both id and size, so exactly orders 7 and 8 may
    // arrive, in that order.
    void deliversPostedRecordsInOrderWhileRegistered()
    {
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        Receiver receiver;
        {
            // Registered for the inner scope only; the record posted after that scope must not
            // reach `receiver`.
            SteamApi::MemberCallback<Receiver, MicroTxnAuthorizationResponse_t> callback(&receiver, &Receiver::onResponse);
            SteamApiTesting::postCallback(response(7, true));
            SteamApiTesting::postCallback(response(8, false));
            // Records of other callbacks, and records of the wrong size, reach nobody.
            const int other = 42;
            SteamApiTesting::postCallback(153, &other, sizeof other);
            SteamApiTesting::postCallback(MicroTxnAuthorizationResponse_t::callbackId, &other, sizeof other);
            QVERIFY(receiver.orders.empty()); // only the pump delivers
            SteamAPI_RunCallbacks();
            QCOMPARE(receiver.orders, (std::vector<std::uint64_t>{7, 8}));
            QCOMPARE(receiver.authorized, (std::vector<bool>{true, false}));
            SteamAPI_RunCallbacks(); // delivered once
            QCOMPARE(receiver.orders.size(), std::size_t(2));
        }
        // Unregistered with the callback object.
        SteamApiTesting::postCallback(response(9, true));
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.orders.size(), std::size_t(2));
    }

    // A run without a client must neither deliver the queued record nor drop it: order 1 is posted
    // first and still arrives after the later initialisation.
    void nothingIsDeliveredWithoutClient()
    {
        Receiver receiver;
        SteamApi::MemberCallback<Receiver, MicroTxnAuthorizationResponse_t> callback(&receiver, &Receiver::onResponse);
        SteamApiTesting::postCallback(response(1, true));
        SteamAPI_RunCallbacks();
        QVERIFY(receiver.orders.empty());
        // Once a client runs, the pump delivers what it posted.
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.orders, (std::vector<std::uint64_t>{1}));
    }

    // Two callbacks listen for the same id and the first one removes the second while a record is
    // being handed out. The pump therefore has to check that a callback is still registered right
    // before it calls it; walking a list copied at the start would give `second` one run.
    void aCallbackUnregisteredDuringTheRunGetsNothingMore()
    {
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());

        struct Unregistering : SteamApi::CallbackBase
        {
            SteamApi::CallbackBase *victim = nullptr;
            int runs = 0;
            void run(const void *, std::size_t) override
            {
                ++runs;
                SteamAPI_UnregisterCallback(victim);
            }
        };
        struct Counting : SteamApi::CallbackBase
        {
            int runs = 0;
            void run(const void *, std::size_t) override { ++runs; }
        };
        Unregistering first;
        Counting second;
        // Set after both objects exist; `run` passes this pointer on unchecked.
        first.victim = &second;
        SteamAPI_RegisterCallback(&first, MicroTxnAuthorizationResponse_t::callbackId);
        SteamAPI_RegisterCallback(&second, MicroTxnAuthorizationResponse_t::callbackId);
        // The repeated registration must add nothing. If it were kept, the single unregistration
        // in `run` would leave one entry behind and `second` would still be called.
        SteamAPI_RegisterCallback(&second, MicroTxnAuthorizationResponse_t::callbackId); // once at most
        SteamApiTesting::postCallback(response(1, true));
        SteamAPI_RunCallbacks();
        QCOMPARE(first.runs, 1);
        QCOMPARE(second.runs, 0);
        // `second` was already removed during the run, so only `first` is left to take out before
        // both locals go away.
        SteamAPI_UnregisterCallback(&first);
    }

    // Follows the number of holds: a failed start keeps it at 0, two starts bring it to 2, two
    // releases bring it back to 0, and a surplus release leaves it at 0 instead of going below.
    // The next start then counts as 1.
    void initialisationIsCounted()
    {
        // A failed initialisation holds nothing, and a release without a hold releases nothing.
        QVERIFY(!SteamAPI_Init());
        SteamAPI_Shutdown();
        QCOMPARE(SteamApiTesting::counters().holders, 0);

        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init()); // start-up
        QVERIFY(SteamAPI_Init()); // a sign-in session
        SteamAPI_Shutdown();      // the session is replaced
        QVERIFY(SteamApi::isInitialized());
        // The interface is available for as long as one hold is left, and becomes null with the
        // last release.
        QVERIFY(SteamApi::user());
        SteamAPI_Shutdown();
        QVERIFY(!SteamApi::isInitialized());
        QVERIFY(!SteamApi::user());
        SteamAPI_Shutdown(); // one too many: the next hold still counts
        QVERIFY(SteamAPI_Init());
        QVERIFY(SteamApi::isInitialized());

        // A client that goes away takes every hold with it.
        SteamApiTesting::setClientRunning(false);
        QVERIFY(!SteamApi::isInitialized());
        QCOMPARE(SteamApiTesting::counters().holders, 0);
        const SteamApiTesting::Counters counters = SteamApiTesting::counters();
        // Calls are counted even when they change no hold: the failed start is one of the four,
        // and so are the first and the surplus release among the shutdowns.
        QCOMPARE(counters.initCalls, 4);
        QCOMPARE(counters.shutdownCalls, 4);
    }

    // One binding is reused for several calls, and `received` grows by one only when a completion
    // matches the call bound at that moment. The expected sizes run 1, 2 and 3 through the steps.
    void callResultsReachTheirBindingOnce()
    {
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        Completions receiver;
        SteamApi::CallResult<Completions, SteamApi::SteamUGCQueryCompleted_t> binding;
        QVERIFY(!binding.isActive());

        binding.set(11, &receiver, &Completions::onQueryCompleted);
        SteamApiTesting::completeCall(12, completion(2)); // another call: nobody gets it
        SteamApiTesting::completeCall(11, completion(1), true);
        QVERIFY(receiver.received.empty()); // only the pump delivers
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(1));
        QCOMPARE(receiver.received[0].handle, SteamApi::UGCQueryHandle(1));
        QVERIFY(receiver.received[0].ioFailure);
        // Delivery ends the binding by itself, which is why the second completion of call 11 finds
        // no taker.
        QVERIFY(!binding.isActive());
        SteamApiTesting::completeCall(11, completion(1)); // a second completion of the same call
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(1));

        // Binding another call drops the earlier one; cancelling drops the bound one.
        binding.set(21, &receiver, &Completions::onQueryCompleted);
        // Call 21 is replaced before it completes, so of the two completions below only 22
        // arrives, as entry 1.
        binding.set(22, &receiver, &Completions::onQueryCompleted);
        SteamApiTesting::completeCall(21, completion(21));
        SteamApiTesting::completeCall(22, completion(22));
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(2));
        QCOMPARE(receiver.received[1].handle, SteamApi::UGCQueryHandle(22));
        QVERIFY(!receiver.received[1].ioFailure);
        binding.set(31, &receiver, &Completions::onQueryCompleted);
        binding.cancel();
        SteamApiTesting::completeCall(31, completion(31));
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(2));

        // A record of the wrong size still ends the call, as a failure.
        binding.set(41, &receiver, &Completions::onQueryCompleted);
        const int junk = 7;
        // An `int` is too short for the record, so only the failure flag is checked and not the
        // handle.
        SteamApiTesting::completeCall(41, SteamApi::SteamUGCQueryCompleted_t::callbackId, &junk, sizeof junk);
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(3));
        QVERIFY(receiver.received[2].ioFailure);

        // Destroyed with its call pending: nothing is delivered.
        {
            SteamApi::CallResult<Completions, SteamApi::SteamUGCQueryCompleted_t> shortLived;
            // The binding ends with this block while call 51 is still open; its completion comes
            // afterwards and must not touch the destroyed object.
            shortLived.set(51, &receiver, &Completions::onQueryCompleted);
        }
        SteamApiTesting::completeCall(51, completion(51));
        SteamAPI_RunCallbacks();
        QCOMPARE(receiver.received.size(), std::size_t(3));
    }

    // A run may deliver only what was queued when it began; otherwise a handler that keeps
    // completing calls could hold the pump in one endless run. Here call 1 arrives in round 1 and
    // queues call 2, and so on up to call 4 in round 4, so the number received equals the round.
    void aCompletionPostedDuringTheRunWaitsForTheNext()
    {
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        Completions receiver;
        SteamApi::CallResult<Completions, SteamApi::SteamUGCQueryCompleted_t> binding;
        int next = 2;
        receiver.onComplete = [&] {
            // The handler binds and completes the next call at once, as a client answering fast.
            if (next > 4)
                return;
            // Sets the very binding whose delivery is in progress. It must be released before the
            // handler is called, as clearing it afterwards would drop the new call.
            binding.set(next, &receiver, &Completions::onQueryCompleted);
            SteamApiTesting::completeCall(next, completion(next));
            ++next;
        };
        binding.set(1, &receiver, &Completions::onQueryCompleted);
        SteamApiTesting::completeCall(1, completion(1));
        for (std::size_t round = 1; round <= 4; ++round) {
            SteamAPI_RunCallbacks();
            QCOMPARE(receiver.received.size(), round);
        }
    }

    // The first two rows change only the application, the last two only the user, so each row has
    // one reason for its answer. The foreign id differs from the own one by 1.
    void userAndFriends_data()
    {
        QTest::addColumn<quint64>("steamId");
        QTest::addColumn<uint>("appId");
        QTest::addColumn<int>("answer");
        QTest::newRow("own id, owned") << quint64(76561197960287930ull) << 480u << int(SteamApi::HasLicense);
        QTest::newRow("own id, not owned") << quint64(76561197960287930ull) << 481u << int(SteamApi::DoesNotHaveLicense);
        QTest::newRow("another user") << quint64(76561197960287931ull) << 480u << int(SteamApi::NoAuth);
        QTest::newRow("no user") << quint64(0) << 480u << int(SteamApi::NoAuth);
    }

    // Runs once per row. The client's data is set before initialisation and has to be there
    // afterwards, while both interfaces stay null until then.
    void userAndFriends()
    {
        QFETCH(quint64, steamId);
        QFETCH(uint, appId);
        QFETCH(int, answer);
        SteamApiTesting::setSteamId(76561197960287930ull);
        SteamApiTesting::setLicences({480, 730});
        SteamApiTesting::setPersonaName("Игрок");
        QVERIFY(!SteamApi::user());
        QVERIFY(!SteamApi::friends());
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        // A version that is not offered gives null even with a client connected.
        QVERIFY(!SteamApi::user("SteamUser019"));
        QVERIFY(!SteamApi::friends("SteamFriends015"));
        const SteamApi::User *user = SteamApi::user();
        QVERIFY(user);
        QCOMPARE(user->getSteamID(), SteamApi::SteamId(76561197960287930ull));
        QCOMPARE(int(user->userHasLicenseForApp(steamId, appId)), answer);
        QCOMPARE(SteamApi::friends()->getPersonaName(), std::string("Игрок"));
    }

    // Follows the ticket from the buffer to the confirming callback, then the ways in which one of
    // the two is missing.
    void sessionTickets()
    {
        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamAPI_Init());
        // The zero byte in the middle shows that the ticket is copied by length and not as a
        // string.
        const std::vector<unsigned char> bytes{0x14, 0x00, 0xff, 0x7a};
        SteamApiTesting::setAuthTicket(bytes);
        Tickets tickets;
        SteamApi::MemberCallback<Tickets, GetAuthSessionTicketResponse_t> callback(&tickets, &Tickets::onTicket);

        unsigned char buffer[1024] = {};
        // Starts at a value that no answer here has, so a length that was never written would
        // show.
        std::uint32_t length = 99;
        const SteamApi::AuthTicket first = SteamApi::user()->getAuthSessionTicket(buffer, sizeof buffer, &length);
        QVERIFY(first != 0);
        QCOMPARE(length, std::uint32_t(4));
        QCOMPARE(std::vector<unsigned char>(buffer, buffer + length), bytes);
        SteamAPI_RunCallbacks();
        QCOMPARE(tickets.responses.size(), std::size_t(1));
        QCOMPARE(tickets.responses[0].authTicket, first);
        QCOMPARE(tickets.responses[0].result, SteamApi::ResultOK);

        // A refused ticket; a buffer too small (no ticket, no callback); a silent client.
        SteamApiTesting::setAuthTicket(bytes, 5);
        // The refusal shows only in the callback: the call still returns a new handle, and the
        // result 5 arrives with the next run.
        const SteamApi::AuthTicket second = SteamApi::user()->getAuthSessionTicket(buffer, sizeof buffer, &length);
        QVERIFY(second != first);
        // Three bytes cannot hold the four of the ticket, so nothing is issued and the length
        // drops from 4 to 0.
        QCOMPARE(SteamApi::user()->getAuthSessionTicket(buffer, 3, &length), SteamApi::AuthTicket(0));
        QCOMPARE(length, std::uint32_t(0));
        SteamApiTesting::setClientSilent(true);
        QVERIFY(SteamApi::user()->getAuthSessionTicket(buffer, sizeof buffer, &length) != 0);
        SteamAPI_RunCallbacks();
        // Of the three calls since the last run only the refused one posted a record, which makes
        // two in all.
        QCOMPARE(tickets.responses.size(), std::size_t(2));
        QCOMPARE(tickets.responses[1].authTicket, second);
        QCOMPARE(tickets.responses[1].result, 5);
    }
};

// Runs the tests on a core application, without a GUI. The moc output is included below because
// the `Q_OBJECT` class is defined in a source file.
QTEST_GUILESS_MAIN(tst_SteamCallbacks)
#include "tst_steamcallbacks.moc"
