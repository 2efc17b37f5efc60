#pragma once

#include "vanteltessel_export.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <functional>

// Whole-file signing, diffing and patching over librsync, addressed by QString paths.
// Additions on top of the library: UTF-16 path handling, a progress report after every pass of the
// patch job's drive loop, and librsync's log routed into the application log.
namespace Vantel {

// (bytes of the new file written so far, expected size of the new file)
using RsyncProgress = std::function<void(qint64, qint64)>;
// (librsync log level, formatted message)
using RsyncTraceSink = void (*)(int, const char *);

// Threshold of the classic maximum path length.
constexpr int kLongPathLength = 260;

// Extended-length form of a long path where the platform has one; other paths are returned as given.
VANTELTESSEL_EXPORT QString toLongPath(const QString &path);
// True when the path is longer than the classic maximum path length.
VANTELTESSEL_EXPORT bool isLongPath(const QString &path);
// The warning logged for a long path.
VANTELTESSEL_EXPORT QString longPathWarning(const QString &path);

// Opens a file by its UTF-16 name; mode "rb" or "wb". "wb" never replaces an existing file.
// Failures are reported to the installed trace sink at error level; the result is null then, with
// errno set.
VANTELTESSEL_EXPORT FILE *openWideFile(const QString &path, const char *mode);

// Signature of `basis` written to `signature` (BLAKE2 strong sums, 2048-byte blocks).
VANTELTESSEL_EXPORT bool rsyncSignatureFile(const QString &basis, const QString &signature);
// Delta that turns the file signed in `signature` into `newFile`, written to `delta`.
VANTELTESSEL_EXPORT bool rsyncDeltaFile(const QString &signature, const QString &newFile,
                                        const QString &delta);
// Rebuilds `newFile` from `basis` and `delta`; `progress` (may be null) gets (written, expected)
// after every pass of the job. `newFileSha512`, when given, gets the SHA-512 of the bytes written,
// computed as they are written. `writeError`, when given, gets the errno with which the new file
// could not be created or written (ENOSPC: the disk is full), 0 when the failure lies elsewhere.
VANTELTESSEL_EXPORT bool rsyncPatchFile(const QString &basis, const QString &delta,
                                        const QString &newFile, qint64 expected,
                                        const RsyncProgress *progress,
                                        QByteArray *newFileSha512 = nullptr,
                                        int *writeError = nullptr);

// Installs `sink` as librsync's process-wide log callback (the last installation wins).
VANTELTESSEL_EXPORT void setRsyncTraceSink(RsyncTraceSink sink);
// The sink installed by BinariesController: one debug line per library message.
VANTELTESSEL_EXPORT void rsyncTraceSink(int level, const char *message);

} // namespace Vantel
