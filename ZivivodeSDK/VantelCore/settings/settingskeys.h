#pragma once

#include "vantelcore_export.h"

#include <QString>

// The keys of the user's settings file, shared by every library and the launcher so that all use
// the same texts. "%1" is a game id in decimal, "%2" a region code.
namespace VantelSDK {
namespace SettingsKeys {

inline const QString AUTOUPDATE_ENABLED = QStringLiteral("AUTOUPDATE_ENABLED");
inline const QString CHARACTER_ID = QStringLiteral("%1.CHARACTER_ID");
inline const QString CORRUPTED_RTS_SESSION = QStringLiteral("CORRUPTED_RTS_SESSION");
inline const QString FULL_SCREEN_MODE = QStringLiteral("FULL_SCREEN_MODE");
inline const QString GAME_FOLDERS_MADE = QStringLiteral("%1.%2.GAME_FOLDERS_MADE");
inline const QString GAME_ID = QStringLiteral("GAME_ID");
inline const QString GAME_INSTALLED = QStringLiteral("%1.%2.GAME_INSTALLED");
inline const QString GAME_PATH = QStringLiteral("%1.%2.GAME_PATH");
inline const QString GAME_REPAIR_NEED = QStringLiteral("%1.%2.GAME_REPAIR_NEED");
inline const QString GAME_WHOLE_WRITE_TOLD = QStringLiteral("%1.%2.GAME_WHOLE_WRITE_TOLD");
inline const QString GAME_TEMP_PATH = QStringLiteral("%1.%2.GAME_TEMP_PATH");
inline const QString HIDE_EMAIL = QStringLiteral("HIDE_EMAIL");
inline const QString HIDE_IN_TRAY = QStringLiteral("HIDE_IN_TRAY");
inline const QString INSTALLATION_DRIVE = QStringLiteral("INSTALLATION_DRIVE");
inline const QString IS_FIRST_LAUNCH = QStringLiteral("IS_FIRST_LAUNCH");
inline const QString LANGUAGE = QStringLiteral("LANGUAGE");
inline const QString LOGIN = QStringLiteral("LOGIN");
inline const QString NEVER_SHOW_SOCIAL_LINK_WINDOW = QStringLiteral("never_show_social_link_window");
inline const QString P2P_CONNECTION = QStringLiteral("P2P_CONNECTION");
inline const QString PLAYER_STATUS = QStringLiteral("PLAYER_STATUS");
inline const QString PLAYFABID = QStringLiteral("PLAYFABID");
inline const QString PORT = QStringLiteral("PORT");
inline const QString PREINSTALLED_GAME = QStringLiteral("PREINSTALLED_GAME");
inline const QString PUBLISHER_PID = QStringLiteral("PUBLISHER_PID");
inline const QString REGION_CODE = QStringLiteral("%1.REGION_CODE");
inline const QString REGION_INFO = QStringLiteral("REGION_INFO");
inline const QString REMEMBER_ME = QStringLiteral("REMEMBER_ME");
inline const QString TRACKING_PAYLOAD = QStringLiteral("TRACKING_PAYLOAD");
inline const QString USER_EMAIL = QStringLiteral("USER_EMAIL");
inline const QString USER_LOGIN = QStringLiteral("USER_LOGIN");
inline const QString USER_MANAGED_SETTING_UPDATED = QStringLiteral("USER_MANAGED_SETTING_UPDATED");
inline const QString USERNAME = QStringLiteral("USERNAME");
inline const QString USE_HARDWARE_ACCELERATION = QStringLiteral("USE_HARDWARE_ACCELERATION");
inline const QString WORLD_ID = QStringLiteral("%1.WORLD_ID");

// The HTTPS base address of the object-storage bucket with the game update files, the fallback
// of SDKSettings::setCDNLink. A deployment value ("default_cdn_link"), not a settings key.
VANTELCORE_EXPORT QString defaultCdnLink();

} // namespace SettingsKeys
} // namespace VantelSDK
