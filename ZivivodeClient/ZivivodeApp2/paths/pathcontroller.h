#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>

// Answers the windows' questions about folders: whether the launcher can write into a folder
// (making it, or giving it to the user through the elevation layer when asked to), which volume a
// path lies on, and the launcher's own folder. A QML type "PathController" of "VAntel.ui" 1.0, so
// that documents can name its error values. GUI thread only; every call stands alone.
class ZIVIVODEAPP_EXPORT PathController : public QObject
{
    Q_OBJECT

public:
    enum PathControllerError {
        NoError = 0,                      // the folder exists (or was made), is empty and writable
        DirIsNotEmptyError = 1,           // the folder holds at least one entry
        AdministratorPermissionsError = 2, // not made, not writable, or its rights could not be changed
    };
    Q_ENUM(PathControllerError)

    explicit PathController(QObject *parent = nullptr);

    // Whether an installation can go into `path`; makes the folder when it is missing.
    Q_INVOKABLE PathControllerError checkInstallationDirectory(const QString &path);
    // Makes sure the launcher can write into `path`: makes it when missing; a folder it cannot
    // write to is given to the user (asking for administrator rights) only when `changeAcl` is set.
    // When false, errorString() says why.
    Q_INVOKABLE bool prepareDirectory(const QString &path, bool changeAcl = false);
    // Why the last prepareDirectory or checkInstallationDirectory failed, for the user.
    Q_INVOKABLE QString errorString() const { return m_error; }

    // The root of the volume that holds `path` (its nearest existing folder; a relative path counts
    // from the working folder).
    Q_INVOKABLE QString getDriveLabel(const QString &path) const;
    // The launcher's folder (the working folder) and its volume.
    Q_INVOKABLE QString zivivodePath() const;
    Q_INVOKABLE QString zivivodeDriveLabel() const;

private:
    bool fail(const QString &reason);

    QString m_error;
};
