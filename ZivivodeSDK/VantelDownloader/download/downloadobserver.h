#pragma once

#include "vanteldownloader_export.h"

#include "download/download.h"

#include <QNetworkReply>
#include <QString>

namespace Vantel {

// Receives the reports of the downloads of one target file from the pool (DownloadsPool::
// setObserver), so that a report costs one lookup however many transfers are queued.
class VANTELDOWNLOADER_EXPORT DownloadObserver
{
public:
    virtual ~DownloadObserver() = default;

    virtual void onDownloadProgress(const QString &file, qint64 done, qint64 total) = 0;
    // `result`: the version the server named, and whether it only confirmed the kept target.
    virtual void onDownloadFinished(const QString &file, const DownloadResult &result) = 0;
    // `errorText` is set when the failure is local (the file could not be written or renamed, the
    // URL is not http(s)); network failures carry only the code. `diskFull`: the local failure was a
    // write that found its disk full.
    virtual void onDownloadError(const QString &file, QNetworkReply::NetworkError error,
                                 const QString &errorText, bool diskFull) = 0;
};

} // namespace Vantel
