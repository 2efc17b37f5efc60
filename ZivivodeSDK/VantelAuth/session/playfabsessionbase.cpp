/*
 * Turns PlayFab's login reply into a finished login. A session ticket is stored and sent with the
 * player id to the cross-authentication address, and the JWT is read from the redirect of that
 * reply. Subclasses start the login request themselves and supply the texts, field names and
 * report titles of their kind. Failures are split in two: the technical message goes to the log
 * and the error report, while the player gets a translated text, except that an error message
 * carried by the redirect is shown as it came.
 */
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

// The category is held by reference and has to outlive the session; the titles are moved into the
// object.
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
    // A missing or non-text value reads as an empty string, which callers take as "no message".
    QString message = reply.value(QStringLiteral("errorMessage")).toString();
    if (reply.value(QStringLiteral("error")).toString() != QLatin1String("InvalidParams"))
        return message;
    // QJsonObject keeps its keys in ascending order.
    const QJsonObject details = reply.value(QStringLiteral("errorDetails")).toObject();
    // With "errorMessage" of "Invalid input" and details {"Password": ["Too short"]}, the result
    // is "Invalid input", a blank line, " Password: " and then "Too short" on a line of its own.
    for (auto it = details.begin(); it != details.end(); ++it) {
        message += QStringLiteral("\n\n ") + it.key() + QStringLiteral(": ");
        const QJsonArray items = it.value().toArray();
        // Going through QVariant also turns numbers into text, where QJsonValue::toString would
        // give an empty string. A detail that is not an array adds its key only.
        for (const QJsonValue &item : items)
            message += QLatin1Char('\n') + item.toVariant().toString();
    }
    return message;
}

QString PlayfabSessionBase::playfabRefusalText(int httpStatus, const QJsonObject &reply) const
{
    // PlayFab's codes for an account it does not know or a password that does not match it.
    static const QStringList credentialErrors{QStringLiteral("AccountNotFound"), QStringLiteral("InvalidEmailOrPassword"),
                                              QStringLiteral("InvalidUsernameOrPassword"), QStringLiteral("InvalidEmailAddress"),
                                              QStringLiteral("InvalidPassword"), QStringLiteral("InvalidUsername"),
                                              QStringLiteral("InvalidSteamTicket")};
    const QString code = reply.value(QStringLiteral("error")).toString();
    bool credentials = credentialErrors.contains(code);
    // This code alone does not say that the credentials are at fault; the details must name one of
    // the kind's own fields. For the e-mail login, "Email" counts and "TitleId" does not.
    if (code == QLatin1String("InvalidParams")) {
        const QJsonObject details = reply.value(QStringLiteral("errorDetails")).toObject();
        const QStringList fields = _credentialFields();
        for (const QString &field : fields)
            credentials = credentials || details.contains(field);
    }
    // Server errors are kept out of both account cases: "InvalidPassword" with status 401 gives
    // the credentials text, with status 503 the text for the status.
    if (credentials && httpStatus < 500)
        return _credentialsRefusedText();
    if (code == QLatin1String("AccountBanned") && httpStatus < 500)
        return tr("This account is banned. Please contact support.");
    return _statusFailureText(httpStatus, refusedText());
}

QString PlayfabSessionBase::refusedText()
{
    return tr("The sign-in through PlayFab was not accepted. Please sign in again.");
}

void PlayfabSessionBase::_onPlayfabLoginReply(HttpApiRequest *request, const QByteArray &data)
{
    // Data that is not a JSON object gives an empty object, so the lookups below yield empty
    // strings and the reply is handled as one without ticket or message.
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
            // A reply without an id leaves the id in the settings as it was.
            if (!m_playfabId.isEmpty())
                settings->setPlayfabId(m_playfabId);
            _processPlayfabSessionTicket();
            return;
        }
    }
    // PlayFab's message and its details go to the log and the error report; the player is told
    // what happened in words of the interface language.
    QString message = playfabErrorMessage(reply);
    QString shown;
    // A successful request with neither ticket nor message is put down to the service, not to the
    // player. In the other cases the text is chosen from the status and PlayFab's error code.
    if (message.isEmpty() && request->noErrors()) {
        message = QStringLiteral("PlayFab answered without a session ticket");
        shown = _serviceFailureText();
    } else {
        // A reply without PlayFab's own message, as after a broken connection, is reported with
        // the request's error text instead.
        if (message.isEmpty())
            message = request->errorForLog();
        shown = playfabRefusalText(request->httpStatusCode(), reply);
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
    // The replacement has to follow the filling so that the encoded ticket goes in unchanged:
    // "a+b/c=" becomes "a%2Bb%2Fc%3D".
    url.replace(ticketMarker, QString::fromLatin1(QUrl::toPercentEncoding(m_playfabSessionTicket)));
    // The reply's body is ignored, because the token or the error is carried in the address of the
    // redirect.
    _whenFinished(_getApi()->get(QUrl(url)), [this](HttpApiRequest *request, const QByteArray &) { _onCrossAuthReply(request); });
}

void PlayfabSessionBase::_onCrossAuthReply(HttpApiRequest *request)
{
    if (!request->noErrors()) {
        qCCritical(m_category).noquote() << "Msg: " + request->errorForLog();
        qCCritical(m_category) << "Auth: Request failed!";
        emit error(_requestFailureText(request, refusedText()), LoginError::Unused);
        _logError(m_titles.authRequestFailed, request->errorForLog());
        return;
    }
    qCInfo(m_category) << "Auth: Request finished!";
    const QString token = CrossAuth::locationItem(request, QStringLiteral("token"));
    // Without a token the redirect may carry an "error" item, which becomes the text for the
    // player; if that is empty too, refusedText takes its place.
    if (token.isEmpty()) {
        // The login API writes blanks in its message as "+".
        QString message = CrossAuth::locationQuery(request).queryItemValue(QStringLiteral("error"), QUrl::FullyEncoded);
        // The plus signs are replaced before decoding, so that an encoded plus survives: "a+b%2Bc"
        // becomes "a b+c". This is also why the item is fetched fully encoded.
        message = QUrl::fromPercentEncoding(message.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
        qCCritical(m_category) << "Auth: Redirect request failed!";
        qCCritical(m_category).noquote() << "Reply: " + redactSecrets(message);
        emit error(message.isEmpty() ? refusedText() : message, LoginError::Unused);
        _logError(m_titles.redirectFailed, message);
        return;
    }
    // An unaccepted token stops here, before _onSignedIn, so a subclass never stores credentials
    // for a failed login.
    if (!_processJWT(token)) {
        _logError(m_titles.redirectFailed, QStringLiteral("the token was refused"));
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    qCInfo(m_category) << "Auth: Redirect request finished";
    // The hook runs before _finishAuth, so what a subclass saves is in place when the login is
    // announced.
    _onSignedIn();
    _finishAuth();
}

} // namespace VantelSDK
