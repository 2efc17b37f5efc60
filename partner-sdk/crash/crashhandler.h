#pragma once

#include "pelkozivivodesdk.h"

#include <string>

namespace PelkoZivivodeSDK {

// The hand-off of the host process's crashes. From install() on, SIGSEGV, SIGBUS, SIGILL, SIGFPE
// and SIGABRT (on an alternate stack) write a report "<report folder>/<id>.txt", where <id> is a
// new GUID: the product and version of the crash service's client information ("prod: CrashTestApp",
// "ver: 1.0"), the program, process, thread, signal, its code, fault address and instruction, a
// backtrace and the memory map. The report then goes to the partner's crash service, a stream
// socket "<runtime folder>/PelkoCrashService/Server_x64" of the same user: one message
//     "PELKO-CRASH-REPORT 1 <bytes>\n" followed by the report's bytes,
// answered "OK\n" once the service has stored it; the local copy is then removed. Without a
// service, or one that does not answer within kServiceWaitMs, the report stays in the folder.
// Then the crash callback (SetCrashCallback) is called with a pointer to an int32 of value 2, the
// report's id (UTF-16), a null context and the signal's siginfo_t, and the process ends with its
// signal, through the handler that was installed before (the host's own crash layer) when there
// was one: that handler gets the signal with its own siginfo_t and context. Inside the handler only
// async-signal-safe work is done: the paths are prepared here.
class CrashHandler
{
public:
    static constexpr const char *kServiceFolder = "PelkoCrashService";
    static constexpr const char *kServiceName = "Server_x64";
    static constexpr int kServiceWaitMs = 2000;

    // Installs the handler; only the first call of the process does anything.
    static void install();
    // The callback of the next crash (null: none).
    static void setCallback(CrashCallback callback);

    // "<data home>/PelkoZivivodeSDK/crashreports" (created, closed to others); empty when the user
    // has no data folder.
    static std::string reportFolder();
    // The service's socket; empty without a private runtime folder.
    static std::string servicePath();
};

} // namespace PelkoZivivodeSDK
