#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>

namespace VantelSDK {
class HttpApiRequest;
class IHttpApiRequester;
} // namespace VantelSDK

namespace Vantel {

// One GET to the update service through the shared REST client. Redirects (301, 302, 303, 307,
// 308) are followed at most kMaxRedirects times and never from https to http; the bearer token
// goes only to the host of the first URL (another host is asked without it). finished() comes
// once, on the calling thread; slow() when no answer has come after kSlowMs.
class VANTELDOWNLOADER_EXPORT UpdateServiceQuery : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRedirects = 5;
    static constexpr int kSlowMs = 2000;

    UpdateServiceQuery(QSharedPointer<VantelSDK::IHttpApiRequester> requester, const QUrl &url,
                       QObject *parent = nullptr);
    ~UpdateServiceQuery() override;

    void start();

    // The outcome, valid after finished().
    bool noErrors() const;
    // The status of the last answer; 0 when no HTTP answer arrived.
    int httpStatusCode() const;
    // In the interface language; errorForLog() for the log (loggedError).
    QString errorString() const;
    QString errorForLog() const;
    QByteArray data() const;
    QNetworkReply::NetworkError networkError() const;
    // The URL of the last request.
    QUrl replyUrl() const;
    int redirects() const { return m_redirects; }

signals:
    void finished();
    void slow();

private:
    void _send(const QUrl &url);
    void _onFinished(VantelSDK::HttpApiRequest *request);
    void _finish(const QString &errorOverride = QString());
    bool _sameOrigin(const QUrl &url) const;

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    QUrl m_firstUrl;
    QUrl m_url;
    QPointer<VantelSDK::HttpApiRequest> m_request;
    int m_redirects = 0;
    bool m_done = false;
    bool m_noErrors = false;
    int m_status = 0;
    QString m_errorString;
    QByteArray m_data;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
};

} // namespace Vantel
