#pragma once

#include "vanteltessel_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Vantel {

// File primitives shared by the patching classes: block copies, replacing a file in one step, the
// folder listing of build trees and the identity of a written file.
class VANTELTESSEL_EXPORT FileOps
{
public:
    enum class BlockResult { Ok, ReadFailed, WriteFailed };

    // Copies up to `length` bytes from `in` to `out` at their current offsets, in the kernel where
    // it can. `copied` gets the bytes moved (fewer than `length` only at the end of the source).
    static BlockResult copyBlock(int in, int out, qint64 length, qint64 *copied, int *error);

    // Copies `source` over `target`: the data goes to a temporary file beside the target, which
    // then replaces the target in one rename; a failure leaves the target as it was. With
    // `sha512Hex` (lower-case hex), the copy replaces the target only when its content has that
    // SHA-512. `writeError`, when given, gets the errno with which the copy could not be created or
    // written (ENOSPC: the disk is full), 0 when the failure lies elsewhere. With `temporary`, the
    // copy is written to that very file, made afresh, so that a journal can name it beforehand;
    // otherwise to a new uniquely named hidden file.
    static bool copyFile(const QString &source, const QString &target, QString *error,
                         const QByteArray &sha512Hex = QByteArray(), int *writeError = nullptr,
                         const QString &temporary = QString());

    // Renames `from` to `to`, replacing `to` in one step.
    static bool replaceFile(const QString &from, const QString &to, QString *error);

    // Writes `data` as the whole of `path`, in one step: a failure leaves the file as it was, and a
    // link in its place is replaced, not written through.
    static bool writeFile(const QString &path, const QByteArray &data, QString *error);

    // Every file below `folder`, sorted: hidden files, broken links and special files skipped,
    // links to folders not followed.
    static QStringList listFiles(const QString &folder);

    // True when `folder` holds at least one visible entry (hidden entries, broken links and
    // special files do not count); a folder that does not exist holds none.
    static bool hasVisibleEntries(const QString &folder);

    // What tells this very regular file (not a link) from any other or a later version of it: its
    // device, inode, size, modification and change times. The change time moves with every change
    // of the content or the inode and cannot be set back, so an equal identity means the file was
    // not touched since. Empty for anything but an existing regular file.
    static QByteArray identity(const QString &path);
};

} // namespace Vantel
