#include "actions/versionaction.h"

#include "actions/diskfull.h"
#include "os/faultpoints.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcVersion, "VersionAction")

namespace {

// Writes the version file of the game folder open at `game` in one rename. The new content is
// written in the journal folder first (the launcher's own, on the same file system), so an
// interruption leaves nothing of it among the game's files. False, with `error` and the errno
// `code` set, when it could not be written.
bool writeVersionFile(int game, const QByteArray &data, QString *error, int *code)
{
    using VantelSDK::OwnFolder;
    const int journal = VantelSDK::UpdateJournal::openFolder(game, true);
    if (journal < 0) {
        *code = errno;
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray temp = "version." + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int out = ::openat(journal, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    qint64 left = data.size();
    const char *at = data.constData();
    if (const int fault = ok ? VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Write,
                                                                QStringLiteral(".version"))
                             : 0) {
        errno = fault;
        ok = false;
    }
    while (ok && left > 0) {
        const ssize_t written = ::write(out, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        at += ok ? written : 0;
        left -= ok ? written : 0;
    }
    ok = ok && ::fdatasync(out) == 0 && ::renameat(journal, temp.constData(), game, ".version") == 0;
    if (!ok) {
        *code = errno;
        *error = QString::fromLocal8Bit(std::strerror(errno));
    }
    if (out >= 0)
        ::close(out);
    if (!ok)
        ::unlinkat(journal, temp.constData(), 0);
    OwnFolder::syncFolder(game);
    ::close(journal);
    // Made for this alone, it goes again (a transaction's journal keeps it).
    ::unlinkat(game, VantelSDK::UpdateJournal::FolderName, AT_REMOVEDIR);
    return ok;
}

} // namespace

VersionAction::VersionAction(Transactor *transactor, const QString &type, int buildNumber)
    : Action(transactor, type)
    , m_buildNumber(buildNumber)
{
}

bool VersionAction::isSync() const { return true; }

void VersionAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    if (t->isReversed() && t->getAppliedPatchCount() != t->getPatchCount())
        --m_buildNumber;
    const QString gamePath = t->gamePath();
    const QString fileName = QDir(gamePath).absoluteFilePath(QStringLiteral(".version"));
    QString reason = QStringLiteral("no game folder");
    int code = 0;
    // Into the folder the transaction holds, whatever stands at its path by now.
    const int game = t->gameFolderFd();
    if (game < 0 || !writeVersionFile(game, QStringLiteral("&game=%1").arg(m_buildNumber).toUtf8(), &reason, &code)) {
        qCCritical(lcVersion) << "ERROR can't write file" << fileName << reason;
        if (DiskFull::isNoSpace(code)) {
            emit error(DiskFull::message(DiskFull::Work::Update, fileName, 0), QLatin1String(DiskFull::Type));
            return;
        }
        emit error(tr("Can't write the version file %1").arg(VantelSDK::VUtils::isolatedPath(fileName)), QStringLiteral("VersionAction"));
        return;
    }
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::VersionWritten, fileName);
    emit success();
}

} // namespace Vantel
