#include "os/externalurl.h"

#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcExternalUrl, "ExternalUrl")

namespace {

// The request open() is making, for the handler that QDesktopServices calls on the same thread.
struct Pending
{
    QObject *context = nullptr;
    ExternalUrl::FailureHandler onFailure;
    ExternalUrl::OpenedHandler onOpened;
    bool taken = false;
    bool result = false;
};

thread_local Pending *t_pending = nullptr;

// Addresses may carry keys: the log names the scheme and host only.
QString shown(const QUrl &url)
{
    return url.scheme() + QLatin1String("://") + url.host();
}

} // namespace

ExternalUrl::ExternalUrl(QObject *parent)
    : QObject(parent)
{
}

QStringList ExternalUrl::schemes()
{
    return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"), QStringLiteral("file"),
            QStringLiteral("steam"), QStringLiteral("ftp")};
}

void ExternalUrl::install()
{
    static ExternalUrl *handler = new ExternalUrl(QCoreApplication::instance());
    for (const QString &scheme : schemes())
        QDesktopServices::setUrlHandler(scheme, handler, "openFromDesktopServices");
}

bool ExternalUrl::open(const QUrl &url, QObject *context, FailureHandler onFailure, OpenedHandler onOpened)
{
    if (!url.isValid() || url.scheme().isEmpty()) {
        qCWarning(lcExternalUrl) << "Not an address to open:" << url.scheme();
        return false;
    }
    Pending pending;
    pending.context = context;
    pending.onFailure = std::move(onFailure);
    pending.onOpened = std::move(onOpened);
    Pending *outer = t_pending;
    t_pending = &pending;
    const bool delivered = QDesktopServices::openUrl(url);
    t_pending = outer;
    if (pending.taken)
        return pending.result;
    if (delivered && pending.onOpened)
        pending.onOpened();
    return delivered;
}

void ExternalUrl::openFromDesktopServices(const QUrl &url)
{
    Pending *pending = t_pending;
    t_pending = nullptr;
    const bool result = pending ? run(url, pending->context, pending->onFailure, pending->onOpened)
                                : run(url, nullptr, {}, {});
    if (pending) {
        pending->taken = true;
        pending->result = result;
    }
}

bool ExternalUrl::run(const QUrl &url, QObject *context, const FailureHandler &onFailure, const OpenedHandler &onOpened)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QProcessEnvironment environment = StartEnvironment::environment();
    const QString program = QStandardPaths::findExecutable(
        QStringLiteral("xdg-open"), environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts));
    if (program.isEmpty()) {
        qCWarning(lcExternalUrl).noquote() << "Cannot open" << shown(url) << "- xdg-open was not found";
        return false;
    }

    auto *process = new ChildProcess;
    process->setProcessEnvironment(environment);
    process->setProgram(program);
    // The scheme is known, so the address never reads as an option.
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const bool hasContext = context != nullptr;
    const QPointer<QObject> guard(context);
    const QString where = shown(url);
    auto report = [hasContext, guard, onFailure, where](const QString &reason) {
        qCWarning(lcExternalUrl).noquote() << "Cannot open" << where << "-" << reason;
        if (onFailure && (!hasContext || guard))
            onFailure(reason);
    };
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, report, hasContext, guard, onOpened](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit)
                             report(QStringLiteral("xdg-open crashed"));
                         else if (exitCode != 0)
                             report(QStringLiteral("xdg-open ended with code %1").arg(exitCode));
                         else if (onOpened && (!hasContext || guard))
                             onOpened();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        report(QStringLiteral("xdg-open could not start: ") + process->errorString());
        process->deleteLater();
    });
    process->start();
    return true;
}

} // namespace VantelSDK
