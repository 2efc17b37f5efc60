#pragma once

#include "vantelauth_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace VantelSDK {

// Exchanges a one-time password for login credentials.
class VANTELAUTH_EXPORT IOtpExchanger : public QObject
{
    Q_OBJECT

public:
    enum CredentialType { JwtToken = 0, OAuth2 = 1 };
    Q_ENUM(CredentialType)

    explicit IOtpExchanger(QObject *parent = nullptr);

signals:
    // The whole answer: "jwt" for JwtToken, "access_token" and "refresh_token" for OAuth2.
    void exchanged(VantelSDK::IOtpExchanger::CredentialType credentialType, QJsonObject value);
    void error();

public slots:
    virtual void exchange(QString otp) = 0;
};

} // namespace VantelSDK
