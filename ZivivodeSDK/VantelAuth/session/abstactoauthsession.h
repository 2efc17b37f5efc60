#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace VantelSDK {

// The base of the sessions that sign in through the login API's OAuth 2.0 endpoints. A kind gets an
// authorization code in its own way (checking the state it generated with _generateState) and hands
// it to _oauthGetJwt; this base exchanges it for an access token (the JWT) and a refresh token, keeps
// both in the session parameters and renews them with refresh().
//
// Every token request ends in exactly one `refreshed` (the parameter map, after the JWT has been
// checked and applied) or one `error`; `loginFinished` follows only the session's first token.
// Failures that say nothing about the grant (no answer, a time-out, a server error) carry the code
// NetworkError, so a saved session survives them; a refused grant carries Unused. GUI thread only.
class VANTELAUTH_EXPORT AbstactOAuthSession : public AbstractSession
{
    Q_OBJECT

public:
    static const QString SessionAccessToken;  // "access_token"
    static const QString SessionRefreshToken; // "refresh_token"

    AbstactOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);

    bool isRefreshable() const override;

    // The state to save: {"access_token", "refresh_token"} for the kinds that can be restored.
    virtual QJsonObject sessionState() const;
    virtual void setSessionState(const QJsonObject &state);

    const QVariantMap &sessionParameters() const { return m_parameters; }

    static const QLoggingCategory &logC();

public slots:
    // Renews the tokens with the stored refresh token.
    void refresh() override;

protected:
    // Requests tokens: for `code` (grant "authorization_code") or, with `refresh`, for the stored
    // refresh token (grant "refresh_token"); `redirectUri` as the login API was given it.
    virtual void _oauthGetJwt(const QString &code, const QString &redirectUri, bool refresh);
    // Takes a new access token: checks and applies it, then `refreshed` and, the first time,
    // `loginFinished`. A refused token ends in `error`.
    virtual void _onJwtReceived(const QString &jwt);
    virtual void updateRefreshToken(const QString &token);

    QString refreshToken() const;
    // 12 characters of A-Z, a-z and 0-9 from the system's secure random source.
    QString _generateState() const;

    // The parameter pair as the state to save, and back.
    QJsonObject parameterState() const;
    void setParameterState(const QJsonObject &state);

private:
    void onTokenReply(HttpApiRequest *request, const QByteArray &data);
    void fail(const QString &text, LoginError::Error code, const QString &reportTitle, const QString &details);

    QVariantMap m_parameters;
    bool m_signedIn = false;
};

} // namespace VantelSDK
