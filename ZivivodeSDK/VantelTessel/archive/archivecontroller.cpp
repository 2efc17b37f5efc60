#include "archive/archivecontroller.h"

#include "archive/archivevolumes.h"
#include "archive/compressor.h"
#include "archive/consolelisting.h"
#include "archive/consolerun.h"
#include "archive/decompressor.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/progresscb.h"
#include "archive/sevenzipprogram.h"
#include "os/quitawarewait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcController, "ArchiveController")

// A listing reads; it never waits for a file another program holds.
class ListingProgress : public ProgressCB
{
public:
    bool onProgress(qint64, qint64) override { return true; }
    bool onFileLocked(const QString &, const QList<Lib7z::LockHolder> &) override { return false; }
    bool onNoDiskSpace(const QString &) override { return false; }
};

bool listInProcess(const QStringList &volumes, QVector<Lib7z::ArchiveItem> *items)
{
    if (!Lib7z::initLibrary())
        return false;
    ListingProgress progress;
    QVector<Lib7z::ArchiveEntry> entries;
    bool listed = false;
    if (volumes.size() == 1) {
        QFile file(volumes.first());
        listed = file.open(QIODevice::ReadOnly) && Lib7z::extractOrList(&progress, &file, nullptr, QString(), &entries);
    } else {
        listed = Lib7z::extractOrList(&progress, nullptr, &volumes, QString(), &entries);
    }
    if (!listed)
        return false;
    items->clear();
    items->reserve(entries.size());
    for (const Lib7z::ArchiveEntry &entry : qAsConst(entries)) {
        Lib7z::ArchiveItem item;
        item.path = entry.path;
        item.kind = entry.isDirectory ? Lib7z::ArchiveItem::Kind::Directory : Lib7z::ArchiveItem::Kind::File;
        item.sizeDefined = true;
        item.size = entry.uncompressedSize;
        items->append(item);
    }
    return true;
}

} // namespace

ArchiveController::ArchiveController(QObject *parent)
    : QObject(parent)
{
}

void ArchiveController::init()
{
}

void ArchiveController::setChunkSize(qint64 size)
{
    m_chunkSize = size;
}

void ArchiveController::setConsoleTimeout(int milliseconds)
{
    m_consoleTimeoutMs = milliseconds;
}

bool ArchiveController::extractArchive(const QString &archive, const QString &outDir, const QString &stages,
                                       std::function<void(double)> progress)
{
    m_extractResult = false;
    m_extractEnded = false;
    if (!QFileInfo::exists(outDir))
        QDir().mkdir(outDir); // a missing parent is created by the stage setup

    VantelSDK::QuitAwareWait wait;
    VantelSDK::QuitAwareWait *outerWait;
    {
        QMutexLocker locker(&m_extractWaitAccess);
        outerWait = m_extractWait;
        m_extractWait = &wait;
        if (m_cancelled)
            wait.stop();
    }
    auto *decompressor = new Decompressor(wait.context());
    decompressor->setInactivityTimeout(m_consoleTimeoutMs);
    connect(decompressor, &Decompressor::finished, wait.context(), [this, &wait] {
        if (m_extractEnded || wait.end() != VantelSDK::QuitAwareWait::End::Running)
            return;
        m_extractEnded = true;
        // The success signal goes first, so its receivers run before the wait ends.
        emit extractSuccess();
        m_extractResult = true;
        wait.done();
    });
    connect(decompressor, &Decompressor::error, wait.context(), [this, &wait](const QStringList &errors) {
        if (m_extractEnded || wait.end() != VantelSDK::QuitAwareWait::End::Running)
            return;
        m_extractEnded = true;
        qCDebug(lcController) << "extraction finished with errors" << errors;
        emit extractError(errors);
        wait.done();
    });
    connect(decompressor, &Decompressor::progress, wait.context(), [this, &progress](double percents) {
        if (progress && !m_extractEnded)
            progress(percents);
    });
    const QString destination = QFileInfo(outDir).absoluteFilePath();
    QTimer::singleShot(0, decompressor, [decompressor, archive, destination, stages] {
        decompressor->extract(archive, destination, stages);
    });
    const VantelSDK::QuitAwareWait::End end = wait.exec();
    {
        QMutexLocker locker(&m_extractWaitAccess);
        m_extractWait = outerWait;
    }
    delete decompressor; // stops a stage that is still running before the wait goes
    if (!m_extractEnded) {
        m_extractEnded = true;
        m_extractResult = false;
        const QString reason = end == VantelSDK::QuitAwareWait::End::ApplicationEnding
                ? QStringLiteral("Extraction stopped: the application is ending")
                : QStringLiteral("Extraction stopped");
        qCDebug(lcController).noquote() << reason;
        emit extractError({reason});
    }
    return m_extractResult;
}

void ArchiveController::stop()
{
    QMutexLocker locker(&m_extractWaitAccess);
    if (m_extractWait)
        m_extractWait->stop();
}

void ArchiveController::cancel()
{
    QMutexLocker locker(&m_extractWaitAccess);
    m_cancelled = true;
    if (m_extractWait)
        m_extractWait->stop();
}

bool ArchiveController::listArchive(const QString &archive, QVector<Lib7z::ArchiveItem> *items, QString *problem)
{
    items->clear();
    QStringList volumes;
    bool refused = false;
    if (!ArchiveVolumes::collect(archive, &volumes, problem, &refused)) {
        if (refused)
            return false;
        // Named like a volume but not one of a whole set: the file alone, as the console program
        // would read it.
        volumes = QStringList{archive};
    }
    if (listInProcess(volumes, items))
        return true;

    const QString program = SevenZipProgram::path();
    if (program.isEmpty()) {
        *problem = QStringLiteral("The archive cannot be read, and no 7-Zip program is there to list it");
        return false;
    }
    qCDebug(lcController) << "listing with the console program:" << archive;
    ConsoleRun run;
    run.setInactivityTimeout(m_consoleTimeoutMs);
    ConsoleListing listing;
    VantelSDK::QuitAwareWait wait;
    QObject *loop = wait.context();
    bool listed = false;
    QString failure;
    connect(&run, &ConsoleRun::output, loop, [&listing](const QByteArray &bytes) { listing.feed(bytes); });
    connect(&run, &ConsoleRun::ended, loop, [&](int exitCode, bool crashed) {
        listed = exitCode == 0 && !crashed;
        if (!listed)
            failure = QStringLiteral("7-Zip could not list the archive (exit code %1)").arg(exitCode);
        wait.done();
    });
    connect(&run, &ConsoleRun::failedToStart, loop, [&] {
        failure = QStringLiteral("Failed to start. Check is 7z exist");
        wait.done();
    });
    connect(&run, &ConsoleRun::stalled, loop, [&] {
        failure = QStringLiteral("7-Zip stopped responding");
        wait.done();
    });
    // "--" keeps a name that starts with "-" from being read as a switch or a list file.
    QTimer::singleShot(0, &run, [&run, program, archive] {
        run.start(program,
                  {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QStringLiteral("-sccUTF-8"),
                   QStringLiteral("--"), QFileInfo(archive).absoluteFilePath()},
                  QString());
    });
    if (wait.exec() == VantelSDK::QuitAwareWait::End::ApplicationEnding && failure.isEmpty() && !listed)
        failure = QStringLiteral("The listing was stopped: the application is ending");
    run.stop();
    if (!listed) {
        *problem = failure;
        return false;
    }
    listing.finish();
    for (const ConsoleListing::Entry &entry : listing.entries())
        items->append(entry.item);
    return true;
}

bool ArchiveController::createArchive(const QString &folder, const QString &archiveName, const QString &sourceFolder,
                                      std::function<void(double)> progress)
{
    m_createResult = false;
    auto *compressor = new Compressor(this);
    compressor->setSplitVolumes(true);
    compressor->setVolumeSize(m_chunkSize);
    compressor->setInactivityTimeout(m_consoleTimeoutMs);
    const QString workingFolder = QFileInfo(folder).absoluteFilePath();
    if (!QFileInfo::exists(workingFolder))
        QDir().mkdir(workingFolder);
    compressor->setSourceFolder(QFileInfo(sourceFolder).absoluteFilePath());

    VantelSDK::QuitAwareWait wait;
    connect(compressor, &Compressor::finished, wait.context(), [this, &wait] {
        if (wait.end() != VantelSDK::QuitAwareWait::End::Running)
            return;
        m_createResult = true;
        emit createArchiveSuccess();
        wait.done();
    });
    connect(compressor, &Compressor::progress, wait.context(), [&progress](int percents) {
        if (progress)
            progress(double(percents));
    });
    connect(compressor, &Compressor::error, wait.context(), [this, &wait](const QStringList &errors) {
        if (wait.end() != VantelSDK::QuitAwareWait::End::Running)
            return;
        qCDebug(lcController) << "compression finished with errors" << errors;
        emit createArchiveError(errors);
        wait.done();
    });
    QTimer::singleShot(0, compressor, [compressor, archiveName, workingFolder] {
        compressor->start(archiveName, workingFolder);
    });
    if (wait.exec() == VantelSDK::QuitAwareWait::End::ApplicationEnding && !m_createResult) {
        qCDebug(lcController) << "compression stopped: the application is ending";
        emit createArchiveError({QStringLiteral("Compression stopped: the application is ending")});
    }
    // Nothing may keep writing volumes once the caller has its answer.
    delete compressor;
    if (progress)
        progress(100.0);
    return m_createResult;
}

} // namespace Vantel
