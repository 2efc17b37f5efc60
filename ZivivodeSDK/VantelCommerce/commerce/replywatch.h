#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QVariantMap>

#include <functional>

class QObject;

namespace VantelSDK {

class HttpApiRequest;

// Waits for one REST request on behalf of `context` and calls `handler` exactly once: with the
// request when it finishes, or with null when `timeoutMs` pass first (the request is abandoned).
// The request is scheduled for deletion before the handler runs. Once `context` is gone nothing
// is called.
void awaitReply(HttpApiRequest *request, QObject *context, int timeoutMs,
                const std::function<void(HttpApiRequest *request)> &handler);

// The JSON text of a request body, as the store requests send it.
QByteArray jsonBody(const QVariantMap &map);
// The JSON object of a reply body; empty when the body is no JSON object.
QJsonObject jsonObject(const QByteArray &body);

} // namespace VantelSDK
