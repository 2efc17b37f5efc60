#pragma once

#include "entrymover.h"
#include "updatelog.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Finishes a self-update of the launcher. Runs with the update folder "tmp_zivivode_updates"
// (a direct child of the launcher's folder, holding the new launcher's file tree) as its working
// folder: ends the launcher of that install, moves the update over the old files, with every old
// entry set aside first so that a failure puts the old launcher back whole, and starts the
// launcher again.
class UpdateFinisher
{
public:
    struct Options
    {
        std::chrono::milliseconds startDelay{3000};   // for the launcher to quit on its own
        std::chrono::milliseconds stopTimeout{10000}; // after SIGTERM, before SIGKILL
        std::chrono::milliseconds killTimeout{5000};  // after SIGKILL
        std::chrono::milliseconds moveTimeout{60000}; // for all moves, and again for a roll-back
        // Test seam: moving `busyEntry` fails as an entry in use would while `busyWhile` exists.
        std::filesystem::path busyEntry;
        std::filesystem::path busyWhile;

        // The defaults, with ZIVIVODE_UPDATER_START_DELAY_MS, ZIVIVODE_UPDATER_STOP_TIMEOUT_MS and
        // ZIVIVODE_UPDATER_MOVE_TIMEOUT_MS (0 to 600000) applied, and the test seam's
        // ZIVIVODE_UPDATER_BUSY_ENTRY and ZIVIVODE_UPDATER_BUSY_WHILE (both absolute paths).
        static Options fromEnvironment();
    };

    enum ExitCode {
        Updated = 0,
        RolledBack = 1,          // a move failed; the old launcher was put back and started
        Refused = 2,             // not run from an update folder, or the update is unusable
        LauncherNotStarted = 3,
    };

    explicit UpdateFinisher(const Options &options);

    // Ignores SIGPIPE and SIGHUP, so that neither a closed console nor a vanished terminal stops
    // the moves half-way; the launcher started at the end gets the default of those ignored here.
    static void ignorePlainStops();

    // `arguments` is the whole command line, the program's name included.
    int run(const std::vector<std::string> &arguments);

private:
    enum class MoveResult { Moved, Refused, RolledBack };
    struct Step
    {
        std::string name;
        bool oldSetAside = false;
        bool newMoved = false;
    };

    void readFlags(const std::vector<std::string> &arguments);
    void waitAndTerminateZivivode();
    MoveResult moveUpdateUp();
    bool checkUpdate(const std::vector<std::string> &names);
    bool moveFileUp(const std::string &name);
    bool moveDirectoryUp(const std::string &name);
    bool replaceEntry(const std::string &name, const std::string &retryText);
    void rollBack();
    void removeDirectoryTree(const std::filesystem::path &path);
    bool startZivivode(bool updated);

    Options m_options;
    UpdateLog m_log;
    EntryMover m_mover;
    bool m_steamAutoLogin = false;
    bool m_partnerAutoLogin = false;
    std::filesystem::path m_updateDir;
    std::filesystem::path m_installDir;
    std::filesystem::path m_backupDir;
    std::vector<Step> m_steps;
    EntryMover::Deadline m_deadline;
};
