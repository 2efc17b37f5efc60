/*
 * Signs in through the browser with a ready-made network link, where the redirect brings back the
 * JWT itself and no code exchange follows. tryLogin starts the loopback wait, adds the wanted
 * fields and the return address to the link, and opens it. The result comes back through the
 * wait's signals: a token is checked and finishes the login, a failure is reported and emitted as
 * error. The link must be set before tryLogin.
 */
#include "socialnetworksession.h"

#include "credentials/credentialqueue.h"
#include "credentials/credentials.h"
#include "server/handlerfactory.h"
#include "server/httpserver.h"
#include "session/loopbackredirectwait.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"

#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcSocialAuth, "logCatSosialAuth")

SocialNetworkSession::SocialNetworkSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
    , m_wait(new LoopbackRedirectWait(new HttpServer<HandlerFactory>, this))
    , m_signInKey(_randomText(24))
{
    CredentialQueue::instance()->remove(QLatin1String(ObsoleteAccountTarget));
    // Connected before any start, because failed is also how a server that cannot start makes
    // itself known.
    connect(m_wait, &LoopbackRedirectWait::redirected, this, &SocialNetworkSession::onRedirected);
    connect(m_wait, &LoopbackRedirectWait::failed, this, &SocialNetworkSession::onFailed);
}

void SocialNetworkSession::setAuthorizationTimeout(int msecs)
{
    m_wait->setTimeout(msecs);
}

void SocialNetworkSession::setNetworkLink(const QString &networkLink)
{
    // Setting the same link again emits nothing, which keeps two-way bindings from looping.
    if (networkLink == m_networkLink)
        return;
    m_networkLink = networkLink;
    emit networkLinkChanged(m_networkLink);
}

// A wait that cannot start ends the attempt without an error from here; onFailed emits it.
void SocialNetworkSession::tryLogin()
{
    if (m_networkLink.isEmpty()) {
        qCCritical(lcSocialAuth) << "Social provider not chosen";
        _logError(QStringLiteral("SocialAuth: Social provider not choosen"), QString());
        emit error(tr("Social provider not chosen"), LoginError::Unused);
        return;
    }
    // The address the login API sends the browser back to names this sign-in's key: a request
    // without it cannot hand in a token.
    if (!m_wait->start(m_signInKey))
        return;

    QUrl url(m_networkLink);
    // The link may already have query items; they are kept and the new ones are added behind them.
    QUrlQuery query(url);
    const QString fields = VApplication::instance().configManager()->authFields();
    if (!fields.isEmpty())
        query.addQueryItem(QStringLiteral("fields"), QString::fromLatin1(QUrl::toPercentEncoding(fields)));
    // The port is valid only after the start above. With port 5000 and key "abc" the value is
    // "http%3A%2F%2Flocalhost%3A5000%2Fabc"; encoding keeps the inner address from being read as
    // part of the outer one.
    query.addQueryItem(QStringLiteral("login_url"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("http://localhost:") + QString::number(m_wait->port())
                                                                   + QLatin1Char('/') + m_signInKey)));
    url.setQuery(query);

    const QString text = url.toString(QUrl::FullyEncoded);
    emit loginUrlIsReady(text);
    qCInfo(lcSocialAuth).noquote() << redactSecrets(text);
    // The callbacks may run after this method has returned, so the link is captured by copy.
    m_wait->openInBrowser(url, [this, text] { emit openUrlExternallyError(text); }, [this] { emit browserOpened(); });
}

void SocialNetworkSession::logout()
{
    // The wait ends before the base logs out, so a redirect arriving late cannot start a new
    // login.
    m_wait->stop();
    AbstractSession::logout();
}

// The signal also carries a CSRF token; Qt allows a slot to take fewer arguments, and the second
// one is dropped.
void SocialNetworkSession::onRedirected(const QString &jwt)
{
    qCInfo(lcSocialAuth) << "Social Auth Finished!";
    // Checked by the login API, but it must still belong to this login project.
    if (!_processJWT(jwt)) {
        _logError(QStringLiteral("Social auth: token refused"), QString());
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    // Reached only with an accepted token; a refused one has already ended in error.
    _finishAuth();
}

// Serves a failed start as well as a failure while waiting; the title goes to the error report and
// the text to the user.
void SocialNetworkSession::onFailed(const QString &text, const QString &reportTitle)
{
    qCInfo(lcSocialAuth) << "Social Auth Failed!";
    _logError(reportTitle, QString());
    emit error(text, LoginError::Unused);
}

} // namespace VantelSDK
