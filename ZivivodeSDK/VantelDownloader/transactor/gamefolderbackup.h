#pragma once

#include "vanteldownloader_export.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace Vantel {

// What the patches of one transaction change in the game folder, kept until the transaction ends,
// so that a failed or stopped one leaves the game as it was: the files a patch replaces or deletes
// (and the version file) are kept as hard links in a folder of their own (copies where the two
// folders lie on different file systems), the files and folders it adds are noted. restore() puts
// the game folder back; drop() forgets what was kept once the transaction has succeeded.
//
// The first keep of a path wins: a later patch of the same transaction never replaces what the
// game held before the transaction. Not thread-safe: the engine thread alone uses it, never while
// a patch runs.
class VANTELDOWNLOADER_EXPORT GameFolderBackup
{
public:
    // Maps a path of the game folder to itself when it may be kept (inside the folder, not through
    // a link), or to an empty string.
    using Confine = std::function<QString(const QString &path)>;
    // Whether a file is one the launcher installed, unchanged since.
    using IsInstalled = std::function<bool(const QString &path)>;

    GameFolderBackup(const QString &gameFolder, const QString &backupFolder);

    bool isEmpty() const { return m_entries.isEmpty(); }
    // The files noted as added, absolute.
    QStringList addedFiles() const;

    // Keeps what the rules of the patch folder `patchFolder` ("patchRules.json") name below
    // `folderToPatch`, and the version file. False, with `error` set, when a file could not be kept
    // or the rules cannot be read (then the patch must not run).
    bool keepForPatch(const QString &folderToPatch, const QString &patchFolder, const Confine &confine,
                      const IsInstalled &isInstalled, QString *error);

    // Puts the game folder back as it was before the first keep and forgets what was kept. Returns
    // the files put back that the launcher had installed; `failures` gets the paths that could not
    // be put back.
    QStringList restore(QStringList *failures);
    // Forgets what was kept (the transaction succeeded).
    void drop();

private:
    enum class Kind { Kept, Added };
    struct Entry
    {
        Kind kind;
        bool installed; // the launcher's own file when it was kept
    };

    bool keep(const QString &relative, const QString &path, const IsInstalled &isInstalled, QString *error);
    void noteAdded(const QString &relative);

    QString m_gameFolder;
    QString m_backupFolder;
    QMap<QString, Entry> m_entries; // path relative to the game folder -> what to do with it
    QStringList m_madeFolders; // relative, folders the patches may create
};

} // namespace Vantel
