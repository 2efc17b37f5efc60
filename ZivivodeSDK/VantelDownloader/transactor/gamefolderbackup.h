#pragma once

#include "vanteldownloader_export.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace Vantel {

// What the patches of one transaction change in the game folder, kept until the transaction ends
// so that a failed, stopped or interrupted one leaves the game as it was. It is kept on the game
// folder's own file system, in its journal folder (VantelSDK::UpdateJournal, ".zivivode-journal"):
//
//   <journal>/files/<path>    the files a patch replaces or deletes (and the version file), as hard
//                         links, or as copies where no link can be made (a folder mounted from
//                         another file system)
//   <journal>/journal.json    what was kept and what the patches add, written atomically and flushed
//                         to the disk before a patch changes the first game file:
//
//   {"entries": [{"path": "<relative>", "kind": "kept" | "added", "installed": <bool>}, ...],
//    "made_folders": ["<relative>", ...], "mac": "<HMAC-SHA256, lower-case hex>"}
//
// "mac" binds the journal to the launcher and to the game folder: the HMAC-SHA256, under the
// launcher's key (InstallSteps::launcherKey()), of "update-journal/1", the game folder's clean
// absolute path (its UTF-8 length, 32-bit big-endian, then its UTF-8) and the document without
// "mac" in compact form. Only such a journal is read. Any other journal in the journal folder (one
// the game brought, one made under a key since lost, one larger than any transaction writes:
// 200 000 entries, 32 MiB) is refused unread: nothing is put back or removed by it (Outcome::refused),
// and the game needs a repair. Earlier launchers wrote their journal into ".kept" without "mac": such
// a folder is read only when it holds nothing but what they kept there ("journal.json", "files" and
// the journal's temporary files), its journal has their form exactly, with at least one entry, and
// the game's install record does not name that journal as a file the game installed; it is removed
// only after this run read that journal from it (a game's own ".kept" is never
// touched).
//
// restore() puts the game folder back: a kept file goes back by a rename, or by a copy where no
// rename can reach its place; what the patches added is removed, and the folders they made when
// empty. A kept copy is removed only once the file is back, and an entry leaves the journal only
// then, so a restore that fails in part (or is interrupted) can be run again: recover() does it for
// the journal of a transaction that did not end. A kept file that is no longer in the journal folder
// was put back already: it leaves it only by that rename. Only regular files go back: anything else
// in a kept file's place is refused. drop() forgets everything once the transaction has succeeded.
//
// A transaction that writes the whole game keeps nothing: its mark (UpdateJournal::RepairMarkName,
// markRepairRequired()) stays in the journal folder through restore(), drop() and recover() until
// dropRepairMark() or conclude() at its success. While it is there nothing is put back, and the
// game needs a repair.
//
// The journal and the mark name the build their transaction brings (its version step's). A
// transaction that succeeds ends with conclude(): its install record is written complete into the
// journal folder (UpdateJournal::ConcludingRecordName), then the mark (when the transaction wrote
// the whole game), the journal and what it kept go, then the record is renamed into the game
// folder and the journal folder goes. A process ended on the way leaves the record in the journal
// folder; concludeInterrupted() finishes that end when the version file holds the build the mark
// or the journal names, and otherwise leaves the mark, or the journal for recover().
//
// Every change is made below one descriptor of the game folder (the transaction's, or one opened
// once, a game folder that is itself a link resolved first), so that a game folder renamed and
// replaced meanwhile never receives the journal. The journal folder is the launcher's own folder:
// it is made, filled and removed without following a link, and a link found in its place or below
// it is removed as a link; a file of the game's in its place is left alone, and then nothing can be
// kept. Game files are put back only through real folders of the game folder.
//
// The first keep of a path wins: a later patch of the same transaction never replaces what the
// game held before the transaction. One object at a time works on a game folder in this process: the
// first keep claims the folder until restore() or drop() has ended or the object is destroyed, and
// recover() waits for that. Otherwise not thread-safe: one thread uses an object, never while a
// patch runs.
class VANTELDOWNLOADER_EXPORT GameFolderBackup
{
public:
    // Maps a path of the game folder to itself when it may be kept (inside the folder, not through
    // a link), or to an empty string.
    using Confine = std::function<QString(const QString &path)>;
    // Whether a file is one the launcher installed, unchanged since.
    using IsInstalled = std::function<bool(const QString &path)>;

    struct Outcome
    {
        bool journalFound = false; // recover(): a transaction's journal was there
        int putBack = 0; // kept files back in their place
        int removed = 0; // added files removed
        QStringList restoredInstalled; // absolute; files put back that the launcher had installed
        QStringList added; // absolute; the files the patches had added (removed now)
        QStringList failures; // absolute; files that could not be put back or removed
        bool busy = false; // recover(): another process holds the folder (GameFolderLock), nothing done
        bool repairRequired = false; // recover(): the repair mark is there; nothing was put back
        QString refused; // recover(): why the journal found was not read; nothing was put back
        QString lockError; // recover(): the folder's file system refuses the lock; nothing was done
        bool concluded = false; // a transaction that had succeeded was ended (concludeInterrupted())

        // No file failed to go back (busy, refused and lockError tell what was not tried).
        bool isComplete() const { return failures.isEmpty(); }
    };

    // `gameFd`, when given, is the game folder's descriptor that every change is made below (the
    // object keeps a copy of it); otherwise the folder is opened once here.
    explicit GameFolderBackup(const QString &gameFolder, int gameFd = -1);
    ~GameFolderBackup();
    GameFolderBackup(const GameFolderBackup &) = delete;
    GameFolderBackup &operator=(const GameFolderBackup &) = delete;

    bool isEmpty() const { return m_entries.isEmpty(); }
    // The build the transaction brings, noted in its journal from the next write on (-1: none).
    void setTargetBuild(int build) { m_targetBuild = build; }

    // Keeps what the rules of the patch folder `patchFolder` ("patchRules.json") name below
    // `folderToPatch` (also the ".temp" file a "patch" rule rebuilds beside its file), and the
    // version file. False, with `error` set, when something could not be kept or noted, or the
    // rules cannot be read: then the patch must not run.
    bool keepForPatch(const QString &folderToPatch, const QString &patchFolder, const Confine &confine,
                      const IsInstalled &isInstalled, QString *error);

    // Puts the game folder back as it was before the first keep. What could not be put back stays
    // kept and in the journal; everything else is forgotten.
    Outcome restore();
    // Forgets what was kept (the transaction succeeded).
    void drop();
    // Ends the transaction that succeeded, as drop() does, and puts `record` (the text of the
    // game's install record, InstallRecord::contents()) in place through the journal folder; the
    // mark goes too when `dropMark`. False, with nothing changed, when the record could not be
    // written there (or there is no journal folder): the caller saves the record and drops as
    // before.
    bool conclude(const QByteArray &record, bool dropMark);
    // At a start, before recover(): ends a transaction whose conclude() was cut short (see above).
    // True when it did; the journal folder is left to recover() otherwise.
    static bool concludeInterrupted(const QString &gameFolder, int gameFd);

    // Puts the game folder back from the journal a transaction left (VantelSDK::UpdateJournal names
    // it, also an earlier launcher's; a link in the place of the journal folder counts as one and is
    // removed) (see restore()). Waits while another object of this process works on the folder, and
    // does nothing (busy) while another process holds it (VantelSDK::GameFolderLock). Without a
    // journal, removes what an unfinished keep may have left in the journal folder.
    static Outcome recover(const QString &gameFolder, int gameFd = -1);

    // Records on the disk, before a transaction that writes the whole game changes its first file,
    // that the game needs a repair until that transaction succeeds; a journal an earlier
    // transaction left is void from then on and removed. False, with `error` set, when the mark
    // cannot be written: then nothing of the game may change.
    // `targetBuild` (when not negative) is the build the transaction brings.
    static bool markRepairRequired(const QString &gameFolder, QString *error, int gameFd = -1, int targetBuild = -1);
    // Removes the mark and everything kept: the whole game was written.
    static void dropRepairMark(const QString &gameFolder, int gameFd = -1);

    // Why nothing of the game folder can change while a file of the game's stands in the journal
    // folder's place (VantelSDK::UpdateJournal::isBlocked).
    static QString blockedJournalMessage(const QString &gameFolder);

private:
    enum class Kind { Kept, Added };
    struct Entry
    {
        Kind kind;
        bool installed; // the launcher's own file when it was kept
    };

    bool keep(const QString &relative, const IsInstalled &isInstalled, QString *error);
    void noteAdded(const QString &relative);
    // The journal's document without its "mac", and the "mac" of such a document.
    QJsonObject journalDocument() const;
    QByteArray journalMac(const QJsonObject &document) const;
    bool writeJournal(QString *error);
    // Reads the journal of the backup folder; false, with `refusal` saying why, when it is not one
    // the launcher may trust.
    bool readJournal(QString *refusal);
    // Whether the legacy folder holds nothing but what an earlier launcher kept there.
    bool holdsOnlyLegacyEntries() const;
    // Whether the game's install record names `relative` (to the game folder) as a file of the game.
    bool isInstalledFile(const QString &relative) const;
    Outcome putBack();
    // Whether a file of the game's stands in the journal folder's place.
    bool journalPlaceBlocked() const;
    // The backup folder below the game folder, made when `create`; -1 with errno set otherwise.
    int openBackupFolder(bool create) const;
    // Removes the backup folder, its journal first.
    void removeFolder();
    // Removes the backup folder, or all of it but the repair mark when it holds one; true when
    // nothing else is left. `alsoKeep` names one more entry of it to leave.
    bool removeAllButRepairMark(const QByteArray &alsoKeep = QByteArray());
    bool holdsRepairMark() const;
    // The build the repair mark in the journal folder open at `journalFolderFd` names; -1 when it
    // names none (or there is no mark).
    static int markedBuild(int journalFolderFd);
    // Removes an earlier launcher's folder whose journal this run reads as one.
    void dropLegacyJournal();
    void claim();
    void release();

    QString m_gameFolder;
    int m_gameFd = -1; // the game folder, as this object opened or copied it
    QString m_folderName; // the backup folder's name in the game folder
    QMap<QString, Entry> m_entries; // path relative to the game folder -> what to do with it
    QStringList m_madeFolders; // relative, folders the patches may create
    int m_targetBuild = -1;
    bool m_claimed = false;
};

} // namespace Vantel
