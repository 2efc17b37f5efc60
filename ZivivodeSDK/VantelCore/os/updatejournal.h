#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Where a transaction keeps what it changes in a game folder until it ends: the folder
// ".zivivode-journal" of the game folder, with the transaction's journal "journal.json" (the engine
// writes it, keyed to the launcher and the game folder, and reads only such a journal). The
// launcher looks for it too: a game whose update did not end is put back before it is offered.
// Earlier launchers used ".kept"; a game folder's ".kept" counts only when it holds a journal (a
// game may ship a ".kept" of its own; the engine reads it only when it holds nothing but what an
// earlier launcher kept there).
//
// The name is the launcher's: archives may not unpack anything there. A link in its place is
// removed as a link; anything else the game has there (a file of that name) is left alone, and no
// transaction can then keep its journal.
//
// A transaction that writes the whole game (a repair, a full download over an installed game, a
// first install) keeps nothing to put back: before it changes the first game file it leaves the
// mark "repair-required" there instead, and only its success removes it. A game folder with the
// mark cannot be played until a repair has succeeded, and nothing is put back into it. The mark
// names the build the transaction brings ("build=<n>" on its second line; earlier launchers named
// none).
//
// A transaction that succeeds with a journal or a mark ends through that folder too: its install
// record is written there complete ("install-record"), then the mark and the journal go, then the
// record is renamed into the game folder. A start that finds the record there finishes that end
// (GameFolderBackup::concludeInterrupted).
class VANTELCORE_EXPORT UpdateJournal
{
public:
    static constexpr const char *FolderName = ".zivivode-journal";
    static constexpr const char *LegacyFolderName = ".kept";
    static constexpr const char *FileName = "journal.json";
    static constexpr const char *RepairMarkName = "repair-required";
    static constexpr const char *ConcludingRecordName = "install-record";

    static QString folderOf(const QString &gameFolder);
    // The journal folder an earlier launcher left, when it holds its journal and nothing but what
    // it kept there (isLegacyEntry); else empty.
    static QString legacyFolderOf(const QString &gameFolder);
    // Whether `name` is one an earlier launcher left in its folder: the journal, its temporary
    // files, or the kept files' folder "files".
    static bool isLegacyEntry(const QByteArray &name);
    // Whether the game folder holds what a transaction that did not end left: the journal folder
    // (or a link in its place), or a legacy ".kept" folder that holds a journal. A few lstat calls;
    // any thread.
    static bool exists(const QString &gameFolder);
    // Whether the game folder holds the mark of a whole-game transaction that did not succeed
    // (in the real folder, not through a link). Two lstat calls; any thread.
    static bool repairRequired(const QString &gameFolder);
    // Whether the journal folder holds the install record of a transaction that had succeeded
    // when it was cut short (ConcludingRecordName, or the new file about to become it). A listing
    // of the folder; any thread.
    static bool concluding(const QString &gameFolder);
    // Whether something of the game's (neither a folder nor a link) stands where the journal folder
    // belongs.
    static bool isBlocked(const QString &gameFolder);

    // Opens the journal folder below the game folder open at `gameFd` without following a link: a
    // link in its place is removed as a link; with `create` a missing folder is made. Anything else
    // there is left as it is. The descriptor (the caller closes it), or -1 with errno set (ENOENT
    // when missing, EEXIST when something of the game's stands there).
    static int openFolder(int gameFd, bool create);
};

} // namespace VantelSDK
