#pragma once

#include "zivivodeapp_export.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace VantelSDK {
class CryptoSettings;
}

// The signed-in user's enciphered settings: the play time of each game that is not on the server
// yet ("in_game_time_<game id>", milliseconds). Shared by std::shared_ptr between the hub, the
// games controller and the play-time trackers. GUI thread only.
class ZIVIVODEAPP_EXPORT UserSettings
{
public:
    // The store of the name used when no user is signed in.
    static const QString DefaultName;

    // Opens the store of that name (usually a user id). A name that is not a plain file name
    // ("/" or "\" in it, "." or "..", a NUL) is replaced by a digest of it, so that no user id can
    // name a file outside the settings folder; an empty name opens the default store.
    explicit UserSettings(const QString &name);
    ~UserSettings();
    UserSettings(const UserSettings &) = delete;
    UserSettings &operator=(const UserSettings &) = delete;

    QString name() const { return m_name; }
    // The file name the store uses for `name`.
    static QString storeName(const QString &name);

    qint64 inGameTime(qint64 gameId) const;
    // Stores the time and writes the store to disk at once.
    void setInGameTime(qint64 gameId, qint64 msecs);

private:
    QString m_name;
    std::unique_ptr<VantelSDK::CryptoSettings> m_settings;
};
