#pragma once

#include "zivivodeapp_export.h"

#include <QString>

#include <functional>

class QObject;

namespace Vantel {
class WebGameRequestInterceptor;
} // namespace Vantel

// What the launcher asks of the embedded browser's libraries, which the first window does not
// need: its profile. They live in a library of their own, libZivivodeBrowser.so beside the
// launcher's libraries, opened by open() once the first window has been drawn, or by the first
// call of instance() before that; it stays open for the rest of the run. QML documents that show
// web views import the browser's QML module themselves.
class ZIVIVODEAPP_EXPORT BrowserLibrary
{
public:
    virtual ~BrowserLibrary();

    // The browser's default profile (a QQuickWebEngineProfile) set up for the launcher: every
    // request passes `interceptor`, the user agent is `userAgent`, the HTTP cache is emptied.
    virtual QObject *defaultProfile(Vantel::WebGameRequestInterceptor *interceptor, const QString &userAgent) = 0;
    virtual void setAcceptLanguage(QObject *profile, const QString &languages) = 0;
    // Requests of `profile` no longer pass the interceptor.
    virtual void releaseProfile(QObject *profile) = 0;

    // The library's one instance, opened now unless it is open; null when it cannot be opened
    // (errorString() says why).
    static BrowserLibrary *instance();
    static bool open() { return instance() != nullptr; }
    static bool isOpen();
    static QString errorString();
    // Runs `done` on the GUI thread once the library's opening has ended, opened or not (see
    // LateLibrary::whenOpened).
    static void whenOpened(QObject *context, std::function<void()> done);
};
