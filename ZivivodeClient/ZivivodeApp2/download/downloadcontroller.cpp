#include "download/downloadcontroller.h"
#include "app/launcherend.h"

#include "core/datasizeformat.h"

#include "metrics/metricssender.h"

#include "engine/enginelibrary.h"
#include "engine/installengine.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/logmanager.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDownloadController, "DownloadController")

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

bool steamGameUpdatesDisabled()
{
    return VantelSDK::VApplication::instance().configManager()->isSteamGameUpdatesDisabled();
}

} // namespace

DownloadController::DownloadController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
}

InstallEngine *DownloadController::engine()
{
    if (m_engine)
        return m_engine;
    EngineLibrary *library = EngineLibrary::instance();
    if (!library)
        return nullptr;
    m_engine = library->createInstallEngine(m_requester, this);
    // The order matters where one engine signal has several receivers: statistics first, then the
    // controller's own signals.
    connect(m_engine, &InstallEngine::progress, this, &DownloadController::_onProgress);
    connect(m_engine, &InstallEngine::phaseChanged, &m_metrics, &DownloadMetrics::updateMetricTimers);
    connect(m_engine, &InstallEngine::error, this,
            [this](const QString &message, const QString &errorType, bool) { _onEngineError(message, errorType); });
    connect(m_engine, &InstallEngine::success, this, &DownloadController::_onSuccess);
    connect(m_engine, &InstallEngine::torrentTrafficsChanged, &m_metrics, &DownloadMetrics::collectCurrentP2pTraffic);
    connect(m_engine, &InstallEngine::currentIncomingTraficChanged, &m_metrics,
            &DownloadMetrics::collectIncomingHttpTraffic);
    connect(m_engine, &InstallEngine::phaseChanged, this, &DownloadController::phaseChanged);
    connect(m_engine, &InstallEngine::appliedPatchCountChanged, this, &DownloadController::appliedPatchCountChanged);
    connect(m_engine, &InstallEngine::error, this,
            [this](const QString &message, const QString &errorType, bool checkInternet) {
                // Whoever cleans up after a failed load must not race the engine's thread.
                _reportWhenEngineLetGo([this, message, errorType, checkInternet] { emit error(message, errorType, checkInternet); });
            });
    connect(m_engine, &InstallEngine::notEnoughSpace, this, &DownloadController::notEnoughSpace);
    connect(m_engine, &InstallEngine::startInstallAction, this, &DownloadController::startInstallAction);
    connect(m_engine, &InstallEngine::installActionsStarted, this, &DownloadController::installActionsStarted);
    connect(m_engine, &InstallEngine::installActionsFinished, this, &DownloadController::installActionsFinished);
    connect(m_engine, &InstallEngine::installActionsFailed, this, &DownloadController::installActionsFailed);
    connect(m_engine, &InstallEngine::installStepRefused, this, &DownloadController::installStepRefused);
    connect(m_engine, &InstallEngine::gameFilesNotRestored, this, &DownloadController::gameFilesNotRestored);
    connect(m_engine, &InstallEngine::gameJournalRefused, this, &DownloadController::gameJournalRefused);
    connect(m_engine, &InstallEngine::movedGameFolderMarked, this, &DownloadController::movedGameFolderMarked);
    connect(m_engine, &InstallEngine::success, this, &DownloadController::finished);
    connect(m_engine, &InstallEngine::checkUpdatesFailed, this, &DownloadController::checkUpdatesFailed);
    connect(m_engine, &InstallEngine::checkUpdatesFinished, this, &DownloadController::_onCheckUpdatesFinished);
    connect(m_engine, &InstallEngine::answerChecked, this, &DownloadController::_onAnswerChecked);
    connect(m_engine, &InstallEngine::gettingTotalInstalledSizeFinished, this,
            &DownloadController::_onTotalInstalledSize);
    connect(m_engine, &InstallEngine::engineStopped, this, &DownloadController::_onEngineStopped);
    connect(m_engine, &InstallEngine::stalledChanged, this, &DownloadController::_setStalled);
    return m_engine;
}

bool DownloadController::_hasEngineThread() const
{
    return m_engine && m_engine->hasEngineThread();
}

DownloadController::~DownloadController() = default;

// ---- properties ----

void DownloadController::setInstalledSize(qint64 size)
{
    if (m_installedSize == size)
        return;
    m_installedSize = size;
    emit installedSizeChanged(size);
    emit totalSizeForInstallChanged(totalSizeForInstall());
}

void DownloadController::setTempSize(qint64 size)
{
    if (m_tempSize == size)
        return;
    m_tempSize = size;
    emit tempSizeChanged(size);
    emit totalSizeForInstallChanged(totalSizeForInstall());
}

void DownloadController::setInstalledSizeIsGetting(bool result)
{
    if (m_installedSizeIsGetting == result)
        return;
    m_installedSizeIsGetting = result;
    emit installedSizeIsGettingChanged(result);
}

void DownloadController::setCanStartLoad(bool canStartLoad)
{
    m_canStartDownload = canStartLoad;
}

QString DownloadController::getFormattedDataSize(qint64 size)
{
    return VantelSDK::DataSizeFormat::format(size, m_locale);
}

void DownloadController::getInstalledSize()
{
    setInstalledSizeIsGetting(true);
    setInstalledSize(-1);
    setTempSize(-1);
    if (InstallEngine *installer = engine())
        installer->getTotalInstalledSize(settings()->gameStage());
    else
        setInstalledSizeIsGetting(false);
}

// ---- requests ----

void DownloadController::start(QString gamePath, QString tempPath, QString projectId, QString regionCode, bool repair,
                               bool update)
{
    if (steamGameUpdatesDisabled()) {
        qCInfo(lcDownloadController) << "Game updates are disabled by the configuration: no start";
        return;
    }
    if (_launcherEnding())
        return;
    if (isWaitingForEngine()) {
        qCInfo(lcDownloadController) << "The start waits until the stopped engine has let go of the game folders";
        m_deferredStart = [=] { start(gamePath, tempPath, projectId, regionCode, repair, update); };
        return;
    }
    bool isNumber = false;
    qint64 id = projectId.toLongLong(&isNumber, 10);
    if (!isNumber)
        id = 0;
    InstallEngine *installer = engine();
    if (!installer) {
        _reportMissingEngine();
        return;
    }
    resetProgress();
    installer->setCredentials(gamePath, tempPath, regionCode, VantelSDK::VApplication::instance().urlsManager()->tesselUrl(),
                              id, settings()->gameStage());
    m_metrics.setDownloadFunc(update ? QStringLiteral("update") : repair ? QStringLiteral("repair")
                                                                         : QStringLiteral("install"));
    m_metrics.setDownloadType(settings()->p2pEnabled() ? 1 : 2);
    if (m_canStartDownload)
        m_metrics.startCollecting();
    installer->start(repair, false);
}

void DownloadController::startFromFile(qint64 projectId, QString regionCode, QString file)
{
    if (_launcherEnding())
        return;
    if (isWaitingForEngine()) {
        qCInfo(lcDownloadController) << "The start waits until the stopped engine has let go of the game folders";
        m_deferredStart = [=] { startFromFile(projectId, regionCode, file); };
        return;
    }
    InstallEngine *installer = engine();
    if (!installer) {
        _reportMissingEngine();
        return;
    }
    resetProgress();
    const QString gamePath = settings()->gamePath(projectId, regionCode);
    const QString tempPath = settings()->gameTempPath(projectId, regionCode);
    installer->setCredentials(gamePath, tempPath, QString(), QString(), projectId, QString());
    qCDebug(lcDownloadController) << "start upload from file";
    installer->startFromFile(file);
}

void DownloadController::checkUpdates(QString gamePath, QString projectId, QString regionCode, qint64 gameId)
{
    if (_launcherEnding())
        return;
    if (InstallEngine *installer = engine())
        installer->checkUpdates(gamePath, projectId, regionCode, settings()->gameStage(), gameId);
    else
        emit checkUpdatesFailed(regionCode, gameId);
}

void DownloadController::pause()
{
    // Without an engine nothing runs.
    if (m_engine)
        emit m_engine->needPause();
    emit paused();
}

void DownloadController::resume()
{
    if (m_engine)
        emit m_engine->needResume();
    emit started();
}

void DownloadController::stop()
{
    m_deferredStart = nullptr;
    m_metrics.stopCollecting();
    _setStalled(false);
    if (m_engine)
        m_engine->stop();
    _reportWhenEngineLetGo([this] { emit stopped(); });
}

void DownloadController::setP2pEnabled(bool p2pEnabled)
{
    if (InstallEngine *installer = engine())
        installer->setP2pEnabled(p2pEnabled);
}

void DownloadController::_reportMissingEngine()
{
    emit error(EngineLibrary::errorString(), QStringLiteral("engine"), false);
}

void DownloadController::_setStalled(bool stalled)
{
    if (m_stalled == stalled)
        return;
    m_stalled = stalled;
    emit stalledChanged(stalled);
}

void DownloadController::resetProgress()
{
    if (m_progress == 0)
        return;
    m_progress = 0;
    emit progressChanged(0);
}

// ---- engine reports ----

void DownloadController::_onProgress(qint64 loadedSize, qint64 totalSize, qint64 downSpeed, quint64 peersCount,
                                     quint64 seedsCount)
{
    const int progress = totalSize != 0 ? int(loadedSize * 100 / totalSize) : 0;
    if (m_progress != progress) {
        m_progress = progress;
        emit progressChanged(progress);
    }
    if (totalSize != 0 && m_loadedSize != loadedSize) {
        m_loadedSize = loadedSize;
        emit loadedSizeChanged(loadedSize);
    }
    if (m_totalSize != totalSize) {
        m_totalSize = totalSize;
        emit totalSizeChanged(totalSize);
    }
    if (m_loadingSpeed != downSpeed) {
        m_loadingSpeed = downSpeed;
        emit loadingSpeedChanged(downSpeed);
    }
    if (m_peersCount != int(peersCount)) {
        m_peersCount = int(peersCount);
        emit peersCountChanged(m_peersCount);
    }
    if (m_seedsCount != int(seedsCount)) {
        m_seedsCount = int(seedsCount);
        emit seedsCountChanged(m_seedsCount);
    }
    m_metrics.collectLoadingSpeed(downSpeed);
}

void DownloadController::_onEngineError(const QString &, const QString &errorType)
{
    // The launcher's end stopped the load, or ends the process under it: no failure to report.
    if (_launcherEnding()) {
        qCInfo(lcDownloadController).noquote() << "The load ended with the launcher:" << errorType;
        return;
    }
    MetricsSender::instance()->sendErrorMetrics(errorType, QString());
    m_metrics.stopCollecting();
    // The reason names the uploaded log: a short text of its own, not the message (translated, often
    // with an address in it), which the engine has logged.
    VantelSDK::LogManager::instance(false).collectLogs(QStringLiteral("Failed install game %1").arg(errorType));
}

void DownloadController::_onSuccess()
{
    if (!m_canStartDownload)
        return;
    m_metrics.stopCollecting();
    m_metrics.sendMetrics();
}

void DownloadController::_onCheckUpdatesFinished(const QString &regionCode, qint64 gameId, bool hasUpdate,
                                                  qint64 downloadSize)
{
    setTempSize(downloadSize);
    emit checkUpdatesFinished(regionCode, gameId, hasUpdate);
}

void DownloadController::_onAnswerChecked(bool needGameUpdate)
{
    if (steamGameUpdatesDisabled()) {
        emit finished();
        emit gameDataChecked(false);
        return;
    }
    qCInfo(lcDownloadController) << (needGameUpdate ? "Game need updates" : "Game don't need updates");
    if (needGameUpdate) {
        if (m_canStartDownload) {
            emit started();
            emit m_engine->needStart();
        }
        qCDebug(lcDownloadController) << "_canStartDownload = " << m_canStartDownload;
    } else {
        emit finished();
    }
    emit gameDataChecked(needGameUpdate);
}

void DownloadController::_onTotalInstalledSize(qint64 extractedSize, qint64 tempSize)
{
    setInstalledSize(extractedSize);
    setTempSize(tempSize);
    setInstalledSizeIsGetting(false);
}

// ---- the engine's thread ----

void DownloadController::_reportWhenEngineLetGo(std::function<void()> report)
{
    // At the launcher's end nobody is told how the load ended.
    if (m_ending)
        return;
    if (m_reports.isEmpty() && !_hasEngineThread()) {
        report();
        return;
    }
    m_reports.append(std::move(report));
}

bool DownloadController::_launcherEnding()
{
    if (m_ending)
        return true;
    if (LauncherEnd::instance()->track(this, "the game's load", [this] { _stopForTheEnd(); }))
        return false;
    _stopForTheEnd();
    return true;
}

void DownloadController::_stopForTheEnd()
{
    if (m_ending)
        return;
    m_ending = true;
    m_deferredStart = nullptr;
    m_reports.clear();
    m_metrics.stopCollecting();
    if (_hasEngineThread()) {
        qCInfo(lcDownloadController) << "The load is stopped: the launcher is ending";
        m_engine->stop();
    }
}

void DownloadController::_onEngineStopped()
{
    // A receiver may start or stop again; what it adds waits for the next end of the engine.
    while (!m_reports.isEmpty() && !_hasEngineThread()) {
        const std::function<void()> report = m_reports.takeFirst();
        report();
    }
    if (m_reports.isEmpty() && m_deferredStart && !_hasEngineThread()) {
        const std::function<void()> start = std::move(m_deferredStart);
        m_deferredStart = nullptr;
        start();
    }
}
