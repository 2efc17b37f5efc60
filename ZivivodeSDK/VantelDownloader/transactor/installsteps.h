#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QtGlobal>

namespace Vantel {

// The install steps each build of a game asks for, and which of them have completed. Kept in the
// game folder as ".install_steps.json", rewritten atomically by save():
//
//   {"builds": {"<build>": [{"program": "<path relative to the game folder>",
//                            "arguments": "<command line>",
//                            "completed": "<SHA-256 hex of the program as it ran; empty while not>",
//                            "mac": "<HMAC-SHA256 of the entry, lower-case hex>"}]}}
//
// A step has run for a build when it completed for that build, or when the same program with the
// same arguments and the same content completed for any build of the game. A transaction that
// brings no install steps of its own (a repair, an update retried in full) runs those of its build
// that have not run; the others stay skipped.
//
// The game folder is not the launcher's alone (the game's own archives are unpacked into it), and
// the steps run with administrator rights, so only entries this class wrote for this folder, in
// its last save, are trusted: "mac" is the HMAC-SHA256, under the launcher's key (launcherKey()), of
//
//   "install-step/2" | folder | generation | build | index | program | arguments | completed
//
// where folder is the game folder's clean absolute path, generation the number of the folder's
// last save (kept with the key, outside every game folder, and raised by each save, so that an
// older file of the folder is refused), build and the entry's index in its build's list 32-bit
// big-endian numbers (generation 64-bit), and each text its length in UTF-16 code units (32-bit
// big-endian) followed by those code units (16-bit big-endian). Reading drops, with a warning,
// every entry whose "mac" does not match: one added, changed, moved or given another entry's
// "mac", and every entry of a file that earlier versions wrote without them; the file is then
// written again without those entries. Entries of the previous form ("install-step/1", without
// folder and generation) are trusted while the folder has no save of this form, and written again
// in it.
//
// When no entry of a file can be authenticated (the key was lost, the file is older than the
// folder's last save, comes from another folder, or earlier versions wrote it), the builds its
// entries named are "unconfirmed": which of their steps have run is unknown. They are kept in the
// file ("unconfirmed": [<build>, ...]) until a document names the steps of the build, or of a later
// one, again (setSteps): a transaction runs only the steps of its own build.
//
// A file that is no regular file, larger than MaxFileSize or not such a document counts as empty
// (a warning says why). Not thread-safe: the engine thread alone uses it.
class VANTELDOWNLOADER_EXPORT InstallSteps
{
public:
    static constexpr const char *FileName = ".install_steps.json";
    static constexpr qint64 MaxFileSize = 1024 * 1024;
    // The launcher's key: 32 random bytes, made once and kept base64-encoded under KeyName in the
    // launcher's enciphered settings (the CryptoSettings store KeyStore), outside every game folder.
    static constexpr const char *KeyStore = "InstallSteps";
    static constexpr const char *KeyName = "install_steps_key";
    static constexpr int KeySize = 32;

    struct Step
    {
        QString program; // relative to the game folder
        QString arguments;

        bool operator==(const Step &other) const
        {
            return program == other.program && arguments == other.arguments;
        }
    };

    // Reads the file of `gameFolder` (none without a folder), trusting the entries made with
    // launcherKey(). With `folderFd`, the game folder's descriptor, the file is read and written
    // below it, never by its path (the caller keeps it open while this object lives).
    explicit InstallSteps(const QString &gameFolder, int folderFd = -1);
    // The same with another key (not empty).
    InstallSteps(const QString &gameFolder, const QByteArray &key, int folderFd = -1);

    // `build` asks for `steps`, in this order; what had completed of them stays so.
    void setSteps(int build, const QList<Step> &steps);
    // Whether the steps of `build` (of any build, without one) are unconfirmed.
    bool isUnconfirmed(int build) const { return m_unconfirmed.contains(build); }
    bool isUnconfirmed() const { return !m_unconfirmed.isEmpty(); }

    // The steps of `build` that have not completed for it.
    QList<Step> notCompleted(int build) const;
    // Whether `step` with the content `digest` completed for any build.
    bool hasRun(const Step &step, const QByteArray &digest) const;
    // `step` completed for `build` with the program's content `digest` (noted for the build even
    // when its document did not list it).
    void setCompleted(int build, const Step &step, const QByteArray &digest);
    // `step` can never run: it leaves the steps of `build` that have not completed.
    void dropNotCompleted(int build, const Step &step);

    // Writes the file when something changed since it was read or saved; false when that failed.
    bool save();

    // SHA-256 of a file in lower-case hex; empty when it cannot be read.
    static QByteArray digestOf(const QString &path);

    // The launcher's key, read from its settings at each call or, when they hold none (the first
    // time, or after they were lost), made from the system's random source and stored there. When it cannot be stored, the key made serves this run only (a
    // warning says so): what is written with it is dropped by later runs.
    static QByteArray launcherKey();

private:
    struct Entry
    {
        Step step;
        QString completed; // as read, written back unchanged

        bool operator==(const Entry &other) const { return step == other.step && completed == other.completed; }
    };

    void load();
    QByteArray mac(quint64 generation, int build, int index, const Entry &entry, bool legacy = false) const;
    // The number of the folder's last save, as kept with the key; 0 before the first.
    quint64 storedGeneration() const;
    bool storeGeneration(quint64 generation) const;

    QString m_folder;
    QString m_fileName;
    int m_folderFd = -1;
    QSet<int> m_unconfirmed;
    QByteArray m_key;
    QMap<int, QList<Entry>> m_builds;
    bool m_dirty = false;
};

} // namespace Vantel
