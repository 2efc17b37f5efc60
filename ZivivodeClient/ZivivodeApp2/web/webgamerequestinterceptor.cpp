/*
 * Works out the Authorization value for a request from a stored URL and token. The setters read
 * the settings before they lock, so the mutex guards just the copied members and authorization()
 * never touches the settings object.
 */
#include "web/webgamerequestinterceptor.h"

#include "settings/sdksettings.h"

#include <QHostAddress>
#include <QMutexLocker>

namespace Vantel {

WebGameRequestInterceptor::WebGameRequestInterceptor(VantelSDK::SDKSettings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

bool WebGameRequestInterceptor::isTrustedOrigin(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QHostAddress host(url.host());
    return url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
}

void WebGameRequestInterceptor::setGameUrl(const QUrl &url)
{
    const QByteArray jwt = m_settings ? m_settings->getJWT().toUtf8() : QByteArray();
    QMutexLocker lock(&m_mutex);
    m_gameUrl = url;
    m_jwt = jwt;
}

void WebGameRequestInterceptor::refreshJwt()
{
    const QByteArray jwt = m_settings ? m_settings->getJWT().toUtf8() : QByteArray();
    QMutexLocker lock(&m_mutex);
    m_jwt = jwt;
}

QByteArray WebGameRequestInterceptor::authorization(const QUrl &requestUrl) const
{
    // Both are copied under one lock, so the checks below work on one consistent pair without
    // holding up the setters.
    QUrl gameUrl;
    QByteArray jwt;
    {
        QMutexLocker lock(&m_mutex);
        gameUrl = m_gameUrl;
        jwt = m_jwt;
    }
    if (jwt.isEmpty() || gameUrl.isEmpty() || requestUrl != gameUrl || !isTrustedOrigin(gameUrl))
        return QByteArray();
    return QByteArrayLiteral("Bearer ") + jwt;
}

} // namespace Vantel
