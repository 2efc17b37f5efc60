/*
 * Races a request's finished signal against a single-shot timer, so that one handler gets either
 * outcome. The side that fires first cancels the other. Two helpers convert request maps to JSON
 * bytes and reply bytes to a JSON object.
 */
#include "replywatch.h"

#include "network/httpapirequest.h"

#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace VantelSDK {

void awaitReply(HttpApiRequest *request, QObject *context, int timeoutMs,
                const std::function<void(HttpApiRequest *request)> &handler)
{
    auto *timer = new QTimer(context);
    timer->setSingleShot(true);
    auto finishedConnection = std::make_shared<QMetaObject::Connection>();
    *finishedConnection = QObject::connect(request, &HttpApiRequest::finished, context, [request, timer, handler] {
        timer->stop();
        timer->deleteLater();
        request->deleteLater();
        // deleteLater waits for the event loop, so the handler can still read the request but must
        // not keep the pointer.
        handler(request);
    });
    // The requester may have released the request by then.
    const QPointer<HttpApiRequest> guard(request);
    QObject::connect(timer, &QTimer::timeout, context, [guard, timer, handler, finishedConnection] {
        // Without this, a finish arriving before the deferred deletion would call the handler a
        // second time.
        QObject::disconnect(*finishedConnection);
        timer->deleteLater();
        if (guard)
            guard->deleteLater();
        handler(nullptr);
    });
    timer->start(timeoutMs);
}

QByteArray jsonBody(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented);
}

QJsonObject jsonObject(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace VantelSDK
