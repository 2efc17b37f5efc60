#pragma once

#include "network/ihttpapirequester.h"
#include "vantelcore_export.h"

#include <QHash>
#include <QNetworkRequest>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <functional>

class QNetworkAccessManager;

namespace VantelSDK {

// The REST client: adds the bearer token, runs one re-authorisation cycle on HTTP 403 and repeats
// requests answered HTTP 429 after a pause of 1 to 10 s. Requests and their replies live on the
// requester's thread. Every request carries a transfer time-out (30 s without traffic by default),
// so a server that never answers ends the request with an error; an answer wait (off by default)
// ends one whose answer has not begun within a shorter time. A re-authorisation cycle whose
// receivers of authorizationRequest() are all gone (destroyed or disconnected) without an answer
// ends as one without a receiver: the waiting requests finish with "Authorization required!".
//
// The network access manager opens at most ConnectionsPerHost connections to a host and holds
// further requests back until one is free, without telling. The requester keeps that queue
// itself, in order, and hands a request to the manager only when a connection can take it, so
// that a request's `sent` means that it is on the wire.
class VANTELCORE_EXPORT HttpApiRequester : public IHttpApiRequester
{
    Q_OBJECT

public:
    static constexpr int kDefaultTransferTimeoutMs = 30000;
    // The answer wait of the requests the launcher's start waits for: a server that takes the
    // request and says nothing is given up about as soon as one that refuses the connection.
    static constexpr int kStartupAnswerTimeoutMs = 4000;
    // QNetworkAccessManager's number of connections to one host (scheme, host and port).
    static constexpr int ConnectionsPerHost = 6;

    explicit HttpApiRequester(QObject *parent = nullptr);
    ~HttpApiRequester() override;

    HttpApiRequest *get(const QUrl &url) override;
    HttpApiRequest *post(const QUrl &url, const QByteArray &body, QString contentType) override;
    HttpApiRequest *patch(const QUrl &url, const QByteArray &body, QString contentType) override;
    HttpApiRequest *exec(HttpApi::Method method, const QUrl &url, const QByteArray &body,
                         QString contentType) override;

    // Uses `manager` (not owned) for every later request; the own manager is deleted.
    void setNetworkAccessManager(QNetworkAccessManager *manager);
    QNetworkAccessManager *networkAccessManager() const;

    // Milliseconds without any traffic after which a request is abandoned; 0 switches it off.
    void setTransferTimeout(int msecs);
    int transferTimeout() const;
    // The wait for the first byte of each later request's answer (HttpApiRequest::setAnswerTimeout);
    // 0, the default, sets none.
    void setAnswerTimeout(int msecs);
    int answerTimeout() const { return m_answerTimeout; }

    // Drops the requests waiting for a free connection (an application that is ending has no use
    // for their answers): they are never sent and never finish; their objects stay the requester's.
    // Those on the wire go on, and later requests are sent as before.
    void dropWaiting();

    // The pause before a request answered 429 is repeated; rateLimitDelay() by default.
    void setRateLimitDelayFunction(std::function<int()> delayMs);
    // 1000 + 1000 * (a random number mod 10) milliseconds: 1 to 10 whole seconds.
    static int rateLimitDelay();

public slots:
    void authorized(QMap<QString, QVariant> sessionParameters) override;
    void authorizationError(QString errorMessage) override;

signals:
    void restartRequests(const QByteArray &accessToken);
    void stopRequestsWithError(QString errorMessage);

protected:
    virtual QNetworkRequest createRequest(const QUrl &url, const QString &contentType);
    virtual void bind(HttpApiRequest *request);
    void disconnectNotify(const QMetaMethod &signal) override;

private slots:
    void onHttpApiRequestInvalidTokenError();
    void onHttpApiRequestRateLimit();

private:
    friend class HttpApiRequest;

    // Sends `request` now when a connection to its host is free, else once one is.
    void send(HttpApiRequest *request);
    void sendWaiting(const QString &host);
    void stopWithoutReceiver();
    void onAuthorizationReceiverGone();

    // Per host: requests handed to the manager and not answered yet, and those waiting in turn.
    QHash<QString, int> m_onTheWire;
    QHash<QString, QQueue<QPointer<HttpApiRequest>>> m_waiting;
    bool m_authorizationCycle = false;
    QByteArray m_token;
    QNetworkAccessManager *m_manager;
    int m_transferTimeout = kDefaultTransferTimeoutMs;
    int m_answerTimeout = 0;
    std::function<int()> m_rateLimitDelay;
};

} // namespace VantelSDK
