#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/archiveitem.h"
#include "archive/lib7z/lib7zresult.h"

#include <QString>
#include <QVector>

#include <memory>

namespace Lib7z {

class ExtractCallback;
class InStream;

// Extracts a 7z archive on several threads. The data of its folders is cut where it decodes
// alone (see FolderDecoder) into parts of similar size; each thread decodes one part after the
// other and writes what it holds into the files, checking every file's CRC once all its parts are
// written, so one file may be written by two threads. The items without data are made first, on
// the calling thread. Every ProgressCB call stays on the calling thread too: it reports the
// progress and answers the threads' questions (locked files, a full disk, problems) meanwhile.
class VANTELTESSEL_EXPORT ParallelExtraction
{
public:
    // `stream` is the archive; `items` are its items as the reader checked them, in archive order.
    ParallelExtraction(InStream &stream, const QVector<ArchiveItem> &items, ExtractCallback *callback);
    ~ParallelExtraction();
    ParallelExtraction(const ParallelExtraction &) = delete;
    ParallelExtraction &operator=(const ParallelExtraction &) = delete;

    // Reads the archive's layout and shares its data among threads; false, with the reason, when
    // the archive is better extracted on one thread (or only can be). Writes nothing.
    bool plan(QString *why);
    // Extracts every item; the result ArchiveReader::Extract gives.
    HRESULT run();

    // Threads one extraction may use: 0 (the default) follows the machine; 1 keeps to one.
    static void setThreads(int threads);

private:
    struct Shared;
    std::unique_ptr<Shared> d;
};

} // namespace Lib7z
