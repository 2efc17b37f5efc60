#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>

class Game;

// A folder name without the characters : ? " < > | \ / *, without trailing blanks and without
// leading and trailing dots (so "." and ".." never name a folder); empty when nothing is left.
ZIVIVODEAPP_EXPORT QString sanitizeFolderName(const QString &name);

// Answers the windows' questions about folders: the default install folder of a game, whether a
// folder can take an installation or be written to (made when missing, given to the user through
// the elevation layer when asked to), the volumes a game can go to, the volume of a path and the
// launcher's own folder. Also the QML type "PathController" of "VAntel.ui" 1.0, so that documents
// can name its error values. GUI thread only; every call stands alone but for errorString().
//
// A volume is named by its mount point, except the volume holding the home folder, which is named
// by the home folder: default folders lie under it.
class ZIVIVODEAPP_EXPORT PathController : public QObject
{
    Q_OBJECT

public:
    enum PathControllerError {
        NoError = 0,                       // the folder exists (or was made), is empty and writable
        DirIsNotEmptyError = 1,            // the folder holds at least one entry
        AdministratorPermissionsError = 2, // not made, not writable, or its rights could not be changed
    };
    Q_ENUM(PathControllerError)

    explicit PathController(QObject *parent = nullptr);

    // gamesDirectory/<launcher folder>/<game folder>, normalised; `drive` is not used (the caller
    // puts it in front).
    Q_INVOKABLE QString getCurrentGameDefaultPath(const QString &gamesDirectory, const QString &zivivodeName,
                                                  const QString &zivivodeProjectId, const Game *currentGame,
                                                  const QString &drive) const;
    // Whether an installation can go into `path`; makes the folder when it is missing. A folder
    // that holds entries can take it only when it holds an install of the launcher's that did not
    // end (holdsUnfinishedInstall): the installation goes on from what is there. errorString()
    // names the folder of a DirIsNotEmptyError.
    Q_INVOKABLE PathController::PathControllerError checkInstallationDirectory(const QString &path);
    // Whether the game folder `path` holds what the launcher's own installation left there, one
    // cut short or not recorded as installed: its journal folder (a real folder, which no archive may
    // bring) or its install record (a regular file), and no game installed according to the
    // settings has that folder.
    static bool holdsUnfinishedInstall(const QString &path);
    // Makes sure the launcher can write into `path`: makes it when missing; a folder it cannot
    // write to is given to the user (asking for administrator rights) only when `changeAcl` is set.
    // When false, errorString() says why.
    Q_INVOKABLE bool prepareDirectory(const QString &path, bool changeAcl = false);
    // Why the last prepareDirectory or checkInstallationDirectory failed, for the user.
    Q_INVOKABLE QString errorString() const { return m_error; }

    // The volume that holds `path` (its nearest existing folder; a relative path counts from the
    // working folder).
    Q_INVOKABLE QString getDriveLabel(const QString &path) const;
    // The launcher's folder (the working folder) and its volume.
    Q_INVOKABLE QString zivivodePath() const;
    Q_INVOKABLE QString zivivodeDriveLabel() const;
    // One map {"name", "code"} per writable volume, the home folder's first.
    Q_INVOKABLE QVariantList getDrivesList() const;

    // The volumes of a mount table a game can go to, as getDrivesList gives them.
    static QVariantList drivesOf(const QByteArray &mountinfo, const QString &home);

private:
    bool fail(const QString &reason);

    QString m_error;
};
