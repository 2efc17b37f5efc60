#pragma once

#include "otp/iotpprovider.h"
#include "vantelauth_export.h"

namespace VantelSDK {

// The one-time password in the current user's registry: the value "otp" of the key
// HKEY_CURRENT_USER\Software\VANTEL\<product>_Zivivode (without a product: of ...\VANTEL itself),
// on this system the INI file $XDG_CONFIG_HOME/VANTEL/<product>_Zivivode.conf (RegistryKey).
class VANTELAUTH_EXPORT OtpProvider : public IOtpProvider
{
    Q_OBJECT

public:
    static const QString RootPathPrefix; // "HKEY_CURRENT_USER\Software\VANTEL"
    static const QString Key;            // "otp"

    explicit OtpProvider(QObject *parent = nullptr);

    void setProjectName(const QString &name);
    QString path() const { return m_path; }

    // Empty when there is none.
    QString read() const override;
    void remove() override;

private:
    QString m_path;
};

} // namespace VantelSDK
