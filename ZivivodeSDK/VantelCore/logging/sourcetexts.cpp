#include "logging/sourcetexts.h"

#include <QHash>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

namespace VantelSDK {

namespace {

// QString::arg's placeholders ("%1", "%L2") and the count of a plural form ("%n", "%Ln").
const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    return pattern;
}

const int kMinimalLiteralLength = 6;
const int kKeyLength = 3;
const int kMaxDepth = 3;

quint64 trigram(const QChar *chars)
{
    return (quint64(chars[0].unicode()) << 32) | (quint64(chars[1].unicode()) << 16) | chars[2].unicode();
}

bool isWordOrPath(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// One translation: the pattern that finds it in a text, its arguments captured in the order of
// its placeholders, and the source text they go back into.
struct Translation
{
    QString source;
    QRegularExpression pattern;
    QStringList placeholders; // the placeholder of each capture, "%" and "L" left out
    QString key;              // its longest literal part, that a text must hold
};

class Registry
{
public:
    void add(const QString &translation, const QString &source)
    {
        {
            QReadLocker locker(&m_lock);
            if (m_seen.contains(translation))
                return;
        }
        std::optional<Translation> made = make(translation, source);
        QWriteLocker locker(&m_lock);
        if (m_seen.contains(translation))
            return;
        m_seen.insert(translation);
        if (!made)
            return;
        const int index = int(m_translations.size());
        m_byKey[trigram(made->key.constData())].append(index);
        m_translations.push_back(std::move(*made));
        m_any.store(true, std::memory_order_release);
    }

    QString sourceText(const QString &text) const
    {
        if (!m_any.load(std::memory_order_acquire) || text.size() < kKeyLength)
            return text;
        QReadLocker locker(&m_lock);
        return putBack(text, 0);
    }

private:
    static std::optional<Translation> make(const QString &translation, const QString &source)
    {
        if (translation == source)
            return std::nullopt;
        Translation made;
        made.source = source;
        QString pattern;
        QString literals;
        int literalLength = 0;
        int last = 0;
        QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(translation);
        const auto literal = [&](int from, int to) {
            const QString part = translation.mid(from, to - from);
            pattern += QRegularExpression::escape(part);
            literals += part;
            literalLength += part.trimmed().size();
            if (part.size() > made.key.size())
                made.key = part;
        };
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            literal(last, match.capturedStart());
            // An argument ends where the next literal part begins; the last one takes the rest.
            pattern += match.capturedEnd() == translation.size() ? QStringLiteral("(.*)") : QStringLiteral("(.*?)");
            made.placeholders.append(match.captured(1));
            last = match.capturedEnd();
        }
        literal(last, int(translation.size()));
        // A word alone may also be a folder's or a file's name: only phrases go back.
        const bool phrase = !made.placeholders.isEmpty()
            || std::any_of(literals.cbegin(), literals.cend(), [](QChar c) { return c.isSpace() || c.unicode() >= 0x80; });
        if (!phrase || literalLength < kMinimalLiteralLength || made.key.size() < kKeyLength)
            return std::nullopt;
        // Never a part of a word or a path.
        if (isWordOrPath(translation.front()))
            pattern.prepend(QStringLiteral("(?<![\\w/\\\\])"));
        if (isWordOrPath(translation.back()))
            pattern.append(QStringLiteral("(?![\\w/\\\\])"));
        made.pattern = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption
                                                       | QRegularExpression::UseUnicodePropertiesOption);
        if (!made.pattern.isValid())
            return std::nullopt;
        return made;
    }

    // `text` with the translations it holds put back, the longest first, so that a sentence goes
    // back before the phrases its arguments hold.
    QString putBack(const QString &text, int depth) const
    {
        if (depth > kMaxDepth || text.size() < kKeyLength)
            return text;
        QSet<int> found;
        const QChar *chars = text.constData();
        for (int i = 0; i + kKeyLength <= text.size(); ++i) {
            const auto candidates = m_byKey.constFind(trigram(chars + i));
            if (candidates == m_byKey.constEnd())
                continue;
            for (int index : *candidates) {
                const QString &key = m_translations[std::size_t(index)].key;
                if (text.midRef(i, key.size()) == key)
                    found.insert(index);
            }
        }
        if (found.isEmpty())
            return text;
        std::vector<int> order(found.cbegin(), found.cend());
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const int lengthA = m_translations[std::size_t(a)].key.size();
            const int lengthB = m_translations[std::size_t(b)].key.size();
            return lengthA != lengthB ? lengthA > lengthB : a < b;
        });
        QString result = text;
        for (int index : order) {
            const Translation &translation = m_translations[std::size_t(index)];
            if (!result.contains(translation.key))
                continue;
            QString out;
            int last = 0;
            QRegularExpressionMatchIterator it = translation.pattern.globalMatch(result);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                out += result.midRef(last, match.capturedStart() - last);
                out += filledSource(translation, match, depth);
                last = match.capturedEnd();
            }
            if (last == 0 && out.isEmpty())
                continue;
            out += result.midRef(last);
            result = out;
        }
        return result;
    }

    QString filledSource(const Translation &translation, const QRegularExpressionMatch &match, int depth) const
    {
        QString out;
        int last = 0;
        QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(translation.source);
        while (it.hasNext()) {
            const QRegularExpressionMatch placeholder = it.next();
            out += translation.source.midRef(last, placeholder.capturedStart() - last);
            const int capture = int(translation.placeholders.indexOf(placeholder.captured(1)));
            out += capture < 0 ? placeholder.captured() : putBack(match.captured(capture + 1), depth + 1);
            last = placeholder.capturedEnd();
        }
        out += translation.source.midRef(last);
        return out;
    }

    mutable QReadWriteLock m_lock;
    std::atomic<bool> m_any{false};
    QSet<QString> m_seen;
    std::vector<Translation> m_translations;
    QHash<quint64, QVector<int>> m_byKey; // by the first three characters of the key
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

QString SourceTextTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                        int n) const
{
    const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!translation.isEmpty() && sourceText)
        registry().add(translation, QString::fromUtf8(sourceText));
    return translation;
}

QString sourceText(const QString &text)
{
    return registry().sourceText(text);
}

} // namespace VantelSDK
