/*
 * Turns a session ticket from the Steam client into OAuth tokens in a chain of asynchronous steps.
 * tryLogin starts the ticket request, whose answer is stored and sent to the login API with a
 * fresh state. The reply must bring back that same state before its authorization code goes to the
 * base for the token exchange. The token is then handled in _onJwtReceived, which either stops to
 * ask for an e-mail or hands over to the base.
 */
#include "steamoauthsession.h"

#include "platform/steamticketrequest.h"
#include "session/crossauth.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

const QLoggingCategory &SteamOAuthSession::logC()
{
    static const QLoggingCategory category("logCatSteamOAuth2.0");
    return category;
}

SteamOAuthSession::SteamOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstactOAuthSession(std::move(requester), parent)
    , m_ticket(new SteamTicketRequest(this))
{
    qCDebug(logC()) << "steam api inited" << m_ticket->isInitialised();
    // Each ticket replaces the previous one and starts the login request at once, so
    // m_sessionTicket has to be set before the call, which reads it.
    connect(m_ticket, &SteamTicketRequest::received, this, [this](const QString &ticketHex) {
        m_sessionTicket = ticketHex;
        _processSessionTicket();
    });
    // The clientRunning flag picks only the title of the report; the user gets the message text in
    // both cases.
    connect(m_ticket, &SteamTicketRequest::failed, this, [this](const QString &message, bool clientRunning) {
        emit error(message, LoginError::Unused);
        _logError(clientRunning ? QStringLiteral("Steam: Failed get steam session ticket")
                                : QStringLiteral("Steam: steam client isnt running"),
                  QString());
    });
}

SteamOAuthSession::~SteamOAuthSession() = default;

void SteamOAuthSession::tryLogin()
{
    if (m_ticket->start())
        qCInfo(logC()) << "Start auth via steam with OAuth 2.0";
}

void SteamOAuthSession::_processSessionTicket()
{
    // The reply handler captures this state by value, so a reply is compared with the state of its
    // own request even if another sign-in has started since.
    const QString state = _generateState();
    const QString url = UrlsManager::fillUrl(VApplication::instance().urlsManager()->steamOAuthLoginUrl(),
                                             {state, m_steamAppId, m_sessionTicket});
    _whenFinished(_getApi()->get(QUrl(url)),
                  [this, state](HttpApiRequest *request, const QByteArray &) { _onCrossAuthReply(request, state); });
}

void SteamOAuthSession::_onCrossAuthReply(HttpApiRequest *request, const QString &state)
{
    if (!request->noErrors()) {
        emit error(request->errorString(), LoginError::Unused);
        _logError(QStringLiteral("Steam: Failed auth"), request->errorForLog());
        return;
    }
    const QUrlQuery query = CrossAuth::locationQuery(request);
    // Full decoding makes escaped and plain forms compare equal: a state returned with "%2B"
    // matches one sent with "+". On a mismatch the code is never exchanged.
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state) {
        emit error(tr("Login url is compromised"), LoginError::Unused);
        return;
    }
    EventsTracker::instance().trackVantelEvent(QStringLiteral("OAuthSteamAuthSuccessed"), QVariant());
    _oauthGetJwt(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
                 VApplication::instance().configManager()->callbackUrl(), false);
}

void SteamOAuthSession::_onJwtReceived(const QString &jwt)
{
    QJsonObject claims;
    // A refused token leaves m_tokenReceived and the user name as they were, so the next accepted
    // token can still count as the first.
    if (!CrossAuth::readOwnToken(jwt, &claims)) {
        qCCritical(logC()) << "The access token was refused";
        _logError(QStringLiteral("Steam: Failed auth"), QStringLiteral("the access token was refused"));
        emit error(tr("JWT is invalid"), LoginError::Unused);
        return;
    }
    const QString personaName = SteamTicketRequest::personaName();
    // Only the first token asks for an e-mail: a refresh must end in `refreshed`.
    const bool firstToken = !m_tokenReceived;
    // Set before the branch, so a first token that ends in needSendEmail counts too. The next one
    // goes to the base even if it still has no e-mail.
    m_tokenReceived = true;
    if (firstToken && claims.value(QStringLiteral("email")).toString().isEmpty() && CrossAuth::emailRequired()) {
        // sendEmail sends jwt() along with the address, so the token is applied before
        // needSendEmail lets a listener call it.
        _applyJWT(jwt);
        _setUserName(personaName);
        CrossAuth::tagUserName(personaName);
        emit needSendEmail();
        return;
    }
    AbstactOAuthSession::_onJwtReceived(jwt);
    _setUserName(personaName);
    CrossAuth::tagUserName(personaName);
}

void SteamOAuthSession::sendEmail(QString email)
{
    // The outcome goes to sendEmailFinished alone, and a failure does not raise the error signal.
    HttpApiRequest *request = CrossAuth::postEmail(*_getApi(), VApplication::instance().urlsManager()->steamSetEmailUrl(), jwt(), email);
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &) {
        if (finished->noErrors()) {
            emit sendEmailFinished(true, QString());
            return;
        }
        _logError(QStringLiteral("Steam: Failed send email"), finished->errorForLog());
        emit sendEmailFinished(false, finished->errorString());
    });
}

} // namespace VantelSDK
