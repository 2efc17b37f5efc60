/*
 * Sends an e-mail and password to PlayFab and leaves the reply to the base class, which trades the
 * session ticket for a JWT and calls back _onSignedIn. The two values come from the setters or
 * from the saved account, whose reading starts in the constructor. The saved account is updated
 * only at the end of a successful login and removed at logout.
 */
#include "playfabloginsession.h"

#include "credentials/savedlogin.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

namespace VantelSDK {

const QLoggingCategory &PlayfabLoginSession::logC()
{
    // The base constructor receives this category and keeps a reference to it, so it needs static
    // lifetime and must be usable before the object itself is complete.
    static const QLoggingCategory category("PlayfabAuth");
    return category;
}

PlayfabLoginSession::PlayfabLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent,
                                         SavedAccount savedAccount)
    : PlayfabSessionBase(std::move(requester), logC(),
                         {QStringLiteral("Playfab: Failed auth"), QStringLiteral("Playfab: Auth request failed"),
                          QStringLiteral("Playfab: Failed redirect request: ")},
                         parent)
{
    if (savedAccount == IgnoreSavedAccount)
        return;
    // The first callback tells whether both fields are still empty, so that values set in the
    // meantime can be told from untouched ones. The second fills both through the setters, which
    // also emit the change signals.
    _readSavedAccount([this] { return m_login.isEmpty() && m_password.isEmpty(); },
                      [this](const CredentialRecord &saved) {
                          setLogin(saved.userName);
                          setPassword(saved.secret);
                      });
}

void PlayfabLoginSession::setLogin(QString login)
{
    if (_assign(m_login, login))
        emit loginChanged(m_login);
}

void PlayfabLoginSession::setPassword(QString password)
{
    if (_assign(m_password, password))
        emit passwordChanged(m_password);
}

void PlayfabLoginSession::setRememberMe(bool rememberMe)
{
    if (_assign(m_rememberMe, rememberMe))
        emit rememberMeChanged(m_rememberMe);
}

void PlayfabLoginSession::logout()
{
    PlayfabSessionBase::logout();
    SavedLogin::forget();
}

void PlayfabLoginSession::tryLogin()
{
    // This comes before the check for empty fields, since an account that is still being read
    // would otherwise be reported as missing.
    if (_waitForSavedAccount())
        return;
    if (m_login.isEmpty() || m_password.isEmpty()) {
        emit error(tr("Could not log in via the saved account.") + QLatin1Char('\n')
                       + tr(" Please use your email and password or log in via a social network."),
                   LoginError::Unused);
        _logError(QStringLiteral("Playfab: Failed auth via saved account"), QString());
        return;
    }
    const QJsonObject body{{QStringLiteral("Email"), m_login},
                           {QStringLiteral("Password"), m_password},
                           {QStringLiteral("TitleId"), titleId()}};
    // The JSON keys are the names PlayFab uses again in "errorDetails" when it rejects a value;
    // _credentialFields lists them for that purpose.
    HttpApiRequest *request = _getApi()->post(QUrl(VApplication::instance().urlsManager()->playfabLoginUrl()),
                                              QJsonDocument(body).toJson(), QStringLiteral("application/json"));
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &data) { _onPlayfabLoginReply(finished, data); });
}

QString PlayfabLoginSession::_credentialsRefusedText() const
{
    return tr("The e-mail address or password is incorrect.");
}

QStringList PlayfabLoginSession::_credentialFields() const
{
    // An "InvalidParams" reply whose details contain "Password", for example, is shown as wrong
    // credentials and not as a general refusal.
    return {QStringLiteral("Email"), QStringLiteral("Password"), QStringLiteral("Username")};
}

void PlayfabLoginSession::_onSignedIn()
{
    // Reached only after the JWT was accepted, so a mistyped password does not replace the saved
    // one.
    SavedLogin::keep(m_login, m_password, m_rememberMe);
}

} // namespace VantelSDK
