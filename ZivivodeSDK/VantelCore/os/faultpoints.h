#pragma once

#include "vantelcore_export.h"

#include <QString>

#include <atomic>
#include <functional>

namespace VantelSDK {

// Test seams of the long file work (downloads, unpacks, patches, installers, records, removals),
// inert unless a test sets a handler:
// - hold(point, subject): the work has reached a named point (HoldPoint); a test's hold handler may
//   keep the working thread there while it acts (moves a folder, ends the process) and let it go on.
// - fault(operation, path): the work is about to open, write, rename or remove `path`; a test's
//   fault handler may fail that operation with an errno, as the system would.
// Unset, a call costs one relaxed atomic load. Handlers run on the working thread, outside every
// lock of the caller's; `subject` and `path` are named as the player knows them (a path through a
// held folder's descriptor by that folder's name, see HeldFolder::shown). Any thread.
class VANTELCORE_EXPORT FaultPoints
{
public:
    enum class Operation { Open, Write, Rename, Remove };
    using HoldHandler = std::function<void(const QString &point, const QString &subject)>;
    using FaultHandler = std::function<int(Operation operation, const QString &path)>;

    // An empty handler clears it.
    static void setHoldHandler(HoldHandler handler);
    static void setFaultHandler(FaultHandler handler);

    // Whether any handler is set: a caller may skip making the subject of a call otherwise.
    static bool armed() { return s_armed.load(std::memory_order_relaxed); }

    static void hold(const char *point, const QString &subject = QString())
    {
        if (s_armed.load(std::memory_order_relaxed))
            callHold(point, subject);
    }
    // 0, or the errno the operation on `path` is to fail with.
    static int fault(Operation operation, const QString &path)
    {
        return s_armed.load(std::memory_order_relaxed) ? callFault(operation, path) : 0;
    }

    FaultPoints() = delete;

private:
    static void callHold(const char *point, const QString &subject);
    static int callFault(Operation operation, const QString &path);
    static void rearm();

    static std::atomic<bool> s_armed;
};

// The points of FaultPoints::hold, with the subject each names.
namespace HoldPoint {
// A download has written a piece of its partial file (the target file).
constexpr const char *DownloadWrite = "download.write";
// A download's file is in place, before its step reports it (the file).
constexpr const char *DownloadFinished = "download.finished";
// An unpack has checked its archive and is about to write (the archive).
constexpr const char *ExtractUnpack = "extract.unpack";
// The in-process unpack has written a whole file (the file).
constexpr const char *UnpackFile = "unpack.file";
// The 7-Zip console program is about to unpack (its output folder).
constexpr const char *ConsoleExtract = "console.extract";
// A rule of a patch has been applied (the game file it is about).
constexpr const char *PatchRule = "patch.rule";
// A copy rule's file is written beside its target, about to take its place (the target).
constexpr const char *CopyPlace = "copy.place";
// A verified file is about to be put in place of the old one (the file).
constexpr const char *VerifyPlace = "verify.place";
// An installer was checked and is about to be started (the program).
constexpr const char *InstallStart = "install.start";
// The version file has been written (the file).
constexpr const char *VersionWritten = "version.written";
// A transaction's steps are done and its record saved; its journal and its repair mark are about
// to go (the game folder).
constexpr const char *TransactionConclude = "transaction.conclude";
// The journal and the repair mark of a concluding transaction are gone; its record, saved in the
// journal folder, is about to be put in place (the game folder).
constexpr const char *TransactionConcluded = "transaction.concluded";
// A file of the launcher's own (the install record, the install steps) is written and about to
// be put in place by a rename (its name in its folder).
constexpr const char *OwnFileRename = "ownfile.rename";
// An uninstallation has removed an entry (the entry).
constexpr const char *UninstallRemove = "uninstall.remove";
} // namespace HoldPoint

} // namespace VantelSDK
