/*
 * Holds a table of tuning values and turns libtorrent alerts into log lines. The constructor fills
 * m_entries with defaults, load parses a JSON file and passes its object to readSettings, and
 * intValue and boolValue look values up by key. The alert side is static and never touches that
 * table: logAlert offers an alert to the status, tracker, storage and error handlers until one
 * returns true, and logUnhandledAlert takes what is left. The handlers keep no state, so alerts
 * can be logged without an instance and before load has run.
 */
#include "torrent/torrentconfigmanager.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <libtorrent/alert_types.hpp>

namespace Vantel {

// One category per alert family, so that logging rules can switch status, tracker, storage and
// error lines on or off separately.
Q_LOGGING_CATEGORY(lcTorrentConfig, "TorrentConfigManager")
Q_LOGGING_CATEGORY(lcStatusAlert, "LibtorrentAlerts: StatusAlert")
Q_LOGGING_CATEGORY(lcTrackerAlert, "LibtorrentAlerts: TrackerAlert")
Q_LOGGING_CATEGORY(lcStorageAlert, "LibtorrentAlerts: StorageAlert")
Q_LOGGING_CATEGORY(lcErrorAlert, "LibtorrentAlerts: ErrorAlert")

namespace lt = libtorrent;

namespace {

// Builds the text anew on every call and reads it as UTF-8, so handlers call it only once they
// know the alert, except logErrorAlert, which needs it in nearly every branch.
QString messageOf(const lt::alert *alert)
{
    return QString::fromStdString(alert->message());
}

// The type of torrent_added_alert, which this libtorrent still posts for every added torrent but
// declares deprecated.
constexpr int kTorrentAddedAlertType = 3;

} // namespace

// Each row is a key, whether its JSON value is read as a boolean, and the default. The row order
// is the order keys() returns. A key has to be listed here to be read from the file at all, and
// booleans are stored as 0 or 1 in the same int field as the numbers.
TorrentConfigManager::TorrentConfigManager()
    : m_entries{
          {QStringLiteral("active_downloads"), false, 3},
          {QStringLiteral("listen_system_portal_fallback"), true, 0},
          {QStringLiteral("use_dht_as_fallback"), true, 0},
          {QStringLiteral("ssl_listen"), false, 0},
          {QStringLiteral("lazy_bitfields"), true, 1},
          {QStringLiteral("stop_tracker_timeout"), false, 1},
          {QStringLiteral("auto_scrape_interval"), false, 1200},
          {QStringLiteral("auto_scrape_min_interval"), false, 900},
          {QStringLiteral("connection_speed"), false, 20},
          {QStringLiteral("no_connect_privileged_ports"), true, 0},
          {QStringLiteral("use_disk_cache_pool"), true, 0},
          {QStringLiteral("enable_upnp"), true, 0},
          {QStringLiteral("enable_natpnp"), true, 0},
          {QStringLiteral("upnp_ignore_nonrouters"), true, 1},
          {QStringLiteral("ignore_limits_on_local_network"), true, 1},
          {QStringLiteral("connections_limit"), false, 500},
          {QStringLiteral("urlseed_timeout"), false, 20},
          {QStringLiteral("enable_dht"), true, 1},
          {QStringLiteral("enable_lsd"), true, 1},
          {QStringLiteral("aio_threads"), false, 4},
          {QStringLiteral("enable_os_cache"), true, 1},
          {QStringLiteral("guided_read_cache"), true, 1},
          {QStringLiteral("checking_mem_usage"), false, 16},
          {QStringLiteral("send_buffer_watermark"), false, 500},
          {QStringLiteral("send_buffer_low_watermark"), false, 10},
          {QStringLiteral("send_buffer_watermark_factor"), false, 50},
          {QStringLiteral("active_seeds"), false, 3},
          {QStringLiteral("dont_count_slow_torrents"), true, 0},
          {QStringLiteral("inactive_down_rate"), false, 2},
          {QStringLiteral("inactive_up_rate"), false, 2},
          {QStringLiteral("auto_manage_startup"), false, 60},
          {QStringLiteral("active_limit"), false, 5},
          {QStringLiteral("outgoing_port"), false, 0},
          {QStringLiteral("outgoing_ports_max"), false, 0},
          {QStringLiteral("rate_limit_ip_overhead"), true, 0},
          {QStringLiteral("unchoke_slots_limit"), false, -1},
          {QStringLiteral("allow_multiple_connections_per_ip"), true, 0},
          {QStringLiteral("cache_size"), false, 64},
          {QStringLiteral("cache_expiry"), false, 60},
          {QStringLiteral("anonymous_mode"), true, 0},
          {QStringLiteral("pex_enabled"), true, 1},
          {QStringLiteral("encryption"), false, 0},
          {QStringLiteral("prefer_rc4"), true, 1},
      }
{
}

void TorrentConfigManager::load(const QString &path)
{
    qCInfo(lcTorrentConfig) << "Init libtorrent settings from file";
    QFile file(path);
    // Any failure to open the file ends here, not just a missing one, and the table keeps the
    // values it already has.
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcTorrentConfig) << "File does not exists. Using Default settings";
        return;
    }
    // A parse error yields a null document, and object() of a null or array document is an empty
    // object. Broken JSON, an array and "{}" therefore all take the branch below.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    if (object.isEmpty()) {
        qCInfo(lcTorrentConfig) << "SettingsFile is Empty. Use Default setttings";
        return;
    }
    readSettings(object);
    qCInfo(lcTorrentConfig) << "Init libtorrent settings successful";
}

// Walks the table and not the object, so keys of the file that the table lacks are ignored. An
// absent key keeps its current value, which after an earlier call may no longer be the default.
void TorrentConfigManager::readSettings(const QJsonObject &object)
{
    for (Entry &entry : m_entries) {
        if (!object.contains(entry.key))
            continue;
        const QJsonValue value = object.value(entry.key);
        // No conversion between JSON types takes place: the number 1 under a boolean key reads as
        // false and is stored as 0, and the string "5" under a number key is stored as 0. A number
        // that is not whole, such as 3.5, also becomes 0.
        entry.value = entry.isBool ? int(value.toBool()) : value.toInt();
    }
}

// Scans the table from the front, which is enough for a few dozen rows. Boolean rows can be read
// here too, as 0 or 1. A result of 0 does not tell an unknown key from a stored 0.
int TorrentConfigManager::intValue(const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.key == key)
            return entry.value;
    }
    return 0;
}

// Works on number rows as well: any value but 0 is true, so the default -1 of
// "unchoke_slots_limit" gives true.
bool TorrentConfigManager::boolValue(const QString &key) const
{
    return intValue(key) != 0;
}

QStringList TorrentConfigManager::keys() const
{
    QStringList list;
    for (const Entry &entry : m_entries)
        list << entry.key;
    return list;
}

// alert_cast matches the exact alert type and gives null for others, so at most one branch applies
// and the order of the tests does not affect the result. The last test compares the type number,
// which avoids naming the deprecated class.
bool TorrentConfigManager::logStatusAlert(const lt::alert *alert)
{
    const char *label = nullptr;
    if (lt::alert_cast<lt::torrent_removed_alert>(alert))
        label = "torrent_removed_alert: ";
    else if (lt::alert_cast<lt::state_changed_alert>(alert))
        label = "state_changed_alert: ";
    else if (lt::alert_cast<lt::hash_failed_alert>(alert))
        label = "hash_failed_alert: ";
    else if (lt::alert_cast<lt::torrent_finished_alert>(alert))
        label = "torrent_finished_alert: ";
    else if (lt::alert_cast<lt::torrent_paused_alert>(alert))
        label = "torrent_paused_alert: ";
    else if (lt::alert_cast<lt::torrent_resumed_alert>(alert))
        label = "torrent_resumed_alert: ";
    else if (lt::alert_cast<lt::torrent_checked_alert>(alert))
        label = "torrent_checked_alert: ";
    else if (lt::alert_cast<lt::metadata_received_alert>(alert))
        label = "metadata_received_alert: ";
    else if (lt::alert_cast<lt::external_ip_alert>(alert))
        label = "external_ip_alert: ";
    else if (lt::alert_cast<lt::listen_succeeded_alert>(alert))
        label = "listen_succeeded_alert: ";
    else if (lt::alert_cast<lt::trackerid_alert>(alert))
        label = "trackerid_alert: ";
    else if (lt::alert_cast<lt::add_torrent_alert>(alert))
        label = "add_torrent_alert: ";
    else if (alert->type() == kTorrentAddedAlertType)
        label = "torrent_added_alert: ";
    // No label means the type is not one of this handler's. Nothing has been logged yet, so the
    // next handler can take the alert without a double line.
    if (!label)
        return false;
    // noquote keeps QDebug from putting the message in quotes and escaping its special characters.
    qCInfo(lcStatusAlert).noquote() << label << messageOf(alert);
    return true;
}

// Logs inside the branches instead of choosing a label first, because two of the types add a peer
// count. That count is a member of the concrete alert class, so those branches keep the pointer
// from the cast.
bool TorrentConfigManager::logTrackerAlert(const lt::alert *alert)
{
    if (lt::alert_cast<lt::scrape_reply_alert>(alert)) {
        qCInfo(lcTrackerAlert).noquote() << "scrape_reply_alert: " << messageOf(alert);
    } else if (const auto *reply = lt::alert_cast<lt::tracker_reply_alert>(alert)) {
        qCInfo(lcTrackerAlert).noquote() << "tracker_reply_alert: " << messageOf(alert) << "; peers: "
                                         << reply->num_peers;
    } else if (const auto *dht = lt::alert_cast<lt::dht_reply_alert>(alert)) {
        qCInfo(lcTrackerAlert).noquote() << "dht_reply_alert: " << messageOf(alert) << "; peers: " << dht->num_peers;
    } else if (lt::alert_cast<lt::tracker_announce_alert>(alert)) {
        qCInfo(lcTrackerAlert).noquote() << "tracker_announce_alert: " << messageOf(alert);
    } else {
        return false;
    }
    return true;
}

// Uses the same label scheme as logStatusAlert: a label is set only on a match and doubles as the
// result. Failed renames and moves are logged here at info level, while a failed deletion belongs
// to logErrorAlert.
bool TorrentConfigManager::logStorageAlert(const lt::alert *alert)
{
    const char *label = nullptr;
    if (lt::alert_cast<lt::read_piece_alert>(alert))
        label = "read_piece_alert:";
    else if (lt::alert_cast<lt::file_renamed_alert>(alert))
        label = "file_renamed_alert:";
    else if (lt::alert_cast<lt::file_rename_failed_alert>(alert))
        label = "file_rename_failed_alert:";
    else if (lt::alert_cast<lt::storage_moved_alert>(alert))
        label = "storage_moved_alert:";
    else if (lt::alert_cast<lt::storage_moved_failed_alert>(alert))
        label = "storage_moved_failed_alert:";
    else if (lt::alert_cast<lt::torrent_deleted_alert>(alert))
        label = "torrent_deleted_alert: ";
    else if (lt::alert_cast<lt::save_resume_data_alert>(alert))
        label = "save_resume_data_alert:";
    else if (lt::alert_cast<lt::cache_flushed_alert>(alert))
        label = "cache_flushed_alert:";
    if (!label)
        return false;
    qCInfo(lcStorageAlert).noquote() << label << messageOf(alert);
    return true;
}

// The level is chosen per type: for example, a failed scrape or a file error is critical, while a
// tracker warning or rejected resume data is a warning. Where the alert carries an error code, its
// number is printed beside the text, so that lines can be matched without relying on the wording.
bool TorrentConfigManager::logErrorAlert(const lt::alert *alert)
{
    // Built before the type is known, so an alert that falls through to logUnhandledAlert may have
    // its text built twice.
    const QString message = messageOf(alert);
    if (const auto *a = lt::alert_cast<lt::tracker_error_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "tracker_error_alert: status " << a->error.value()
                                           << " times in a row " << a->times_in_row << " message " << message;
    } else if (lt::alert_cast<lt::tracker_warning_alert>(alert)) {
        qCWarning(lcErrorAlert).noquote() << "tracker_warning_alert: " << message;
    } else if (lt::alert_cast<lt::scrape_failed_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "scrape_failed_alert: " << message;
    } else if (const auto *a = lt::alert_cast<lt::torrent_delete_failed_alert>(alert)) {
        qCWarning(lcErrorAlert).noquote() << "torrent_delete_failed_alert: error_code " << a->error.value() << "msg"
                                          << message;
    } else if (const auto *a = lt::alert_cast<lt::save_resume_data_failed_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "save_resume_data_failed_alert: error_code " << a->error.value()
                                           << " msg " << message;
    } else if (lt::alert_cast<lt::url_seed_alert>(alert)) {
        qCWarning(lcErrorAlert).noquote() << "url_seed_alert: " << message;
    } else if (const auto *a = lt::alert_cast<lt::file_error_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "file_error_alert: errorCode " << a->error.value() << " file "
                                           << QString::fromUtf8(a->filename()) << " message " << message;
    } else if (lt::alert_cast<lt::metadata_failed_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "metadata_failed_alert: " << message;
    } else if (lt::alert_cast<lt::udp_error_alert>(alert)) {
        // This branch decodes the text again with the local 8-bit codec instead of using the UTF-8
        // conversion from above.
        qCWarning(lcErrorAlert).noquote() << "udp_error_alert: " << QString::fromLocal8Bit(alert->message().c_str());
    } else if (const auto *a = lt::alert_cast<lt::listen_failed_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "listen_failed_alert: errorCode " << a->error.value() << " port "
                                           << a->port << " message " << message;
    } else if (lt::alert_cast<lt::portmap_error_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "portmap_error_alert: mapping" << message;
    } else if (lt::alert_cast<lt::fastresume_rejected_alert>(alert)) {
        qCWarning(lcErrorAlert).noquote() << "fastresume_rejected_alert: " << message;
    } else if (lt::alert_cast<lt::torrent_error_alert>(alert)) {
        qCCritical(lcErrorAlert).noquote() << "torrent_error_alert: " << message;
    } else {
        // Reached without logging; logAlert then falls back to logUnhandledAlert.
        return false;
    }
    return true;
}

void TorrentConfigManager::logUnhandledAlert(const lt::alert *alert)
{
    // At the level of the alert's own category: only errors are warnings.
    const lt::alert_category_t category = alert->category();
    // Stays at the general category and debug level if none of the four category bits below is
    // set.
    const QLoggingCategory *logCategory = &lcTorrentConfig();
    QtMsgType level = QtDebugMsg;
    // A category is a bit mask and may hold several bits, so the order of these tests decides. An
    // alert with both the error and the tracker bit goes to the error category as a warning.
    if (category & lt::alert_category::error) {
        logCategory = &lcErrorAlert();
        level = QtWarningMsg;
    } else if (category & lt::alert_category::status) {
        logCategory = &lcStatusAlert();
        level = QtInfoMsg;
    } else if (category & lt::alert_category::tracker) {
        logCategory = &lcTrackerAlert();
        level = QtInfoMsg;
    } else if (category & lt::alert_category::storage) {
        logCategory = &lcStorageAlert();
        level = QtInfoMsg;
    }
    // Checked by hand because the logger calls below, unlike the qCInfo family of macros, do not
    // test the category first. Leaving early also saves building the message.
    if (!logCategory->isEnabled(level))
        return;
    // The macros fix the level at compile time; here level and category are known only at run
    // time, so the logger is used directly. The line is written when the QDebug object is
    // destroyed at the end of the function.
    QMessageLogger logger(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC);
    QDebug line = level == QtWarningMsg ? logger.warning(*logCategory)
        : level == QtInfoMsg            ? logger.info(*logCategory)
                                        : logger.debug(*logCategory);
    line.noquote() << "unhandled_alert: " << static_cast<std::uint32_t>(category) << alert->what() << " msg: "
                   << messageOf(alert);
}

void TorrentConfigManager::logAlert(const lt::alert *alert)
{
    // The || chain stops at the first handler that returns true, so an alert is logged by one
    // handler at most.
    if (logStatusAlert(alert) || logTrackerAlert(alert) || logStorageAlert(alert) || logErrorAlert(alert))
        return;
    logUnhandledAlert(alert);
}

} // namespace Vantel
