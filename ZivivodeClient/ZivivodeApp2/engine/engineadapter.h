#pragma once

#include "engine/installengine.h"

#include <QSharedPointer>

namespace VantelSDK {
class IHttpApiRequester;
} // namespace VantelSDK

namespace Vantel {
class VantelDownloader;
} // namespace Vantel

// The engine facade behind the InstallEngine interface: calls go to the facade, its reports come
// out as the interface's signals. Part of the engine library.
class EngineAdapter : public InstallEngine
{
    Q_OBJECT

public:
    EngineAdapter(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent);

    bool hasEngineThread() const override;
    void setCredentials(const QString &gamePath, const QString &gameTempPath, const QString &region,
                        const QString &tesselServerUrl, qint64 projectId, const QString &stage) override;
    void start(bool repair, bool noRedistr) override;
    void startFromFile(const QString &path) override;
    void checkUpdates(const QString &gamePath, const QString &publisherProjectId, const QString &regionCode,
                      const QString &stage, qint64 gameId) override;
    void stop() override;
    void setP2pEnabled(bool p2pEnabled) override;
    void getTotalInstalledSize(const QString &stage) override;

private:
    Vantel::VantelDownloader *m_facade;
};
