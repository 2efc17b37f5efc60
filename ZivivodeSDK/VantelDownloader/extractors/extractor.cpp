/*
 * Runs one extraction job to its end inside start(), which picks the unpacker by type number. The
 * tar and 7z helpers only return a result and an error text; start() alone turns that into the
 * closing signal, so a run ends with exactly one success() or error(). Both helpers need the
 * Transactor, which is held through a guarded pointer and tested before use. A failed unpacking
 * also puts the set-aside launcher program back.
 */
#include "extractors/extractor.h"

#include "extractors/extractor7z.h"
#include "extractors/tarextractor.h"
#include "transactor/transactor.h"

#include <QFile>
#include <QLoggingCategory>

#include <memory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtractor, "Extractor")

namespace {

// The launcher program, and the copy a replacement of it leaves in the base folder.
const QString kLauncherName = QStringLiteral("zivivode");

} // namespace

Extractor::Extractor(Transactor *transactor, int type, const QString &fileName, const QString &destination,
                     QObject *parent)
    : QObject(parent)
    , m_transactor(transactor)
    , m_type(type)
    , m_fileName(fileName)
    , m_destination(destination)
{
}

// Blocks the calling thread until the archive is unpacked or has failed. m_failed is set before
// error() is emitted, so a directly connected receiver, or the caller afterwards, already sees
// hasFailed() as true.
void Extractor::start()
{
    qCDebug(lcExtractor) << "[Extractor] start extract";
    qCDebug(lcExtractor) << "Extractor start fileName = " << m_fileName << " to = " << m_destination;
    QString errorText;
    bool ok = false;
    switch (m_type) {
    case Tar:
        ok = _extractTar(&errorText);
        break;
    case SevenZip:
        ok = _extract7z(&errorText);
        break;
    case TarBz2:
        // Bz2 and TarBz2 return here before anything is written, so they skip the launcher restore
        // that the other failures go through.
        m_failed = true;
        emit error(tr("TAR BZ2 not supported "));
        qCDebug(lcExtractor) << "Extractor finish fileName = " << m_fileName;
        return;
    case Bz2:
        m_failed = true;
        emit error(tr("BZ2 not supported "));
        qCDebug(lcExtractor) << "Extractor finish fileName = " << m_fileName;
        return;
    default:
        // Zip (0) and TarGz (1) have no case of their own and end here, like any unknown number.
        errorText = QStringLiteral("not implemented");
        break;
    }
    if (ok) {
        qCDebug(lcExtractor) << "Extractor finish fileName = " << m_fileName;
        emit success();
        return;
    }
    _restoreOldLauncher();
    m_failed = true;
    emit error(errorText);
    qCDebug(lcExtractor) << "Extractor error " << errorText << " to = " << m_destination;
}

bool Extractor::_extractTar(QString *errorText)
{
    // The job owns the file that openFile() returns; it is freed on every path out of this method.
    std::unique_ptr<QFile> file(m_transactor ? m_transactor->openFile(m_fileName) : nullptr);
    if (!file) {
        *errorText = QStringLiteral("source tar not found");
        return false;
    }
    TarExtractor reader(m_transactor);
    connect(&reader, &TarExtractor::progress, this, &Extractor::onExtractProgress);
    // The folder is passed on with a closing slash: "/a/b" becomes "/a/b/", and "/a/b/" stays as
    // it is.
    QString outDir = m_destination;
    if (!outDir.endsWith(QLatin1Char('/')))
        outDir += QLatin1Char('/');
    const bool ok = reader.extract(file.get(), outDir);
    file->close();
    if (!ok)
        *errorText = QStringLiteral("tar extraction error");
    return ok;
}

bool Extractor::_extract7z(QString *errorText)
{
    qCDebug(lcExtractor) << "[Extractor] Start extract 7z arc.";
    if (!m_transactor) {
        *errorText = QStringLiteral("not implemented");
        return false;
    }
    // The unpacker works on plain paths, so both names are first resolved by the Transactor; an
    // empty result for either one ends the job before anything is opened.
    const QString destination = m_transactor->confinedFileName(m_destination);
    const QString fileName = m_transactor->confinedFileName(m_fileName);
    qCDebug(lcExtractor) << "Real destination: " << destination;
    qCDebug(lcExtractor) << "Real file name: " << fileName;
    if (destination.isEmpty() || fileName.isEmpty()) {
        *errorText = QStringLiteral("Can't open file: %1. Abort!").arg(m_fileName);
        return false;
    }
    Extractor7z extractor;
    // progressChanged has a one- and a two-argument form, so the overload must be named. Only the
    // done count is passed on; the total is dropped.
    connect(&extractor, qOverload<qint64, qint64>(&Extractor7z::progressChanged), this,
            [this](qint64 done, qint64) { emit onExtractProgress(done); });
    extractor.setTransactor(m_transactor);
    extractor.setPaths(fileName, destination);
    if (extractor.start())
        return true;
    *errorText = extractor.errorText();
    return false;
}

// Without an "old_zivivode" copy in the base folder this does nothing, so it can run after any
// failure, whether or not the archive held the launcher.
void Extractor::_restoreOldLauncher()
{
    const QString oldCopy = Transactor::applicationPath + QStringLiteral("/old_") + kLauncherName;
    if (!QFile::exists(oldCopy))
        return;
    const QString launcher = Transactor::applicationPath + QLatin1Char('/') + kLauncherName;
    // QFile::rename() does not overwrite an existing file, so the present launcher has to go
    // first.
    if (QFile::exists(launcher))
        QFile::remove(launcher);
    const bool res = QFile::rename(oldCopy, launcher);
    qCDebug(lcExtractor) << "old_zivivode_file_name" << oldCopy << "file_path" << launcher << "res" << res
                         << "file_path2" << launcher;
}

} // namespace Vantel
