#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/archiveentry.h"

#include <QStringList>
#include <QUuid>
#include <QVector>

class ProgressCB;
class QIODevice;

// The one archive facade of the system: extracts or lists an archive, in process, from a device
// or from the volumes of a split archive. The format comes from the file suffix (see
// `formatClassId`); progress and every decision about locked files or a full disk go to the
// caller's `ProgressCB`, on the calling thread.
namespace Lib7z {

// Makes the archive library ready once per process; true when it is usable.
VANTELTESSEL_EXPORT bool initLibrary();

// Extracts the archive formed by `volumes` (one file is a one-volume list) into the existing
// folder `outDir`.
VANTELTESSEL_EXPORT bool extractVolumes(ProgressCB *progress, const QStringList &volumes, const QString &outDir);

// Extracts or lists a single archive (an open file `device`, which the caller keeps) or a split
// archive (`volumes`); `entries` given means list. Other combinations are refused.
VANTELTESSEL_EXPORT bool extractOrList(ProgressCB *progress, QIODevice *device, const QStringList *volumes,
                                       const QString &outDir, QVector<ArchiveEntry> *entries);

// Threads one extraction may decode on: 0 (the default) follows the machine, 1 keeps every
// extraction on its calling thread.
VANTELTESSEL_EXPORT void setExtractionThreads(int threads);

// The handler's class id for a format suffix ("zip", "7z", "gz", "bz", "tar", "lzma", compared
// exactly); a null id for any other suffix.
VANTELTESSEL_EXPORT QUuid formatClassId(const QString &suffix);

// The format suffix of an archive or volume file name: the trailing run of dots and digits is
// dropped (volume numbers, the 2 of bz2), then the text after the last dot.
VANTELTESSEL_EXPORT QString formatSuffix(const QString &fileName);

} // namespace Lib7z
