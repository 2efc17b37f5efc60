/*
 * Keeps the launcher's settings in an INI file in the application's configuration folder, and
 * session values in memory only. Public calls take m_mutex and then use the underscore file
 * helpers, which expect it to be held already. A write that changes something marks the store as
 * pending and queues one save on the application's event loop, or saves at once when no such loop
 * serves the store. A failed save leaves the changes pending for a later attempt, the last one
 * being made on destruction or at process exit. Signals are emitted after the lock is released, so
 * that their handlers can call back into the store.
 */
#include "settings/sdksettings.h"

#include "config/deploymentsettings.h"
#include "settings/settingskeys.h"
#include "steam_api/steamapi.h"
#include "os/ownfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcSettings, "SDKSettings")

using namespace SettingsKeys;

namespace {

const QString SettingsFileName = QStringLiteral("zivivode_settings.ini");
constexpr int DefaultPort = 6881;

// A settings object bound to no thread: it never receives the deferred-update event, so it can be
// used and deleted from any thread under the store's lock. Every write is synced explicitly.
std::unique_ptr<QSettings> openSettings(const QString &path)
{
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Has to happen right after creation, on the creating thread, because Qt lets only an object's
    // own thread move it away.
    settings->moveToThread(nullptr);
    return settings;
}

// Whether a stored value is the one about to be written: a value read back from the file is text,
// so values of other types compare as the text the file holds.
bool holdsSame(const QVariant &stored, const QVariant &value)
{
    // A bool true set in this session compares directly. Read back from the file it is the text
    // "true", which still equals true.toString(), so an unchanged setting causes no new write.
    if (stored.userType() == value.userType())
        return stored == value;
    return stored.canConvert<QString>() && value.canConvert<QString>() && stored.toString() == value.toString();
}

// The stores alive, saved when the process ends while changes are pending (std::exit included).
QMutex g_storesMutex;
// Guarded by g_storesMutex. A store enters at the end of its constructor and leaves at the start
// of its destructor, so the save at exit meets only fully built ones.
QSet<SDKSettings *> g_stores;

} // namespace

QString SettingsKeys::defaultCdnLink()
{
    return DeploymentSettings::value(QStringLiteral("default_cdn_link"));
}

SDKSettings::SDKSettings()
    : QObject(nullptr)
{
    // Saves are made by the application's event loop, whichever thread made the store.
    if (const QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());

    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Construction goes on without the folder: values can still be set, and a save that fails
    // keeps them in memory.
    if (!QDir().mkpath(configFolder))
        qCWarning(lcSettings) << "Cannot create the settings folder" << configFolder;
    m_rootPath = configFolder + QLatin1Char('/');
    m_filePath = m_rootPath + SettingsFileName;

    // _reopen below expects the lock to be held.
    QMutexLocker locker(&m_mutex);
    m_settings = openSettings(m_filePath);
    // Sections are parsed on first use: parse all now, so that a damaged one shows here and not
    // only when the next write drops it.
    m_settings->allKeys();
    switch (m_settings->status()) {
    case QSettings::NoError:
        break;
    case QSettings::FormatError: {
        // The next write would keep only the readable entries: keep the file as it was first.
        const QString copyPath = m_filePath + QStringLiteral(".bad");
        // QFile::copy does not overwrite an existing file, so the copy of an earlier corruption
        // has to go first; only the latest one is kept.
        QFile::remove(copyPath);
        if (QFile::copy(m_filePath, copyPath))
            qCWarning(lcSettings) << "The settings file" << m_filePath << "is corrupt; its readable values are used"
                                  << "and the file is kept as" << copyPath;
        else
            qCCritical(lcSettings) << "The settings file" << m_filePath << "is corrupt and cannot be copied to"
                                   << copyPath << "; its readable values are used";
        _reopen();
        break;
    }
    case QSettings::AccessError:
        qCWarning(lcSettings) << "The settings file" << m_filePath << "cannot be read; defaults are used";
        _reopen();
        break;
    }
    // mergeOldSettings takes the lock itself.
    locker.unlock();

    if (isNeedMergeOldSettings())
        mergeOldSettings();

    // Registered after the settings object exists, so that the save at exit runs before what the
    // settings object relies on is torn down.
    static const bool atExitRegistered = std::atexit(&SDKSettings::saveAllAtExit) == 0;
    // The static registers the handler once per process, however many stores are made; the handler
    // finds them through g_stores.
    if (!atExitRegistered)
        qCWarning(lcSettings) << "Pending settings changes cannot be saved at exit";
    QMutexLocker stores(&g_storesMutex);
    g_stores.insert(this);
}

SDKSettings::~SDKSettings()
{
    {
        // Done first and in its own scope: a save at exit that is already running is waited for, a
        // later one no longer finds this store, and g_storesMutex is free again before m_mutex is
        // taken.
        QMutexLocker stores(&g_storesMutex);
        g_stores.remove(this);
    }
    QMutexLocker locker(&m_mutex);
    // A savePending call still queued is dropped by Qt along with the object, so the changes have
    // to be written here.
    if (m_pendingChanges)
        _sync();
}

// Takes g_storesMutex first and then each store's m_mutex. Code that holds an m_mutex must
// therefore not wait for g_storesMutex, or both sides could block each other.
void SDKSettings::saveAllAtExit()
{
    QMutexLocker stores(&g_storesMutex);
    for (SDKSettings *store : qAsConst(g_stores)) {
        // A thread still inside the store as the process ends keeps it: no save then.
        if (!store->m_mutex.tryLock(1000))
            continue;
        if (store->m_pendingChanges)
            store->_sync();
        store->m_mutex.unlock();
    }
}

// --- file access (callers hold m_mutex) ---

QVariant SDKSettings::_value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

bool SDKSettings::_contains(const QString &key) const
{
    return m_settings->contains(key);
}

void SDKSettings::_reopen()
{
    // The new object shares the cached file contents (and unsaved changes) with the old one, and
    // starts with a clean status, so that the next status check reports only what follows.
    auto fresh = openSettings(m_filePath);
    // After the swap, fresh owns the old object and deletes it on return. The new one is open by
    // then, so the contents they share stay loaded throughout.
    m_settings.swap(fresh);
}

// Returns whether the file now holds the changes. The caller holds m_mutex, and the file is
// written on the calling thread.
bool SDKSettings::_sync()
{
    // Cleared up front and set again only in the failure branch, so each outcome leaves the flag
    // matching the file.
    m_pendingChanges = false;
    m_settings->sync();
    // Has to be read before _reopen, since the fresh object starts without an error and would hide
    // the result.
    const QSettings::Status status = m_settings->status();
    _reopen();
    switch (status) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError:
        // Written; the file had been changed from outside and held entries that could not be read.
        qCWarning(lcSettings) << "The settings file" << m_filePath << "held unreadable entries; they were dropped";
        return true;
    case QSettings::AccessError:
        break;
    }
    qCWarning(lcSettings) << "Cannot write the settings file" << m_filePath
                          << "- changes are kept in memory for this session and written when possible";
    // Tried again with the next change, at the next settingsSync() and at the end.
    m_pendingChanges = true;
    return false;
}

void SDKSettings::_write(const QString &key, const QVariant &value)
{
    // The contains test matters for a first write: storing false under a missing key counts as a
    // change although readers already saw false as the default, because the has...Option methods
    // ask whether the key exists.
    if (m_settings->contains(key) && holdsSame(m_settings->value(key), value))
        return;
    m_settings->setValue(key, value);
    _changed();
}

void SDKSettings::_remove(const QString &key)
{
    // Removing a missing key changes nothing, so no save is requested.
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
    _changed();
}

// Called after m_settings has been changed, with m_mutex held. It decides who writes the file:
// savePending in a later turn of the event loop, or this thread right away.
void SDKSettings::_changed()
{
    m_pendingChanges = true;
    // The application's thread runs the event loop that saves; without one, the change is saved
    // now.
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || thread() != application->thread()) {
        _sync();
        return;
    }
    // Ten writes in one turn of the event loop set the pending flag ten times, but queue one call
    // and write the file once.
    if (m_saveRequested)
        return;
    m_saveRequested = true;
    // One save for every change made before the event loop turns again.
    QMetaObject::invokeMethod(this, &SDKSettings::savePending, Qt::QueuedConnection);
}

void SDKSettings::savePending()
{
    QMutexLocker locker(&m_mutex);
    // Reset under the lock before saving, so that the next change queues a new call. The request
    // may also arrive with nothing left to do, when settingsSync has saved in the meantime.
    m_saveRequested = false;
    if (m_pendingChanges)
        _sync();
}

QVariant SDKSettings::readValue(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker locker(&m_mutex);
    return _value(key, defaultValue);
}

bool SDKSettings::containsKey(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    return _contains(key);
}

void SDKSettings::writeValue(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&m_mutex);
    _write(key, value);
}

// The signal is sent even when the value was already stored, and only after writeValue has
// released the lock. Once Init has run, this also renews the stored change time.
void SDKSettings::writeUserManagedBool(const QString &key, bool value)
{
    writeValue(key, value);
    emit userManagedSettingChanged();
}

QStringList SDKSettings::valuesOfKeysEndingWith(const QString &suffix) const
{
    QMutexLocker locker(&m_mutex);
    QStringList values;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        // Compared as plain text at the end of the key. "12.eu.GAME_TEMP_PATH" does not match
        // "GAME_PATH", because its last nine characters are "TEMP_PATH".
        if (key.endsWith(suffix))
            values.append(_value(key).toString());
    }
    return values;
}

QString SDKSettings::perGameKey(const QString &keyTemplate, qlonglong gameId, const QString &regionCode)
{
    // One multi-argument fill: a region code holding "%1" is not filled again.
    return keyTemplate.arg(QString::number(gameId), regionCode);
}

// --- old settings file ---

bool SDKSettings::isNeedMergeOldSettings() const
{
    // m_rootPath ends with a slash, so absolutePath gives the settings folder itself and not its
    // parent. The comparison is by text; a folder reached through a link is caught in
    // mergeOldSettings.
    return QDir::currentPath() != QFileInfo(m_rootPath).absolutePath();
}

// Without a settings file the old one is copied whole; otherwise only its installed games are
// merged in. The old file is deleted last, after the copy or the save has succeeded, so a failure
// leaves it for the next start.
void SDKSettings::mergeOldSettings()
{
    const QString oldPath = QDir::current().absoluteFilePath(SettingsFileName);
    const QFileInfo oldInfo(oldPath);
    if (!oldInfo.exists())
        return;
    // The working folder may reach the settings folder by another name (a link): never merge the
    // file into itself, which would delete it.
    if (oldInfo.canonicalFilePath() == QFileInfo(m_filePath).canonicalFilePath())
        return;

    QMutexLocker locker(&m_mutex);
    if (!QFileInfo::exists(m_filePath)) {
        if (!QFile::copy(oldPath, m_filePath)) {
            qCWarning(lcSettings) << "Cannot copy the old settings file" << oldPath << "to" << m_filePath
                                  << "- it is kept for the next start";
            return;
        }
        // The settings object was opened while there was no file; opening a new one reads the
        // copied contents.
        _reopen();
        qCInfo(lcSettings) << "Took over the old settings file" << oldPath;
    } else {
        static const QRegularExpression gamePathKey(
            QStringLiteral("^(?<gameId>[0-9]+)\\.(?<regionId>[^.\\s]+)\\.GAME_PATH$"));
        // Serves only as the source of the merge; all writes go to m_settings.
        QSettings old(oldPath, QSettings::IniFormat);
        int merged = 0;
        const QStringList keys = old.allKeys();
        for (const QString &key : keys) {
            // A game path key leads to the other keys of the same game: "12.eu.GAME_PATH" gives
            // game 12 and region "eu", from which the installed and temporary path keys are built.
            // Keys of another shape are passed over.
            const QRegularExpressionMatch match = gamePathKey.match(key);
            if (!match.hasMatch())
                continue;
            const qlonglong gameId = match.captured(QStringLiteral("gameId")).toLongLong();
            const QString regionId = match.captured(QStringLiteral("regionId"));
            const QString installedKey = perGameKey(GAME_INSTALLED, gameId, regionId);
            // A game already installed according to the current file wins; its paths are not
            // replaced by the old ones.
            if (_value(installedKey, false).toBool())
                continue;
            const QString tempPathKey = perGameKey(GAME_TEMP_PATH, gameId, regionId);
            // A path alone is not enough: the old file must also mark the game as installed.
            if (!old.value(installedKey, false).toBool())
                continue;
            // Written directly and not through _write, as the single _sync after the loop saves
            // all games together and marks them as pending if that fails.
            m_settings->setValue(key, old.value(key).toString());
            m_settings->setValue(tempPathKey, old.value(tempPathKey).toString());
            m_settings->setValue(installedKey, true);
            ++merged;
        }
        // The old file may be deleted only once the merged games are on disk.
        if (!_sync()) {
            qCWarning(lcSettings) << "The old settings file" << oldPath << "is kept: its games could not be saved";
            return;
        }
        qCInfo(lcSettings) << "Merged" << merged << "installed games from the old settings file" << oldPath;
    }
    // A file that cannot be deleted is read again at the next start, where games still marked as
    // installed here are skipped.
    if (!QFile::remove(oldPath))
        qCWarning(lcSettings) << "Cannot delete the old settings file" << oldPath
                              << "- its games are already merged";
}

// --- general ---

void SDKSettings::Init()
{
    // To be called once per store: each call adds another connection, and the change time would
    // then be written once for each of them. Before the first call, changes by the user leave that
    // time untouched.
    _setUserManagedSettingDateTimeConnect();
}

bool SDKSettings::settingsSync()
{
    // Goes to the file even when nothing is pending, and blocks until that is done.
    QMutexLocker locker(&m_mutex);
    return _sync();
}

bool SDKSettings::hasPendingChanges() const
{
    QMutexLocker locker(&m_mutex);
    return m_pendingChanges;
}

QString SDKSettings::rootPath() const
{
    // Assigned only in the constructor, so it is read without the lock.
    return m_rootPath;
}

QString SDKSettings::tempPath() const
{
    // The folder is made again on each call, so it may be deleted between two calls. The path is
    // returned without a closing slash, and also when the folder could not be created.
    const QString path = m_rootPath + QStringLiteral("tmp/");
    if (!OwnFolder::make(path))
        qCWarning(lcSettings) << "Cannot create the temporary folder" << path;
    return QDir(path).absolutePath();
}

void SDKSettings::_setUserManagedSettingDateTimeConnect()
{
    // Direct: the change time is written by the thread that made the change.
    connect(this, &SDKSettings::userManagedSettingChanged, this,
            [this] { _updateUserManagedSettingsDateTime(QDateTime::currentDateTimeUtc()); },
            Qt::DirectConnection);
}

void SDKSettings::_updateUserManagedSettingsDateTime(const QDateTime &dateTime)
{
    // Stored as UTC text in whole seconds. This uses writeValue, which sends no
    // userManagedSettingChanged, so the handler does not trigger itself.
    writeValue(USER_MANAGED_SETTING_UPDATED, dateTime.toUTC().toString(Qt::ISODate));
}

QDateTime SDKSettings::getUserManagedSettingsChangeDateTime() const
{
    // If nothing has been stored yet, the empty text gives an invalid QDateTime, which callers can
    // test with isValid.
    return QDateTime::fromString(readValue(USER_MANAGED_SETTING_UPDATED).toString(), Qt::ISODate);
}

// Only the entries present in the map are applied; a map holding just "hide_email" leaves the
// other three settings alone. The values take the same path as a change by the user, so they send
// the same signals and can renew the change time.
void SDKSettings::resetUserManagedSettings(QVariantMap settings)
{
    const auto hideEmail = settings.constFind(QStringLiteral("hide_email"));
    if (hideEmail != settings.constEnd())
        writeUserManagedBool(HIDE_EMAIL, hideEmail->toBool());
    const auto hideInTray = settings.constFind(QStringLiteral("hide_zivivode_in_tray"));
    if (hideInTray != settings.constEnd())
        writeUserManagedBool(HIDE_IN_TRAY, hideInTray->toBool());
    const auto p2p = settings.constFind(QStringLiteral("default_p2p_enabled"));
    if (p2p != settings.constEnd())
        setP2pEnabled(p2p->toBool());
    const auto autoupdate = settings.constFind(QStringLiteral("game_autoupdate"));
    if (autoupdate != settings.constEnd())
        setAutoupdateEnabled(autoupdate->toBool());
}

// --- persisted values ---

qlonglong SDKSettings::currentGameId() const
{
    // -1 stands for no game chosen yet.
    return readValue(GAME_ID, -1).toLongLong();
}

void SDKSettings::setCurrentGameId(qlonglong id)
{
    writeValue(GAME_ID, id);
}

qlonglong SDKSettings::publisherProjectId() const
{
    return readValue(PUBLISHER_PID, -1).toLongLong();
}

void SDKSettings::setPublisherProjectId(qlonglong id)
{
    writeValue(PUBLISHER_PID, id);
}

QString SDKSettings::installationDrive() const
{
    return readValue(INSTALLATION_DRIVE).toString();
}

void SDKSettings::setInstallationDrive(const QString &installationDrive)
{
    writeValue(INSTALLATION_DRIVE, installationDrive);
}

void SDKSettings::setRememberMe(bool rememberMe)
{
    writeValue(REMEMBER_ME, rememberMe);
}

bool SDKSettings::rememberMe() const
{
    return readValue(REMEMBER_ME, false).toBool();
}

void SDKSettings::setLogin(const QString &login)
{
    writeValue(USER_EMAIL, login);
}

QString SDKSettings::login() const
{
    return readValue(USER_EMAIL).toString();
}

void SDKSettings::setUserLogin(const QString &userLogin)
{
    writeValue(USER_LOGIN, userLogin);
}

QString SDKSettings::userLogin() const
{
    return readValue(USER_LOGIN).toString();
}

void SDKSettings::setUserName(const QString &userName)
{
    writeValue(USERNAME, userName);
}

QString SDKSettings::userName() const
{
    return readValue(USERNAME).toString();
}

bool SDKSettings::hasHideEmailOption() const
{
    // Tells a stored false from a setting never made, which hideEmail reports as false too.
    return containsKey(HIDE_EMAIL);
}

void SDKSettings::setHideEmail(bool hide)
{
    writeUserManagedBool(HIDE_EMAIL, hide);
}

bool SDKSettings::hideEmail() const
{
    return readValue(HIDE_EMAIL, false).toBool();
}

void SDKSettings::setPlayfabId(const QString &playfabId)
{
    writeValue(PLAYFABID, playfabId);
}

QString SDKSettings::playfabId() const
{
    return readValue(PLAYFABID).toString();
}

bool SDKSettings::hasp2pEnabledOption() const
{
    return containsKey(P2P_CONNECTION);
}

void SDKSettings::setP2pEnabled(bool p2p)
{
    {
        // Test and write share one lock, so two threads setting the same value cannot both see a
        // change.
        QMutexLocker locker(&m_mutex);
        // Returning here also skips both signals. With no option stored, setting false still
        // counts as a change, although p2pEnabled already answered false.
        if (_contains(P2P_CONNECTION) && _value(P2P_CONNECTION, true).toBool() == p2p)
            return;
        _write(P2P_CONNECTION, p2p);
    }
    // Sent outside the lock, because the handler connected in Init runs directly on this thread
    // and takes the lock to store the change time. That time is therefore stored before
    // p2pEnabledChanged goes out.
    emit userManagedSettingChanged();
    emit p2pEnabledChanged(p2p);
}

bool SDKSettings::p2pEnabled() const
{
    return readValue(P2P_CONNECTION, false).toBool();
}

bool SDKSettings::hasAutoupdateEnabledOption() const
{
    return containsKey(AUTOUPDATE_ENABLED);
}

void SDKSettings::setAutoupdateEnabled(bool autoupdate)
{
    {
        QMutexLocker locker(&m_mutex);
        // As with setP2pEnabled, a first choice is stored and announced even when it equals the
        // default.
        if (_contains(AUTOUPDATE_ENABLED) && _value(AUTOUPDATE_ENABLED).toBool() == autoupdate)
            return;
        _write(AUTOUPDATE_ENABLED, autoupdate);
    }
    emit userManagedSettingChanged();
    emit autoupdateEnabledChanged(autoupdate);
}

bool SDKSettings::autoupdateEnabled() const
{
    return readValue(AUTOUPDATE_ENABLED, false).toBool();
}

void SDKSettings::setPort(int port)
{
    // -1 asks for the default port, which is then stored like a chosen one; other numbers are
    // stored as given.
    writeValue(PORT, port == -1 ? DefaultPort : port);
}

int SDKSettings::port() const
{
    return readValue(PORT, DefaultPort).toInt();
}

void SDKSettings::setFullScreenMode(bool fullScreenMode)
{
    writeValue(FULL_SCREEN_MODE, fullScreenMode);
}

bool SDKSettings::getFullScreenMode() const
{
    return readValue(FULL_SCREEN_MODE, false).toBool();
}

void SDKSettings::setHardwareAcceleration(bool hardwareAcceleration)
{
    writeValue(USE_HARDWARE_ACCELERATION, hardwareAcceleration);
}

bool SDKSettings::getHardwareAcceleration() const
{
    return readValue(USE_HARDWARE_ACCELERATION, false).toBool();
}

bool SDKSettings::hasHardwareAccelerationOption() const
{
    return containsKey(USE_HARDWARE_ACCELERATION);
}

QString SDKSettings::languageCode() const
{
    return readValue(LANGUAGE).toString();
}

void SDKSettings::setLanguageCode(const QString &languageCode)
{
    writeValue(LANGUAGE, languageCode);
}

QString SDKSettings::gamePath(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_PATH, gameId, regionCode)).toString();
}

void SDKSettings::setGamePath(qlonglong gameId, const QString &regionCode, const QString &gamePath)
{
    writeValue(perGameKey(GAME_PATH, gameId, regionCode), gamePath);
}

QString SDKSettings::gameTempPath(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_TEMP_PATH, gameId, regionCode)).toString();
}

void SDKSettings::setGameTempPath(qlonglong gameId, const QString &regionCode, const QString &gameTempPath)
{
    writeValue(perGameKey(GAME_TEMP_PATH, gameId, regionCode), gameTempPath);
}

QStringList SDKSettings::gameFoldersMade(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_FOLDERS_MADE, gameId, regionCode)).toStringList();
}

void SDKSettings::setGameFoldersMade(qlonglong gameId, const QString &regionCode, const QStringList &folders)
{
    QMutexLocker locker(&m_mutex);
    const QString key = perGameKey(GAME_FOLDERS_MADE, gameId, regionCode);
    // An empty list is kept as a missing key, which gameFoldersMade reads back as an empty list.
    if (folders.isEmpty())
        _remove(key);
    else
        _write(key, folders);
}

void SDKSettings::removeGamePath(qlonglong gameId, const QString &regionCode)
{
    QMutexLocker locker(&m_mutex);
    _remove(perGameKey(GAME_PATH, gameId, regionCode));
}

void SDKSettings::removeGameTempPath(qlonglong gameId, const QString &regionCode)
{
    QMutexLocker locker(&m_mutex);
    _remove(perGameKey(GAME_TEMP_PATH, gameId, regionCode));
}

bool SDKSettings::gameInstalled(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_INSTALLED, gameId, regionCode), false).toBool();
}

void SDKSettings::setGameInstalled(qlonglong gameId, const QString &regionCode, bool gameInstalled)
{
    writeValue(perGameKey(GAME_INSTALLED, gameId, regionCode), gameInstalled);
}

int SDKSettings::gameRepairNeed(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_REPAIR_NEED, gameId, regionCode), 0).toInt();
}

void SDKSettings::setGameRepairNeed(qlonglong gameId, const QString &regionCode, int need)
{
    QMutexLocker locker(&m_mutex);
    const QString key = perGameKey(GAME_REPAIR_NEED, gameId, regionCode);
    // 0 is what gameRepairNeed returns for a missing key, so it is expressed by removing the key.
    if (need == 0)
        _remove(key);
    else
        _write(key, need);
}

bool SDKSettings::gameWholeWriteTold(qlonglong gameId, const QString &regionCode) const
{
    return readValue(perGameKey(GAME_WHOLE_WRITE_TOLD, gameId, regionCode), false).toBool();
}

void SDKSettings::setGameWholeWriteTold(qlonglong gameId, const QString &regionCode, bool told)
{
    QMutexLocker locker(&m_mutex);
    const QString key = perGameKey(GAME_WHOLE_WRITE_TOLD, gameId, regionCode);
    // Only true is stored; false is the same as having no key.
    if (told)
        _write(key, true);
    else
        _remove(key);
}

QStringList SDKSettings::installedRegions(qlonglong gameId) const
{
    const QString prefix = QString::number(gameId) + QLatin1Char('.');
    // The ending is taken from the key template, from its last dot on, so it follows the template
    // if that changes.
    const QString suffix = GAME_INSTALLED.mid(GAME_INSTALLED.lastIndexOf(QLatin1Char('.')));
    // Held across the listing and the reads, so the keys and their values belong to the same
    // state. For the same reason the loop uses _value, which does not lock.
    QMutexLocker locker(&m_mutex);
    QStringList regions;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        // For game 12, "12.eu.GAME_INSTALLED" has 20 characters; less 3 for the prefix and 15 for
        // the ending, the region "eu" remains. The length test rejects "12.GAME_INSTALLED", where
        // prefix and ending would share one dot. The dot in the prefix keeps game 1 from matching
        // the keys of game 12.
        if (key.size() >= prefix.size() + suffix.size() && key.startsWith(prefix) && key.endsWith(suffix)
            && _value(key, false).toBool())
            regions.append(key.mid(prefix.size(), key.size() - prefix.size() - suffix.size()));
    }
    return regions;
}

bool SDKSettings::currentGameInstalled() const
{
    // The game, its region and its installed flag are read under one lock, so a change of region
    // in between cannot mix two states. The game is the one stored under PUBLISHER_PID, not under
    // GAME_ID.
    QMutexLocker locker(&m_mutex);
    const qlonglong gameId = _value(PUBLISHER_PID, -1).toLongLong();
    const QString region = _value(REGION_CODE.arg(gameId)).toString();
    return _value(perGameKey(GAME_INSTALLED, gameId, region), false).toBool();
}

void SDKSettings::setRegionCode(qlonglong gameId, const QString &regionCode)
{
    writeValue(REGION_CODE.arg(gameId), regionCode);
}

QString SDKSettings::regionCode(qlonglong gameId) const
{
    return readValue(REGION_CODE.arg(gameId)).toString();
}

void SDKSettings::setRegionInfo(const QVariant &regionInfo)
{
    writeValue(REGION_INFO, regionInfo);
}

QVariant SDKSettings::getRegionInfo() const
{
    return readValue(REGION_INFO);
}

void SDKSettings::setNeverShowSocialLinkingWindow(bool neverShowSocialLinkingWindow)
{
    writeValue(NEVER_SHOW_SOCIAL_LINK_WINDOW, neverShowSocialLinkingWindow);
}

bool SDKSettings::neverShowSocialLinkingWindow() const
{
    return readValue(NEVER_SHOW_SOCIAL_LINK_WINDOW, false).toBool();
}

void SDKSettings::setHideZivivodeInTray(bool hideInTray)
{
    writeUserManagedBool(HIDE_IN_TRAY, hideInTray);
}

bool SDKSettings::hideZivivodeInTray() const
{
    return readValue(HIDE_IN_TRAY, false).toBool();
}

bool SDKSettings::hideZivivodeIsEmpty() const
{
    // True while no choice has been stored, which hideZivivodeInTray cannot show because it
    // answers false then.
    return !containsKey(HIDE_IN_TRAY);
}

bool SDKSettings::isFirstLaunch() const
{
    // Stays true until setZivivodeFirstLaunch(false) has been called.
    return readValue(IS_FIRST_LAUNCH, true).toBool();
}

void SDKSettings::setZivivodeFirstLaunch(bool firstLaunch)
{
    writeValue(IS_FIRST_LAUNCH, firstLaunch);
}

QString SDKSettings::corruptedRtsSession() const
{
    return readValue(CORRUPTED_RTS_SESSION).toString();
}

void SDKSettings::setCorruptedRtsSession(const QString &session)
{
    writeValue(CORRUPTED_RTS_SESSION, session);
}

QString SDKSettings::trackingPayload() const
{
    return readValue(TRACKING_PAYLOAD).toString();
}

void SDKSettings::setTrackingPayload(const QString &payload)
{
    writeValue(TRACKING_PAYLOAD, payload);
}

QStringList SDKSettings::getAllGameTempPaths() const
{
    return valuesOfKeysEndingWith(QStringLiteral("GAME_TEMP_PATH"));
}

QStringList SDKSettings::getPathsForAllInstalledGames() const
{
    // Returns every stored game path without looking at the installed flag, so a game whose path
    // was set but which is not installed is included. installedGamePaths checks the flag.
    return valuesOfKeysEndingWith(QStringLiteral("GAME_PATH"));
}

QStringList SDKSettings::installedGamePaths() const
{
    // Here the name is taken without its dot, so that cutting it off a key leaves the dot in place
    // for the other name.
    const QString installed = GAME_INSTALLED.mid(GAME_INSTALLED.lastIndexOf(QLatin1Char('.')) + 1);
    const QString path = GAME_PATH.mid(GAME_PATH.lastIndexOf(QLatin1Char('.')) + 1);
    QMutexLocker locker(&m_mutex);
    QStringList paths;
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        if (!key.endsWith(QLatin1Char('.') + installed) || !_value(key, false).toBool())
            continue;
        // "12.eu.GAME_INSTALLED" is cut to "12.eu." and completed to "12.eu.GAME_PATH", the path
        // of the same game and region.
        const QString folder = _value(key.left(key.size() - installed.size()) + path).toString();
        // A game marked as installed but without a stored path is left out.
        if (!folder.isEmpty())
            paths.append(folder);
    }
    return paths;
}

void SDKSettings::removeAllGameInstallations()
{
    QMutexLocker locker(&m_mutex);
    // allKeys returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    const QStringList keys = m_settings->allKeys();
    for (const QString &key : keys) {
        // Matches by ending across all games and regions. Other values kept per game, such as the
        // region code, stay.
        if (key.endsWith(QLatin1String("GAME_PATH")) || key.endsWith(QLatin1String("GAME_TEMP_PATH"))
            || key.endsWith(QLatin1String("GAME_FOLDERS_MADE")) || key.endsWith(QLatin1String("GAME_INSTALLED"))
            || key.endsWith(QLatin1String("GAME_REPAIR_NEED")))
            m_settings->remove(key);
    }
    // Removed directly and saved once here, instead of requesting a save for each key; the file is
    // written before the call returns.
    _sync();
}

void SDKSettings::setPlayerStatus(int status)
{
    writeValue(PLAYER_STATUS, status);
}

int SDKSettings::getPlayerStatus()
{
    return readValue(PLAYER_STATUS, 0).toInt();
}

// --- session values ---

#define ZIVIVODE_SESSION_VALUE(Type, getter, setter, member) \
    Type SDKSettings::getter() const                         \
    {                                                        \
        QMutexLocker locker(&m_mutex);                       \
        return member;                                       \
    }                                                        \
    void SDKSettings::setter(const Type &value)              \
    {                                                        \
        QMutexLocker locker(&m_mutex);                       \
        member = value;                                      \
    }

// Each line defines a getter that returns a copy made under the lock and a setter that sends no
// signal. These members are not handed to m_settings, so the values end with the store.
ZIVIVODE_SESSION_VALUE(QString, token, setToken, m_token)
ZIVIVODE_SESSION_VALUE(QString, accessKey, setAccessKey, m_accessKey)
ZIVIVODE_SESSION_VALUE(QString, getJWT, setJWT, m_jwt)
ZIVIVODE_SESSION_VALUE(QString, socialNetwork, setSocialNetwork, m_socialNetwork)
ZIVIVODE_SESSION_VALUE(QString, externalUserId, setExternalUserId, m_externalUserId)
ZIVIVODE_SESSION_VALUE(QString, playfabToken, setPlayfabToken, m_playfabToken)
ZIVIVODE_SESSION_VALUE(QString, customVersion, setCustomVersion, m_customVersion)
ZIVIVODE_SESSION_VALUE(QString, stage, setStage, m_stage)
ZIVIVODE_SESSION_VALUE(QString, gameStage, setGameStage, m_gameStage)
ZIVIVODE_SESSION_VALUE(QString, systemRegion, setSystemRegion, m_systemRegion)
ZIVIVODE_SESSION_VALUE(QString, steamSessionTicket, setSteamSessionticket, m_steamSessionTicket)
ZIVIVODE_SESSION_VALUE(bool, isStoreEnabled, setStoreEnabled, m_storeEnabled)

#undef ZIVIVODE_SESSION_VALUE

#define ZIVIVODE_SESSION_FLAG(getter, setter, member) \
    bool SDKSettings::getter() const                  \
    {                                                 \
        QMutexLocker locker(&m_mutex);                \
        return member;                                \
    }                                                 \
    void SDKSettings::setter(bool value)              \
    {                                                 \
        QMutexLocker locker(&m_mutex);                \
        member = value;                               \
    }

ZIVIVODE_SESSION_FLAG(needCreateShortCut, setCreateShortCut, m_createShortCut)
ZIVIVODE_SESSION_FLAG(isOpacityEnabled, setOpacityEnabled, m_opacityEnabled)
ZIVIVODE_SESSION_FLAG(isSteamAutoLogin, setSteamAutoLogin, m_steamAutoLogin)
ZIVIVODE_SESSION_FLAG(steamOverlayState, setSteamOverlayState, m_steamOverlayState)
ZIVIVODE_SESSION_FLAG(isChatEnabled, setChatEnabled, m_chatEnabled)
ZIVIVODE_SESSION_FLAG(isGameStarted, setGameStarted, m_gameStarted)
ZIVIVODE_SESSION_FLAG(testMode, setTestMode, m_testMode)
ZIVIVODE_SESSION_FLAG(zivivodeTestMode, setZivivodeTestMode, m_zivivodeTestMode)

#undef ZIVIVODE_SESSION_FLAG

void SDKSettings::setHasUserGame(qlonglong gameId, bool hasUserGame)
{
    QMutexLocker locker(&m_mutex);
    m_userGames.insert(gameId, hasUserGame);
}

bool SDKSettings::hasUserGame(qlonglong gameId) const
{
    QMutexLocker locker(&m_mutex);
    // A game that was never reported counts as not owned.
    return m_userGames.value(gameId, false);
}

bool SDKSettings::hasUserCurrentGame() const
{
    QMutexLocker locker(&m_mutex);
    // Looks up the game stored under GAME_ID, whereas currentGameInstalled goes by PUBLISHER_PID.
    // With no game stored the lookup uses -1.
    return m_userGames.value(_value(GAME_ID, -1).toLongLong(), false);
}

bool SDKSettings::isSteamOverlayActivated() const
{
    const SteamApi::Utils *utils = SteamApi::utils();
    // Without a Steam utilities object the overlay counts as not active.
    return utils && utils->isOverlayEnabled();
}

void SDKSettings::setLoginFormEnabled(bool enabled)
{
    {
        QMutexLocker locker(&m_mutex);
        // An unchanged value sends no signal, so a handler that sets the same value again does not
        // start a loop.
        if (m_loginFormEnabled == enabled)
            return;
        m_loginFormEnabled = enabled;
    }
    emit loginFormEnabledChanged(enabled);
}

bool SDKSettings::loginFormEnabled() const
{
    QMutexLocker locker(&m_mutex);
    return m_loginFormEnabled;
}

void SDKSettings::setPlatform(const QString &platform)
{
    {
        // The scope ends before the signal, so a handler may call platform(). Unlike
        // setLoginFormEnabled, this signals on every call, even with the same value.
        QMutexLocker locker(&m_mutex);
        m_platform = platform;
    }
    emit platformChanged(platform);
}

QString SDKSettings::platform() const
{
    QMutexLocker locker(&m_mutex);
    return m_platform;
}

void SDKSettings::setUserId(const QString &userId)
{
    {
        // Stored first and announced after the lock is released, on every call, so a handler that
        // reads userId() finds the new value.
        QMutexLocker locker(&m_mutex);
        m_userId = userId;
    }
    emit userIdChanged(userId);
}

QString SDKSettings::userId() const
{
    QMutexLocker locker(&m_mutex);
    return m_userId;
}

void SDKSettings::setCDNLink(const QString &link)
{
    // An empty link is replaced by the deployment default at the time of setting, and before the
    // lock is taken; cdnLink just returns what was stored.
    const QString value = link.isEmpty() ? defaultCdnLink() : link;
    QMutexLocker locker(&m_mutex);
    m_cdnLink = value;
}

QString SDKSettings::cdnLink() const
{
    QMutexLocker locker(&m_mutex);
    return m_cdnLink;
}

} // namespace VantelSDK
