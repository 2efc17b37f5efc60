#pragma once

// The failure table: every way an install, an update, a repair or an uninstallation of a game can
// be cut short, as cells of kind x step x failure, shared by the table's test programs and the
// child launcher (tablechild) that its kill and quit cells run.

#include "os/faultpoints.h"

#include <QList>
#include <QString>

#include <functional>

namespace FailureTable {

enum class Kind { FirstInstall, PatchUpdate, WholeGameFallback, Repair, Uninstall };
enum class Step {
    Download,
    PatchUnpack,
    PatchApply,
    Verify,
    GameUnpackInProcess,
    GameUnpackConsole,
    FirstInstaller,
    SecondInstaller,
    Record,
    Removal,
};
enum class Failure {
    Quit,
    LogOut,
    Kill,
    FullDisk,
    LockRefused,
    SecondLauncher,
    SecondLauncherOtherUser,
    GameFolderLink,
    SubfolderLink,
    UpdateFolderLink,
};

QList<Kind> allKinds();
QList<Step> allSteps();
QList<Failure> allFailures();

QString nameOf(Kind kind);
QString nameOf(Step step);
QString nameOf(Failure failure);
// The short names the child launcher takes on its command line.
QString keyOf(Kind kind);
QString keyOf(Step step);
bool kindFromKey(const QString &key, Kind *kind);
bool stepFromKey(const QString &key, Step *step);

struct Cell
{
    Kind kind;
    Step step;
    Failure failure;

    // "<kind>, <step>, <failure>": the row's name.
    QString name() const;
};

// Every cell of the table, in order.
QList<Cell> allCells();

// Why a cell is not run: empty when it is run. A cell is left out only where it cannot happen.
QString reasonLeftOut(const Cell &cell);

// The extraction stages the service's documents name for a cell's step.
QString extractorFor(Step step);

// The build the game folder holds before the cell's kind starts (0: none), and the build the kind
// brings.
int buildBefore(Kind kind);
int buildBrought(Kind kind);

// Where a cell's step is held: the point of FaultPoints::hold and the subjects that count (the
// first one counts).
struct Hold
{
    const char *point = nullptr;
    std::function<bool(const QString &subject)> matches;
};
Hold holdFor(Kind kind, Step step);

// Where a full disk is met at a cell's step: the operation and the paths that count. From the
// first one on, every write and every creation of a file fails for want of space until the disk is
// freed (see FullDisk). The 7-Zip console program, a process of its own, meets it through
// consoleFile instead: the name of the file it cannot write.
struct Fault
{
    VantelSDK::FaultPoints::Operation operation = VantelSDK::FaultPoints::Operation::Write;
    std::function<bool(const QString &path)> matches;
    // Counts only once the work has passed this point (none: from the start).
    Hold after;
    QString consoleFile;
};
Fault faultFor(Kind kind, Step step);

// The error type of a full disk (the engine's DiskFull).
constexpr const char *DiskFullType = "DiskFull";

} // namespace FailureTable
