#pragma once

#include "vantelcore_export.h"

#include <QString>
#include <QVector>

#include <memory>

namespace VantelSDK {

// A text for the user kept as its source text and arguments and translated each time it is read:
// a message made now and shown later (after the language is chosen, or changed) is shown whole in
// the language of that moment. Arguments are themselves such texts, or shown as they stand (paths,
// names, a server's words).
class VANTELCORE_EXPORT TranslatableText
{
public:
    TranslatableText() = default;
    // `source` of `context`, as QCoreApplication::translate takes them; both outlive the text
    // (literals: mark them with QT_TR_NOOP or QT_TRANSLATE_NOOP for lupdate).
    TranslatableText(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

    // A text shown as it stands.
    static TranslatableText verbatim(const QString &text);

    // Fills the lowest place marker with `value` when shown, as QString::arg does; markers are
    // filled in one pass, so a value that holds a marker keeps it.
    TranslatableText arg(const TranslatableText &value) const;
    TranslatableText arg(const QString &value) const { return arg(verbatim(value)); }
    // This text, then `separator` and `next` (only the one of them that is not empty when the
    // other is).
    TranslatableText followedBy(const QString &separator, const TranslatableText &next) const;

    bool isEmpty() const;
    // The text in the language installed now.
    QString toString() const;

private:
    struct Node;
    explicit TranslatableText(std::shared_ptr<const Node> node);

    std::shared_ptr<const Node> m_node;
};

} // namespace VantelSDK
