/*
 * Builds, reads back and rewrites the menu entries that start a program on a game's deep link, and
 * works out the paths of their folders and icons. Text functions such as desktopEntry, opensLink
 * and withLink work on strings only, while updateEntries, writeFile and removeEntry touch the
 * disk. Writing and reading must agree: execLine quotes and escapes a command, and execArgumentsOf
 * with linkOf recovers the link from it. The functions share no state.
 */
#include "games/gameshortcut.h"

#include "deeplinks/deeplinkmanager.h"
#include "paths/pathcontroller.h"
#include "utils/desktopentry.h"
#include "utils/zivivodeutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace GameShortcut {

namespace {

// The command that starts `program` on `deepLink`.
QString execLine(const QString &program, const QString &deepLink)
{
    // The order matters: each argument is quoted first, then the whole value is escaped, because a
    // desktop entry's string escapes lie outside the quoting of its command.
    return QStringLiteral("Exec=")
        + DesktopEntry::escapeValue(DesktopEntry::quoteArgument(program) + QStringLiteral(" --scheme ")
                                    + DesktopEntry::quoteArgument(deepLink));
}

// The arguments of the entry's command; empty without one.
QStringList execArgumentsOf(const QString &entryText)
{
    const QStringList lines = entryText.split(QLatin1Char('\n'));
    // The first matching line decides. A key such as "TryExec=" doesn't match, since the prefix
    // must begin the line.
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            return DesktopEntry::execArguments(line.mid(5));
    }
    return {};
}

// The deep link that a command opens: "<program> --scheme <link>", or "xdg-open <link>" as
// earlier launchers wrote it; empty for another command.
QString linkOf(const QStringList &arguments)
{
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--scheme"))
        return arguments.at(2);
    // Only the file name is compared, so "/usr/bin/xdg-open" counts as well as a bare "xdg-open".
    if (arguments.size() == 2 && QFileInfo(arguments.at(0)).fileName() == QLatin1String("xdg-open"))
        return arguments.at(1);
    return QString();
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

QString shortcutFolder(const QString &productName)
{
    const QString name = sanitizeFolderName(ZivivodeUtils::sanitizeName(productName));
    // Without this check an empty name would give the shared applications folder itself, where
    // other programs keep their entries.
    if (name.isEmpty())
        return QString();
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return applications + QLatin1Char('/') + name + QLatin1Char('/');
}

QString shortcutFileName(const QString &validateName, qint64 publisherProjectId)
{
    QString name = validateName;
    // Control characters go first, so that a name made only of them counts as empty below. Project
    // 1234 then gets "1234.desktop".
    name.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    name = sanitizeFolderName(name);
    if (name.isEmpty())
        name = QString::number(publisherProjectId);
    return name + QStringLiteral(".desktop");
}

QString deepLink(const QString &launcherProjectId, qint64 gameId, const QString &regionCode)
{
    QString link = QStringLiteral("v") + launcherProjectId + QStringLiteral(":--link--game_window--") + QString::number(gameId);
    // Project "12", game 345 and an accepted region "eu" give "v12:--link--game_window--345--eu".
    // A region that is refused is dropped without failing the link.
    if (DeepLinkManager::isValidRegionCode(regionCode))
        link += QStringLiteral("--") + regionCode;
    return link;
}

bool opensLink(const QString &entryText, const QString &deepLink)
{
    // linkOf returns an empty string for an unrelated command, so an empty `deepLink` would
    // otherwise match any such entry.
    return !deepLink.isEmpty() && linkOf(execArgumentsOf(entryText)) == deepLink;
}

QString withLink(const QString &entryText, const QString &deepLink, const QString &program)
{
    QStringList lines = entryText.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = execLine(program, deepLink);
    }
    return lines.join(QLatin1Char('\n'));
}

int updateEntries(const QString &folder, const QString &scheme, const QString &program)
{
    int updated = 0;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
    for (const QFileInfo &info : files) {
        // A symbolic link may lead to a file outside `folder`, so it is not rewritten.
        if (info.isSymLink())
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QStringList arguments = execArgumentsOf(text);
        const QString link = linkOf(arguments);
        // The colon ends the scheme: "v12" takes "v12:--link--..." but not "v123:--link--...".
        // Comparing parsed arguments rather than text skips entries that already start `program`,
        // so a repeated run writes nothing, while the two-argument xdg-open form always differs
        // and is converted.
        if (!link.startsWith(scheme + QStringLiteral(":--link--"))
            || arguments == QStringList{program, QStringLiteral("--scheme"), link})
            continue;
        // A failed write is logged and left out of the count, and the loop goes on with the next
        // entry.
        if (writeFile(info.filePath(), withLink(text, link, program))) {
            ++updated;
            qCInfo(ZivivodeUtils::lcZivivodeUtils).noquote() << "The menu entry" << info.filePath() << "now starts" << program;
        } else {
            qCWarning(ZivivodeUtils::lcZivivodeUtils).noquote() << "Can't write the menu entry" << info.filePath();
        }
    }
    return updated;
}

QString desktopEntry(const QString &name, const QString &deepLink, const QString &iconPath, qint64 publisherProjectId,
                     const QString &program)
{
    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    const QString shown = DesktopEntry::escapeValue(name.isEmpty() ? QString::number(publisherProjectId) : name);
    text += QStringLiteral("Name=") + shown + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + shown + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + DesktopEntry::escapeValue(iconPath) + QLatin1Char('\n');
    text += execLine(program, deepLink) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text;
}

QString preparedIconPath(const QString &programFolder, qint64 publisherProjectId)
{
    return programFolder + QStringLiteral("/img/GamesIcons/") + QString::number(publisherProjectId)
        + QStringLiteral(".png");
}

QString defaultIconPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/img/GamesIcons/defaultIcon.png");
}

QString pictureSuffix(const QString &pictureUrl)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    // Taking the URL's path first drops the query: "pic.jpeg?size=2" gives "jpeg".
    const QString suffix = QFileInfo(QUrl(pictureUrl).path()).suffix();
    return allowed.match(suffix).hasMatch() ? suffix : QStringLiteral("png");
}

QString cachedPicturePath(qint64 publisherProjectId, const QString &pictureUrl)
{
    return dataFolder() + QStringLiteral("/zivivode/cache/imageCache/") + QString::number(publisherProjectId)
        + QLatin1Char('.') + pictureSuffix(pictureUrl);
}

QString convertedIconPath(qint64 publisherProjectId)
{
    return dataFolder() + QStringLiteral("/zivivode/GamesIcons/") + QString::number(publisherProjectId)
        + QStringLiteral(".png");
}

bool removeEntry(const QString &folder, const QString &fileName)
{
    // The two strings are joined as they are, so `folder` must end in a slash, as shortcutFolder's
    // result does. The outcome of the removal is ignored: only the folder's disappearance is
    // reported, which is false while other entries remain.
    QFile::remove(folder + fileName);
    // rmdir(2) takes only an empty folder, and never a link's target.
    return QDir().rmdir(folder);
}

bool writeFile(const QString &path, const QString &text)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result isn't checked here because QSaveFile remembers a write error and commit() then
    // returns false, leaving the previous file in place.
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace GameShortcut
