#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Where an update keeps what it changes in a game folder until it ends: the folder ".kept" of the
// game folder, with the update's journal "journal.json" (the engine writes and reads it). The
// launcher looks for it too: a game whose update did not end is put back before it is offered.
//
// A transaction that writes the whole game (a repair, a full download over an installed game)
// keeps nothing to put back: before it changes the first game file it leaves the mark
// "repair-required" there instead, and only its success removes it. A game folder with the mark
// cannot be played until a repair has succeeded.
class VANTELCORE_EXPORT UpdateJournal
{
public:
    static constexpr const char *FolderName = ".kept";
    static constexpr const char *FileName = "journal.json";
    static constexpr const char *RepairMarkName = "repair-required";

    static QString folderOf(const QString &gameFolder);
    // Whether the game folder holds what an update that did not end left: its journal, or the
    // folder where it keeps its files (also one it was removing, or anything else in its place).
    // One lstat call; any thread.
    static bool exists(const QString &gameFolder);
    // Whether the game folder holds the mark of a whole-game transaction that did not succeed
    // (in the real folder, not through a link). Two lstat calls; any thread.
    static bool repairRequired(const QString &gameFolder);
};

} // namespace VantelSDK
