#pragma once

#include "vantelcore_export.h"

#include <functional>

class QNetworkAccessManager;

namespace VantelSDK {

// The end of the running application, for objects whose threads must not outlive it. The end
// begins when the application's event loop returns (aboutToQuit) or, without one, when its
// destructor begins (its post routines run first), whichever comes first. After that the
// application object goes and the static objects are destroyed: a thread that still uses Qt then
// may crash the process, so such threads end in a callback added here.
class VANTELCORE_EXPORT ApplicationEnd
{
public:
    // True once the end has begun, and when there is no application.
    static bool begun();
    // Watches the running application; add() does it too.
    static void watch();

    enum class When {
        AtEnd,            // once, when the end begins
        AlsoAtDestructor, // and again when the destructor begins, for what the clean-up between the
                          // event loop's return and the destructor started
    };

    // Calls `callback` on the application's thread when its end begins, before any post routine
    // added earlier. Returns an id for remove(), or 0 when the end has already begun or there is
    // no application: the callback is then dropped, never called.
    static int add(std::function<void()> callback, When when = When::AtEnd);
    // Drops a callback; when it is running, waits until it returns (so never call this from a
    // thread that a callback waits for).
    static void remove(int id);

    // Qt runs the connections of each network access manager that has made a request on a thread
    // of the manager's own, which ends only with the manager. For a manager that may outlive the
    // application (one that is never deleted): when the end begins, its replies under way are
    // aborted and that thread ends (for a manager of the application's thread), and so again when
    // the application's destructor begins. Any thread.
    static void closeNetwork(QNetworkAccessManager *manager);
};

} // namespace VantelSDK
