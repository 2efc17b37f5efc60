#pragma once

#include "session/playfabsessionbase.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

// Signs in through a PlayFab account with e-mail and password (the saved ones unless the facade
// sets typed ones), then exchanges the PlayFab session ticket for the JWT. After success the
// account is saved or forgotten under the own login's remember-me rule. GUI thread only.
class VANTELAUTH_EXPORT PlayfabLoginSession : public PlayfabSessionBase
{
    Q_OBJECT
    // The PlayFab e-mail; hides the base's login, which keeps the e-mail of the JWT.
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)

public:
    enum SavedAccount { ReadSavedAccount, IgnoreSavedAccount };

    PlayfabLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr,
                        SavedAccount savedAccount = ReadSavedAccount);

    QString login() const { return m_login; }
    QString password() const { return m_password; }
    bool rememberMe() const { return m_rememberMe; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

signals:
    void loginChanged(QString login);
    void passwordChanged(QString password);
    void rememberMeChanged(bool rememberMe);

public slots:
    void setLogin(QString login);
    void setPassword(QString password);
    void setRememberMe(bool rememberMe);
    // Also removes the saved e-mail and password.
    void logout() override;

protected:
    void _onSignedIn() override;
    QString _credentialsRefusedText() const override;
    QStringList _credentialFields() const override;

private:
    QString m_login;
    QString m_password;
    bool m_rememberMe = true;
};

} // namespace VantelSDK
