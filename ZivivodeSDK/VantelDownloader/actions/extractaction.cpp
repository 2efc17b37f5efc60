#include "actions/extractaction.h"

#include "analytics/eventstracker.h"
#include "archive/archivecontroller.h"
#include "archive/archivevolumes.h"
#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/progresscb.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QVariantMap>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtract, "ExtractAction")

namespace {

const QString kTag = QStringLiteral("ExtractAction");
const QString kLockedMarker = QStringLiteral("##$$##");

class ListingProgress : public ProgressCB
{
public:
    bool onProgress(qint64, qint64) override { return true; }
    bool onFileLocked(const QString &, const QList<Lib7z::LockHolder> &) override { return false; }
    bool onNoDiskSpace(const QString &) override { return false; }
};

// The files an archive put into `folder`, as its listing names them; the listing of a split archive
// reads all its volumes.
QStringList unpackedFiles(const QString &archive, const QString &folder)
{
    QStringList files;
    QStringList volumes;
    QString volumeError;
    if (!ArchiveVolumes::collect(archive, &volumes, &volumeError)) {
        qCWarning(lcExtract).noquote() << "Can't list" << archive << ":" << volumeError;
        return files;
    }
    ListingProgress progress;
    QVector<Lib7z::ArchiveEntry> entries;
    bool listed = false;
    if (volumes.size() == 1) {
        QFile file(volumes.first());
        listed = file.open(QIODevice::ReadOnly) && Lib7z::extractOrList(&progress, &file, nullptr, QString(), &entries);
    } else {
        listed = Lib7z::extractOrList(&progress, nullptr, &volumes, QString(), &entries);
    }
    if (!listed) {
        qCWarning(lcExtract) << "Can't list" << archive << ": its files will not count as installed";
        return files;
    }
    for (const Lib7z::ArchiveEntry &entry : qAsConst(entries)) {
        QString relative;
        if (!entry.isDirectory && Lib7z::EntryPath::relative(entry.path, &relative) && !relative.isEmpty())
            files << QDir(folder).filePath(relative);
    }
    return files;
}

} // namespace

ExtractAction::ExtractAction(Transactor *transactor, const QString &type, const QString &archive,
                             const QString &targetFolder, const QString &stages)
    : Action(transactor, type)
    , m_stages(stages)
    , m_controller(new ArchiveController(this))
{
    QString reason;
    m_archive = transactor->confinedFileName(archive, &reason);
    if (m_archive.isEmpty())
        m_refusedReason = reason;
    m_targetFolder = transactor->confinedFileName(targetFolder, &reason);
    if (m_targetFolder.isEmpty() && m_refusedReason.isEmpty())
        m_refusedReason = reason;
}

bool ExtractAction::isSync() const { return false; }

QString ExtractAction::firstVolumeName(const QString &archive)
{
    const int at = archive.lastIndexOf(QLatin1String(".7z"));
    if (at < 0)
        return QString();
    const QString lastPart = archive.mid(archive.lastIndexOf(QLatin1Char('.')) + 1);
    QString name = archive.left(at) + QStringLiteral("-1.7z");
    if (lastPart != QLatin1String("7z"))
        name += archive.mid(at + 3);
    return name;
}

void ExtractAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    qCInfo(lcExtract) << "start extract" << m_archive << "to" << m_targetFolder;
    t->setPhase(QStringLiteral("Unpacking"));
    if (!m_refusedReason.isEmpty()) {
        qCCritical(lcExtract).noquote() << "Can't extract:" << m_refusedReason;
        _fail(tr("Can't extract. %1").arg(m_refusedReason));
        return;
    }
    QString archive = m_archive;
    if (!QFile(archive).open(QIODevice::ReadOnly)) {
        const QString firstVolume = firstVolumeName(archive);
        if (!firstVolume.isEmpty()) {
            archive = firstVolume;
            qCDebug(lcExtract) << "filename" << archive << "to" << m_targetFolder;
        }
    }
    if (!QFileInfo::exists(archive)) {
        const QString message = tr("Error, file %1 is not founded").arg(archive);
        qCCritical(lcExtract).noquote() << message;
        _fail(message);
        return;
    }
    connect(m_controller, &ArchiveController::extractError, this, &ExtractAction::_onExtractError);
    connect(m_controller, &ArchiveController::extractSuccess, this, &ExtractAction::_onExtractSuccess);
    if (!isPaused())
        setProgress(0, 0);
    m_running = true;
    m_extracted = archive;
    const QPointer<ExtractAction> self(this);
    m_controller->extractArchive(archive, m_targetFolder, m_stages, [self](double percent) {
        if (!self || !self->transactor())
            return;
        Transactor *t = self->transactor();
        const qint64 total = t->totalExtractedSize();
        const int count = std::max(1, t->getExtractionActionCount());
        self->setProgress(qint64(double(total) * percent / (double(count) * 100.0)), total);
    });
    if (self)
        m_running = false;
}

void ExtractAction::_onExtractSuccess()
{
    m_controller->disconnect(this);
    Transactor *t = transactor();
    if (!t)
        return;
    const qint64 total = t->totalExtractedSize();
    const int count = t->getExtractionActionCount();
    if (count != 0)
        setProgress(total / count, total);
    else if (!isPaused())
        setProgress(0, 0);
    qCDebug(lcExtract) << QStringLiteral("Completed unpacking the file ") << m_archive;
    // What the archive brought may be run by a later install step.
    t->recordInstalledFiles(unpackedFiles(m_extracted, m_targetFolder));
    emit success();
}

void ExtractAction::_onExtractError(const QStringList &errors)
{
    m_controller->disconnect(this);
    if (!transactor())
        return; // stopped: the extraction was cancelled on purpose
    QStringList list = errors;
    if (!list.isEmpty() && list.first() == kLockedMarker) {
        list.removeFirst();
        qCCritical(lcExtract) << "Archive locked error";
        VantelSDK::EventsTracker::instance().trackVantelEvent(
            QStringLiteral("UnpackingBlockedFileError"), QVariantMap{{QStringLiteral("blockProcess"), list}});
    } else {
        qCCritical(lcExtract) << list;
    }
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Unpacking error"));
    emit error(tr("Unpacking error, details in logs."), kTag);
}

void ExtractAction::_fail(const QString &message)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Unpacking error"));
    emit error(message, kTag);
}

void ExtractAction::pause()
{
    qCDebug(lcExtract) << "Can't pause unpacking";
}

void ExtractAction::resume()
{
    qCDebug(lcExtract) << "Can't resume unpacking";
}

void ExtractAction::stop()
{
    Action::stop();
    if (m_running)
        m_controller->stop();
}

} // namespace Vantel
