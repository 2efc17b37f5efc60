#include "failuretable.h"

#include "tinygame.h"

#include <QDir>
#include <QFile>

namespace FailureTable {

using VantelSDK::FaultPoints;
namespace HoldPoint = VantelSDK::HoldPoint;

QList<Kind> allKinds()
{
    return {Kind::FirstInstall, Kind::PatchUpdate, Kind::WholeGameFallback, Kind::Repair, Kind::Uninstall};
}

QList<Step> allSteps()
{
    return {Step::Download,      Step::PatchUnpack,    Step::PatchApply,      Step::Verify,
            Step::GameUnpackInProcess, Step::GameUnpackConsole, Step::FirstInstaller, Step::SecondInstaller,
            Step::Record,        Step::Removal};
}

QList<Failure> allFailures()
{
    return {Failure::Quit,           Failure::LogOut,         Failure::Kill,
            Failure::FullDisk,       Failure::LockRefused,    Failure::SecondLauncher,
            Failure::SecondLauncherOtherUser, Failure::GameFolderLink, Failure::SubfolderLink,
            Failure::UpdateFolderLink};
}

QString nameOf(Kind kind)
{
    switch (kind) {
    case Kind::FirstInstall: return QStringLiteral("first install");
    case Kind::PatchUpdate: return QStringLiteral("update by patch");
    case Kind::WholeGameFallback: return QStringLiteral("update by whole-game fall-back");
    case Kind::Repair: return QStringLiteral("repair");
    case Kind::Uninstall: return QStringLiteral("uninstall");
    }
    return QString();
}

QString nameOf(Step step)
{
    switch (step) {
    case Step::Download: return QStringLiteral("download");
    case Step::PatchUnpack: return QStringLiteral("patch unpack");
    case Step::PatchApply: return QStringLiteral("patch apply");
    case Step::Verify: return QStringLiteral("verification");
    case Step::GameUnpackInProcess: return QStringLiteral("game unpack in process");
    case Step::GameUnpackConsole: return QStringLiteral("game unpack by the 7-Zip console");
    case Step::FirstInstaller: return QStringLiteral("first installer");
    case Step::SecondInstaller: return QStringLiteral("second installer");
    case Step::Record: return QStringLiteral("record and version");
    case Step::Removal: return QStringLiteral("removal");
    }
    return QString();
}

QString nameOf(Failure failure)
{
    switch (failure) {
    case Failure::Quit: return QStringLiteral("quit");
    case Failure::LogOut: return QStringLiteral("log out");
    case Failure::Kill: return QStringLiteral("killed");
    case Failure::FullDisk: return QStringLiteral("full disk");
    case Failure::LockRefused: return QStringLiteral("folder lock refused");
    case Failure::SecondLauncher: return QStringLiteral("second launcher");
    case Failure::SecondLauncherOtherUser: return QStringLiteral("another user's launcher");
    case Failure::GameFolderLink: return QStringLiteral("game folder swapped for a link");
    case Failure::SubfolderLink: return QStringLiteral("subfolder swapped for a link");
    case Failure::UpdateFolderLink: return QStringLiteral("update folder swapped for a link");
    }
    return QString();
}

QString keyOf(Kind kind)
{
    switch (kind) {
    case Kind::FirstInstall: return QStringLiteral("install");
    case Kind::PatchUpdate: return QStringLiteral("patch");
    case Kind::WholeGameFallback: return QStringLiteral("fallback");
    case Kind::Repair: return QStringLiteral("repair");
    case Kind::Uninstall: return QStringLiteral("uninstall");
    }
    return QString();
}

QString keyOf(Step step)
{
    switch (step) {
    case Step::Download: return QStringLiteral("download");
    case Step::PatchUnpack: return QStringLiteral("patch-unpack");
    case Step::PatchApply: return QStringLiteral("patch-apply");
    case Step::Verify: return QStringLiteral("verify");
    case Step::GameUnpackInProcess: return QStringLiteral("unpack");
    case Step::GameUnpackConsole: return QStringLiteral("unpack-console");
    case Step::FirstInstaller: return QStringLiteral("installer-1");
    case Step::SecondInstaller: return QStringLiteral("installer-2");
    case Step::Record: return QStringLiteral("record");
    case Step::Removal: return QStringLiteral("removal");
    }
    return QString();
}

bool kindFromKey(const QString &key, Kind *kind)
{
    for (Kind k : allKinds()) {
        if (keyOf(k) == key) {
            *kind = k;
            return true;
        }
    }
    return false;
}

bool stepFromKey(const QString &key, Step *step)
{
    for (Step s : allSteps()) {
        if (keyOf(s) == key) {
            *step = s;
            return true;
        }
    }
    return false;
}

QString Cell::name() const
{
    return nameOf(kind) + QStringLiteral(", ") + nameOf(step) + QStringLiteral(", ") + nameOf(failure);
}

QList<Cell> allCells()
{
    QList<Cell> cells;
    for (Kind kind : allKinds()) {
        for (Step step : allSteps()) {
            for (Failure failure : allFailures())
                cells.append({kind, step, failure});
        }
    }
    return cells;
}

namespace {

// Why `kind` never comes to `step`; empty when it does.
QString stepAbsent(Kind kind, Step step)
{
    const bool patchStep = step == Step::PatchUnpack || step == Step::PatchApply || step == Step::Verify;
    const bool gameUnpack = step == Step::GameUnpackInProcess || step == Step::GameUnpackConsole;
    if (kind == Kind::Uninstall)
        return step == Step::Removal ? QString() : QStringLiteral("an uninstallation only removes files");
    if (step == Step::Removal)
        return QStringLiteral("only an uninstallation removes the game's files");
    switch (kind) {
    case Kind::FirstInstall:
        if (patchStep)
            return QStringLiteral("a first install brings the whole game: it applies no patch");
        break;
    case Kind::PatchUpdate:
        if (gameUnpack)
            return QStringLiteral("an update by patch unpacks only the patch, never the whole game");
        break;
    case Kind::WholeGameFallback:
        if (patchStep)
            return QStringLiteral("the fall-back brings the whole game: it applies no patch");
        if (step == Step::SecondInstaller)
            return QStringLiteral("the fall-back runs only the installer its build has not run yet, one");
        break;
    case Kind::Repair:
        if (patchStep)
            return QStringLiteral("a repair brings the whole game: it applies no patch");
        if (step == Step::FirstInstaller || step == Step::SecondInstaller)
            return QStringLiteral("a repair runs only the installers of its build that have not run, and the repaired "
                                  "game's have");
        break;
    case Kind::Uninstall:
        break;
    }
    return QString();
}

} // namespace

QString reasonLeftOut(const Cell &cell)
{
    const QString absent = stepAbsent(cell.kind, cell.step);
    if (!absent.isEmpty())
        return absent;
    if (cell.kind == Kind::Uninstall && cell.failure == Failure::FullDisk)
        return QStringLiteral("an uninstallation writes nothing: a full disk cannot stop it");
    return QString();
}

QString extractorFor(Step step)
{
    // What the service names for each unpack: both stages in turn (the in-process one first), or
    // the console program alone.
    return step == Step::GameUnpackConsole ? QStringLiteral("process") : QString();
}

int buildBefore(Kind kind)
{
    switch (kind) {
    case Kind::FirstInstall: return 0;
    case Kind::PatchUpdate:
    case Kind::WholeGameFallback: return TinyGame::OldBuild;
    case Kind::Repair:
    case Kind::Uninstall: return TinyGame::NewBuild;
    }
    return 0;
}

int buildBrought(Kind kind)
{
    return kind == Kind::Uninstall ? 0 : TinyGame::NewBuild;
}

namespace {

bool endsWith(const QString &path, const QString &tail)
{
    return path.endsWith(QLatin1Char('/') + tail) || path == tail;
}

bool inPatchFolder(const QString &path)
{
    return path.contains(QLatin1String("/patch_2/"));
}

// The installer a kind runs at its first or second installer step.
QString installerAt(Kind kind, Step step)
{
    if (kind == Kind::WholeGameFallback)
        return QStringLiteral("redist/voice.sh");
    return step == Step::FirstInstaller ? QStringLiteral("redist/setup.sh") : QStringLiteral("redist/voice.sh");
}

QString archiveOf(Kind kind)
{
    return kind == Kind::PatchUpdate ? QStringLiteral("patch_1_2.7z") : QStringLiteral("game.7z");
}

} // namespace

Hold holdFor(Kind kind, Step step)
{
    switch (step) {
    case Step::Download: {
        const QString archive = archiveOf(kind);
        return {HoldPoint::DownloadWrite, [archive](const QString &subject) { return endsWith(subject, archive); }};
    }
    case Step::PatchUnpack:
        return {HoldPoint::UnpackFile, [](const QString &subject) { return inPatchFolder(subject); }};
    case Step::PatchApply:
        return {HoldPoint::PatchRule, [](const QString &) { return true; }};
    case Step::Verify:
        return {HoldPoint::VerifyPlace, [](const QString &subject) { return endsWith(subject, QStringLiteral("data/world.pak")); }};
    case Step::GameUnpackInProcess:
        return {HoldPoint::UnpackFile, [](const QString &subject) {
                    return !inPatchFolder(subject) && endsWith(subject, QStringLiteral("data/world.pak"));
                }};
    case Step::GameUnpackConsole:
        return {HoldPoint::ConsoleExtract, [](const QString &) { return true; }};
    case Step::FirstInstaller:
    case Step::SecondInstaller: {
        const QString installer = installerAt(kind, step);
        return {HoldPoint::InstallStart, [installer](const QString &subject) { return endsWith(subject, installer); }};
    }
    case Step::Record:
        // The version step is done and the record saved; the journal and the mark are about to go.
        return {HoldPoint::TransactionConclude, [](const QString &) { return true; }};
    case Step::Removal:
        // Half the game gone: its version stamp, its program and its data.
        return {HoldPoint::UninstallRemove, [](const QString &subject) { return endsWith(subject, QStringLiteral("data")); }};
    }
    return {};
}

Fault faultFor(Kind kind, Step step)
{
    using Operation = FaultPoints::Operation;
    Fault fault;
    switch (step) {
    case Step::Download: {
        const QString partial = archiveOf(kind) + QStringLiteral("_download");
        fault.matches = [partial](const QString &path) { return endsWith(path, partial); };
        break;
    }
    case Step::PatchUnpack:
        fault.matches = [](const QString &path) { return inPatchFolder(path); };
        break;
    case Step::PatchApply:
        fault.matches = [](const QString &path) { return endsWith(path, QStringLiteral("data/world.pak.temp")); };
        break;
    case Step::Verify:
        fault.operation = Operation::Rename;
        fault.matches = [](const QString &path) {
            return !inPatchFolder(path) && endsWith(path, QStringLiteral("data/world.pak"));
        };
        break;
    case Step::GameUnpackInProcess:
        fault.matches = [](const QString &path) {
            return !inPatchFolder(path) && endsWith(path, QStringLiteral("data/world.pak"));
        };
        break;
    case Step::GameUnpackConsole:
        fault.consoleFile = QStringLiteral("world.pak");
        break;
    case Step::FirstInstaller:
    case Step::SecondInstaller:
        // The launcher notes that the installer ran.
        fault.matches = [](const QString &path) { return path == QLatin1String(".install_steps.json"); };
        fault.after = holdFor(kind, step);
        break;
    case Step::Record:
        fault.matches = [](const QString &path) { return path == QLatin1String(".version"); };
        break;
    case Step::Removal:
        break;
    }
    return fault;
}

} // namespace FailureTable
