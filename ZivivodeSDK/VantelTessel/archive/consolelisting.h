#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/archiveitem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Vantel {

// Reads the technical listing of an archive ("l -slt -ba") into its items, in archive order.
// 7z and zip archives keep a link's target as the link's data, which the listing does not show:
// those targets are read with one "x -so" run over the link names (see `unlistedTargets`).
class VANTELTESSEL_EXPORT ConsoleListing
{
public:
    struct Entry
    {
        Lib7z::ArchiveItem item;
        bool targetListed = true; // false for a link whose target is still to be read
        bool reparsePoint = false; // a link in the form of another system, never unpacked here
    };

    // Feeds more listing output; lines may be cut anywhere.
    void feed(const QByteArray &bytes);
    // Ends the listing.
    void finish();

    const QVector<Entry> &entries() const { return m_entries; }

    // Paths of the links whose targets the listing does not show.
    QStringList unlistedTargets() const;
    // Bytes that "x -so" writes for `names`: the data of every item at or below one of them.
    quint64 dataSize(const QStringList &names) const;
    // Takes the targets out of the "x -so" output for `names`; false with `problem` when the
    // output does not match the listing.
    bool assignTargets(const QStringList &names, const QByteArray &data, QString *problem);

private:
    void line(const QString &text);
    void endItem();
    bool selected(const Entry &entry, const QStringList &names) const;

    QByteArray m_pending;
    bool m_inItem = false;
    Entry m_current;
    bool m_folder = false;
    QString m_mode;
    QString m_symlink;
    QString m_hardlink;
    QVector<Entry> m_entries;
};

} // namespace Vantel
