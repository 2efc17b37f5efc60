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
