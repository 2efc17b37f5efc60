// The engine library's entry point: the one EngineLibrary of the process.

#include "engine/engineadapter.h"
#include "engine/enginelibrary.h"

#include "archive/archivecontroller.h"
#include "lib7z.h"
#include "os/updatejournal.h"
#include "settings/settings.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Passes Lib7z's progress reports on to a caller's function for the length of one extraction.
class ExtractProgress : public Lib7z::ExtractCallback
{
public:
    explicit ExtractProgress(const std::function<bool(qint64, qint64)> &progress) : m_progress(progress) {}

    // Returns 1 when the caller's function answers true, otherwise 0. An empty function is tested
    // for first, since calling one would throw.
    int notifyProgress(qint64 done, qint64 total) override { return m_progress && m_progress(done, total) ? 1 : 0; }

private:
    // A reference, not a copy: the function given to the constructor has to outlive this object.
    const std::function<bool(qint64, qint64)> &m_progress;
};

class Engine final : public EngineLibrary
{
public:
    Engine()
    {
        // Runs with the first call of zivivodeEngineLibrary, whose static is the one Engine made
        // here.
        Lib7z::init();
        // The library's settings object was made by the thread that opened it, which may be a
        // worker without an event loop: it belongs to the application's thread.
        if (QCoreApplication *application = QCoreApplication::instance())
            Vantel::engineSettings.moveToThread(application->thread());
    }

    InstallEngine *createInstallEngine(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent) override
    {
        return new EngineAdapter(std::move(requester), parent);
    }

    Recovery recoverGameFolder(const QString &gameFolder) override
    {
        // Without a journal the folder is not touched and a default Recovery is returned.
        if (gameFolder.isEmpty() || !VantelSDK::UpdateJournal::exists(gameFolder))
            return {};
        const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(gameFolder);
        // Matched to Recovery by position, so the order here has to follow its declaration.
        return {outcome.journalFound, outcome.failures, outcome.busy, outcome.refused, outcome.lockError,
                outcome.concluded};
    }

    bool extractArchive(const QString &archive, const QString &target, const QString &stage,
                        ExtractionStop *stop) override
    {
        Vantel::ArchiveController controller;
        // Set before the blocking call, so that a stop can arrive while it runs; with a null
        // `stop` nothing can cancel it.
        if (stop)
            stop->setStopper([&controller] { controller.cancel(); });
        const bool extracted = controller.extractArchive(archive, target, stage);
        // The stopper refers to the local controller and must be gone before that goes out of
        // scope.
        if (stop)
            stop->setStopper({});
        return extracted;
    }

    // `message` is written only together with Failed, and must not be null then.
    Extraction extract7z(const QString &archivePath, const QString &target,
                         const std::function<bool(qint64, qint64)> &progress, QString *message) override
    {
        QFile archive(archivePath);
        if (!archive.open(QIODevice::ReadOnly))
            return Extraction::Unreadable;
        if (!Lib7z::isSupportedArchive(&archive))
            return Extraction::Unsupported;
        ExtractProgress callback(progress);
        try {
            Lib7z::extractArchive(&archive, target, &callback);
        } catch (const Lib7z::SevenZipException &e) {
            *message = e.message();
            return Extraction::Failed;
        } catch (const std::exception &e) {
            *message = QString::fromLocal8Bit(e.what());
            return Extraction::Failed;
        }
        return Extraction::Done;
    }
};

} // namespace

// The C linkage keeps the exported name unmangled, so it can be looked up by name. The static
// belongs to the library: callers must not delete it.
extern "C" Q_DECL_EXPORT EngineLibrary *zivivodeEngineLibrary()
{
    static Engine engine;
    return &engine;
}
