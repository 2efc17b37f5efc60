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

// The install dialog's questions about folders: the default install folder of a game, whether a
// folder can take an installation (created when missing, its rights fixed when the launcher runs
// elevated), the volumes a game can go to and the volume of a path. Keeps no state; also the QML
// type "PathController" of "VAntel.ui" 1.0, for its enum. GUI thread.
//
// A volume is named by its mount point, except the volume holding the home folder, which is named
// by the home folder: default folders lie under it.
class ZIVIVODEAPP_EXPORT PathController : public QObject
{
    Q_OBJECT

public:
    enum PathControllerError { NoError = 0, DirIsNotEmptyError = 1, AdministratorPermissionsError = 2 };
    Q_ENUM(PathControllerError)

    explicit PathController(QObject *parent = nullptr);

    // gamesDirectory/<launcher folder>/<game folder>, normalised; `drive` is not used (the caller
    // puts it in front).
    Q_INVOKABLE QString getCurrentGameDefaultPath(QString gamesDirectory, QString zivivodeName, QString zivivodeProjectId,
                                                  const Game *currentGame, QString drive);
    Q_INVOKABLE PathController::PathControllerError checkInstallationDirectory(QString path);
    Q_INVOKABLE bool prepareDirectory(QString path, bool changeAcl = false);
    Q_INVOKABLE QString getDriveLabel(QString path);
    Q_INVOKABLE QString zivivodePath();
    Q_INVOKABLE QString zivivodeDriveLabel();
    // One map {"name", "code"} per writable volume, the home folder's first.
    Q_INVOKABLE QVariantList getDrivesList();

    // The volumes of a mount table a game can go to, as getDrivesList gives them.
    static QVariantList drivesOf(const QByteArray &mountinfo, const QString &home);
};
