#pragma once

#include "vanteldownloader_export.h"

#include "download/downloadedfiles.h"
#include "download/transferstate.h"
#include "torrent/peerinfo.h"
#include "transactor/gamefolderbackup.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "os/gamefolderlock.h"
#include "os/heldfolder.h"

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

class QFile;

namespace libtorrent {
struct torrent_handle;
} // namespace libtorrent

namespace Vantel {

class Action;
class DownloadsPool;
class ExtractorManager;
class TorrentConfigManager;
class TorrentSession;

// One installation transaction: the ordered steps of an actions XML, run on the engine thread.
// Asynchronous steps run side by side until a wait step; the queue halts before the first install
// step until resume(); pause() holds every transfer, BitTorrent and HTTP, until resume(), which
// continues each from its verified part; the transaction ends with success() or the first step's
// error(), then finished(). The progress, peer and speed getters may be read from another thread.
//
// Paths of the actions XML are mapped by realFileName and accepted only inside the game folder,
// the game temp folder or the engine's temporary folder (confinedFileName).
//
// A transaction leaves the game as it found it or at the build it brings: what its patches change
// in the game folder is kept on disk (GameFolderBackup) and put back when it fails or is stopped,
// or by the next start when the process ended before (recoverInterruptedUpdate()). From its
// document (or the put-back before it) to its end the transaction holds the game folder against
// other processes (VantelSDK::GameFolderLock): when another launcher holds it, the transaction
// fails with the error type GameFolderBusyType before it touches anything, and so it does, with
// GameFolderUnlockableType, where the folder's file system refuses the lock, and with
// GameFolderBlockedType where a file of the game's stands in the journal folder's place. The game
// folder is opened once for the transaction (a folder that is itself a link resolved first): the
// lock, the journal, the install record and the install steps are all taken and written below
// that one descriptor, so a folder renamed and replaced meanwhile never receives them; the
// unpacks, patches and verifications work through it too (heldPath). The game temp folder is held
// alike, from the transaction's start or the first step that reaches it: downloads and their
// record, the unpacked patches and what the steps read there go through it, and an unpack takes
// an archive that a download of the transaction finished only as that very file. Before each step
// that may write into the game folder it checks that the folder's path still names that folder,
// and before the transaction succeeds that every folder below it that it wrote into is still
// reached by its name too (the player starts the game by those names); it fails with
// GameFolderMovedType when one is not. The
// install steps each build asks for, and which of them completed, are kept in the game folder
// (InstallSteps); a document with no install steps of its own (a repair, a full download without
// redistributables) gets those of its build that have not run, just before its version step.
class VANTELDOWNLOADER_EXPORT Transactor : public QObject
{
    Q_OBJECT

public:
    // The error type of a transaction that cannot know which installers its build needs.
    static constexpr const char *InstallStepsUnconfirmedType = "InstallStepsUnconfirmed";

    explicit Transactor(QObject *parent = nullptr);
    // Removes the launcher's temporary folder; steps still queued go with the Transactor.
    ~Transactor() override;

    // The engine's base folder without a trailing "/"; set by the facade.
    static QString applicationPath;
    // The error type of a transaction refused because another process holds the game folder.
    static constexpr const char *GameFolderBusyType = "GameFolderBusy";
    // The error types of a transaction refused because the game folder cannot be locked (its file
    // system refuses), or holds a file of the game's where the launcher keeps its journal.
    static constexpr const char *GameFolderUnlockableType = "GameFolderUnlockable";
    static constexpr const char *GameFolderBlockedType = "GameFolderBlocked";
    // The error type of a transaction stopped because its game folder's path no longer names the
    // folder it holds (moved, removed, or replaced by a link to another folder).
    static constexpr const char *GameFolderMovedType = "GameFolderMoved";
    // The error type of a transaction that could not keep the game folder's way back (its journal,
    // or the mark of a transaction that writes the whole game).
    static constexpr const char *GameFolderRestoreType = "GameFolderRestore";
    // Whether an error of `errorType` refused the transaction before it touched the game folder
    // for a reason no other document can mend.
    static bool isGameFolderRefusal(const QString &errorType);

    // Appends the steps of an actions XML; false (and error(…, "actionsXml")) when the document
    // is refused, in which case nothing is queued.
    bool addActions(const QByteArray &actionsXml);
    // What the downloads of the documents added write on the disk of `file`, as their steps
    // declare it (SpaceCheck::downloadsOn).
    qint64 downloadSpaceNeeded(const QString &file) const;
    // Appends steps built elsewhere (they become children of the Transactor).
    void appendActions(const std::vector<Action *> &actions);
    void run();
    // Runs one step, keeping the Transactor alive until the step's run() has returned.
    void runAction(Action *action);

    void setPhase(const QString &phase);
    QString getPhase() const;
    void setFileDownloadSpeed(const QString &url, double speed);
    double getFileDownloadsSpeed() const;
    void setTotalExtractedSize(qint64 size);
    qint64 totalExtractedSize() const;
    void setWaitActions();
    void ExtractionActionCountIncr();
    void patchCountIncr();
    void appliedPatchCountIncr();
    int getExtractionActionCount() const;
    int getPatchCount() const;
    int getAppliedPatchCount() const;
    qint64 getProgressDone() const;
    qint64 getProgressTotal() const;
    int getPeersCount() const;
    int getSeedsCount() const;
    bool isTransactorPaused() const;
    bool isReversed() const;
    bool isStopping() const;
    // The types of the steps still queued, front first.
    QStringList queuedActionTypes() const;

    QString gamePath() const;
    void setGamePath(const QString &gamePath);
    QString gameTempPath() const;
    void setGameTempPath(const QString &gameTempPath);
    DownloadsPool *getDownloadsPool() const;
    // A transfer of the transaction (the download pool, a torrent) tells how it stands; Idle
    // forgets it. The transaction is stalled (stalledChanged) once a transfer is stalled and none
    // receives, until one receives or none runs: one begun anew after a stall (a retry, another
    // address, the HTTP fall-back of a torrent) leaves the stall told until its data come.
    void setTransferState(const QObject *transfer, TransferState state);
    bool isStalled() const { return m_stalled; }

    // The BitTorrent session (see TorrentSession), polled every 500 ms. It is made on the
    // Transactor's thread, when the Transactor gets there or at its first use, never by the
    // constructor: making one loads the system's certificate store, which must not hold the thread
    // that creates the Transactor.
    TorrentSession *torrentSession();
    TorrentConfigManager *torrentConfigManager() const;
    ExtractorManager *extractorManager() const;
    // Adds a torrent from bencoded data; its single data file is named after `torrentFileName`
    // (the base name without ".torrent"). The save path must be a confined folder (created when
    // missing). False when the torrent cannot be added; the caller falls back to HTTP.
    bool addTorrent(const QByteArray &torrentData, const QString &torrentFileName, const QString &savePath,
                    libtorrent::torrent_handle &handle);
    // The same from a .torrent file, which must be a confined path.
    bool addTorrent(const QString &torrentFileName, const QString &savePath, libtorrent::torrent_handle &handle);
    // Removes a torrent with its downloaded files; torrentRemovalFinished() tells when they are gone.
    void removeTorrent(const libtorrent::torrent_handle &handle);
    bool torrentRemovalFinished(const libtorrent::torrent_handle &handle) const;
    // The launcher's peer-to-peer switch, read whenever it matters.
    static bool p2pEnabled();

    // The game's install record (InstallRecord): the steps add every file they write into the
    // game folders (downloads, torrent data, unpacked and patched files); only a file the record
    // holds, unchanged, may be run by an install step: one in the game folder whichever
    // transaction wrote it, one in a temporary folder when this transaction did.
    void recordInstalledFiles(const QStringList &paths);
    // The steps name the files they deleted, and those a failure may have left overwritten: the
    // record forgets those that are no longer the files it holds.
    void forgetChangedFiles(const QStringList &paths);
    InstallRecord::Verdict installedFileVerdict(const QString &path);

    // Puts back the game folder `gameFolder` from the journal of an update that did not end (see
    // GameFolderBackup::recover), and tells the folder's install record what went back. Any thread.
    static GameFolderBackup::Outcome recoverGameFolder(const QString &gameFolder);

    // A step is about to write its first file at `path`: in a transaction that brings the whole
    // game, the first write into the game folder leaves the repair mark first (see
    // setBringsWholeGame). False, with `error` set, when the mark cannot be written: the step must
    // then write nothing.
    bool gameFolderChanges(const QString &path, QString *error);

    // The game folder as the transaction opened it (see the class comment), -1 before or without
    // one; valid as long as the Transactor.
    int gameFolderFd();
    // A descriptor of its own (the caller closes it) of the game folder as the transaction opened
    // it, -1 without one. Any thread.
    int duplicateGameFolderFd() const;
    // Takes `folderFd`, the game folder as an earlier transaction of the same game held it, as
    // this one's game folder instead of opening its path anew (a fall-back works on the folder
    // its update held); the Transactor closes it. Set after the game path, before anything runs.
    void adoptGameFolder(int folderFd);
    // `path` inside the game folder or the game temp folder as a path through the folder the
    // transaction holds (see VantelSDK::HeldFolder): what a step writes or reads there reaches that
    // folder even when its name leads elsewhere meanwhile. Other paths unchanged. The methods of
    // the Transactor take paths of either form; a message takes namedPath(), the path by the
    // folder's name.
    QString heldPath(const QString &path);
    // The game temp folder as the transaction holds it: opened once, at the latest when a step
    // first reaches it (made when missing; a link in its place is not followed, as the update
    // folder is the launcher's own), -1 without one.
    int gameTempFolderFd();
    static QString namedPath(const QString &path);
    // Whether `gameFolder` still names the folder open at `folderFd` (a link to it does). False,
    // with `message` for the player, when it was moved, removed or replaced meanwhile.
    static bool isGameFolderInPlace(const QString &gameFolder, int folderFd, QString *message);
    // The player's message for the folder `folder` (by its name) of the game that was moved or
    // replaced, a link put in its place among others, while the launcher was changing the game.
    static QString folderReplacedMessage(const QString &folder);

    // The build the document brings the game to (its version step), -1 without one.
    int targetBuild() const { return m_targetBuild; }
    // The build the transaction's last version step stamps (the document's, or else its last
    // patch's); -1 when none does.
    int stampedBuild() const { return m_stampedBuild; }
    // An install step of the game folder ran `program` with `arguments` to success; `digest` is
    // the program's content as it ran (InstallSteps::digestOf).
    void installStepSucceeded(const QString &program, const QString &arguments, const QByteArray &digest);
    // Whether that step, with the program's content `digest`, completed before for any build.
    bool installStepHasRun(const QString &program, const QString &arguments, const QByteArray &digest);
    // A step of the build that has not run can never run (its program is not in the game): it
    // leaves the steps still to run.
    void dropInstallStep(const QString &program, const QString &arguments);
    // An install step refused its program (installStepRefused()): running it again cannot help.
    void refuseInstallStep();

    // Keeps what the patch of `patchFolder` changes below `folderToPatch` until the transaction
    // ends. False, with `error` set, when it cannot be kept: the patch must not run then.
    bool keepGameFilesFor(const QString &folderToPatch, const QString &patchFolder, QString *error);

    // A repair takes nothing from earlier downloads; set before the transaction starts.
    void setRepair(bool repair);
    bool isRepair() const;

    // Whether `file` is what an earlier download from `link` completed, untouched since, with the
    // version its server named (`version`, empty when it named none); only files of the game temp
    // folder are remembered (see DownloadedFiles).
    bool isDownloaded(const QString &file, const QString &link, HttpValidator *version = nullptr);
    void noteDownloaded(const QString &file, const QString &link, const HttpValidator &version = HttpValidator());
    // A download step of this transaction finished `file`, which then was the file with the device
    // and inode `key` (DownloadResult). An unpack of `file` takes only that very file.
    void noteFinishedDownload(const QString &file, const QPair<qint64, qint64> &key);
    // The device and inode a download of this transaction finished `file` with; false when none did.
    bool finishedDownload(const QString &file, QPair<qint64, qint64> *key) const;

    // A path of the actions XML as a local path: "\" is read as "/"; "/temp/…" and
    // "$temp_path/…" go into the engine's temporary folder; anything else, an absolute path
    // outside the game folders included, is returned unchanged (and refused by confinedFileName).
    QString realFileName(const QString &path) const;
    // What a symbolic link at the path itself means to confinedFileName.
    enum class FinalLink {
        Followed, // it must lead to a place inside the same folder
        Own,      // the path is a name of the caller's own (a download's target), which replaces
                  // whatever stands there without following it: only its folder must be inside
    };
    // realFileName(path) when it lies inside the game folder, the game temp folder or the engine
    // temp folder, has no ".." part, leads out through no symbolic link and is neither the launcher
    // program nor in the program's folder; otherwise empty, with `reason` set.
    QString confinedFileName(const QString &path, QString *reason = nullptr,
                             FinalLink finalLink = FinalLink::Followed) const;

    // File utilities on confined paths: create the folder when missing; the caller owns the file.
    QFile *createFile(const QString &name) const;
    QFile *openFile(const QString &name) const;
    QFile *openFileRW(const QString &name) const;
    bool writeFile(const QString &name, const QByteArray &data) const;
    static bool createDirectory(const QString &path);

public slots:
    void start();
    void pause();
    void resume();
    void parseActions(QByteArray actionsXml);
    void p2pChange();
    // Puts the game folder back when an update of it did not end, before anything else of the
    // transaction; interruptedUpdateRecovered() tells the files that could not be put back.
    void recoverInterruptedUpdate();
    // Reads the game's install steps; installStepsChecked() tells whether some are unconfirmed.
    void checkInstallSteps();
    // The document brings every file of the game (a repair, a full download): its patches keep
    // nothing to put back; before its first step that may change the game folder the folder is
    // marked as needing a repair (GameFolderBackup::markRepairRequired; an unpack, once it has
    // checked its archive against the folder, gameFolderChanges()), and only its success removes
    // the mark, with whatever an earlier update could not put back. A step refused before that
    // leaves the game as it was, unmarked.
    void setBringsWholeGame(bool whole);
    // Ends the transaction for good: every step is stopped (transfers aborted with their partial
    // files kept, an extraction cancelled), nothing more is reported, and the Transactor deletes
    // itself on its own thread once no step's run() is on the stack.
    void shutdown();

signals:
    void error(QString desc, QString errorType);
    void success();
    void finished();
    void progress(qint64 done, qint64 total);
    void torrentStats(qint64 downloadTotalTraffic, qint64 uploadTotalTraffic);
    void torrentStats1(Vantel::SessionStatus status, Vantel::PeerList peers);
    void phaseChanged(QString phase);
    void appliedPatchCountChanged(int done, int total);
    void totalProgress(int done, int total);
    void actionPause();
    void actionResume();
    void totalExtractedSize(qint64 size);
    void installActionsStarted();
    void installActionsFinished();
    void installActionsFailed();
    void startInstallAction();
    // Emitted before the error of an install step that refused its program.
    void installStepRefused();
    // Emitted before the error of a transaction whose changes to the game folder could not all be
    // put back: the game holds neither its old build nor the new one (absolute paths).
    void gameFilesNotRestored(QStringList files);
    // `refused` says why a journal found was not trusted (then nothing was put back).
    void interruptedUpdateRecovered(QStringList failures, QString refused);
    // Some builds' install steps are unconfirmed (InstallSteps): a document that brings no steps
    // of its own cannot serve such a build.
    void installStepsChecked(bool unconfirmed);
    void currentIncomingTraficChanged(qint64 traffic);
    // No data arrive while the transfers try again; false once data come, or nothing transfers.
    void stalledChanged(bool stalled);
    // After every statistics pass: the BitTorrent steps check their torrents on it.
    void torrentStatsUpdated();

private slots:
    void _onSyncActionSuccess();
    void _onAsyncActionSuccess();
    void _onActionError(QString desc, QString errorType);
    void _onActionProgressChanged(qint64 doneChange, qint64 totalChange);
    void _onUpdateTorrentStats();
    void _updateTotalProgress();
    void _onFinished();
    void _startExtractorManager();
    void _startTorrentSession();
    void _saveInstallRecord();
    // The timer's save of the record, held back while a journal keeps the old files.
    void _saveInstallRecordInPlace();

private:
    void _conclude();
    // How a transaction ends, for what it leaves on the disk.
    enum class Ending { Succeeded, Failed, Stopped };
    // What the transaction leaves in the game folder, decided here for every end (success, error,
    // folder moved, stop, destruction): the journal concluded or put back, the repair mark dropped
    // or kept, the install record saved. The files that could not be put back.
    QStringList _settleGameFolder(Ending ending);
    // Fails the transaction: the game folder settled, then the error told.
    void _fail(const QString &desc, const QString &errorType);
    // At the success: the install record in place, the journal and the mark (of a transaction that
    // wrote the whole game) gone.
    void _endGameFolderChanges();
    void _flushIncomingTraffic();
    void _deleteWhenIdle();
    void _updateStalled();
    QStringList _roots() const;
    InstallRecord &_installRecord();
    InstallSteps &_installSteps();
    // Paths of any form as heldPath() gives them.
    QStringList _heldPaths(QStringList paths);
    // `path` relative to the game folder; empty when it lies outside.
    QString _gameRelative(const QString &path) const;
    // Notes the install steps of the document for its build, or, when it has none, appends those
    // of its build that have not run; one whose program the game folders refuse is dropped. False,
    // with the error emitted, when the document brings none and those of its build are
    // unconfirmed: which installers the build needs is not known.
    bool _planInstallSteps(std::vector<Action *> &list);
    // Waits until no patch or verification works on the game folder, then puts back what the
    // transaction's patches changed; the files that could not be put back.
    QStringList _restoreGameFiles();
    // Opens and takes the game folder for the transaction; false, with the transaction failed, when
    // another process holds it, its file system refuses the lock or a file of the game's stands
    // where the journal belongs.
    bool _lockGameFolder();
    // The game folder's put-back below `gameFd` (see recoverGameFolder).
    static GameFolderBackup::Outcome _recoverGameFolder(const QString &gameFolder, int gameFd);
    // Whether running `action` may write into the game folder.
    bool _mayChangeGameFolder(const Action *action) const;
    // Whether the game folder's path still names the folder the transaction holds; otherwise the
    // transaction fails (GameFolderMovedType) with what it changed put back.
    bool _checkGameFolderInPlace();
    // The same for every folder below it that holds a file the transaction wrote: the game the
    // player starts by its name must be the one written.
    bool _checkWrittenFoldersInPlace();
    // Fails the transaction (GameFolderMovedType) with what it changed put back.
    void _failMoved(const QString &message);

    std::deque<Action *> m_queue;
    QList<QByteArray> m_documents; // the actions XML documents added
    int m_runningAsync = 0;
    bool m_wait = false;
    bool m_finished = false;
    bool m_error = false;
    std::atomic<bool> m_paused{false};
    bool m_installApproved = false;
    bool m_reversed = false;
    bool m_documentLoaded = false;
    bool m_stopping = false;
    bool m_started = false;
    bool m_repair = false;
    bool m_bringsWholeGame = false;
    bool m_repairMarked = false;
    int m_runDepth = 0;

    std::atomic<qint64> m_progressDone{0};
    std::atomic<qint64> m_progressTotal{0};
    std::atomic<int> m_peers{0};
    std::atomic<int> m_seeds{0};
    std::atomic<double> m_speedSum{0.0};
    int m_totalSteps = 0;
    int m_completedSteps = 0;
    qint64 m_incomingTraffic = 0;

    QString m_phase;
    QString m_gamePath;
    QString m_gameTempPath;
    QMap<QString, double> m_speeds;
    qint64 m_totalExtractedSize = 0;
    int m_extractionCount = 0;
    int m_patchCount = 0;
    int m_appliedPatchCount = 0;
    const int m_queuePositionLimit = 5;

    DownloadsPool *m_pool;
    QHash<const QObject *, TransferState> m_transfers;
    bool m_stalled = false;
    std::unique_ptr<TorrentConfigManager> m_configManager;
    std::unique_ptr<TorrentSession> m_torrents;
    ExtractorManager *m_extractorManager = nullptr;
    InstallRecord m_record;
    bool m_recordReady = false;
    std::unique_ptr<InstallSteps> m_installSteps;
    std::unique_ptr<GameFolderBackup> m_backup;
    VantelSDK::GameFolderLock m_folderLock;
    std::atomic<int> m_gameFd{-1};
    VantelSDK::HeldFolder m_held;
    std::unique_ptr<DownloadedFiles> m_downloaded;
    QHash<QString, QPair<qint64, qint64>> m_finishedDownloads; // by name -> device, inode
    std::atomic<int> m_tempFd{-1};
    VantelSDK::HeldFolder m_heldTemp;
    QSet<QString> m_writtenFolders; // relative to the game folder, "" not kept
    int m_targetBuild = -1;
    int m_stampedBuild = -1;
    QTimer m_statsTimer;
    QTimer m_totalProgressTimer;
    QTimer m_recordSaveTimer;
};

} // namespace Vantel
