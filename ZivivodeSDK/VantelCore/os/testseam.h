#pragma once

#include "vantelcore_export.h"

#include <QString>

#include <functional>

namespace VantelSDK {

// Test seam: named points in the engine's steps where a test may hold a step, to change the file
// system at exactly that point instead of racing a watcher. Inert unless a test sets a hook; the
// hook runs on the thread that reaches the point, before the step goes on.
//
// Points (the subject in brackets):
//   "download.finished"  a download's file is in place, before the step reports it (the file)
//   "extract.unpack"     an unpack has checked its archive, before it writes (the archive)
//   "console.extract"    the 7-Zip console program is about to unpack (its output folder)
//   "verify.place"       a verified file is about to be put in place (the file)
//   "install.start"      an installer was checked, before it is started (the program)
class VANTELCORE_EXPORT TestSeam
{
public:
    using HoldHook = std::function<void(const QString &point, const QString &subject)>;

    // One hook for the whole process; an empty one clears it.
    static void setHoldHook(HoldHook hook);
    static void hold(const char *point, const QString &subject = QString());

private:
    TestSeam() = default;
};

} // namespace VantelSDK
