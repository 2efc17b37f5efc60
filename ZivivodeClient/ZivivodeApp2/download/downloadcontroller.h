#pragma once

#include "zivivodeapp_export.h"

#include "metrics/downloadmetrics.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

namespace VantelSDK {
class IHttpApiRequester;
} // namespace VantelSDK

class InstallEngine;

// The launcher's one front end to the installation engine. It owns the engine (made from the engine
// library when it is first needed), turns the hub's requests (install, update, repair, install
// from a saved answer, update check, size query, pause, resume, stop, peer-to-peer switch) into
// calls on it, and its signals into signals and change-notified properties for the hub and the QML. On the way it feeds the download statistics,
// reports engine errors to the metrics service and has the log file uploaded.
//
// `stopped` and a forwarded `error` come only once the engine's thread has let go of the game
// folders, so that whoever removes what a load left never races the engine; a start asked for
// meanwhile begins right after them. Once the launcher's end has begun (LauncherEnd) nothing
// starts, a load under way is stopped, and nothing more is reported: no signal of its end, no
// error metric, no log upload. GUI thread only.
class ZIVIVODEAPP_EXPORT DownloadController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(qint64 loadedSize READ loadedSize NOTIFY loadedSizeChanged)
    Q_PROPERTY(qint64 totalSize READ totalSize NOTIFY totalSizeChanged)
    Q_PROPERTY(qint64 loadingSpeed READ loadingSpeed NOTIFY loadingSpeedChanged)
    Q_PROPERTY(int peersCount READ peersCount NOTIFY peersCountChanged)
    Q_PROPERTY(int seedsCount READ seedsCount NOTIFY seedsCountChanged)
    Q_PROPERTY(qint64 installedSize READ installedSize WRITE setInstalledSize NOTIFY installedSizeChanged)
    Q_PROPERTY(qint64 tempSize READ tempSize WRITE setTempSize NOTIFY tempSizeChanged)
    Q_PROPERTY(qint64 totalSizeForInstall READ totalSizeForInstall NOTIFY totalSizeForInstallChanged)
    Q_PROPERTY(bool installedSizeIsGetting READ installedSizeIsGetting WRITE setInstalledSizeIsGetting
                   NOTIFY installedSizeIsGettingChanged)
    // The running load's transfers get no data and try again; false once data come or it ends.
    Q_PROPERTY(bool stalled READ stalled NOTIFY stalledChanged)

public:
    explicit DownloadController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~DownloadController() override;

    int progress() const { return m_progress; }
    qint64 loadedSize() const { return m_loadedSize; }
    qint64 totalSize() const { return m_totalSize; }
    qint64 loadingSpeed() const { return m_loadingSpeed; }
    int peersCount() const { return m_peersCount; }
    int seedsCount() const { return m_seedsCount; }
    qint64 installedSize() const { return m_installedSize; }
    qint64 tempSize() const { return m_tempSize; }
    qint64 totalSizeForInstall() const { return m_installedSize + m_tempSize; }
    bool installedSizeIsGetting() const { return m_installedSizeIsGetting; }
    bool stalled() const { return m_stalled; }

    void setInstalledSize(qint64 size);
    void setTempSize(qint64 size);
    void setInstalledSizeIsGetting(bool result);

    bool canStartLoad() const { return m_canStartDownload; }
    void setCanStartLoad(bool canStartLoad);

    // The engine, made at the first call and owned for the controller's whole life; null when the
    // engine library cannot be opened.
    InstallEngine *engine();
    DownloadMetrics *metrics() { return &m_metrics; }
    // A stop or a failure waits for the engine's thread to end before it is reported.
    bool isWaitingForEngine() const { return !m_reports.isEmpty(); }

    Q_INVOKABLE void getInstalledSize();
    // The size in powers of 1024 with one decimal, written as the interface language writes
    // sizes (setLocale); in English until a language is set, whatever the system's locale.
    Q_INVOKABLE QString getFormattedDataSize(qint64 size);
    // The locale of the interface language, which sizes are written in.
    void setLocale(const QLocale &locale) { m_locale = locale; }

public slots:
    // `projectId` is the game's publisher project id in decimal.
    void start(QString gamePath, QString tempPath, QString projectId, QString regionCode, bool repair, bool update);
    void startFromFile(qint64 projectId, QString regionCode, QString file);
    void checkUpdates(QString gamePath, QString projectId, QString regionCode, qint64 gameId);
    void pause();
    void resume();
    void stop();
    void setP2pEnabled(bool p2pEnabled);

signals:
    void phaseChanged(QString phase);
    void appliedPatchCountChanged(int done, int total);
    void started();
    void finished();
    void paused();
    void stopped();
    void error(QString error, QString errorType, bool checkInternet);
    void notEnoughSpace(QString gamePath, qint64 needSpaceForGame, qint64 needSpaceForTempFiles);
    void gameDataChecked(bool needGameUpdate);
    void progressChanged(int progress);
    void loadedSizeChanged(qint64 loadedSize);
    void totalSizeChanged(qint64 totalSize);
    void loadingSpeedChanged(qint64 loadingSpeed);
    void peersCountChanged(int peersCount);
    void seedsCountChanged(int seedsCount);
    void installedSizeChanged(qint64 size);
    void tempSizeChanged(qint64 size);
    void totalSizeForInstallChanged(qint64 size);
    void installedSizeIsGettingChanged(bool result);
    void stalledChanged(bool stalled);
    void startInstallAction();
    void installActionsStarted();
    void installActionsFinished();
    void installActionsFailed();
    // Before the error of a load whose installer was refused (it changed, or is not the
    // launcher's): a repair of the game, not another try, can mend it.
    void installStepRefused();
    // Before the error or the stop of a load that could not put these files of the game back: only
    // a repair makes the game whole again.
    void gameFilesNotRestored(QStringList files);
    // Before the error of a load that did not trust the journal of an update that did not end:
    // nothing was put back, and only a repair makes the game whole again.
    void gameJournalRefused(QString reason);
    // Before the error of a load that wrote the whole game while the game folder was moved or
    // replaced: the game it had begun to write needs a repair.
    void movedGameFolderMarked();
    void checkUpdatesFailed(QString regionCode, qint64 gameId);
    void checkUpdatesFinished(QString regionCode, qint64 gameId, bool hasUpdates);

private:
    // A new load starts at 0 %, not at the percentage the last one ended with.
    void resetProgress();
    void _setStalled(bool stalled);
    void _onProgress(qint64 loadedSize, qint64 totalSize, qint64 downSpeed, quint64 peersCount, quint64 seedsCount);
    void _onEngineError(const QString &message, const QString &errorType);
    void _onSuccess();
    void _onCheckUpdatesFinished(const QString &regionCode, qint64 gameId, bool hasUpdate, qint64 downloadSize);
    void _onAnswerChecked(bool needGameUpdate);
    void _onTotalInstalledSize(qint64 extractedSize, qint64 tempSize);
    void _onEngineStopped();
    // Emits `report` once the engine has no thread left (at once when it has none and nothing
    // else waits).
    void _reportWhenEngineLetGo(std::function<void()> report);
    bool _hasEngineThread() const;
    // A load asked for without an engine library fails with the reason.
    void _reportMissingEngine();
    // Whether the launcher's end has begun; the first call that finds it begun stops the load.
    bool _launcherEnding();
    void _stopForTheEnd();

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    InstallEngine *m_engine = nullptr;
    DownloadMetrics m_metrics;
    bool m_canStartDownload = false;
    int m_progress = 0;
    qint64 m_loadedSize = 0;
    qint64 m_totalSize = 0;
    qint64 m_loadingSpeed = 0;
    int m_peersCount = 0;
    int m_seedsCount = 0;
    qint64 m_installedSize = -1;
    qint64 m_tempSize = -1;
    bool m_installedSizeIsGetting = false;
    bool m_stalled = false;
    QLocale m_locale{QLocale::English, QLocale::UnitedStates};
    QList<std::function<void()>> m_reports;
    // A start asked for while reports wait; it runs after them (a stop cancels it).
    std::function<void()> m_deferredStart;
    bool m_ending = false; // the launcher's end stopped it
};
