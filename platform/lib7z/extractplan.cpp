#include "extractplan.h"

#include <QFile>
#include <QRegularExpression>

#include <archive_entry.h>

namespace Lib7z {
inline namespace Facade {

namespace {

QString entryText(const char *utf8, const char *local)
{
    if (utf8)
        return QString::fromUtf8(utf8);
    return local ? QFile::decodeName(local) : QString();
}

bool isAbsolute(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'));
}

QStringList splitParts(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QStringList parts;
    for (const QString &part : path.split(separators)) {
        if (!part.isEmpty() && part != QLatin1String("."))
            parts.append(part);
    }
    return parts;
}

} // namespace

QString ExtractPlan::entryPath(struct archive_entry *header)
{
    return entryText(archive_entry_pathname_utf8(header), archive_entry_pathname(header));
}

bool ExtractPlan::cleanRelativePath(const QString &path, QStringList *parts)
{
    if (isAbsolute(path))
        return false;
    *parts = splitParts(path);
    return !parts->contains(QStringLiteral(".."));
}

ExtractPlan::ExtractPlan(const QString &root)
    : m_check(root)
{
}

bool ExtractPlan::refuse(const QString &path, const QString &reason)
{
    m_error = QStringLiteral("Refused archive entry \"%1\": %2").arg(path, reason);
    return false;
}

bool ExtractPlan::add(struct archive_entry *header)
{
    const QString rawPath = entryPath(header);
    ::Lib7z::ArchiveItem item;
    item.path = rawPath;
    Entry entry;
    const char *hardlink = archive_entry_hardlink(header);
    const mode_t type = archive_entry_filetype(header);
    if (hardlink) {
        item.kind = ::Lib7z::ArchiveItem::Kind::HardLink;
        item.linkTarget = entryText(archive_entry_hardlink_utf8(header), hardlink);
        entry.hardlink = splitParts(item.linkTarget).join(QLatin1Char('/'));
    } else if (type == AE_IFDIR) {
        item.kind = ::Lib7z::ArchiveItem::Kind::Directory;
        entry.isDirectory = true;
    } else if (type == AE_IFLNK) {
        item.kind = ::Lib7z::ArchiveItem::Kind::SymbolicLink;
        item.linkTarget = entryText(archive_entry_symlink_utf8(header), archive_entry_symlink(header));
        entry.isSymlink = true;
        entry.linkTarget = splitParts(item.linkTarget).join(QLatin1Char('/'));
    } else if (type != AE_IFREG) {
        return refuse(rawPath, QStringLiteral("entries of this type are not extracted"));
    }
    if (!m_check.add(item))
        return refuse(rawPath, m_check.problem());

    QStringList parts;
    cleanRelativePath(rawPath, &parts);
    entry.path = parts.join(QLatin1Char('/'));
    if (entry.path.isEmpty())
        return true; // the target folder itself

    if (!entry.isDirectory && !entry.isSymlink && entry.hardlink.isEmpty() && archive_entry_size_is_set(header))
        entry.size = qMax<qint64>(0, archive_entry_size(header));
    m_totalBytes += entry.size;
    m_entries.append(entry);
    return true;
}

bool ExtractPlan::finish()
{
    if (m_check.finish())
        return true;
    m_error = QStringLiteral("Refused archive entry: ") + m_check.problem();
    return false;
}

} // namespace Facade
} // namespace Lib7z
