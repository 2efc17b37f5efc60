// The browser library's entry point: the one BrowserLibrary of the process.

#include "web/browserlibrary.h"
#include "web/webgamerequestinterceptor.h"

#include <QPointer>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QtWebEngine/QQuickWebEngineProfile>

namespace {

// Hands the browser's requests to the launcher's interceptor; a child of it, gone with it.
class RequestSigner final : public QWebEngineUrlRequestInterceptor
{
public:
    explicit RequestSigner(Vantel::WebGameRequestInterceptor *interceptor)
        : QWebEngineUrlRequestInterceptor(interceptor)
        , m_interceptor(interceptor)
    {
    }

    // On the browser's IO thread; the interceptor answers from its own snapshot under a lock.
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QByteArray authorization = m_interceptor->authorization(info.requestUrl());
        if (!authorization.isEmpty())
            info.setHttpHeader(QByteArrayLiteral("Authorization"), authorization);
    }

private:
    Vantel::WebGameRequestInterceptor *m_interceptor;
};

class Browser final : public BrowserLibrary
{
public:
    QObject *defaultProfile(Vantel::WebGameRequestInterceptor *interceptor, const QString &userAgent) override
    {
        QQuickWebEngineProfile *profile = QQuickWebEngineProfile::defaultProfile();
        profile->setUrlRequestInterceptor(new RequestSigner(interceptor));
        profile->setHttpUserAgent(userAgent);
        profile->clearHttpCache();
        return profile;
    }

    void setAcceptLanguage(QObject *profile, const QString &languages) override
    {
        if (auto *webProfile = qobject_cast<QQuickWebEngineProfile *>(profile))
            webProfile->setHttpAcceptLanguage(languages);
    }

    void releaseProfile(QObject *profile) override
    {
        if (auto *webProfile = qobject_cast<QQuickWebEngineProfile *>(profile))
            webProfile->setUrlRequestInterceptor(nullptr);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT BrowserLibrary *zivivodeBrowserLibrary()
{
    static Browser browser;
    return &browser;
}
