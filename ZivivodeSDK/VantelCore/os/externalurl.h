#pragma once

#include "vantelcore_export.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace VantelSDK {

// Hands an address to the desktop's handler of its scheme (the user's browser for web pages):
// `xdg-open` with the environment the user started the launcher with. Once installed, the
// addresses QDesktopServices opens (QML's Qt.openUrlExternally included) take the same road.
class VANTELCORE_EXPORT ExternalUrl : public QObject
{
    Q_OBJECT

public:
    using FailureHandler = std::function<void(const QString &reason)>;
    using OpenedHandler = std::function<void()>;

    // False when the address cannot be handed over (no scheme, no handler program, or the
    // handler QDesktopServices has for the scheme refused it). A handler program that ends in
    // failure later calls `onFailure` on this thread, unless `context` is gone by then; one that
    // ends in success (the desktop has opened the address) calls `onOpened` the same way. Another
    // handler that QDesktopServices has for the scheme counts as opening it at once.
    static bool open(const QUrl &url, QObject *context = nullptr, FailureHandler onFailure = {},
                     OpenedHandler onOpened = {});

    // Makes this road QDesktopServices' handler of the usual schemes (again, when another took
    // them meanwhile). Call once the application object exists.
    static void install();

    // The schemes install() takes over.
    static QStringList schemes();

private:
    explicit ExternalUrl(QObject *parent = nullptr);
    static bool run(const QUrl &url, QObject *context, const FailureHandler &onFailure, const OpenedHandler &onOpened);

private slots:
    void openFromDesktopServices(const QUrl &url);
};

} // namespace VantelSDK
