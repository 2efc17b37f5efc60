/*
 * Unpacks one archive on the calling thread: start() opens the file, checks its format and hands
 * it to Lib7z together with a callback that is bound to this object. The callback reports back
 * through reportProgress(), which stores the counts and emits them. setPaths() must come before
 * start(). The stop flag is atomic, so stop() may be called from another thread while start() is
 * still busy.
 */
#include "extractors/extractor7z.h"

#include "analytics/eventstracker.h"
#include "archive/lib7z/lib7z.h"
#include "extractors/myextractcallback.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtractor7z, "Extractor7z")

Extractor7z::Extractor7z(QObject *parent)
    : QObject(parent)
{
    Lib7z::initLibrary();
}

Extractor7z::~Extractor7z()
{
    m_stopRequested = true;
}

void Extractor7z::setPaths(const QString &archive, const QString &destination)
{
    m_archive = archive;
    m_destination = destination;
}

void Extractor7z::setTransactor(Transactor *transactor) { m_transactor = transactor; }

void Extractor7z::reportProgress(qint64 done, qint64 total)
{
    // The counts are stored before the signal goes out, so they are current while receivers run.
    m_done = done;
    m_total = total;
    emit progressChanged(done, total);
}

// Returns false only with errorText() set. The format test, the open test and the extraction each
// leave their own text and send one tracker event.
bool Extractor7z::start()
{
    qCDebug(lcExtractor7z) << "[Extractor7z]: Start";
    m_paused = false;
    // Lives on the stack for this one run and reaches the object through the pointer given here.
    MyExtractCallBack callback(this);
    const QFileInfo info(m_archive);
    qCDebug(lcExtractor7z) << "[Extractor7z] Dir: " << info.path();
    qCDebug(lcExtractor7z) << "[Extractor7z] All files: " << QDir(info.path()).entryList(QDir::Files);
    qCDebug(lcExtractor7z) << "[Extractor7z] arc file name: " << m_archive;
    qCDebug(lcExtractor7z) << "[Extractor7z] File exists: " << info.exists();
    QFile file(m_archive);
    // A file that cannot be opened gets one more try after two seconds, during which the thread
    // sleeps. The second result is not looked at here, because the isOpen() test below covers both
    // tries.
    if (!file.open(QIODevice::ReadOnly)) {
        QThread::msleep(2000);
        file.open(QIODevice::ReadOnly);
    }
    if (!file.isOpen() || !file.isReadable()) {
        m_errorText = QStringLiteral("Can't open file: %1. Abort!").arg(m_archive);
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), QStringLiteral("Extractor"),
                                                        QStringLiteral("Can't open file"));
        qCWarning(lcExtractor7z).noquote() << QStringLiteral("[Exractor7z]: Can't open file %1. Abort!").arg(m_archive);
        file.close();
        return false;
    }
    // The format is told from the file name's suffix, not from the content, so an archive with an
    // unknown suffix is refused even though it could be opened.
    if (Lib7z::formatClassId(Lib7z::formatSuffix(m_archive)).isNull()) {
        m_errorText = QStringLiteral("Archive %1 isn't supported").arg(m_archive);
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), QStringLiteral("Extractor"),
                                                        QStringLiteral("Archive isn't supported"));
        qCWarning(lcExtractor7z).noquote() << QStringLiteral("[Exractor7z]: Archive %1 isn't supported. Abort!").arg(m_archive);
        file.close();
        return false;
    }
    // The destination is created only after both checks, so a refused archive leaves no empty
    // folder behind.
    QDir().mkpath(m_destination);
    const bool ok = Lib7z::extractOrList(&callback, &file, nullptr, m_destination, nullptr);
    file.close();
    if (ok)
        return true;
    qCWarning(lcExtractor7z) << "[Exractor7z]: Extraction failed";
    // A stopped extraction comes back from Lib7z as a failure. It is turned into a success with no
    // error text, so the caller cannot tell it from a full unpacking by the result alone;
    // stopRequested() tells them apart.
    if (m_stopRequested) {
        qCDebug(lcExtractor7z) << "[Exractor7z]: stopped on request";
        m_errorText.clear();
        return true;
    }
    m_errorText = QStringLiteral("Extraction of %1 failed").arg(m_archive);
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), QStringLiteral("Extractor"),
                                                    QStringLiteral("Extraction exception"));
    return false;
}

void Extractor7z::stop() { m_stopRequested = true; }
void Extractor7z::pause() { m_paused = true; }
void Extractor7z::resume() { m_paused = false; }

} // namespace Vantel
