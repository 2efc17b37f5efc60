#pragma once

#include <QByteArray>
#include <QString>

namespace VantelSDK {

// The launcher's own claim on a game folder whose file system refuses a lock on the folder. Used by
// GameFolderLock.
//
// The claim is made of two locks, both keyed by the folder's device and inode:
// - a lock on a file of the computer's shared lock folder (sharedFolder(), a local folder that every
//   user may write to, with the sticky bit): it keeps the launchers of every user of this computer
//   apart. Each launcher locks a file of its own there, named after the folder, its user and a
//   random part, made already locked; a launcher that finds another launcher's file of the same
//   folder locked keeps out. Another user cannot remove or replace a launcher's file (sticky bit),
//   and what another user leaves or plants there (a link, a FIFO, a file claimed for a user who
//   does not own it, a file nobody holds) neither blocks nor misleads a launcher;
// - a lock on a file of the user's runtime folder: it keeps this user's launchers apart, also where
//   no shared folder is usable.
// Neither keeps out a launcher on another computer that shares the folder.
namespace FolderLockFile {

enum class Result { Taken, Busy, Failed };

// Which launchers a claim keeps out: every user's on this computer, or only this user's.
enum class Reach { Computer, User };

// Names the shared lock folder in place of "/run/lock" (tests point it at a private one).
constexpr const char *SharedFolderVariable = "ZIVIVODE_LOCK_FOLDER";

// A claim taken: lets go when released or destroyed. Move-only.
class Claim
{
public:
    Claim() = default;
    ~Claim() { release(); }
    Claim(Claim &&other) noexcept;
    Claim &operator=(Claim &&other) noexcept;
    Claim(const Claim &) = delete;
    Claim &operator=(const Claim &) = delete;

    bool isHeld() const { return m_userFd >= 0 || m_sharedFd >= 0; }
    Reach reach() const { return m_sharedFd >= 0 ? Reach::Computer : Reach::User; }
    // The claim's file in the shared folder (empty when it has none).
    QString sharedFile() const;
    void release();

private:
    friend Result take(int folderFd, Claim *claim, QString *error);

    int m_userFd = -1;
    int m_sharedFolderFd = -1;
    int m_sharedFd = -1;
    QByteArray m_sharedName;
    QString m_sharedFolder;
};

// Takes the claim for the folder open at `folderFd`. Taken: `claim` holds it; `error` then says why
// it reaches only this user's launchers, if it does. Busy: another launcher holds the folder,
// `error` says which. Failed: neither lock can be taken, `error` says why.
Result take(int folderFd, Claim *claim, QString *error);

// The shared lock folder: $ZIVIVODE_LOCK_FOLDER, else "/run/lock".
QString sharedFolder();

// The user's folder of claims (made on demand).
QString userFolder();

} // namespace FolderLockFile

} // namespace VantelSDK
