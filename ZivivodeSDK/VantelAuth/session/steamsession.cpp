/*
 * Signs in with a Steam session ticket in a single request to the login API, whose redirect
 * already carries the JWT. tryLogin starts the ticket request, the received handler sends the
 * ticket, and _onCrossAuthReply applies the token and decides how the sign-in ends. That is either
 * _finishAuth or, for an account without e-mail, needSendEmail, after which the caller is expected
 * to use sendEmail.
 */
#include "steamsession.h"

#include "platform/steamticketrequest.h"
#include "session/crossauth.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

const QLoggingCategory &SteamSession::logC()
{
    static const QLoggingCategory category("logCatSteamAuth");
    return category;
}

SteamSession::SteamSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
    , m_ticket(new SteamTicketRequest(this))
{
    qCDebug(logC()) << "steam api inited" << m_ticket->isInitialised();
    connect(m_ticket, &SteamTicketRequest::received, this, [this](const QString &ticketHex) {
        m_sessionTicket = ticketHex;
        _processSessionTicket();
    });
    // Without a ticket no login request is sent, and the sign-in ends with this error.
    connect(m_ticket, &SteamTicketRequest::failed, this, [this](const QString &message, bool clientRunning) {
        emit error(message, LoginError::Unused);
        _logError(clientRunning ? QStringLiteral("Steam: Failed get steam session ticket")
                                : QStringLiteral("Steam: steam client isnt running"),
                  QString());
    });
}

SteamSession::~SteamSession() = default;

void SteamSession::tryLogin()
{
    if (m_ticket->start())
        qCInfo(logC()) << "Start auth via steam";
}

void SteamSession::_processSessionTicket()
{
    // The application id is whatever setSteamAppId stored last and is empty until then, so it has
    // to be set before tryLogin.
    const QString url = UrlsManager::fillUrl(VApplication::instance().urlsManager()->steamLoginUrl(),
                                             {m_steamAppId, m_sessionTicket});
    _whenFinished(_getApi()->get(QUrl(url)), [this](HttpApiRequest *request, const QByteArray &) { _onCrossAuthReply(request); });
}

void SteamSession::_onCrossAuthReply(HttpApiRequest *request)
{
    if (!request->noErrors()) {
        emit error(request->errorString(), LoginError::Unused);
        _logError(QStringLiteral("Steam: Failed auth"), request->errorForLog());
        return;
    }
    // The token comes from the redirect address, and the reply's body is ignored. An empty result
    // covers both a missing and a blank token.
    const QString token = CrossAuth::locationItem(request, QStringLiteral("token"));
    if (token.isEmpty()) {
        qCCritical(logC()) << "Can't get jwt";
        _logError(QStringLiteral("Steam: Failed auth"), QString());
        emit error(tr("Login failed. Can't get login information."), LoginError::Unused);
        return;
    }
    // The token has to be applied first, since login() and jwt() are used further on for the
    // account it describes.
    if (!_applyJWT(token)) {
        _logError(QStringLiteral("Steam: Failed auth"), QStringLiteral("the token was refused"));
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    const QString personaName = SteamTicketRequest::personaName();
    _setUserName(personaName);
    CrossAuth::tagUserName(personaName);
    // Sent before the e-mail check, so listeners receive the access token even when the sign-in
    // stops at needSendEmail.
    emit refreshed(QVariantMap{{QStringLiteral("access_token"), token}});

    // With an empty login() and e-mails required, needSendEmail replaces _finishAuth. If either
    // condition fails, for example an empty login() with no e-mail required, the sign-in finishes
    // normally.
    if (login().isEmpty() && CrossAuth::emailRequired()) {
        emit needSendEmail();
        return;
    }
    _finishAuth();
}

void SteamSession::sendEmail(QString email)
{
    HttpApiRequest *request = CrossAuth::postEmail(*_getApi(), VApplication::instance().urlsManager()->steamSetEmailUrl(), jwt(), email);
    // A stored e-mail is only reported here; this handler neither calls _finishAuth nor renews the
    // token.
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
