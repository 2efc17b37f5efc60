#include "playfabsessionbase.h"

#include "session/crossauth.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

PlayfabSessionBase::PlayfabSessionBase(QSharedPointer<IHttpApiRequester> requester, const QLoggingCategory &category,
                                       ReportTitles titles, QObject *parent)
    : AbstractSession(std::move(requester), parent)
    , m_category(category)
    , m_titles(std::move(titles))
{
}

QString PlayfabSessionBase::titleId()
{
    return VApplication::instance().configManager()->playfabProjectId();
}

QString PlayfabSessionBase::playfabErrorMessage(const QJsonObject &reply)
{
    QString message = reply.value(QStringLiteral("errorMessage")).toString();
    if (reply.value(QStringLiteral("error")).toString() != QLatin1String("InvalidParams"))
        return message;
    // QJsonObject keeps its keys in ascending order.
    const QJsonObject details = reply.value(QStringLiteral("errorDetails")).toObject();
    for (auto it = details.begin(); it != details.end(); ++it) {
        message += QStringLiteral("\n\n ") + it.key() + QStringLiteral(": ");
        const QJsonArray items = it.value().toArray();
        for (const QJsonValue &item : items)
            message += QLatin1Char('\n') + item.toVariant().toString();
    }
    return message;
}

QString PlayfabSessionBase::refusedText()
{
    return tr("The sign-in through PlayFab was not accepted. Please sign in again.");
}

void PlayfabSessionBase::_onPlayfabLoginReply(HttpApiRequest *request, const QByteArray &data)
{
    const QJsonObject reply = QJsonDocument::fromJson(data).object();
    if (request->noErrors()) {
        const QJsonObject answer = reply.value(QStringLiteral("data")).toObject();
        const QString ticket = answer.value(QStringLiteral("SessionTicket")).toString();
        if (!ticket.isEmpty()) {
            qCInfo(m_category) << "Playfab login finished";
            m_playfabSessionTicket = ticket;
            m_playfabId = answer.value(QStringLiteral("PlayFabId")).toString();
            SDKSettings *settings = VApplication::instance().settingsManager();
            settings->setPlayfabToken(ticket);
            if (!m_playfabId.isEmpty())
                settings->setPlayfabId(m_playfabId);
            _processPlayfabSessionTicket();
            return;
        }
    }
    // PlayFab's own message is written for the player; without one the user learns what to do.
    QString message = playfabErrorMessage(reply);
    QString shown = message;
    if (message.isEmpty()) {
        message = request->noErrors() ? QStringLiteral("PlayFab answered without a session ticket") : request->errorString();
        shown = request->noErrors() ? _serviceFailureText() : _requestFailureText(request, refusedText());
    }
    qCCritical(m_category).noquote() << "Playfab login failed: " + redactSecrets(message);
    qCCritical(m_category).noquote() << _replyText(reply);
    _logError(m_titles.loginFailed, message);
    emit error(shown, LoginError::Unused);
}

void PlayfabSessionBase::_processPlayfabSessionTicket()
{
    // The ticket goes with every byte but the unreserved ones encoded ("+", "/" and "=" too), which
    // the query filling would leave as they are: a marker of letters takes its place first.
    static const QString ticketMarker = QStringLiteral("PLAYFABSESSIONTICKETMARKER");
    QString url = UrlsManager::fillUrl(VApplication::instance().urlsManager()->playfabCrossAuthUrl(),
                                       {m_playfabId, ticketMarker});
    url.replace(ticketMarker, QString::fromLatin1(QUrl::toPercentEncoding(m_playfabSessionTicket)));
    _whenFinished(_getApi()->get(QUrl(url)), [this](HttpApiRequest *request, const QByteArray &) { _onCrossAuthReply(request); });
}

void PlayfabSessionBase::_onCrossAuthReply(HttpApiRequest *request)
{
    if (!request->noErrors()) {
        qCCritical(m_category).noquote() << "Msg: " + request->errorString();
        qCCritical(m_category) << "Auth: Request failed!";
        emit error(_requestFailureText(request, refusedText()), LoginError::Unused);
        _logError(m_titles.authRequestFailed, request->errorString());
        return;
    }
    qCInfo(m_category) << "Auth: Request finished!";
    const QString token = CrossAuth::locationItem(request, QStringLiteral("token"));
    if (token.isEmpty()) {
        // The login API writes blanks in its message as "+".
        QString message = CrossAuth::locationQuery(request).queryItemValue(QStringLiteral("error"), QUrl::FullyEncoded);
        message = QUrl::fromPercentEncoding(message.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
        qCCritical(m_category) << "Auth: Redirect request failed!";
        qCCritical(m_category).noquote() << "Reply: " + redactSecrets(message);
        emit error(message.isEmpty() ? refusedText() : message, LoginError::Unused);
        _logError(m_titles.redirectFailed, message);
        return;
    }
    if (!_processJWT(token)) {
        _logError(m_titles.redirectFailed, QStringLiteral("the token was refused"));
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    qCInfo(m_category) << "Auth: Redirect request finished";
    _onSignedIn();
    _finishAuth();
}

} // namespace VantelSDK
