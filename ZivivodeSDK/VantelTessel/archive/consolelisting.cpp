#include "archive/consolelisting.h"

#include <QRegularExpression>

namespace Vantel {

using Lib7z::ArchiveItem;

namespace {

// A link target longer than this is no path.
constexpr quint64 kMaxTargetLength = 4096;

} // namespace

void ConsoleListing::feed(const QByteArray &bytes)
{
    m_pending += bytes;
    int start = 0;
    for (int newline = m_pending.indexOf('\n'); newline >= 0; newline = m_pending.indexOf('\n', start)) {
        QByteArray text = m_pending.mid(start, newline - start);
        if (text.endsWith('\r'))
            text.chop(1);
        line(QString::fromUtf8(text));
        start = newline + 1;
    }
    m_pending.remove(0, start);
}

void ConsoleListing::finish()
{
    if (!m_pending.isEmpty())
        line(QString::fromUtf8(m_pending));
    m_pending.clear();
    endItem();
}

void ConsoleListing::line(const QString &text)
{
    const int equals = text.indexOf(QLatin1String(" = "));
    if (equals < 0)
        return;
    const QString name = text.left(equals);
    const QString value = text.mid(equals + 3);
    if (name == QLatin1String("Path")) {
        endItem();
        m_inItem = true;
        m_current.item.path = value;
        return;
    }
    if (!m_inItem)
        return;
    if (name == QLatin1String("Size")) {
        m_current.item.size = value.trimmed().toULongLong(&m_current.item.sizeDefined);
    } else if (name == QLatin1String("Folder")) {
        m_folder = value.trimmed() == QLatin1String("+");
    } else if (name == QLatin1String("Symbolic Link")) {
        m_symlink = value;
    } else if (name == QLatin1String("Hard Link")) {
        m_hardlink = value;
    } else if (name == QLatin1String("Mode") || name == QLatin1String("Attributes")) {
        // "Attributes" holds the other system's letters ("D" folder, "L" reparse point), then
        // the POSIX mode when the archive has one; "Mode" holds the mode alone.
        static const QRegularExpression posixMode(QStringLiteral("^[-dlcbps][-rwxsStT]{9}$"));
        for (const QString &token : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (posixMode.match(token).hasMatch()) {
                m_mode = token;
            } else if (name == QLatin1String("Attributes")) {
                m_folder = m_folder || token.contains(QLatin1Char('D'));
                m_current.reparsePoint = m_current.reparsePoint || token.contains(QLatin1Char('L'));
            }
        }
    }
}

void ConsoleListing::endItem()
{
    if (m_inItem) {
        ArchiveItem &item = m_current.item;
        const QChar type = m_mode.isEmpty() ? QLatin1Char('-') : m_mode.at(0);
        if (!m_hardlink.isEmpty()) {
            item.kind = ArchiveItem::Kind::HardLink;
            item.linkTarget = m_hardlink;
        } else if (m_folder || type == QLatin1Char('d')) {
            item.kind = ArchiveItem::Kind::Directory;
        } else if (type == QLatin1Char('l') || !m_symlink.isEmpty()) {
            item.kind = ArchiveItem::Kind::SymbolicLink;
            item.linkTarget = m_symlink;
            m_current.targetListed = !m_symlink.isEmpty();
        } else if (type != QLatin1Char('-')) {
            item.kind = ArchiveItem::Kind::Special;
        }
        m_entries.append(m_current);
    }
    m_inItem = false;
    m_current = Entry();
    m_folder = false;
    m_mode.clear();
    m_symlink.clear();
    m_hardlink.clear();
}

QStringList ConsoleListing::unlistedTargets() const
{
    QStringList names;
    for (const Entry &entry : m_entries) {
        if (!entry.targetListed && !names.contains(entry.item.path))
            names.append(entry.item.path);
    }
    return names;
}

bool ConsoleListing::selected(const Entry &entry, const QStringList &names) const
{
    if (entry.item.kind == ArchiveItem::Kind::Directory)
        return false;
    for (const QString &name : names) {
        if (entry.item.path == name || entry.item.path.startsWith(name + QLatin1Char('/')))
            return true;
    }
    return false;
}

quint64 ConsoleListing::dataSize(const QStringList &names) const
{
    quint64 size = 0;
    for (const Entry &entry : m_entries) {
        if (selected(entry, names))
            size += entry.item.size;
    }
    return size;
}

bool ConsoleListing::assignTargets(const QStringList &names, const QByteArray &data, QString *problem)
{
    quint64 offset = 0;
    for (Entry &entry : m_entries) {
        if (!selected(entry, names))
            continue;
        const quint64 size = entry.item.size;
        if (offset + size > quint64(data.size()))
            break;
        if (!entry.targetListed) {
            if (size == 0 || size > kMaxTargetLength) {
                *problem = QStringLiteral("Unsafe link in archive: ") + entry.item.path;
                return false;
            }
            entry.item.linkTarget = QString::fromUtf8(data.mid(int(offset), int(size)));
            entry.targetListed = true;
        }
        offset += size;
    }
    if (offset != quint64(data.size()) || !unlistedTargets().isEmpty()) {
        *problem = QStringLiteral("Could not read the link targets of the archive");
        return false;
    }
    return true;
}

} // namespace Vantel
