#include "archive/decompressor.h"

#include "archive/archivecontroller.h"

#include "archive/archivevolumes.h"
#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/extractioncheck.h"
#include "archive/lib7z/lib7z.h"
#include "archive/progressimpdecompress.h"
#include "archive/sevenzipprogram.h"

#include "os/faultpoints.h"
#include "os/heldfolder.h"
#include "os/ownfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcDecompressor, "Decompressor")

const char kFailedToStart[] = "Failed to start. Check is 7z exist";

// The link targets are read in one run; more data than this is no list of link targets.
constexpr quint64 kMaxLinkData = 16 * 1024 * 1024;

const char kStagingPrefix[] = ".zivivode-unpack-";
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The names in the folder open at `fd`.
QList<QByteArray> entriesOf(int fd)
{
    QList<QByteArray> names;
    const int own = ::openat(fd, ".", kFolderFlags);
    DIR *dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir) {
        if (own >= 0)
            ::close(own);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

// Moves the entries of the folder open at `from` into the folder open at `to`: a folder that is
// there already is merged, anything else replaces what stands at its name. False with `blocked`
// (relative to the output folder) when something other than a folder stands where an entry needs
// one, or with `error` when a move fails.
bool moveEntries(int from, int to, const QString &relative, QString *blocked, QString *error)
{
    for (const QByteArray &name : entriesOf(from)) {
        const QString path = relative.isEmpty() ? QFile::decodeName(name)
                                                : relative + QLatin1Char('/') + QFile::decodeName(name);
        struct stat st {};
        if (::fstatat(from, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            const int target = ::openat(to, name.constData(), kFolderFlags);
            if (target >= 0) {
                const int source = ::openat(from, name.constData(), kFolderFlags);
                const bool moved = source >= 0 && moveEntries(source, target, path, blocked, error);
                if (source < 0)
                    *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
                if (source >= 0)
                    ::close(source);
                ::close(target);
                if (!moved)
                    return false;
                continue;
            }
            if (errno != ENOENT) {
                *blocked = path;
                return false;
            }
        } else {
            struct stat there {};
            if (::fstatat(to, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode)) {
                *error = path + QStringLiteral(": a folder stands in the place of the file");
                return false;
            }
        }
        if (::renameat(from, name.constData(), to, name.constData()) != 0) {
            *error = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    return true;
}

} // namespace

Decompressor::Decompressor(QObject *parent)
    : QObject(parent)
    , m_consoleArguments{QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-bse1"),
                         QStringLiteral("-bso1"), QStringLiteral("-bsp1"), QStringLiteral("-sccUTF-8")}
{
    if (!Lib7z::initLibrary())
        qCWarning(lcDecompressor) << "The in-process archive library is not usable";
    connect(&m_process, &ConsoleRun::started, this, [this] {
        if (m_phase == ConsolePhase::Extracting)
            emit started();
    });
    connect(&m_process, &ConsoleRun::output, this, &Decompressor::onConsoleOutput);
    connect(&m_process, &ConsoleRun::ended, this, &Decompressor::onConsoleEnded);
    connect(&m_process, &ConsoleRun::failedToStart, this,
            [this] { consoleFailed(QLatin1String(kFailedToStart)); });
    connect(&m_process, &ConsoleRun::stalled, this,
            [this] { consoleFailed(QStringLiteral("7-Zip stopped responding")); });
}

Decompressor::~Decompressor()
{
    m_ended = true;
    if (m_worker) {
        m_worker->disconnect(this);
        m_worker->cancel();
        m_worker->wait();
    }
    m_process.stop();
    removeStaging();
    if (m_destinationFd >= 0)
        ::close(m_destinationFd);
}

void Decompressor::setInactivityTimeout(int milliseconds)
{
    m_process.setInactivityTimeout(milliseconds);
}

void Decompressor::succeed()
{
    if (m_ended)
        return;
    m_ended = true;
    emit finished();
}

void Decompressor::fail(const QStringList &errors)
{
    if (m_ended)
        return;
    m_ended = true;
    emit error(errors);
}

void Decompressor::extract(const QString &archive, const QString &outDir, const QString &stages)
{
    emit started();
    m_stageQueue.clear();
    if (stages.isEmpty() || stages == QLatin1String("wrapper"))
        m_stageQueue << QStringLiteral("wrapper");
    if (stages.isEmpty() || stages == QLatin1String("process"))
        m_stageQueue << QStringLiteral("process");
    if (m_stageQueue.isEmpty()) {
        m_errors << QStringLiteral("Empty stages ") + stages;
        fail(m_errors);
        return;
    }

    m_archive = archive;
    m_outputFolder = outDir;
    m_destination = QFileInfo(outDir).absoluteFilePath();
    // A volume that is no regular file is refused by every stage: the console program would
    // follow a link that the in-process stage does not.
    QStringList volumes;
    QString volumeError;
    bool refused = false;
    if (!ArchiveVolumes::collect(m_archive, &volumes, &volumeError, &refused) && refused) {
        qCWarning(lcDecompressor).noquote() << volumeError;
        m_errors << volumeError;
        fail(m_errors);
        return;
    }
    if (QFileInfo(m_destination).isDir()) {
        runNextStage();
        return;
    }
    qCDebug(lcDecompressor) << "Create dst dir: " << m_destination;
    if (QDir().mkpath(m_destination))
        runNextStage();
    else
        fail({QStringLiteral("Create dst dir fail!")});
}

void Decompressor::runNextStage()
{
    if (m_ended)
        return;
    if (m_stageQueue.isEmpty()) {
        fail(m_errors);
        return;
    }
    const QString stage = m_stageQueue.takeFirst();
    qCDebug(lcDecompressor) << "Decompress by: " << stage << " in queue: " << m_stageQueue;
    if (stage == QLatin1String("wrapper"))
        startWrapperStage();
    else
        startProcessStage();
}

void Decompressor::startWrapperStage()
{
    QStringList volumes;
    QString volumeError;
    if (!ArchiveVolumes::collect(m_archive, &volumes, &volumeError)) {
        qCWarning(lcDecompressor) << volumeError;
        m_errors << volumeError;
        runNextStage();
        return;
    }

    auto *worker = new ProgressImpDecompress(volumes, m_destination, this);
    m_worker = worker;
    connect(worker, &ProgressImpDecompress::finished, this, &Decompressor::succeed);
    connect(worker, &ProgressImpDecompress::progressSig, this, [this](double percents, const QString &) {
        if (!m_ended)
            emit progress(percents);
    });
    connect(worker, &ProgressImpDecompress::error, this, [this](const QStringList &errors) {
        m_errors << errors;
        // A full disk is full for the console program too.
        if (errors.size() >= 3 && errors.at(0) == QLatin1String(ArchiveController::GaveUpMarker)
            && errors.at(2) == QLatin1String(ArchiveController::NoDiskSpaceText))
            m_stageQueue.clear();
        runNextStage();
    });
    worker->start(QThread::InheritPriority);
}

void Decompressor::startProcessStage()
{
    m_consoleProgram = SevenZipProgram::path();
    if (m_consoleProgram.isEmpty()) {
        m_errors << QLatin1String(kFailedToStart);
        runNextStage();
        return;
    }
    // Absolute, because the program runs in the output folder; "--" keeps a name that starts
    // with "-" from being read as a switch.
    const QString archive = QFileInfo(m_archive).absoluteFilePath();
    startConsole({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QStringLiteral("-sccUTF-8"),
                  QStringLiteral("--"), archive},
                 ConsolePhase::Listing);
}

void Decompressor::startConsole(const QStringList &arguments, ConsolePhase phase, bool dataOnStandardOutput)
{
    m_phase = phase;
    m_parser = ConsoleOutputParser();
    m_consoleSuccess = false;
    m_process.start(m_consoleProgram, arguments, m_outputFolder.isEmpty() ? QString() : m_destination,
                    dataOnStandardOutput);
}

void Decompressor::onConsoleOutput(const QByteArray &bytes)
{
    if (m_ended)
        return;
    if (m_phase == ConsolePhase::Listing) {
        m_listing.feed(bytes);
        m_parser.feed(bytes);
        return;
    }
    if (m_phase == ConsolePhase::LinkTargets) {
        m_linkData += bytes;
        if (quint64(m_linkData.size()) > kMaxLinkData)
            consoleFailed(QStringLiteral("Could not read the link targets of the archive"));
        return;
    }
    const ConsoleOutputParser::Chunk chunk = m_parser.feed(bytes);
    if (chunk.success)
        m_consoleSuccess = true;
    if (m_linkSwitchRefused)
        return;
    if (!chunk.errorText.isEmpty()) {
        const QString linkSwitch = m_linkSwitches.constFirst().toUpper();
        if (m_linkSwitches.size() > 1 && chunk.errorText.startsWith(QLatin1String("COMMAND LINE ERROR"))
            && chunk.errorText.contains(linkSwitch)) {
            m_linkSwitchRefused = true; // tried again without it once the program has ended
            return;
        }
        consoleFailed(chunk.errorText);
        return;
    }
    if (chunk.progress >= 0 && chunk.progress != m_lastProgress) {
        m_lastProgress = chunk.progress;
        emit progress(chunk.progress);
    }
}

void Decompressor::onConsoleEnded(int exitCode, bool crashed)
{
    if (m_ended)
        return;
    const ConsoleOutputParser::Chunk last = m_parser.finish();

    if (m_phase == ConsolePhase::Listing || m_phase == ConsolePhase::LinkTargets) {
        if (crashed || exitCode != 0) {
            consoleFailed(last.errorText.isEmpty() ? ConsoleOutputParser::endingProblem(true, crashed, exitCode)
                                                   : last.errorText);
            return;
        }
        if (m_phase == ConsolePhase::Listing) {
            onListingEnded();
            return;
        }
        QString problem;
        if (!m_listing.assignTargets(m_linkNames, m_linkData, &problem)) {
            consoleFailed(problem);
            return;
        }
        checkAndExtract();
        return;
    }

    if (m_linkSwitchRefused) {
        m_linkSwitches.removeFirst();
        startExtraction();
        return;
    }
    m_consoleSuccess = m_consoleSuccess || last.success;
    if (!last.errorText.isEmpty()) {
        consoleFailed(last.errorText);
        return;
    }
    // Success needs both the closing line and a clean exit: a program that crashed, was killed
    // or failed after its last message never counts as done.
    const QString problem = ConsoleOutputParser::endingProblem(m_consoleSuccess, crashed, exitCode);
    if (!problem.isEmpty()) {
        consoleFailed(problem);
        return;
    }
    QString linkProblem;
    if (!verifyLinks(&linkProblem)) {
        qCWarning(lcDecompressor) << linkProblem;
        consoleFailed(linkProblem);
        return;
    }
    if (moveStaged())
        succeed();
}

void Decompressor::onListingEnded()
{
    m_listing.finish();
    for (const ConsoleListing::Entry &entry : m_listing.entries()) {
        if (entry.reparsePoint) {
            consoleFailed(QStringLiteral("Unsupported link in archive: ") + entry.item.path);
            return;
        }
    }
    m_linkNames = m_listing.unlistedTargets();
    if (m_linkNames.isEmpty()) {
        checkAndExtract();
        return;
    }
    if (m_listing.dataSize(m_linkNames) > kMaxLinkData) {
        consoleFailed(QStringLiteral("Could not read the link targets of the archive"));
        return;
    }
    // "--" also ends "@listfile" parsing, so no name is taken for a switch or a list file.
    QStringList arguments{QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("-spd"), QStringLiteral("--"),
                          QFileInfo(m_archive).absoluteFilePath()};
    arguments << m_linkNames;
    m_linkData.clear();
    startConsole(arguments, ConsolePhase::LinkTargets, true);
}

void Decompressor::checkAndExtract()
{
    Lib7z::ExtractionCheck check(m_destination);
    for (const ConsoleListing::Entry &entry : m_listing.entries()) {
        if (!check.add(entry.item))
            break;
    }
    if (!check.finish()) {
        qCWarning(lcDecompressor).noquote() << check.problem();
        consoleFailed(check.problem());
        return;
    }
    m_plannedLinks = check.links();
    // Our check has passed every link; 7-Zip's own rules would drop safe ones (a target that
    // climbs with "..", or passes through another link). "-snld20" turns them off in 7-Zip 25
    // and later, "-snld" in 21 to 24; older programs have no such rules and know neither.
    m_linkSwitches = m_plannedLinks.isEmpty() ? QStringList{QString()}
                                              : QStringList{QStringLiteral("-snld20"), QStringLiteral("-snld"), QString()};
    // Links already in the folder where the archive puts its own items go first, so that no
    // program can write through them, and so do files where it puts folders.
    QString problem;
    if (!check.removeReplaced(&problem)) {
        qCWarning(lcDecompressor).noquote() << problem;
        consoleFailed(problem);
        return;
    }
    startExtraction();
}

void Decompressor::startExtraction()
{
    m_linkSwitchRefused = false;
    QStringList arguments = m_consoleArguments;
    if (!m_outputFolder.isEmpty()) {
        // Below a held folder (a path through a descriptor of this process) nothing may be
        // written by a name that could lead elsewhere meanwhile.
        if (VantelSDK::HeldFolder::splitHead(m_destination, nullptr, nullptr) && !prepareStaging())
            return;
        arguments << QStringLiteral("-o") + unpackedFolder();
    }
    if (!m_linkSwitches.constFirst().isEmpty())
        arguments << m_linkSwitches.constFirst();
    arguments << QStringLiteral("--") << QFileInfo(m_archive).absoluteFilePath();
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::ConsoleExtract, m_destination);
    m_phase = ConsolePhase::Extracting;
    m_parser = ConsoleOutputParser();
    m_consoleSuccess = false;
    m_process.start(m_consoleProgram, arguments, m_outputFolder.isEmpty() ? QString() : unpackedFolder());
}

QString Decompressor::unpackedFolder() const
{
    return m_stagingFd >= 0 ? VantelSDK::HeldFolder::pathOf(m_stagingFd) : m_destination;
}

bool Decompressor::prepareStaging()
{
    if (m_stagingFd >= 0)
        return true; // a second start, without a switch the program refused
    const auto failed = [this](const QString &what) {
        const QString message = QStringLiteral("Can't prepare the unpack into %1: %2 (%3)")
                                    .arg(m_destination, what, QString::fromLocal8Bit(std::strerror(errno)));
        qCWarning(lcDecompressor).noquote() << message;
        m_phase = ConsolePhase::Extracting;
        consoleFailed(message);
        return false;
    };
    if (m_destinationFd < 0)
        m_destinationFd = VantelSDK::HeldFolder::openFolder(m_destination);
    if (m_destinationFd < 0)
        return failed(QStringLiteral("the folder cannot be opened"));
    // What an unpack that never ended left of its own goes first.
    for (const QByteArray &name : entriesOf(m_destinationFd)) {
        if (name.startsWith(kStagingPrefix))
            VantelSDK::OwnFolder::removeEntry(m_destinationFd, name);
    }
    m_stagingName = kStagingPrefix + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    if (::mkdirat(m_destinationFd, m_stagingName.constData(), 0700) != 0)
        return failed(QStringLiteral("its unpack folder cannot be made"));
    m_stagingFd = ::openat(m_destinationFd, m_stagingName.constData(), kFolderFlags);
    if (m_stagingFd < 0) {
        const int code = errno;
        VantelSDK::OwnFolder::removeEntry(m_destinationFd, m_stagingName);
        errno = code;
        return failed(QStringLiteral("its unpack folder cannot be opened"));
    }
    return true;
}

bool Decompressor::moveStaged()
{
    if (m_stagingFd < 0)
        return true;
    QString blocked;
    QString error;
    const bool moved = moveEntries(m_stagingFd, m_destinationFd, QString(), &blocked, &error);
    removeStaging();
    if (moved)
        return true;
    m_phase = ConsolePhase::None;
    if (!blocked.isEmpty()) {
        const QString folder = QDir(m_destination).filePath(blocked);
        qCWarning(lcDecompressor).noquote() << "Not unpacked through" << folder
                                            << ": something other than a folder stands in its place";
        m_errors << QLatin1String(ArchiveController::LinkInWayMarker) << folder;
    } else {
        qCWarning(lcDecompressor).noquote() << "Can't move the unpacked files into place:" << error;
        m_errors << QStringLiteral("Can't move the unpacked files into place: ") + error;
    }
    runNextStage();
    return false;
}

void Decompressor::removeStaging()
{
    if (m_stagingFd < 0)
        return;
    ::close(m_stagingFd);
    m_stagingFd = -1;
    VantelSDK::OwnFolder::removeEntry(m_destinationFd, m_stagingName);
}

bool Decompressor::verifyLinks(QString *message) const
{
    // Every link on disk must be one the check planned, with its target: anything else the
    // program made of an item is taken away.
    bool ok = true;
    for (const ConsoleListing::Entry &entry : m_listing.entries()) {
        QString relative;
        if (!Lib7z::EntryPath::relative(entry.item.path, &relative) || relative.isEmpty())
            continue;
        const QByteArray encoded = QFile::encodeName(unpackedFolder() + QLatin1Char('/') + relative);
        struct stat st;
        if (::lstat(encoded.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        QByteArray buffer(4097, '\0');
        const ssize_t size = ::readlink(encoded.constData(), buffer.data(), size_t(buffer.size()));
        const QString target = size > 0 ? QFile::decodeName(buffer.left(int(size))) : QString();
        const auto planned = m_plannedLinks.constFind(relative);
        if (planned == m_plannedLinks.cend() || *planned != target) {
            ::unlink(encoded.constData());
            if (ok)
                *message = QStringLiteral("Unsafe link in archive: ") + relative + QStringLiteral(" -> ") + target;
            ok = false;
        }
    }
    return ok;
}

bool Decompressor::isNoSpaceError(const QString &consoleError)
{
    static const QRegularExpression code(QStringLiteral("ERRNO\\s*=\\s*(\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = code.match(consoleError);
    if (!m.hasMatch())
        return false;
    const int error = m.captured(1).toInt();
    return error == ENOSPC || error == EDQUOT;
}

QString Decompressor::unfinishedFile() const
{
    // The program writes the items in the order of the listing: the first file that is not whole
    // on disk is the one it was writing.
    const QString folder = unpackedFolder();
    for (const ConsoleListing::Entry &entry : m_listing.entries()) {
        QString relative;
        if (entry.item.kind != Lib7z::ArchiveItem::Kind::File || !entry.item.sizeDefined
            || !Lib7z::EntryPath::relative(entry.item.path, &relative) || relative.isEmpty())
            continue;
        struct stat st;
        const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + relative);
        if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || quint64(st.st_size) < entry.item.size)
            return QDir(m_destination).filePath(relative);
    }
    return m_destination;
}

void Decompressor::consoleFailed(const QString &message)
{
    if (m_ended || m_phase == ConsolePhase::None)
        return;
    const bool diskFull = m_phase == ConsolePhase::Extracting && isNoSpaceError(message);
    // Named before the staging folder, which holds what the program wrote, goes.
    const QString file = diskFull ? unfinishedFile() : QString();
    m_phase = ConsolePhase::None;
    m_process.stop();
    removeStaging();
    if (diskFull) {
        // Told the same way as the in-process stage tells it, whatever failed before.
        qCWarning(lcDecompressor).noquote() << message;
        m_errors = QStringList{QLatin1String(ArchiveController::GaveUpMarker), file,
                               QLatin1String(ArchiveController::NoDiskSpaceText)}
            + m_errors;
        m_stageQueue.clear();
    } else if (!message.isEmpty() && !m_errors.contains(message)) {
        m_errors << message;
    }
    runNextStage();
}

} // namespace Vantel
