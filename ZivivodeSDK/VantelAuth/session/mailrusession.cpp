/*
 * Runs a login as a chain of two GET requests, each continued in the reply handler of the one
 * before. The first sends the uid and the ticked value, and the token is read from the location
 * its reply points to. That token must be accepted before the same location is requested, and the
 * login finishes only when this second request succeeds. A failure on the way emits error, writes
 * an error report and ends the chain. Both values are read when tryLogin builds its address, so
 * they have to be set before it.
 */
#include "mailrusession.h"

#include "session/crossauth.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

const QLoggingCategory &MailRuSession::logC()
{
    static const QLoggingCategory category("logCatMailRuAuth");
    return category;
}

MailRuSession::MailRuSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
{
}

void MailRuSession::setUid(QString uid)
{
    _assign(m_uid, uid);
}

void MailRuSession::setTicked(QString ticked)
{
    _assign(m_ticked, ticked);
}

QString MailRuSession::refusedText()
{
    // The person id and token come with a start from the Mail.ru client, which hands out fresh ones.
    return tr("Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.");
}

void MailRuSession::tryLogin()
{
    // The values are matched to the address by position: the uid first, then the ticked value.
    const QString url = UrlsManager::fillUrl(VApplication::instance().urlsManager()->mailruLoginUrl(), {m_uid, m_ticked});
    qCInfo(logC()) << "Start auth.";
    // The filled address contains the player's token, so it is logged in redacted form only.
    qCInfo(logC()).noquote() << "url: " + redactSecrets(url);
    _whenFinished(_getApi()->get(QUrl(url)),
                  [this](HttpApiRequest *request, const QByteArray &data) { _onCrossAuthReply(request, data); });
}

void MailRuSession::_onCrossAuthReply(HttpApiRequest *request, const QByteArray &data)
{
    qCInfo(logC()) << "Auth: Request finished!";
    if (!request->noErrors()) {
        qCCritical(logC()).noquote() << "Msg: " + request->errorForLog();
        qCCritical(logC()) << "Auth: Request failed!";
        emit error(_requestFailureText(request, refusedText()), LoginError::Unused);
        _logError(QStringLiteral("MailRu: Request failed"), request->errorForLog());
        return;
    }
    qCInfo(logC()).noquote() << "Reply: " + redactSecrets(QString::fromUtf8(data));
    const QString location = CrossAuth::location(request);
    const QString token = CrossAuth::locationItem(request, QStringLiteral("token"));
    // A request without errors can still lack a token; the player then gets the same text as for a
    // refused account.
    if (token.isEmpty()) {
        qCCritical(logC()) << "Auth: the redirect carries no token";
        emit error(refusedText(), LoginError::Unused);
        _logError(QStringLiteral("MailRu: Request failed"), QStringLiteral("the redirect carries no token"));
        return;
    }
    // The token is checked before the redirect is followed, so a refused one ends the login
    // without a second request.
    if (!_processJWT(token)) {
        emit error(tr("Token is invalid"), LoginError::Unused);
        _logError(QStringLiteral("MailRu: Request failed"), QStringLiteral("the token was refused"));
        return;
    }
    // TolerantMode lets QUrl correct small mistakes in the received address, such as a stray
    // percent sign, instead of rejecting it.
    _whenFinished(_getApi()->get(QUrl(location, QUrl::TolerantMode)),
                  [this](HttpApiRequest *redirect, const QByteArray &body) { _onRedirectReply(redirect, body); });
}

void MailRuSession::_onRedirectReply(HttpApiRequest *request, const QByteArray &data)
{
    // The outcome depends on the request's status alone; the body is only written to the debug
    // log.
    if (request->noErrors()) {
        qCInfo(logC()) << "Auth: Redirect request finished";
        qCDebug(logC()).noquote() << redactSecrets(QString::fromUtf8(data));
        _finishAuth();
        return;
    }
    qCCritical(logC()).noquote() << "Msg: " + request->errorForLog();
    qCCritical(logC()) << "Auth: Redirect request failed!";
    qCCritical(logC()).noquote() << "Reply: " + request->errorForLog();
    emit error(_requestFailureText(request, refusedText()), LoginError::Unused);
    _logError(QStringLiteral("MailRu: Redirect request failed"), request->errorForLog());
}

} // namespace VantelSDK
