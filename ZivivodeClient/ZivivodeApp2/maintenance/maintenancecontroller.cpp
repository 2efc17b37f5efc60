#include "maintenance/maintenancecontroller.h"

#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrl>

Q_LOGGING_CATEGORY(lcMaintenance, "MaintenanceControllers")

MaintenanceController::MaintenanceController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    m_timer.setInterval(QRandomGenerator::global()->bounded(MinimumIntervalMs, MaximumIntervalMs + 1));
    connect(&m_timer, &QTimer::timeout, this, &MaintenanceController::requestMaintenanceInfo);
}

// The infos are children and die with the controller; games hold weak pointers to them.
MaintenanceController::~MaintenanceController() = default;

void MaintenanceController::startTrackingMaintenanceStatus()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void MaintenanceController::stopTrackingMaintenanceStatus()
{
    m_timer.stop();
}

void MaintenanceController::requestMaintenanceInfo()
{
    sendRequest(Reply::Full);
}

void MaintenanceController::checkMaintainingIsActive()
{
    sendRequest(Reply::ActivityOnly);
}

void MaintenanceController::sendRequest(Reply kind)
{
    if (!m_requester) {
        qCWarning(lcMaintenance) << "No REST client: maintenance state not requested";
        return;
    }
    const QUrl url(VantelSDK::VApplication::instance().urlsManager()->gamesMaintenance());
    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request, kind](const QByteArray &data) {
        request->deleteLater();
        if (!request->noErrors()) {
            qCWarning(lcMaintenance).noquote() << QStringLiteral("Getting maintenance info failed\n%1:%2")
                                                      .arg(request->httpStatusCode())
                                                      .arg(request->httpReasonPhrase());
            return;
        }
        onReply(data, kind);
    });
}

void MaintenanceController::onReply(const QByteArray &data, Reply kind)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    const QJsonArray elements = document.isArray() ? document.array() : QJsonArray();
    bool active = false;
    for (const QJsonValue &value : elements) {
        const QJsonObject element = value.toObject();
        const bool elementActive = element.value(QLatin1String("active")).toBool();
        if (!active)
            active = elementActive;
        if (kind == Reply::ActivityOnly)
            continue;

        const qlonglong gameId = element.value(QLatin1String("game_id")).toVariant().toLongLong();
        const QString title = element.value(QLatin1String("title")).toString();
        const QString message = element.value(QLatin1String("description")).toString();
        if (MaintenanceInfo *info = infoOf(gameId)) {
            info->update(title, message, elementActive);
            emit maintenanceInfoGetted(info);
        } else if (gameId > 0) {
            auto *created = new MaintenanceInfo(gameId, elementActive, title, message, this);
            m_infos.append(created);
            emit maintenanceInfoGetted(created);
        }
    }
    setMaintainingIsActive(active);
}

MaintenanceInfo *MaintenanceController::infoOf(qlonglong gameId) const
{
    for (MaintenanceInfo *info : m_infos) {
        if (info->gameId() == gameId)
            return info;
    }
    return nullptr;
}

void MaintenanceController::setMaintainingIsActive(bool active)
{
    if (m_maintainingIsActive == active)
        return;
    m_maintainingIsActive = active;
    emit maintainingIsActiveChanged(active);
}
