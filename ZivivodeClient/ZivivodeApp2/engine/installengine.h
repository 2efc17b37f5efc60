#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>

// The installation engine as the download controller drives it: the front end of the engine
// library (EngineLibrary), which is opened only once the first window has been drawn. Calls and
// reports are those of the engine's facade; needStart, needPause and needResume are asked of it by
// emitting them. Lives on the GUI thread.
class ZIVIVODEAPP_EXPORT InstallEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether an engine thread (running or stopping) exists.
    virtual bool hasEngineThread() const = 0;

    virtual void setCredentials(const QString &gamePath, const QString &gameTempPath, const QString &region,
                                const QString &tesselServerUrl, qint64 projectId, const QString &stage) = 0;
    virtual void start(bool repair, bool noRedistr) = 0;
    // Installs from a saved update-service answer.
    virtual void startFromFile(const QString &path) = 0;
    virtual void checkUpdates(const QString &gamePath, const QString &publisherProjectId, const QString &regionCode,
                              const QString &stage, qint64 gameId) = 0;
    virtual void stop() = 0;
    virtual void setP2pEnabled(bool p2pEnabled) = 0;
    virtual void getTotalInstalledSize(const QString &stage) = 0;

signals:
    void needStart();
    void needPause();
    void needResume();
    void success(bool repair);
    void error(QString message, QString errorType, bool checkInternet);
    void notEnoughSpace(QString gamePath, qint64 needSpaceForGame, qint64 needSpaceForTempFiles);
    void phaseChanged(QString phase);
    void appliedPatchCountChanged(int done, int total);
    void torrentTrafficsChanged(qint64 downloadTotal, qint64 uploadTotal);
    void progress(qint64 loadedSize, qint64 totalSize, qint64 downSpeed, quint64 peersCount, quint64 seedsCount);
    void answerChecked(bool needGameUpdate);
    void gettingTotalInstalledSizeFinished(qint64 extractedSize, qint64 tempSize);
    void startInstallAction();
    void installActionsStarted();
    void installActionsFinished();
    void installActionsFailed();
    void installStepRefused();
    // Before the error (or the end of a stop) of a load that could not put these files of the game
    // back as they were before it: the game is neither its old build nor the new one.
    void gameFilesNotRestored(QStringList files);
    // Before the error of a load that found the journal of an update that did not end and could
    // not trust it: nothing was put back (`reason` says why).
    void gameJournalRefused(QString reason);
    // Before the error of a load that wrote the whole game while the game folder's path was moved
    // or replaced: the folder it held, wherever it is now, carries the repair mark.
    void movedGameFolderMarked();
    void currentIncomingTraficChanged(qint64 traffic);
    // No data arrive while the transfers try again; false once data come or the load ends.
    void stalledChanged(bool stalled);
    void checkUpdatesFailed(QString regionCode, qint64 gameId);
    void checkUpdatesFinished(QString regionCode, qint64 gameId, bool hasUpdate, qint64 downloadSize);
    void engineStopped();
};
