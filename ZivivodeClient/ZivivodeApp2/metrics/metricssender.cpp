#include "metricssender.h"

#include "metrics/machineidentity.h"
#include "logging/loggederror.h"
#include "network/vnetworkaccessmanager.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUuid>

Q_LOGGING_CATEGORY(lcMetricsSender, "MetricsSender")

namespace {
const char *const launcherVersion = "2.14.6";
const int syncWaitMs = 1000;
} // namespace

MetricsSender *MetricsSender::instance()
{
    // Lives until the process ends, past the application object.
    static MetricsSender *const sender = new MetricsSender;
    return sender;
}

MetricsSender::MetricsSender() : m_machineId(MachineIdentity::machineId())
{
}

void MetricsSender::init(const QString &zivivodeProjectId, const QString &loginProjectId, const QString &collectionUrl)
{
    m_zivivodeProjectId = zivivodeProjectId;
    m_loginProjectId = loginProjectId;
    m_collectionUrl = collectionUrl;
    m_zivivodeVersion = QString::fromLatin1(launcherVersion);
    m_sessionId = QUuid::createUuid().toString();
}

void MetricsSender::sendMetrics(const QVariantMap &record, bool async)
{
    QJsonObject object = QJsonObject::fromVariantMap(record);
    object.insert(QStringLiteral("zivivode_version"), m_zivivodeVersion);
    object.insert(QStringLiteral("zivivode_project_id"), m_zivivodeProjectId);
    object.insert(QStringLiteral("login_project_id"), m_loginProjectId);
    object.insert(QStringLiteral("user_id"), m_userId);
    object.insert(QStringLiteral("merchant_id"), m_merchantId);
    object.insert(QStringLiteral("session_id"), m_sessionId);
    object.insert(QStringLiteral("machineId"), m_machineId);
    if (!object.contains(QStringLiteral("timestamp")))
        object.insert(QStringLiteral("timestamp"),
                      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

    QNetworkRequest request(QUrl(m_collectionUrl, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Zivivode/") + m_zivivodeVersion);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = VantelSDK::VNetworkAccessManager::getManager()->post(
        request, QJsonDocument(object).toJson(QJsonDocument::Indented));

    QEventLoop loop;
    QTimer timer;
    if (!async)
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        if (reply->error() != QNetworkReply::NoError) {
            qCDebug(lcMetricsSender) << "Sending failed";
            qCDebug(lcMetricsSender).noquote() << VantelSDK::loggedError(reply);
            emit sendingFailed();
        } else {
            qCInfo(lcMetricsSender) << "Sending success";
            emit sendingSuccess();
        }
        reply->disconnect();
        reply->deleteLater();
    });
    if (async)
        return;

    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, [&loop, reply]() {
        reply->disconnect();
        reply->deleteLater();
        loop.quit();
    });
    timer.start(syncWaitMs);
    loop.exec();
    timer.stop();
}

void MetricsSender::sendErrorMetrics(const QString &errorType, const QString &actionData)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("error")},
                 {QStringLiteral("error_type"), errorType},
                 {QStringLiteral("action_data"), actionData}},
                true);
}

void MetricsSender::sendCrashMetrics()
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("crash")}}, true);
}

void MetricsSender::sendSessionStartMetrics(quint32 secondsSinceEpoch)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    sendMetrics({{QStringLiteral("type"), QStringLiteral("session_start")},
                 {QStringLiteral("timestamp"), start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}},
                true);
}

void MetricsSender::sendSessionStopMetrics(quint32 secondsSinceEpoch)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("session_stop")},
                 {QStringLiteral("timestamp"), qint64(secondsSinceEpoch)}},
                false);
}

void MetricsSender::sendSystemInfoMetrics(const QList<QVariantMap> &records)
{
    for (QVariantMap record : records) {
        record.insert(QStringLiteral("type"), QStringLiteral("systemInfo"));
        sendMetrics(record, true);
    }
}

void MetricsSender::sendEventMetrics(const QString &type, const QString &eventname, const QString &actionData, bool async)
{
    sendMetrics({{QStringLiteral("type"), type},
                 {QStringLiteral("event_name"), eventname},
                 {QStringLiteral("action_data"), actionData}},
                async);
}

void MetricsSender::sendNavigationEventMetrics(const QString &screenName, const QString &windowName,
                                               const QString &eventname, const QString &actionData)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("navigation")},
                 {QStringLiteral("window_name"), windowName},
                 {QStringLiteral("screen_name"), screenName},
                 {QStringLiteral("event_name"), eventname},
                 {QStringLiteral("action_data"), actionData}},
                true);
}

void MetricsSender::sendUIEventMetrics(const QString &windowName, const QString &eventname,
                                       const QString &actionData, bool async)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("ui_event")},
                 {QStringLiteral("window_name"), windowName},
                 {QStringLiteral("event_name"), eventname},
                 {QStringLiteral("action_data"), actionData}},
                async);
}

void MetricsSender::sendPurchaseEventMetrics(const QString &screenName, const QString &eventname,
                                             const QString &sku_purchase, const QString &actionData)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("buy")},
                 {QStringLiteral("screen_name"), screenName},
                 {QStringLiteral("event_name"), eventname},
                 {QStringLiteral("sku_purchase"), sku_purchase},
                 {QStringLiteral("action_data"), actionData}},
                true);
}

void MetricsSender::sendAuthMetrics(const QString &authType, const QString &socialProvider, const QString &crossProvider)
{
    sendMetrics({{QStringLiteral("type"), QStringLiteral("auth")},
                 {QStringLiteral("auth_type"), authType},
                 {QStringLiteral("social_provider"), socialProvider},
                 {QStringLiteral("cross_provider"), crossProvider}},
                true);
}

void MetricsSender::setUserId(const QString &userId)
{
    m_userId = userId;
}

void MetricsSender::setMerchantId(const QString &merchantId)
{
    m_merchantId = merchantId;
}
