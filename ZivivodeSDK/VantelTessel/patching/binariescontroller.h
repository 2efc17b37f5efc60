#pragma once

#include "vanteltessel_export.h"

#include "patching/rsyncfilelayer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QThreadPool>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

namespace Vantel {

class RulesExecutorFunctor;

// Brings a game folder to the next build with a patch folder ("patchRules.json" plus one delta or
// new file per rule). Applying runs the rules in parallel and leaves each rebuilt file beside the
// old one with the suffix ".temp"; verifying hashes every ".temp" file with SHA-512 and only on a
// match puts it in place of the old file. A file that already has the content a "patch" rule
// makes counts as patched, so a patch applied again after a failed run completes it. A "copy"
// rule that carries the new file's SHA-512 puts the copy in place only with that content, and
// only such a copy counts as placed (takePlacedFiles).
//
// Every file is reached below its folder's descriptor, the folder opened name by name from the
// run's folder without following a link (a held folder's path, VantelSDK::HeldFolder, stays in
// the folder held): a link put in a folder's place fails the rule (takeLinksInWay), and nothing
// is written, renamed or removed through it.
class VANTELTESSEL_EXPORT BinariesController : public QObject
{
    Q_OBJECT
public:
    explicit BinariesController(QObject *parent = nullptr);
    // Rules not yet started are skipped; waits for the running ones.
    ~BinariesController() override;

    // As the destructor: the rules not yet started are skipped (the run still ends with its
    // signal, unsuccessful), the running ones are waited for; nothing runs afterwards.
    void cancel();

    // True when a run was started; its outcome comes as `finished`.
    bool applyPatch(const QString &binariesFolder, const QString &patchFolder);
    // True when a run was started; its outcome comes as `verifyFinished`.
    bool verifyPatchedFiles(const QString &binariesFolder, const QString &patchFolder);
    // Checks `filePath` + ".temp" against `expectedSha512` (lower-case hex) and on a match puts it
    // in place of `filePath`. Without a ".temp", true when `filePath` itself matches.
    bool verifyPatchedFile(const QString &filePath, const QByteArray &expectedSha512);
    // Rebuilds `binFilePath` + ".temp" from `binFilePath` and the delta `patchFilePath`; writes
    // nothing and succeeds when `binFilePath` already has the digest `checkSum` (lower-case hex)
    // and the delta does not rebuild that from it.
    bool patchFile(const QString &binFilePath, const QString &patchFilePath,
                   const QByteArray &checkSum, qint64 fileSize, const RsyncProgress *progress);
    // Copies every file of the tree `sourceFolder` into `targetFolder`.
    void copyBinaries(const QString &sourceFolder, const QString &targetFolder);
    // Copies one file, creating the target's folder and replacing an existing target.
    static bool copyRecursively(const QString &source, const QString &target);
    // The files this controller has put in place since the last call (absolute paths, in no
    // particular order): the targets of "copy" rules and the files a verification committed.
    QStringList takePlacedFiles();
    // The files "delete" rules have removed since the last call (absolute paths), also those that
    // were gone already.
    QStringList takeRemovedFiles();
    // The folders (as the run names them) where a link, or anything but a folder, stood in the
    // place of a folder a rule reaches, since the last call: nothing of the rule went through it.
    QStringList takeLinksInWay();
    // Whether a rule of the last apply run failed because the disk had no space left for what it
    // wrote (ENOSPC, EDQUOT); `file` gets the game file whose new version could not be written.
    bool ranOutOfSpace(QString *file = nullptr);
    // What the last apply run writes beside the game's files while their old versions stay: the
    // new files of its "patch" and "copy" rules, in bytes.
    qint64 bytesToWrite() const { return m_bytesToWrite; }

    // Test seam: when set, it is called on the worker thread before each rule of a patch being
    // applied touches its file, with the rule's relative path.
    using RuleHook = std::function<void(const QString &relativePath)>;
    static void setRuleHook(RuleHook hook);

signals:
    void patchProgress(qint64, qint64);
    void verifyProgress(qint64, qint64);
    void finished(bool success);
    void verifyFinished(bool success);
    void applyPatchError(const QString &errorMsg);
    void verifyError(const QString &errorMsg);

private slots:
    void _onPatchingFinished();
    void _onVerifyFinished();

private:
    struct RunState;
    enum class RunKind { Apply, Verify };

    QPair<qint64, qint64> _getProgress();
    void _setProgress(const QString &relativePath, QPair<qint64, qint64> value);

    bool loadRules(RunKind kind, const QString &binariesFolder, const QString &patchFolder,
                   QVariantList *rules, QString *binariesRoot, QString *patchRoot);
    bool applyRule(RunState &run, const QVariantMap &rule, const QString &binariesRoot,
                   const QString &patchRoot);
    bool verifyRule(RunState &run, const QVariantMap &rule, const QString &binariesRoot);
    // verifyPatchedFile and patchFile for a file reached from `root` (see the class comment);
    // `filePath` names it in messages.
    bool verifyFileAt(const QString &root, const QString &relative, const QString &filePath,
                      const QByteArray &expectedSha512);
    bool patchFileAt(const QString &binariesRoot, const QString &binariesRelative, const QString &deltaRoot,
                     const QString &deltaRelative, const QByteArray &checkSum, qint64 fileSize,
                     const RsyncProgress *progress);
    void startRun(RunKind kind, const QVariantList &rules,
                  const std::shared_ptr<RunState> &run, const RulesExecutorFunctor &executor);
    void reportProgress(RunState &run, bool force);
    void onRunFinished(RunKind kind);

    // Digests of the ".temp" files this controller wrote, taken as the bytes were written, with
    // what identifies that very file; verifying a file that is still the same needs no reading.
    struct WrittenFile
    {
        QByteArray sha512Hex;
        QByteArray identity;
    };
    // Keyed by the file's path as the run names it (`key`); `path` reaches it.
    void rememberWritten(const QString &key, const QString &path, const QByteArray &sha512);
    QByteArray writtenDigest(const QString &key, const QString &path);

    void addPlaced(const QString &path);
    void addRemoved(const QString &path);
    void addLinkInWay(const QString &folder);
    // Notes that `path` could not be written for `error` when that means the disk is full.
    void noteWriteError(const QString &path, int error);

    QMutex m_writtenMutex;
    QHash<QString, WrittenFile> m_written;
    QStringList m_placed; // guarded by m_writtenMutex
    QStringList m_removed; // guarded by m_writtenMutex
    QStringList m_linksInWay; // guarded by m_writtenMutex
    QString m_noSpaceFile; // guarded by m_writtenMutex; empty while no write found the disk full
    qint64 m_bytesToWrite = 0;
    QMutex m_progressMutex;
    QMap<QString, QPair<qint64, qint64>> m_progress;
    qint64 m_doneSum = 0;
    qint64 m_totalSum = 0;
    QMutex m_emitMutex;
    QElapsedTimer m_clock;
    std::atomic<bool> m_cancelled{false};
    QThreadPool m_pool;
};

} // namespace Vantel
