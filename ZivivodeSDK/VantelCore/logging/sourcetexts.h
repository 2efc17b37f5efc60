#pragma once

#include "vantelcore_export.h"

#include <QString>
#include <QTranslator>

namespace VantelSDK {

// A translator that remembers each translation it gives, so that the log can write a text in its
// source language (see sourceText()): the launcher's texts shown to the user, and Qt's own (a
// reply's or a file's error), whatever the interface language.
class VANTELCORE_EXPORT SourceTextTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

// `text` with every translation a SourceTextTranslator gave put back into its source text, the
// arguments filled in (themselves put back when they are translations): the log reads the same
// whatever the user's language. Only phrases are put back (a placeholder, a blank or a letter
// beyond ASCII, six characters besides the placeholders), never inside a word or a path; a text
// holds none of them as long as nothing was translated, and it is returned as it is.
VANTELCORE_EXPORT QString sourceText(const QString &text);

} // namespace VantelSDK
