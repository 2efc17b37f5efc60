#include "updatefinisher.h"

#include "launcherprocesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

extern char **environ;

namespace fs = std::filesystem;

namespace {

const std::string UpdateFolderName = "tmp_zivivode_updates";
const std::string LauncherName = "zivivode";
const std::string UpdaterName = "updater";
const std::string SettingsName = "zivivode_settings.ini";
const std::string LogFileName = "updater_log.txt";
const std::string BackupName = ".updater_backup";
const std::string SteamFlag = "-steam_auto_login";
const std::string PartnerFlag = "-dravo_auto_login";
const std::string UpdatedFlag = "--updated";

std::chrono::milliseconds fromEnvironment(const char *name, std::chrono::milliseconds fallback)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 0 || value > 600000)
        return fallback;
    return std::chrono::milliseconds(value);
}

// True when `path`, taken lexically, lies inside `root` (not `root` itself).
bool isInside(const fs::path &path, const fs::path &root)
{
    const fs::path relative = path.lexically_normal().lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

std::string forDisplay(const std::string &text)
{
    return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

// The signals ignorePlainStops() ignored, which the launcher gets back at their default.
sigset_t ignoredHere = [] {
    sigset_t none;
    sigemptyset(&none);
    return none;
}();

} // namespace

void UpdateFinisher::ignorePlainStops()
{
    for (const int number : {SIGPIPE, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        sigaddset(&ignoredHere, number);
        std::signal(number, SIG_IGN);
    }
}

UpdateFinisher::Options UpdateFinisher::Options::fromEnvironment()
{
    Options options;
    options.startDelay = ::fromEnvironment("ZIVIVODE_UPDATER_START_DELAY_MS", options.startDelay);
    options.stopTimeout = ::fromEnvironment("ZIVIVODE_UPDATER_STOP_TIMEOUT_MS", options.stopTimeout);
    options.moveTimeout = ::fromEnvironment("ZIVIVODE_UPDATER_MOVE_TIMEOUT_MS", options.moveTimeout);
    const char *busyEntry = std::getenv("ZIVIVODE_UPDATER_BUSY_ENTRY");
    const char *busyWhile = std::getenv("ZIVIVODE_UPDATER_BUSY_WHILE");
    if (busyEntry && busyWhile && fs::path(busyEntry).is_absolute() && fs::path(busyWhile).is_absolute()) {
        options.busyEntry = fs::path(busyEntry).lexically_normal();
        options.busyWhile = busyWhile;
    }
    return options;
}

UpdateFinisher::UpdateFinisher(const Options &options)
    : m_options(options)
    , m_mover(m_log)
{
    if (!options.busyEntry.empty()) {
        m_mover.setFault([entry = options.busyEntry, flag = options.busyWhile](const fs::path &from) {
            std::error_code code;
            return from.lexically_normal() == entry && fs::exists(flag, code) ? EBUSY : 0;
        });
    }
}

int UpdateFinisher::run(const std::vector<std::string> &arguments)
{
    readFlags(arguments);

    std::error_code error;
    m_updateDir = fs::current_path(error);
    if (error) {
        m_log.line("Can't read the working folder: " + error.message());
        return Refused;
    }
    // Moving "whatever is here" one level up is only safe from the launcher's update folder.
    if (m_updateDir.filename() != UpdateFolderName || !m_updateDir.has_parent_path()) {
        m_log.line("Refused: the working folder " + m_updateDir.string() + " is not the launcher's update folder \""
                   + UpdateFolderName + "\".");
        return Refused;
    }
    m_installDir = m_updateDir.parent_path();
    if (!m_log.openFile(m_installDir / LogFileName))
        m_log.line("Can't write the log file " + (m_installDir / LogFileName).string());

    m_log.line("Start waiting process...");
    waitAndTerminateZivivode();
    m_log.line("Process stopped!");

    const MoveResult moved = moveUpdateUp();

    m_log.line();
    m_log.text("Start launcher..");
    const bool started = startZivivode(moved == MoveResult::Moved);
    if (!started)
        return LauncherNotStarted;
    switch (moved) {
    case MoveResult::Moved: return Updated;
    case MoveResult::RolledBack: return RolledBack;
    case MoveResult::Refused: break;
    }
    return Refused;
}

void UpdateFinisher::readFlags(const std::vector<std::string> &arguments)
{
    for (const std::string &argument : arguments) {
        if (argument == SteamFlag)
            m_steamAutoLogin = true;
        else if (argument == PartnerFlag)
            m_partnerAutoLogin = true;
    }
}

void UpdateFinisher::waitAndTerminateZivivode()
{
    const LauncherProcesses launchers(m_installDir / LauncherName);
    if (launchers.waitForExit(m_options.startDelay))
        return;
    m_log.line("Ending the launcher " + launchers.program().string() + " (killed if it has not ended after "
               + std::to_string(m_options.stopTimeout.count()) + " ms)");
    const int left = launchers.terminate(m_options.stopTimeout, m_options.killTimeout);
    if (left > 0)
        m_log.line("   " + std::to_string(left) + " launcher process(es) did not end.");
}

UpdateFinisher::MoveResult UpdateFinisher::moveUpdateUp()
{
    m_log.line("Curr dir ");
    m_log.line(m_updateDir.string());

    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(m_updateDir, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The finisher itself and the user's settings stay; so does anything named like the
        // update folder, which would replace the folder being emptied, and old files an earlier
        // run left aside.
        if (name != UpdaterName && name != SettingsName && name != UpdateFolderName && name.rfind(BackupName, 0) != 0)
            names.push_back(name);
    }
    if (error) {
        m_log.line("Can't read the update folder: " + error.message());
        m_log.line("Return!");
        return MoveResult::Refused;
    }
    if (!checkUpdate(names))
        return MoveResult::Refused;

    // The launcher goes last, so that it is replaced only once everything it needs is in place.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        if ((a == LauncherName) != (b == LauncherName))
            return b == LauncherName;
        return a < b;
    });

    m_backupDir = m_updateDir / BackupName;
    for (int i = 1; !fs::create_directory(m_backupDir, error); ++i) {
        if (error || i > 100) {
            m_log.line("Can't make a folder for the old files: " + (error ? error.message() : m_backupDir.string()));
            return MoveResult::Refused;
        }
        m_backupDir = m_updateDir / (BackupName + "_" + std::to_string(i));
    }

    m_steps.clear();
    m_deadline = std::chrono::steady_clock::now() + m_options.moveTimeout;
    for (const std::string &name : names) {
        const bool directory = fs::is_directory(fs::symlink_status(m_updateDir / name, error));
        if (!(directory ? moveDirectoryUp(name) : moveFileUp(name))) {
            rollBack();
            return MoveResult::RolledBack;
        }
    }
    removeDirectoryTree(m_backupDir);
    return MoveResult::Moved;
}

bool UpdateFinisher::checkUpdate(const std::vector<std::string> &names)
{
    std::error_code error;
    // The update must hold a launcher that can start, or the install would be left without one.
    const fs::path launcher = m_updateDir / LauncherName;
    struct stat info{};
    if (std::find(names.begin(), names.end(), LauncherName) == names.end() || ::lstat(launcher.c_str(), &info) != 0
        || !S_ISREG(info.st_mode) || (info.st_mode & 0111) == 0) {
        m_log.line("Refused: the update holds no launcher program " + launcher.string());
        return false;
    }
    // Links must not lead out of the install once moved into place.
    for (const std::string &name : names) {
        const fs::path top = m_updateDir / name;
        std::vector<fs::path> links;
        if (fs::is_symlink(fs::symlink_status(top, error)))
            links.push_back(top);
        if (fs::is_directory(fs::symlink_status(top, error))) {
            for (fs::recursive_directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
                if (it->is_symlink(error))
                    links.push_back(it->path());
            }
        }
        if (error) {
            m_log.line("Refused: can't read " + top.string() + ": " + error.message());
            return false;
        }
        for (const fs::path &link : links) {
            const fs::path target = fs::read_symlink(link, error);
            const fs::path placed = m_installDir / link.lexically_relative(m_updateDir);
            const fs::path resolved = target.is_absolute() ? target : placed.parent_path() / target;
            if (error || !isInside(resolved, m_installDir)) {
                m_log.line("Refused: the link " + link.string() + " leads out of " + m_installDir.string());
                return false;
            }
        }
    }
    return true;
}

bool UpdateFinisher::moveFileUp(const std::string &name)
{
    m_log.line("Move file!");
    m_log.line(name);
    m_log.line((m_updateDir / name).string());
    if (!replaceEntry(name, "   Can't copy file. Waiting 100ms and trying again."))
        return false;
    m_log.line("   File moved!");
    m_log.line();
    return true;
}

bool UpdateFinisher::moveDirectoryUp(const std::string &name)
{
    m_log.line("move dir:");
    m_log.line(name);
    m_log.line("Curr dir: " + (m_updateDir / name).string());
    m_log.line("Level up dir: " + (m_installDir / name).string());
    if (!replaceEntry(name, "   Can't move dir. Waiting 100ms and trying again."))
        return false;
    m_log.line("   Dir moved!");
    m_log.line();
    return true;
}

bool UpdateFinisher::replaceEntry(const std::string &name, const std::string &retryText)
{
    const fs::path source = m_updateDir / name;
    const fs::path target = m_installDir / name;
    std::string error;
    Step step{name};
    std::error_code code;
    if (fs::symlink_status(target, code).type() != fs::file_type::not_found) {
        if (!m_mover.move(target, m_backupDir / name, m_deadline, retryText, &error)) {
            m_log.line("   Can't set the old " + target.string() + " aside: " + error);
            return false;
        }
        step.oldSetAside = true;
    }
    m_steps.push_back(step);
    if (!m_mover.move(source, target, m_deadline, retryText, &error)) {
        m_log.line("   Can't move " + source.string() + ": " + error);
        return false;
    }
    m_steps.back().newMoved = true;
    return true;
}

void UpdateFinisher::rollBack()
{
    m_log.line("Rolling back: the old launcher files go back into place.");
    const auto deadline = std::chrono::steady_clock::now() + m_options.moveTimeout;
    bool complete = true;
    std::string error;
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        const fs::path placed = m_installDir / step->name;
        if (step->newMoved && !m_mover.move(placed, m_updateDir / step->name, deadline, "   Can't take back " + placed.string() + ".", &error)) {
            m_log.line("   Can't take back " + placed.string() + ": " + error);
            complete = false;
            continue;
        }
        if (step->oldSetAside && !m_mover.move(m_backupDir / step->name, placed, deadline, "   Can't restore " + placed.string() + ".", &error)) {
            m_log.line("   Can't restore " + placed.string() + ": " + error);
            complete = false;
        }
    }
    std::error_code code;
    if (complete && fs::remove(m_backupDir, code)) {
        m_log.line("Rolled back.");
    } else {
        m_log.line("Roll-back incomplete; the old files left are in " + m_backupDir.string());
    }
}

void UpdateFinisher::removeDirectoryTree(const fs::path &path)
{
    m_log.line("Remove dir: " + path.string());
    std::error_code error;
    fs::remove_all(path, error);
    m_log.line(std::string("   result: ") + (error ? error.message() : "removed"));
}

bool UpdateFinisher::startZivivode(bool updated)
{
    m_log.line("Curr dir ");
    m_log.line(m_installDir.string());

    const std::string program = (m_installDir / LauncherName).string();
    std::vector<std::string> arguments{program};
    if (updated)
        arguments.push_back(UpdatedFlag);
    if (m_steamAutoLogin)
        arguments.push_back(SteamFlag);
    else if (m_partnerAutoLogin)
        arguments.push_back(PartnerFlag);

    std::string commandLine;
    std::vector<char *> argv;
    for (std::string &argument : arguments) {
        commandLine += (commandLine.empty() ? "" : " ") + forDisplay(argument);
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    m_log.line(commandLine);

    // Detached: a session of its own, no console, the install folder as working folder, and the
    // signal dispositions this program changed put back (what it was started with ignored, as by
    // nohup, stays ignored), none blocked.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, m_installDir.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // None of this program's other descriptors.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigdefault(&attributes, &ignoredHere);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        m_log.line(std::string("Can't start the launcher: ") + std::strerror(result));
        return false;
    }
    m_log.line("Process started!");
    m_log.line("Handle " + std::to_string(pid));
    return true;
}
