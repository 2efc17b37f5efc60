#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QWebSocket>

#include <functional>

// A web channel client over a WebSocket with a chosen Origin, speaking the protocol of Qt's
// qwebchannel.js. After initialize() it follows the published objects as a page does: it answers
// every property update with "idle" and keeps each property's values in the order they came.
class WebChannelClient
{
public:
    // Message types of the web channel protocol.
    enum Type { Signal = 1, PropertyUpdate = 2, Init = 3, Idle = 4, Debug = 5, InvokeMethod = 6, ConnectToSignal = 7, Response = 10 };

    struct Change
    {
        QString object;
        QString property;
        QJsonValue value;
    };

    WebChannelClient();

    // Connects to ws://127.0.0.1:port with `origin`; false when refused or on time-out.
    bool open(int port, const QString &origin);
    void send(const QJsonObject &message);
    // The first message received so far or within 10 s that `match` accepts; empty on time-out.
    QJsonObject waitFor(const std::function<bool(const QJsonObject &)> &match);

    // Asks for the published objects and follows them from then on; the objects' descriptions by
    // name, empty on time-out.
    QJsonObject initialize();
    // The latest value of a followed property (its initial value before any update).
    QJsonValue property(const QString &object, const QString &name) const;
    // Every value a followed property took since initialize(), in order.
    QList<QJsonValue> values(const QString &object, const QString &name) const;
    // Calls a published method; the reply's "data", or an undefined value on time-out.
    QJsonValue invoke(const QString &object, const QString &method, const QJsonArray &arguments);
    // Runs the event loop until `check` holds or 30 s passed.
    bool waitUntil(const std::function<bool()> &check, int timeoutMs = ZivivodeTest::EventTimeout);

    QWebSocket socket;
    QList<QJsonObject> messages;

private:
    void onMessage(const QString &text);
    QString propertyName(const QString &object, int index) const;

    QJsonObject m_objects;
    QList<Change> m_changes;
    int m_nextId = 1;
    bool m_following = false;
};
