#include "transactor/installrecord.h"

#include "patching/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

namespace Vantel {

Q_LOGGING_CATEGORY(lcInstallRecord, "InstallRecord")

namespace {

const QString kGameFolder = QStringLiteral("game");
const QString kFiles = QStringLiteral("files");
// A record larger than this is no record of ours.
constexpr qint64 kMaxRecordSize = 64 * 1024 * 1024;

} // namespace

void InstallRecord::setFolders(const QList<QPair<QString, QString>> &folders)
{
    m_folders.clear();
    for (const auto &folder : folders) {
        if (!folder.second.isEmpty() && QDir::isAbsolutePath(folder.second))
            m_folders.append({folder.first, QDir::cleanPath(folder.second)});
    }
    m_files.clear();
    m_loaded = false;
    m_dirty = false;
}

QString InstallRecord::fileName() const
{
    for (const auto &folder : m_folders) {
        if (folder.first == kGameFolder)
            return folder.second + QLatin1Char('/') + QLatin1String(FileName);
    }
    return QString();
}

QPair<QString, QString> InstallRecord::locate(const QString &path) const
{
    if (!QDir::isAbsolutePath(path))
        return {};
    const QString cleaned = QDir::cleanPath(path);
    // The deepest folder wins: the temp folder may lie inside another.
    QPair<QString, QString> best;
    int bestLength = -1;
    for (const auto &folder : m_folders) {
        const QString prefix = folder.second.endsWith(QLatin1Char('/')) ? folder.second : folder.second + QLatin1Char('/');
        if (cleaned.startsWith(prefix) && prefix.size() > bestLength) {
            best = {folder.first, cleaned.mid(prefix.size())};
            bestLength = prefix.size();
        }
    }
    if (best.second.isEmpty() || best.second == QLatin1String(FileName))
        return {};
    return best;
}

void InstallRecord::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    const QString name = fileName();
    QFile file(name);
    if (name.isEmpty() || !file.exists())
        return;
    if (file.size() > kMaxRecordSize || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallRecord) << "Can't read the install record" << name;
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcInstallRecord) << "The install record" << name << "is broken:" << parseError.errorString();
        return;
    }
    const QJsonObject folders = document.object().value(kFiles).toObject();
    for (const auto &folder : qAsConst(m_folders)) {
        const QJsonObject files = folders.value(folder.first).toObject();
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QString relative = QDir::cleanPath(it.key());
            if (relative.isEmpty() || relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
                continue;
            const QByteArray identity = it.value().toString().toLatin1();
            // What has changed or gone since counts no more; the record forgets it.
            if (FileOps::identity(folder.second + QLatin1Char('/') + relative).toHex() == identity)
                m_files[folder.first].insert(relative, identity);
        }
    }
}

bool InstallRecord::save()
{
    const QString name = fileName();
    if (!m_dirty || name.isEmpty())
        return true;
    QJsonObject folders;
    for (auto folder = m_files.cbegin(); folder != m_files.cend(); ++folder) {
        QJsonObject files;
        for (auto it = folder.value().cbegin(); it != folder.value().cend(); ++it)
            files.insert(it.key(), QString::fromLatin1(it.value()));
        folders.insert(folder.key(), files);
    }
    const QByteArray data = QJsonDocument(QJsonObject{{kFiles, folders}}).toJson(QJsonDocument::Compact);
    QSaveFile file(name);
    if (!QDir().mkpath(QFileInfo(name).path()) || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size()
        || !file.commit()) {
        qCWarning(lcInstallRecord) << "Can't write the install record" << name << file.errorString();
        return false;
    }
    m_dirty = false;
    return true;
}

void InstallRecord::add(const QStringList &paths)
{
    load();
    for (const QString &path : paths) {
        const QPair<QString, QString> place = locate(path);
        if (place.first.isEmpty())
            continue;
        const QByteArray identity = FileOps::identity(path).toHex();
        if (identity.isEmpty())
            continue;
        QByteArray &stored = m_files[place.first][place.second];
        m_dirty = m_dirty || stored != identity;
        stored = identity;
    }
}

bool InstallRecord::contains(const QString &path)
{
    load();
    const QPair<QString, QString> place = locate(path);
    if (place.first.isEmpty())
        return false;
    const QByteArray identity = m_files.value(place.first).value(place.second);
    return !identity.isEmpty() && FileOps::identity(path).toHex() == identity;
}

} // namespace Vantel
