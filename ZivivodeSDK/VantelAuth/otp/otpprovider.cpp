/*
 * Reads and removes the one-time password under a registry path built from the product name. Until
 * setProjectName has run the path is empty, and both read and remove do nothing.
 */
#include "otpprovider.h"

#include "os/registrykey.h"

#include <QLoggingCategory>

IOtpProvider::IOtpProvider(QObject *parent)
    : QObject(parent)
{
}

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcOtpProvider, "VantelSDK.Auth.OtpProvider")

const QString OtpProvider::RootPathPrefix = QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL");
const QString OtpProvider::Key = QStringLiteral("otp");

OtpProvider::OtpProvider(QObject *parent)
    : IOtpProvider(parent)
{
}

void OtpProvider::setProjectName(const QString &name)
{
    // Rebuilt from the prefix at each call, so names don't pile up: "Demo" gives
    // HKEY_CURRENT_USER\Software\VANTEL\Demo_Zivivode.
    m_path = RootPathPrefix;
    if (!name.isEmpty())
        m_path += QLatin1Char('\\') + name + QStringLiteral("_Zivivode");
}

QString OtpProvider::read() const
{
    if (m_path.isEmpty())
        return QString();
    return RegistryKey(m_path).value(Key);
}

void OtpProvider::remove()
{
    if (m_path.isEmpty())
        return;
    if (!RegistryKey(m_path).removeValue(Key))
        qCWarning(lcOtpProvider) << "The one-time password could not be removed";
}

} // namespace VantelSDK
