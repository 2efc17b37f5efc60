#include "core/translatabletext.h"

#include <QCoreApplication>

#include <algorithm>

namespace VantelSDK {

struct TranslatableText::Node
{
    enum class Kind { Verbatim, Translated, Filled, Sequence };
    Kind kind = Kind::Verbatim;
    QString text; // Verbatim: the text; Sequence: the separator
    const char *context = nullptr;
    const char *source = nullptr;
    const char *disambiguation = nullptr;
    int n = -1;
    // Filled: the text and then its arguments; Sequence: the two texts.
    QVector<TranslatableText> parts;
};

namespace {

struct Marker
{
    int start;
    int length;
    int number;
};

// "%1" .. "%99" and "%L1" .. "%L99", as QString::arg finds them.
QVector<Marker> markersOf(const QString &text)
{
    QVector<Marker> markers;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('%'))
            continue;
        int j = i + 1;
        if (j < text.size() && text.at(j) == QLatin1Char('L'))
            ++j;
        if (j >= text.size() || !text.at(j).isDigit())
            continue;
        int number = text.at(j).digitValue();
        ++j;
        if (j < text.size() && text.at(j).isDigit()) {
            number = number * 10 + text.at(j).digitValue();
            ++j;
        }
        if (number > 0)
            markers.append({i, j - i, number});
        i = j - 1;
    }
    return markers;
}

// The lowest marker number takes the first value, the next lowest the second, and so on.
QString filled(const QString &text, const QStringList &values)
{
    const QVector<Marker> markers = markersOf(text);
    QVector<int> numbers;
    for (const Marker &marker : markers)
        numbers.append(marker.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QString out;
    int last = 0;
    for (const Marker &marker : markers) {
        const int index = int(numbers.indexOf(marker.number));
        if (index >= values.size())
            continue;
        out += text.midRef(last, marker.start - last);
        out += values.at(index);
        last = marker.start + marker.length;
    }
    out += text.midRef(last);
    return out;
}

} // namespace

TranslatableText::TranslatableText(std::shared_ptr<const Node> node)
    : m_node(std::move(node))
{
}

TranslatableText::TranslatableText(const char *context, const char *source, const char *disambiguation, int n)
{
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Translated;
    node->context = context;
    node->source = source;
    node->disambiguation = disambiguation;
    node->n = n;
    m_node = std::move(node);
}

TranslatableText TranslatableText::verbatim(const QString &text)
{
    auto node = std::make_shared<Node>();
    node->text = text;
    return TranslatableText(std::move(node));
}

TranslatableText TranslatableText::arg(const TranslatableText &value) const
{
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Filled;
    if (m_node && m_node->kind == Node::Kind::Filled) {
        node->parts = m_node->parts;
    } else {
        node->parts.append(*this);
    }
    node->parts.append(value);
    return TranslatableText(std::move(node));
}

TranslatableText TranslatableText::followedBy(const QString &separator, const TranslatableText &next) const
{
    if (next.isEmpty())
        return *this;
    if (isEmpty())
        return next;
    auto node = std::make_shared<Node>();
    node->kind = Node::Kind::Sequence;
    node->text = separator;
    node->parts = {*this, next};
    return TranslatableText(std::move(node));
}

bool TranslatableText::isEmpty() const
{
    if (!m_node)
        return true;
    switch (m_node->kind) {
    case Node::Kind::Verbatim:
        return m_node->text.isEmpty();
    case Node::Kind::Translated:
        return !m_node->source || !*m_node->source;
    case Node::Kind::Filled:
        return m_node->parts.first().isEmpty();
    case Node::Kind::Sequence:
        return false; // made only of two texts that are not empty
    }
    return true;
}

QString TranslatableText::toString() const
{
    if (!m_node)
        return QString();
    switch (m_node->kind) {
    case Node::Kind::Verbatim:
        return m_node->text;
    case Node::Kind::Translated:
        return QCoreApplication::translate(m_node->context, m_node->source, m_node->disambiguation, m_node->n);
    case Node::Kind::Filled: {
        QStringList values;
        for (int i = 1; i < m_node->parts.size(); ++i)
            values.append(m_node->parts.at(i).toString());
        return filled(m_node->parts.first().toString(), values);
    }
    case Node::Kind::Sequence:
        return m_node->parts.at(0).toString() + m_node->text + m_node->parts.at(1).toString();
    }
    return QString();
}

} // namespace VantelSDK
