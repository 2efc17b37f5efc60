#pragma once

#include "vantelsteam_export.h"
#include "workshop/modinfo.h"
#include "workshop/steamworkshoperror.h"

#include "steam_api/steamcallbacks.h"
#include "steam_api/steamugc.h"

#include <QList>
#include <QObject>

namespace VantelSDK {

// The Workshop items the Steam user subscribed to for the running game, with their details. The
// details come in queries of at most 50 items, answered through the Steam callback pump of the
// `SteamSDKEventLoop` (which constructing this object makes sure exists), so the object is used on
// that loop's thread. One details query is pending per object at a time.
class VANTELSTEAM_EXPORT SteamWorkshop : public QObject
{
    Q_OBJECT

public:
    enum ModInfoQueryStatus {
        QueryStarted = 0,        // the answer comes by querySybscribedModListAsyncFinished
        SteamNotInitialized = 1, // querySybscribedModListAsyncFinished was emitted with code 4
        QueryInProgress = 2,     // a subscribed-item query is still running; nothing was done
        NoSubscribedItems = 3,   // nothing to query; nothing is emitted
    };
    Q_ENUM(ModInfoQueryStatus)

    static constexpr int BatchSize = 50;

    explicit SteamWorkshop(QObject *parent = nullptr);
    // A pending details query is dropped: nothing is delivered to the object any more.
    ~SteamWorkshop() override;

    // Collects the subscribed items with their details, batch after batch; the end comes by one
    // querySybscribedModListAsyncFinished with every item collected (those of the batches before a
    // failure too). When the first batch cannot even be sent, that signal comes before the call
    // returns QueryStarted.
    ModInfoQueryStatus querySybscribedModListAsync();
    // The item's state flags; code 4 (and `state` unchanged) while Steam is not initialised.
    SteamWorkshopError getModState(quint64 publishedFileId, uint &state);

signals:
    void querySybscribedModListAsyncFinished(const QList<VantelSDK::ModInfo> &modlist,
                                             const VantelSDK::SteamWorkshopError &error);
    void queryItemDetailsFailed(const VantelSDK::SteamWorkshopError &error);
    // The items of the details query that ended; empty after a failure.
    void queryItemDetailsFinished(QList<VantelSDK::ModInfo>);

protected:
    // Ids of the subscribed items, in the client's order.
    QList<quint64> getSubscribedItems();
    // Sends one details query, replacing a pending one (whose answer is then never delivered). A
    // request that cannot be made or sent ends at once with queryItemDetailsFailed; an answer ends
    // with queryItemDetailsFinished, after queryItemDetailsFailed when the query failed.
    void queryItemDetails(QList<quint64> ids);
    void queryItemDetails(quint64 id);
    // Reports to the error logger with component "steam".
    void _logError(const QString &message, const QString &detailedMessage) const;

private:
    class Emitting;

    void _queryInfoAboutItems(QList<quint64> &pending);
    void _onQueryItemDetails(SteamApi::SteamUGCQueryCompleted_t *result, bool ioFailure);
    void _sendDetailsQuery(const QList<quint64> &ids, bool single);
    void _failDetailsQuery(quint64 query, int code, const QString &message, const QString &report);
    void _onBatchFinished(const QList<VantelSDK::ModInfo> &items);
    void _onBatchFailed(const VantelSDK::SteamWorkshopError &error);
    void _finishListQuery(const SteamWorkshopError &error);
    void _releasePendingQuery();

    SteamApi::CallResult<SteamWorkshop, SteamApi::SteamUGCQueryCompleted_t> m_callResult;
    SteamApi::UGCQueryHandle m_queryHandle = 0; // the query whose completion is bound
    quint32 m_queriedCount = 0;                  // items asked for by that query
    // Every details query gets a number; the subscribed-item query takes only the signals of its own
    // batch, not those of a query someone else sent meanwhile.
    quint64 m_lastQuery = 0;
    quint64 m_boundQuery = 0;     // the number of the query whose completion is bound
    quint64 m_batchQuery = 0;     // the number of the running batch of the subscribed-item query
    quint64 m_emittingQuery = 0;  // the number of the query whose end is being signalled
    QList<ModInfo> m_modList;                    // collected by the running subscribed-item query
    QList<quint64> m_pendingItems;               // subscribed items not yet queried
    bool m_collecting = false;                   // a subscribed-item query runs
    QMetaObject::Connection m_batchFinished;
    QMetaObject::Connection m_batchFailed;
};

} // namespace VantelSDK
