#pragma once

#include "vantelsteam_export.h"

#include <QObject>

#include <atomic>

class QTimer;

namespace VantelSDK {

// The process's one Steam initialisation and its callback pump. Built by the first call of
// `instance` (the first `VantelSteam` or `SteamWorkshop`), it initialises the Steam API once and,
// when that succeeded, runs SteamAPI_RunCallbacks every 100 ms in the thread that built it, so
// callbacks and call results arrive in that thread's event loop. A failed initialisation is never
// retried. When the application is about to quit, the pump stops and the initialisation is
// released, on the loop's own thread; the object itself lives until the process ends.
class VANTELSTEAM_EXPORT SteamSDKEventLoop : public QObject
{
    Q_OBJECT

public:
    static constexpr int PumpIntervalMs = 100;

    static SteamSDKEventLoop &instance();

    // Whether this loop's initialisation succeeded and has not been released yet.
    bool isInited() const { return m_inited.load(); }
    // Whether the pump timer runs; only on the loop's thread.
    bool isPumping() const;

private:
    SteamSDKEventLoop();
    ~SteamSDKEventLoop() override;

    void _shutdown();

    std::atomic<bool> m_inited{false};
    QTimer *m_pumpTimer;
};

} // namespace VantelSDK
