#include "archive/lib7z/lib7z.h"

#include "archive/lib7z/archiveopencallback.h"
#include "archive/lib7z/archivereader.h"
#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/extractioncheck.h"
#include "archive/lib7z/inmultivolstream.h"
#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/parallelextraction.h"
#include "archive/lib7z/progresscb.h"
#include "archive/lib7z/qiodeviceinstream.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <archive.h>

#include <atomic>

namespace Lib7z {
namespace {

QMutex initMutex;
std::atomic<bool> libraryReady{false};

// Oldest libarchive whose 7z, zip and seek handling this layer relies on.
constexpr int kMinimumLibraryVersion = 3006000;

QString stripVolumeNumber(const QString &fileName)
{
    static const QRegularExpression trailing(QStringLiteral("[.0-9]*$"));
    QString name = fileName;
    name.remove(trailing);
    return name;
}

// The one item of a single-stream archive is named after the archive without its suffix.
QString rawItemName(const QString &path)
{
    const QString name = stripVolumeNumber(QFileInfo(path).fileName());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

bool initLibrary()
{
    QMutexLocker lock(&initMutex);
    if (libraryReady)
        return true;
    if (archive_version_number() < kMinimumLibraryVersion) {
        qCWarning(lcLib7z) << "Load 7z library FAIL. " << archive_version_string();
        return false;
    }
    libraryReady = true;
    return true;
}

void setExtractionThreads(int threads)
{
    ParallelExtraction::setThreads(threads);
}

QUuid formatClassId(const QString &suffix)
{
    static const struct
    {
        const char *suffix;
        const char *classId;
    } table[] = {
        {"zip", "{23170F69-40C1-278A-1000-000110010000}"},  {"7z", "{23170F69-40C1-278A-1000-000110070000}"},
        {"gz", "{23170F69-40C1-278A-1000-000110EF0000}"},   {"bz", "{23170F69-40C1-278A-1000-000110020000}"},
        {"tar", "{23170F69-40C1-278A-1000-000110EE0000}"},  {"lzma", "{23170F69-40C1-278A-1000-0001100A0000}"},
    };
    for (const auto &row : table) {
        if (suffix == QLatin1String(row.suffix))
            return QUuid(QLatin1String(row.classId));
    }
    return QUuid();
}

QString formatSuffix(const QString &fileName)
{
    const QString name = stripVolumeNumber(QFileInfo(fileName).fileName());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool extractVolumes(ProgressCB *progress, const QStringList &volumes, const QString &outDir)
{
    if (!libraryReady) {
        qCDebug(lcLib7z) << "Library didn't property init";
        return false;
    }
    return extractOrList(progress, nullptr, &volumes, outDir, nullptr);
}

bool extractOrList(ProgressCB *progress, QIODevice *device, const QStringList *volumes, const QString &outDir,
                   QVector<ArchiveEntry> *entries)
{
    const bool single = device != nullptr;
    if ((!device && !volumes) || (device && volumes && entries)) {
        qCWarning(lcLib7z) << "Extract. Invalid input params";
        return false;
    }
    const bool list = entries != nullptr;
    if (single)
        qCDebug(lcLib7z) << (list ? "List single archive" : "Extract single archive");
    else
        qCDebug(lcLib7z) << (list ? "List multipart archive" : "Extract multipart archive");

    QString suffix;
    QString itemName;
    if (single) {
        const auto *file = qobject_cast<QFileDevice *>(device);
        const QString fileName = file ? file->fileName() : QString();
        suffix = formatSuffix(fileName);
        itemName = rawItemName(fileName);
    } else {
        QSet<QString> suffixes;
        for (const QString &volume : *volumes)
            suffixes.insert(formatSuffix(volume));
        if (suffixes.size() == 1)
            suffix = *suffixes.cbegin();
        else
            qCDebug(lcLib7z) << "invalid archive suffisx " << suffixes;
        if (!volumes->isEmpty())
            itemName = rawItemName(volumes->constFirst());
    }

    if (!list && !QFileInfo(outDir).isDir()) {
        qCWarning(lcLib7z) << "Out dir not exist! " << QFileInfo(outDir).absoluteFilePath();
        return false;
    }

    const QUuid classId = formatClassId(suffix);
    if (classId.isNull()) {
        qCDebug(lcLib7z) << "Invalid format! " << suffix;
        return false;
    }
    ArchiveReader reader(classId, itemName);
    if (!reader.isValid()) {
        qCWarning(lcLib7z) << "Can not get class object";
        return false;
    }

    std::shared_ptr<InStream> stream;
    if (single) {
        stream = std::make_shared<QIODeviceInStream>(device, progress);
    } else {
        auto multi = std::make_shared<InMultiVolStream>(progress);
        if (multi->addVolumes(*volumes) != S_OK) {
            qCWarning(lcLib7z) << "Can not open file as archive";
            return false;
        }
        stream = multi;
    }

    ArchiveOpenCallback openCallback;
    if (reader.Open(stream, &openCallback) != S_OK) {
        qCWarning(lcLib7z) << "Can not open file as archive";
        return false;
    }

    bool result = true;
    if (list) {
        result = reader.List(entries) == S_OK;
    } else {
        // Every item is checked before anything is written.
        ExtractionCheck check(QDir(outDir).absolutePath());
        const HRESULT checked = reader.Check(&check);
        QString problem;
        if (checked != S_OK)
            problem = checked == E_ABORT ? check.problem() : QStringLiteral("Headers Error");
        else
            check.removeReplaced(&problem);
        if (!problem.isEmpty()) {
            qCWarning(lcLib7z).noquote() << problem;
            if (progress)
                progress->onProblem(problem);
            return false;
        }
        // The callback applies the folder times when it goes, after every file is written.
        ExtractCallback callback(progress);
        callback.setOutputFolder(QDir(outDir).absolutePath());
        if (reader.Extract(&callback) != S_OK) {
            qCWarning(lcLib7z) << "Extract Error";
            result = false;
        }
        reader.Close();
    }
    reader.Close();
    return result;
}

} // namespace Lib7z
