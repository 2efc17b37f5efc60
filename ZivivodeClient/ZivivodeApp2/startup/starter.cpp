#include "startup/starter.h"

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

    restoredSettings->onComplete([homePage]() { homePage->execute(); });
    sendToMetrics->onSuccess([this]() { finish(); });
    requestSystemInformation->onSuccess([sendToMetrics]() { sendToMetrics->execute(); });

    // The outcome is recorded first, so that a system-information branch that ends inside the
    // configuration's own signal already knows it.
    configuration->onSuccess([this]() { m_configuration = Configuration::Loaded; });
    configuration->onError([this]() { m_configuration = Configuration::Failed; });
    configuration->onComplete([requestSystemInformation]() { requestSystemInformation->execute(); })
        ->onSuccess([restoredSettings]() { restoredSettings->execute(); })
        ->onErrorMessage([this](const QString &cause) { emit error(QStringList{cause}); });

    configuration->execute();
}

void Starter::finish()
{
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
