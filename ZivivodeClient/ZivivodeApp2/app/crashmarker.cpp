#include "crashmarker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstdlib>
#include <mutex>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcMain)

namespace {

// Field 22 of /proc/<pid>/stat: the process's start time in clock ticks after boot. The command
// name (field 2) is in parentheses and may hold blanks, so fields are counted after its end.
QByteArray processStartTime(const QByteArray &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray text = stat.readAll();
    const int nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0)
        return QByteArray();
    const QList<QByteArray> fields = text.mid(nameEnd + 2).split(' ');
    // fields[0] is field 3 (state), so field 22 is fields[19].
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

// The marker this process owns, removed by every controlled exit.
CrashMarker *ownedMarker = nullptr;

void releaseOwnedMarker()
{
    if (ownedMarker)
        ownedMarker->release();
}

} // namespace

QString CrashMarker::markerPath(const QString &launcherProjectId)
{
    // The application must have its name by now: the folder is the program's own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Crash/");
    QDir().mkpath(folder);
    return folder + QStringLiteral("crash_") + launcherProjectId;
}

CrashMarker::CrashMarker(const QString &path)
    : m_path(path)
{
}

QByteArray CrashMarker::ownerRecord()
{
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid()));
    return pid + ' ' + processStartTime(pid);
}

bool CrashMarker::isLiveOwner(const QByteArray &record)
{
    const QList<QByteArray> parts = record.trimmed().split(' ');
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return false;
    bool ok = false;
    parts.at(0).toLongLong(&ok);
    return ok && processStartTime(parts.at(0)) == parts.at(1);
}

bool CrashMarker::check()
{
    bool crashed = false;
    QFile existing(m_path);
    if (existing.exists()) {
        QByteArray record;
        if (existing.open(QIODevice::ReadOnly)) {
            record = existing.read(256);
            existing.close();
        }
        if (isLiveOwner(record) && record.trimmed() != ownerRecord()) {
            qCInfo(lcMain) << "A running launcher owns the crash marker";
            return false;
        }
        crashed = true;
    }

    // This run's marker replaces the crashed run's in one rename: there is never a moment without
    // a marker, so a crash right now is still reported next time.
    QSaveFile marker(m_path);
    if (marker.open(QIODevice::WriteOnly)) {
        marker.write(ownerRecord());
        m_owned = marker.commit();
    }
    if (!m_owned) {
        qCWarning(lcMain).noquote() << "Cannot create the crash marker" << m_path;
        return crashed;
    }
    static std::once_flag registered;
    ownedMarker = this;
    std::call_once(registered, [] { std::atexit(releaseOwnedMarker); });
    return crashed;
}

CrashMarker::~CrashMarker()
{
    if (ownedMarker == this)
        ownedMarker = nullptr;
}

void CrashMarker::release()
{
    if (ownedMarker == this)
        ownedMarker = nullptr;
    if (!m_owned)
        return;
    m_owned = false;
    QFile marker(m_path);
    if (marker.open(QIODevice::ReadOnly)) {
        const QByteArray record = marker.read(256);
        marker.close();
        // A marker another launcher has taken meanwhile stays.
        if (record.trimmed() != ownerRecord())
            return;
    }
    QFile::remove(m_path);
}
