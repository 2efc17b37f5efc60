#pragma once

#include <QString>

namespace VantelSDK {

// The launcher's own claim on a game folder whose file system refuses a lock on the folder: an
// exclusive lock on a file of the launcher's runtime folder named after the game folder's canonical
// path. It keeps the launchers of this computer apart, not those of other computers that share the
// folder. Used by GameFolderLock.
namespace FolderLockFile {

enum class Result { Taken, Busy, Failed };

// Takes the claim for the folder open at `folderFd`; `fd` gets the descriptor that holds it (closing
// it lets go). `error` says why when it is not taken.
Result take(int folderFd, int *fd, QString *error);

// The folder the claims are kept in (made on demand).
QString folder();

} // namespace FolderLockFile

} // namespace VantelSDK
