#pragma once

#include "zivivodeapp_export.h"

#include <QMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class InstallEngine;
class QObject;

namespace VantelSDK {
class IHttpApiRequester;
} // namespace VantelSDK

// What the launcher asks of the libraries the first window does not need: the installation engine
// (BitTorrent, HTTP pool, patching) and the archive code. They live in a library of their own,
// libZivivodeEngine.so beside the launcher's libraries, opened by open() once the first window
// has been drawn, or by the first call of instance() before that (from any thread); it stays
// open for the rest of the run.
// Lets another thread stop an EngineLibrary::extractArchive call: before it begins, while it
// runs, or after (then it does nothing).
class ZIVIVODEAPP_EXPORT ExtractionStop
{
public:
    void stop();
    bool isStopped() const;
    // For the engine: `stopper` ends the extraction under way (called at once when stopped
    // already); an empty one is set when it has ended.
    void setStopper(std::function<void()> stopper);

private:
    mutable QMutex m_mutex;
    std::function<void()> m_stopper;
    bool m_stopped = false;
};

class ZIVIVODEAPP_EXPORT EngineLibrary
{
public:
    enum class Extraction { Done, Unreadable, Unsupported, Failed };

    virtual ~EngineLibrary();

    virtual InstallEngine *createInstallEngine(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                                               QObject *parent) = 0;
    // Puts the game folder back when an update of it did not end (the process ended before it was
    // over): `found` tells whether there was one, `failures` names the files that could not be put
    // back (then the game is neither build). Waits while a transaction of this process works on
    // the folder; `busy` when another process holds it (nothing was done). `refused` says why a
    // journal found was not trusted, `lockError` why the folder could not be locked: nothing was put
    // back then. A transaction that had succeeded when it was cut short is ended instead
    // (`concluded`): the game is its new build. Any thread; quick when there is nothing to put back.
    struct Recovery
    {
        bool found = false;
        QStringList failures;
        bool busy = false;
        QString refused;
        QString lockError;
        bool concluded = false;
    };
    virtual Recovery recoverGameFolder(const QString &gameFolder) = 0;

    // Extracts any archive the engine reads into `target` (the archive controller; `stage` is its
    // stage name, empty for the default). `stop`, when given, can end it from another thread (it
    // then fails).
    virtual bool extractArchive(const QString &archive, const QString &target, const QString &stage,
                                ExtractionStop *stop = nullptr) = 0;
    // Extracts a 7z archive through the Lib7z interface on the calling thread. `progress` is told
    // done and total bytes and answers true to stop; `message` gets the reason of a failure.
    virtual Extraction extract7z(const QString &archive, const QString &target,
                                 const std::function<bool(qint64, qint64)> &progress, QString *message) = 0;

    // The library's one instance, opened now unless it is open; null when it cannot be opened
    // (errorString() says why).
    static EngineLibrary *instance();
    static bool open() { return instance() != nullptr; }
    static bool isOpen();
    static QString errorString();
    // The library's file.
    static QString path();
};
