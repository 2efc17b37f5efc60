#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/archiveitem.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

namespace VantelSDK {
class QuitAwareWait;
}

namespace Vantel {

// The one entry point through which archives are unpacked, and split archives created.
//
// Every call blocks its caller in a local event loop of the calling thread until the outcome is
// known, and reports it as the return value and as signals emitted in that thread before the
// call returns. Create the controller in the thread that calls it, and do not delete it while a
// call is running (the local loop keeps dispatching that thread's events). Once the application
// begins to end (its event loop has returned or its destructor has started), a running call
// stops its work and fails, and a new one fails at once: the outcome could no longer arrive.
class VANTELTESSEL_EXPORT ArchiveController : public QObject
{
    Q_OBJECT

public:
    // The error list of a file the in-process stage gave up on begins with this marker and the path.
    static constexpr const char *GaveUpMarker = "##$$##";
    // The line that follows them when the disk was full.
    static constexpr const char *NoDiskSpaceText = "Not enough disk space then write to file";
    // The line that follows them when memory ran out.
    static constexpr const char *OutOfMemoryText = "Not enough memory to unpack the file";
    // An item of the error list made of this marker and a path: the console stage found a link (or
    // anything but a folder) where the output folder had that folder when the unpack began, and put
    // nothing through it.
    static constexpr const char *LinkInWayMarker = "##link##";

    explicit ArchiveController(QObject *parent = nullptr);

    // Unpacks `archive` into `outDir` (created when missing). `stages`: "" runs the in-process
    // stage and, when it fails, the 7-Zip console program; "wrapper" or "process" runs only that
    // one; any other text fails at once. `progress`, when given, receives percentages in the
    // calling thread. When the in-process stage gave up on a file, the error list starts with
    // "##$$##" and that file's path, followed by "application:image path" per process holding
    // it, or by "Not enough disk space then write to file", or by "Not enough memory to unpack the
    // file".
    bool extractArchive(const QString &archive, const QString &outDir, const QString &stages,
                        std::function<void(double)> progress = {});

    // Lists the items of `archive` (a split archive through any of its volumes): in process, or
    // with the 7-Zip console program when the archive library cannot read it. Blocks like
    // extractArchive. False, with the reason in `problem`, when a volume is missing or refused, or
    // neither can list the archive.
    bool listArchive(const QString &archive, QVector<Lib7z::ArchiveItem> *items, QString *problem);

    // Packs every entry of `sourceFolder` into `archiveName` in `folder`, split into volumes of
    // the chunk size; the console program picks the format from the name's extension. The
    // progress callback always gets 100 last.
    bool createArchive(const QString &folder, const QString &archiveName, const QString &sourceFolder,
                       std::function<void(double)> progress = {});

    // Volume size for archive creation; default 5 GiB, 0 or less gives 1 GiB volumes.
    void setChunkSize(qint64 size);

    // How long the console program may write nothing before it is stopped and its stage fails
    // (default 10 minutes).
    void setConsoleTimeout(int milliseconds);

public slots:
    void init();
    // Ends the running extractArchive of this controller at once: its stage is stopped, it
    // emits extractError ("Extraction stopped") and returns false. Any thread; without a running
    // extraction it does nothing.
    void stop();
    // Like stop(), and every later extractArchive of this controller fails at once: for a caller
    // on another thread that cannot know whether the extraction has begun. Any thread.
    void cancel();

signals:
    void extractSuccess();
    void extractError(QStringList errors);
    void createArchiveSuccess();
    void createArchiveError(QStringList errors);
    // Declared for callers that connect it; progress reaches callers through the callback.
    void extractProgress(double percent, const QString &file);

private:
    QMutex m_extractWaitAccess;
    VantelSDK::QuitAwareWait *m_extractWait = nullptr; // the wait of the running extractArchive
    bool m_cancelled = false;
    bool m_extractEnded = false;
    bool m_extractResult = false;
    bool m_createResult = false;
    qint64 m_chunkSize = 5368709120LL;
    int m_consoleTimeoutMs = 10 * 60 * 1000;
};

} // namespace Vantel
