/*
 * Turns an actions document into a verdict by walking the action elements below its root once. A
 * step of a work type sets hasWork, and its target attributes are then compared with the game
 * folder through isInside. An "install" step has no target here, so it counts as work without
 * counting as a write.
 */
#include "facade/answerverdict.h"

#include <QDir>
#include <QDomDocument>
#include <QStringList>

namespace Vantel {

namespace {

// Compares cleaned paths, so for the folder /g/a the path /g/a/x is inside, while /g/ab and
// /g/a/../b are not. The added slash is what keeps /g/ab out. A relative path or an empty game
// folder gives false; links on disk are not resolved.
bool isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString cleaned = QDir::cleanPath(name);
    const QString root = QDir::cleanPath(folder);
    return cleaned == root || cleaned.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

AnswerVerdict AnswerVerdict::of(const QByteArray &actionsXml, const QString &gamePath)
{
    AnswerVerdict verdict;
    QDomDocument document;
    if (!document.setContent(actionsXml) || document.documentElement().tagName() != QLatin1String("actions"))
        return verdict;
    static const QStringList workTypes{QStringLiteral("download"), QStringLiteral("torrent_download"),
                                       QStringLiteral("extract"), QStringLiteral("patch"), QStringLiteral("install")};
    const QDomElement root = document.documentElement();
    for (QDomElement action = root.firstChildElement(QStringLiteral("action")); !action.isNull();
         action = action.nextSiblingElement(QStringLiteral("action"))) {
        const QString type = action.attribute(QStringLiteral("type"));
        if (!workTypes.contains(type))
            continue;
        verdict.hasWork = true;
        QStringList targets;
        if (type == QLatin1String("extract") || type == QLatin1String("download"))
            targets << action.attribute(QStringLiteral("to"));
        else if (type == QLatin1String("torrent_download"))
            targets << action.attribute(QStringLiteral("to")) << action.attribute(QStringLiteral("alt_to"));
        else if (type == QLatin1String("patch"))
            targets << action.attribute(QStringLiteral("binaries"));
        for (const QString &target : qAsConst(targets))
            verdict.writesGameFolder = verdict.writesGameFolder || isInside(target, gamePath);
        // Archive and target stay paired, in document order, for a caller that checks the
        // unpackings one by one.
        if (type == QLatin1String("extract") && isInside(action.attribute(QStringLiteral("to")), gamePath))
            verdict.gameUnpacks.append({action.attribute(QStringLiteral("file")), action.attribute(QStringLiteral("to"))});
    }
    return verdict;
}

} // namespace Vantel
