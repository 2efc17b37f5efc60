#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Vantel {

// What the engine itself has written into a game's folders over the game's life: the files an
// install step may run. Each file is kept with its identity (FileOps::identity) at the moment it
// was written, so a file that anything else has since replaced or changed no longer counts, nor
// does one the engine never wrote.
//
// The record lives in the game folder as ".install_record.json" (it goes with the game when the
// game folder is removed); save() rewrites it atomically:
//
//   {"files": {"game": {"<relative path>": "<identity hex>", ...}, "game_temp": {...}, ...}}
//
// Paths are kept relative to the named folders ("game", "game_temp", "engine_temp"), so a record
// read by a later transaction speaks of the same files. Without a game folder the record is kept
// in memory only. Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT InstallRecord
{
public:
    static constexpr const char *FileName = ".install_record.json";

    // The named folders the record's paths are relative to; "game" also holds the record file.
    // Setting them forgets what was read for earlier folders.
    void setFolders(const QList<QPair<QString, QString>> &folders);

    // Records `paths` (absolute; those outside the folders, and anything but regular files, are
    // skipped) as they are now; they count at once, and on disk from the next save().
    void add(const QStringList &paths);
    // Writes the record when it has changed since it was read or saved; false when that failed.
    bool save();
    bool hasUnsavedChanges() const { return m_dirty; }
    // Whether `path` is a file the record holds and that has not changed since it was recorded.
    bool contains(const QString &path);

    // The record file, empty without a game folder.
    QString fileName() const;

private:
    // The folder name and the relative path of `path`; an empty name when it is in no folder.
    QPair<QString, QString> locate(const QString &path) const;
    void load();

    QList<QPair<QString, QString>> m_folders; // name, cleaned absolute folder
    QHash<QString, QHash<QString, QByteArray>> m_files; // folder name -> relative path -> identity hex
    bool m_loaded = false;
    bool m_dirty = false;
};

} // namespace Vantel
