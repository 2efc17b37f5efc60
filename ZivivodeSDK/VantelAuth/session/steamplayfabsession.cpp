/*
 * Signs in by posting the Steam client's session ticket to PlayFab and leaves the reply to
 * PlayfabSessionBase. tryLogin only starts the ticket request; the handlers connected in the
 * constructor store the ticket and post it, or report why there is none. The two overrides give
 * the base the texts and field names that are special to Steam. sendEmail is a separate request
 * that relies on the JWT, so it belongs after a sign-in.
 */
#include "steamplayfabsession.h"

#include "platform/steamticketrequest.h"
#include "session/crossauth.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

const QLoggingCategory &SteamPlayfabSession::logC()
{
    static const QLoggingCategory category("SteamPlayfabAuth");
    return category;
}

// logC() can be passed to the base although this object is not built yet, because it is static and
// creates its category on the first call.
SteamPlayfabSession::SteamPlayfabSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : PlayfabSessionBase(std::move(requester), logC(),
                         {QStringLiteral("PlayfabSteam: Login failed"), QStringLiteral("PlayfabSteam: Auth request failed"),
                          QStringLiteral("PlayfabSteam: Redirect request failed")},
                         parent)
    , m_ticket(new SteamTicketRequest(this))
{
    qCDebug(logC()) << "steam api inited" << m_ticket->isInitialised();
    // The ticket is stored first because the login request takes it from the member, not from an
    // argument.
    connect(m_ticket, &SteamTicketRequest::received, this, [this](const QString &ticketHex) {
        m_steamTicket = ticketHex;
        _processSteamSessionTicket();
    });
    connect(m_ticket, &SteamTicketRequest::failed, this, [this](const QString &message, bool clientRunning) {
        emit error(message, LoginError::Unused);
        _logError(clientRunning ? QStringLiteral("PlayfabSteam: Failed get steam session ticket")
                                : QStringLiteral("PlayfabSteam: Steam client isnt running"),
                  QString());
    });
}

SteamPlayfabSession::~SteamPlayfabSession() = default;

void SteamPlayfabSession::tryLogin()
{
    // No login request has been sent when this returns; that happens in the handler of the
    // received signal.
    if (m_ticket->start())
        qCInfo(logC()) << "Start auth via steam";
}

QString SteamPlayfabSession::_credentialsRefusedText() const
{
    return tr("Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again.");
}

QStringList SteamPlayfabSession::_credentialFields() const
{
    // This is the same key under which the login body carries the ticket, so the two have to be
    // changed together.
    return {QStringLiteral("SteamTicket")};
}

void SteamPlayfabSession::_processSteamSessionTicket()
{
    // CreateAccount is always true here, so a Steam user whom the title does not know yet gets an
    // account instead of a refusal.
    const QJsonObject body{{QStringLiteral("SteamTicket"), m_steamTicket},
                           {QStringLiteral("CreateAccount"), true},
                           {QStringLiteral("TitleId"), titleId()}};
    HttpApiRequest *request = _getApi()->post(QUrl(VApplication::instance().urlsManager()->playfabSteamLoginUrl()),
                                              QJsonDocument(body).toJson(), QStringLiteral("application/json"));
    // The base takes over from here, both for a failed request and for the exchange that follows a
    // successful one.
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &data) { _onPlayfabLoginReply(finished, data); });
}

void SteamPlayfabSession::sendEmail(QString email)
{
    // jwt() is read when the request is built, so the e-mail is sent for the account signed in at
    // that moment.
    HttpApiRequest *request = CrossAuth::postEmail(*_getApi(), VApplication::instance().urlsManager()->steamSetEmailUrl(), jwt(), email);
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &) {
        if (finished->noErrors()) {
            emit sendEmailFinished(true, QString());
            return;
        }
        emit sendEmailFinished(false, finished->errorString());
        _logError(QStringLiteral("SteamPlayfab: Failed send email"), finished->errorForLog());
    });
}

} // namespace VantelSDK
