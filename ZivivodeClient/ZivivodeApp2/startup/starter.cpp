#include "startup/starter.h"

#include "app/launcherend.h"

#include "startup/homepagedownloaderaction.h"
#include "startup/loadconfigurationaction.h"
#include "startup/loadrestoredsettingsaction.h"
#include "startup/requestsysteminformationaction.h"
#include "startup/sendsysteminformationtometricsaction.h"

#include <QDebug>

namespace Vantel {
namespace Zivivode {

Starter::Starter(QObject *hub, QObject *homePageDownloader,
                 QSharedPointer<VantelSDK::ISystemInfoManager> systemInfoManager, QObject *parent)
    : QObject(parent)
    , m_hub(hub)
    , m_homePageDownloader(homePageDownloader)
    , m_systemInfoManager(std::move(systemInfoManager))
{
}

void Starter::start()
{
    if (m_started) {
        qWarning() << "Start-up chain already started";
        return;
    }
    m_started = true;
    m_clock.start();

    IAction *homePage = new HomePageDownloaderAction(m_homePageDownloader, m_hub, this);
    IAction *restoredSettings = new LoadRestoredSettingsAction(m_hub, this);
    IAction *sendToMetrics = new SendSystemInformationToMetricsAction(m_systemInfoManager, this);
    IAction *requestSystemInformation = new RequestSystemInformationAction(m_systemInfoManager, this);
    IAction *configuration = new LoadConfigurationAction(m_hub, this);

    // Each step may be resumed by a reply that comes once the launcher's end has begun, also in a
    // local wait of its clean-up: from then on no step starts and the chain has no outcome.
    const auto step = [this](IAction *action, const char *what) {
        if (LauncherEnd::instance()->track(this, "the start-up chain", [this] { stop(); }))
            action->execute();
        else
            qInfo().noquote() << "Start-up chain: not started, the launcher is ending:" << what;
    };
    restoredSettings->onComplete([homePage, step]() { step(homePage, "the home page"); });
    sendToMetrics->onSuccess([this]() { finish(); });
    requestSystemInformation->onSuccess(
        [sendToMetrics, step]() { step(sendToMetrics, "the system information report"); });

    // The outcome is recorded first, so that a system-information branch that ends inside the
    // configuration's own signal already knows it.
    configuration->onSuccess([this]() { m_configuration = Configuration::Loaded; });
    configuration->onError([this]() { m_configuration = Configuration::Failed; });
    configuration
        ->onComplete([requestSystemInformation, step]() {
            step(requestSystemInformation, "the system information");
        })
        ->onSuccess([restoredSettings, step]() { step(restoredSettings, "the restored settings"); })
        ->onErrorMessage([this](const QString &cause) {
            if (!m_stopped)
                emit error(QStringList{cause});
        });

    step(configuration, "the configuration");
}

void Starter::stop()
{
    m_stopped = true;
    // What the steps under way still report leads nowhere.
    for (IAction *action : findChildren<IAction *>(QString(), Qt::FindDirectChildrenOnly))
        action->blockSignals(true);
}

void Starter::finish()
{
    if (m_stopped)
        return;
    if (m_configuration == Configuration::Failed) {
        qInfo() << "Start-up chain: system information sent; the configuration did not load, so the start-up stops";
        return;
    }
    if (m_configuration == Configuration::Pending || m_succeeded)
        return;
    m_succeeded = true;
    qInfo().noquote() << QStringLiteral("Start-up chain succeeded in %1 ms").arg(m_clock.elapsed());
    emit success();
}

} // namespace Zivivode
} // namespace Vantel
