#include "client/vantelsteam.h"

#include "client/steamsdkeventloop.h"

#include "steam_api/steamuser.h"

#include "os/externalurl.h"

#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcVantelSteam, "VantelSDK::VantelSteam")

// An application id as the Steam client knows it: decimal digits. The empty id is let through.
bool isApplicationId(const QString &appId)
{
    for (const QChar c : appId) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void openSteamAddress(const char *addressTemplate, const QString &appId)
{
    if (!isApplicationId(appId)) {
        qCWarning(lcVantelSteam) << "Not an application id, nothing opened:" << appId;
        return;
    }
    VantelSDK::ExternalUrl::open(QUrl(QString::fromLatin1(addressTemplate).arg(appId)));
}

bool hasLicence(const SteamApi::User &user, uint appId)
{
    return user.userHasLicenseForApp(user.getSteamID(), appId) == SteamApi::HasLicense;
}

void warnNoSteam()
{
    qCWarning(lcVantelSteam) << "Game access unknown: the Steam API is not initialised";
}

} // namespace

namespace VantelSDK {

VantelSteam::VantelSteam(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<VantelSteamError>();
    SteamSDKEventLoop::instance();
}

void VantelSteam::runApplication(const QString &appId)
{
    openSteamAddress("steam://rungameid/%1", appId);
}

void VantelSteam::openSteamStorePage(const QString &appId)
{
    openSteamAddress("steam://store/%1", appId);
}

void VantelSteam::openSteamCommunityPage(const QString &appId)
{
    openSteamAddress("steam://url/GameHub/%1", appId);
}

void VantelSteam::openSteamWorkshopPage(const QString &appId)
{
    openSteamAddress("steam://url/SteamWorkshopPage/%1", appId);
}

void VantelSteam::openSteamAppPage(const QString &appId)
{
    openSteamAddress("steam://nav/games/details/%1", appId);
}

bool VantelSteam::getSteamGameAccess(uint appId)
{
    const SteamApi::User *user = SteamApi::user();
    if (!user) {
        warnNoSteam();
        return false;
    }
    return hasLicence(*user, appId);
}

QMap<uint, bool> VantelSteam::getSteamGameAccess(const QList<uint> &appIds)
{
    QMap<uint, bool> access;
    const SteamApi::User *user = SteamApi::user();
    if (!user && !appIds.isEmpty())
        warnNoSteam();
    for (const uint appId : appIds)
        access.insert(appId, user && hasLicence(*user, appId));
    return access;
}

VantelSteamError VantelSteam::syncOperation()
{
    return VantelSteamError{1, QStringLiteral("No error")};
}

void VantelSteam::asyncOperation()
{
    emit asyncOperationFinished(VantelSteamError{2, QStringLiteral("Details of network error are here.")},
                                QStringLiteral("empty result"));
}

} // namespace VantelSDK
