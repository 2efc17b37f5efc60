#include "socialnetworksession.h"

#include "credentials/credentials.h"
#include "server/handlerfactory.h"
#include "server/httpserver.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcSocialAuth, "logCatSosialAuth")

SocialNetworkSession::SocialNetworkSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
{
    deleteCredential(QLatin1String(ObsoleteAccountTarget));
    m_timeout.setInterval(60000);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &SocialNetworkSession::onTimeout);
}

void SocialNetworkSession::setNetworkLink(const QString &networkLink)
{
    if (networkLink == m_networkLink)
        return;
    m_networkLink = networkLink;
    emit networkLinkChanged(m_networkLink);
}

void SocialNetworkSession::tryLogin()
{
    if (m_networkLink.isEmpty()) {
        qCCritical(lcSocialAuth) << "Social provider not chosen";
        _logError(QStringLiteral("SocialAuth: Social provider not choosen"), QString());
        emit error(tr("Social provider not chosen"), LoginError::Unused);
        return;
    }
    m_timeout.stop();
    m_timeout.start();
    delete m_server;
    m_server = new HttpServer<HandlerFactory>(this);
    connect(m_server, &IHttpServer::callbackSuccess, this, &SocialNetworkSession::onCallbackSuccess, Qt::QueuedConnection);
    connect(m_server, &IHttpServer::callbackError, this, &SocialNetworkSession::onCallbackError, Qt::QueuedConnection);
    m_server->start();
    m_waiting = true;
    // A server that could not start has reported callbackError already (queued).
    if (m_server->port() == 0)
        return;

    QUrl url(m_networkLink);
    QUrlQuery query(url);
    const QString fields = VApplication::instance().configManager()->authFields();
    if (!fields.isEmpty())
        query.addQueryItem(QStringLiteral("fields"), QString::fromLatin1(QUrl::toPercentEncoding(fields)));
    query.addQueryItem(QStringLiteral("login_url"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://localhost:") + QString::number(m_server->port()))));
    url.setQuery(query);

    const QString text = url.toString(QUrl::FullyEncoded);
    emit loginUrlIsReady(text);
    qCInfo(lcSocialAuth).noquote() << redactSecrets(text);
    if (!QDesktopServices::openUrl(url))
        emit openUrlExternallyError(text);
}

void SocialNetworkSession::stopWaiting()
{
    m_waiting = false;
    m_timeout.stop();
    if (m_server)
        m_server->stop();
}

void SocialNetworkSession::logout()
{
    if (m_waiting)
        stopWaiting();
    AbstractSession::logout();
}

void SocialNetworkSession::onCallbackSuccess(const QString &jwt)
{
    if (!m_waiting)
        return;
    qCInfo(lcSocialAuth) << "Social Auth Finished!";
    stopWaiting();
    // Checked by the login API, but it must still belong to this login project.
    if (!_processJWT(jwt)) {
        _logError(QStringLiteral("Social auth: token refused"), QString());
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    _finishAuth();
}

void SocialNetworkSession::onCallbackError()
{
    if (!m_waiting)
        return;
    qCInfo(lcSocialAuth) << "Social Auth Failed!";
    stopWaiting();
    _logError(QStringLiteral("Social auth: network error"), QString());
    qCCritical(lcSocialAuth) << "Can't get JWT token";
    emit error(tr("Network error"), LoginError::Unused);
}

void SocialNetworkSession::onTimeout()
{
    if (!m_waiting)
        return;
    stopWaiting();
    _logError(QStringLiteral("Social auth: Timeout error"), QString());
    emit error(tr("Authorization timeout"), LoginError::Unused);
}

} // namespace VantelSDK
