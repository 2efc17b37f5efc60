/*
 * Forwards EngineLibrary's static calls to one shared LateLibrary, and keeps an extraction's stop
 * flag and stopper under one mutex, so a stop asked for before or during the extraction reaches
 * it.
 */
#include "engine/enginelibrary.h"

#include "utils/latelibrary.h"

namespace {

LateLibrary &library()
{
    static LateLibrary library("libZivivodeEngine.so", "zivivodeEngineLibrary", "engine library");
    return library;
}

} // namespace

EngineLibrary::~EngineLibrary() = default;

void ExtractionStop::stop()
{
    QMutexLocker locker(&m_mutex);
    m_stopped = true;
    if (m_stopper)
        m_stopper();
}

bool ExtractionStop::isStopped() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopped;
}

void ExtractionStop::setStopper(std::function<void()> stopper)
{
    // The stopper runs with the mutex held, so it must not call back into this object, or it
    // deadlocks. In return, once an empty stopper is set, the old one is no longer running.
    QMutexLocker locker(&m_mutex);
    m_stopper = std::move(stopper);
    if (m_stopped && m_stopper)
        m_stopper();
}

QString EngineLibrary::path()
{
    return library().path();
}

EngineLibrary *EngineLibrary::instance()
{
    return static_cast<EngineLibrary *>(library().object());
}

bool EngineLibrary::isOpen()
{
    return library().isOpen();
}

QString EngineLibrary::errorString()
{
    return library().errorString();
}
