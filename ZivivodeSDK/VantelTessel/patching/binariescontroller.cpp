#include "patching/binariescontroller.h"

#include "os/faultpoints.h"
#include "os/heldfolder.h"
#include "patching/confinedpath.h"
#include "patching/fileops.h"
#include "patching/patchrulekeys.h"
#include "patching/rulesexecutorfunctor.h"
#include "patching/signaturescontroller.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcBinariesController, "BinariesController")

namespace Vantel {

using namespace PatchRuleKeys;

namespace {

const QString kRulesFileName = QStringLiteral("patchRules.json");
const QString kTempSuffix = QStringLiteral(".temp");

QMutex ruleHookAccess;
BinariesController::RuleHook ruleHook;

// Progress reports closer together than this are folded into the next one.
constexpr qint64 kProgressIntervalMs = 100;

bool existsOrIsLink(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// True when `path` is a regular file whose SHA-512 is `sha512Hex`: the content a "patch" rule
// makes. A run of the patch that failed after this file was committed leaves it so.
bool isNewVersion(const QString &path, const QByteArray &sha512Hex)
{
    const QFileInfo info(path);
    if (sha512Hex.isEmpty() || info.isSymLink() || !info.isFile())
        return false;
    return SignaturesController::calculateCheckSum(path, QCryptographicHash::Sha512).toHex()
        == sha512Hex;
}

bool copyOne(const QString &source, const QString &target, QString *error,
             const QByteArray &sha512Hex = QByteArray(), int *writeError = nullptr,
             const QString &temporary = QString())
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (existsOrIsLink(target))
        qCWarning(lcBinariesController) << "target file already exists! Remove it!";
    return FileOps::copyFile(source, target, error, sha512Hex, writeError, temporary);
}

bool isNoSpace(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// The folder of one file a rule works on, opened for the rule: from the run's folder (a canonical
// path, or a held folder's path, VantelSDK::HeldFolder) name by name without following a link, so
// that what the rule writes, renames or removes never goes through a link put in a folder's place
// meanwhile. The file is then reached as "/proc/<pid>/fd/<fd>/<name>", which resolves only its
// name in that very folder; messages and the log show such paths by the folder's name.
class RuleFolder
{
public:
    RuleFolder(const QString &root, const QString &relativeFile, bool create)
    {
        const QString relative = QDir::cleanPath(QStringLiteral("/") + relativeFile).mid(1);
        const int slash = relative.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : relative.left(slash);
        m_name = relative.mid(slash + 1);
        m_folder = folder.isEmpty() ? QDir::cleanPath(root) : QDir::cleanPath(root + QLatin1Char('/') + folder);
        m_fd = VantelSDK::HeldFolder::openBelow(root, folder, create);
        m_error = m_fd < 0 ? errno : 0;
        if (m_fd >= 0)
            m_held.hold(m_fd, VantelSDK::HeldFolder::shown(m_folder));
    }
    ~RuleFolder()
    {
        m_held.release();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RuleFolder(const RuleFolder &) = delete;
    RuleFolder &operator=(const RuleFolder &) = delete;

    // The folder to open a file path from: below its head for a held folder's path, otherwise its
    // own folder as it is.
    static void split(const QString &filePath, QString *root, QString *relative)
    {
        QString head;
        QString rest;
        const QString absolute = QFileInfo(filePath).absoluteFilePath();
        if (VantelSDK::HeldFolder::splitHead(absolute, &head, &rest)) {
            *root = head;
            *relative = rest;
        } else {
            *root = QFileInfo(absolute).path();
            *relative = QFileInfo(absolute).fileName();
        }
    }

    bool isOpen() const { return m_fd >= 0; }
    // A link, or anything but a folder, stands where a folder of the path belongs.
    bool linkInWay() const { return m_fd < 0 && (m_error == ELOOP || m_error == ENOTDIR); }
    QString errorText() const { return QString::fromLocal8Bit(std::strerror(m_error)); }
    int fd() const { return m_fd; }
    // The folder by the run's name for it.
    QString folder() const { return m_folder; }
    // The file (with `suffix`) through the folder's descriptor.
    QString file(const QString &suffix = QString()) const
    {
        return VantelSDK::HeldFolder::pathOf(m_fd) + QLatin1Char('/') + m_name + suffix;
    }
    QByteArray name(const QString &suffix = QString()) const { return QFile::encodeName(m_name + suffix); }

private:
    QString m_folder;
    QString m_name;
    int m_fd = -1;
    int m_error = 0;
    VantelSDK::HeldFolder m_held;
};

} // namespace

struct BinariesController::RunState
{
    QFutureInterface<bool> future;
    std::atomic<int> remaining{0};
    std::atomic<bool> reported{false};
    std::atomic<qint64> lastEmitMs{-kProgressIntervalMs};
    bool verify = false;
    QPair<qint64, qint64> lastSums{-1, -1}; // guarded by the emit mutex
};

BinariesController::BinariesController(QObject *parent)
    : QObject(parent)
{
    setRsyncTraceSink(&rsyncTraceSink);
    m_clock.start();
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
}

BinariesController::~BinariesController()
{
    cancel();
}

void BinariesController::cancel()
{
    m_cancelled = true;
    m_pool.waitForDone();
}

bool BinariesController::applyPatch(const QString &binariesFolder, const QString &patchFolder)
{
    if (!FileOps::hasVisibleEntries(binariesFolder)) {
        qCDebug(lcBinariesController).noquote() << "Can't apply patch for empty dir" << binariesFolder;
        return false;
    }
    QVariantList rules;
    QString binariesRoot;
    QString patchRoot;
    if (!loadRules(RunKind::Apply, binariesFolder, patchFolder, &rules, &binariesRoot, &patchRoot))
        return false;

    {
        QMutexLocker locker(&m_writtenMutex);
        m_noSpaceFile.clear();
    }
    m_bytesToWrite = 0;
    for (const QVariant &rule : qAsConst(rules)) {
        const QVariantMap map = rule.toMap();
        const QString relativePath = map.value(kRelativePath).toString();
        _setProgress(relativePath, {0, map.value(kFileSize).toLongLong()});
        const QString name = map.value(kRule).toString();
        if (name == QLatin1String("patch")) {
            m_bytesToWrite += std::max<qint64>(map.value(kFileSize).toLongLong(), 0);
        } else if (name == QLatin1String("copy")) {
            QString reason;
            const QFileInfo source(ConfinedPath::join(patchRoot, relativePath, ConfinedPath::NoLinks, &reason));
            if (source.isFile())
                m_bytesToWrite += source.size();
        }
    }

    auto run = std::make_shared<RunState>();
    RunState *state = run.get();
    startRun(RunKind::Apply, rules, run,
             RulesExecutorFunctor([this, state, binariesRoot, patchRoot](const QVariant &rule) {
                 return applyRule(*state, rule.toMap(), binariesRoot, patchRoot);
             }));
    return true;
}

bool BinariesController::verifyPatchedFiles(const QString &binariesFolder,
                                            const QString &patchFolder)
{
    if (!FileOps::hasVisibleEntries(binariesFolder)) {
        qCDebug(lcBinariesController).noquote() << "Can't verify empty dir" << binariesFolder;
        return false;
    }
    QVariantList rules;
    QString binariesRoot;
    QString patchRoot;
    if (!loadRules(RunKind::Verify, binariesFolder, patchFolder, &rules, &binariesRoot,
                   &patchRoot)) {
        return false;
    }
    for (const QVariant &rule : qAsConst(rules))
        _setProgress(rule.toMap().value(kRelativePath).toString(), {0, 1});

    auto run = std::make_shared<RunState>();
    run->verify = true;
    RunState *state = run.get();
    startRun(RunKind::Verify, rules, run,
             RulesExecutorFunctor([this, state, binariesRoot](const QVariant &rule) {
                 return verifyRule(*state, rule.toMap(), binariesRoot);
             }));
    return true;
}

bool BinariesController::loadRules(RunKind kind, const QString &binariesFolder,
                                   const QString &patchFolder, QVariantList *rules,
                                   QString *binariesRoot, QString *patchRoot)
{
    const QString patchPath = QFileInfo(patchFolder).absoluteFilePath();
    const QString rulesPath = QDir(patchPath).absoluteFilePath(kRulesFileName);
    const QString head = (kind == RunKind::Apply ? QStringLiteral("Failed patch %1\n")
                                                  : QStringLiteral("Failed verify %1\n"))
                             .arg(patchPath);
    const auto fail = [&](const QString &message) {
        qCCritical(lcBinariesController).noquote() << message;
        if (kind == RunKind::Apply)
            emit applyPatchError(message);
        else
            emit verifyError(message);
        return false;
    };

    QFile file(rulesPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(head + QStringLiteral(" Can't open %1").arg(rulesPath));

    // A rules file that cannot be read as a list of rules is a broken download, not an empty
    // patch: refuse it rather than report success.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return fail(head + QStringLiteral(" Can't parse %1: %2")
                               .arg(rulesPath, parseError.errorString()));
    }
    if (!document.isArray())
        return fail(head + QStringLiteral(" Can't parse %1: not an array").arg(rulesPath));
    *rules = document.array().toVariantList();

    // A folder reached through a held descriptor stays reached through it.
    *binariesRoot = VantelSDK::HeldFolder::canonical(binariesFolder);
    *patchRoot = VantelSDK::HeldFolder::canonical(patchPath);
    // Every path must stay inside both folders before any rule touches a file.
    for (const QVariant &rule : qAsConst(*rules)) {
        const QString relativePath = rule.toMap().value(kRelativePath).toString();
        QString reason;
        const auto links = rule.toMap().value(kRule).toString() == QLatin1String("delete")
            ? ConfinedPath::FinalLinkAllowed
            : ConfinedPath::NoLinks;
        if (ConfinedPath::join(*binariesRoot, relativePath, links, &reason).isEmpty()
            || (kind == RunKind::Apply
                && ConfinedPath::join(*patchRoot, relativePath, ConfinedPath::NoLinks, &reason)
                       .isEmpty())) {
            return fail(head + QStringLiteral(" Wrong path in %1: %2").arg(rulesPath, reason));
        }
    }
    return true;
}

void BinariesController::startRun(RunKind kind, const QVariantList &rules,
                                  const std::shared_ptr<RunState> &run,
                                  const RulesExecutorFunctor &executor)
{
    run->future.reportStarted();
    run->remaining = rules.size();

    auto *watcher = new QFutureWatcher<bool>();
    connect(watcher, &QFutureWatcher<bool>::finished, this,
            kind == RunKind::Apply ? &BinariesController::_onPatchingFinished
                                   : &BinariesController::_onVerifyFinished);
    // A controller destroyed before the end signal must not leave its watcher behind.
    connect(this, &QObject::destroyed, watcher, &QObject::deleteLater);
    watcher->setFuture(run->future.future());

    if (rules.isEmpty()) {
        run->future.reportFinished();
        return;
    }
    for (int index = 0; index < rules.size(); ++index) {
        const QVariant rule = rules.at(index);
        m_pool.start([this, kind, run, executor, rule, index] {
            const bool result = m_cancelled ? false : executor(rule);
            if (kind == RunKind::Apply && VantelSDK::FaultPoints::armed())
                VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::PatchRule,
                                             rule.toMap().value(kRelativePath).toString());
            run->future.reportResult(result, index);
            if (--run->remaining == 0) {
                // The last report of a run always carries the final sums.
                if (run->reported)
                    reportProgress(*run, true);
                run->future.reportFinished();
            }
        });
    }
}

void BinariesController::setRuleHook(RuleHook hook)
{
    QMutexLocker lock(&ruleHookAccess);
    ruleHook = std::move(hook);
}

bool BinariesController::applyRule(RunState &run, const QVariantMap &rule,
                                   const QString &binariesRoot, const QString &patchRoot)
{
    const QString relativePath = rule.value(kRelativePath).toString();
    const QString name = rule.value(kRule).toString();
    {
        QMutexLocker lock(&ruleHookAccess);
        if (ruleHook)
            ruleHook(relativePath);
    }
    // The paths were checked to stay inside both folders; the rules reach their files below the
    // folders' descriptors, and so by these names only in messages.
    const QString path = binariesRoot + relativePath;

    if (name == QLatin1String("delete")) {
        const RuleFolder folder(binariesRoot, relativePath, false);
        bool result = true;
        struct stat st {};
        if (folder.linkInWay()) {
            result = false;
            addLinkInWay(folder.folder());
            const QString message = QStringLiteral("Can't remove file: \n") + path
                + QStringLiteral(" - a link stands in the place of its folder");
            qCCritical(lcBinariesController).noquote() << message;
            emit applyPatchError(message);
        } else if (folder.isOpen() && ::fstatat(folder.fd(), folder.name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            qCInfo(lcBinariesController).noquote() << "File " + path + " exists. Remove it!";
            result = !S_ISDIR(st.st_mode) && ::unlinkat(folder.fd(), folder.name().constData(), 0) == 0;
            if (!result) {
                const QString message = QStringLiteral("Can't remove file: \n") + path;
                qCCritical(lcBinariesController).noquote() << message;
                emit applyPatchError(message);
            }
        } else {
            qCInfo(lcBinariesController).noquote() << "File " + path + " isnt exists. Skip!";
        }
        if (result)
            addRemoved(path);
        const qint64 size = !result && folder.isOpen() ? QFileInfo(folder.file()).size() : 0;
        _setProgress(relativePath, {size, size});
        return result;
    }

    if (name == QLatin1String("patch")) {
        const RsyncProgress progress = [this, &run, relativePath](qint64 done, qint64 total) {
            _setProgress(relativePath, {done, total});
            reportProgress(run, false);
            if (QAbstractEventDispatcher::instance(QThread::currentThread()))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        return patchFileAt(binariesRoot, relativePath, patchRoot, relativePath, rule.value(kSha512).toByteArray(),
                           rule.value(kFileSize).toLongLong(), &progress);
    }

    if (name == QLatin1String("copy")) {
        const QString source = patchRoot + relativePath;
        const RuleFolder sourceFolder(patchRoot, relativePath, false);
        const RuleFolder targetFolder(binariesRoot, relativePath, true);
        const QFileInfo sourceInfo(sourceFolder.isOpen() ? sourceFolder.file() : source);
        const QByteArray sha512 = rule.value(kSha512).toByteArray();
        QString error;
        bool result = false;
        if (sourceFolder.linkInWay() || targetFolder.linkInWay()) {
            const RuleFolder &blocked = sourceFolder.linkInWay() ? sourceFolder : targetFolder;
            addLinkInWay(blocked.folder());
            error = blocked.folder() + QStringLiteral(" - a link stands in the place of the folder");
        } else if (!targetFolder.isOpen()) {
            error = path + QStringLiteral(" - ") + targetFolder.errorText();
        } else if (!sourceFolder.isOpen() || !sourceInfo.isFile() || sourceInfo.isSymLink()) {
            // Checked before the target is touched: the old file stays.
            error = source + QStringLiteral(" - not found");
        } else {
            // With the digest the patch recorded for it, the copy replaces the target only when it
            // has that very content; without one it is put in place but never counts as a file
            // the patch installed.
            int writeError = 0;
            // Written beside the target under the name the game folder's journal noted for it, so
            // that a launcher ended meanwhile leaves nothing the next start does not take away.
            result = copyOne(sourceFolder.file(), targetFolder.file(), &error, sha512, &writeError,
                             targetFolder.file(kTempSuffix));
            error = VantelSDK::HeldFolder::shown(error);
            if (result && !sha512.isEmpty())
                addPlaced(path);
            else if (result)
                qCWarning(lcBinariesController).noquote()
                    << "File" << path << "was copied by a rule without a digest: it does not count as installed";
            else
                noteWriteError(path, writeError);
        }
        if (!result) {
            const QString message = QStringLiteral("Can't copy file: \n") + error;
            qCCritical(lcBinariesController).noquote() << message;
            emit applyPatchError(message);
        }
        const qint64 size = sourceInfo.size();
        _setProgress(relativePath, {size, size});
        return result;
    }
    return false;
}

bool BinariesController::verifyRule(RunState &run, const QVariantMap &rule,
                                    const QString &binariesRoot)
{
    const QString relativePath = rule.value(kRelativePath).toString();
    const QString name = rule.value(kRule).toString();
    const QString path = binariesRoot + relativePath;
    bool result = true;
    if (name == QLatin1String("delete")) {
        const RuleFolder folder(binariesRoot, relativePath, false);
        struct stat st {};
        if (folder.isOpen() && ::fstatat(folder.fd(), folder.name().constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            qCWarning(lcBinariesController).noquote()
                << QStringLiteral("File %1 exists but shouldn't").arg(path);
    } else if (name == QLatin1String("patch")) {
        result = verifyFileAt(binariesRoot, relativePath, path, rule.value(kSha512).toByteArray());
    }
    _setProgress(relativePath, {1, 1});
    reportProgress(run, false);
    return result;
}

void BinariesController::reportProgress(RunState &run, bool force)
{
    run.reported = true;
    const qint64 now = m_clock.elapsed();
    if (!force && now - run.lastEmitMs.load() < kProgressIntervalMs)
        return;

    // One report at a time, each with the sums current when it is sent, so that the sequence a
    // receiver sees never goes back.
    QMutexLocker locker(&m_emitMutex);
    const QPair<qint64, qint64> sums = _getProgress();
    if (force && sums == run.lastSums)
        return;
    run.lastEmitMs = now;
    run.lastSums = sums;
    if (run.verify)
        emit verifyProgress(sums.first, sums.second);
    else
        emit patchProgress(sums.first, sums.second);
}

bool BinariesController::verifyPatchedFile(const QString &filePath,
                                           const QByteArray &expectedSha512)
{
    QString root;
    QString relative;
    RuleFolder::split(filePath, &root, &relative);
    return verifyFileAt(root, relative, filePath, expectedSha512);
}

bool BinariesController::verifyFileAt(const QString &root, const QString &relative, const QString &filePath,
                                      const QByteArray &expectedSha512)
{
    qCDebug(lcBinariesController).noquote() << "binFilePath" << filePath;
    qCDebug(lcBinariesController).noquote() << "checkSum" << expectedSha512;
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::VerifyPlace, filePath);
    // The file is reached, checked and put in place below its folder's descriptor.
    const RuleFolder folder(root, relative, false);
    if (folder.linkInWay()) {
        addLinkInWay(folder.folder());
        const QString message = QStringLiteral("Can't verify file: \n%1 - a link stands in the place of its folder")
                                    .arg(filePath);
        qCCritical(lcBinariesController).noquote() << message;
        emit verifyError(message);
        return false;
    }
    const QString shownTemp = filePath + kTempSuffix;
    const QString tempPath = folder.isOpen() ? folder.file(kTempSuffix) : shownTemp;
    if (!folder.isOpen() || !QFileInfo(tempPath).isFile() || QFileInfo(tempPath).isSymLink()) {
        // Applying left nothing to commit because the file already is the new version.
        if (folder.isOpen() && isNewVersion(folder.file(), expectedSha512)) {
            addPlaced(filePath);
            return true;
        }
        emit verifyError(QStringLiteral("Can't verify file: \n%1 - not found").arg(shownTemp));
        return false;
    }

    QByteArray computed = writtenDigest(shownTemp, tempPath);
    if (computed.isEmpty())
        computed = SignaturesController::calculateCheckSum(tempPath, QCryptographicHash::Sha512).toHex();
    if (computed.isEmpty() || computed != expectedSha512) {
        ::unlinkat(folder.fd(), folder.name(kTempSuffix).constData(), 0);
        const QString message = QStringLiteral("Can't verify file: \nChecksum's are not matched\n%1\n%2")
                                    .arg(QStringLiteral("expect ") + QString::fromLatin1(expectedSha512),
                                         QStringLiteral("result ") + QString::fromLatin1(computed));
        qCCritical(lcBinariesController).noquote() << message;
        emit verifyError(message);
        return false;
    }

    // One rename replaces the old file: it is never gone without the new one in its place, and it
    // stays in the folder the file was checked in.
    const int fault = VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Rename, filePath);
    if (fault != 0
        || ::renameat(folder.fd(), folder.name(kTempSuffix).constData(), folder.fd(), folder.name().constData()) != 0) {
        const int code = fault != 0 ? fault : errno;
        const QString message = QStringLiteral("Can't verify file: \ncan't replace %1 with %2: %3")
                                    .arg(filePath, shownTemp, QString::fromLocal8Bit(std::strerror(code)));
        qCCritical(lcBinariesController).noquote() << message;
        emit verifyError(message);
        return false;
    }
    addPlaced(filePath);
    return true;
}

bool BinariesController::patchFile(const QString &binFilePath, const QString &patchFilePath,
                                   const QByteArray &checkSum, qint64 fileSize,
                                   const RsyncProgress *progress)
{
    QString binariesRoot;
    QString binariesRelative;
    QString deltaRoot;
    QString deltaRelative;
    RuleFolder::split(binFilePath, &binariesRoot, &binariesRelative);
    RuleFolder::split(patchFilePath, &deltaRoot, &deltaRelative);
    return patchFileAt(binariesRoot, binariesRelative, deltaRoot, deltaRelative, checkSum, fileSize, progress);
}

bool BinariesController::patchFileAt(const QString &binariesRoot, const QString &binariesRelative,
                                     const QString &deltaRoot, const QString &deltaRelative,
                                     const QByteArray &checkSum, qint64 fileSize, const RsyncProgress *progress)
{
    const QString shownBinaries = QDir::cleanPath(binariesRoot + QLatin1Char('/') + binariesRelative);
    const QString shownDelta = QDir::cleanPath(deltaRoot + QLatin1Char('/') + deltaRelative);
    qCDebug(lcBinariesController).noquote() << "binFilePath" << shownBinaries;
    qCDebug(lcBinariesController).noquote() << "patchFilePath" << shownDelta;
    qCDebug(lcBinariesController).noquote() << "checkSum" << checkSum;

    // Both files are reached below their folders' descriptors, the new one written there too.
    const RuleFolder binariesFolder(binariesRoot, binariesRelative, true);
    const RuleFolder deltaFolder(deltaRoot, deltaRelative, false);
    if (binariesFolder.linkInWay() || deltaFolder.linkInWay()) {
        const QString blocked = (binariesFolder.linkInWay() ? binariesFolder : deltaFolder).folder();
        addLinkInWay(blocked);
        const QString message = QStringLiteral("Can't apply patch: \n%1 - a link stands in the place of the folder")
                                    .arg(blocked);
        qCCritical(lcBinariesController).noquote() << message;
        emit applyPatchError(message);
        return false;
    }
    const QString binaries = binariesFolder.isOpen() ? binariesFolder.file() : shownBinaries;
    const QString delta = deltaFolder.isOpen() ? deltaFolder.file() : shownDelta;
    const QString output = binaries + kTempSuffix;
    if (existsOrIsLink(output))
        QFile::remove(output);

    QByteArray sha512;
    int writeError = 0;
    const bool rebuilt = rsyncPatchFile(binaries, delta, output, fileSize, progress, &sha512, &writeError);
    // The delta rebuilds the new version from the old one only. When it did not, the file may
    // already be the new version (an earlier run of this patch committed it and failed later):
    // then there is nothing to do, and verifying finds it in place.
    if ((!rebuilt || sha512.toHex() != checkSum) && isNewVersion(binaries, checkSum)) {
        QFile::remove(output);
        qCInfo(lcBinariesController).noquote() << "File " + shownBinaries + " is already patched. Skip!";
        if (progress)
            (*progress)(fileSize, fileSize);
        return true;
    }
    if (rebuilt) {
        // The rebuilt file keeps the access rights of the file it replaces.
        QFile::setPermissions(output, QFile::permissions(binaries));
        rememberWritten(shownBinaries + kTempSuffix, output, sha512);
        return true;
    }

    QStringList notes;
    const bool haveBinaries = QFileInfo::exists(binaries);
    const bool haveDelta = QFileInfo::exists(delta);
    if (!haveBinaries)
        notes << shownBinaries + QStringLiteral(" - not found");
    if (!haveDelta)
        notes << shownDelta + QStringLiteral(" - not found");
    if (isNoSpace(writeError))
        notes << shownBinaries + kTempSuffix + QStringLiteral(" - ")
                     + QString::fromLocal8Bit(std::strerror(writeError));
    else if (haveBinaries && haveDelta)
        notes << shownBinaries + kTempSuffix + QStringLiteral(" - can't be rebuilt");
    noteWriteError(shownBinaries, writeError);
    if (existsOrIsLink(output)) {
        QFile::remove(output);
        notes << QStringLiteral("Temp file removed");
    }
    const QString message = QStringLiteral("Can't apply patch: \n%1").arg(notes.join(QLatin1Char('\n')));
    qCCritical(lcBinariesController).noquote() << message;
    emit applyPatchError(message);
    return false;
}

void BinariesController::copyBinaries(const QString &sourceFolder, const QString &targetFolder)
{
    const QString sourceRoot = QDir::cleanPath(QFileInfo(sourceFolder).absoluteFilePath());
    const QStringList files = FileOps::listFiles(sourceRoot);
    for (const QString &file : files) {
        const QString target = targetFolder + file.mid(sourceRoot.length());
        for (const QString &path : {file, QFileInfo(target).absoluteFilePath()}) {
            if (isLongPath(path))
                qCWarning(lcBinariesController).noquote() << longPathWarning(path);
        }
        QString error;
        if (!copyOne(file, target, &error))
            qCWarning(lcBinariesController).noquote() << "Can't copy file:" << error;
    }
}

bool BinariesController::copyRecursively(const QString &source, const QString &target)
{
    QString error;
    if (copyOne(source, target, &error))
        return true;
    qCWarning(lcBinariesController).noquote() << "Can't copy file:" << error;
    return false;
}

void BinariesController::addPlaced(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QMutexLocker locker(&m_writtenMutex);
    m_placed.append(absolute);
}

QStringList BinariesController::takePlacedFiles()
{
    QMutexLocker locker(&m_writtenMutex);
    QStringList placed;
    placed.swap(m_placed);
    return placed;
}

void BinariesController::addLinkInWay(const QString &folder)
{
    QMutexLocker locker(&m_writtenMutex);
    if (!m_linksInWay.contains(folder))
        m_linksInWay.append(folder);
}

QStringList BinariesController::takeLinksInWay()
{
    QMutexLocker locker(&m_writtenMutex);
    QStringList links;
    links.swap(m_linksInWay);
    return links;
}

void BinariesController::addRemoved(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QMutexLocker locker(&m_writtenMutex);
    m_removed.append(absolute);
}

void BinariesController::noteWriteError(const QString &path, int error)
{
    if (!isNoSpace(error))
        return;
    const QString shown = VantelSDK::HeldFolder::shown(QFileInfo(path).absoluteFilePath());
    QMutexLocker locker(&m_writtenMutex);
    if (m_noSpaceFile.isEmpty())
        m_noSpaceFile = shown;
}

bool BinariesController::ranOutOfSpace(QString *file)
{
    QMutexLocker locker(&m_writtenMutex);
    if (file)
        *file = m_noSpaceFile;
    return !m_noSpaceFile.isEmpty();
}

QStringList BinariesController::takeRemovedFiles()
{
    QMutexLocker locker(&m_writtenMutex);
    QStringList removed;
    removed.swap(m_removed);
    return removed;
}

void BinariesController::rememberWritten(const QString &key, const QString &path, const QByteArray &sha512)
{
    const QByteArray identity = FileOps::identity(path);
    QMutexLocker locker(&m_writtenMutex);
    if (sha512.isEmpty() || identity.isEmpty())
        m_written.remove(key);
    else
        m_written.insert(key, {sha512.toHex(), identity});
}

QByteArray BinariesController::writtenDigest(const QString &key, const QString &path)
{
    WrittenFile written;
    {
        QMutexLocker locker(&m_writtenMutex);
        written = m_written.take(QFileInfo(key).absoluteFilePath());
    }
    if (written.sha512Hex.isEmpty() || FileOps::identity(path) != written.identity)
        return QByteArray();
    return written.sha512Hex;
}

QPair<qint64, qint64> BinariesController::_getProgress()
{
    QMutexLocker locker(&m_progressMutex);
    return {m_doneSum, m_totalSum};
}

void BinariesController::_setProgress(const QString &relativePath, QPair<qint64, qint64> value)
{
    // Running sums keep each report constant-time whatever the number of rules.
    QMutexLocker locker(&m_progressMutex);
    auto it = m_progress.find(relativePath);
    if (it == m_progress.end()) {
        it = m_progress.insert(relativePath, value);
    } else {
        m_doneSum -= it->first;
        m_totalSum -= it->second;
        *it = value;
    }
    m_doneSum += value.first;
    m_totalSum += value.second;
}

void BinariesController::_onPatchingFinished()
{
    onRunFinished(RunKind::Apply);
}

void BinariesController::_onVerifyFinished()
{
    onRunFinished(RunKind::Verify);
}

void BinariesController::onRunFinished(RunKind kind)
{
    auto *watcher = dynamic_cast<QFutureWatcher<bool> *>(sender());
    if (!watcher)
        return;
    const QList<bool> results = watcher->future().results();
    const bool success = !results.contains(false);
    if (kind == RunKind::Apply)
        emit finished(success);
    else
        emit verifyFinished(success);
    watcher->deleteLater();
}

} // namespace Vantel
