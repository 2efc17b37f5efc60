#pragma once

#include "zivivodeapp_export.h"

#include "maintenance/maintenanceinfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

namespace VantelSDK {
class IHttpApiRequester;
}

// Which games of the launcher project are under maintenance, polled from the launcher API at an
// interval of 5 to 10 minutes chosen once per controller. Each game the answers mention gets one
// MaintenanceInfo, a child of the controller that is updated by later answers and never removed;
// `maintainingIsActive` is true while the last answer lists any game as active. GUI thread only.
//
// The answer is a JSON array of {"game_id", "title", "description", "active"}; any other body
// counts as an empty list.
class ZIVIVODEAPP_EXPORT MaintenanceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool maintainingIsActive READ maintainingIsActive NOTIFY maintainingIsActiveChanged)

public:
    static constexpr int MinimumIntervalMs = 300000;
    static constexpr int MaximumIntervalMs = 600000;

    MaintenanceController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~MaintenanceController() override;

    bool maintainingIsActive() const { return m_maintainingIsActive; }
    int pollingInterval() const { return m_timer.interval(); }
    bool isTracking() const { return m_timer.isActive(); }
    // Until the next polling tick; -1 when not polling.
    int remainingTimeMs() const { return m_timer.remainingTime(); }
    // The infos made so far, in creation order.
    QList<MaintenanceInfo *> infos() const { return m_infos; }

    // One request whose answer creates, updates and announces the infos and sets the flag; the
    // same as a polling tick.
    void requestMaintenanceInfo();
    // One request whose answer only sets the flag.
    void checkMaintainingIsActive();

public slots:
    // Starts polling unless it runs; a running period goes on.
    void startTrackingMaintenanceStatus();
    void stopTrackingMaintenanceStatus();

signals:
    void maintenanceInfoGetted(MaintenanceInfo *info);
    void maintainingIsActiveChanged(bool isActive);

private:
    enum class Reply { Full, ActivityOnly };

    void sendRequest(Reply kind);
    void onReply(const QByteArray &data, Reply kind);
    void setMaintainingIsActive(bool active);
    MaintenanceInfo *infoOf(qlonglong gameId) const;

    QTimer m_timer;
    QList<MaintenanceInfo *> m_infos;
    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    bool m_maintainingIsActive = false;
};
