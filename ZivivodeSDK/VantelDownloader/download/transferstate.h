#pragma once

#include "vanteldownloader_export.h"

#include <QMetaType>

namespace Vantel {

// How a transfer stands for the player's notice that no data arrives. Ordered so that the state of
// several transfers taken together is the greatest of theirs: one that receives is enough, and a
// stall is told only when none receives.
enum class TransferState {
    Idle,      // not transferring: not begun, paused or ended
    Starting,  // begun, nothing arrived yet, and not for long
    Stalled,   // nothing arrived for the stall delay, or an attempt ended without data
    Receiving, // data arrived within the stall delay
};

inline TransferState combined(TransferState a, TransferState b)
{
    return a > b ? a : b;
}

// How long a transfer may go without data before the player is told: well within the time-out
// that ends an attempt (cdnNetworkTimeout()), and never longer than a few seconds.
VANTELDOWNLOADER_EXPORT int stallNoticeDelay();

} // namespace Vantel

Q_DECLARE_METATYPE(Vantel::TransferState)
