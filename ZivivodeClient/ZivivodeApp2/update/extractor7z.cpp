#include "extractor7z.h"

#include "engine/enginelibrary.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExtractor7z, "Extractor7z")

Extractor7z::Extractor7z(QObject *parent) : QObject(parent) {}

Extractor7z::~Extractor7z()
{
    m_stop = true;
}

void Extractor7z::setPaths(const QString &archivePath, const QString &targetFolder)
{
    m_archivePath = archivePath;
    m_targetFolder = targetFolder;
}

void Extractor7z::setLogProgress(bool logProgress)
{
    m_logProgress = logProgress;
}

bool Extractor7z::start()
{
    m_paused = false;
    EngineLibrary *engine = EngineLibrary::instance();
    if (!engine) {
        qCDebug(lcExtractor7z).noquote() << "[Exractor7z]: No engine library:" << EngineLibrary::errorString();
        return false;
    }
    QString message;
    switch (engine->extract7z(m_archivePath, m_targetFolder,
                              [this](qint64 done, qint64 total) { return onProgress(done, total) != 0; }, &message)) {
    case EngineLibrary::Extraction::Done:
        return true;
    case EngineLibrary::Extraction::Unreadable:
        qCDebug(lcExtractor7z).noquote() << QStringLiteral("[Exractor7z]: Can't open file %1. Abort!").arg(m_archivePath);
        return false;
    case EngineLibrary::Extraction::Unsupported:
        qCDebug(lcExtractor7z).noquote() << QStringLiteral("[Exractor7z]: Archive %1 isn't supported. Abort!").arg(m_archivePath);
        return false;
    case EngineLibrary::Extraction::Failed:
        break;
    }
    qCDebug(lcExtractor7z) << "[Exractor7z]: Extraction thows exception";
    qCDebug(lcExtractor7z).noquote() << "[Exractor7z]: " << message;
    // A stopped extraction has left only part of the archive behind: not a success.
    if (m_stop)
        qCDebug(lcExtractor7z) << "[Exractor7z]: Extraction stopped part-way";
    return false;
}

void Extractor7z::stop()
{
    m_stop = true;
}

void Extractor7z::pause()
{
    m_paused = true;
}

void Extractor7z::resume()
{
    m_paused = false;
}

int Extractor7z::onProgress(qint64 done, qint64 total)
{
    if (m_logProgress)
        qCDebug(lcExtractor7z).nospace() << "Progress: " << (total > 0 ? done * 100 / total : 0) << "%";
    m_done = done;
    m_total = total;
    emit progressChanged(done, total);
    emit progressChanged(done);
    QCoreApplication::processEvents();
    return m_stop ? 1 : 0;
}
