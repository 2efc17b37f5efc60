#include "paths/pathcontroller.h"

#include "os/vutils.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QtQml>

Q_LOGGING_CATEGORY(lcPathController, "PathController")

using VantelSDK::VUtils;

PathController::PathController(QObject *parent)
    : QObject(parent)
{
    static const int registered = qmlRegisterType<PathController>("VAntel.ui", 1, 0, "PathController");
    Q_UNUSED(registered)
}

bool PathController::fail(const QString &reason)
{
    m_error = reason;
    qCWarning(lcPathController).noquote() << reason;
    return false;
}

PathController::PathControllerError PathController::checkInstallationDirectory(const QString &path)
{
    m_error.clear();
    const QDir folder(path);
    if (!folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
        return DirIsNotEmptyError;
    if (folder.exists()) {
        if (!VUtils::checkAccessToWrite(path)) {
            fail(tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(path)));
            return AdministratorPermissionsError;
        }
        if (VUtils::IsElevated() && !VUtils::changeACL(path)) {
            fail(tr("The folder %1 could not be given to you: %2").arg(QDir::toNativeSeparators(path), VUtils::lastFolderCommandError()));
            return AdministratorPermissionsError;
        }
        return NoError;
    }
    return prepareDirectory(path, false) ? NoError : AdministratorPermissionsError;
}

bool PathController::prepareDirectory(const QString &path, bool changeAcl)
{
    m_error.clear();
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) {
        if (VUtils::checkAccessToWrite(path)) {
            if (VUtils::IsElevated() && !VUtils::changeACL(path))
                return fail(tr("The folder %1 could not be given to you: %2").arg(shown, VUtils::lastFolderCommandError()));
            return true;
        }
        if (!changeAcl)
            return fail(tr("The folder %1 cannot be written to.").arg(shown));
        if (!VUtils::changeACL(path))
            return fail(tr("The folder %1 cannot be written to, and it could not be given to you: %2")
                            .arg(shown, VUtils::lastFolderCommandError()));
        return true;
    }
    if (VUtils::IsElevated()) {
        if (!VUtils::makeDirAndSetACL(path))
            return fail(tr("The folder %1 could not be made: %2").arg(shown, VUtils::lastFolderCommandError()));
        return true;
    }
    if (!QDir().mkpath(path))
        return fail(tr("The folder %1 could not be made.").arg(shown));
    return true;
}

QString PathController::getDriveLabel(const QString &path) const
{
    const QString existing = VUtils::getFirstExistingDir(path);
    if (QDir::isRelativePath(existing))
        return getDriveLabel(QDir::currentPath());
    return QStorageInfo(QDir(existing).path()).rootPath();
}

QString PathController::zivivodePath() const
{
    return QDir::currentPath();
}

QString PathController::zivivodeDriveLabel() const
{
    return getDriveLabel(zivivodePath());
}
