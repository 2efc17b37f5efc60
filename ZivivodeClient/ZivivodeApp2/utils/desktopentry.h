#pragma once

#include "zivivodeapp_export.h"

#include <QString>
#include <QStringList>

// Values and command lines of XDG desktop entries, by the Desktop Entry rules.
namespace DesktopEntry {

// A string value: backslashes, line breaks, tabs and carriage returns escaped.
ZIVIVODEAPP_EXPORT QString escapeValue(const QString &value);
// One argument of an Exec command line, double-quoted: '"', '`', '$' and '\' take a backslash and
// '%' is doubled, so that it is no field code. The value's own escaping (escapeValue) comes on top.
ZIVIVODEAPP_EXPORT QString quoteArgument(const QString &argument);
// The arguments of an Exec value as a desktop splits them: the value's escapes undone, then
// arguments apart at blanks, quoted ones unquoted, "%%" read as '%' (other field codes stay as
// they are). Empty for a value with an unfinished quote.
ZIVIVODEAPP_EXPORT QStringList execArguments(const QString &value);

} // namespace DesktopEntry
