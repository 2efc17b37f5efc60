#include "facade/spacecheck.h"

#include "os/vutils.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QVector>

#include <algorithm>

#include <sys/stat.h>

namespace Vantel {

namespace {

SpaceCheck::Probe &probe()
{
    static SpaceCheck::Probe instance;
    return instance;
}

// The size of a regular file at `path` (a link is not followed), else 0.
qint64 sizeAt(const QString &path)
{
    if (path.isEmpty())
        return 0;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return qint64(st.st_size);
}

// What a download step has written so far: its target, or the partial file it resumes. A repair
// downloads a finished target again over HTTP beside it, which stays until it is replaced: only the
// partial file counts then.
qint64 writtenAt(const QString &target, bool repair)
{
    const qint64 partial = sizeAt(target + QStringLiteral("_download"));
    return repair ? partial : std::max(sizeAt(target), partial);
}

} // namespace

SpaceCheck::Disk SpaceCheck::diskOf(const QString &path)
{
    if (probe())
        return probe()(path);
    const QStorageInfo storage(VantelSDK::VUtils::getFirstExistingDir(path));
    return {storage.rootPath(), storage.bytesAvailable()};
}

void SpaceCheck::setProbe(Probe replacement)
{
    probe() = std::move(replacement);
}

namespace {

struct DeclaredDownload
{
    QString target; // the file a step writes, or one of them
    qint64 declared = 0;
    qint64 written = 0;
};

// The download steps of an answer with what each declares and has on disk already.
QVector<DeclaredDownload> declaredDownloads(const QByteArray &actionsXml, bool repair = false)
{
    QVector<DeclaredDownload> downloads;
    QDomDocument document;
    if (!document.setContent(actionsXml))
        return downloads;
    for (QDomElement action = document.documentElement().firstChildElement(QStringLiteral("action")); !action.isNull();
         action = action.nextSiblingElement(QStringLiteral("action"))) {
        const QString type = action.attribute(QStringLiteral("type"));
        QString declared = action.attribute(QStringLiteral("data_size"));
        if (declared.isEmpty())
            declared = action.attribute(QStringLiteral("size"));
        DeclaredDownload download;
        download.declared = std::max<qint64>(declared.toLongLong(), 0);
        if (type == QLatin1String("download")) {
            download.target = action.attribute(QStringLiteral("to"));
            download.written = writtenAt(download.target, repair);
        } else if (type == QLatin1String("torrent_download")) {
            // The data file takes the .torrent's name without ".torrent" in the save folder; the
            // HTTP fall-back writes its own target.
            QString torrent = action.attribute(QStringLiteral("file"));
            if (torrent.isEmpty())
                torrent = action.attribute(QStringLiteral("torrent_file"));
            QString name = QFileInfo(torrent).fileName();
            if (name.endsWith(QLatin1String(".torrent")))
                name.chop(8);
            const QString folder = action.attribute(QStringLiteral("to"));
            if (!name.isEmpty() && !folder.isEmpty()) {
                download.target = folder + QLatin1Char('/') + name;
                // The torrent checks the data there and writes over it in place.
                download.written = writtenAt(download.target, false);
            }
            const QString fallback = action.attribute(QStringLiteral("alt_to"));
            if (download.target.isEmpty())
                download.target = fallback;
            download.written = std::max(download.written, writtenAt(fallback, repair));
        } else {
            continue;
        }
        download.written = std::min(download.written, download.declared);
        downloads << download;
    }
    return downloads;
}

} // namespace

qint64 SpaceCheck::downloadedBytes(const QByteArray &actionsXml, bool repair)
{
    qint64 total = 0;
    for (const DeclaredDownload &download : declaredDownloads(actionsXml, repair))
        total += download.written;
    return total;
}

qint64 SpaceCheck::downloadsOn(const QByteArray &actionsXml, const QString &path)
{
    const QString disk = diskOf(path).mountPoint;
    qint64 total = 0;
    for (const DeclaredDownload &download : declaredDownloads(actionsXml)) {
        if (!download.target.isEmpty() && diskOf(download.target).mountPoint == disk)
            total += download.declared;
    }
    return total;
}

SpaceCheck::Shortfall SpaceCheck::of(const QByteArray &actionsXml, const QString &gamePath, const QString &tempPath,
                                     qint64 gameSize, qint64 downloadSize, qint64 gameBytesThere, bool repair)
{
    const qint64 game = std::max<qint64>(gameSize - std::max<qint64>(gameBytesThere, 0), 0);
    const qint64 download =
        std::max<qint64>(downloadSize - (downloadSize > 0 ? downloadedBytes(actionsXml, repair) : 0), 0);
    const Disk gameDisk = diskOf(gamePath);
    const QString downloadFolder = tempPath.isEmpty() ? gamePath : tempPath;
    const Disk downloadDisk = diskOf(downloadFolder);
    const auto lacks = [](const Disk &disk, qint64 bytes) { return bytes > 0 && !(bytes < disk.available); };
    if (gameDisk.mountPoint == downloadDisk.mountPoint) {
        if (lacks(gameDisk, game + download))
            return {gamePath, game, download};
        return {};
    }
    if (lacks(gameDisk, game))
        return {gamePath, game, 0};
    if (lacks(downloadDisk, download))
        return {downloadFolder, 0, download};
    return {};
}

} // namespace Vantel
