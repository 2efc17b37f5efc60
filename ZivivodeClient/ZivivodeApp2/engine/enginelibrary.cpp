#include "engine/enginelibrary.h"

#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcEngineLibrary, "EngineLibrary")

namespace {

const char EntryPoint[] = "zivivodeEngineLibrary";

QMutex mutex;
EngineLibrary *opened = nullptr;
QString failure;

} // namespace

EngineLibrary::~EngineLibrary() = default;

QString EngineLibrary::path()
{
    // Beside this library, wherever the program or a test loaded it from.
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void *>(&EngineLibrary::path), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/libZivivodeEngine.so");
}

EngineLibrary *EngineLibrary::instance()
{
    QMutexLocker locker(&mutex);
    if (opened || !failure.isEmpty())
        return opened;
    QLibrary library(path());
    using Entry = EngineLibrary *(*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(EntryPoint));
    if (!entry) {
        failure = library.errorString();
        qCCritical(lcEngineLibrary).noquote() << "Cannot open the engine library:" << failure;
        return nullptr;
    }
    // Never unloaded: the QLibrary going out of scope leaves the library open.
    opened = entry();
    qCInfo(lcEngineLibrary).noquote() << "Engine library open:" << library.fileName();
    return opened;
}

bool EngineLibrary::isOpen()
{
    QMutexLocker locker(&mutex);
    return opened != nullptr;
}

QString EngineLibrary::errorString()
{
    QMutexLocker locker(&mutex);
    return failure;
}
