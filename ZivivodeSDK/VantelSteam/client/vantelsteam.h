#pragma once

#include "client/vantelsteamerror.h"
#include "vantelsteam_export.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The launcher's own access to the Steam client: "steam://" addresses that start a game or open a
// page in the client, and the Steam user's game licences. Constructing an object makes sure the
// process's `SteamSDKEventLoop` exists; the static functions need no object.
class VANTELSTEAM_EXPORT VantelSteam : public QObject
{
    Q_OBJECT

public:
    explicit VantelSteam(QObject *parent = nullptr);

    // Open "steam://..." for the application through the desktop's URL handler (which the Steam
    // client registers); nothing is reported back. The id must be decimal digits or empty: any
    // other text is refused with a warning and nothing is opened.
    static void runApplication(const QString &appId);
    static void openSteamStorePage(const QString &appId);
    static void openSteamCommunityPage(const QString &appId);
    static void openSteamWorkshopPage(const QString &appId);
    static void openSteamAppPage(const QString &appId);

    // Whether the signed-in Steam user has a licence for the application; false while the Steam
    // API is not initialised.
    static bool getSteamGameAccess(uint appId);
    // The same for every id of the list; a repeated id is one entry.
    static QMap<uint, bool> getSteamGameAccess(const QList<uint> &appIds);

    // Fixed answers: code 1 with "No error"; `asyncOperationFinished` with code 2 before returning.
    VantelSteamError syncOperation();
    void asyncOperation();

signals:
    void asyncOperationFinished(VantelSDK::VantelSteamError err, QString result);
};

} // namespace VantelSDK
