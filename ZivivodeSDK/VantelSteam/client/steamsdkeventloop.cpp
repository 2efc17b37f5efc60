#include "client/steamsdkeventloop.h"

#include "steam_api/steamcallbacks.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcSteamSDKEventLoop, "VantelSDK::SteamSDKEventLoop")
}

namespace VantelSDK {

SteamSDKEventLoop &SteamSDKEventLoop::instance()
{
    // Built once, safely against concurrent first calls, and never destroyed: nothing of it (its
    // timer least of all) runs during static destruction.
    static SteamSDKEventLoop *const loop = new SteamSDKEventLoop;
    return *loop;
}

SteamSDKEventLoop::SteamSDKEventLoop()
    : m_pumpTimer(new QTimer(this))
{
    m_pumpTimer->setInterval(PumpIntervalMs);
    m_pumpTimer->setSingleShot(false);
    m_inited.store(SteamAPI_Init());
    if (!m_inited.load())
        return;
    qCDebug(lcSteamSDKEventLoop) << "VANTELSTEAM: steam api inited";
    connect(m_pumpTimer, &QTimer::timeout, this, [] { SteamAPI_RunCallbacks(); });
    m_pumpTimer->start();
    // Without an application there is no quit to wait for; the hold then lasts until the process ends.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &SteamSDKEventLoop::_shutdown);
}

SteamSDKEventLoop::~SteamSDKEventLoop() = default;

bool SteamSDKEventLoop::isPumping() const
{
    return m_pumpTimer->isActive();
}

void SteamSDKEventLoop::_shutdown()
{
    m_pumpTimer->stop();
    // Releases this loop's hold only: Steam stays up for the other holders (start-up, a sign-in).
    if (m_inited.exchange(false))
        SteamAPI_Shutdown();
}

} // namespace VantelSDK
