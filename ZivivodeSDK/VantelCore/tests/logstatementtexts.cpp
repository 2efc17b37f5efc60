#include "logstatementtexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace LogStatementTexts {

namespace {

// Stands for a ${...} substitution of a JavaScript template text.
const QChar kSubstitution(0xFFFC);

struct Token
{
    enum Kind { Identifier, String, Punctuation, Other };
    Kind kind;
    QString text; // a string's decoded content
    int line;
    bool format = false; // set on strings that are the format of a printf-like call
};

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Tokenizer
{
public:
    Tokenizer(const QString &code, Language language) : m_code(code), m_language(language) {}

    QVector<Token> tokens()
    {
        QVector<Token> result;
        bool lineStart = true;
        while (m_at < m_code.size()) {
            const QChar c = m_code.at(m_at);
            if (c == QLatin1Char('\n')) {
                ++m_line;
                ++m_at;
                lineStart = true;
                continue;
            }
            if (c.isSpace()) {
                ++m_at;
                continue;
            }
            if (startsWith("//")) {
                while (m_at < m_code.size() && m_code.at(m_at) != QLatin1Char('\n'))
                    ++m_at;
                continue;
            }
            if (startsWith("/*")) {
                skipTo(QStringLiteral("*/"), m_at + 2);
                continue;
            }
            if (m_language == Language::Cpp && c == QLatin1Char('#') && lineStart) {
                skipDirective();
                continue;
            }
            lineStart = false;
            const int line = m_line;
            if (isIdentifierStart(c)) {
                const int start = m_at;
                while (m_at < m_code.size() && isIdentifierPart(m_code.at(m_at)))
                    ++m_at;
                const QString name = m_code.mid(start, m_at - start);
                const QChar next = m_at < m_code.size() ? m_code.at(m_at) : QChar();
                if (m_language == Language::Cpp && next == QLatin1Char('"') && isStringPrefix(name)) {
                    result.append({Token::String, name.endsWith(QLatin1Char('R')) ? rawString() : quoted(), line});
                } else if (m_language == Language::Cpp && next == QLatin1Char('\'') && isStringPrefix(name)) {
                    quoted();
                    result.append({Token::Other, QString(), line});
                } else {
                    result.append({Token::Identifier, name, line});
                }
            } else if (c.isDigit() || (c == QLatin1Char('.') && m_at + 1 < m_code.size() && m_code.at(m_at + 1).isDigit())) {
                number();
                result.append({Token::Other, QString(), line});
            } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && m_language == Language::Qml)) {
                result.append({Token::String, quoted(), line});
            } else if (c == QLatin1Char('\'')) {
                quoted();
                result.append({Token::Other, QString(), line});
            } else if (c == QLatin1Char('`') && m_language == Language::Qml) {
                result.append({Token::String, templateText(), line});
            } else if (startsWith("::") || startsWith("->") || startsWith("<<")) {
                result.append({Token::Punctuation, m_code.mid(m_at, 2), line});
                m_at += 2;
            } else {
                result.append({Token::Punctuation, QString(c), line});
                ++m_at;
            }
        }
        return result;
    }

private:
    bool startsWith(const char *text) const { return m_code.midRef(m_at).startsWith(QLatin1String(text)); }

    static bool isStringPrefix(const QString &name)
    {
        static const QSet<QString> prefixes{QStringLiteral("L"),   QStringLiteral("u"),   QStringLiteral("U"),
                                            QStringLiteral("u8"),  QStringLiteral("R"),   QStringLiteral("LR"),
                                            QStringLiteral("uR"),  QStringLiteral("UR"),  QStringLiteral("u8R")};
        return prefixes.contains(name);
    }

    void countLines(int from, int to)
    {
        m_line += m_code.midRef(from, to - from).count(QLatin1Char('\n'));
    }

    void skipTo(const QString &end, int from)
    {
        const int found = m_code.indexOf(end, from);
        const int next = found < 0 ? m_code.size() : found + end.size();
        countLines(m_at, next);
        m_at = next;
    }

    // A preprocessor line with its continuation lines.
    void skipDirective()
    {
        while (m_at < m_code.size() && m_code.at(m_at) != QLatin1Char('\n')) {
            if (m_code.at(m_at) == QLatin1Char('\\') && m_at + 1 < m_code.size() && m_code.at(m_at + 1) == QLatin1Char('\n')) {
                ++m_line;
                ++m_at;
            }
            ++m_at;
        }
    }

    void number()
    {
        while (m_at < m_code.size()) {
            const QChar c = m_code.at(m_at);
            const bool exponentSign = (c == QLatin1Char('+') || c == QLatin1Char('-'))
                && QStringLiteral("eEpP").contains(m_code.at(m_at - 1));
            // ' separates digits in C++ ("1'000")
            if (!isIdentifierPart(c) && c != QLatin1Char('.') && c != QLatin1Char('\'') && !exponentSign)
                break;
            ++m_at;
        }
    }

    // One escape sequence at m_at (after the backslash), decoded.
    QString escape()
    {
        const QChar c = m_code.at(m_at++);
        switch (c.unicode()) {
        case 'n':
            return QStringLiteral("\n");
        case 't':
            return QStringLiteral("\t");
        case 'r':
            return QStringLiteral("\r");
        case '\n':
            ++m_line;
            return QString();
        case 'x':
        case 'u':
        case 'U': {
            const int digits = c == QLatin1Char('u') ? 4 : c == QLatin1Char('U') ? 8 : 2;
            bool ok = false;
            const uint code = m_code.mid(m_at, digits).toUInt(&ok, 16);
            if (!ok)
                return QString(c);
            m_at += digits;
            return QString::fromUcs4(&code, 1);
        }
        default:
            if (c >= QLatin1Char('0') && c <= QLatin1Char('7')) {
                int end = m_at;
                while (end < m_code.size() && end < m_at + 2 && m_code.at(end) >= QLatin1Char('0') && m_code.at(end) <= QLatin1Char('7'))
                    ++end;
                const uint code = m_code.mid(m_at - 1, end - m_at + 1).toUInt(nullptr, 8);
                m_at = end;
                return code ? QString::fromUcs4(&code, 1) : QString();
            }
            return QString(c); // \" \' \\ \? and the like
        }
    }

    // A text in quotes (the quote at m_at), decoded.
    QString quoted()
    {
        const QChar quote = m_code.at(m_at++);
        QString text;
        while (m_at < m_code.size() && m_code.at(m_at) != quote && m_code.at(m_at) != QLatin1Char('\n')) {
            if (m_code.at(m_at) == QLatin1Char('\\') && m_at + 1 < m_code.size()) {
                ++m_at;
                text += escape();
            } else {
                text += m_code.at(m_at++);
            }
        }
        ++m_at;
        return text;
    }

    // R"delimiter(...)delimiter", the quote at m_at.
    QString rawString()
    {
        const int open = m_code.indexOf(QLatin1Char('('), m_at);
        if (open < 0) {
            m_at = m_code.size();
            return QString();
        }
        const QString end = QLatin1Char(')') + m_code.mid(m_at + 1, open - m_at - 1) + QLatin1Char('"');
        const int close = m_code.indexOf(end, open + 1);
        const QString text = m_code.mid(open + 1, (close < 0 ? m_code.size() : close) - open - 1);
        skipTo(end, open + 1);
        return text;
    }

    // `...${...}...`, each substitution as kSubstitution.
    QString templateText()
    {
        ++m_at;
        QString text;
        while (m_at < m_code.size() && m_code.at(m_at) != QLatin1Char('`')) {
            const QChar c = m_code.at(m_at);
            if (c == QLatin1Char('\\') && m_at + 1 < m_code.size()) {
                ++m_at;
                text += escape();
            } else if (startsWith("${")) {
                int depth = 0;
                for (; m_at < m_code.size(); ++m_at) {
                    if (m_code.at(m_at) == QLatin1Char('{'))
                        ++depth;
                    else if (m_code.at(m_at) == QLatin1Char('}') && --depth == 0)
                        break;
                    else if (m_code.at(m_at) == QLatin1Char('\n'))
                        ++m_line;
                }
                ++m_at;
                text += kSubstitution;
            } else {
                if (c == QLatin1Char('\n'))
                    ++m_line;
                text += c;
                ++m_at;
            }
        }
        ++m_at;
        return text;
    }

    const QString &m_code;
    const Language m_language;
    int m_at = 0;
    int m_line = 1;
};

// Calls whose string argument is written as it stands.
bool isWrapper(const QString &name)
{
    static const QSet<QString> wrappers{
        QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"), QStringLiteral("QString"),
        QStringLiteral("QByteArray"), QStringLiteral("QByteArrayLiteral"), QStringLiteral("tr"),
        QStringLiteral("qsTr"), QStringLiteral("fromUtf8"), QStringLiteral("fromLatin1"),
        QStringLiteral("fromLocal8Bit"), QStringLiteral("string"), QStringLiteral("String")};
    return wrappers.contains(name);
}

bool isLogMacro(const QString &name)
{
    static const QSet<QString> macros{QStringLiteral("qDebug"),    QStringLiteral("qInfo"),     QStringLiteral("qWarning"),
                                      QStringLiteral("qCritical"), QStringLiteral("qFatal"),    QStringLiteral("qCDebug"),
                                      QStringLiteral("qCInfo"),    QStringLiteral("qCWarning"), QStringLiteral("qCCritical")};
    return macros.contains(name);
}

bool isConsoleCall(const QVector<Token> &tokens, int at)
{
    static const QSet<QString> functions{QStringLiteral("log"), QStringLiteral("debug"), QStringLiteral("info"),
                                         QStringLiteral("warn"), QStringLiteral("error")};
    return at + 3 < tokens.size() && tokens[at].kind == Token::Identifier && tokens[at].text == QLatin1String("console")
        && tokens[at + 1].text == QLatin1String(".") && tokens[at + 2].kind == Token::Identifier
        && functions.contains(tokens[at + 2].text) && tokens[at + 3].text == QLatin1String("(");
}

// The literals that a log statement writes as they stand. `open` is the index of the call's
// opening parenthesis; a C++ statement runs on to its ";", a console call ends with its ")".
QVector<Token> writtenLiterals(const QVector<Token> &tokens, int open, bool toSemicolon, bool formatCall)
{
    QVector<Token> literals;
    QVector<bool> transparent; // one entry per open bracket: whether its literals are written
    bool previousWasString = false;
    for (int i = open; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        const bool written = std::all_of(transparent.cbegin(), transparent.cend(), [](bool t) { return t; });
        if (token.kind == Token::String) {
            if (written) {
                if (previousWasString) {
                    literals.last().text += token.text; // "a" "b" is one literal
                } else {
                    literals.append(token);
                    // The first literal right inside qDebug("...", ...) is a printf format.
                    literals.last().format = formatCall && transparent.size() == 1 && i > open
                        && (tokens[i - 1].text == QLatin1String("(") || tokens[i - 1].text == QLatin1String(","));
                }
            }
            previousWasString = written;
            continue;
        }
        previousWasString = false;
        if (token.kind != Token::Punctuation)
            continue;
        const QString &p = token.text;
        if (p == QLatin1String("(")) {
            const Token *before = i > 0 ? &tokens[i - 1] : nullptr;
            // The call's own parentheses, a wrapper's, or a group; not those of any other call.
            const bool group = !before || (before->kind == Token::Punctuation && before->text != QLatin1String(")")
                                           && before->text != QLatin1String("]") && before->text != QLatin1String(">"));
            transparent.append(i == open || group || (before->kind == Token::Identifier && isWrapper(before->text)));
        } else if (p == QLatin1String("[") || p == QLatin1String("{")) {
            transparent.append(false);
        } else if (p == QLatin1String(")") || p == QLatin1String("]") || p == QLatin1String("}")) {
            if (transparent.isEmpty())
                break; // the statement's own block ends: it had no ";"
            transparent.removeLast();
            if (!toSemicolon && transparent.isEmpty())
                break;
        } else if (p == QLatin1String(";") && transparent.isEmpty()) {
            break;
        }
    }
    return literals;
}

// Cuts a literal at the places where values are written into it.
QStringList fragments(const Token &literal)
{
    static const QRegularExpression qtPlaceholder(QStringLiteral("%L?\\d{1,2}|\\x{FFFC}"));
    static const QRegularExpression printfPlaceholder(
        QStringLiteral("%%|%[-+ #0]*(?:\\d+|\\*)?(?:\\.(?:\\d+|\\*))?(?:hh|h|ll|l|z|j|t|L|q)?[diouxXeEfgGsScpn]|%L?\\d{1,2}"));
    const QRegularExpression &placeholder = literal.format ? printfPlaceholder : qtPlaceholder;
    QStringList result;
    int done = 0;
    auto it = placeholder.globalMatch(literal.text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured() == QLatin1String("%%"))
            continue;
        result << literal.text.mid(done, match.capturedStart() - done);
        done = match.capturedEnd();
    }
    result << literal.text.mid(done);
    return result;
}

// A name and a separator at the end of a fragment ("token:", "sku: ", "key \"") name the value
// written after them: they are not text of their own.
QString withoutNameOfValue(QString fragment)
{
    static const QRegularExpression nameOfValue(QStringLiteral("[\\w.-]*+(?:[ \\t]*+[:=][ \\t]*+[\"']?|[ \\t]++[\"'])$"));
    return fragment.remove(nameOfValue);
}

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

QVector<Text> ofCode(const QString &code, Language language, const QString &file)
{
    const QVector<Token> tokens = Tokenizer(code, language).tokens();
    QVector<Text> texts;
    for (int i = 0; i + 1 < tokens.size(); ++i) {
        int open = -1;
        bool cpp = false;
        if (language == Language::Cpp) {
            const bool member = i > 0 && (tokens[i - 1].text == QLatin1String(".") || tokens[i - 1].text == QLatin1String("->"));
            if (tokens[i].kind == Token::Identifier && isLogMacro(tokens[i].text) && !member
                && tokens[i + 1].text == QLatin1String("(")) {
                open = i + 1;
                cpp = true;
            }
        } else if (isConsoleCall(tokens, i)) {
            open = i + 3;
        }
        if (open < 0)
            continue;
        for (const Token &literal : writtenLiterals(tokens, open, cpp, cpp)) {
            for (const QString &fragment : fragments(literal)) {
                const QString text = withoutNameOfValue(fragment);
                if (hasLetter(text))
                    texts.append({file, literal.line, text});
            }
        }
    }
    return texts;
}

QStringList sourceFolders()
{
    return {QStringLiteral("ZivivodeSDK"), QStringLiteral("ZivivodeClient"), QStringLiteral("partner-sdk"),
            QStringLiteral("platform")};
}

QVector<Text> ofSourceTree(const QString &root, QStringList *unreadable)
{
    static const QStringList cppSuffixes{QStringLiteral("cpp"), QStringLiteral("cc"), QStringLiteral("cxx"),
                                         QStringLiteral("h"), QStringLiteral("hpp")};
    static const QStringList qmlSuffixes{QStringLiteral("qml"), QStringLiteral("js"), QStringLiteral("mjs")};
    const QDir rootDir(root);
    QVector<Text> texts;
    for (const QString &folder : sourceFolders()) {
        // QDirIterator does not descend into linked folders unless asked to.
        QDirIterator it(rootDir.filePath(folder), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = rootDir.relativeFilePath(path);
            if (relative.split(QLatin1Char('/')).contains(QLatin1String("tests")))
                continue;
            const QString suffix = it.fileInfo().suffix();
            const bool cpp = cppSuffixes.contains(suffix);
            if (!cpp && !qmlSuffixes.contains(suffix))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                *unreadable << relative;
                continue;
            }
            texts += ofCode(QString::fromUtf8(file.readAll()), cpp ? Language::Cpp : Language::Qml, relative);
        }
    }
    return texts;
}

} // namespace LogStatementTexts
