#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QString>

// Registers the launcher as the current user's handler of its URL scheme: an XDG desktop entry in
// the user's applications folder that starts the program with "--scheme" and the link, made the
// scheme's default handler through xdg-mime (started in the background; a missing xdg-mime is
// logged and leaves the entry in place).
class ZIVIVODEAPP_EXPORT UrlSchemeRegistrar
{
public:
    UrlSchemeRegistrar(const QString &scheme, const QString &programPath);

    // Defaults to "applications" in the user's data folder.
    void setApplicationsFolder(const QString &folder);
    QString desktopEntryPath() const;

    // Writes the entry atomically and starts xdg-mime. True when the entry reads back with the
    // scheme's handler line.
    bool registerScheme() const;

    // The entry's text.
    QByteArray desktopEntry() const;

    // A URL scheme: a letter, then letters, digits, '+', '-' or '.'.
    static bool isValidScheme(const QString &scheme);
    // The Exec value that starts `programPath` with "--scheme" and the link, quoted and escaped
    // for a desktop entry.
    static QString execLine(const QString &programPath);

private:
    QString m_scheme;
    QString m_programPath;
    QString m_applicationsFolder;
};

namespace ZivivodeUtils {

// The running launcher program, as desktop entries start it.
ZIVIVODEAPP_EXPORT QString launcherProgram();
// Registers the scheme "v" + the launcher project id for the running program, and brings the
// games' menu entries to the form that starts it (GameShortcut::updateEntries).
ZIVIVODEAPP_EXPORT bool registerUrlScheme();

} // namespace ZivivodeUtils
