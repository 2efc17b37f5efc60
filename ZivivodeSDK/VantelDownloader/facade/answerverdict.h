#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace Vantel {

// What an actions document asks of the engine, read from its parsed steps (never from its text).
struct VANTELDOWNLOADER_EXPORT AnswerVerdict
{
    // Reads `actionsXml` with its placeholders replaced; `gamePath` is the game folder. A document
    // that cannot be parsed, or whose root is no "actions", has neither property.
    static AnswerVerdict of(const QByteArray &actionsXml, const QString &gamePath);

    // A step transfers, unpacks, patches or installs something ("download", "torrent_download",
    // "extract", "patch", "install"); steps that only declare a size or stamp the version do not.
    bool hasWork = false;
    // A step writes into the game folder: an unpacking or a download into it, or a patch of it.
    bool writesGameFolder = false;
    // The unpackings into the game folder or a folder in it: (archive, target folder).
    QVector<QPair<QString, QString>> gameUnpacks;
};

} // namespace Vantel
