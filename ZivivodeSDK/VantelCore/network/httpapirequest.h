#pragma once

#include "network/httpapi.h"
#include "vantelcore_export.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

class QLoggingCategory;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace VantelSDK {

// One REST request and its current reply. Made and owned by a requester (HttpApiRequester); the
// caller connects `finished`, schedules the request for deletion first thing in its handler and
// then reads noErrors(), the status and the data.
//
// An HTTP 403 reply does not finish the request: it emits invalidTokenError() and waits for the
// requester's re-authorisation, which either restarts it with a new token (once: a second 403
// finishes it) or stops it. An HTTP 429 reply emits rateLimitError() and the requester repeats
// the request after a pause.
class VANTELCORE_EXPORT HttpApiRequest : public QObject
{
    Q_OBJECT

public:
    HttpApiRequest(HttpApi::Method method, QObject *parent, const QNetworkRequest &request,
                   const QByteArray &body = QByteArray());
    HttpApiRequest(HttpApi::Method method, const QUrl &url, QObject *parent, const QByteArray &body = QByteArray());
    ~HttpApiRequest() override;

    // Sends the request through `manager`.
    void run(QNetworkAccessManager *manager, bool ignoreSslErrors);

    // Sent and not answered yet. A requester sends a request only when a connection to its host
    // can take it: before that it waits, not counted as on the wire.
    bool isOnTheWire() const;
    // Runs the single-shot `timer` for `msecs` from each time the request goes on the wire (at
    // once when it is on the wire already) and stops it while the request waits for its HTTP 429
    // pause or for re-authorisation: a time-out that counts only the time the server has it. A
    // reply the network has finished, whose notice still waits in the event queue when the timer
    // fires (a busy event loop), is handled as the reply: the timer then stops without timeout().
    void timeOnTheWire(QTimer *timer, int msecs);

    // Gives the server `msecs` from each send for the first byte of its answer; 0 (the default)
    // sets no such wait. A server that takes the request and says nothing is then given up after
    // this short wait: the request finishes with noErrors() false and wasUnanswered() true, before
    // the transfer time-out. An answer that has begun runs on under the transfer time-out alone,
    // however slowly it comes; while a body goes out, the wait starts again with each part sent.
    // Set on a request that is on the wire already, the wait counts from now.
    void setAnswerTimeout(int msecs);
    int answerTimeout() const { return m_answerTimeout; }
    // The last send ended because its answer did not begin within the answer wait.
    bool wasUnanswered() const { return m_unanswered; }

    bool noErrors() const;
    int httpStatusCode() const;
    QString httpReasonPhrase() const;
    // In the interface language, for the screen.
    QString errorString() const;
    // For the log (loggedError): the reply's error code by name and its description in English, or
    // that the answer wait ended it.
    QString errorForLog() const;
    QByteArray data() const;
    QNetworkReply *httpReply() const;

    HttpApi::Method method() const { return m_method; }
    QNetworkRequest request() const { return m_request; }
    QByteArray body() const { return m_body; }

    // True between a 403 reply and the end of the re-authorisation cycle.
    bool isWaitingForAuthorization() const { return m_waitingForAuthorization; }

    // "VantelSDK.Core.HttpApiRequest.Body": reply status and body lines, off by default.
    static const QLoggingCategory &logC();

signals:
    // Emitted each time the request is handed to the network, also when it is sent again.
    void sent();
    void invalidTokenError();
    void rateLimitError();
    void finished(const QByteArray &data);

public slots:
    // Sends the same request again: through its requester, on the requester's current manager, or
    // else on the manager of its last send.
    void restart();
    // Ends the wait for re-authorisation: sends again with "Bearer <accessToken>". Requests
    // that are not waiting ignore it.
    void restartAfterRefresh(const QByteArray &accessToken);
    // Ends the wait for re-authorisation without success: emits `finished` with the last reply's
    // data and noErrors() false. Requests that are not waiting ignore it.
    void stopWithLastError();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    virtual bool isInvalidTokenReply() const;
    virtual bool isRateLimit() const;
    virtual void setAuthorizationToken(const QByteArray &token);

private slots:
    void onReplyFinished();

private:
    void dropReply();
    void startAnswerWait();
    void onAnswerBegun();
    void onAnswerWaitOver();

    HttpApi::Method m_method;
    QNetworkRequest m_request;
    QByteArray m_body;
    QByteArray m_data;
    bool m_finishedNormally = false;
    bool m_waitingForAuthorization = false;
    bool m_reauthorized = false;
    QNetworkReply *m_reply = nullptr;
    QPointer<QNetworkAccessManager> m_manager;
    int m_answerTimeout = 0;
    QTimer *m_answerTimer = nullptr;
    bool m_answerBegun = false;
    bool m_unanswered = false;
};

} // namespace VantelSDK
