#pragma once

#include "vantelcore_export.h"

#include <QString>

#include <functional>

namespace VantelSDK {

// Test seam for the engine's file writes (downloads, patched and copied files, unpacked files): a
// test sets an injector, which every such write asks first with the path it writes (named as the
// player knows it, see HeldFolder::shown); a non-zero errno fails that write as the system would
// (ENOSPC for a full disk). Inert while nothing is set. Any thread.
class VANTELCORE_EXPORT WriteFault
{
public:
    using Injector = std::function<int(const QString &path)>;

    // An empty injector restores the real writes.
    static void set(Injector injector);
    // The errno a write of `path` fails with now; 0 when it goes ahead.
    static int at(const QString &path);
};

} // namespace VantelSDK
