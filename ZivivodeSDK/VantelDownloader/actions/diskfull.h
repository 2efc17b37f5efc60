#pragma once

#include "vanteldownloader_export.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace Vantel {

// A step that could not write because its disk is full ends with the error type Type, whichever
// step it is: trying again, or loading the whole game instead, cannot help until space is freed.
// Its message names the disk, the file and what the step needs there.
class VANTELDOWNLOADER_EXPORT DiskFull
{
    Q_DECLARE_TR_FUNCTIONS(DiskFull)

public:
    static constexpr const char *Type = "DiskFull";

    enum class Work { Download, Unpack, Update };

    // Whether a write that failed with `error` found no space left (ENOSPC, or EDQUOT: the user's
    // share of the disk is used up).
    static bool isNoSpace(int error);
    // `file`, a path as the player knows it, could not be written; `needed` is what the work needs
    // on that disk, left out when it is not known (0 or less).
    static QString message(Work work, const QString &file, qint64 needed);
};

} // namespace Vantel
