#pragma once

#include "vanteldownloader_export.h"

#include "download/httpvalidator.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Vantel {

// The files that downloads completed into a folder (a game's temporary folder), kept in it as
// ".downloaded.json", rewritten atomically at every change:
//
//   {"files": {"<path relative to the folder>": {"link": "<address without query>",
//     "linkSha256": "<hex>", "identity": "<hex>", "etag": "…", "lastModified": "…"}}}
//
// The address is compared by its SHA-256 (a signed address's query is a secret and is not
// stored); "etag" and "lastModified" are what the server sent with the file, when it sent them.
// Records without "linkSha256" (written by earlier versions, with the whole address in "link")
// are not read, and are dropped at the next write.
//
// A later transaction may take such a file instead of downloading it again when it still is the
// very file that was written (FileOps::identity), is asked for from the same address, and the
// server confirms that its version is still the current one. The record goes with the folder.
// Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT DownloadedFiles
{
public:
    static constexpr const char *FileName = ".downloaded.json";
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    // Reads the record of `folder` (none without a folder).
    explicit DownloadedFiles(const QString &folder);

    // Whether `path` (absolute) is the file a download from `link` completed, untouched since;
    // `version` then gets the server's validators of it (empty when none were kept).
    bool contains(const QString &path, const QString &link, HttpValidator *version = nullptr) const;
    // `path` was just completed by a download from `link` whose server named its version
    // `version`; false when it lies outside the folder or the record could not be written.
    bool add(const QString &path, const QString &link, const HttpValidator &version = HttpValidator());

private:
    struct File
    {
        QString link;           // as it may be shown (no query)
        QByteArray linkDigest;  // hex SHA-256 of the whole address
        QByteArray identity;    // hex
        HttpValidator version;
    };

    QString _relative(const QString &path) const;

    QString m_folder;
    QMap<QString, File> m_files;
};

} // namespace Vantel
