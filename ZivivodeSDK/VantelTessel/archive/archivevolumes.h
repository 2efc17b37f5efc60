#pragma once

#include "vanteltessel_export.h"

#include <QString>
#include <QStringList>

namespace Vantel {

// The volumes of the archive an extraction is asked for.
class VANTELTESSEL_EXPORT ArchiveVolumes
{
public:
    // A path such as game.7z.003 or game.zip.001 names one volume of a split archive: every
    // plain, visible file of its folder named like it with another number is a volume too, in
    // the order of their numbers, which must run from 1 without a gap. Any other path is the one
    // volume itself. Returns false, with a message naming the first missing volume, when the
    // numbers do not run from 1 without a gap; and false with `refused` set when a name of the
    // set is no regular file (a symbolic link, even to a volume, a folder, a pipe...), which
    // no reader of the archive may then open.
    static bool collect(const QString &archive, QStringList *volumes, QString *error, bool *refused = nullptr);

    ArchiveVolumes() = delete;
};

} // namespace Vantel
