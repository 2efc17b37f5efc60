#pragma once

#include "vanteltessel_export.h"

#include <QString>

namespace Lib7z {

// Checks of item paths read from an archive, so that nothing an archive holds lands outside the
// folder it is unpacked into (links: see ExtractionCheck).
class VANTELTESSEL_EXPORT EntryPath
{
public:
    // The item path as a clean relative path ("\" counts as a separator, "." parts dropped), or
    // false when it is absolute (also "C:" drive paths) or has a ".." part. A path of only "."
    // parts gives true and an empty text (the folder itself).
    static bool relative(const QString &itemPath, QString *relativePath);

    EntryPath() = delete;
};

} // namespace Lib7z
