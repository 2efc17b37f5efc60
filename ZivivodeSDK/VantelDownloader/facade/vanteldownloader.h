#pragma once

#include "vanteldownloader_export.h"

#include "facade/progressgate.h"
#include "torrent/peerinfo.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <QSharedPointer>
#include <QString>

class QThread;

namespace VantelSDK {
class IHttpApiRequester;
} // namespace VantelSDK

namespace Vantel {

class Transactor;
class UpdateServiceQuery;
struct AnswerVerdict;

// The installation engine's front end. Lives on the GUI thread; every start gets a fresh
// Transactor on a thread of its own. A start asks the update service what the game needs, keeps
// the prepared answer ("serverAnswer.xml" in the engine's base folder), checks the disk space and
// queues the steps; the caller then emits needStart(). Whether there is anything to do is read
// from the parsed steps (AnswerVerdict); an answer to a query for the whole game that writes
// nothing into the game folder is an error, never "nothing to update". Failures end in error(); an
// update that fails in a download, unpack or patch step is retried once as a full download (one
// whose install step was refused or failed is not, nor one that found a disk full
// (DiskFull::Type): that ends in error()).
//
// Calling order: setCredentials, start(repair, noRedistr); answerChecked(true) → needStart();
// success or error ends the start. engineStopped() tells when a stopped engine's thread has ended
// and nothing of it touches the game folders any more.
class VANTELDOWNLOADER_EXPORT VantelDownloader : public QObject
{
    Q_OBJECT

public:
    // How long the destructor waits for the engine threads to end.
    static constexpr int kJoinTimeoutMs = 10000;

    explicit VantelDownloader(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    // Stops the engine and joins its threads within kJoinTimeoutMs.
    ~VantelDownloader() override;

    // Whether an engine thread (running or stopping) exists.
    bool hasEngineThread() const;

public slots:
    void start(bool repair, bool noRedistr = false);
    void start(QString path);
    void checkUpdates(QString gamePath, QString publisherProjectId, QString regionCode, QString stage, qint64 gameId);
    void pause();
    void resume();
    void stop();
    void setP2pEnabled(bool p2pEnabled);
    void onSuccess();
    void onError(QString errorMessage, QString errorType);
    void onTotalProgress(int done, int total);
    void onTorrentStats(Vantel::SessionStatus status, Vantel::PeerList info);
    void setCredentials(QString gamePath, QString gameTempPath, QString region, QString tesselServerUrl,
                        qint64 projectId, QString stage);
    void getTotalInstalledSize(QString stage = QString());

signals:
    void needAddActions(QByteArray actionsXml);
    void needStart();
    void needPause();
    void needResume();
    void success(bool repair);
    void error(QString message, QString errorType, bool checkInternet);
    // `path`, the game folder or the temporary folder, lies on the disk that lacks space; the needs are
    // what the start writes there (without the bytes already downloaded).
    void notEnoughSpace(QString path, qint64 needSpaceForGame, qint64 needSpaceForTempFiles);
    void phaseChanged(QString phase);
    void appliedPatchCountChanged(int done, int total);
    void totalProgress(int done, int total);
    void torrentTrafficsChanged(qint64 downloadTotal, qint64 uploadTotal);
    void progress(qint64 loadedSize, qint64 totalSize, qint64 downSpeed, quint64 peersCount, quint64 seedsCount);
    void answerChecked(bool needGameUpdate);
    void gettingTotalInstalledSizeFinished(qint64 extractedSize, qint64 tempSize);
    void startInstallAction();
    void installActionsStarted();
    void installActionsFinished();
    void installActionsFailed();
    // Before the error of an install step that refused its program: the game's files must be
    // restored (a repair) before it can run; trying again as it is cannot help.
    void installStepRefused();
    // Before the error of a start whose game folder could not be put back as it was, after a
    // failed or stopped update or one that did not end (absolute paths of what is not back).
    void gameFilesNotRestored(QStringList files);
    // Before the error of a start that found the journal of an update that did not end, and did
    // not trust it (`reason` says why): nothing was put back, and the game needs a repair.
    void gameJournalRefused(QString reason);
    // Before the error of a load that wrote the whole game while the game folder's path was moved
    // or replaced: the folder it held, wherever it is now, carries the repair mark.
    void movedGameFolderMarked();
    void currentIncomingTraficChanged(qint64 traffic);
    // The running transaction's transfers get no data and try again (Transactor::stalledChanged);
    // false once data come or the transaction ends.
    void stalledChanged(bool stalled);
    void checkUpdatesFailed(QString regionCode, qint64 gameId);
    void checkUpdatesFinished(QString regionCode, qint64 gameId, bool hasUpdate, qint64 downloadSize);
    // A stopped engine's thread has ended: its transfers are aborted and no step runs any more.
    void engineStopped();

private slots:
    void onUpdateAnswerFinished(QByteArray data);
    void onPhaseChanged(QString phase);

private:
    bool _createPaths();
    // A document that brings every file of the game: the Transactor marks the folder as needing a
    // repair until it succeeds (Transactor::setBringsWholeGame).
    void _markWholeGame(bool whole);
    // A new Transactor for the game folders; `heldFolder` (taken over), when set, is the game
    // folder as the transaction before held it (Transactor::adoptGameFolder).
    void _initTransactor(int heldFolder = -1);
    // Runs `next` once the game folder is back from an update of it that did not end (at once when
    // there is none). When files could not be put back, only a start that brings the whole game
    // goes on; any other fails.
    void _whenGameFolderIsBack(const std::function<void()> &next);
    QString _getDataVersion(const QString &path);
    static QString _readDataVersion(const QString &folder);
    void _getTesselUpdateFile(bool repair, bool noRedistr);
    // The query itself, once the game's install steps were checked when they matter.
    void _askForDocument(bool repair, bool noRedistr);
    void _getTotalSizeFromXml(const QByteArray &xml, qint64 &gameSize, qint64 &downloadSize);
    QByteArray _replaceServerAnswerRegValue(const QByteArray &data);
    void _saveAnswer(const QByteArray &prepared);
    void _queueAnswer(const QByteArray &prepared, bool fromFile);
    // What the files the game's install record names hold in the game folder now.
    qint64 _installedGameBytes();
    void _reportAnswerFailure(const UpdateServiceQuery *query);
    void _onStartQueryFinished(UpdateServiceQuery *query);
    bool _judgeDocument(const QByteArray &prepared);
    // False (and the start fails) when the whole game was asked for and the answer writes nothing
    // into the game folder.
    bool _judgeWork(const AnswerVerdict &verdict, bool wholeGame);
    // Why the whole game's unpack would be refused for what the game folder holds, known before
    // anything is downloaded: the files the installed builds recorded come again, and a link in
    // their way is refused (ExtractAction::refusalAgainstFolder). Empty when nothing is known.
    QString _wholeGameRefusal(const AnswerVerdict &verdict) const;
    QString _fillQuery(const QString &urlTemplate, const QString &version, const QString &projectId,
                       const QString &region, const QString &stage) const;
    UpdateServiceQuery *_query(const QString &url);
    // Reports the gate's figures with the current speed, peers and seeds.
    void _emitProgress();
    void _setStalled(bool stalled);

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    QString m_gamePath;
    QString m_gameTempPath;
    QString m_region;
    QString m_tesselServerUrl;
    QString m_projectId;
    QString m_stage;
    bool m_repair = false;
    bool m_fullVersion = false;
    bool m_wholeGameFallback = false; // the next start() is the fall-back to the whole game
    int m_fallbackFolderFd = -1;      // the game folder the failed update held, for the fall-back
    bool m_wholeGameAsked = false; // the last query asked for the whole game (no data version)
    qint32 m_lastHttpStatus = 0;
    QString m_lastQueryUrl;
    bool m_localStart = false;
    QByteArray m_answer;
    QPointer<UpdateServiceQuery> m_pendingQuery;
    Transactor *m_transactor = nullptr; // deleted only after stop() has let go of it
    QPointer<QThread> m_thread;
    QList<QPointer<QThread>> m_threads; // every engine thread that has not ended yet
    PeerStatsLog m_peerLog;
    QElapsedTimer m_clock;
    // The running transaction's progress, as its steps report it.
    ProgressGate m_progressGate;
    QString m_phase; // the running transaction's phase, as last reported
    qint64 m_peersSpeed = 0; // download rate of the BitTorrent peers, as last counted
    bool m_stalled = false;
};

} // namespace Vantel
