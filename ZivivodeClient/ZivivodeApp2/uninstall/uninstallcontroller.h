#pragma once

#include "zivivodeapp_export.h"

#include <QAtomicInt>
#include <QFuture>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace VantelSDK {
class GameFolderLock;
}

// Deletes game folders: the current game's folder in the current region (optionally with its
// temporary download folder) and the temporary folder alone on a thread of Qt's global pool, or
// any folder on the caller's thread. The state and the progress are QML properties, always written
// on the thread the controller lives in, through queued updates in the order they were made.
//
// Safety: a folder that refusalReason (TreeRemover) names is never touched (logged, and the run
// goes on with nothing to delete); nothing is deleted through a symbolic link, and a game folder
// that is a link is unlinked. One asynchronous operation runs at a time (`busy`): a start while one
// runs is refused on the calling thread, with a false result the caller acts on. The folders
// are chosen when an operation starts. An uninstallation also removes the folders the launcher
// made for the game (SDKSettings::gameFoldersMade) once they are empty. A game folder that is
// itself a mount point (a game on a disk of its own) and holds the launcher's files loses what
// it holds and stays itself, with the file system's lost+found. What an uninstallation could not
// remove is named by uninstallLeftBehind. An uninstallation holds the game folder against other
// processes (VantelSDK::GameFolderLock) and is refused, with uninstallRefused(), while another
// launcher holds it. Once it begins, the game no longer counts as installed (SDKSettings), so that
// one cut short by the launcher's end leaves no half-removed game offered as playable. It is
// refused too, before anything is removed, when another disk is mounted inside the game folder
// (refusedMountPoint names it: an uninstallation would leave the game whole) or the game folder's
// file system refuses the lock (lockError says so).
class ZIVIVODEAPP_EXPORT UninstallController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(States uninstallState READ uninstallState WRITE setUninstallState NOTIFY uninstallStateChanged)
    Q_PROPERTY(int progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // Why the last start of an uninstallation was refused, when it was: a disk mounted inside the
    // game folder, or the lock the game folder's file system refuses. Set on the calling thread
    // before the start returns.
    Q_PROPERTY(QString refusedMountPoint READ refusedMountPoint NOTIFY refusalChanged)
    Q_PROPERTY(QString lockError READ lockError NOTIFY refusalChanged)

public:
    enum States { STATES_READY = 0, STATES_GET_INFO, STATES_START_DELETE, STATES_END_DELETE, STATES_FINISHED };
    Q_ENUM(States)

    explicit UninstallController(QObject *parent = nullptr);
    ~UninstallController() override;

    States uninstallState() const { return m_state; }
    int progress() const { return m_progress; }
    qint64 publisherId() const { return m_publisherId; }
    QString regionCode() const { return m_regionCode; }
    // An asynchronous operation is running (claimed and not yet over).
    bool isBusy() const { return m_busy.loadAcquire() != 0; }
    QString refusedMountPoint() const { return m_refusedMountPoint; }
    QString lockError() const { return m_lockError; }

    // The entries of a folder in deletion order: its entries (directories first, then by name,
    // hidden ones included, sockets and pipes not), then the folder itself; only the folder, as a
    // link, when it is a symbolic link; none when it does not exist or is refused.
    static QList<QFileInfo> collectEntries(const QString &path);
    // As collectEntries for a game folder; one that is itself a mount point (and may otherwise be
    // deleted) gives what it holds, without the folder and without the file system's lost+found,
    // when it holds the game's version stamp or the engine's install record, and nothing
    // otherwise.
    static QList<QFileInfo> collectGameEntries(const QString &path);
    // Whether something is left of a folder an uninstallation removed: the folder itself, or of
    // a mount point anything but lost+found.
    static bool isLeftBehind(const QString &path);

    // As startUninstalAsync and removeTempPathAsync, for the folders stored for that game and
    // region instead of the current ones (a load's end acts on the game the load was started for).
    bool startUninstalAsyncFor(qlonglong publisherProjectId, const QString &regionCode, bool withTemp = false);
    bool removeTempPathAsyncFor(qlonglong publisherProjectId, const QString &regionCode);

    // Removes those of `folders` (deepest first) that are empty; returns the ones still there.
    static QStringList removeEmptyFolders(const QStringList &folders);

public slots:
    // False, with nothing started, when another operation runs or another process holds the game
    // folder (then uninstallRefused() was emitted).
    bool startUninstalAsync(bool withTemp = false);
    bool removeTempPathAsync();
    void onPublisherIdChanged(qlonglong id);
    void onRegionCodeChanged(QString regionCode);
    void startUninstal(bool withTemp = false);
    void removeTempPath();
    void removePath(QString path);

signals:
    void uninstallStarted();
    void removeTempPathStarted();
    void uninstallStateChanged(UninstallController::States state);
    void progressChanged(int progress);
    void setPropertyAsync(const char *name, QVariant value);
    void uninstallFinished();
    // isBusy() changed; emitted on the controller's thread.
    void busyChanged();
    // Emitted just before uninstallFinished: whose folders the uninstallation took. Both are
    // emitted on the controller's thread, whichever thread did the work.
    void uninstallFinishedFor(qlonglong publisherProjectId, QString regionCode);
    // Emitted before uninstallFinishedFor when the uninstallation left something of these folders
    // (the game folder, the temporary one) on the disk; on the controller's thread.
    void uninstallLeftBehind(QStringList folders);
    // An uninstallation was refused, nothing removed: another process holds the game folder.
    void uninstallRefused(qlonglong publisherProjectId, QString regionCode);
    void refusalChanged();

private slots:
    void setProgress(int progress);
    void setUninstallState(UninstallController::States state);
    void onSetPropertyAsync(const char *name, QVariant value);

private:
    struct Folders
    {
        qlonglong publisherId;
        QString regionCode;
        QString gamePath;
        QString tempPath;
        QStringList madeFolders;
    };

    Folders currentFolders() const;
    static Folders foldersOf(qlonglong publisherId, const QString &regionCode);
    bool claim();
    void release();
    // An uninstallation of `folders` begins: the game no longer counts as installed.
    static void beginRemoval(const Folders &folders);
    // The game folder's lock for an uninstallation of `folders`; null, with uninstallRefused()
    // emitted, when another process holds it, and null too, with the refusal noted, when a disk is
    // mounted inside it or its file system refuses the lock.
    std::shared_ptr<VantelSDK::GameFolderLock> lockGameFolder(const Folders &folders);
    void runUninstall(const Folders &folders, bool withTemp, const std::shared_ptr<VantelSDK::GameFolderLock> &lock);
    void runRemoveTempPath(const Folders &folders);
    // uninstallFinishedFor and uninstallFinished, on the controller's thread.
    void announceFinished(qlonglong publisherProjectId, const QString &regionCode, const QStringList &leftBehind);
    // Collects into `entries`, publishing STATES_GET_INFO.
    void collect(QList<QFileInfo> &entries, const QString &path);
    // `published` is the progress the operation published last.
    void deleteEntries(QList<QFileInfo> entries, int &published);
    void publishState(States state);
    void publishProgress(int progress, int &published);

    States m_state = STATES_READY;
    int m_progress = 0;
    qint64 m_publisherId = -1;
    QString m_regionCode;
    QAtomicInt m_busy;
    QString m_refusedMountPoint;
    QString m_lockError;
    QFuture<void> m_job;
};

Q_DECLARE_METATYPE(const char *)
