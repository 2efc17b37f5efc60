#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Where an update keeps what it changes in a game folder until it ends: the folder ".kept" of the
// game folder, with the update's journal "journal.json" (the engine writes and reads it). The
// launcher looks for it too: a game whose update did not end is put back before it is offered.
class VANTELCORE_EXPORT UpdateJournal
{
public:
    static constexpr const char *FolderName = ".kept";
    static constexpr const char *FileName = "journal.json";

    static QString folderOf(const QString &gameFolder);
    // Whether the game folder holds what an update that did not end left: its journal, or the
    // folder where it keeps its files (also one it was removing, or anything else in its place).
    // One lstat call; any thread.
    static bool exists(const QString &gameFolder);
};

} // namespace VantelSDK
