/*
 * Remembers which files downloads completed in a folder, so that one still in place can be
 * recognised later. The constructor loads the JSON record into a map once; add() changes the map
 * and rewrites the whole record from it, while contains() compares a map entry with the file on
 * disk and writes nothing. Map keys are paths relative to the folder, so both go through
 * _relative().
 */
#include "download/downloadedfiles.h"

#include "download/download.h"
#include "patching/fileops.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownloadedFiles, "DownloadedFiles")

namespace {

const QString kFiles = QStringLiteral("files");
const QString kLink = QStringLiteral("link");
const QString kLinkDigest = QStringLiteral("linkSha256");
const QString kIdentity = QStringLiteral("identity");

QByteArray digestOf(const QString &link)
{
    return QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

DownloadedFiles::DownloadedFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_folder = QDir::cleanPath(folder);
    // Read without following a link, and only when it is a regular file of a bounded size.
    const QByteArray name = QFile::encodeName(QDir(m_folder).filePath(QLatin1String(FileName)));
    // O_NONBLOCK keeps the open from waiting for a writer if a FIFO has the record's name; the
    // fstat() below then turns it away.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    QFile file;
    struct stat st {};
    // The checks look at the open descriptor, so they hold for the very file that is read. Once
    // QFile::open() succeeds, the QFile closes the descriptor itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxFileSize
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    const QJsonObject files = QJsonDocument::fromJson(file.readAll()).object().value(kFiles).toObject();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QByteArray linkDigest = entry.value(kLinkDigest).toString().toLatin1();
        // A record of an earlier version names no version of the file, so nothing could confirm
        // it: it is left out (and with it the whole address it holds).
        if (linkDigest.isEmpty())
            continue;
        m_files.insert(it.key(), {entry.value(kLink).toString(), linkDigest, entry.value(kIdentity).toString().toLatin1(),
                                  HttpValidator::fromJson(entry)});
    }
}

QString DownloadedFiles::_relative(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    // The slash is part of the compared prefix: with the folder /tmp/game, /tmp/game/data/a gives
    // data/a, while /tmp/game2/a gives an empty string.
    if (m_folder.isEmpty() || !clean.startsWith(m_folder + QLatin1Char('/')))
        return QString();
    return clean.mid(m_folder.size() + 1);
}

bool DownloadedFiles::contains(const QString &path, const QString &link, HttpValidator *version) const
{
    const auto found = m_files.constFind(_relative(path));
    // An empty stored identity is refused here, so that two empty values can't pass as a match
    // below.
    if (found == m_files.cend() || found->identity.isEmpty())
        return false;
    if (found->linkDigest != digestOf(link) || FileOps::identity(path).toHex() != found->identity)
        return false;
    if (version)
        *version = found->version;
    return true;
}

bool DownloadedFiles::add(const QString &path, const QString &link, const HttpValidator &version)
{
    const QString relative = _relative(path);
    if (relative.isEmpty())
        return false;
    // Replaces an older entry of the same path. The map changes before the record is written, so
    // after a failed write this object still answers from the new entry.
    m_files.insert(relative, {Download::urlForLog(link), digestOf(link), FileOps::identity(path).toHex(), version});
    QJsonObject files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        QJsonObject entry = it->version.toJson();
        entry.insert(kLink, it->link);
        entry.insert(kLinkDigest, QString::fromLatin1(it->linkDigest));
        entry.insert(kIdentity, QString::fromLatin1(it->identity));
        files.insert(it.key(), entry);
    }
    const QByteArray data = QJsonDocument(QJsonObject{{kFiles, files}}).toJson(QJsonDocument::Compact);
    const QString fileName = QDir(m_folder).filePath(QLatin1String(FileName));
    QString error;
    if (FileOps::writeFile(fileName, data, &error))
        return true;
    qCWarning(lcDownloadedFiles) << "Can't write" << fileName << error;
    return false;
}

} // namespace Vantel
