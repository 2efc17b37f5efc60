#include "utils/desktopentry.h"

namespace DesktopEntry {

QString escapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QStringList execArguments(const QString &value)
{
    QString line;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            line += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': line += QLatin1Char(' '); break;
        case 'n': line += QLatin1Char('\n'); break;
        case 't': line += QLatin1Char('\t'); break;
        case 'r': line += QLatin1Char('\r'); break;
        case '\\': line += QLatin1Char('\\'); break;
        default: line += c; line += next;
        }
    }

    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && (next == QLatin1Char('"') || next == QLatin1Char('`')
                                                  || next == QLatin1Char('$') || next == QLatin1Char('\\'))) {
                argument += next;
                ++i;
            } else if (c == QLatin1Char('%') && next == QLatin1Char('%')) {
                argument += c;
                ++i;
            } else {
                argument += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments << argument;
            argument.clear();
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == QLatin1Char('"')) {
            quoted = true;
            continue;
        }
        argument += c;
        if (c == QLatin1Char('%') && next == QLatin1Char('%'))
            ++i;
    }
    if (quoted)
        return {};
    if (inArgument)
        arguments << argument;
    return arguments;
}

} // namespace DesktopEntry
