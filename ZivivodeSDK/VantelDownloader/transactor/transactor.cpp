/*
 * Turns an XML document of actions into a queue of steps and runs them on a game folder as one
 * transaction. addActions() locks the folder, parses and plans the steps; start() lets run() take
 * them from the queue, and asynchronous steps come back through queued signals that call run()
 * again once the last has finished. Success, failure and shutdown all settle the folder in
 * _settleGameFolder(), which makes the changes final or puts the old files back. The descriptor
 * m_gameFd, the lock and the install record are shared by the steps, so setGamePath() has to come
 * before addActions().
 */
#include "transactor/transactor.h"

#include "actions/action.h"
#include "actions/downloadaction.h"
#include "actions/extractaction.h"
#include "actions/installaction.h"
#include "actions/patchaction.h"
#include "actions/verifyaction.h"
#include "actions/waitactionsaction.h"
#include "actions/versionaction.h"
#include "core/vapplication.h"
#include "download/downloadspool.h"
#include "extractors/extractormanager.h"
#include "facade/spacecheck.h"
#include "os/faultpoints.h"
#include "os/gamefolderlock.h"
#include "os/heldfolder.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "settings/settings.h"
#include "torrent/torrentconfigmanager.h"
#include "torrent/torrentsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcTransactor, "Transactor")

QString Transactor::applicationPath;

namespace {

const QString kInstallType = QStringLiteral("install");
const QString kVersionType = QStringLiteral("version");
const QString kPatchType = QStringLiteral("patch");
// Error type reported when the document itself is refused, in the place where a failing step would
// give its own type.
const QString kDocumentTag = QStringLiteral("actionsXml");

// The result is used as a prefix for plain concatenation, so a configured applicationPath gets its
// closing slash here: /opt/app becomes /opt/app/.
QString baseFolder()
{
    if (Transactor::applicationPath.isEmpty())
        return engineSettings.applicationFolder();
    QString folder = Transactor::applicationPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString engineTempFolder()
{
    const QString folder = baseFolder() + QStringLiteral("tmp/");
    // The link test needs the path without its closing slash, because with the slash the link's
    // target would be looked at instead. A link in the folder's place is handed to
    // OwnFolder::make() just like a missing folder.
    if (!QFileInfo(folder).isDir() || QFileInfo(QDir::cleanPath(folder)).isSymLink())
        VantelSDK::OwnFolder::make(folder);
    return folder;
}

// A comparison of text only, so both paths must be cleaned before. The slash added to the root
// keeps neighbours apart: /games/ab is not inside /games/a, while /games/a itself and /games/a/x
// are. An empty root would match any absolute path, which is why callers sort out empty roots
// first.
bool isInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// The path itself when it exists (a dangling link counts), else its nearest existing ancestor.
QString deepestExisting(const QString &path)
{
    QString current = path;
    for (;;) {
        const QFileInfo info(current);
        if (info.exists() || info.isSymLink())
            return current;
        // Climbs one folder at a time. The top is reached when a path is its own parent, as / is;
        // without that test the loop would not end for a top that does not exist.
        const QString parent = info.path();
        if (parent == current)
            return QString();
        current = parent;
    }
}

} // namespace

Transactor::Transactor(QObject *parent)
    : QObject(parent)
    , m_pool(new DownloadsPool(this))
    , m_statsTimer(this)
    , m_totalProgressTimer(this)
    , m_recordSaveTimer(this)
{
    // Signals that carry these types can cross threads through queued connections only once the
    // types are registered by name.
    qRegisterMetaType<Vantel::SessionStatus>("Vantel::SessionStatus");
    qRegisterMetaType<Vantel::PeerList>("Vantel::PeerList");
    // The pool reports as one transfer: its own address is the key under which its state is kept
    // in m_transfers, beside those of other transfers.
    connect(m_pool, &DownloadsPool::speed, this, &Transactor::setFileDownloadSpeed);
    connect(m_pool, &DownloadsPool::transferStateChanged, this,
            [this](TransferState state) { setTransferState(m_pool, state); });
    m_configManager = std::make_unique<TorrentConfigManager>();
    m_configManager->load(QStringLiteral("libTorrentConfig.json"));
    // Connected here, before an outside receiver can connect, so with direct connections the
    // record is saved and the lock released before a receiver of success or error acts on it.
    connect(this, &Transactor::success, this, &Transactor::_onFinished);
    connect(this, &Transactor::error, this, &Transactor::_onFinished);
    connect(&engineSettings, &Settings::p2pChange, this, &Transactor::p2pChange);
    connect(&m_statsTimer, &QTimer::timeout, this, &Transactor::_onUpdateTorrentStats);
    m_statsTimer.start(500);
    m_totalProgressTimer.setInterval(500);
    connect(&m_totalProgressTimer, &QTimer::timeout, this, &Transactor::_updateTotalProgress);
    // The save is delayed by a second and fires once per start, so many files recorded in a short
    // time cost one write of the record.
    m_recordSaveTimer.setSingleShot(true);
    m_recordSaveTimer.setInterval(1000);
    connect(&m_recordSaveTimer, &QTimer::timeout, this, &Transactor::_saveInstallRecordInPlace);
    // The idle extractor thread and the BitTorrent session are made on the engine thread, once the
    // Transactor is there, before any work queued after them.
    QMetaObject::invokeMethod(this, &Transactor::_startTorrentSession, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &Transactor::_startExtractorManager, Qt::QueuedConnection);
}

void Transactor::_startTorrentSession()
{
    // The call was queued by the constructor, so shutdown() may have come in between; no session
    // is made for a Transactor that is about to go.
    if (!m_stopping)
        torrentSession();
}

void Transactor::_startExtractorManager()
{
    // The manager is made without a parent, so the destructor deletes it by hand. A second call
    // changes nothing, and after shutdown() no thread is started any more.
    if (m_extractorManager || m_stopping)
        return;
    m_extractorManager = new ExtractorManager;
    m_extractorManager->start(QThread::InheritPriority);
}

Transactor::~Transactor()
{
    qCDebug(lcTransactor) << "~Transactor";
    m_paused = false;
    // Transfers end before the folder is settled, so no download writes while old files are put
    // back.
    m_pool->abortAll();
    // A transaction that did not succeed leaves the game as it found it.
    _settleGameFolder(Ending::Stopped);
    // Torrents are removed with their files kept; the wait for the session is bounded.
    m_torrents.reset();
    delete m_extractorManager; // stops and joins the idle thread
    m_extractorManager = nullptr;
    VantelSDK::OwnFolder::removeTree(VantelSDK::VApplication::instance().settingsManager()->tempPath());
    for (Action *action : m_queue)
        action->deleteLater();
    m_queue.clear();
    // The held path was made from m_gameFd, so it is let go before that descriptor is closed. The
    // same order holds for the update folder below, and in setGamePath() and adoptGameFolder().
    m_held.release();
    if (m_gameFd >= 0)
        ::close(m_gameFd);
    m_heldTemp.release();
    if (m_tempFd >= 0)
        ::close(m_tempFd);
    qCDebug(lcTransactor) << "Transactor destructor";
}

// ---- the document ----

void Transactor::parseActions(QByteArray actionsXml)
{
    addActions(actionsXml);
}

// Returns false only after an error signal has gone out, so a caller need not report the failure a
// second time. More than one document may be added before start(); their steps follow each other
// in the queue.
bool Transactor::addActions(const QByteArray &actionsXml)
{
    QDomDocument document;
    QString parseError;
    if (!document.setContent(actionsXml, &parseError)) {
        qCCritical(lcTransactor) << "can't parse launch reply:" << parseError;
        emit error(tr("can't parse launch reply: %1").arg(parseError), kDocumentTag);
        return false;
    }
    const QDomElement root = document.documentElement();
    // The service may answer with an error element in place of actions; its error_code and
    // error_desc go into the message as they came.
    if (root.tagName() == QLatin1String("error")) {
        const QString message = tr("request error %1: %2")
                                    .arg(root.firstChildElement(QStringLiteral("error_code")).text(),
                                         root.firstChildElement(QStringLiteral("error_desc")).text());
        qCCritical(lcTransactor).noquote() << message;
        emit error(message, kDocumentTag);
        return false;
    }
    if (root.tagName() != QLatin1String("actions")) {
        qCWarning(lcTransactor) << "no actions in response";
        emit error(tr("no actions in response"), kDocumentTag);
        return false;
    }
    // Planning the install steps writes into the game folder already.
    if (!_lockGameFolder())
        return false;
    // A step this engine cannot carry out refuses the whole document: skipping it would report an
    // incomplete installation as a success.
    for (QDomElement element = root.firstChildElement(QStringLiteral("action")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("action"))) {
        const QString type = element.attribute(QStringLiteral("type"));
        // Only types that are known yet unsupported refuse the document. An unknown type passes
        // here, and where Action::parse() gives null for an element the loop below leaves it out.
        if (Action::isKnownType(type) && !Action::isSupportedType(type)) {
            const QString message = QStringLiteral("action type %1 is not supported").arg(type);
            qCCritical(lcTransactor).noquote() << message;
            emit error(message, kDocumentTag);
            return false;
        }
    }

    m_reversed = false;
    int lastBuildNumber = -1;
    int lastPatchStamp = -1;
    std::vector<Action *> list;
    Action *versionStep = nullptr;
    for (QDomElement element = root.firstChildElement(QStringLiteral("action")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("action"))) {
        // The list built so far is handed to the parser, so a new step can be made with regard to
        // the steps before it.
        Action *action = Action::parse(this, element, list);
        if (!action)
            continue;
        Action *patchVersion = nullptr;
        if (action->type() == kPatchType) {
            patchCountIncr();
            const int buildNumber = element.attribute(QStringLiteral("build_number"), QStringLiteral("-1")).toInt();
            if (buildNumber >= 0) {
                // Each numbered patch is compared with the numbered patch before it. Builds 11
                // then 12 give false, since 11 >= 12 does not hold; builds 12 then 11 give true.
                // The first one is compared with -1 and so never counts as reversed.
                m_reversed = lastBuildNumber >= buildNumber;
                lastBuildNumber = buildNumber;
                patchVersion = new VersionAction(this, kVersionType, buildNumber);
            }
        }
        if (action->type() == kVersionType) {
            connect(action, &Action::progressChanged, this, &Transactor::_onActionProgressChanged);
            // Set aside and queued after everything else, so the build number of the document is
            // written only when the steps before it are done.
            versionStep = action;
            continue;
        }
        connect(action, &Action::progressChanged, this, &Transactor::_onActionProgressChanged);
        list.push_back(action);
        ++m_totalSteps;
        if (patchVersion) {
            // The stamp of a patch has to follow the finished patch, not its start, so a wait step
            // goes between them. A patch of build 11 becomes three steps: patch, wait, version 11.
            // If no wait step is made, the stamp is dropped as well.
            if (Action *wait = Action::createWaitAction(this, list)) {
                list.push_back(wait);
                ++m_totalSteps;
                connect(patchVersion, &Action::progressChanged, this, &Transactor::_onActionProgressChanged);
                list.push_back(patchVersion);
                ++m_totalSteps;
                lastPatchStamp = static_cast<VersionAction *>(patchVersion)->buildNumber();
            } else {
                patchVersion->deleteLater();
            }
        }
    }
    // m_targetBuild comes from the version step alone and governs the install steps, while
    // m_stampedBuild falls back to the last patch. Patches to 11 and 12 without a version step
    // give a target of -1 and a stamped build of 12; with version step 12 both are 12.
    m_targetBuild = versionStep ? static_cast<VersionAction *>(versionStep)->buildNumber() : -1;
    m_stampedBuild = versionStep ? m_targetBuild : lastPatchStamp;
    // Planning comes after the target build is known and before the closing wait, so installers it
    // adds are waited for too. On refusal nothing has reached the queue yet, and the steps made so
    // far are deleted here.
    if (!_planInstallSteps(list)) {
        qDeleteAll(list);
        delete versionStep;
        return false;
    }
    if (Action *wait = Action::createWaitAction(this, list)) {
        list.push_back(wait);
        ++m_totalSteps;
    }
    if (versionStep) {
        list.push_back(versionStep);
        ++m_totalSteps;
    }
    // The extraction steps between two waits share the declared extracted size.
    std::vector<ExtractAction *> extractions;
    // A stretch is the run of unpack steps up to the next wait; each is told how many are in it.
    // For the order unpack, unpack, wait, unpack the first two get 2 and the last gets 1. The call
    // after the loop closes a stretch that no wait ends.
    const auto closeStretch = [&extractions] {
        for (ExtractAction *extraction : extractions)
            extraction->setConcurrentExtractions(int(extractions.size()));
        extractions.clear();
    };
    for (Action *action : list) {
        if (qobject_cast<WaitActionsAction *>(action))
            closeStretch();
        else if (auto *extraction = qobject_cast<ExtractAction *>(action))
            extractions.push_back(extraction);
    }
    closeStretch();
    appendActions(list);
    // The raw document is kept because downloadSpaceNeeded() reads the declared downloads from it
    // again later.
    m_documents << actionsXml;
    m_documentLoaded = true;
    return true;
}

// Sums over all documents added so far. The file is given by its folder's name and not by its path
// through the descriptor, as the documents know nothing of descriptors.
qint64 Transactor::downloadSpaceNeeded(const QString &file) const
{
    qint64 needed = 0;
    for (const QByteArray &document : m_documents)
        needed += SpaceCheck::downloadsOn(document, namedPath(file));
    return needed;
}

void Transactor::appendActions(const std::vector<Action *> &actions)
{
    for (Action *action : actions) {
        // shutdown() and _restoreGameFiles() find the steps as direct children of the Transactor,
        // so a step with another parent would be neither stopped nor cancelled.
        if (action->parent() != this)
            action->setParent(this);
        m_queue.push_back(action);
    }
    // Set even for an empty list: start() then finds nothing queued and concludes at once with
    // success, where without any document it would only warn and return.
    m_documentLoaded = true;
}

QStringList Transactor::queuedActionTypes() const
{
    QStringList types;
    for (const Action *action : m_queue)
        types << action->type();
    return types;
}

// ---- the run loop ----

void Transactor::start()
{
    if (m_stopping)
        return;
    m_speeds.clear();
    m_speedSum = 0.0;
    // A new start may conclude again; _conclude() reports one end for each start.
    m_finished = false;
    if (!m_documentLoaded) {
        qCWarning(lcTransactor) << "start without actions: nothing to do";
        return;
    }
    // Does nothing while the lock from addActions() is still held. After an earlier end has
    // released it, it is taken anew here, before a step can write.
    if (!_lockGameFolder())
        return;
    m_started = true;
    if (!m_queue.empty())
        m_totalProgressTimer.start();
    run();
}

// The depth counts the steps whose run() is on the stack, including nested ones. If shutdown()
// comes while a step runs an event loop of its own, the deletion is made up for here once the
// outermost run() is back.
void Transactor::runAction(Action *action)
{
    ++m_runDepth;
    action->run();
    --m_runDepth;
    _deleteWhenIdle();
}

// Starts steps from the front of the queue until it is empty or something holds the loop: a pause,
// a wait for asynchronous steps, an error or a shutdown. It may be called at any time after
// start(); resume() and the last asynchronous success call it to go on where it stopped.
void Transactor::run()
{
    if (!m_started)
        return;
    bool started = false;
    while (!m_paused) {
        if (m_wait || m_queue.empty() || m_error || m_stopping)
            break;
        Action *action = m_queue.front();
        if (action->type() == kInstallType) {
            // A step that will refuse its program, or drop itself, asks no one's consent.
            auto *install = qobject_cast<InstallAction *>(action);
            // A step of the install type that is no InstallAction cannot be asked, so it is taken
            // to start a program and needs consent.
            const bool startsProgram = !install || install->startsProgram();
            if (startsProgram && m_installApproved) {
                emit startInstallAction();
            } else if (startsProgram) {
                // Consent is asked once for all installers of the transaction. The step stays at
                // the front of the queue while everything pauses; the resume() that follows calls
                // run() again, which finds m_installApproved set and lets this step and later
                // installers through.
                m_installApproved = true;
                m_paused = true;
                torrentSession()->pause();
                m_pool->pause();
                emit actionPause();
                emit installActionsStarted();
                return;
            }
        }
        // No step starts once the path leads to another folder: it would be told nothing of the
        // folder its player knows, and an installer is started by that path. An unpack is
        // checked too, though it marks the folder itself once it begins to write.
        const bool changesGameFolder = _mayChangeGameFolder(action);
        if ((changesGameFolder || qobject_cast<const ExtractAction *>(action)) && !_checkGameFolderInPlace())
            break;
        if (changesGameFolder) {
            QString markError;
            // The mark that the game needs repair has to be on the disk before the first write of
            // a transaction that brings the whole game. If it cannot be written, the step does not
            // start.
            if (!gameFolderChanges(m_gamePath, &markError)) {
                _fail(markError, QLatin1String(GameFolderRestoreType));
                break;
            }
        }
        m_queue.pop_front();
        if (action->isSync()) {
            // A synchronous step reports while its run() is still on the stack, and the loop
            // itself carries on afterwards, so the count is updated directly.
            connect(action, &Action::success, this, &Transactor::_onSyncActionSuccess, Qt::DirectConnection);
        } else {
            ++m_runningAsync;
            // Queued, so the handler, which may call run(), starts from the event loop and not
            // from inside the step that has just succeeded. The count goes up before the step
            // runs, so even one that finishes at once is counted.
            connect(action, &Action::success, this, &Transactor::_onAsyncActionSuccess, Qt::QueuedConnection);
        }
        connect(action, &Action::error, this, &Transactor::_onActionError);
        connect(this, &Transactor::actionPause, action, &Action::onPause);
        connect(this, &Transactor::actionResume, action, &Action::onResume);
        qint64 done = 0;
        qint64 total = 0;
        action->getProgress(done, total);
        m_progressDone += done;
        m_progressTotal += total;
        runAction(action);
        started = true;
        // Some steps learn their size only while they start, so one that gave a total of 0 is
        // asked again. With 0 of 0 before and 0 of 500 after, the total grows by 500. Where an
        // extracted size is declared, that figure is used for unpacking and the second reading is
        // left out.
        if (total == 0 && m_totalExtractedSize <= 0 && !m_stopping) {
            action->getProgress(done, total);
            m_progressDone += done;
            m_progressTotal += total;
        }
    }
    // The figures of the steps just started, all of them together.
    if (started && !m_stopping)
        emit progress(m_progressDone, m_progressTotal);
    _conclude();
}

// Called at the end of each run(), and goes on only when nothing is queued or running and this
// start has not ended yet. After an error it sends no signal, as _fail() has already told it.
void Transactor::_conclude()
{
    if (m_runningAsync > 0 || !m_queue.empty() || m_finished || m_stopping || !m_started)
        return;
    // Set before any signal goes out: a receiver that gets back into run() finds the transaction
    // ended and does not conclude it twice.
    m_finished = true;
    m_totalSteps = 0;
    m_completedSteps = 0;
    m_runningAsync = 0;
    m_installApproved = false;
    // The last step, too, may have written by the folder's name (an installer); and the game
    // started by its name must be the one written.
    if (!m_error && (!_checkGameFolderInPlace() || !_checkWrittenFoldersInPlace()))
        return;
    if (!m_error) {
        _settleGameFolder(Ending::Succeeded);
        _flushIncomingTraffic();
        emit success();
    }
}

// The one place where the folder's end is decided. Success makes the changes final and returns no
// failures; Failed and Stopped both put files back and return those that could not be restored.
QStringList Transactor::_settleGameFolder(Ending ending)
{
    if (ending == Ending::Succeeded) {
        _endGameFolderChanges();
        return {};
    }
    // Any other end leaves the game as the transaction found it: what its patches changed goes
    // back, the mark of a transaction that wrote the whole game stays (only a success removes it),
    // and the record tells what is on the disk then.
    const QStringList failures = _restoreGameFiles();
    _saveInstallRecord();
    return failures;
}

void Transactor::_fail(const QString &desc, const QString &errorType)
{
    // Set before the files go back: errors that steps raise while being cancelled are then dropped
    // by _onActionError(), and run() starts nothing more.
    m_error = true;
    // The game is back as it was before the error is told: a caller may start the next
    // transaction on the game folder at once.
    const QStringList failures = _settleGameFolder(Ending::Failed);
    _flushIncomingTraffic();
    // Told before the error itself, so a receiver of error already knows which files are not as
    // they were.
    if (!failures.isEmpty())
        emit gameFilesNotRestored(failures);
    emit error(desc, errorType);
}

// Makes the changes final in one of two ways. The first lets the backup write the record and end
// the journal or mark in one go; if that is not possible or fails, the steps are done one after
// another below, in an order that can be interrupted.
void Transactor::_endGameFolderChanges()
{
    // Tied to the kind of transaction and not to m_repairMarked: bringing the whole game
    // successfully also removes a mark left by an earlier attempt.
    const bool dropMark = m_bringsWholeGame && !m_gamePath.isEmpty();
    const bool journal = m_backup && !m_backup->isEmpty();
    // The record of the new files goes through the journal folder while the mark or the journal is
    // still there: a process ended on the way leaves an end that the next start finishes.
    if ((m_repairMarked || journal) && gameFolderFd() >= 0) {
        // When only the mark was set, no patch has made a journal, so a backup object is made just
        // for this ending.
        std::unique_ptr<GameFolderBackup> own;
        if (!journal)
            own = std::make_unique<GameFolderBackup>(m_gamePath, gameFolderFd());
        GameFolderBackup &backup = journal ? *m_backup : *own;
        if (backup.conclude(_installRecord().contents(), dropMark)) {
            // The contents of the record are already in place, so the delayed save has nothing
            // left to do and is cancelled.
            m_recordSaveTimer.stop();
            _installRecord().written();
            return;
        }
    }
    // Otherwise the record reaches the disk while the journal can still put the old files back: a
    // process ended in between leaves the two in agreement.
    _saveInstallRecord();
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::TransactionConclude, m_gamePath);
    if (m_backup)
        m_backup->drop();
    if (dropMark)
        GameFolderBackup::dropRepairMark(m_gamePath, gameFolderFd());
}

// Only counts: the loop in run() that started the step is still active and takes the next one
// itself.
void Transactor::_onSyncActionSuccess()
{
    if (m_stopping)
        return;
    ++m_completedSteps;
    emit totalProgress(m_completedSteps, m_totalSteps);
}

// Counts the finished step and, when it was the last one running, lifts the wait and goes on. With
// two downloads and a wait step after them, the first success takes the count from 2 to 1 and
// changes nothing else; the second takes it to 0 and run() starts what comes after the wait.
void Transactor::_onAsyncActionSuccess()
{
    if (m_stopping)
        return;
    auto *action = qobject_cast<Action *>(sender());
    if (action && action->type() == kInstallType)
        emit installActionsFinished();
    ++m_completedSteps;
    emit totalProgress(m_completedSteps, m_totalSteps);
    if (--m_runningAsync <= 0) {
        m_runningAsync = 0;
        m_wait = false;
        // The figures belong to one group of steps; the next group counts from zero.
        m_progressDone = 0;
        m_progressTotal = 0;
        run();
    }
}

void Transactor::_onActionError(QString desc, QString errorType)
{
    if (m_stopping)
        return;
    auto *action = qobject_cast<Action *>(sender());
    if (action && action->type() == kInstallType)
        emit installActionsFailed();
    // Only the first error ends the transaction and is told. Later ones come from steps that were
    // still running when it failed, though a failed installer is still announced above.
    if (!m_error)
        _fail(desc, errorType);
}

// Tells the refusals of _lockGameFolder() from failures of a step. A folder that was moved during
// the work is not among them, because by then steps may have changed files.
bool Transactor::isGameFolderRefusal(const QString &errorType)
{
    return errorType == QLatin1String(GameFolderBusyType) || errorType == QLatin1String(GameFolderUnlockableType)
        || errorType == QLatin1String(GameFolderBlockedType);
}

int Transactor::gameFolderFd()
{
    // Opened once: whatever takes the game folder's place afterwards is not it.
    if (m_gameFd < 0 && !m_gamePath.isEmpty())
        m_gameFd = VantelSDK::GameFolderLock::openFolder(m_gamePath);
    return m_gameFd;
}

// The caller owns the copy and has to close it. Unlike gameFolderFd() this opens nothing: it gives
// -1 when the folder is not held yet, and -1 when the copy fails.
int Transactor::duplicateGameFolderFd() const
{
    const int fd = m_gameFd;
    return fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
}

// Gives the path as seen through the open folder descriptor, so that it leads to the same folder
// even if another one takes over the name. A path outside both folders, or in a folder that cannot
// be opened, comes back unchanged.
QString Transactor::heldPath(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    // The deeper folder first, should one lie inside the other.
    const bool inTemp = !m_gameTempPath.isEmpty() && isInside(clean, QDir::cleanPath(m_gameTempPath));
    const bool inGame = !m_gamePath.isEmpty() && isInside(clean, QDir::cleanPath(m_gamePath));
    // With the game in /g and the update folder in /g/tmp, /g/tmp/a lies in both, and the longer
    // name /g/tmp wins. With the update folder /t and the game in /t/g, the path /t/g/a goes
    // through the game folder for the same reason.
    if (inTemp && (!inGame || m_gameTempPath.size() >= m_gamePath.size())) {
        if (gameTempFolderFd() < 0)
            return path;
        m_heldTemp.hold(m_tempFd, m_gameTempPath);
        return m_heldTemp.below(path);
    }
    if (!inGame || gameFolderFd() < 0)
        return path;
    m_held.hold(m_gameFd, m_gamePath);
    return m_held.below(path);
}

// Opens the update folder on first need and creates it if the first attempt fails. When it cannot
// be had at all, m_tempFd stays at -1 and the next call tries again.
int Transactor::gameTempFolderFd()
{
    if (m_tempFd >= 0 || m_gameTempPath.isEmpty())
        return m_tempFd;
    // Opened once: whatever takes the folder's place afterwards is not it.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    // The closing slash has to go, since with it the system would follow a link in the last place
    // in spite of O_NOFOLLOW.
    const QByteArray name = QFile::encodeName(QDir::cleanPath(m_gameTempPath));
    int fd = ::open(name.constData(), flags);
    if (fd < 0 && VantelSDK::OwnFolder::make(m_gameTempPath))
        fd = ::open(name.constData(), flags);
    if (fd < 0)
        qCWarning(lcTransactor) << "Can't open the update folder" << m_gameTempPath << std::strerror(errno);
    m_tempFd = fd;
    return fd;
}

// Brings a path made by heldPath() back to the folder's name. Records, messages and comparisons
// with m_gamePath need this form, and steps may hand in either.
QString Transactor::namedPath(const QString &path)
{
    return VantelSDK::HeldFolder::shown(path);
}

QStringList Transactor::_heldPaths(QStringList paths)
{
    // The record names the files by the folder's name and takes what they are through the folder.
    for (QString &path : paths)
        path = heldPath(namedPath(path));
    return paths;
}

// Takes over the descriptor, which the Transactor closes from now on. The old lock belonged to the
// old descriptor and is released with it; the next _lockGameFolder() locks the new one. Call it
// after setGamePath(), which closes the held descriptor when the path changes.
void Transactor::adoptGameFolder(int folderFd)
{
    m_held.release();
    if (m_gameFd >= 0) {
        m_folderLock.unlock();
        ::close(m_gameFd);
    }
    m_gameFd = folderFd;
}

namespace {

// What stands at the name of a folder that was moved or replaced.
QString whatStandsAt(const QString &folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    // The link is tested first, because a dangling one does not count as existing and would be
    // reported as nothing. The cleaned path matters here as well: a closing slash would lead to
    // the link's target.
    return info.isSymLink() ? Transactor::tr("a link to %1 stands in its place").arg(QDir::toNativeSeparators(info.symLinkTarget()))
        : info.exists()     ? Transactor::tr("another folder stands in its place")
                            : Transactor::tr("nothing stands in its place");
}

} // namespace

QString Transactor::folderReplacedMessage(const QString &folder)
{
    // Both values are filled in by one call of arg(), so a folder name that itself holds a percent
    // sign and a digit is not taken for a place to fill.
    return tr("The folder %1 of the game was moved or replaced while the launcher was changing the game: %2. The "
              "launcher wrote nothing through it. Put the game's folder back at %1, then try again.")
        .arg(QDir::toNativeSeparators(folder), whatStandsAt(folder));
}

// Compares device and inode of the open folder with those of whatever its name leads to now.
// stat() follows links, so a name that reaches the same folder through a link still counts as in
// place. The message is written only on a false result and may be null.
bool Transactor::isGameFolderInPlace(const QString &gameFolder, int folderFd, QString *message)
{
    struct stat held {};
    struct stat named {};
    if (::fstat(folderFd, &held) == 0 && ::stat(QFile::encodeName(QDir::cleanPath(gameFolder)).constData(), &named) == 0
        && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        return true;
    const QString now = whatStandsAt(gameFolder);
    if (message)
        *message = tr("The game folder %1 was moved or replaced while the launcher was changing it: %2. The launcher "
                      "stopped and wrote nothing there. Put the game's folder back at %1, then try again.")
                       .arg(QDir::toNativeSeparators(gameFolder), now);
    return false;
}

// Also true when there is nothing to compare, with no game path or a folder that cannot be opened.
// On false the transaction has already failed and its changes have been put back, so the caller
// just stops.
bool Transactor::_checkGameFolderInPlace()
{
    QString message;
    if (m_gamePath.isEmpty() || gameFolderFd() < 0 || isGameFolderInPlace(m_gamePath, m_gameFd, &message))
        return true;
    _failMoved(message);
    return false;
}

// Checks the folders below the game folder that recorded files went into, as one of them may have
// been swapped while the game folder itself stayed. False means that the transaction has already
// been failed.
bool Transactor::_checkWrittenFoldersInPlace()
{
    if (m_gamePath.isEmpty() || gameFolderFd() < 0 || m_writtenFolders.isEmpty())
        return true;
    // Each folder and every one above it, the upper ones first.
    QSet<QString> folders;
    for (const QString &folder : qAsConst(m_writtenFolders)) {
        QString current;
        // The folder data/maps/x adds data, data/maps and data/maps/x, and the set keeps a parent
        // shared by several folders only once.
        for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            current += (current.isEmpty() ? QString() : QStringLiteral("/")) + part;
            folders.insert(current);
        }
    }
    QStringList ordered = folders.values();
    // Sorted by depth, then by name, so when a whole branch was moved the message names its
    // topmost folder and not one deep inside.
    std::sort(ordered.begin(), ordered.end(), [](const QString &a, const QString &b) {
        const int depthA = a.count(QLatin1Char('/'));
        const int depthB = b.count(QLatin1Char('/'));
        return depthA != depthB ? depthA < depthB : a < b;
    });
    const QString root = VantelSDK::HeldFolder::pathOf(m_gameFd);
    for (const QString &relative : qAsConst(ordered)) {
        // Opened from the held game folder, so this is the folder as the transaction sees it, to
        // be compared with what the name leads to. errno has to be read at once, before another
        // call changes it.
        const int fd = VantelSDK::HeldFolder::openBelow(root, relative);
        if (fd < 0 && errno == ENOENT)
            continue; // removed by the transaction itself after it wrote there
        struct stat held {};
        const bool heldOk = fd >= 0 && ::fstat(fd, &held) == 0;
        if (fd >= 0)
            ::close(fd);
        const QString named = QDir(m_gamePath).filePath(relative);
        struct stat st {};
        // lstat() is used here, unlike for the game folder itself: a link in place of a subfolder
        // counts as replaced even if it leads to the same folder.
        if (heldOk && ::lstat(QFile::encodeName(named).constData(), &st) == 0 && S_ISDIR(st.st_mode)
            && st.st_dev == held.st_dev && st.st_ino == held.st_ino)
            continue;
        _failMoved(folderReplacedMessage(named));
        return false;
    }
    return true;
}

void Transactor::_failMoved(const QString &message)
{
    qCCritical(lcTransactor).noquote() << message;
    // What the transaction changed goes back into the folder it holds.
    _fail(message, QLatin1String(GameFolderMovedType));
}

// Takes the lock that keeps other launchers off the folder until the transaction ends. A second
// call while it is held does nothing. True means that the transaction may go on, which includes
// having no game path or a folder that cannot be opened; false means that an error has already
// been sent.
bool Transactor::_lockGameFolder()
{
    if (m_gamePath.isEmpty() || m_folderLock.isLocked())
        return true;
    QString why;
    if (m_gameFd < 0)
        m_gameFd = VantelSDK::GameFolderLock::openFolder(m_gamePath, &why);
    if (m_gameFd < 0) {
        // A folder that cannot be opened fails the first step that needs it.
        qCWarning(lcTransactor).noquote() << why;
        return true;
    }
    // Goes through _fail(), whose error signal runs _onFinished(), so a lock taken before the
    // refusal is released again.
    const auto refuse = [this](const QString &message, const char *type) {
        _fail(message, QLatin1String(type));
        return false;
    };
    switch (m_folderLock.tryLock(m_gameFd, m_gamePath)) {
    case VantelSDK::GameFolderLock::State::Busy:
        qCWarning(lcTransactor).noquote() << m_folderLock.errorString();
        return refuse(tr("Another launcher is updating this game. Try again once it has finished."), GameFolderBusyType);
    case VantelSDK::GameFolderLock::State::Unsupported:
        // Unlocked, another launcher could change the folder at the same time.
        qCCritical(lcTransactor).noquote() << m_folderLock.errorString();
        return refuse(tr("The launcher could not lock the game folder %1, nor keep a lock of its own for it, so it "
                         "changed nothing there (%2). Make sure the launcher can write to its runtime folder, then "
                         "try again.")
                          .arg(QDir::toNativeSeparators(m_gamePath), m_folderLock.errorString()),
                      GameFolderUnlockableType);
    case VantelSDK::GameFolderLock::State::Failed:
        qCWarning(lcTransactor).noquote() << m_folderLock.errorString();
        return true;
    default:
        break;
    }
    if (m_folderLock.isOwnLock())
        qCWarning(lcTransactor).noquote() << m_folderLock.errorString() << "-"
                                          << VantelSDK::GameFolderLock::ownLockNote(m_gamePath);
    // Looked at only after the lock is held, so no other launcher that respects the lock is
    // working on the journal folder meanwhile.
    if (VantelSDK::UpdateJournal::isBlocked(m_gamePath)) {
        const QString message = GameFolderBackup::blockedJournalMessage(m_gamePath);
        qCCritical(lcTransactor).noquote() << message;
        return refuse(tr("The game folder holds a file %1 of its own where the launcher keeps what an update "
                         "changes, so the launcher cannot install, update or repair the game while it is there; it "
                         "left the file as it is. If you put that file there, move it out of the game folder, then "
                         "try again. If it came with the game, trying again will not help: please contact support.")
                          .arg(QDir::toNativeSeparators(VantelSDK::UpdateJournal::folderOf(m_gamePath))),
                      GameFolderBlockedType);
    }
    return true;
}

// Runs after success and after error alike. The record is saved while the folder is still locked,
// because another launcher may read it as soon as the lock is gone.
void Transactor::_onFinished()
{
    _saveInstallRecord();
    // Every change of the transaction is on the disk or back as it was.
    m_folderLock.unlock();
    m_phase.clear();
    emit phaseChanged(m_phase);
    emit finished();
}

// Stops new steps through m_paused, halts torrents and transfers, and tells the running steps. The
// lock and the journal stay as they are, since the transaction is not over.
void Transactor::pause()
{
    if (m_stopping)
        return;
    m_paused = true;
    torrentSession()->pause();
    // No HTTP traffic while paused: the transfers keep their verified parts for the resume.
    m_pool->pause();
    emit actionPause();
    _updateStalled();
}

void Transactor::resume()
{
    if (m_stopping)
        return;
    m_paused = false;
    torrentSession()->resume();
    m_pool->resume();
    emit actionResume();
    _updateStalled();
    // Comes last, so that a step started now finds the session and the pool running again. This is
    // also how the consent to installers that run() asked for is given.
    run();
}

void Transactor::p2pChange()
{
    // Without a session nothing needs changing: torrentSession() reads the setting itself when it
    // makes one.
    if (!m_torrents || m_stopping)
        return;
    const bool enabled = p2pEnabled();
    qCDebug(lcTransactor) << (enabled ? "Torrent session: Enabling p2p mode." : "Torrent session: Disabling p2p mode.");
    // A transaction the user paused stays paused.
    m_torrents->setP2pEnabled(enabled, !m_paused);
}

bool Transactor::p2pEnabled()
{
    return VantelSDK::VApplication::instance().settingsManager()->p2pEnabled();
}

// Ends the transaction without a success or error signal and has the object delete itself, so it
// must live on the heap and not be used afterwards. A second call does nothing.
void Transactor::shutdown()
{
    if (m_stopping)
        return;
    qCDebug(lcTransactor) << "shutdown";
    // Set before the steps are stopped: the handlers return early from here on, so the signals of
    // stopping steps neither start a new step nor report an error.
    m_stopping = true;
    m_paused = false;
    m_statsTimer.stop();
    m_totalProgressTimer.stop();
    if (m_torrents)
        m_torrents->pause();
    const auto actions = findChildren<Action *>(QString(), Qt::FindDirectChildrenOnly);
    for (Action *action : actions)
        action->stop();
    m_pool->abortAll();
    m_transfers.clear();
    _updateStalled();
    // Only after steps and transfers have been stopped, so that nothing writes over the files
    // being put back; the lock is held until this is done.
    _settleGameFolder(Ending::Stopped);
    m_folderLock.unlock();
    _deleteWhenIdle();
}

void Transactor::_deleteWhenIdle()
{
    // A step inside a local event loop (an extraction) is still on the stack: the deletion waits
    // until its run() has returned, so it never happens under it.
    if (m_stopping && m_runDepth == 0)
        deleteLater();
}

// ---- progress and counters ----

void Transactor::_onActionProgressChanged(qint64 doneChange, qint64 totalChange)
{
    if (m_stopping)
        return;
    m_progressDone += doneChange;
    m_progressTotal += totalChange;
    if (m_phase == QLatin1String("Unpacking") && m_totalExtractedSize > 0)
        m_progressTotal = m_totalExtractedSize;
    emit progress(m_progressDone, m_progressTotal);
    if (doneChange > 0)
        m_incomingTraffic += doneChange;
}

void Transactor::_flushIncomingTraffic()
{
    if (m_incomingTraffic <= 0)
        return;
    const qint64 traffic = m_incomingTraffic;
    // Cleared before the signal, so what is counted while a receiver works is kept for the next
    // time and not wiped out.
    m_incomingTraffic = 0;
    emit currentIncomingTraficChanged(traffic);
}

void Transactor::_onUpdateTorrentStats()
{
    // One status and peer read per torrent serves the statistics and the steps' checks.
    const TorrentSession::Totals totals = torrentSession()->poll();
    // When the poll saw no torrent the last peer and seed counts stay, and getPeersCount() and
    // getSeedsCount() go on returning them.
    if (totals.anyTorrent) {
        m_peers = totals.peers;
        m_seeds = totals.seeds;
    }
    _flushIncomingTraffic();
    emit torrentStatsUpdated();
    // Asked after the signal because one of its receivers may have called shutdown().
    if (m_stopping)
        return;
    emit torrentStats1(totals.status, totals.peerList);
    emit torrentStats(totals.downloadTraffic, totals.uploadTraffic);
}

void Transactor::_updateTotalProgress()
{
    emit totalProgress(m_completedSteps, m_totalSteps);
}

void Transactor::setPhase(const QString &phase)
{
    m_phase = phase;
    emit phaseChanged(phase);
}

QString Transactor::getPhase() const { return m_phase; }

// Keeps the latest speed per address and adds all of them up anew. With a at 100 and b at 50 the
// sum is 150; when a reports 0 it drops to 50. The finished sum goes into an atomic value, so
// reading it does not touch the map.
void Transactor::setFileDownloadSpeed(const QString &url, double speed)
{
    m_speeds.insert(url, speed);
    double sum = 0;
    for (double value : qAsConst(m_speeds))
        sum += value;
    m_speedSum = sum;
}

double Transactor::getFileDownloadsSpeed() const
{
    return m_paused ? 0.0 : m_speedSum.load();
}

void Transactor::setTotalExtractedSize(qint64 size)
{
    if (size == m_totalExtractedSize)
        return;
    m_totalExtractedSize = size;
    emit totalExtractedSize(size);
}

qint64 Transactor::totalExtractedSize() const { return m_totalExtractedSize; }

// Holds the loop only while asynchronous steps are running. m_wait is cleared by the last of them,
// so set with none running it would never be lifted and run() would stay stuck.
void Transactor::setWaitActions()
{
    if (m_runningAsync > 0)
        m_wait = true;
}

void Transactor::ExtractionActionCountIncr() { ++m_extractionCount; }
void Transactor::patchCountIncr() { ++m_patchCount; }

void Transactor::appliedPatchCountIncr()
{
    ++m_appliedPatchCount;
    emit appliedPatchCountChanged(m_appliedPatchCount, m_patchCount);
}

int Transactor::getExtractionActionCount() const { return m_extractionCount; }
int Transactor::getPatchCount() const { return m_patchCount; }
int Transactor::getAppliedPatchCount() const { return m_appliedPatchCount; }
qint64 Transactor::getProgressDone() const { return m_progressDone; }
qint64 Transactor::getProgressTotal() const { return m_progressTotal; }
int Transactor::getPeersCount() const { return m_peers; }
int Transactor::getSeedsCount() const { return m_seeds; }
bool Transactor::isTransactorPaused() const { return m_paused; }
bool Transactor::isReversed() const { return m_reversed; }
bool Transactor::isStopping() const { return m_stopping; }

QString Transactor::gamePath() const { return m_gamePath; }
// A new path gives up the lock and the descriptor of the old folder; the same path keeps both. The
// record and the install steps are set up again on their next use, because they were tied to the
// earlier folder.
void Transactor::setGamePath(const QString &gamePath)
{
    if (gamePath != m_gamePath && m_gameFd >= 0) {
        m_held.release();
        m_folderLock.unlock();
        ::close(m_gameFd);
        m_gameFd = -1;
    }
    m_gamePath = gamePath;
    m_recordReady = false;
    m_installSteps.reset();
}
QString Transactor::gameTempPath() const { return m_gameTempPath; }
void Transactor::setGameTempPath(const QString &gameTempPath)
{
    if (gameTempPath != m_gameTempPath && m_tempFd >= 0) {
        m_heldTemp.release();
        ::close(m_tempFd);
        m_tempFd = -1;
    }
    m_gameTempPath = gameTempPath;
    // Held from here when it is there already (the facade makes it before the transaction).
    if (!m_gameTempPath.isEmpty() && m_tempFd < 0) {
        // Opens the folder only if it exists; creating it is left to gameTempFolderFd().
        // O_NOFOLLOW makes a link in its place fail here, which leaves the descriptor at -1.
        const int fd = ::open(QFile::encodeName(QDir::cleanPath(m_gameTempPath)).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            m_tempFd = fd;
    }
    m_recordReady = false;
    // The list of kept downloads belongs to the old folder and is loaded again from the new one
    // when needed.
    m_downloaded.reset();
}
DownloadsPool *Transactor::getDownloadsPool() const { return m_pool; }

void Transactor::setTransferState(const QObject *transfer, TransferState state)
{
    // An idle transfer leaves the map. The key is a bare address, so a transfer has to report Idle
    // before it is destroyed, or its last state would go on counting in _updateStalled().
    if (state == TransferState::Idle)
        m_transfers.remove(transfer);
    else
        m_transfers.insert(transfer, state);
    _updateStalled();
}

// Folds the states of the transfers into one and sends a signal only when the answer changes. Idle
// and Receiving clear the stall and Stalled sets it; any other state keeps the last answer, so an
// attempt in between does not make the display flicker.
void Transactor::_updateStalled()
{
    TransferState state = TransferState::Idle;
    for (TransferState each : qAsConst(m_transfers))
        state = combined(state, each);
    bool stalled = m_stalled;
    if (m_paused || m_stopping || state == TransferState::Idle || state == TransferState::Receiving)
        stalled = false;
    else if (state == TransferState::Stalled)
        stalled = true;
    if (stalled == m_stalled)
        return;
    m_stalled = stalled;
    qCInfo(lcTransactor) << (stalled ? "No data arrive; the transfers try again" : "The stall is over");
    emit stalledChanged(stalled);
}
TorrentSession *Transactor::torrentSession()
{
    // Made on first use, and with the P2P setting as it is at that moment; later changes arrive
    // through p2pChange().
    if (!m_torrents) {
        m_torrents = std::make_unique<TorrentSession>(TorrentSession::Options::fromDeployment(engineSettings.port()),
                                                      p2pEnabled());
        qCInfo(lcTransactor) << "P2P enabled" << p2pEnabled();
    }
    return m_torrents.get();
}
TorrentConfigManager *Transactor::torrentConfigManager() const { return m_configManager.get(); }
ExtractorManager *Transactor::extractorManager() const { return m_extractorManager; }

// Hands the folders to the record on first use after a path has changed. This may open the game
// folder, so a caller that merely wants to save pending changes uses m_record directly.
InstallRecord &Transactor::_installRecord()
{
    if (!m_recordReady) {
        m_recordReady = true;
        m_record.setFolders({{QStringLiteral("game"), m_gamePath},
                             {QStringLiteral("game_temp"), m_gameTempPath},
                             {QStringLiteral("engine_temp"), engineTempFolder()}});
        m_record.setGameFolderFd(gameFolderFd());
    }
    return m_record;
}

void Transactor::recordInstalledFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    for (const QString &path : paths) {
        const QString relative = _gameRelative(path);
        if (!relative.isEmpty()) {
            // Remembered for _checkWrittenFoldersInPlace(). With the game in /g, the file
            // /g/data/a.pak gives data, while /g/a.pak gives a single dot, the game folder itself,
            // which has its own check.
            const QString folder = QFileInfo(relative).path();
            if (folder != QLatin1String("."))
                m_writtenFolders.insert(folder);
        }
    }
    _installRecord().add(_heldPaths(paths));
    // Many small steps (a file each) are written together.
    if (!m_recordSaveTimer.isActive())
        m_recordSaveTimer.start();
}

// The counterpart of recordInstalledFiles(), for files whose recorded state no longer holds. It
// shares the same delayed save.
void Transactor::forgetChangedFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    _installRecord().forgetChanged(_heldPaths(paths));
    if (!m_recordSaveTimer.isActive())
        m_recordSaveTimer.start();
}

void Transactor::_saveInstallRecordInPlace()
{
    // While a journal keeps the files a patch replaces, the record on the disk stays the one of
    // those files: a failure, or a process ended, puts them back and has no record to write then
    // (on a full disk it could not). The new record goes in place with the journal's end.
    if (m_backup && !m_backup->isEmpty())
        return;
    _saveInstallRecord();
}

void Transactor::_saveInstallRecord()
{
    m_recordSaveTimer.stop();
    if (m_record.hasUnsavedChanges() && !m_record.save())
        qCWarning(lcTransactor) << "The install record could not be saved; its new files count for this run only";
}

InstallRecord::Verdict Transactor::installedFileVerdict(const QString &path)
{
    return _installRecord().check(_heldPaths({path}).constFirst());
}

// ---- install steps ----

InstallSteps &Transactor::_installSteps()
{
    // Made on first use and dropped by setGamePath(), so it fits the current game folder.
    if (!m_installSteps)
        m_installSteps = std::make_unique<InstallSteps>(m_gamePath, gameFolderFd());
    return *m_installSteps;
}

// Gives the path below the game folder, or an empty string for one outside it and for the game
// folder itself. With the game in /g, /g/redist/setup.exe becomes redist/setup.exe. Records use
// this form, which stays right when the game folder has another name.
QString Transactor::_gameRelative(const QString &path) const
{
    const QString root = QDir::cleanPath(m_gamePath);
    const QString clean = QDir::cleanPath(namedPath(path));
    if (m_gamePath.isEmpty() || !clean.startsWith(root + QLatin1Char('/')))
        return QString();
    return clean.mid(root.size() + 1);
}

// Settles which installers belong to the target build. A document that names installers sets the
// list for that build; one that names none gets the recorded steps that have not run yet added at
// its end. Without a target build there is nothing to compare with. False means that an error has
// been sent.
bool Transactor::_planInstallSteps(std::vector<Action *> &list)
{
    if (m_targetBuild < 0 || m_gamePath.isEmpty())
        return true;
    InstallSteps &steps = _installSteps();
    QList<InstallSteps::Step> listed;
    bool ownSteps = false;
    for (Action *action : list) {
        if (auto *install = qobject_cast<InstallAction *>(action)) {
            ownSteps = true;
            const QString program = _gameRelative(install->program());
            if (!program.isEmpty())
                listed.append({program, install->arguments()});
        }
    }
    // Decided by the presence of an install step and not by the list: installers outside the game
    // folder are not recorded, yet they still count as the document's own.
    if (ownSteps) {
        steps.setSteps(m_targetBuild, listed);
        steps.save();
        return true;
    }
    if (steps.isUnconfirmed(m_targetBuild)) {
        // Ending as done could skip an installer the build needs.
        qCCritical(lcTransactor) << "The install steps of build" << m_targetBuild
                                 << "are unconfirmed and the document names none";
        emit error(tr("The game's installers could not be confirmed: the launcher cannot verify its record of "
                      "which installers of the game have run, and the update service did not name them."),
                   QString::fromLatin1(InstallStepsUnconfirmedType));
        return false;
    }
    // Without redistributables of its own, the steps of the build that have not run follow the
    // game's files; each still runs only when it has not run before as it is then. One whose
    // program the game folders refuse can never run: it would fail every repair.
    QList<InstallSteps::Step> missing;
    for (const InstallSteps::Step &step : steps.notCompleted(m_targetBuild)) {
        QString reason;
        if (confinedFileName(QDir(m_gamePath).filePath(step.program), &reason).isEmpty()) {
            qCWarning(lcTransactor).noquote() << "Install step of build" << m_targetBuild << "dropped, it can never run:"
                                              << reason;
            steps.dropNotCompleted(m_targetBuild, step);
            continue;
        }
        missing.append(step);
    }
    steps.save();
    if (missing.isEmpty())
        return true;
    qCInfo(lcTransactor) << "Build" << m_targetBuild << "has" << missing.size() << "install steps to run";
    // The installers lie among the files that the earlier steps bring, so those steps have to be
    // finished first.
    if (Action *wait = Action::createWaitAction(this, list)) {
        list.push_back(wait);
        ++m_totalSteps;
    }
    for (const InstallSteps::Step &step : missing) {
        auto *install = new InstallAction(this, kInstallType, QDir(m_gamePath).filePath(step.program), step.arguments);
        // The step then skips itself when the same program has run before; the check is made when
        // its turn comes, as the earlier steps may still replace the file.
        install->setOnlyWhenNotRun(true);
        connect(install, &Action::progressChanged, this, &Transactor::_onActionProgressChanged);
        list.push_back(install);
        ++m_totalSteps;
    }
    return true;
}

// Saved at once and not at the end, so an installer that has run stays recorded even if a later
// step fails. Programs outside the game folder and documents without a target build are not
// recorded.
void Transactor::installStepSucceeded(const QString &program, const QString &arguments, const QByteArray &digest)
{
    const QString relative = _gameRelative(program);
    if (relative.isEmpty() || m_targetBuild < 0)
        return;
    InstallSteps &steps = _installSteps();
    steps.setCompleted(m_targetBuild, {relative, arguments}, digest);
    steps.save();
}

void Transactor::dropInstallStep(const QString &program, const QString &arguments)
{
    const QString relative = _gameRelative(program);
    if (relative.isEmpty() || m_targetBuild < 0)
        return;
    InstallSteps &steps = _installSteps();
    steps.dropNotCompleted(m_targetBuild, {relative, arguments});
    steps.save();
}

// Asks with program, arguments and digest but without a build number. An installer already run for
// another build can match, while a changed file with the same name has a different digest.
bool Transactor::installStepHasRun(const QString &program, const QString &arguments, const QByteArray &digest)
{
    const QString relative = _gameRelative(program);
    return !relative.isEmpty() && _installSteps().hasRun({relative, arguments}, digest);
}

void Transactor::refuseInstallStep()
{
    emit installStepRefused();
}

// ---- what the transaction changes in the game folder ----

bool Transactor::keepGameFilesFor(const QString &folderToPatch, const QString &patchFolder, QString *error)
{
    // A transaction that brings the whole game has nothing to put back: what its patches would keep
    // is what its own unpacking wrote, never a state of the game.
    if (m_gamePath.isEmpty() || m_bringsWholeGame)
        return true;
    if (!m_backup)
        m_backup = std::make_unique<GameFolderBackup>(m_gamePath, gameFolderFd());
    m_backup->setTargetBuild(m_stampedBuild);
    // The first callback keeps the paths named by the patch inside the allowed folders; the second
    // tells whether a file is still as the launcher installed it, which decides whether it can
    // count as the launcher's own again after a restore.
    return m_backup->keepForPatch(
        namedPath(folderToPatch), patchFolder, [this](const QString &path) { return confinedFileName(path); },
        [this](const QString &path) { return installedFileVerdict(path) == InstallRecord::Verdict::Unchanged; },
        error);
}

QStringList Transactor::_restoreGameFiles()
{
    if (!m_backup || m_backup->isEmpty())
        return {};
    // No patch may still write while the files go back.
    const auto actions = findChildren<Action *>(QString(), Qt::FindDirectChildrenOnly);
    // Verify steps are cancelled along with the patches, before restore() touches the first file.
    for (Action *action : actions) {
        if (auto *patch = qobject_cast<PatchAction *>(action))
            patch->cancelWork();
        else if (auto *verify = qobject_cast<VerifyAction *>(action))
            verify->cancelWork();
    }
    const GameFolderBackup::Outcome outcome = m_backup->restore();
    // The files the patches added are gone again; the launcher's own files are its own again, as
    // they were.
    forgetChangedFiles(outcome.added);
    if (!outcome.restoredInstalled.isEmpty())
        _installRecord().add(_heldPaths(outcome.restoredInstalled));
    return outcome.failures;
}

// To be called before the first write of a step. It marks the folder once, and only when the whole
// game is being brought and the path lies in the game folder; in other cases it returns true
// without doing anything. error must point to a string, as it is read for the log when marking
// fails.
bool Transactor::gameFolderChanges(const QString &path, QString *error)
{
    if (!m_bringsWholeGame || m_repairMarked || m_gamePath.isEmpty()
        || !isInside(QDir::cleanPath(namedPath(path)), QDir::cleanPath(m_gamePath)))
        return true;
    if (!GameFolderBackup::markRepairRequired(m_gamePath, error, gameFolderFd(), m_stampedBuild)) {
        qCCritical(lcTransactor).noquote() << *error;
        return false;
    }
    m_repairMarked = true;
    return true;
}

// Decides whether run() has to check and mark the folder before the step. Only steps known to
// leave it alone are let off; any other type, a new one included, counts as changing it.
bool Transactor::_mayChangeGameFolder(const Action *action) const
{
    const QString type = action->type();
    if (type == QLatin1String("wait_actions") || type == QLatin1String("wait") || type == QLatin1String("extracted_size")
        || type == QLatin1String("request"))
        return false;
    // An unpack checks its archive against the folder first, and tells when it begins to write.
    if (qobject_cast<const ExtractAction *>(action))
        return false;
    // A download writes its (confined) target only; a refused one writes nothing.
    if (const auto *download = qobject_cast<const DownloadAction *>(action))
        return !download->targetFile().isEmpty() && isInside(download->targetFile(), QDir::cleanPath(m_gamePath));
    return true;
}

// Works without a Transactor. A folder that cannot be opened gives an empty outcome, with no
// journal found and no failures.
GameFolderBackup::Outcome Transactor::recoverGameFolder(const QString &gameFolder)
{
    const int gameFd = VantelSDK::GameFolderLock::openFolder(gameFolder);
    if (gameFd < 0)
        return {};
    const GameFolderBackup::Outcome outcome = _recoverGameFolder(gameFolder, gameFd);
    ::close(gameFd);
    return outcome;
}

GameFolderBackup::Outcome Transactor::_recoverGameFolder(const QString &gameFolder, int gameFd)
{
    // Held until the record, too, is written (the put-back takes the same lock of this process).
    VantelSDK::GameFolderLock lock;
    lock.tryLock(gameFd, gameFolder);
    // A transaction that had succeeded is ended first: nothing of it is put back.
    if (lock.isLocked() && GameFolderBackup::concludeInterrupted(gameFolder, gameFd)) {
        GameFolderBackup::Outcome outcome;
        outcome.concluded = true;
        return outcome;
    }
    GameFolderBackup::Outcome outcome = GameFolderBackup::recover(gameFolder, gameFd);
    // With no journal nothing was moved, and after a refusal the files stayed as they were; in
    // both cases the record still fits the disk and is left alone.
    if (!outcome.journalFound || !outcome.refused.isEmpty())
        return outcome;
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), gameFolder}});
    record.setGameFolderFd(gameFd);
    // Files that the interrupted patch had added are gone and leave the record; the launcher's
    // files that came back enter it again with their present state.
    record.forgetChanged(outcome.added);
    record.add(outcome.restoredInstalled);
    if (record.hasUnsavedChanges() && !record.save())
        qCWarning(lcTransactor) << "The install record could not be saved after putting back" << gameFolder;
    return outcome;
}

// Without a game path the answer is false, and no step list is set up for an empty folder name.
void Transactor::checkInstallSteps()
{
    emit installStepsChecked(!m_gamePath.isEmpty() && _installSteps().isUnconfirmed());
}

// Answers with interruptedUpdateRecovered even when there was nothing to recover, with empty
// lists. If the lock is refused, the error signal is the answer. The lock stays held afterwards
// for the transaction that follows.
void Transactor::recoverInterruptedUpdate()
{
    if (m_stopping)
        return;
    if (!_lockGameFolder())
        return;
    GameFolderBackup::Outcome outcome;
    if (!m_gamePath.isEmpty() && gameFolderFd() >= 0 && VantelSDK::UpdateJournal::exists(m_gamePath)) {
        outcome = _recoverGameFolder(m_gamePath, gameFolderFd());
        // What the record held of the folder may have changed on the disk.
        m_recordReady = false;
    }
    emit interruptedUpdateRecovered(outcome.failures, outcome.refused);
}

// Chooses how a broken end is handled, so it has to be set before the first step runs. True relies
// on a repair mark that only success removes; false relies on the journal of the files that
// patches replace.
void Transactor::setBringsWholeGame(bool whole) { m_bringsWholeGame = whole; }

// ---- downloads kept for a later transaction ----

void Transactor::setRepair(bool repair) { m_repair = repair; }
bool Transactor::isRepair() const { return m_repair; }

// True when the record in the update folder knows this file for this link. File and folder both go
// through the held descriptor, as in noteDownloaded(), so an entry is found under the form in
// which it was added.
bool Transactor::isDownloaded(const QString &file, const QString &link, HttpValidator *version)
{
    // The record is read and written in the folder the transaction holds.
    if (!m_downloaded)
        m_downloaded = std::make_unique<DownloadedFiles>(heldPath(m_gameTempPath));
    return m_downloaded->contains(heldPath(namedPath(file)), link, version);
}

void Transactor::noteDownloaded(const QString &file, const QString &link, const HttpValidator &version)
{
    if (!m_downloaded)
        m_downloaded = std::make_unique<DownloadedFiles>(heldPath(m_gameTempPath));
    m_downloaded->add(heldPath(namedPath(file)), link, version);
}

void Transactor::noteFinishedDownload(const QString &file, const QPair<qint64, qint64> &key)
{
    // Kept in memory for this run only. The key is the cleaned name, so /t/a//b and /t/a/b meet in
    // the same entry.
    m_finishedDownloads.insert(QDir::cleanPath(namedPath(file)), key);
}

// key may be null when only the yes or no matters; it is left untouched when the file is not
// known.
bool Transactor::finishedDownload(const QString &file, QPair<qint64, qint64> *key) const
{
    const auto found = m_finishedDownloads.constFind(QDir::cleanPath(namedPath(file)));
    if (found == m_finishedDownloads.cend())
        return false;
    if (key)
        *key = *found;
    return true;
}

// ---- BitTorrent ----

bool Transactor::addTorrent(const QByteArray &torrentData, const QString &torrentFileName, const QString &savePath,
                            lt::torrent_handle &handle)
{
    QString reason;
    // The save path comes from outside, so it is confined before a folder is created or the
    // session hears of it; an empty result covers every kind of refusal.
    const QString folder = confinedFileName(savePath, &reason);
    if (folder.isEmpty() || !createDirectory(folder)) {
        qCWarning(lcTransactor).noquote() << "Can't add torrent: save path" << savePath << reason;
        return false;
    }
    if (!torrentSession()->add(torrentData, TorrentSession::dataFileNameFor(torrentFileName), folder, p2pEnabled(),
                               handle, &reason)) {
        qCWarning(lcTransactor).noquote() << "Can't add torrent" << torrentFileName << ":" << reason;
        return false;
    }
    return true;
}

bool Transactor::addTorrent(const QString &torrentFileName, const QString &savePath, lt::torrent_handle &handle)
{
    // The torrent file is read through openFile() and so is confined as well. Its whole content is
    // read and the file closed before the session gets the data.
    std::unique_ptr<QFile> file(openFile(torrentFileName));
    if (!file || savePath.isEmpty()) {
        qCCritical(lcTransactor) << "Can't open torrent file";
        if (!file)
            qCWarning(lcTransactor) << torrentFileName << "is not opened";
        if (savePath.isEmpty())
            qCWarning(lcTransactor) << "Can't found path to save file from torrent";
        return false;
    }
    const QByteArray data = file->readAll();
    file->close();
    return addTorrent(data, torrentFileName, savePath, handle);
}

void Transactor::removeTorrent(const lt::torrent_handle &handle)
{
    if (m_torrents)
        m_torrents->remove(handle);
}

bool Transactor::torrentRemovalFinished(const lt::torrent_handle &handle) const
{
    // Without a session nothing is left to remove, so the answer is true; a step waiting for the
    // removal would otherwise wait for good.
    return !m_torrents || m_torrents->removalFinished(handle);
}

// ---- paths ----

QStringList Transactor::_roots() const
{
    QStringList roots;
    for (const QString &folder : {m_gamePath, m_gameTempPath, engineTempFolder()}) {
        // An empty root has to be left out: isInside() would compare with a single slash and
        // accept any absolute path.
        if (!folder.isEmpty() && QDir::isAbsolutePath(folder))
            roots << QDir::cleanPath(folder);
    }
    return roots;
}

// Maps the spellings used in documents to paths on this system. A name such as /temp/a.zip or
// $temp_path/a.zip becomes a.zip in the engine's temp folder, with 6 or 11 leading characters cut
// off, and backslashes are turned first so that they match too.
QString Transactor::realFileName(const QString &path) const
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name == QLatin1String("zivivode.exe"))
        return baseFolder() + QStringLiteral("zivivode");
    if (name.startsWith(QLatin1String("/temp/")))
        return engineTempFolder() + name.mid(6);
    if (name.startsWith(QLatin1String("$temp_path/")))
        return engineTempFolder() + name.mid(11);
    // Any other path, absolute or not, stays as it is: only what lies inside a root is confined.
    return name;
}

// Gives the cleaned absolute path when a step may use it, or an empty string and the reason when
// not. The tests go from the text of the path to what is on the disk; createFile(), openFile(),
// openFileRW() and writeFile() all go through here.
QString Transactor::confinedFileName(const QString &path, QString *reason, FinalLink finalLink) const
{
    auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return QString();
    };
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty())
        return refuse(QStringLiteral("The path is empty"));
    // Refuses any part that is exactly two dots, even in a/../b, which would end up inside again.
    // Whole parts are compared, so a name like a..b is allowed.
    if (name.contains(QChar(0)) || name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return refuse(QStringLiteral("The path %1 leaves its folder").arg(path));
    if (name == QLatin1String("zivivode.exe"))
        return refuse(QStringLiteral("The path %1 names the launcher").arg(path));
    const QString mapped = realFileName(name);
    if (!QDir::isAbsolutePath(mapped))
        return refuse(QStringLiteral("The path %1 is not inside the game folders").arg(path));
    const QString cleaned = QDir::cleanPath(mapped);
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    // Covers the program folder itself and the entries directly in it. With the program in
    // /opt/app, /opt/app/x is refused here, while /opt/app/tmp/x goes on to the root check, as the
    // engine's temp folder may lie there.
    if (!program.isEmpty() && (cleaned == program || QFileInfo(cleaned).path() == program))
        return refuse(QStringLiteral("The path %1 is in the program folder").arg(path));
    if (!m_gamePath.isEmpty() && isInside(cleaned, VantelSDK::UpdateJournal::folderOf(m_gamePath)))
        return refuse(QStringLiteral("The path %1 is the launcher's backup of the game").arg(path));
    const QStringList roots = _roots();
    for (const QString &root : roots) {
        // The first root that contains the path decides: it is either refused or returned from
        // here, and later roots are not tried.
        if (!isInside(cleaned, root))
            continue;
        if (finalLink == FinalLink::Own && cleaned == root)
            return refuse(QStringLiteral("The path %1 names a folder of the game").arg(path));
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        // With FinalLink::Own the last part is meant as an entry of its own and not as what it
        // links to, so the link check begins at its parent folder.
        const QString existing = deepestExisting(finalLink == FinalLink::Own ? QFileInfo(cleaned).path() : cleaned);
        if (!canonicalRoot.isEmpty() && !existing.isEmpty() && isInside(existing, root)) {
            const QString canonical = QFileInfo(existing).canonicalFilePath();
            // With the root /g and a link /g/data to /other, the path /g/data/new/a has /g/data as
            // its deepest existing part, which resolves to /other and is refused. A dangling link
            // resolves to an empty path and is refused too.
            if (canonical.isEmpty() || !isInside(canonical, canonicalRoot))
                return refuse(QStringLiteral("The path %1 leads out of its folder through a link").arg(path));
        }
        return cleaned;
    }
    return refuse(QStringLiteral("The path %1 is not inside the game folders").arg(path));
}

bool Transactor::createDirectory(const QString &path)
{
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

namespace {

// Opens a confined path in `mode`, creating its folder; null when refused or not opened.
QFile *openConfined(const QString &path, QIODevice::OpenMode mode)
{
    // An empty path is how confinedFileName() reports a refusal, so callers can pass its result on
    // without a test of their own. The opened file belongs to the caller.
    if (path.isEmpty() || !Transactor::createDirectory(QFileInfo(path).path()))
        return nullptr;
    auto *file = new QFile(path);
    if (!file->open(mode)) {
        delete file;
        return nullptr;
    }
    return file;
}

} // namespace

QFile *Transactor::createFile(const QString &name) const
{
    const QString path = confinedFileName(name);
    if (!path.isEmpty())
        QFile::remove(path);
    return openConfined(path, QIODevice::WriteOnly);
}

QFile *Transactor::openFile(const QString &name) const
{
    return openConfined(confinedFileName(name), QIODevice::ReadOnly);
}

QFile *Transactor::openFileRW(const QString &name) const
{
    // ReadWrite creates a missing file but does not cut an existing one, so a caller can continue
    // a file that is already partly there.
    return openConfined(confinedFileName(name), QIODevice::ReadWrite);
}

bool Transactor::writeFile(const QString &name, const QByteArray &data) const
{
    const QString path = confinedFileName(name);
    if (path.isEmpty() || !createDirectory(QFileInfo(path).path()))
        return false;
    // Data goes to a temporary file that takes the name only in commit(). If opening, writing or
    // committing fails, the old file keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    return file.commit();
}

} // namespace Vantel
