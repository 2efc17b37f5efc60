#include "download/downloadedfiles.h"

#include "patching/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownloadedFiles, "DownloadedFiles")

namespace {

const QString kFiles = QStringLiteral("files");
const QString kLink = QStringLiteral("link");
const QString kIdentity = QStringLiteral("identity");

} // namespace

DownloadedFiles::DownloadedFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    m_folder = QDir::cleanPath(folder);
    const QFileInfo info(QDir(m_folder).filePath(QLatin1String(FileName)));
    if (!info.isFile() || info.isSymLink() || info.size() > MaxFileSize)
        return;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject files = QJsonDocument::fromJson(file.readAll()).object().value(kFiles).toObject();
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        m_files.insert(it.key(), {entry.value(kLink).toString(), entry.value(kIdentity).toString().toLatin1()});
    }
}

QString DownloadedFiles::_relative(const QString &path) const
{
    const QString clean = QDir::cleanPath(path);
    if (m_folder.isEmpty() || !clean.startsWith(m_folder + QLatin1Char('/')))
        return QString();
    return clean.mid(m_folder.size() + 1);
}

bool DownloadedFiles::contains(const QString &path, const QString &link) const
{
    const auto found = m_files.constFind(_relative(path));
    if (found == m_files.cend() || found->link != link || found->identity.isEmpty())
        return false;
    return FileOps::identity(path).toHex() == found->identity;
}

bool DownloadedFiles::add(const QString &path, const QString &link)
{
    const QString relative = _relative(path);
    if (relative.isEmpty())
        return false;
    m_files.insert(relative, {link, FileOps::identity(path).toHex()});
    QJsonObject files;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        files.insert(it.key(), QJsonObject{{kLink, it->link}, {kIdentity, QString::fromLatin1(it->identity)}});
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
