#pragma once

#include "zivivodeapp_export.h"

#include "sysinfo/isysteminfomanager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

namespace Vantel {
namespace Zivivode {

// The start-up chain. start() loads the project configuration; when it is in (loaded or not) the
// system information is gathered and, when it changed, reported to the metrics service; after a
// loaded configuration the restored settings are applied and then the home page is downloaded.
//
// success() follows a loaded configuration and the system-information metric, at most once;
// error(messages) follows a configuration failure, and success() is then withheld, so the
// launcher stays at its error window. Neither waits for the restored settings or the home page.
// The time from start() to success() is logged. Once the launcher's end has begun (LauncherEnd)
// no step starts, whatever resumes it, and the chain has no outcome.
//
// `hub` is the hub ZivivodeManager: the chain calls its loadZivivodeConfiguration() and
// loadRestoredSettings() (slots or invokables) and listens to their Finished()/Failed(QString)
// signals; it reads its properties homePageEnabled and homePageResLink. `homePageDownloader` is
// the HomePageDownloader (setHomePageResLink(QString) invokable, updateHomePage() slot).
class ZIVIVODEAPP_EXPORT Starter : public QObject
{
    Q_OBJECT

public:
    Starter(QObject *hub, QObject *homePageDownloader,
            QSharedPointer<VantelSDK::ISystemInfoManager> systemInfoManager, QObject *parent = nullptr);

    // Builds the chain and starts it; returns at once. Later calls are ignored.
    void start();

signals:
    void success();
    void error(QStringList messages = QStringList());

private:
    enum class Configuration { Pending, Loaded, Failed };

    void finish();
    // The launcher's end: the steps under way report nothing more.
    void stop();

    QPointer<QObject> m_hub;
    QPointer<QObject> m_homePageDownloader;
    QSharedPointer<VantelSDK::ISystemInfoManager> m_systemInfoManager;
    Configuration m_configuration = Configuration::Pending;
    bool m_started = false;
    bool m_succeeded = false;
    bool m_stopped = false;
    QElapsedTimer m_clock;
};

} // namespace Zivivode
} // namespace Vantel
