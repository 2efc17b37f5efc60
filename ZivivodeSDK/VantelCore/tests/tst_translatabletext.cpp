// A text kept for later is translated when it is read, in the language installed then, its
// arguments too; it is filled as QString::arg fills a text, in one pass.

#include "core/translatabletext.h"

#include "markingtranslator.h"

#include <QtTest>

using VantelSDK::TranslatableText;

namespace {

const char *const Context = "Test";

TranslatableText text(const char *source)
{
    return TranslatableText(Context, source);
}

struct Case
{
    const char *name;
    TranslatableText (*make)();
    const char *untranslated; // read with no translator installed
    const char *marked;       // read while every text reads "[source]"
};

const Case cases[] = {
    {"a sentence", [] { return text("The repair was stopped."); }, "The repair was stopped.",
     "[The repair was stopped.]"},
    {"an argument translated in turn", [] { return text("%1 (%2)").arg(text("Stopped")).arg(QStringLiteral("disk")); },
     "Stopped (disk)", "[[Stopped] (disk)]"},
    {"markers filled lowest first", [] { return text("%2 before %1").arg(QStringLiteral("a")).arg(QStringLiteral("b")); },
     "b before a", "[b before a]"},
    {"a value with a marker keeps it", [] { return text("Copy %1 to %2").arg(QStringLiteral("%2 folder")).arg(QStringLiteral("x")); },
     "Copy %2 folder to x", "[Copy %2 folder to x]"},
    {"a marker without its value stays", [] { return text("%1 of %2").arg(QStringLiteral("one")); }, "one of %2",
     "[one of %2]"},
    {"followed by a text as it stands",
     [] { return text("The launcher ended before the update did.").followedBy(QStringLiteral("\n"), TranslatableText::verbatim(QStringLiteral("Can't lock /g"))); },
     "The launcher ended before the update did.\nCan't lock /g", "[The launcher ended before the update did.]\nCan't lock /g"},
    {"followed by nothing", [] { return text("Stopped").followedBy(QStringLiteral("\n"), TranslatableText()); }, "Stopped",
     "[Stopped]"},
    {"nothing followed by a text", [] { return TranslatableText().followedBy(QStringLiteral("\n"), text("Stopped")); },
     "Stopped", "[Stopped]"},
    {"empty", [] { return TranslatableText(); }, "", ""},
};

} // namespace

class TestTranslatableText : public QObject
{
    Q_OBJECT

private slots:
    void readInTheLanguageOfTheMoment_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(sizeof(cases) / sizeof(cases[0])); ++i)
            QTest::newRow(cases[i].name) << i;
    }

    // Made before a translator is installed, read with it and after it is gone.
    void readInTheLanguageOfTheMoment()
    {
        QFETCH(int, index);
        const Case &c = cases[index];
        const TranslatableText made = c.make();
        QCOMPARE(made.isEmpty(), QByteArray(c.untranslated).isEmpty());
        {
            ZivivodeTest::MarkingTranslator translator;
            QCOMPARE(made.toString(), QString::fromUtf8(c.marked));
        }
        QCOMPARE(made.toString(), QString::fromUtf8(c.untranslated));
    }
};

QTEST_GUILESS_MAIN(TestTranslatableText)
#include "tst_translatabletext.moc"
