/*
 * Turns an item path from an archive into a relative path with "/" separators, or refuses it.
 */
#include "archive/lib7z/entrypath.h"

#include <QRegularExpression>
#include <QStringList>

namespace Lib7z {
namespace {

bool isAbsolute(const QString &path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')) || drive.match(path).hasMatch();
}

} // namespace

bool EntryPath::relative(const QString &itemPath, QString *relativePath)
{
    // System calls end a path at a zero character, so the name used would differ from the one
    // checked.
    if (isAbsolute(itemPath) || itemPath.contains(QChar(0)))
        return false;
    QString normal = itemPath;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString &part : normal.split(QLatin1Char('/'))) {
        // Empty parts come from doubled or trailing separators: "a//./b\c/" becomes "a/b/c".
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return false;
        parts.append(part);
    }
    if (relativePath)
        *relativePath = parts.join(QLatin1Char('/'));
    return true;
}

} // namespace Lib7z
