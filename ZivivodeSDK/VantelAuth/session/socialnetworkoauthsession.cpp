/*
 * Signs in through the browser with an OAuth code. tryLogin starts the loopback wait, builds the
 * authorization address around the port it got and this session's state, and opens it. The wait
 * then answers through one of two signals: a redirect, whose state is compared before the code is
 * exchanged for tokens, or a failure, which is reported and passed on as error. The redirect
 * address is kept between the two halves because the exchange needs it again.
 */
#include "socialnetworkoauthsession.h"

#include "credentials/credentialqueue.h"
#include "credentials/credentials.h"
#include "server/handleroauthfactory.h"
#include "server/httpserver.h"
#include "session/loopbackredirectwait.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"

#include <QLoggingCategory>
#include <QUrlQuery>

namespace VantelSDK {

const QLoggingCategory &SocialNetworkOAuthSession::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.SocialNetworkOAuthSession");
    return category;
}

SocialNetworkOAuthSession::SocialNetworkOAuthSession(QSharedPointer<IHttpApiRequester> requester,
                                                     const QString &providerName, QObject *parent)
    : AbstactOAuthSession(std::move(requester), parent)
    , m_providerName(providerName)
    , m_wait(new LoopbackRedirectWait(new HttpServer<HandlerOAuthFactory>, this))
    , m_state(_generateState())
{
    CredentialQueue::instance()->remove(QLatin1String(ObsoleteAccountTarget));
    // Both connections are made before any start, since a server that cannot start is reported
    // through failed.
    connect(m_wait, &LoopbackRedirectWait::redirected, this, &SocialNetworkOAuthSession::onRedirected);
    connect(m_wait, &LoopbackRedirectWait::failed, this, &SocialNetworkOAuthSession::onFailed);
}

void SocialNetworkOAuthSession::setAuthorizationTimeout(int msecs)
{
    m_wait->setTimeout(msecs);
}

QJsonObject SocialNetworkOAuthSession::sessionState() const
{
    // Only the base's parameters are saved; the provider name, the state and the redirect address
    // are not added to them.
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

// When the wait cannot start, this returns without emitting an error itself: the failed signal
// leads to onFailed, which reports it once.
void SocialNetworkOAuthSession::tryLogin()
{
    if (m_providerName.isEmpty()) {
        qCCritical(logC()) << "Social provider not chosen";
        _logError(QStringLiteral("SocialAuth: Social provider not choosen"), QString());
        emit error(tr("Social provider not chosen"), LoginError::Unused);
        return;
    }
    // Only the redirect that brings this state back can end the wait.
    if (!m_wait->start(m_state))
        return;
    // The state vouches for the answer to this sign-in: it stays out of the log.
    qCDebug(logC()) << "State: ***";

    const ConfigManager *config = VApplication::instance().configManager();
    // The port is known only once the wait has started; before that it reads as 0.
    m_redirectUri = QStringLiteral("http://localhost:") + QString::number(m_wait->port());
    // The field names are appended with blanks, so configured fields "email,name" give the scope
    // "offline email name".
    QString scope = QStringLiteral("offline");
    const QString fields = config->authFields();
    if (!fields.isEmpty()) {
        for (const QString &field : fields.split(QLatin1Char(',')))
            scope += QLatin1Char(' ') + field;
    }
    QUrl url = loginEndpointUrl();
    // Starting from the address's own query keeps the items it already has.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("client_id"), QString::number(config->oauthClientId()));
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("state"), m_state);
    // QUrlQuery expects values in encoded form. With port 5000 the item becomes
    // "http%3A%2F%2Flocalhost%3A5000"; the blanks in the scope become "%20".
    query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromLatin1(QUrl::toPercentEncoding(m_redirectUri)));
    query.addQueryItem(QStringLiteral("scope"), QString::fromLatin1(QUrl::toPercentEncoding(scope)));
    url.setQuery(query);

    const QString text = url.toString(QUrl::FullyEncoded);
    // The link is announced before the browser is tried, so a receiver already has it if opening
    // fails.
    emit loginUrlIsReady(text);
    qCInfo(logC()).noquote() << redactSecrets(text);
    // The text is captured by copy because the browser's result can arrive after this method has
    // returned.
    m_wait->openInBrowser(url, [this, text] { emit openUrlExternallyError(text); }, [this] { emit browserOpened(); });
}

void SocialNetworkOAuthSession::logout()
{
    // Ending the wait first keeps a late redirect from signing the user in again after the logout.
    m_wait->stop();
    AbstactOAuthSession::logout();
}

void SocialNetworkOAuthSession::onRedirected(const QString &code, const QString &state)
{
    if (state != m_state) {
        qCCritical(logC()) << "The state of the redirect differs from the one sent";
        emit error(tr("Login url is compromised"), LoginError::Unused);
        return;
    }
    // OAuth 2.0 requires the exchange to name the same redirect address as the authorization
    // request, hence the stored one.
    _oauthGetJwt(code, m_redirectUri, false);
}

void SocialNetworkOAuthSession::onFailed(const QString &text, const QString &reportTitle)
{
    qCInfo(logC()) << "Social Auth with OAuth2 Failed!";
    _logError(reportTitle, QString());
    emit error(text, LoginError::Unused);
}

} // namespace VantelSDK
