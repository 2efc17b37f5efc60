#pragma once

#include <cstddef>

namespace CrashReport {

// Called while a report is being prepared, from the crashing thread (inside a signal handler for
// fatal signals): `code` is the signal number, or 0 for a fatal runtime error; `info` is the
// signal's siginfo_t (or null) and `context` its ucontext_t (or null). It may only do
// async-signal-safe work, such as sendAdditionalFile. Its result is recorded in the report.
using CrashCallback = bool (*)(unsigned int code, void *info, void *context);

// The process's crash handling. While a sender exists, SIGSEGV, SIGBUS, SIGILL, SIGFPE and
// SIGABRT are caught (on an alternate stack for the thread that made the sender, so that a stack
// overflow is reported too) and each leaves a report folder
//     <data home>/crashreports/<database>/<application>-<seconds since epoch>-<pid>/
// with "report.txt" (application, version, flags, process, signal, code, fault address, reason),
// "backtrace.txt", "maps.txt" (the process's memory map, to resolve the backtrace) and a copy of
// each additional file (its last 32 MiB). A report is written into a folder of the same name with
// a "." in front, which is renamed once the report is complete. The process then ends with the
// signal, as it would have without the sender (a handler installed before it still runs, with the
// signal's own siginfo_t and context).
// <data home> is $XDG_DATA_HOME, or ~/.local/share. The newest 20 reports are kept: the folder
// never holds more, whether or not they were sent.
//
// One sender per process; it is meant to live until the process ends.
class MiniDmpSender
{
public:
    // Installs the handlers. `database` names the report collection (only letters, digits, "-",
    // "_" and "." are kept); `application` and `version` identify the program; `appIdentifier`
    // may be null; `flags` is recorded as given.
    MiniDmpSender(const char *database, const char *application, const char *version,
                  const char *appIdentifier, unsigned int flags);
    // Restores the handlers that were installed before.
    ~MiniDmpSender();
    MiniDmpSender(const MiniDmpSender &) = delete;
    MiniDmpSender &operator=(const MiniDmpSender &) = delete;

    // Reserves `bytes` of address space that a fatal runtime error releases before it writes its
    // report, so that a program that ran out of memory can still describe its exception.
    void setGuardByteBufferSize(std::size_t bytes);

    void setCallback(CrashCallback callback);

    // Adds a file (UTF-8 path) to the report being prepared; meant for the callback. Async-signal
    // safe. False when the path is too long or 8 files are already added.
    bool sendAdditionalFile(const char *path);

    // The folder that receives the reports, ending with "/"; empty when no data folder is known.
    const char *reportFolder() const;

    // The sender of the process, or null.
    static MiniDmpSender *instance();

    // Writes a report for a fatal runtime error (an uncaught exception, a failed allocation) that
    // names `reason` and the pending exception's text, then ends the process with SIGABRT.
    // Without a sender it only ends the process.
    [[noreturn]] static void raiseFatalError(const char *reason);
};

} // namespace CrashReport
