#pragma once

#include "archive/lib7z/archiveitem.h"
#include "archive/lib7z/lib7zresult.h"
#include "archive/lib7z/passwordcallback.h"

#include <QMap>
#include <QString>

#include <memory>

class ProgressCB;

namespace Lib7z {

class QIODeviceOutStream;

// Receives the items of an extraction from the reader: creates their folders, files and links
// below the output folder, applies times and permissions, and passes progress on. The items have
// passed an ExtractionCheck before the first one arrives; still, a path that would reach outside
// the output folder is refused, and nothing is ever written through a symbolic link.
class ExtractCallback : public PasswordCallback
{
public:
    enum AskMode { Extract = 0, Test = 1, Skip = 2 };
    enum OperationResult {
        OK = 0,
        UnsupportedMethod = 1,
        DataError = 2,
        CRCError = 3,
        Unavailable = 4,
        UnexpectedEnd = 5,
        DataAfterEnd = 6,
        IsNotArc = 7,
        HeadersError = 8,
    };

    explicit ExtractCallback(ProgressCB *progress);
    // Applies the recorded folder times, after every file has been written.
    ~ExtractCallback();

    ExtractCallback(const ExtractCallback &) = delete;
    ExtractCallback &operator=(const ExtractCallback &) = delete;

    // The folder to unpack into; it must exist.
    void setOutputFolder(const QString &outDir);

    HRESULT SetTotal(quint64 total);
    HRESULT SetCompleted(quint64 completed);
    HRESULT GetStream(quint32 index, const ArchiveItem &item, std::shared_ptr<QIODeviceOutStream> *outStream,
                      qint32 askMode);
    HRESULT PrepareOperation(qint32 askMode);
    HRESULT SetOperationResult(qint32 operationResult);

    static QString operationResultText(qint32 operationResult);
    // The debug lines of an item whose operation result is not OK.
    static void logOperationResult(qint32 operationResult, const QString &itemPath);

    ProgressCB *progress() const { return m_progress; }

    // For extractions that write several files at once, each on its own thread: what GetStream
    // does for a file item (its folders made, a link at its place removed, the file opened) with
    // `progress` for the decisions, and what SetOperationResult does for it once it is written
    // (its time, closing, its permissions). Neither touches the callback's current item.
    HRESULT openFile(const ArchiveItem &item, ProgressCB *progress, std::shared_ptr<QIODeviceOutStream> *stream,
                     QString *diskPath) const;
    static HRESULT finishFile(const ArchiveItem &item, QIODeviceOutStream &stream, const QString &diskPath);

private:
    // Checks the item's path and makes the folders it needs; `fullPath` is where it goes.
    HRESULT prepare(const ArchiveItem &item, ProgressCB *progress, QString *fullPath) const;
    HRESULT createFolders(const QString &relativeFolder, const QString &itemPath, ProgressCB *progress) const;
    HRESULT createLink(const ArchiveItem &item);
    static HRESULT closeFile(QIODeviceOutStream &stream, bool timeDefined, const timespec &time);
    static void applyMode(const QString &diskPath, quint32 mode, bool isDirectory);
    // Logs why the extraction stops, tells the progress receiver, and gives E_ABORT.
    static HRESULT abort(const QString &reason, ProgressCB *progress);

    ProgressCB *m_progress = nullptr;
    QString m_outDir;      // with a trailing separator
    QString m_itemPath;
    QString m_diskPath;
    bool m_extractMode = false;
    bool m_attributesDefined = false;
    quint32 m_attributes = 0;
    bool m_isDirectory = false;
    bool m_isLink = false;
    bool m_timeDefined = false;
    timespec m_modificationTime{};
    std::shared_ptr<QIODeviceOutStream> m_outStream;
    quint64 m_total = 0;
    QMap<QString, timespec> m_directoryTimes;
};

} // namespace Lib7z
