/*
 * Writes the desktop entry that passes links of one scheme to the launcher, then asks xdg-mime to
 * make that entry the default handler. registerUrlScheme() derives the scheme from the
 * configuration, runs a registrar for the running program and afterwards updates the games'
 * entries. The xdg-mime process is not waited for: its outcome is only logged, and the returned
 * value speaks for the entry's file alone.
 */
#include "urlschemeregistrar.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "games/gameshortcut.h"
#include "utils/desktopentry.h"
#include "utils/zivivodeutils.h"
#include "logging/loggederror.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

using ZivivodeUtils::lcZivivodeUtils;

UrlSchemeRegistrar::UrlSchemeRegistrar(const QString &scheme, const QString &programPath)
    : m_scheme(scheme),
      m_programPath(programPath),
      m_applicationsFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/applications"))
{
}

void UrlSchemeRegistrar::setApplicationsFolder(const QString &folder)
{
    m_applicationsFolder = folder;
}

// One file per scheme: "vabc" gives zivivode-vabc.desktop, so registering again replaces the
// earlier entry.
QString UrlSchemeRegistrar::desktopEntryPath() const
{
    return m_applicationsFolder + QStringLiteral("/zivivode-") + m_scheme + QStringLiteral(".desktop");
}

bool UrlSchemeRegistrar::isValidScheme(const QString &scheme)
{
    // The scheme goes unescaped into the file's name and the MimeType list, so it may hold neither
    // a slash nor a semicolon.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
    return pattern.match(scheme).hasMatch();
}

QString UrlSchemeRegistrar::execLine(const QString &programPath)
{
    // Two layers in a fixed order: the path is quoted as an Exec argument, then the whole line is
    // escaped as an entry value, as a reader undoes them in reverse. %u stays outside the quotes
    // because field codes are not expanded reliably within them.
    return DesktopEntry::escapeValue(DesktopEntry::quoteArgument(programPath) + QStringLiteral(" --scheme %u"));
}

QByteArray UrlSchemeRegistrar::desktopEntry() const
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=URL:") + m_scheme + QStringLiteral(" Protocol\n");
    text += QStringLiteral("Exec=") + execLine(m_programPath) + QLatin1Char('\n');
    text += QStringLiteral("MimeType=x-scheme-handler/") + m_scheme + QStringLiteral(";\n");
    text += QStringLiteral("NoDisplay=true\n");
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

bool UrlSchemeRegistrar::registerScheme() const
{
    if (!isValidScheme(m_scheme)) {
        qCWarning(lcZivivodeUtils) << "Not a URL scheme:" << m_scheme;
        return false;
    }
    // A line break in the path would end the Exec line and let the rest pass for another key, so
    // control characters are refused before anything is written.
    for (const QChar c : m_programPath) {
        if (c.category() == QChar::Other_Control) {
            qCWarning(lcZivivodeUtils) << "The program path cannot go into a desktop entry:" << m_programPath;
            return false;
        }
    }

    const QString path = desktopEntryPath();
    // The result is not needed here: without the folder, opening the file below fails and is
    // logged.
    QDir().mkpath(m_applicationsFolder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcZivivodeUtils) << "Cannot write" << path << ":" << VantelSDK::loggedError(&file);
        return false;
    }
    const QByteArray entry = desktopEntry();
    // A failed write is remembered by QSaveFile and makes commit() fail, so it is checked there.
    file.write(entry);
    if (!file.commit()) {
        qCWarning(lcZivivodeUtils) << "Cannot write" << path << ":" << VantelSDK::loggedError(&file);
        return false;
    }
    qCInfo(lcZivivodeUtils).noquote() << "URL scheme handler entry written:" << path;

    const QString mimeType = QStringLiteral("x-scheme-handler/") + m_scheme;
    // Outlives this method and has no owner, so the handlers below delete it once the event loop
    // runs. They are connected before start(), which may report a failure at once.
    auto *process = new VantelSDK::ChildProcess;
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        // Only a failed start deletes the process here, as finished() does not follow it. After
        // other errors, such as a crash, finished() still comes and does the deleting.
        if (error == QProcess::FailedToStart) {
            qCWarning(lcZivivodeUtils) << "xdg-mime cannot be started; the URL scheme handler is not made the default:"
                                       << VantelSDK::loggedError(process);
            process->deleteLater();
        }
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, mimeType](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0)
                             qCWarning(lcZivivodeUtils) << "xdg-mime failed to set the default handler of" << mimeType
                                                        << "- exit code" << exitCode;
                         else
                             qCInfo(lcZivivodeUtils) << "Registered the handler of" << mimeType;
                         process->deleteLater();
                     });
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    VantelSDK::StartEnvironment::applyTo(*process);
    // xdg-mime takes the entry's file name, not its path: for "vabc" the call is "xdg-mime default
    // zivivode-vabc.desktop x-scheme-handler/vabc".
    process->start(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), QFileInfo(path).fileName(), mimeType});

    // Compares the file on disk byte for byte with what was meant to be written. xdg-mime may
    // still be running, so its success is not part of the result.
    QFile check(path);
    return check.open(QIODevice::ReadOnly) && check.readAll() == entry;
}

namespace ZivivodeUtils {

QString launcherProgram()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

bool registerUrlScheme()
{
    const VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    // The leading letter makes an id that starts with a digit a valid scheme: "123" gives "v123".
    const QString scheme = QStringLiteral("v") + config->zivivodeProjectId();
    const UrlSchemeRegistrar registrar(scheme, launcherProgram());
    const bool registered = registrar.registerScheme();
    // The games' menu entries start this program too: those of an earlier launcher, or of one
    // that was elsewhere, are brought to it.
    const QString folder = GameShortcut::shortcutFolder(config->productName());
    // Runs even when the registration failed, and does not change the returned value.
    if (!folder.isEmpty())
        GameShortcut::updateEntries(folder, scheme, launcherProgram());
    return registered;
}

} // namespace ZivivodeUtils
