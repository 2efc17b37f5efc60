#include "uninstall/uninstallcontroller.h"

#include "uninstall/treeremover.h"

#include "core/vapplication.h"
#include "os/faultpoints.h"
#include "os/gamefolderlock.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcUninstallController, "UninstallController")

namespace {

// The file system's own folder at the root of a mount: never the game's.
const QString kLostAndFound = QStringLiteral("lost+found");

} // namespace

UninstallController::UninstallController(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<const char *>("const char*");
    connect(this, &UninstallController::setPropertyAsync, this, &UninstallController::onSetPropertyAsync,
            Qt::QueuedConnection);
}

UninstallController::~UninstallController()
{
    m_job.waitForFinished();
}

void UninstallController::setProgress(int progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void UninstallController::setUninstallState(UninstallController::States state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit uninstallStateChanged(state);
}

void UninstallController::onSetPropertyAsync(const char *name, QVariant value)
{
    setProperty(name, value);
}

void UninstallController::publishState(States state)
{
    emit setPropertyAsync("uninstallState", QVariant::fromValue(state));
}

void UninstallController::publishProgress(int progress, int &published)
{
    // Only changes cross threads.
    if (progress == published)
        return;
    published = progress;
    emit setPropertyAsync("progress", progress);
}

void UninstallController::onPublisherIdChanged(qlonglong id)
{
    m_publisherId = id;
}

void UninstallController::onRegionCodeChanged(QString regionCode)
{
    m_regionCode = regionCode;
}

UninstallController::Folders UninstallController::currentFolders() const
{
    return foldersOf(m_publisherId, m_regionCode);
}

UninstallController::Folders UninstallController::foldersOf(qlonglong publisherId, const QString &regionCode)
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    return {publisherId, regionCode, settings->gamePath(publisherId, regionCode),
            settings->gameTempPath(publisherId, regionCode), settings->gameFoldersMade(publisherId, regionCode)};
}

bool UninstallController::claim()
{
    if (m_busy.testAndSetAcquire(0, 1)) {
        emit busyChanged();
        return true;
    }
    qCWarning(lcUninstallController) << "Refused: another folder operation is running";
    return false;
}

void UninstallController::release()
{
    m_busy.storeRelease(0);
    // Told on the controller's thread, after the state updates of the operation.
    QMetaObject::invokeMethod(this, "busyChanged", Qt::QueuedConnection);
}

bool UninstallController::startUninstalAsync(bool withTemp)
{
    return startUninstalAsyncFor(m_publisherId, m_regionCode, withTemp);
}

bool UninstallController::startUninstalAsyncFor(qlonglong publisherProjectId, const QString &regionCode,
                                                bool withTemp)
{
    const Folders folders = foldersOf(publisherProjectId, regionCode);
    const std::shared_ptr<VantelSDK::GameFolderLock> lock = lockGameFolder(folders);
    if (!lock || !claim())
        return false;
    beginRemoval(folders);
    emit uninstallStarted();
    m_job = QtConcurrent::run([this, folders, withTemp, lock] { runUninstall(folders, withTemp, lock); });
    return true;
}

bool UninstallController::removeTempPathAsync()
{
    return removeTempPathAsyncFor(m_publisherId, m_regionCode);
}

bool UninstallController::removeTempPathAsyncFor(qlonglong publisherProjectId, const QString &regionCode)
{
    if (!claim())
        return false;
    const Folders folders = foldersOf(publisherProjectId, regionCode);
    emit removeTempPathStarted();
    m_job = QtConcurrent::run([this, folders] { runRemoveTempPath(folders); });
    return true;
}

void UninstallController::startUninstal(bool withTemp)
{
    const Folders folders = currentFolders();
    const std::shared_ptr<VantelSDK::GameFolderLock> lock = lockGameFolder(folders);
    if (!lock || !claim())
        return;
    beginRemoval(folders);
    runUninstall(folders, withTemp, lock);
}

void UninstallController::beginRemoval(const Folders &folders)
{
    // From its first removal on the game is not whole: a launcher ended or killed before the
    // uninstallation ends must not offer what is left as installed.
    if (folders.publisherId < 0)
        return;
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setGameInstalled(folders.publisherId, folders.regionCode, false);
    settings->settingsSync();
}

std::shared_ptr<VantelSDK::GameFolderLock> UninstallController::lockGameFolder(const Folders &folders)
{
    const QString mountPoint = TreeRemover::mountPointInside(folders.gamePath);
    const QString oldMountPoint = m_refusedMountPoint;
    const QString oldLockError = m_lockError;
    m_refusedMountPoint.clear();
    m_lockError.clear();
    const auto refused = [&] {
        if (m_refusedMountPoint != oldMountPoint || m_lockError != oldLockError)
            emit refusalChanged();
        return nullptr;
    };
    // Nothing of the folder could go: the game would stay whole, yet count as uninstalled.
    if (!mountPoint.isEmpty()) {
        qCWarning(lcUninstallController).noquote() << "Refused to uninstall" << folders.gamePath
                                                   << ": another disk is mounted inside it, at" << mountPoint;
        m_refusedMountPoint = mountPoint;
        return refused();
    }
    auto lock = std::make_shared<VantelSDK::GameFolderLock>();
    // A folder that cannot be opened (gone) has nothing another launcher could be changing.
    const VantelSDK::GameFolderLock::State state =
        folders.gamePath.isEmpty() ? VantelSDK::GameFolderLock::State::Failed : lock->tryLock(folders.gamePath);
    if (state == VantelSDK::GameFolderLock::State::Unsupported) {
        qCWarning(lcUninstallController).noquote() << "Refused to uninstall:" << lock->errorString();
        m_lockError = lock->errorString();
        return refused();
    }
    if (state != VantelSDK::GameFolderLock::State::Busy) {
        refused();
        return lock;
    }
    qCWarning(lcUninstallController).noquote() << "Refused to uninstall:" << lock->errorString();
    emit uninstallRefused(folders.publisherId, folders.regionCode);
    return refused();
}

void UninstallController::removeTempPath()
{
    if (!claim())
        return;
    runRemoveTempPath(currentFolders());
}

void UninstallController::runUninstall(const Folders &folders, bool withTemp,
                                       const std::shared_ptr<VantelSDK::GameFolderLock> &lock)
{
    int published = -1;
    publishProgress(0, published);
    QList<QFileInfo> entries;
    publishState(STATES_GET_INFO);
    entries = collectGameEntries(folders.gamePath);
    // The version stamp goes first: a game folder left half removed is never taken for an
    // installed build, so a load into it brings the whole game.
    const QString gameFolder = QDir::cleanPath(QFileInfo(folders.gamePath).absoluteFilePath());
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).fileName() == QLatin1String(".version") && !entries.at(i).isDir()
            && QDir::cleanPath(entries.at(i).absolutePath()) == gameFolder) {
            entries.move(i, 0);
            break;
        }
    }
    if (withTemp) {
        entries += collectEntries(folders.tempPath);
        deleteEntries(entries, published);
    } else {
        deleteEntries(entries, published);
        publishState(STATES_READY);
    }
    lock->unlock();
    // The folders the launcher made for the game go too, once nothing is left in them.
    if (!folders.madeFolders.isEmpty()) {
        VantelSDK::VApplication::instance().settingsManager()->setGameFoldersMade(
            folders.publisherId, folders.regionCode, removeEmptyFolders(folders.madeFolders));
    }
    QStringList leftBehind;
    if (isLeftBehind(folders.gamePath))
        leftBehind << QDir::cleanPath(folders.gamePath);
    if (withTemp && isLeftBehind(folders.tempPath))
        leftBehind << QDir::cleanPath(folders.tempPath);
    if (!leftBehind.isEmpty())
        qCWarning(lcUninstallController).noquote() << "The uninstallation left files in" << leftBehind.join(QStringLiteral(", "));
    publishState(STATES_FINISHED);
    announceFinished(folders.publisherId, folders.regionCode, leftBehind);
    publishState(STATES_READY);
    release();
}

void UninstallController::announceFinished(qlonglong publisherProjectId, const QString &regionCode,
                                           const QStringList &leftBehind)
{
    const auto announce = [this, publisherProjectId, regionCode, leftBehind] {
        if (!leftBehind.isEmpty())
            emit uninstallLeftBehind(leftBehind);
        emit uninstallFinishedFor(publisherProjectId, regionCode);
        emit uninstallFinished();
    };
    // A receiver connected directly (or a signal spy) would otherwise run on the worker, against
    // objects of the controller's thread that may be gone by then.
    if (QThread::currentThread() == thread())
        announce();
    else
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void UninstallController::runRemoveTempPath(const Folders &folders)
{
    int published = -1;
    QList<QFileInfo> entries;
    collect(entries, folders.tempPath);
    deleteEntries(entries, published);
    publishState(STATES_READY);
    release();
}

QStringList UninstallController::removeEmptyFolders(const QStringList &folders)
{
    QStringList ordered = folders;
    // Deepest first: a folder empties once its made sub-folders are gone.
    std::sort(ordered.begin(), ordered.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    QStringList left;
    for (const QString &folder : qAsConst(ordered)) {
        const QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink())
            continue;
        // rmdir removes an empty real folder and nothing else.
        if (info.isSymLink() || !QDir().rmdir(folder))
            left << folder;
    }
    return left;
}

void UninstallController::removePath(QString path)
{
    int published = -1;
    QList<QFileInfo> entries;
    collect(entries, path);
    deleteEntries(entries, published);
    publishState(STATES_READY);
}

void UninstallController::collect(QList<QFileInfo> &entries, const QString &path)
{
    publishState(STATES_GET_INFO);
    entries = collectEntries(path);
}

QList<QFileInfo> UninstallController::collectEntries(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString reason = TreeRemover::refusalReason(path);
    if (!reason.isEmpty()) {
        qCWarning(lcUninstallController).noquote() << QStringLiteral("Refused to delete \"%1\": %2").arg(path, reason);
        return {};
    }
    const QFileInfo folder(QDir::cleanPath(path));
    if (folder.isSymLink())
        return {folder};
    if (!folder.isDir())
        return {};
    QList<QFileInfo> entries = QDir(folder.filePath())
                                   .entryInfoList(QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                  QDir::Name | QDir::DirsFirst);
    entries.append(folder);
    return entries;
}

QList<QFileInfo> UninstallController::collectGameEntries(const QString &path)
{
    if (path.isEmpty() || !TreeRemover::isMountPoint(path) || QFileInfo(path).isSymLink())
        return collectEntries(path);
    const QString reason = TreeRemover::contentsRefusalReason(path);
    if (!reason.isEmpty()) {
        qCWarning(lcUninstallController).noquote() << QStringLiteral("Refused to delete \"%1\": %2").arg(path, reason);
        return {};
    }
    const QDir folder(QDir::cleanPath(path));
    // Only a disk the launcher installed the game onto is emptied: it holds the version stamp or
    // the engine's record of the files it wrote.
    const auto holds = [&folder](const char *name) {
        const QFileInfo file(folder.filePath(QLatin1String(name)));
        return !file.isSymLink() && file.isFile();
    };
    if (!holds(".version") && !holds(".install_record.json")) {
        qCWarning(lcUninstallController).noquote()
            << QStringLiteral("Refused to delete what the mount point \"%1\" holds: it holds no installed game").arg(path);
        return {};
    }
    QList<QFileInfo> entries;
    const QList<QFileInfo> held = folder.entryInfoList(QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : held) {
        if (entry.fileName() != kLostAndFound)
            entries.append(entry);
    }
    qCInfo(lcUninstallController).noquote() << "The game folder" << path
                                            << "is a mount point: what it holds is deleted, the folder stays";
    return entries;
}

bool UninstallController::isLeftBehind(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo folder(QDir::cleanPath(path));
    if (!folder.exists() && !folder.isSymLink())
        return false;
    if (folder.isSymLink() || !folder.isDir() || !TreeRemover::isMountPoint(path))
        return true;
    const QStringList held = QDir(folder.filePath())
                                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(held.cbegin(), held.cend(), [](const QString &name) { return name != kLostAndFound; });
}

void UninstallController::deleteEntries(QList<QFileInfo> entries, int &published)
{
    publishState(STATES_START_DELETE);
    const int total = entries.size();
    int count = 0;
    while (!entries.isEmpty()) {
        const QFileInfo entry = entries.takeFirst();
        if (entry.isDir() || entries.isEmpty()) {
            TreeRemover::removeTree(entry.filePath());
            VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::UninstallRemove, entry.filePath());
            continue;
        }
        if (QFile::remove(entry.filePath())) {
            VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::UninstallRemove, entry.filePath());
            publishProgress(qRound(count * 100.0 / (total - 1)), published);
        } else {
            qCWarning(lcUninstallController) << "Error. Cant remove file: ";
            qCWarning(lcUninstallController) << entry.filePath();
        }
        ++count;
    }
    publishState(STATES_END_DELETE);
}
