#include "archive/archivecontroller.h"

#include "archive/compressor.h"
#include "archive/decompressor.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcController, "ArchiveController")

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
