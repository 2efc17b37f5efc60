#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QString>
#include <QVector>

class QJsonObject;

namespace libtorrent {
class alert;
} // namespace libtorrent

namespace Vantel {

// BitTorrent tuning values with built-in defaults, replaced by those of a JSON file
// ("libTorrentConfig.json"), and the handlers that write one log line per alert of the session
// into the "LibtorrentAlerts: …" categories (which also go to the BitTorrent log file).
class VANTELDOWNLOADER_EXPORT TorrentConfigManager : public QObject
{
    Q_OBJECT

public:
    TorrentConfigManager();

    // Reads the file; a missing, unreadable, non-object or empty file leaves the defaults.
    void load(const QString &path);
    // Copies the keys present in `object`; a value of another JSON type reads as 0 / false.
    void readSettings(const QJsonObject &object);

    // The value of a key of the table (0 / false for an unknown key).
    int intValue(const QString &key) const;
    bool boolValue(const QString &key) const;
    // Every key, in table order.
    QStringList keys() const;

    // Each returns true when it knows the alert's type and has logged it.
    static bool logStatusAlert(const libtorrent::alert *alert);
    static bool logTrackerAlert(const libtorrent::alert *alert);
    static bool logStorageAlert(const libtorrent::alert *alert);
    static bool logErrorAlert(const libtorrent::alert *alert);
    static void logUnhandledAlert(const libtorrent::alert *alert);
    // Asks the four handlers in turn; an alert none of them knows goes to logUnhandledAlert.
    static void logAlert(const libtorrent::alert *alert);

private:
    struct Entry
    {
        QString key;
        bool isBool;
        int value;
    };
    QVector<Entry> m_entries;
};

} // namespace Vantel
