/*
 * Turns the text of the kernel's mount table into entries and answers which mount a path lies on.
 * A read hands the whole text to the parser, which works line by line and keeps the table's order.
 * The lookup relies on that order, because a later line stands for a mount laid over an earlier
 * one. Nothing is cached, so each read shows the table as it is at that moment.
 */
#include "os/mountinfo.h"

#include <QFile>

namespace VantelSDK {

namespace {

// mountinfo writes blanks, tabs, line breaks and backslashes as \ooo.
QString unescapeField(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash: "\040" is octal 40, or 32, a space. A
        // shorter or non-octal tail is copied as it stands.
        if (field.at(i) == QLatin1Char('\\') && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field.at(i);
    }
    return out;
}

} // namespace

bool MountEntry::isReadOnly() const
{
    return options.contains(QLatin1String("ro")) || superOptions.contains(QLatin1String("ro"));
}

QList<MountEntry> MountInfo::parse(const QByteArray &data)
{
    QList<MountEntry> mounts;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray &raw : lines) {
        const QStringList fields = QString::fromUtf8(raw).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int dash = fields.indexOf(QStringLiteral("-"));
        // The six leading fields are followed by a varying number of optional ones, so the type
        // and source are found from the "-" that ends them. A missing dash gives -1 and fails the
        // same test.
        if (fields.size() < 6 || dash < 6 || dash + 2 >= fields.size())
            continue;
        MountEntry entry;
        entry.device = fields.at(2);
        entry.root = unescapeField(fields.at(3));
        entry.mountPoint = unescapeField(fields.at(4));
        entry.options = fields.at(5).split(QLatin1Char(','));
        entry.fileSystem = unescapeField(fields.at(dash + 1));
        entry.source = unescapeField(fields.at(dash + 2));
        if (dash + 3 < fields.size())
            entry.superOptions = fields.at(dash + 3).split(QLatin1Char(','));
        mounts << entry;
    }
    return mounts;
}

QList<MountEntry> MountInfo::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A proc file reports no size: read until the end.
    return parse(file.readAll());
}

const MountEntry *MountInfo::holderOf(const QList<MountEntry> &mounts, const QString &path)
{
    // Points into `mounts`, so the result is good only while the caller's list lives unchanged.
    const MountEntry *best = nullptr;
    for (const MountEntry &entry : mounts) {
        const QString &point = entry.mountPoint;
        // The added slash keeps "/home" from holding "/homework".
        const bool holds = point == QLatin1String("/") || path == point
            || path.startsWith(point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/'));
        // With ">=" an equally long later mount point wins, since it covers the earlier one.
        if (holds && (!best || point.size() >= best->mountPoint.size()))
            best = &entry;
    }
    return best;
}

} // namespace VantelSDK
