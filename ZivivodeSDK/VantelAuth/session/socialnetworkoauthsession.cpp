#include "socialnetworkoauthsession.h"

#include "credentials/credentials.h"
#include "server/handleroauthfactory.h"
#include "server/httpserver.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrlQuery>

namespace VantelSDK {

namespace {

constexpr int kAuthorizationTimeoutMs = 60000;

} // namespace

const QLoggingCategory &SocialNetworkOAuthSession::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.SocialNetworkOAuthSession");
    return category;
}

SocialNetworkOAuthSession::SocialNetworkOAuthSession(QSharedPointer<IHttpApiRequester> requester,
                                                     const QString &providerName, QObject *parent)
    : AbstactOAuthSession(std::move(requester), parent)
    , m_providerName(providerName)
    , m_server(new HttpServer<HandlerOAuthFactory>(this))
    , m_state(_generateState())
{
    deleteCredential(QLatin1String(ObsoleteAccountTarget));
    m_timeout.setInterval(kAuthorizationTimeoutMs);
    m_timeout.setSingleShot(true);
    connect(m_server, &IHttpServer::callbackSuccess, this, &SocialNetworkOAuthSession::onCallbackSuccess,
            Qt::QueuedConnection);
    connect(m_server, &IHttpServer::callbackError, this, &SocialNetworkOAuthSession::onCallbackError, Qt::QueuedConnection);
    connect(&m_timeout, &QTimer::timeout, this, &SocialNetworkOAuthSession::onTimeout);
}

QJsonObject SocialNetworkOAuthSession::sessionState() const
{
    return parameterState();
}

void SocialNetworkOAuthSession::setSessionState(const QJsonObject &state)
{
    setParameterState(state);
}

QUrl SocialNetworkOAuthSession::loginEndpointUrl() const
{
    return QUrl(UrlsManager::fillUrl(VApplication::instance().urlsManager()->loginAuthViaSocialNetwork(), {m_providerName}));
}

void SocialNetworkOAuthSession::tryLogin()
{
    if (m_providerName.isEmpty()) {
        qCCritical(logC()) << "Social provider not chosen";
        _logError(QStringLiteral("SocialAuth: Social provider not choosen"), QString());
        emit error(tr("Social provider not chosen"), LoginError::Unused);
        return;
    }
    m_timeout.stop();
    m_timeout.start();
    m_server->start();
    m_waiting = true;
    // A server that could not start has reported callbackError already (queued).
    if (m_server->port() == 0)
        return;
    qCDebug(logC()).noquote() << "State:" << m_state;

    const ConfigManager *config = VApplication::instance().configManager();
    m_redirectUri = QStringLiteral("http://localhost:") + QString::number(m_server->port());
    QString scope = QStringLiteral("offline");
    const QString fields = config->authFields();
    if (!fields.isEmpty()) {
        for (const QString &field : fields.split(QLatin1Char(',')))
            scope += QLatin1Char(' ') + field;
    }
    QUrl url = loginEndpointUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("client_id"), QString::number(config->oauthClientId()));
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(m_redirectUri)));
    query.addQueryItem(QStringLiteral("scope"), QString::fromLatin1(QUrl::toPercentEncoding(scope)));
    url.setQuery(query);

    const QString text = url.toString(QUrl::FullyEncoded);
    emit loginUrlIsReady(text);
    qCInfo(logC()).noquote() << redactSecrets(text);
    if (!QDesktopServices::openUrl(url)) {
        emit openUrlExternallyError(text);
        stopWaiting();
    }
}

void SocialNetworkOAuthSession::stopWaiting()
{
    m_waiting = false;
    m_timeout.stop();
    m_server->stop();
}

void SocialNetworkOAuthSession::logout()
{
    if (m_waiting)
        stopWaiting();
    AbstactOAuthSession::logout();
}

void SocialNetworkOAuthSession::onCallbackSuccess(const QString &code, const QString &state)
{
    // Only the first redirect counts.
    if (!m_waiting)
        return;
    stopWaiting();
    if (state != m_state) {
        qCCritical(logC()) << "The state of the redirect differs from the one sent";
        emit error(tr("Login url is compromised"), LoginError::Unused);
        return;
    }
    _oauthGetJwt(code, m_redirectUri, false);
}

void SocialNetworkOAuthSession::onCallbackError()
{
    if (!m_waiting)
        return;
    qCInfo(logC()) << "Social Auth with OAuth2 Failed!";
    stopWaiting();
    _logError(QStringLiteral("Social auth: network error"), QString());
    qCCritical(logC()) << "Can't get JWT token";
    emit error(tr("Network error"), LoginError::Unused);
}

void SocialNetworkOAuthSession::onTimeout()
{
    if (!m_waiting)
        return;
    stopWaiting();
    _logError(QStringLiteral("Social auth: Timeout error"), QString());
    emit error(tr("Authorization timeout"), LoginError::Unused);
}

} // namespace VantelSDK
