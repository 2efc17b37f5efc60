/*
 * Joins the launcher's InstallEngine interface to the VantelDownloader facade. Calls travel down:
 * each override passes its arguments on to the facade without keeping or checking them. Reports
 * travel up through the signal connections made once in the constructor. The adapter holds no load
 * state of its own, so whoever uses it learns how a call ended from the signals, not from a return
 * value.
 */
#include "engine/engineadapter.h"

#include "facade/vanteldownloader.h"

using Vantel::VantelDownloader;

// The requester is moved into the facade, so the parameter is empty in the constructor's body.
// Nothing here deletes the facade; it is handed this adapter as its parent.
EngineAdapter::EngineAdapter(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : InstallEngine(parent)
    , m_facade(new VantelDownloader(std::move(requester), this))
{
    // These three run the other way, from the interface to the facade. Pause and resume have no
    // method in this class, so without these lines such a request would not reach the facade.
    connect(this, &InstallEngine::needStart, m_facade, &VantelDownloader::needStart);
    connect(this, &InstallEngine::needPause, m_facade, &VantelDownloader::needPause);
    connect(this, &InstallEngine::needResume, m_facade, &VantelDownloader::needResume);
    // From here on a facade signal is tied straight to the interface signal of the same name,
    // which repeats it with its arguments. A signal added to both classes stays silent for the
    // launcher until it is connected here too.
    connect(m_facade, &VantelDownloader::success, this, &InstallEngine::success);
    connect(m_facade, &VantelDownloader::error, this, &InstallEngine::error);
    connect(m_facade, &VantelDownloader::notEnoughSpace, this, &InstallEngine::notEnoughSpace);
    connect(m_facade, &VantelDownloader::phaseChanged, this, &InstallEngine::phaseChanged);
    connect(m_facade, &VantelDownloader::appliedPatchCountChanged, this, &InstallEngine::appliedPatchCountChanged);
    connect(m_facade, &VantelDownloader::torrentTrafficsChanged, this, &InstallEngine::torrentTrafficsChanged);
    connect(m_facade, &VantelDownloader::progress, this, &InstallEngine::progress);
    connect(m_facade, &VantelDownloader::answerChecked, this, &InstallEngine::answerChecked);
    connect(m_facade, &VantelDownloader::gettingTotalInstalledSizeFinished, this,
            &InstallEngine::gettingTotalInstalledSizeFinished);
    connect(m_facade, &VantelDownloader::startInstallAction, this, &InstallEngine::startInstallAction);
    connect(m_facade, &VantelDownloader::installActionsStarted, this, &InstallEngine::installActionsStarted);
    connect(m_facade, &VantelDownloader::installActionsFinished, this, &InstallEngine::installActionsFinished);
    connect(m_facade, &VantelDownloader::installActionsFailed, this, &InstallEngine::installActionsFailed);
    connect(m_facade, &VantelDownloader::installStepRefused, this, &InstallEngine::installStepRefused);
    connect(m_facade, &VantelDownloader::gameFilesNotRestored, this, &InstallEngine::gameFilesNotRestored);
    connect(m_facade, &VantelDownloader::gameJournalRefused, this, &InstallEngine::gameJournalRefused);
    connect(m_facade, &VantelDownloader::movedGameFolderMarked, this, &InstallEngine::movedGameFolderMarked);
    connect(m_facade, &VantelDownloader::currentIncomingTraficChanged, this, &InstallEngine::currentIncomingTraficChanged);
    connect(m_facade, &VantelDownloader::stalledChanged, this, &InstallEngine::stalledChanged);
    connect(m_facade, &VantelDownloader::checkUpdatesFailed, this, &InstallEngine::checkUpdatesFailed);
    connect(m_facade, &VantelDownloader::checkUpdatesFinished, this, &InstallEngine::checkUpdatesFinished);
    connect(m_facade, &VantelDownloader::engineStopped, this, &InstallEngine::engineStopped);
}

// Asked live from the facade, since stop() returns nothing that tells whether the thread has
// ended; engineStopped is the signal to wait for.
bool EngineAdapter::hasEngineThread() const { return m_facade->hasEngineThread(); }

void EngineAdapter::setCredentials(const QString &gamePath, const QString &gameTempPath, const QString &region,
                                   const QString &tesselServerUrl, qint64 projectId, const QString &stage)
{
    // start() carries only two flags, so the folders, region and project of a load have to be set
    // here before it.
    m_facade->setCredentials(gamePath, gameTempPath, region, tesselServerUrl, projectId, stage);
}

void EngineAdapter::start(bool repair, bool noRedistr) { m_facade->start(repair, noRedistr); }
// The facade overloads start(): two flags begin a normal load, a path begins one from a file.
void EngineAdapter::startFromFile(const QString &path) { m_facade->start(path); }

void EngineAdapter::checkUpdates(const QString &gamePath, const QString &publisherProjectId, const QString &regionCode,
                                 const QString &stage, qint64 gameId)
{
    // Brings its own folder, project and region, with the project id as text where setCredentials
    // takes a number.
    m_facade->checkUpdates(gamePath, publisherProjectId, regionCode, stage, gameId);
}

void EngineAdapter::stop() { m_facade->stop(); }
void EngineAdapter::setP2pEnabled(bool p2pEnabled) { m_facade->setP2pEnabled(p2pEnabled); }
void EngineAdapter::getTotalInstalledSize(const QString &stage) { m_facade->getTotalInstalledSize(stage); }
