#include "archive/archivecontroller.h"

#include "archive/archivevolumes.h"
#include "archive/compressor.h"
#include "archive/consolelisting.h"
#include "archive/consolerun.h"
#include "archive/decompressor.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/progresscb.h"
#include "archive/sevenzipprogram.h"

#include <QDir>
#include <QEventLoop>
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

    QEventLoop loop;
    QEventLoop *outerLoop = m_extractLoop;
    m_extractLoop = &loop;
    auto *decompressor = new Decompressor(&loop);
    decompressor->setInactivityTimeout(m_consoleTimeoutMs);
    connect(decompressor, &Decompressor::finished, &loop, [this, &loop] {
        if (m_extractEnded)
            return;
        m_extractEnded = true;
        // The success signal goes first, so its receivers run before the loop is told to quit.
        emit extractSuccess();
        m_extractResult = true;
        loop.quit();
    });
    connect(decompressor, &Decompressor::error, &loop, [this, &loop](const QStringList &errors) {
        if (m_extractEnded)
            return;
        m_extractEnded = true;
        qCDebug(lcController) << "extraction finished with errors" << errors;
        emit extractError(errors);
        loop.quit();
    });
    connect(decompressor, &Decompressor::progress, &loop, [this, &progress](double percents) {
        if (progress && !m_extractEnded)
            progress(percents);
    });
    const QString destination = QFileInfo(outDir).absoluteFilePath();
    QTimer::singleShot(0, decompressor, [decompressor, archive, destination, stages] {
        decompressor->extract(archive, destination, stages);
    });
    loop.exec();
    m_extractLoop = outerLoop;
    delete decompressor; // stops a stage that is still running before the loop goes
    return m_extractResult;
}

void ArchiveController::stop()
{
    if (!m_extractLoop || m_extractEnded)
        return;
    m_extractEnded = true;
    m_extractResult = false;
    qCDebug(lcController) << "extraction stopped";
    emit extractError({QStringLiteral("Extraction stopped")});
    m_extractLoop->quit();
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
    QEventLoop loop;
    bool listed = false;
    QString failure;
    connect(&run, &ConsoleRun::output, &loop, [&listing](const QByteArray &bytes) { listing.feed(bytes); });
    connect(&run, &ConsoleRun::ended, &loop, [&](int exitCode, bool crashed) {
        listed = exitCode == 0 && !crashed;
        if (!listed)
            failure = QStringLiteral("7-Zip could not list the archive (exit code %1)").arg(exitCode);
        loop.quit();
    });
    connect(&run, &ConsoleRun::failedToStart, &loop, [&] {
        failure = QStringLiteral("Failed to start. Check is 7z exist");
        loop.quit();
    });
    connect(&run, &ConsoleRun::stalled, &loop, [&] {
        failure = QStringLiteral("7-Zip stopped responding");
        loop.quit();
    });
    // "--" keeps a name that starts with "-" from being read as a switch or a list file.
    QTimer::singleShot(0, &run, [&run, program, archive] {
        run.start(program,
                  {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"), QStringLiteral("-sccUTF-8"),
                   QStringLiteral("--"), QFileInfo(archive).absoluteFilePath()},
                  QString());
    });
    loop.exec();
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

    QEventLoop loop;
    connect(compressor, &Compressor::finished, &loop, [this, &loop] {
        m_createResult = true;
        emit createArchiveSuccess();
        loop.quit();
    });
    connect(compressor, &Compressor::progress, &loop, [&progress](int percents) {
        if (progress)
            progress(double(percents));
    });
    connect(compressor, &Compressor::error, &loop, [this, &loop](const QStringList &errors) {
        qCDebug(lcController) << "compression finished with errors" << errors;
        emit createArchiveError(errors);
        loop.quit();
    });
    QTimer::singleShot(0, compressor, [compressor, archiveName, workingFolder] {
        compressor->start(archiveName, workingFolder);
    });
    loop.exec();
    // Nothing may keep writing volumes once the caller has its answer.
    delete compressor;
    if (progress)
        progress(100.0);
    return m_createResult;
}

} // namespace Vantel
