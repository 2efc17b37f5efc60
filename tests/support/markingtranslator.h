#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace ZivivodeTest {

// While it lives, every text the application translates reads "[source]": a test sees whether a
// text was translated when it was read, not when it was made.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

    // `source` as this translator gives it.
    static QString marked(const QString &source) { return QLatin1Char('[') + source + QLatin1Char(']'); }
};

} // namespace ZivivodeTest
