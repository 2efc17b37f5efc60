// The Workshop queries against the fake Steam client, pumped by the process's event loop; error
// reports go to a loopback backend.

#include "client/steamsdkeventloop.h"
#include "workshop/steamworkshop.h"

#include "errorreports.h"
#include "fakebackend.h"

#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"
#include "steam_api/steamugc.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using VantelSDK::ModInfo;
using VantelSDK::SteamWorkshop;
using VantelSDK::SteamWorkshopError;

Q_DECLARE_METATYPE(SteamApi::UgcFault)

namespace {

const QString NotCreated = QStringLiteral("CreateQueryUGCDetailsRequest request failed, empty queryHandle");
const QString NotSent = QStringLiteral("SendQueryUGCRequest failed, empty SteamAPICall_t");

// Long enough to outlast the completions still on their way (the pump runs every 100 ms).
constexpr int SettleMs = 400;

// The protected single queries, for the cases that drive them directly.
class ProbeWorkshop : public SteamWorkshop
{
public:
    using SteamWorkshop::SteamWorkshop;
    using SteamWorkshop::queryItemDetails;
};

SteamApi::UgcItem item(int i)
{
    return {SteamApi::PublishedFileId(7000000000ull + i), "Mod " + std::to_string(i), "About mod " + std::to_string(i),
            i % 2 ? "maps,coop" : "", std::uint32_t(i % 7)};
}

std::vector<SteamApi::UgcItem> items(int count)
{
    std::vector<SteamApi::UgcItem> list;
    for (int i = 0; i < count; ++i)
        list.push_back(item(i));
    return list;
}

ModInfo infoOf(const SteamApi::UgcItem &source)
{
    ModInfo info;
    info.publishedFileId = source.id;
    info.title = QString::fromStdString(source.title);
    info.description = QString::fromStdString(source.description);
    info.tags = QString::fromStdString(source.tags);
    info.state = source.state;
    return info;
}

QList<ModInfo> infos(int from, int to)
{
    QList<ModInfo> list;
    for (int i = from; i < to; ++i)
        list.append(infoOf(item(i)));
    return list;
}

QList<int> batchSizes()
{
    QList<int> sizes;
    for (const SteamApi::UgcQuery &query : SteamApiTesting::ugcQueries())
        sizes.append(int(query.ids.size()));
    return sizes;
}

bool everyHandleReleased()
{
    for (const SteamApi::UgcQuery &query : SteamApiTesting::ugcQueries()) {
        if (query.handle != 0 && !query.released)
            return false;
    }
    return true;
}

QList<ModInfo> modsOf(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).at(0).value<QList<ModInfo>>();
}

SteamWorkshopError errorOf(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).at(1).value<SteamWorkshopError>();
}

} // namespace

class tst_SteamWorkshop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void collectsEveryItemInBatches();
    void aSecondQueryWaitsForTheFirst();
    void noSubscribedItems();
    void failuresEndTheQueryOnce_data();
    void failuresEndTheQueryOnce();
    void aQueryRestartedFromTheFinishedSignal();
    void recordTexts();
    void singleItemQueries();
    void aNewerQueryReplacesThePendingOne();
    void aCompletionOfAnotherQueryIsNotRead();
    void outsideListenersStayConnected();
    void destroyedWithAQueryPending();

private:
    ZivivodeTest::FakeBackend m_backend;
};

void tst_SteamWorkshop::initTestCase()
{
    ErrorReports::sendTo(m_backend);
    SteamApiTesting::reset();
    SteamApiTesting::setClientRunning(true);
    SteamWorkshop first; // builds the event loop, which initialises and pumps
    QVERIFY(VantelSDK::SteamSDKEventLoop::instance().isPumping());
}

void tst_SteamWorkshop::init()
{
    SteamApiTesting::resetUgc();
    SteamApiTesting::clearCallbacks();
    SteamApiTesting::setClientSilent(false);
    m_backend.clearRequests();
}

void tst_SteamWorkshop::collectsEveryItemInBatches()
{
    SteamApiTesting::setSubscribedItems(items(120));
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QSignalSpy batches(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(SettleMs);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(modsOf(finished), infos(0, 120));
    QCOMPARE(errorOf(finished).code, 0);
    QVERIFY(errorOf(finished).message.isEmpty());
    QCOMPARE(batches.count(), 3);
    QCOMPARE(batchSizes(), (QList<int>{50, 50, 20}));
    for (const SteamApi::UgcQuery &query : SteamApiTesting::ugcQueries())
        QVERIFY(query.longDescription);
    QVERIFY(everyHandleReleased());
    QVERIFY(ErrorReports::received(m_backend).isEmpty());

    // Done: the next query starts afresh.
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(modsOf(finished, 1), infos(0, 120));
}

void tst_SteamWorkshop::aSecondQueryWaitsForTheFirst()
{
    SteamApiTesting::setSubscribedItems(items(120));
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QSignalSpy batches(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    // Nothing collected yet, then one batch in.
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryInProgress);
    QVERIFY(batches.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryInProgress);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(SettleMs);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(modsOf(finished), infos(0, 120));
    QCOMPARE(batchSizes(), (QList<int>{50, 50, 20}));
}

void tst_SteamWorkshop::noSubscribedItems()
{
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QSignalSpy failed(&workshop, &SteamWorkshop::queryItemDetailsFailed);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::NoSubscribedItems);
    QTest::qWait(SettleMs);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(SteamApiTesting::ugcQueries().empty());
}

void tst_SteamWorkshop::failuresEndTheQueryOnce_data()
{
    QTest::addColumn<int>("faultyQuery");
    QTest::addColumn<SteamApi::UgcFault>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("collected"); // items the end carries
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("report");

    const QString callbackError = QStringLiteral("SteamWorkshop: callback error");
    const QString detailsError = QStringLiteral("SteamWorkShop: failed get items details");
    QTest::newRow("second batch fails") << 1 << SteamApi::UgcFault::CompletesWithResult << 16 << 50 << 3
                                        << "SteamUGCQueryCompleted_t callback failed, callback result 16" << callbackError;
    QTest::newRow("I/O failure") << 0 << SteamApi::UgcFault::IOFailure << 2 << 0 << 3
                                 << "SteamUGCQueryCompleted_t callback failed, callback result 2" << callbackError;
    QTest::newRow("first request not created") << 0 << SteamApi::UgcFault::CreateFails << 0 << 0 << 1 << NotCreated
                                               << detailsError;
    QTest::newRow("first request not sent") << 0 << SteamApi::UgcFault::SendFails << 0 << 0 << 2 << NotSent << detailsError;
    QTest::newRow("third request not sent") << 2 << SteamApi::UgcFault::SendFails << 0 << 100 << 2 << NotSent
                                            << detailsError;
}

void tst_SteamWorkshop::failuresEndTheQueryOnce()
{
    QFETCH(int, faultyQuery);
    QFETCH(SteamApi::UgcFault, fault);
    QFETCH(int, result);
    QFETCH(int, collected);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, report);

    SteamApiTesting::setSubscribedItems(items(120));
    SteamApiTesting::setUgcFault(faultyQuery, fault, result);
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QSignalSpy failed(&workshop, &SteamWorkshop::queryItemDetailsFailed);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.count() == 1 || finished.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(SettleMs);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(modsOf(finished), infos(0, collected));
    QCOMPARE(errorOf(finished).code, code);
    QCOMPARE(errorOf(finished).message, message);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(int(SteamApiTesting::ugcQueries().size()), faultyQuery + 1); // nothing retried
    QVERIFY(everyHandleReleased());

    QTRY_COMPARE(ErrorReports::received(m_backend).size(), 1);
    const ErrorReports::Report sent = ErrorReports::received(m_backend).first();
    QCOMPARE(sent.message, report);
    QCOMPARE(sent.detailedMessage, message);
    QCOMPARE(sent.component, QStringLiteral("steam"));

    // The object takes the next query.
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(modsOf(finished, 1), infos(0, 120));
}

void tst_SteamWorkshop::aQueryRestartedFromTheFinishedSignal()
{
    // The first completion fails; the listener starts again at once. The failed query's trailing
    // empty batch signal must not be taken for the new query's first batch.
    SteamApiTesting::setSubscribedItems(items(60));
    SteamApiTesting::setUgcFault(0, SteamApi::UgcFault::CompletesWithResult, 2);
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QList<int> restarts;
    connect(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished, this,
            [&](const QList<ModInfo> &, const SteamWorkshopError &error) {
                if (error.code != 0)
                    restarts.append(workshop.querySybscribedModListAsync());
            });
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QTRY_COMPARE(finished.count(), 2);
    QTest::qWait(SettleMs);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(restarts, QList<int>{SteamWorkshop::QueryStarted});
    QCOMPARE(errorOf(finished, 0).code, 3);
    QCOMPARE(errorOf(finished, 1).code, 0);
    QCOMPARE(modsOf(finished, 1), infos(0, 60));
    QCOMPARE(batchSizes(), (QList<int>{50, 50, 10}));
}

void tst_SteamWorkshop::recordTexts()
{
    SteamApi::UgcItem full{1, std::string(SteamApi::UGCTitleSize, 'T'), std::string(9000, 'D'), "", 4};
    SteamApi::UgcItem longer{2, "Карта «Север»", std::string(300, 'd') + "é", "maps, ночь", 0x24};
    SteamApiTesting::setSubscribedItems({full, longer});
    SteamWorkshop workshop;
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    const QList<ModInfo> mods = modsOf(finished);
    QCOMPARE(mods.size(), 2);
    // Fields without a terminator end at their size.
    QCOMPARE(mods.at(0).title, QString(int(SteamApi::UGCTitleSize), QLatin1Char('T')));
    QCOMPARE(mods.at(0).description, QString(int(SteamApi::UGCDescriptionSize), QLatin1Char('D')));
    QVERIFY(mods.at(0).tags.isEmpty());
    QCOMPARE(mods.at(0).state, 4u);
    QCOMPARE(mods.at(1).title, QStringLiteral("Карта «Север»"));
    QCOMPARE(mods.at(1).description, QString(300, QLatin1Char('d')) + QStringLiteral("é")); // the long form
    QCOMPARE(mods.at(1).tags, QStringLiteral("maps, ночь"));
    QCOMPARE(mods.at(1).state, 0x24u);
    for (const ModInfo &mod : mods) {
        QVERIFY(mod.shortDescription.isEmpty());
        QVERIFY(mod.reserved.isEmpty());
    }

    uint state = 0;
    QCOMPARE(workshop.getModState(2, state).code, 0);
    QCOMPARE(state, 0x24u);
    QCOMPARE(ModInfo().publishedFileId, quint64(0));
    QCOMPARE(ModInfo().state, 0u);
}

void tst_SteamWorkshop::singleItemQueries()
{
    SteamApiTesting::setSubscribedItems(items(3));
    ProbeWorkshop workshop;
    QSignalSpy done(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    QSignalSpy failed(&workshop, &SteamWorkshop::queryItemDetailsFailed);
    workshop.queryItemDetails(item(2).id);
    QVERIFY(done.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(done.first().first().value<QList<ModInfo>>(), infos(2, 3));

    // A single request that is not sent reports code 1 (a list request: 2) at once.
    SteamApiTesting::setUgcFault(1, SteamApi::UgcFault::SendFails);
    workshop.queryItemDetails(item(1).id);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<SteamWorkshopError>().code, 1);
    QCOMPARE(failed.first().first().value<SteamWorkshopError>().message, NotSent);
    QTRY_COMPARE(ErrorReports::received(m_backend).size(), 1);
    QCOMPARE(ErrorReports::received(m_backend).first().message, QStringLiteral("SteamWorkShop: failed get item details"));
    QTest::qWait(SettleMs);
    QCOMPARE(done.count(), 1);
    QVERIFY(everyHandleReleased());
}

void tst_SteamWorkshop::aNewerQueryReplacesThePendingOne()
{
    SteamApiTesting::setSubscribedItems(items(5));
    ProbeWorkshop workshop;
    QSignalSpy done(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    workshop.queryItemDetails(QList<quint64>{item(0).id, item(1).id, item(2).id});
    workshop.queryItemDetails(QList<quint64>{item(4).id});
    QVERIFY(done.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(SettleMs);
    // Only the newer one answers, with its own items; the first query's handle is released.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().value<QList<ModInfo>>(), infos(4, 5));
    QVERIFY(everyHandleReleased());
}

void tst_SteamWorkshop::aCompletionOfAnotherQueryIsNotRead()
{
    SteamApiTesting::setSubscribedItems(items(3));
    SteamApiTesting::setClientSilent(true); // the completion comes from the test
    ProbeWorkshop workshop;
    QSignalSpy done(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    QSignalSpy failed(&workshop, &SteamWorkshop::queryItemDetailsFailed);
    workshop.queryItemDetails(item(0).id);
    const SteamApi::UgcQuery ours = SteamApiTesting::ugcQueries().back();

    // Someone else's query, whose results are there to be read.
    const SteamApi::UGC *ugc = SteamApi::ugc();
    const SteamApi::PublishedFileId other = item(2).id;
    const SteamApi::UGCQueryHandle foreign = ugc->createQueryUGCDetailsRequest(&other, 1);
    QVERIFY(ugc->sendQueryUGCRequest(foreign) != 0);

    SteamApi::SteamUGCQueryCompleted_t completion;
    completion.handle = foreign;
    completion.result = SteamApi::ResultOK;
    completion.numResultsReturned = 1;
    SteamApiTesting::completeCall(ours.call, completion);
    QVERIFY(done.wait(ZivivodeTest::EventTimeout));
    QVERIFY(done.first().first().value<QList<ModInfo>>().isEmpty());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().value<SteamWorkshopError>().code, 3);
    // Ours is released; the other query is left to its owner.
    for (const SteamApi::UgcQuery &query : SteamApiTesting::ugcQueries())
        QCOMPARE(query.released, query.handle == ours.handle);
    QVERIFY(ugc->releaseQueryUGCRequest(foreign));
}

void tst_SteamWorkshop::outsideListenersStayConnected()
{
    SteamApiTesting::setSubscribedItems(items(60));
    ProbeWorkshop workshop;
    int batchesSeen = 0;
    int failuresSeen = 0;
    connect(&workshop, &SteamWorkshop::queryItemDetailsFinished, this, [&] { ++batchesSeen; });
    connect(&workshop, &SteamWorkshop::queryItemDetailsFailed, this, [&] { ++failuresSeen; });
    QSignalSpy finished(&workshop, &SteamWorkshop::querySybscribedModListAsyncFinished);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(batchesSeen, 2);

    // A failed subscribed-item query ends; the listeners stay.
    SteamApiTesting::setUgcFault(2, SteamApi::UgcFault::CompletesWithResult, 9);
    QCOMPARE(workshop.querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(errorOf(finished, 1).code, 3);
    QCOMPARE(failuresSeen, 1);
    QCOMPARE(batchesSeen, 3);

    QSignalSpy done(&workshop, &SteamWorkshop::queryItemDetailsFinished);
    workshop.queryItemDetails(item(5).id);
    QVERIFY(done.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(batchesSeen, 4);
    QCOMPARE(finished.count(), 2); // a query of its own is no subscribed-item batch
}

void tst_SteamWorkshop::destroyedWithAQueryPending()
{
    SteamApiTesting::setSubscribedItems(items(10));
    int delivered = 0;
    auto workshop = std::make_unique<SteamWorkshop>();
    connect(workshop.get(), &SteamWorkshop::querySybscribedModListAsyncFinished, this, [&] { ++delivered; });
    connect(workshop.get(), &SteamWorkshop::queryItemDetailsFinished, this, [&] { ++delivered; });
    QCOMPARE(workshop->querySybscribedModListAsync(), SteamWorkshop::QueryStarted);
    workshop.reset(); // its completion is already queued in the client
    SteamAPI_RunCallbacks();
    QTest::qWait(SettleMs);
    QCOMPARE(delivered, 0);
    QCOMPARE(SteamApiTesting::ugcQueries().size(), std::size_t(1));
    QVERIFY(everyHandleReleased());
}

QTEST_GUILESS_MAIN(tst_SteamWorkshop)
#include "tst_steamworkshop.moc"
