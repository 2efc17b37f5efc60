#pragma once

#include "archive/lib7z/extractioncheck.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct archive_entry;

namespace Lib7z {
inline namespace Facade {

// The entries of one archive as read from its headers, checked before anything is written by
// the shared archive check: every path stays below the target folder, links lead nowhere outside
// it and nothing is written through a link.
class ExtractPlan
{
public:
    struct Entry
    {
        QString path;       // relative, '/'-separated, without "." parts; empty for the root
        QString linkTarget; // symbolic links: the cleaned target
        QString hardlink;   // hard links: the cleaned relative path of the linked entry
        bool isDirectory = false;
        bool isSymlink = false;
        qint64 size = 0;
    };

    // `root`: the folder the archive is unpacked into.
    explicit ExtractPlan(const QString &root);

    // Reads one header; false (with error()) when the entry must refuse the archive.
    bool add(struct archive_entry *entry);
    // Checks what needs the whole archive (links as they stand at the end); false with error()
    // on refusal.
    bool finish();

    const QVector<Entry> &entries() const { return m_entries; }
    qint64 totalBytes() const { return m_totalBytes; }
    QString error() const { return m_error; }

    // The entry's path as stored in the archive.
    static QString entryPath(struct archive_entry *header);
    // Splits an archive path on '/' and '\', dropping empty and "." parts; false when it is
    // absolute or has a ".." part.
    static bool cleanRelativePath(const QString &path, QStringList *parts);

private:
    bool refuse(const QString &path, const QString &reason);

    ::Lib7z::ExtractionCheck m_check;
    QVector<Entry> m_entries;
    qint64 m_totalBytes = 0;
    QString m_error;
};

} // namespace Facade
} // namespace Lib7z
