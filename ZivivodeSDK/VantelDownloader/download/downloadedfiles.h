#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Vantel {

// The files that downloads completed into a folder (a game's temporary folder), kept in it as
// ".downloaded.json", rewritten atomically at every change:
//
//   {"files": {"<path relative to the folder>": {"link": "<address>", "identity": "<hex>"}}}
//
// A later transaction takes such a file as it is instead of downloading it again, when it still is
// the very file that was written (FileOps::identity) and is asked for from the same address. The
// record goes with the folder. Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT DownloadedFiles
{
public:
    static constexpr const char *FileName = ".downloaded.json";
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    // Reads the record of `folder` (none without a folder).
    explicit DownloadedFiles(const QString &folder);

    // Whether `path` (absolute) is the file a download from `link` completed, untouched since.
    bool contains(const QString &path, const QString &link) const;
    // `path` was just completed by a download from `link`; false when it lies outside the folder
    // or the record could not be written.
    bool add(const QString &path, const QString &link);

private:
    struct File
    {
        QString link;
        QByteArray identity; // hex
    };

    QString _relative(const QString &path) const;

    QString m_folder;
    QMap<QString, File> m_files;
};

} // namespace Vantel
