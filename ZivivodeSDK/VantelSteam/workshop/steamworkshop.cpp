/*
 * Collects the details of the user's subscribed Workshop items in batches and reports them as one
 * list in one signal. querySybscribedModListAsync gathers the ids, _sendDetailsQuery sends a
 * batch, and _onQueryItemDetails turns the client's answer into ModInfo records and emits it. The
 * batch handlers then send the next batch or end the list query. Details queries are numbered, and
 * comparing m_emittingQuery with m_batchQuery tells the list query's own batches from details
 * queries made by other callers. One sent request is held at a time.
 */
#include "workshop/steamworkshop.h"

#include "client/steamsdkeventloop.h"

#include "logging/errorinfo.h"
#include "logging/errorlogger.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcSteamWorkshop, "VantelSDK::SteamWorkshop")

const char *const NotInitializedText = "SteamApi not initialize, try SteamAPI_Init()";
const char *const NotCreatedText = "CreateQueryUGCDetailsRequest request failed, empty queryHandle";
const char *const NotSentText = "SendQueryUGCRequest failed, empty SteamAPICall_t";

// A text field of a client record: UTF-8 up to its terminator, never past the field.
QString fieldText(const char *field, std::size_t size)
{
    // strnlen stops at the field's size, so a field filled to its last byte without a terminator
    // is still read within bounds.
    return QString::fromUtf8(field, static_cast<int>(::strnlen(field, size)));
}

} // namespace

namespace VantelSDK {

// Marks whose end is being signalled while it is, and restores the outer mark afterwards.
class SteamWorkshop::Emitting
{
public:
    // Signals can nest. If a listener to the end of query 3 starts query 4 and that fails at once,
    // the mark is 4 during the inner emit and 3 again afterwards, so handlers still to be called
    // for query 3 see the right number.
    Emitting(SteamWorkshop *workshop, quint64 query)
        : m_workshop(workshop)
        , m_outer(std::exchange(workshop->m_emittingQuery, query))
    {
    }
    // Writes to the workshop after the emit has returned, so the object must still exist then.
    ~Emitting() { m_workshop->m_emittingQuery = m_outer; }

private:
    SteamWorkshop *m_workshop;
    quint64 m_outer;
};

SteamWorkshop::SteamWorkshop(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ModInfo>();
    qRegisterMetaType<QList<ModInfo>>();
    qRegisterMetaType<SteamWorkshopError>();
    // The first call creates the loop, which attempts to start Steam, so this has happened before
    // any query can be made.
    SteamSDKEventLoop::instance();
}

SteamWorkshop::~SteamWorkshop()
{
    // Cancels the call result, so no completion is delivered to a destroyed object, and gives the
    // open handle back.
    _releasePendingQuery();
}

// The return value and the signal go together in two cases: SteamNotInitialized signals before
// returning, and QueryStarted promises a result through the signal. QueryInProgress and
// NoSubscribedItems emit nothing, so a caller must check the return value and not just wait.
SteamWorkshop::ModInfoQueryStatus SteamWorkshop::querySybscribedModListAsync()
{
    if (!SteamApi::ugc()) {
        const SteamWorkshopError error{SteamWorkshopError::SteamNotInitialized, QString::fromLatin1(NotInitializedText)};
        _logError(QStringLiteral("SteamWorkShop: failed to get subscribed modslist"), error.message);
        // This call collected nothing, whatever a running query holds.
        emit querySybscribedModListAsyncFinished(QList<ModInfo>(), error);
        return SteamNotInitialized;
    }
    if (m_collecting)
        return QueryInProgress;
    m_pendingItems = getSubscribedItems();
    if (m_pendingItems.isEmpty())
        return NoSubscribedItems;

    // Connected before the first batch is sent, so that a batch failing at once ends the query too.
    m_collecting = true;
    m_modList.clear();
    m_batchFinished = connect(this, &SteamWorkshop::queryItemDetailsFinished, this, &SteamWorkshop::_onBatchFinished);
    m_batchFailed = connect(this, &SteamWorkshop::queryItemDetailsFailed, this, &SteamWorkshop::_onBatchFailed);
    _queryInfoAboutItems(m_pendingItems);
    // Also returned when the first batch failed at once; the finished signal with the error has
    // then already been emitted.
    return QueryStarted;
}

void SteamWorkshop::_onBatchFinished(const QList<ModInfo> &items)
{
    // The number check matters when a listener restarts the list query from inside a signal. Say
    // query 5 fails and the restart sends batch 6: the empty finished signal that follows for
    // query 5 still carries mark 5, and without the check it would count as the answer to batch 6.
    if (!m_collecting || m_emittingQuery != m_batchQuery)
        return;
    m_modList.append(items);
    if (m_pendingItems.isEmpty())
        _finishListQuery(SteamWorkshopError());
    else
        _queryInfoAboutItems(m_pendingItems);
}

void SteamWorkshop::_onBatchFailed(const SteamWorkshopError &error)
{
    if (!m_collecting || m_emittingQuery != m_batchQuery)
        return;
    // The ids not queried yet stay in m_pendingItems.
    _finishListQuery(error);
}

void SteamWorkshop::_finishListQuery(const SteamWorkshopError &error)
{
    // Only this object's own handlers go; outside listeners of the two signals stay connected.
    disconnect(m_batchFinished);
    disconnect(m_batchFailed);
    m_collecting = false;
    m_batchQuery = 0;
    // All state is reset and the list moved out before the emit, so a listener may start the next
    // list query directly from its slot.
    const QList<ModInfo> items = std::exchange(m_modList, QList<ModInfo>());
    emit querySybscribedModListAsyncFinished(items, error);
}

void SteamWorkshop::_queryInfoAboutItems(QList<quint64> &pending)
{
    if (pending.isEmpty())
        return;
    // mid() returns what is there when fewer ids remain, so the last batch may be shorter: were
    // BatchSize 50, 120 ids would go as 50, 50 and 20.
    const QList<quint64> batch = pending.mid(0, BatchSize);
    pending.erase(pending.begin(), pending.begin() + batch.size());
    // Set before the call, because a query that cannot be sent signals its failure from inside it
    // and the handler compares this number.
    m_batchQuery = m_lastQuery + 1; // the number queryItemDetails gives it
    queryItemDetails(batch);
}

QList<quint64> SteamWorkshop::getSubscribedItems()
{
    qCDebug(lcSteamWorkshop) << "Getting subscribed items list";
    QList<quint64> items;
    const SteamApi::UGC *ugc = SteamApi::ugc();
    if (!ugc)
        return items;
    const std::uint32_t count = ugc->getNumSubscribedItems();
    std::vector<SteamApi::PublishedFileId> ids(count);
    // Takes the smaller number, so ids is not read past its end if the client reports more than it
    // was asked for. If it announces 5 and writes 3, the two zero ids left over are dropped.
    const std::uint32_t written = std::min(count, ugc->getSubscribedItems(ids.data(), count));
    items.reserve(static_cast<int>(written));
    for (std::uint32_t i = 0; i < written; ++i)
        items.append(ids[i]);
    return items;
}

void SteamWorkshop::queryItemDetails(QList<quint64> ids)
{
    qCDebug(lcSteamWorkshop).noquote() << "Getting items details for items: " << ids;
    _sendDetailsQuery(ids, false);
}

void SteamWorkshop::queryItemDetails(quint64 id)
{
    qCDebug(lcSteamWorkshop).noquote() << "Getting item details for item: " << id;
    _sendDetailsQuery({id}, true);
}

void SteamWorkshop::_sendDetailsQuery(const QList<quint64> &ids, bool single)
{
    // The number is taken before anything can fail, so that every failure below is signalled under
    // its own query.
    const quint64 query = ++m_lastQuery;
    const QString report = single ? QStringLiteral("SteamWorkShop: failed get item details")
                                  : QStringLiteral("SteamWorkShop: failed get items details");
    const SteamApi::UGC *ugc = SteamApi::ugc();
    if (!ugc) {
        _failDetailsQuery(query, SteamWorkshopError::SteamNotInitialized, QString::fromLatin1(NotInitializedText), report);
        return;
    }
    const std::vector<SteamApi::PublishedFileId> rawIds(ids.cbegin(), ids.cend());
    const SteamApi::UGCQueryHandle handle =
        ugc->createQueryUGCDetailsRequest(rawIds.data(), static_cast<std::uint32_t>(rawIds.size()));
    if (handle == 0) {
        _failDetailsQuery(query, SteamWorkshopError::RequestNotCreated, QString::fromLatin1(NotCreatedText), report);
        return;
    }
    // The option belongs to the request and has to be set before it is sent; ModInfo::description
    // is filled from this long text.
    ugc->setReturnLongDescription(handle, true);
    const SteamApi::SteamAPICall call = ugc->sendQueryUGCRequest(handle);
    if (call == 0) {
        // The handle is not stored in m_queryHandle yet, so nothing else would release it.
        ugc->releaseQueryUGCRequest(handle);
        _failDetailsQuery(query, single ? SteamWorkshopError::RequestNotCreated : SteamWorkshopError::RequestNotSent,
                          QString::fromLatin1(NotSentText), report);
        return;
    }
    // The query sent before, if its answer has not come yet, is given up.
    _releasePendingQuery();
    // Stored after the release above, which clears these members. A request that could not be
    // created or sent returns earlier and leaves the previous one waiting for its answer.
    m_queryHandle = handle;
    m_queriedCount = static_cast<quint32>(rawIds.size());
    m_boundQuery = query;
    m_callResult.set(call, this, &SteamWorkshop::_onQueryItemDetails);
}

// Ends a query that was not sent. It emits the failed signal alone, unlike a failed completion,
// which also emits an empty finished signal.
void SteamWorkshop::_failDetailsQuery(quint64 query, int code, const QString &message, const QString &report)
{
    _logError(report, message);
    qCWarning(lcSteamWorkshop).noquote() << message;
    const Emitting emitting(this, query);
    emit queryItemDetailsFailed(SteamWorkshopError{code, message});
}

void SteamWorkshop::_onQueryItemDetails(SteamApi::SteamUGCQueryCompleted_t *result, bool ioFailure)
{
    // The members are emptied first, so that a listener starting a new query from the signals
    // below finds no old handle to release a second time.
    const SteamApi::UGCQueryHandle handle = std::exchange(m_queryHandle, 0);
    const quint32 count = std::exchange(m_queriedCount, 0);
    const quint64 query = m_boundQuery;
    const SteamApi::UGC *ugc = SteamApi::ugc();

    bool failed = ioFailure || result->result != SteamApi::ResultOK;
    // An answer for another handle is treated as a failure of the query sent, and the handle
    // released below is the one stored here, not the one reported.
    if (!ioFailure && result->handle != handle) {
        qCWarning(lcSteamWorkshop) << "Completion of query handle" << result->handle << "ignored: the query sent was"
                                   << handle;
        failed = true;
    }
    if (failed) {
        if (ugc)
            ugc->releaseQueryUGCRequest(handle);
        const SteamWorkshopError error{
            SteamWorkshopError::QueryFailed,
            QStringLiteral("SteamUGCQueryCompleted_t callback failed, callback result %1").arg(result->result)};
        _logError(QStringLiteral("SteamWorkshop: callback error"), error.message);
        qCWarning(lcSteamWorkshop).noquote() << error.message;
        const Emitting emitting(this, query);
        emit queryItemDetailsFailed(error);
        // The empty list tells listeners of the finished signal alone that the query has ended. In
        // a list query the failure above has already ended the collection, so nothing is appended.
        emit queryItemDetailsFinished(QList<ModInfo>());
        return;
    }

    QList<ModInfo> items;
    if (ugc) {
        SteamApi::SteamUGCDetails_t details;
        // One record per item asked for, at most, whatever the client says.
        for (quint32 index = 0; index < count && ugc->getQueryUGCResult(handle, index, &details); ++index) {
            ModInfo info;
            info.publishedFileId = details.publishedFileId;
            info.title = fieldText(details.title, sizeof details.title);
            info.description = fieldText(details.description, sizeof details.description);
            info.tags = fieldText(details.tags, sizeof details.tags);
            // Stays 0 if the state cannot be read, because getModState leaves its argument alone
            // on failure.
            uint state = 0;
            getModState(info.publishedFileId, state);
            info.state = state;
            items.append(info);
        }
        // Released after the loop, since the records are read through the handle, and before the
        // emit, so a listener starts with no request open.
        ugc->releaseQueryUGCRequest(handle);
    }
    const Emitting emitting(this, query);
    emit queryItemDetailsFinished(items);
}

void SteamWorkshop::_releasePendingQuery()
{
    // Cancelling comes first, so the completion of a request given up here cannot arrive later. A
    // repeated call finds handle 0 and returns.
    m_callResult.cancel();
    const SteamApi::UGCQueryHandle handle = std::exchange(m_queryHandle, 0);
    m_queriedCount = 0;
    if (handle == 0)
        return;
    if (const SteamApi::UGC *ugc = SteamApi::ugc())
        ugc->releaseQueryUGCRequest(handle);
}

// Writes state only on success. On failure it logs an error and returns code 4, so callers should
// initialise the variable themselves.
SteamWorkshopError SteamWorkshop::getModState(quint64 publishedFileId, uint &state)
{
    if (const SteamApi::UGC *ugc = SteamApi::ugc()) {
        qCInfo(lcSteamWorkshop) << "Get status for item" << publishedFileId;
        state = ugc->getItemState(publishedFileId);
        return SteamWorkshopError();
    }
    const QString message = QString::fromLatin1(NotInitializedText);
    _logError(QStringLiteral("SteamWorkShop: failed to get ModState"), message);
    return SteamWorkshopError{SteamWorkshopError::SteamNotInitialized, message};
}

void SteamWorkshop::_logError(const QString &message, const QString &detailedMessage) const
{
    ErrorInfo info;
    info.message = message;
    info.detailedMessage = detailedMessage;
    info.component = QStringLiteral("steam");
    ErrorLogger::instance(ErrorLoggerSettings()).logError(info);
}

} // namespace VantelSDK
