#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace Vantel {

// What the engine itself has written into a game's folders: the files an install step may run.
// Each file is kept with its identity at the moment it was written (FileIdentity), so a file that
// anything else has since replaced or rewritten no longer counts, nor does one the engine never
// wrote. A change of metadata only (mode, owner, links, extended attributes) keeps the file. The
// engine forgets the files it deletes, and those a failed step may have overwritten.
//
// The record lives in the game folder as ".install_record.json" (it goes with the game when the
// game folder is removed); save() rewrites it atomically, its names in byte order:
//
//   {"files": {"game": {"<relative path>": "<identity hex>", ...}}}
//
// Paths are relative to the game folder, so a record read by a later transaction speaks of the
// same files. Files in the other named folders (the temporary ones, which the launcher removes
// after each load) count for the run that wrote them only and never reach the file; sections of
// them in a record written by earlier versions are dropped. Identities of those versions (which
// also held the device and the change time) are read and written back in today's form. Without a
// game folder the record is kept in memory only.
//
// A record file larger than MaxFileSize, or one that is no regular file or cannot be parsed, is
// not trusted at all: nothing it lists counts (a warning says why). The files are kept in byte
// order of their names (as std::string_view compares them; a name listed twice counts with its
// last identity) and found by binary search, so reading a record costs at most a sort of its names
// (O(n log n) comparisons, whatever the names are), and a record in order, as save() writes it,
// none. Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT InstallRecord
{
public:
    static constexpr const char *FileName = ".install_record.json";
    // Some 500 000 files of a usual path length; earlier versions wrote records up to this size
    // too. Reading the largest one takes a few times longer when its names are out of order
    // than when they are in order (bench/installrecord has the figures).
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    // What tells a written file from a replaced or rewritten one: its inode, size and modification
    // time. Unlike the change time, these stay when only metadata changes.
    struct FileIdentity
    {
        qint64 inode = 0;
        qint64 size = -1;
        qint64 mtimeSec = 0;
        qint64 mtimeNsec = 0;

        bool isValid() const { return size >= 0; }
        bool operator==(const FileIdentity &other) const
        {
            return inode == other.inode && size == other.size && mtimeSec == other.mtimeSec
                && mtimeNsec == other.mtimeNsec;
        }
        bool operator!=(const FileIdentity &other) const { return !(*this == other); }

        // Of an existing regular file (not a link); invalid otherwise.
        static FileIdentity of(const QString &path);
        // The hex text kept in the record, and back; the form earlier versions wrote is read too.
        QByteArray toHex() const;
        static FileIdentity fromHex(const char *hex, int length);
    };

    enum class Verdict {
        Unchanged, // recorded, and the file is still the one written
        Changed, // recorded, but the file has been rewritten, replaced or removed since
        Unknown, // not recorded (or the record cannot be trusted)
    };

    InstallRecord();
    ~InstallRecord();
    InstallRecord(const InstallRecord &) = delete;
    InstallRecord &operator=(const InstallRecord &) = delete;

    // The named folders the record's paths are relative to; "game" also holds the record file.
    // Setting them forgets what was read for earlier folders.
    void setFolders(const QList<QPair<QString, QString>> &folders);
    // The game folder's descriptor (or -1): the record file is read and written below it, never by
    // its path. The caller keeps it open while the record is used.
    void setGameFolderFd(int fd) { m_gameFolderFd = fd; }

    // The paths below may also lead through a held folder's descriptor (VantelSDK::HeldFolder):
    // such a path counts under the folder's name, and its file is looked at through the descriptor.
    // Records `paths` (absolute; those outside the folders, and anything but regular files, are
    // skipped) as they are now; they count at once, and on disk from the next save().
    void add(const QStringList &paths);
    // Forgets those of `paths` (absolute) that are no longer the file recorded: removed, rewritten
    // or replaced (also by a folder) since. The others stay.
    void forgetChanged(const QStringList &paths);
    // Writes the record when it has changed since it was read or saved; false when that failed
    // (among others when it would exceed MaxFileSize).
    bool save();
    // Whether save() may have anything to write.
    bool hasUnsavedChanges() const;
    // The record file's text as save() would write it now, also when nothing changed; empty
    // without a game folder or when it would exceed MaxFileSize. written() tells the record that
    // the caller put that text in place.
    QByteArray contents();
    void written();
    Verdict check(const QString &path);
    // Whether `path` is a file the record holds and that has not changed since it was recorded.
    bool contains(const QString &path) { return check(path) == Verdict::Unchanged; }

    // The game folder's recorded files, relative, in byte order: what the builds installed, changed
    // since or not.
    QStringList gameFiles();

    // The record file, empty without a game folder.
    QString fileName() const;

private:
    class Table; // the files of one folder, sorted by name

    struct Folder
    {
        QString name;
        QString path; // cleaned, absolute
        QString canonical; // the path with its links resolved, once it exists
        std::unique_ptr<Table> files;
    };

    const Folder *gameFolder() const;
    Folder *gameFolder();
    // The folder of `path` and its relative path in UTF-8; null when it is in no folder. A path
    // below a folder's canonical path (as the patching library reports them) counts as below the
    // folder.
    Folder *locate(const QString &path, QByteArray *relative);
    // The folder's files with those set since the last lookup among them.
    Table &merged(Folder &folder);
    // Reads the game folder's files from the record file, at the first use.
    void load();
    // The record file's text; empty when it would exceed MaxFileSize.
    QByteArray serialized() const;

    std::vector<Folder> m_folders;
    bool m_loaded = false;
    bool m_dirty = false;
    int m_gameFolderFd = -1;
};

} // namespace Vantel
