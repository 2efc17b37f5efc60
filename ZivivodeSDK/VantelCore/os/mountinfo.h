#pragma once

#include "vantelcore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace VantelSDK {

// One line of the kernel's mount table (proc/<pid>/mountinfo).
struct VANTELCORE_EXPORT MountEntry
{
    QString device;      // "major:minor"
    QString root;        // the folder of the file system mounted here
    QString mountPoint;
    QStringList options; // per mount ("rw", "nosuid", ...)
    QString fileSystem;  // "ext4", "tmpfs", ...
    QString source;      // "/dev/sda1", "tmpfs", ...
    QStringList superOptions;

    // Mounted read-only, for this mount or for the whole file system.
    bool isReadOnly() const;
};

// The mount-table reader shared by the system inventory and the install-path questions.
class VANTELCORE_EXPORT MountInfo
{
public:
    // The lines of a mountinfo text, in order; malformed lines are skipped. Blanks, tabs, line
    // breaks and backslashes in names come back unescaped.
    static QList<MountEntry> parse(const QByteArray &data);
    // The mount table of this process; empty when it cannot be read.
    static QList<MountEntry> read(const QString &path = QStringLiteral("/proc/self/mountinfo"));
    // The entry whose mount point holds the absolute path: the last mounted one of the longest
    // mount point; null when none does.
    static const MountEntry *holderOf(const QList<MountEntry> &mounts, const QString &path);

private:
    MountInfo() = default;
};

} // namespace VantelSDK
