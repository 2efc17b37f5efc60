/*
 * Drives a game load from its start to its outcome. start() makes the folders, puts a Transactor
 * on a thread of its own, has an interrupted update put back, and then fetches the actions
 * document or reads it from a file. The document gets its placeholders filled, is judged, and is
 * weighed against free disk space before it is queued to the engine. Outcomes return as signals;
 * onSuccess and onError stop the engine, and onError may begin one whole-game load. m_transactor
 * names the current engine, and late results are dropped by comparing with it. Update checks and
 * size queries need no engine.
 */
#include "facade/vanteldownloader.h"

#include "actions/diskfull.h"
#include "actions/downloadaction.h"
#include "actions/extractaction.h"
#include "core/vapplication.h"
#include "facade/answerverdict.h"
#include "facade/spacecheck.h"
#include "facade/updateservicequery.h"
#include "logging/errorlogger.h"
#include "logging/redaction.h"
#include "network/ihttpapirequester.h"
#include "os/heldfolder.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "settings/settings.h"
#include "transactor/installrecord.h"
#include "transactor/transactor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QScopeGuard>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownloader, "VantelDownloader")
Q_LOGGING_CATEGORY(lcPeersStats, "LibtorrentAlerts: Peers Stats")

namespace {

const QString kComponent = QStringLiteral("distribution");
const QString kAnswerFile = QStringLiteral("/serverAnswer.xml");
const QString kNoAnswerText =
    QStringLiteral("Can't getting game build download info, timeout error or crashed itnernet connection");
// The tag of an install step's failure.
constexpr const char *kInstallStepType = "InstallAction";
const QString kEmptyAnswerText =
    QStringLiteral("Can't getting game build download info, maybe crashed internet connection");

// Only the URL is redacted here; both texts are logged as passed in. _reportAnswerFailure
// therefore builds its text from errorForLog() and not from the message meant for the interface.
void report(const QString &message, const QString &detailed, const QString &url)
{
    VantelSDK::ErrorInfo info;
    info.message = message;
    info.detailedMessage = detailed;
    info.tags.insert(QStringLiteral("request_url"), VantelSDK::redactSecrets(url));
    info.component = kComponent;
    VantelSDK::ErrorLogger::instance().logError(info);
}

QString xmlEscaped(const QString &text)
{
    // The ampersand has to be handled before the apostrophe is, or the entity inserted for the
    // apostrophe would itself be escaped again. The result fits an attribute in either kind of
    // quotes.
    QString escaped = text.toHtmlEscaped(); // & < > "
    escaped.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return escaped;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

VantelDownloader::VantelDownloader(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    // Arguments of signals that cross threads are copied by their registered type, so
    // onTorrentStats could not be reached from the engine thread without these two.
    qRegisterMetaType<Vantel::SessionStatus>("Vantel::SessionStatus");
    qRegisterMetaType<Vantel::PeerList>("Vantel::PeerList");
    QString base = engineSettings.applicationFolder();
    // Relies on applicationFolder() ending with a slash, which is cut off here; kAnswerFile brings
    // its own, so the joined path has just one.
    base.chop(1);
    Transactor::applicationPath = base;
    m_clock.start();
    connect(&m_progressGate, &ProgressGate::changed, this, &VantelDownloader::_emitProgress);
}

// stop() merely queues the shutdown, so the threads are waited for here. m_threads also holds the
// threads of earlier starts that have not ended yet.
VantelDownloader::~VantelDownloader()
{
    stop();
    if (m_fallbackFolderFd >= 0)
        ::close(m_fallbackFolderFd);
    // One deadline covers all threads together: what the first wait uses up is missing from the
    // next. A thread that is still running when it passes is logged and left undeleted, because
    // destroying a running QThread aborts the program.
    const QDeadlineTimer deadline(kJoinTimeoutMs);
    for (const QPointer<QThread> &thread : qAsConst(m_threads)) {
        if (!thread)
            continue;
        if (thread->wait(deadline))
            delete thread.data();
        else
            qCCritical(lcDownloader) << "An engine thread did not end within" << kJoinTimeoutMs << "ms";
    }
    m_requester.reset();
}

// True also after stop(), until the old engine's thread has really ended; engineStopped() tells
// when to ask again.
bool VantelDownloader::hasEngineThread() const
{
    for (const QPointer<QThread> &thread : m_threads) {
        if (thread)
            return true;
    }
    return false;
}

// ---- starts ----

void VantelDownloader::setCredentials(QString gamePath, QString gameTempPath, QString region,
                                      QString tesselServerUrl, qint64 projectId, QString stage)
{
    m_gamePath = gamePath;
    m_gameTempPath = gameTempPath;
    m_region = region;
    m_tesselServerUrl = tesselServerUrl;
    m_projectId = QString::number(projectId);
    m_stage = stage;
    qCDebug(lcDownloader) << "set credentials";
    qCDebug(lcDownloader) << "game_path:           " << gamePath;
    qCDebug(lcDownloader).noquote() << "tessel server url:      " << VantelSDK::redactSecrets(tesselServerUrl);
    qCDebug(lcDownloader) << "region:              " << region;
    qCDebug(lcDownloader) << "publisher project id:" << projectId;
    qCDebug(lcDownloader) << "stage:               " << stage;
}

// Starts a load through the update service. It returns before anything is asked or written to the
// game; the outcome comes by signal. Any engine still present is stopped first, since
// _initTransactor overwrites m_transactor.
void VantelDownloader::start(bool repair, bool noRedistr)
{
    m_repair = repair;
    m_localStart = false;
    // Each load asks for what the game's version needs; only the fall-back after a failed patch
    // (onError) asks for the whole game.
    m_fullVersion = m_wholeGameFallback;
    // Used up by this start, so the whole-game wish of a failed patch does not carry over to a
    // later one.
    m_wholeGameFallback = false;
    // Takes the descriptor out of the member. From here on this method must either close it or
    // pass it to the engine, so an early return added later has to close it too.
    const int heldFolder = std::exchange(m_fallbackFolderFd, -1);
    qCInfo(lcDownloader) << "start download. repair mode" << repair;
    if (!_createPaths()) {
        if (heldFolder >= 0)
            ::close(heldFolder);
        return; // nothing may run against folders that do not exist
    }
    if (m_transactor) {
        qCDebug(lcDownloader) << "set stop before call setCredentials";
        stop();
    }
    // Zero stands for "no answer yet". onError reads it that way and does not fall back to the
    // whole game while it holds.
    m_lastHttpStatus = 0;
    _initTransactor(heldFolder);
    _whenGameFolderIsBack([this, repair, noRedistr] { _getTesselUpdateFile(repair, noRedistr); });
}

// Starts from an actions document on disk instead of asking the service. m_lastHttpStatus stays 0
// on this path, so a failure ends the start without a whole-game retry, and m_localStart keeps
// onError from blaming that zero on an unreachable server.
void VantelDownloader::start(QString path)
{
    m_repair = false;
    m_localStart = true;
    qCInfo(lcDownloader) << "start download from local server answer" << path;
    if (!_createPaths())
        return;
    if (m_transactor)
        stop();
    m_lastHttpStatus = 0;
    _initTransactor();
    _whenGameFolderIsBack([this, path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            const QString text = tr("Can't open server answer file %1").arg(VantelSDK::VUtils::isolatedPath(path));
            qCCritical(lcDownloader).noquote() << text;
            emit error(text, QStringLiteral("serverAnswerRead"), false);
            return;
        }
        const QByteArray prepared = _replaceServerAnswerRegValue(file.readAll());
        m_answer = prepared;
        _saveAnswer(prepared);
        qCDebug(lcDownloader).noquote() << "offline answer XML: " << QString::fromUtf8(prepared);
        qCDebug(lcDownloader) << "------------------------------------------";
        // A game folder with no version file, or an empty one, holds no known build, so the
        // document is expected to bring the whole game and is judged by that.
        const bool wholeGame = _readDataVersion(m_gamePath).isEmpty();
        m_wholeGameAsked = wholeGame;
        if (!_judgeWork(AnswerVerdict::of(prepared, m_gamePath), wholeGame))
            return;
        _markWholeGame(wholeGame);
        _queueAnswer(prepared, true);
    });
}

// Runs next at once when the folder has no journal, otherwise later, from the engine's answer.
// Callers must therefore do nothing after this call that relies on next having run, and what they
// capture has to outlive the wait.
void VantelDownloader::_whenGameFolderIsBack(const std::function<void()> &next)
{
    if (!VantelSDK::UpdateJournal::exists(m_gamePath)) {
        next();
        return;
    }
    // An update of the folder did not end: its files go back, on the engine thread, before the
    // version file is read or anything else runs. After a transaction that writes the whole game
    // nothing goes back: only what it left beside its mark is removed.
    if (VantelSDK::UpdateJournal::concluding(m_gamePath))
        qCInfo(lcDownloader) << "A transaction on" << m_gamePath << "was cut short as it ended: it is ended first";
    else if (VantelSDK::UpdateJournal::repairRequired(m_gamePath))
        qCInfo(lcDownloader) << "A transaction that writes the whole game of" << m_gamePath
                             << "did not succeed: nothing is put back, the game needs a repair";
    else
        qCInfo(lcDownloader) << "An update of" << m_gamePath << "did not end: its files are put back first";
    Transactor *transactor = m_transactor;
    // The slot has to cut its own connection, whose handle exists only after connect() returns;
    // the shared pointer lets the lambda read it later. Without the disconnect, a second recovery
    // signal would run next again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(transactor, &Transactor::interruptedUpdateRecovered, this,
                          [this, transactor, next, connection](const QStringList &failures, const QString &refused) {
                              disconnect(*connection);
                              // A signal already posted across threads is still delivered after
                              // stop() has disconnected it, so the engine is compared before it is
                              // used. The pointer may be dangling here and is not followed until
                              // the comparison holds.
                              if (transactor != m_transactor)
                                  return; // stopped meanwhile
                              if (failures.isEmpty() && refused.isEmpty()) {
                                  next();
                                  return;
                              }
                              if (!refused.isEmpty())
                                  emit gameJournalRefused(refused);
                              else
                                  emit gameFilesNotRestored(failures);
                              // A repair or a whole-game load goes on despite the failure, as it
                              // writes those files anew. An ordinary update would patch files in
                              // an unknown state, so it stops below.
                              if (m_repair || m_fullVersion) {
                                  // Every file of the game comes again; what could not go back is
                                  // forgotten once it has.
                                  QMetaObject::invokeMethod(transactor, "setBringsWholeGame", Qt::QueuedConnection,
                                                            Q_ARG(bool, true));
                                  next();
                                  return;
                              }
                              const QString text = refused.isEmpty()
                                  ? tr("The files of an update of the game that did not end could not be put back.")
                                  : tr("An update of the game did not end, and the launcher's record of what it "
                                       "changed could not be trusted: nothing was put back.");
                              qCCritical(lcDownloader).noquote() << text << failures;
                              stop();
                              emit error(text, QStringLiteral("GameFolderRestore"), false);
                          });
    QMetaObject::invokeMethod(transactor, "recoverInterruptedUpdate", Qt::QueuedConnection);
}

// Only ever switches the mark on; a false argument leaves the engine as it is. The call has to
// come before needAddActions is emitted, because queued calls to one thread run in the order they
// were posted.
void VantelDownloader::_markWholeGame(bool whole)
{
    // Queued ahead of the document, on the engine thread.
    if (whole && m_transactor)
        QMetaObject::invokeMethod(m_transactor, "setBringsWholeGame", Qt::QueuedConnection, Q_ARG(bool, true));
}

// Emits the error itself, so callers simply return on false. A folder that exists already counts
// as success for the game path.
bool VantelDownloader::_createPaths()
{
    if (!QDir().mkpath(m_gamePath)) {
        qCCritical(lcDownloader) << "Could not to create folder for game" << m_gamePath;
        emit error(tr("Could not to create folder for game"), QStringLiteral("VantelDownloaderCreatePath"),
                   false);
        return false;
    }
    // The update folder is the launcher's own: a link in its place is not followed.
    if (!VantelSDK::OwnFolder::make(m_gameTempPath)) {
        qCCritical(lcDownloader) << "Could not to create folder for temp files" << m_gameTempPath;
        emit error(tr("Could not to create folder for temp files"),
                   QStringLiteral("VantelDownloaderCreatePath"), false);
        return false;
    }
    return true;
}

// Builds the engine and wires it up, then starts its thread. The settings are plain calls and so
// must come before moveToThread; afterwards the object belongs to the other thread and is reached
// by queued calls. A valid heldFolder is handed over and not closed here.
void VantelDownloader::_initTransactor(int heldFolder)
{
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("VantelDownloader engine"));
    auto *transactor = new Transactor;
    // Set before the move, so that no queued work can reach it first.
    transactor->setGamePath(m_gamePath);
    if (heldFolder >= 0)
        transactor->adoptGameFolder(heldFolder);
    transactor->setGameTempPath(m_gameTempPath);
    transactor->setRepair(m_repair);
    transactor->moveToThread(thread);

    connect(transactor, &Transactor::success, this, &VantelDownloader::onSuccess);
    connect(transactor, &Transactor::error, this, &VantelDownloader::onError);
    connect(transactor, &Transactor::phaseChanged, this, &VantelDownloader::onPhaseChanged);
    connect(transactor, &Transactor::totalProgress, this, &VantelDownloader::onTotalProgress);
    connect(transactor, &Transactor::torrentStats1, this, &VantelDownloader::onTorrentStats);
    // Figures, phase and peer speed of the previous engine are cleared, so the first ones of this
    // engine go out without delay and unmixed.
    m_progressGate.reset();
    m_phase.clear();
    m_peersSpeed = 0;
    connect(transactor, &Transactor::progress, this,
            [this](qint64 done, qint64 total) { m_progressGate.update(done, total); });
    connect(transactor, &Transactor::appliedPatchCountChanged, this, &VantelDownloader::appliedPatchCountChanged);
    connect(transactor, &Transactor::startInstallAction, this, &VantelDownloader::startInstallAction);
    connect(transactor, &Transactor::installActionsStarted, this, &VantelDownloader::installActionsStarted);
    connect(transactor, &Transactor::installActionsFinished, this, &VantelDownloader::installActionsFinished);
    connect(transactor, &Transactor::installActionsFailed, this, &VantelDownloader::installActionsFailed);
    connect(transactor, &Transactor::installStepRefused, this, &VantelDownloader::installStepRefused);
    connect(transactor, &Transactor::gameFilesNotRestored, this, &VantelDownloader::gameFilesNotRestored);
    connect(transactor, &Transactor::currentIncomingTraficChanged, this,
            &VantelDownloader::currentIncomingTraficChanged);
    connect(transactor, &Transactor::torrentStats, this, &VantelDownloader::torrentTrafficsChanged);
    connect(transactor, &Transactor::stalledChanged, this, &VantelDownloader::_setStalled);

    // The engine lives on another thread, so these four arrive there queued and in the order they
    // are emitted. That order is what lets _queueAnswer emit needAddActions and needStart back to
    // back.
    connect(this, &VantelDownloader::needAddActions, transactor, &Transactor::parseActions);
    connect(this, &VantelDownloader::needStart, transactor, &Transactor::start);
    connect(this, &VantelDownloader::needPause, transactor, &Transactor::pause);
    connect(this, &VantelDownloader::needResume, transactor, &Transactor::resume);

    // The thread lives as long as its Transactor.
    connect(transactor, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    // This deletion needs the event loop of the thread that made the QThread. While the destructor
    // blocks in wait() that loop stands still, which is why the destructor deletes the threads
    // itself.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The thread may be deleted before this runs: it is named only by a guard made while it lives.
    const QPointer<QThread> guard(thread);
    connect(thread, &QThread::finished, this, [this, guard] {
        // By now the guard may have turned null, so it is the second call that clears the entries
        // whose thread is already deleted. The list is tidied before the signal, so a receiver
        // that calls hasEngineThread() no longer finds this one.
        m_threads.removeAll(guard);
        m_threads.removeAll(nullptr);
        emit engineStopped();
    });
    m_transactor = transactor;
    m_thread = thread;
    m_threads << thread;
    thread->start(QThread::InheritPriority);
}

// Lets go of the engine without waiting for it: it returns while a step may still be running, and
// engineStopped() follows when the thread has ended. Calling it again, or with no engine, does no
// harm beyond dropping a pending query. Checks started by checkUpdates or getTotalInstalledSize
// are not recorded in m_pendingQuery and go on.
void VantelDownloader::stop()
{
    qCInfo(lcDownloader) << "stop. Start destroy transactor";
    if (m_pendingQuery) {
        m_pendingQuery->disconnect(this);
        m_pendingQuery->deleteLater();
        m_pendingQuery = nullptr;
    }
    if (!m_transactor)
        return;
    // The engine is about to be disconnected and could not take a stall back any more, so
    // receivers are told here.
    _setStalled(false);
    qCDebug(lcDownloader) << "Disconnect transactor from all signals";
    disconnect(m_transactor, nullptr, this, nullptr);
    // This direction matters as much as the other: a later start emits needAddActions and
    // needPause from this same object, and the old engine would obey them too while it shuts down.
    disconnect(this, nullptr, m_transactor, nullptr);
    qCDebug(lcDownloader) << "Try delete transactor";
    // The Transactor ends itself on its own thread, never under a step that is still running.
    QMetaObject::invokeMethod(m_transactor, "shutdown", Qt::QueuedConnection);
    m_transactor = nullptr;
    m_thread = nullptr;
}

void VantelDownloader::pause()
{
    qCInfo(lcDownloader) << "pause";
    emit needPause();
}

void VantelDownloader::resume()
{
    qCInfo(lcDownloader) << "resume";
    emit needResume();
}

void VantelDownloader::setP2pEnabled(bool p2pEnabled)
{
    qCInfo(lcDownloader) << "set p2p enabled" << p2pEnabled;
    engineSettings.setP2pEnabled(p2pEnabled);
}

// ---- outcomes ----

void VantelDownloader::onSuccess()
{
    qCInfo(lcDownloader) << "success";
    // The engine is released before success() goes out, so a receiver can start again from its
    // slot. m_repair still tells which kind of load ended.
    stop();
    m_fullVersion = false;
    emit success(m_repair);
}

// Ends the engine and then decides between two outcomes: report the failure, or load the whole
// game once. The whole game is tried only after the service has answered, for a load that was
// neither a repair nor a full one, and for an error that more files could mend.
void VantelDownloader::onError(QString errorMessage, QString errorType)
{
    qCCritical(lcDownloader).noquote() << "have error:" << errorMessage;
    // The fall-back below works on the folder the failed transaction held, not on whatever its
    // path names by then.
    int heldFolder = m_transactor ? m_transactor->duplicateGameFolderFd() : -1;
    // Closes the descriptor on every return. The whole-game path below sets heldFolder to -1 when
    // it keeps the descriptor, which makes this guard do nothing.
    const auto closeHeld = qScopeGuard([&heldFolder] {
        if (heldFolder >= 0)
            ::close(heldFolder);
    });
    stop();
    const QString detailed = QStringLiteral("Error type: %1; message: %2").arg(errorType, errorMessage);
    // A full download cannot mend an install step: it brings the same installers and, without
    // redistributables, runs none. A refused or failed install step ends the start. Nor can it
    // mend a server that cannot be reached: the load ends, and the next start resumes what the
    // transfers kept.
    const bool installStep = errorType == QLatin1String(kInstallStepType);
    const bool unreachable = errorType == DownloadAction::UnreachableType;
    // Another launcher works on the game, or the game folder cannot be locked or hold the journal:
    // nothing was touched, and the whole game would not help.
    // Nor can it when the game folder was moved or replaced: it would write where the path leads.
    const bool busy = Transactor::isGameFolderRefusal(errorType)
        || errorType == QLatin1String(Transactor::GameFolderMovedType);
    // Nor can it when a disk is full: the whole game needs more of it than the update did.
    const bool diskFull = errorType == QLatin1String(DiskFull::Type);
    // The game's path no longer leads to the folder the load wrote the whole game into: only the
    // mark there tells that the game in it is neither build.
    if (heldFolder >= 0 && errorType == QLatin1String(Transactor::GameFolderMovedType)
        && VantelSDK::UpdateJournal::repairRequired(VantelSDK::HeldFolder::pathOf(heldFolder)))
        emit movedGameFolderMarked();
    // m_fullVersion is what ends the chain: a patch that fails with status 200 passes this test
    // once, and when the whole-game load then fails it is reported here instead of starting a
    // third load.
    if (m_fullVersion || m_repair || m_lastHttpStatus == 0 || installStep || unreachable || busy || diskFull) {
        report(m_repair ? QStringLiteral("Failed repair game") : QStringLiteral("Failed install game"), detailed,
               m_lastQueryUrl);
        // No answer yet is no unreached server when the load was refused before it asked.
        emit error(errorMessage, errorType,
                   unreachable || (m_lastHttpStatus == 0 && !m_localStart && !busy && !diskFull && !installStep));
        return;
    }
    report(QStringLiteral("Failed apply patch"), detailed, m_lastQueryUrl);
    QString moved;
    // Checked after the engine was stopped and before anything new is written: if the path now
    // leads to another folder than the held one, the retry would fill the wrong folder, so it is
    // refused.
    if (heldFolder >= 0 && !Transactor::isGameFolderInPlace(m_gamePath, heldFolder, &moved)) {
        qCCritical(lcDownloader).noquote() << moved;
        emit error(moved, QLatin1String(Transactor::GameFolderMovedType), false);
        return;
    }
    qCWarning(lcDownloader) << "Can't download update. Trying to load fullgame";
    // Must be set before start(), which moves it into m_fullVersion.
    m_wholeGameFallback = true;
    if (m_fallbackFolderFd >= 0)
        ::close(m_fallbackFolderFd);
    // Ownership passes to the member, from which start() takes it again. A descriptor left there
    // earlier was closed just above, so none is lost.
    m_fallbackFolderFd = std::exchange(heldFolder, -1);
    // Repairs have returned above, so this asks for an ordinary load without redistributables;
    // _getTesselUpdateFile still turns to the installers when the record of install steps is
    // unconfirmed.
    start(m_repair, true);
}

void VantelDownloader::onTotalProgress(int done, int total)
{
    emit totalProgress(done, total);
}

void VantelDownloader::onPhaseChanged(QString phase)
{
    qCInfo(lcDownloader) << "phase changed" << phase;
    // The figures shown with a phase are its own: the old ones go with it, and the new stage's
    // first ones, as the Transactor holds them by now, go out just before the phase itself, so
    // that no receiver shows the new phase with the last stage's figures.
    if (phase != m_phase) {
        m_phase = phase;
        m_progressGate.phaseChanged();
        if (m_transactor)
            m_progressGate.update(m_transactor->getProgressDone(), m_transactor->getProgressTotal());
    }
    emit phaseChanged(phase);
}

void VantelDownloader::_setStalled(bool stalled)
{
    // Repeats are swallowed, so receivers see changes only; stop() can pass false without knowing
    // the state.
    if (m_stalled == stalled)
        return;
    m_stalled = stalled;
    emit stalledChanged(stalled);
}

void VantelDownloader::onTorrentStats(Vantel::SessionStatus status, Vantel::PeerList info)
{
    Q_UNUSED(status)
    if (!m_transactor)
        return;
    // Sums only positive speeds, so a peer reporting zero or a negative figure cannot lower the
    // total: 300, -1 and 200 give 500.
    qint64 peersSpeed = 0;
    for (const PeerInfo &peer : info) {
        if (peer.downSpeed > 0)
            peersSpeed += peer.downSpeed;
    }
    const QStringList lines = m_peerLog.linesFor(info, m_clock.elapsed());
    for (const QString &line : lines)
        qCInfo(lcPeersStats).noquote() << line;
    m_peersSpeed = peersSpeed;
    _emitProgress();
}

void VantelDownloader::_emitProgress()
{
    // With no total yet there is nothing to relate the bytes to, and speed and peer counts are
    // read from the live engine, so neither case emits. onTorrentStats also comes through here,
    // which refreshes the speed while the byte figures stand still.
    if (!m_transactor || !m_progressGate.hasFigures())
        return;
    // Done and total as the steps reported them, in order; speed, peers and seeds as they are now.
    emit progress(m_progressGate.done(), m_progressGate.total(),
                  qint64(m_transactor->getFileDownloadsSpeed() + double(m_peersSpeed)),
                  quint64(m_transactor->getPeersCount()), quint64(m_transactor->getSeedsCount()));
}

// ---- the update service ----

QString VantelDownloader::_readDataVersion(const QString &folder)
{
    // A missing, unreadable or empty file gives the same empty string, which callers take as "no
    // build installed". The text is returned whole; the callers cut off its first six characters.
    const QString fileName = QDir(folder).filePath(QStringLiteral(".version"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDownloader) << "Can't read data version from file: " << fileName;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString VantelDownloader::_getDataVersion(const QString &path)
{
    const QString version = _readDataVersion(path.isEmpty() ? m_gamePath : path);
    // Side effect: without a version the load counts as a full one, so its failure is reported
    // instead of leading to another whole-game attempt. Call it only for the game this engine
    // loads.
    m_fullVersion = version.isEmpty();
    return version;
}

QString VantelDownloader::_fillQuery(const QString &urlTemplate, const QString &version, const QString &projectId,
                                     const QString &region, const QString &stage) const
{
    // One pass: no value can add a parameter or be taken for a placeholder.
    QString url = VantelSDK::UrlsManager::fillUrl(
        urlTemplate, {version, projectId, region, VantelSDK::VApplication::instance().platform()});
    // The stage is appended as a further parameter, so the template must already contain a query
    // part. Encoding keeps a stage such as a&b one value, a%26b.
    if (!stage.isEmpty())
        url += QStringLiteral("&stage=") + QString::fromLatin1(QUrl::toPercentEncoding(stage));
    return url;
}

// Creates the query without sending it. The caller connects finished(), then calls start(), and
// deletes the query when it has ended.
UpdateServiceQuery *VantelDownloader::_query(const QString &url)
{
    auto *query = new UpdateServiceQuery(m_requester, QUrl(url), this);
    connect(query, &UpdateServiceQuery::slow, this, [] {
        qCInfo(lcDownloader) << "The update service has not answered within" << UpdateServiceQuery::kSlowMs
                             << "ms; still waiting";
    });
    return query;
}

// An ordinary start asks for its document directly. A repair, or a start without redistributables,
// first has the engine check the recorded install steps, and the document is requested from its
// reply.
void VantelDownloader::_getTesselUpdateFile(bool repair, bool noRedistr)
{
    if (!repair && !noRedistr) {
        _askForDocument(repair, false);
        return;
    }
    // A document without redistributables relies on the game's record of its install steps; when
    // that cannot be confirmed, the build's document with its installers is asked for instead.
    Transactor *transactor = m_transactor;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(transactor, &Transactor::installStepsChecked, this,
                          [this, transactor, repair, connection](bool unconfirmed) {
                              disconnect(*connection);
                              if (transactor != m_transactor)
                                  return; // stopped meanwhile
                              if (unconfirmed)
                                  qCWarning(lcDownloader) << "The game's record of its install steps cannot be "
                                                             "confirmed: the build's installers are asked for";
                              _askForDocument(repair, !unconfirmed);
                          });
    QMetaObject::invokeMethod(transactor, "checkInstallSteps", Qt::QueuedConnection);
}

// Sends the request for the actions document. An installed version asks for the steps from that
// build onward; an empty one, as for a repair or a full load, stands for the whole game.
void VantelDownloader::_askForDocument(bool repair, bool noRedistr)
{
    qCInfo(lcDownloader) << "getting Tessel update file";
    QString version;
    if (m_fullVersion)
        qCInfo(lcDownloader) << "Need load full version of game";
    else
        version = _getDataVersion(m_gamePath).mid(6);
    qCDebug(lcDownloader) << "data version: " << version;
    m_wholeGameAsked = repair || version.isEmpty();
    // Has to be posted before the document can arrive, so that the engine knows of the whole game
    // when it parses the steps.
    _markWholeGame(m_wholeGameAsked);
    QString url = _fillQuery(m_tesselServerUrl, repair ? QString() : version, m_projectId, m_region, m_stage);
    if (noRedistr)
        url += QStringLiteral("&no_redistr=true");
    m_lastQueryUrl = QUrl(url).toString();
    UpdateServiceQuery *query = _query(url);
    // Recorded before it is sent: stop() finds it here to cancel it, and _onStartQueryFinished
    // accepts no other query.
    m_pendingQuery = query;
    connect(query, &UpdateServiceQuery::finished, this, [this, query] { _onStartQueryFinished(query); });
    query->start();
}

void VantelDownloader::_reportAnswerFailure(const UpdateServiceQuery *query)
{
    report(QStringLiteral("Failed get server-answer"),
           QStringLiteral("Error: %1; error string: %2").arg(query->httpStatusCode()).arg(query->errorForLog()),
           query->replyUrl().toString());
}

// Sorts the service's answer: no HTTP status, an HTTP error, an empty body, an error text, or a
// document. The first and third end the start as an unreachable server; an HTTP error and an error
// text go to onError, which may ask for the whole game instead.
void VantelDownloader::_onStartQueryFinished(UpdateServiceQuery *query)
{
    // Takes effect back in the event loop, so the query can still be read by _reportAnswerFailure
    // after onError, even when onError has begun a new load by then.
    query->deleteLater();
    if (query != m_pendingQuery) {
        qCDebug(lcDownloader) << "The answer of a replaced query is dropped";
        return;
    }
    m_pendingQuery = nullptr;
    qCDebug(lcDownloader) << "onUpdateAnswerFinished";
    m_lastHttpStatus = query->httpStatusCode();
    if (m_lastHttpStatus == 0) {
        _reportAnswerFailure(query);
        qCInfo(lcDownloader) << "Can't getting server answer file, timeout error or crashed itnernet connection";
        stop(); // nothing was queued; the caller learns from engineStopped() that the thread is gone
        emit error(kNoAnswerText, QString(), true);
        return;
    }
    if (!query->noErrors()) {
        onError(query->errorString(), QStringLiteral("GettingServerAnswer"));
        _reportAnswerFailure(query);
        return;
    }
    const QByteArray data = query->data();
    if (data.isEmpty()) {
        qCInfo(lcDownloader) << "Server answer file is empty, maybe crashed internet connection";
        stop();
        emit error(kEmptyAnswerText, QString(), true);
        _reportAnswerFailure(query);
        return;
    }
    // The service marks an error with a leading e followed by its text: "eno build" is shown as
    // "no build". An XML document begins with another character, so the two cannot be confused.
    if (data.startsWith('e')) {
        m_answer = data;
        qCCritical(lcDownloader).noquote() << "server answer error" << QString::fromUtf8(data);
        onError(QString::fromUtf8(data.mid(1)), QStringLiteral("GettingServerAnswer"));
        _reportAnswerFailure(query);
        return;
    }
    onUpdateAnswerFinished(data);
}

// Accepts a document that parses and has the root "actions". Otherwise the failure is reported and
// passed to onError, which may already have begun a new load when this returns false, so the
// caller must simply return.
bool VantelDownloader::_judgeDocument(const QByteArray &prepared)
{
    QDomDocument document;
    QString parseError;
    QString message;
    if (!document.setContent(prepared, &parseError)) {
        message = QStringLiteral("can't parse launch reply: ") + parseError;
    } else {
        const QDomElement root = document.documentElement();
        if (root.tagName() == QLatin1String("error"))
            message = QStringLiteral("request error %1: %2")
                          .arg(root.firstChildElement(QStringLiteral("error_code")).text(),
                               root.firstChildElement(QStringLiteral("error_desc")).text());
        else if (root.tagName() != QLatin1String("actions"))
            message = QStringLiteral("no actions in response");
    }
    if (message.isEmpty())
        return true;
    qCCritical(lcDownloader).noquote() << message;
    report(QStringLiteral("Failed get server-answer"), message, m_lastQueryUrl);
    onError(message, QStringLiteral("actionsXml"));
    return false;
}

void VantelDownloader::onUpdateAnswerFinished(QByteArray data)
{
    // The placeholders are filled first, because everything after this, the saved copy, the
    // verdict, the space check and the engine, works on the final paths.
    const QByteArray prepared = _replaceServerAnswerRegValue(data);
    m_answer = prepared;
    _saveAnswer(prepared);
    qCDebug(lcDownloader) << "Answer XML";
    qCDebug(lcDownloader).noquote() << QString::fromUtf8(prepared);
    qCDebug(lcDownloader) << "";
    // An error document or one that is no actions list never counts as "nothing to update".
    if (!_judgeDocument(prepared))
        return;
    const AnswerVerdict verdict = AnswerVerdict::of(prepared, m_gamePath);
    if (!_judgeWork(verdict, m_wholeGameAsked))
        return;
    if (verdict.hasWork) {
        qCInfo(lcDownloader) << "Game needs updating";
        // Queuing can end in notEnoughSpace instead of reaching the engine; answerChecked(true)
        // follows in both cases, as it speaks of the document and not of the disk.
        _queueAnswer(prepared, false);
        emit answerChecked(true);
        return;
    }
    qCInfo(lcDownloader) << "Game don't needs updating";
    // The engine is not stopped on this path: it stays in place, idle, until stop() or the next
    // start.
    emit answerChecked(false);
}

bool VantelDownloader::_judgeWork(const AnswerVerdict &verdict, bool wholeGame)
{
    // Asked for the whole game, an answer that puts nothing into the game folder is no
    // installation: it must not end as one.
    if (!wholeGame)
        return true;
    if (verdict.writesGameFolder) {
        const QString refusal = _wholeGameRefusal(verdict);
        if (refusal.isEmpty())
            return true;
        // The game stays as it is: nothing was downloaded, nothing written.
        stop();
        emit error(refusal, QLatin1String(ExtractAction::RefusedType), false);
        return false;
    }
    const QString text = tr("The update service's answer installs nothing into the game folder");
    qCCritical(lcDownloader).noquote() << text;
    report(QStringLiteral("Failed get server-answer"), text, m_lastQueryUrl);
    onError(text, QStringLiteral("actionsXml"));
    return false;
}

// Weighs, before anything is downloaded, whether unpacking over the installed build would meet a
// link. The files in the game's install record stand in for the contents of the new archive, which
// is not there yet; an empty result means no objection, also when nothing is recorded.
QString VantelDownloader::_wholeGameRefusal(const AnswerVerdict &verdict) const
{
    if (verdict.gameUnpacks.isEmpty() || m_gamePath.isEmpty())
        return QString();
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), m_gamePath}});
    const QStringList installed = record.gameFiles();
    const QDir game(QDir::cleanPath(m_gamePath));
    for (const auto &unpack : verdict.gameUnpacks) {
        const QDir target(QDir::cleanPath(unpack.second));
        QVector<Lib7z::ArchiveItem> items;
        items.reserve(installed.size());
        for (const QString &file : installed) {
            Lib7z::ArchiveItem item;
            // Recorded names are relative to the game folder and are turned into names relative to
            // the unpack target. With the game in /g and the target /g/data, data/a.pak becomes
            // a.pak, while bin/x becomes ../bin/x and is left out, since this unpacking cannot
            // write it.
            item.path = target.relativeFilePath(game.filePath(file));
            if (item.path != QLatin1String("..") && !item.path.startsWith(QLatin1String("../")))
                items << item;
        }
        QString problem;
        QString link;
        const QString refusal = ExtractAction::refusalAgainstFolder(target.path(), items,
                                                                    QFileInfo(unpack.first).fileName(), &problem, &link);
        // Only a link is known to stand in the way of the new build as well; anything else the
        // unpack weighs against the archive itself.
        if (!link.isEmpty()) {
            qCCritical(lcDownloader).noquote() << "Not downloading the whole game: its unpack into" << target.path()
                                               << "would be refused, a link stands in the way of the installed"
                                               << "build's files:" << problem;
            return refusal;
        }
    }
    return QString();
}

// Adds up the recorded files as they are on disk now. lstat does not follow links, so a link
// counts nothing, and neither does a recorded file that is missing.
qint64 VantelDownloader::_installedGameBytes()
{
    if (m_gamePath.isEmpty())
        return 0;
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), m_gamePath}});
    const QDir game(QDir::cleanPath(m_gamePath));
    qint64 total = 0;
    for (const QString &file : record.gameFiles()) {
        struct stat st;
        if (::lstat(QFile::encodeName(game.filePath(file)).constData(), &st) == 0 && S_ISREG(st.st_mode))
            total += qint64(st.st_size);
    }
    return total;
}

// Last gate before the engine: the document is queued only when the disks can take it. Otherwise
// notEnoughSpace is emitted with the folder and the bytes wanted, and nothing is started. Sizes
// that stay at -1 are unknown, and the space check then asks for nothing.
void VantelDownloader::_queueAnswer(const QByteArray &prepared, bool fromFile)
{
    qint64 gameSize = -1;
    qint64 downloadSize = -1;
    _getTotalSizeFromXml(prepared, gameSize, downloadSize);
    // The whole game written over an installed build needs on its disk only what it adds.
    const qint64 installed = m_wholeGameAsked ? _installedGameBytes() : 0;
    const SpaceCheck::Shortfall shortfall =
        SpaceCheck::of(prepared, m_gamePath, m_gameTempPath, gameSize, downloadSize, installed, m_repair);
    if (shortfall.path.isEmpty()) {
        emit needAddActions(prepared);
        // A local document is started here as well; for a fetched one this method stops at handing
        // over the steps.
        if (fromFile)
            emit needStart();
        return;
    }
    qCWarning(lcDownloader) << "Not enough space on the disk of" << shortfall.path << "for" << shortfall.game
                            << "bytes of the game and" << shortfall.download << "bytes still to download";
    emit notEnoughSpace(shortfall.path, shortfall.game, shortfall.download);
}

void VantelDownloader::_saveAnswer(const QByteArray &prepared)
{
    QDir().mkpath(Transactor::applicationPath);
    // QSaveFile writes beside the target and replaces it in commit(), so a failed write leaves the
    // previous answer intact. Failure is only logged, as the load works from the bytes in memory.
    QSaveFile file(Transactor::applicationPath + kAnswerFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(prepared) != prepared.size() || !file.commit())
        qCWarning(lcDownloader) << "Can't save the server answer to" << file.fileName();
}

// Fills the document's placeholders with this load's folders and download address, and returns it
// as UTF-8. The server's text is escaped before and our values while they are inserted; escaping
// the finished text instead would escape the values twice.
QByteArray VantelDownloader::_replaceServerAnswerRegValue(const QByteArray &data)
{
    QString text = QString::fromUtf8(data);
    // The server's own text: every "&" is escaped, as the documents come with raw ampersands.
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    QString cdnLink = VantelSDK::VApplication::instance().settingsManager()->cdnLink();
    if (!cdnLink.endsWith(QLatin1Char('/')))
        cdnLink += QLatin1Char('/');
    // Our values are escaped whole, so that no path can change the document; one pass, so that no
    // inserted text is read as a placeholder.
    static const QRegularExpression placeholders(QStringLiteral("\\$game_path|\\$temp_path/|\\$cdn_url/"));
    // The temp and address placeholders include their slash, and their values end with one: with
    // the temp folder /t, "$temp_path/a.7z" becomes /t/a.7z. The game path has no slash in its
    // pattern, so it is inserted as it is and the document supplies what follows.
    QString result;
    result.reserve(text.size() + 256);
    int copied = 0;
    auto it = placeholders.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(copied, match.capturedStart() - copied);
        const QString name = match.captured();
        if (name == QLatin1String("$game_path"))
            result += xmlEscaped(m_gamePath);
        else if (name == QLatin1String("$temp_path/"))
            result += xmlEscaped(withSlash(m_gameTempPath));
        else
            result += xmlEscaped(cdnLink);
        copied = match.capturedEnd();
    }
    // The text after the last match, or the whole text when there was none.
    result += text.midRef(copied);
    return result.toUtf8();
}

// Adds up the sizes the steps declare, with a margin. Both results are set to -1 first and stay so
// when the document cannot be parsed, has another root or declares nothing, so -1 means unknown
// and not empty.
void VantelDownloader::_getTotalSizeFromXml(const QByteArray &xml, qint64 &gameSize, qint64 &downloadSize)
{
    gameSize = -1;
    downloadSize = -1;
    QDomDocument document;
    QString parseError;
    if (!document.setContent(xml, &parseError)) {
        qCCritical(lcDownloader) << "getting total installed size failed";
        qCCritical(lcDownloader) << "can't parse launch reply:" << parseError;
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("actions")) {
        qCWarning(lcDownloader) << "no actions in response";
        return;
    }
    qint64 game = 0;
    qint64 download = 0;
    for (QDomElement action = root.firstChildElement(QStringLiteral("action")); !action.isNull();
         action = action.nextSiblingElement(QStringLiteral("action"))) {
        const QString type = action.attribute(QStringLiteral("type"));
        QString value = action.attribute(QStringLiteral("data_size"));
        // data_size goes before size. A missing or non-numeric value becomes 0 and adds nothing.
        if (value.isEmpty())
            value = action.attribute(QStringLiteral("size"));
        const qint64 size = value.toLongLong();
        if (type == QLatin1String("extracted_size"))
            game += size;
        else if (type == QLatin1String("torrent_download") || type == QLatin1String("download"))
            download += size;
    }
    if (game + download == 0) {
        qCWarning(lcDownloader) << "no extracted_size actions in response";
        return;
    }
    qCInfo(lcDownloader) << "getting total installed size succeded";
    // Adds a tenth, in whole hundreds: 1050 becomes 1050 + 10 * 10 = 1150, and 99 stays 99.
    // Dividing first also keeps the product from growing beyond the number itself.
    gameSize = game + (game / 100) * 10;
    downloadSize = download + (download / 100) * 10;
}

// Asks whether a game has an update, apart from any load: it touches neither the engine nor
// m_pendingQuery, so several checks can run side by side, and stop() does not end them. The region
// and game id come back with the result, so a receiver can tell the checks apart.
void VantelDownloader::checkUpdates(QString gamePath, QString publisherProjectId, QString regionCode, QString stage,
                                    qint64 gameId)
{
    qCInfo(lcDownloader) << "start checking updates";
    // Another game's version file must not change how this engine's next start is queried.
    const QString version = _readDataVersion(gamePath).mid(6);
    qCDebug(lcDownloader) << "data version: " << version;
    const QString url = _fillQuery(VantelSDK::VApplication::instance().urlsManager()->tesselUrl(), version,
                                   publisherProjectId, regionCode, stage);
    qCDebug(lcDownloader).noquote() << "check updates url: " + VantelSDK::redactSecrets(url);
    UpdateServiceQuery *query = _query(url);
    connect(query, &UpdateServiceQuery::finished, this, [this, query, regionCode, gameId, version] {
        query->deleteLater();
        const QByteArray data = query->data();
        // A game folder without a build of the launcher's (a game that came with the program) has
        // nothing to update when the service knows no build of it: that is its answer, no failure.
        if (query->noErrors() && version.isEmpty() && data.size() > 1 && data.startsWith('e')) {
            qCInfo(lcDownloader).noquote() << "No build of the game to update from:" << QString::fromUtf8(data.mid(1));
            emit checkUpdatesFinished(regionCode, gameId, false, -1);
            return;
        }
        QString failure;
        if (!query->noErrors())
            failure = QStringLiteral("Error code: %1; error: %2").arg(query->httpStatusCode()).arg(query->errorForLog());
        else if (data.isEmpty() || data.startsWith('e'))
            failure = QStringLiteral("Error code: %1; error: %2")
                          .arg(query->httpStatusCode())
                          .arg(data.isEmpty() ? QStringLiteral("empty answer") : QString::fromUtf8(data.mid(1)));
        else {
            QDomDocument document;
            if (!document.setContent(data) || document.documentElement().tagName() != QLatin1String("actions"))
                failure = QStringLiteral("Error code: %1; error: %2")
                              .arg(query->httpStatusCode())
                              .arg(QStringLiteral("the answer is no actions list"));
        }
        // The three kinds of failure meet here, so each is logged, reported and answered with
        // checkUpdatesFailed just once.
        if (!failure.isEmpty()) {
            qCCritical(lcDownloader).noquote() << "Failed check updates: " << failure;
            VantelSDK::ErrorInfo info;
            info.message = QStringLiteral("Check updates failed");
            info.detailedMessage = failure;
            info.component = kComponent;
            VantelSDK::ErrorLogger::instance().logError(info);
            emit checkUpdatesFailed(regionCode, gameId);
            return;
        }
        qint64 gameSize = -1;
        qint64 downloadSize = -1;
        _getTotalSizeFromXml(data, gameSize, downloadSize);
        // An empty game path is enough, since only hasWork is read; it makes isInside false, so
        // the folder fields of this verdict mean nothing. The size may be -1 although there is
        // work.
        emit checkUpdatesFinished(regionCode, gameId, AnswerVerdict::of(data, QString()).hasWork, downloadSize);
    });
    query->start();
}

// Passes an empty version, so the service describes the whole game whatever is installed. The
// project and region come from the settings and not from setCredentials, so this works before any
// load.
void VantelDownloader::getTotalInstalledSize(QString stage)
{
    qCInfo(lcDownloader) << "getting total installed size";
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    const qint64 projectId = settings->publisherProjectId();
    const QString url = _fillQuery(VantelSDK::VApplication::instance().urlsManager()->tesselUrl(), QString(),
                                   QString::number(projectId), settings->regionCode(projectId), stage);
    qCDebug(lcDownloader).noquote() << "SIZEURL: " + VantelSDK::redactSecrets(url);
    UpdateServiceQuery *query = _query(url);
    connect(query, &UpdateServiceQuery::finished, this, [this, query] {
        query->deleteLater();
        if (!query->noErrors()) {
            const QString text =
                QStringLiteral("Eror code; %1; error: %2").arg(query->httpStatusCode()).arg(query->errorForLog());
            qCCritical(lcDownloader).noquote() << "Failed get total game's size: " << text;
            // A failed query gives -1 for both sizes, the same as an answer that declares none, so
            // receivers cannot tell the two apart by this signal.
            emit gettingTotalInstalledSizeFinished(-1, -1);
            report(QStringLiteral("Failed get total game's size"), text, query->replyUrl().toString());
            return;
        }
        // Replaces the answer kept from a load, so m_answer holds whichever document came last.
        m_answer = query->data();
        qint64 gameSize = -1;
        qint64 downloadSize = -1;
        _getTotalSizeFromXml(m_answer, gameSize, downloadSize);
        emit gettingTotalInstalledSizeFinished(gameSize, downloadSize);
    });
    query->start();
}

} // namespace Vantel
