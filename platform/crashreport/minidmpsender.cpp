/*
 * Turns a fatal signal or a fatal runtime error into a report folder on disk. The constructor does
 * the work that may allocate, creating the folder and pruning old reports, and fills the global
 * `g`, so that a crash finds fixed buffers ready. onSignal and raiseFatalError both go through
 * FatalSignals::claim before writeReport, which lets a single thread write. writeReport calls the
 * callback, which may add files through sendAdditionalFile, and fills a hidden folder that it
 * renames last.
 */
#include "minidmpsender.h"

#include "fatalsignals.h"
#include "reportwriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace CrashReport {

namespace {

constexpr std::size_t kPathCapacity = 4096;
constexpr int kMaxAdditionalFiles = 8;
constexpr unsigned long long kMaxCopiedBytes = 32ULL * 1024 * 1024;
constexpr unsigned long long kMaxMapsBytes = 4ULL * 1024 * 1024;
constexpr std::size_t kKeptReports = 20;

// One static object holds everything because a signal handler gets no pointer of its own and must
// not allocate. The callback and the file count are atomic, as a crash on another thread may read
// them at any moment. An empty `folder` means that no report can be written.
struct State
{
    MiniDmpSender *sender = nullptr;
    char folder[kPathCapacity] = {};
    char database[128] = {};
    char application[128] = {};
    char version[64] = {};
    char appIdentifier[128] = {};
    unsigned int flags = 0;
    std::atomic<CrashCallback> callback{nullptr};
    char additional[kMaxAdditionalFiles][kPathCapacity] = {};
    std::atomic<int> additionalCount{0};
    FatalSignals fatalSignals;
    void *guard = nullptr;
    std::size_t guardSize = 0;
};

State g;
// writeReport alone puts four path buffers of 4096 bytes on this stack, 16 KiB, besides its
// writers and the backtrace's frames.
alignas(16) char g_altStack[128 * 1024];

// Replaces `dst`, where append would add to it. A null `src` gives an empty text, and a long one
// is cut without notice: a caller that needs the whole text must test append's result instead.
void copyText(char *dst, std::size_t capacity, const char *src)
{
    dst[0] = '\0';
    if (src)
        ReportWriter::append(dst, capacity, src);
}

// Creates every missing folder of `path` (mode 0700). Not for signal handlers.
bool makeFolders(const char *path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return false;
    ::chmod(path, 0700);
    return true;
}

// Keeps the newest reports so that, with the next one, there are at most kKeptReports.
void pruneReports(const char *folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> reports;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;
        if (!it->is_directory(entryError) || it->is_symlink(entryError))
            continue;
        reports.emplace_back(it->last_write_time(entryError), it->path());
    }
    if (reports.size() < kKeptReports)
        return;
    std::sort(reports.begin(), reports.end());
    // Leaves room for the report to come: with 22 folders, 22 - 19 = 3 go and 19 stay. The pairs
    // sort by time first, so the oldest are in front.
    const std::size_t excess = reports.size() - (kKeptReports - 1);
    for (std::size_t i = 0; i < excess; ++i)
        fs::remove_all(reports[i].second, error);
}

// The base name of `path`, or null when it has none.
const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    const char *name = slash ? slash + 1 : path;
    return *name ? name : nullptr;
}

// Needs a successful claim, since it uses g.additional and the one copy buffer without a lock.
// raiseFatalError passes `code` 0 with null `info` and `context`, which leaves out the signal
// lines. An early return gives up the report only; the callers carry on as usual.
void writeReport(unsigned int code, siginfo_t *info, void *context, const char *reason, const char *exceptionText)
{
    if (g.folder[0] == '\0')
        return;

    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);

    // Written under a hidden name, renamed once complete: a sender never takes a partial report.
    char name[256];
    // At most 127 characters of application, two dashes and two numbers of up to 20 digits make
    // 169, so the name fits. Application `editor` with pid 4242 at second 5000 gives
    // editor-5000-4242.
    copyText(name, sizeof name, g.application);
    ReportWriter::append(name, sizeof name, "-");
    ReportWriter::appendNumber(name, sizeof name, static_cast<unsigned long long>(now.tv_sec));
    ReportWriter::append(name, sizeof name, "-");
    ReportWriter::appendNumber(name, sizeof name, static_cast<unsigned long long>(::getpid()));
    char complete[kPathCapacity];
    copyText(complete, sizeof complete, g.folder);
    char report[kPathCapacity];
    copyText(report, sizeof report, g.folder);
    ReportWriter::append(report, sizeof report, ".");
    if (!ReportWriter::append(complete, sizeof complete, name) || !ReportWriter::append(report, sizeof report, name))
        return;
    if (::mkdir(report, 0700) != 0 && errno != EEXIST)
        return;
    if (!ReportWriter::append(report, sizeof report, "/"))
        return;
    const std::size_t folderLength = std::strlen(report);
    // Builds file paths in the one `report` buffer by cutting it back to the slash and adding the
    // name, so a result holds only until the next call.
    auto fileIn = [&](const char *name) {
        report[folderLength] = '\0';
        ReportWriter::append(report, sizeof report, name);
        return report;
    };

    // Only files added by this callback are attached. It runs before report.txt is opened because
    // its result is recorded there; false does not stop the report.
    g.additionalCount.store(0);
    const CrashCallback callback = g.callback.load();
    const bool callbackResult = callback ? callback(code, info, context) : true;

    ReportWriter out;
    if (out.open(fileIn("report.txt"))) {
        out.text("application: ").text(g.application).text("\n");
        out.text("version: ").text(g.version).text("\n");
        out.text("database: ").text(g.database).text("\n");
        out.text("app_identifier: ").text(g.appIdentifier).text("\n");
        out.text("flags: ").hex(g.flags).text("\n");
        out.text("pid: ").number(static_cast<unsigned long long>(::getpid())).text("\n");
        out.text("thread: ").number(static_cast<unsigned long long>(FatalSignals::currentThread())).text("\n");
        out.text("time: ").number(static_cast<unsigned long long>(now.tv_sec)).text("\n");
        if (code != 0) {
            FatalSignals::describe(out, static_cast<int>(code), info, context);
        }
        if (reason)
            out.text("reason: ").text(reason).text("\n");
        if (exceptionText && *exceptionText)
            out.text("exception: ").text(exceptionText).text("\n");
        out.text("callback: ").text(callback ? (callbackResult ? "true" : "false") : "none").text("\n");
        // Handed to the system now, so that these facts survive a fault while the stack is read or
        // a file is copied. The writer stays open for the attachment lines.
        out.flush();
    }

    ReportWriter trace;
    if (trace.open(fileIn("backtrace.txt"))) {
        FatalSignals::writeBacktrace(trace);
        trace.close();
    }

    char maps[kPathCapacity];
    copyText(maps, sizeof maps, fileIn("maps.txt"));
    // This file reports a size of 0 and is read from its start, so the limit would cut the end of
    // a huge map.
    ReportWriter::copyFileTail("/proc/self/maps", maps, kMaxMapsBytes);

    const int count = g.additionalCount.load();
    for (int i = 0; i < count && i < kMaxAdditionalFiles; ++i) {
        const char *source = g.additional[i];
        const char *name = baseName(source);
        char target[kPathCapacity];
        report[folderLength] = '\0';
        copyText(target, sizeof target, report);
        // An attachment must not overwrite the report's own files: `/tmp/maps.txt` at index 2
        // becomes attachment-2-maps.txt, and a path ending in a slash becomes attachment-2.
        if (!name || !std::strcmp(name, "report.txt") || !std::strcmp(name, "backtrace.txt")
            || !std::strcmp(name, "maps.txt")) {
            ReportWriter::append(target, sizeof target, "attachment-");
            ReportWriter::appendNumber(target, sizeof target, static_cast<unsigned long long>(i));
            if (name)
                ReportWriter::append(target, sizeof target, "-");
        }
        const bool fits = !name || ReportWriter::append(target, sizeof target, name);
        const bool copied = fits && ReportWriter::copyFileTail(source, target, kMaxCopiedBytes);
        if (out.isOpen())
            out.text("attachment: ").text(source).text(copied ? "" : " (not copied)").text("\n");
    }
    out.close();
    // Cuts the trailing slash, so that `report` names the hidden folder itself for the rename.
    report[folderLength - 1] = '\0';
    ::rename(report, complete);
}

// When the fault lies inside this thread's own report, claim returns false: no second report is
// begun and endWith passes the signal on.
void onSignal(int sig, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    if (g.fatalSignals.claim())
        writeReport(static_cast<unsigned int>(sig), info, context, nullptr, nullptr);
    // An earlier handler may read errno or resume the program, so it gets the value from the
    // moment of the crash.
    errno = savedErrno;
    g.fatalSignals.endWith(sig, info, context);
}

} // namespace

MiniDmpSender::MiniDmpSender(const char *database, const char *application, const char *version,
                             const char *appIdentifier, unsigned int flags)
{
    char cleanDatabase[sizeof g.database] = {};
    std::size_t used = 0;
    for (const char *c = database ? database : ""; *c && used + 1 < sizeof cleanDatabase; ++c) {
        const bool allowed = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')
            || *c == '-' || *c == '_' || *c == '.';
        // Dropping slashes keeps the name a single path component: `../my db` becomes `..mydb`.
        // The loop's bound spares the array's last zero as the terminator.
        if (allowed)
            cleanDatabase[used++] = *c;
    }
    // Both dot names pass the filter but would place the reports in crashreports itself or in its
    // parent.
    if (used == 0 || !std::strcmp(cleanDatabase, ".") || !std::strcmp(cleanDatabase, ".."))
        copyText(cleanDatabase, sizeof cleanDatabase, "default");

    copyText(g.database, sizeof g.database, cleanDatabase);
    copyText(g.application, sizeof g.application, application && *application ? application : "program");
    copyText(g.version, sizeof g.version, version);
    copyText(g.appIdentifier, sizeof g.appIdentifier, appIdentifier);
    g.flags = flags;
    g.callback.store(nullptr);
    g.additionalCount.store(0);

    // Report folder: <data home>/crashreports/<database>/
    g.folder[0] = '\0';
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    bool known = true;
    if (dataHome && dataHome[0] == '/') {
        copyText(g.folder, sizeof g.folder, dataHome);
    } else if (home && home[0] == '/') {
        copyText(g.folder, sizeof g.folder, home);
        ReportWriter::append(g.folder, sizeof g.folder, "/.local/share");
    } else {
        known = false;
    }
    if (known) {
        ReportWriter::append(g.folder, sizeof g.folder, "/crashreports/");
        // The final slash is added because writeReport joins names straight to the folder. If a
        // step fails, the folder is emptied below: signals are still caught, but writeReport
        // returns at once.
        known = ReportWriter::append(g.folder, sizeof g.folder, g.database) && makeFolders(g.folder)
            && ReportWriter::append(g.folder, sizeof g.folder, "/");
    }
    if (known)
        pruneReports(g.folder);
    else
        g.folder[0] = '\0';

    // The handlers come after the state is filled, because a signal may arrive as soon as they are
    // in place.
    g.fatalSignals.install(onSignal, g_altStack, sizeof g_altStack, false);
    g.sender = this;
}

MiniDmpSender::~MiniDmpSender()
{
    if (g.sender != this)
        return;
    g.fatalSignals.restore();
    if (g.guard) {
        ::munmap(g.guard, g.guardSize);
        g.guard = nullptr;
        g.guardSize = 0;
    }
    g.callback.store(nullptr);
    g.sender = nullptr;
}

void MiniDmpSender::setGuardByteBufferSize(std::size_t bytes)
{
    if (g.guard) {
        ::munmap(g.guard, g.guardSize);
        g.guard = nullptr;
        g.guardSize = 0;
    }
    if (bytes == 0)
        return;
    // The block is only reserved and not written to, so it takes address space rather than memory.
    // If mmap fails, there is simply no guard to release later.
    void *block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block != MAP_FAILED) {
        g.guard = block;
        g.guardSize = bytes;
    }
}

void MiniDmpSender::setCallback(CrashCallback callback)
{
    g.callback.store(callback);
}

bool MiniDmpSender::sendAdditionalFile(const char *path)
{
    if (!path || !*path)
        return false;
    const int index = g.additionalCount.load();
    if (index >= kMaxAdditionalFiles)
        return false;
    char *slot = g.additional[index];
    slot[0] = '\0';
    if (!ReportWriter::append(slot, kPathCapacity, path))
        return false;
    // Raised only once the slot holds the whole path; a path that was too long leaves its slot to
    // the next call.
    g.additionalCount.store(index + 1);
    return true;
}

const char *MiniDmpSender::reportFolder() const
{
    return g.folder;
}

MiniDmpSender *MiniDmpSender::instance()
{
    return g.sender;
}

void MiniDmpSender::raiseFatalError(const char *reason)
{
    // While another thread reports, claim does not return. It is false when this thread is already
    // reporting, and then only the abort remains.
    if (g.sender && g.fatalSignals.claim()) {
        // Released before anything else, since what() and the report may need the room.
        if (g.guard) {
            ::munmap(g.guard, g.guardSize);
            g.guard = nullptr;
            g.guardSize = 0;
        }
        char exceptionText[1024] = {};
        if (std::exception_ptr pending = std::current_exception()) {
            try {
                std::rethrow_exception(pending);
            } catch (const std::exception &e) {
                copyText(exceptionText, sizeof exceptionText, e.what());
            } catch (...) {
                copyText(exceptionText, sizeof exceptionText, "an exception of unknown type");
            }
        }
        writeReport(0, nullptr, nullptr, reason, exceptionText);
    }
    // The report is written: abort without a second one.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGABRT, &action, nullptr);
    std::abort();
}

} // namespace CrashReport
