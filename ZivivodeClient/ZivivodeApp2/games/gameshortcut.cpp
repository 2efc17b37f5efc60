#include "games/gameshortcut.h"

#include "deeplinks/deeplinkmanager.h"
#include "paths/pathcontroller.h"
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

// A value of a desktop entry: backslashes, line breaks, tabs and carriage returns escaped.
QString escapeValue(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// One argument of an Exec line: double-quoted with ", `, $ and \ escaped, and % doubled.
QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString execLine(const QString &deepLink)
{
    return QStringLiteral("Exec=") + escapeValue(QStringLiteral("xdg-open ") + quoteArgument(deepLink));
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

} // namespace

QString shortcutFolder(const QString &productName)
{
    const QString name = sanitizeFolderName(ZivivodeUtils::sanitizeName(productName));
    if (name.isEmpty())
        return QString();
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return applications + QLatin1Char('/') + name + QLatin1Char('/');
}

QString shortcutFileName(const QString &validateName, qint64 publisherProjectId)
{
    QString name = validateName;
    name.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    name = sanitizeFolderName(name);
    if (name.isEmpty())
        name = QString::number(publisherProjectId);
    return name + QStringLiteral(".desktop");
}

QString deepLink(const QString &launcherProjectId, qint64 gameId, const QString &regionCode)
{
    QString link = QStringLiteral("v") + launcherProjectId + QStringLiteral(":--link--game_window--") + QString::number(gameId);
    if (DeepLinkManager::isValidRegionCode(regionCode))
        link += QStringLiteral("--") + regionCode;
    return link;
}

bool opensLink(const QString &entryText, const QString &deepLink)
{
    return entryText.split(QLatin1Char('\n')).contains(execLine(deepLink));
}

QString withLink(const QString &entryText, const QString &deepLink)
{
    QStringList lines = entryText.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = execLine(deepLink);
    }
    return lines.join(QLatin1Char('\n'));
}

QString desktopEntry(const QString &name, const QString &deepLink, const QString &iconPath, qint64 publisherProjectId)
{
    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Version=1.0\n");
    const QString shown = escapeValue(name.isEmpty() ? QString::number(publisherProjectId) : name);
    text += QStringLiteral("Name=") + shown + QLatin1Char('\n');
    text += QStringLiteral("Comment=") + shown + QLatin1Char('\n');
    text += QStringLiteral("Icon=") + escapeValue(iconPath) + QLatin1Char('\n');
    text += execLine(deepLink) + QLatin1Char('\n');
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
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace GameShortcut
