#include "webchannelclient.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

WebChannelClient::WebChannelClient()
{
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString &text) { onMessage(text); });
}

bool WebChannelClient::open(int port, const QString &origin)
{
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    request.setRawHeader("Origin", origin.toUtf8());
    QSignalSpy connected(&socket, &QWebSocket::connected);
    QSignalSpy failed(&socket, &QWebSocket::disconnected);
    socket.open(request);
    (void)QTest::qWaitFor([&] { return !connected.isEmpty() || !failed.isEmpty(); }, ZivivodeTest::EventTimeout);
    return !connected.isEmpty();
}

void WebChannelClient::send(const QJsonObject &message)
{
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

QJsonObject WebChannelClient::waitFor(const std::function<bool(const QJsonObject &)> &match)
{
    QJsonObject found;
    (void)QTest::qWaitFor([&] {
        for (const QJsonObject &message : qAsConst(messages)) {
            if (match(message)) {
                found = message;
                return true;
            }
        }
        return false;
    }, ZivivodeTest::EventTimeout);
    return found;
}

bool WebChannelClient::waitUntil(const std::function<bool()> &check, int timeoutMs)
{
    return QTest::qWaitFor(check, timeoutMs);
}

void WebChannelClient::onMessage(const QString &text)
{
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    messages.append(message);
    if (!m_following || message.value(QLatin1String("type")).toInt() != PropertyUpdate)
        return;
    const QJsonArray updates = message.value(QLatin1String("data")).toArray();
    for (const QJsonValue &update : updates) {
        const QString object = update.toObject().value(QLatin1String("object")).toString();
        const QJsonObject properties = update.toObject().value(QLatin1String("properties")).toObject();
        for (auto it = properties.begin(); it != properties.end(); ++it)
            m_changes.append({object, propertyName(object, it.key().toInt()), it.value()});
    }
    // A page tells the launcher it is ready for the next batch.
    send({{QStringLiteral("type"), Idle}});
}

QJsonObject WebChannelClient::initialize()
{
    const int id = m_nextId++;
    send({{QStringLiteral("type"), Init}, {QStringLiteral("id"), id}});
    const QJsonObject reply = waitFor([id](const QJsonObject &m) {
        return m.value(QLatin1String("type")).toInt() == Response && m.value(QLatin1String("id")).toInt() == id;
    });
    m_objects = reply.value(QLatin1String("data")).toObject();
    m_following = true;
    send({{QStringLiteral("type"), Idle}});
    return m_objects;
}

QString WebChannelClient::propertyName(const QString &object, int index) const
{
    const QJsonArray properties = m_objects.value(object).toObject().value(QLatin1String("properties")).toArray();
    for (const QJsonValue &property : properties) {
        if (property.toArray().at(0).toInt() == index)
            return property.toArray().at(1).toString();
    }
    return QString();
}

QJsonValue WebChannelClient::property(const QString &object, const QString &name) const
{
    for (auto it = m_changes.crbegin(); it != m_changes.crend(); ++it) {
        if (it->object == object && it->property == name)
            return it->value;
    }
    const QJsonArray properties = m_objects.value(object).toObject().value(QLatin1String("properties")).toArray();
    for (const QJsonValue &property : properties) {
        if (property.toArray().at(1).toString() == name)
            return property.toArray().at(3);
    }
    return QJsonValue(QJsonValue::Undefined);
}

QList<QJsonValue> WebChannelClient::values(const QString &object, const QString &name) const
{
    QList<QJsonValue> values;
    for (const Change &change : m_changes) {
        if (change.object == object && change.property == name)
            values.append(change.value);
    }
    return values;
}

QJsonValue WebChannelClient::invoke(const QString &object, const QString &method, const QJsonArray &arguments)
{
    int index = -1;
    const QJsonArray methods = m_objects.value(object).toObject().value(QLatin1String("methods")).toArray();
    for (const QJsonValue &entry : methods) {
        if (entry.toArray().at(0).toString() == method)
            index = entry.toArray().at(1).toInt();
    }
    if (index < 0)
        return QJsonValue(QJsonValue::Undefined);
    const int id = m_nextId++;
    send({{QStringLiteral("type"), InvokeMethod}, {QStringLiteral("object"), object}, {QStringLiteral("method"), index},
          {QStringLiteral("args"), arguments}, {QStringLiteral("id"), id}});
    const QJsonObject reply = waitFor([id](const QJsonObject &m) {
        return m.value(QLatin1String("type")).toInt() == Response && m.value(QLatin1String("id")).toInt() == id;
    });
    return reply.isEmpty() ? QJsonValue(QJsonValue::Undefined) : reply.value(QLatin1String("data"));
}
