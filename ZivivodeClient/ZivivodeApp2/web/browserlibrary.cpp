/*
 * Forwards the static calls to one LateLibrary, created on first use, so the launcher reaches the
 * browser without linking it.
 */
#include "web/browserlibrary.h"

#include "utils/latelibrary.h"

#include <utility>

namespace {

LateLibrary &library()
{
    static LateLibrary library("libZivivodeBrowser.so", "zivivodeBrowserLibrary", "browser library");
    return library;
}

} // namespace

BrowserLibrary::~BrowserLibrary() = default;

BrowserLibrary *BrowserLibrary::instance()
{
    // The cast from void * holds because the entry point returns a BrowserLibrary pointer, not one
    // to its derived class.
    return static_cast<BrowserLibrary *>(library().object());
}

bool BrowserLibrary::isOpen()
{
    return library().isOpen();
}

QString BrowserLibrary::errorString()
{
    return library().errorString();
}

void BrowserLibrary::whenOpened(QObject *context, std::function<void()> done)
{
    library().whenOpened(context, std::move(done));
}
