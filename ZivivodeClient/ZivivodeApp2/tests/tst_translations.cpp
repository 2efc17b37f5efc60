// The shipped translation sources. Every language listed in complete-languages.txt has, in both
// translators, a finished translation of every interface text the sources hold today (lupdate is
// run over them on a copy of the shipped file), and each translation keeps its source's place
// markers, HTML tags, accelerators, line breaks and surrounding white space; a text with %n has
// every plural form of its language. A language that writes numbers in digits of its own (Arabic)
// writes its figures in them, and a language keeps the terms of its glossary.

#include "tsfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QStringList matches(const QRegularExpression &pattern, const QString &text, int group = 0)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(group);
    return sorted(found);
}

// %1..%99, %L1, %n and %Ln.
QStringList markers(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    return matches(pattern, text);
}

// Opening and closing tags by name, e.g. "p", "/p", "strong".
QStringList tags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*(/?\\s*[A-Za-z][A-Za-z0-9]*)[^<>]*>"));
    QStringList found = matches(pattern, text, 1);
    for (QString &tag : found)
        tag = tag.remove(QLatin1Char(' ')).toLower();
    return sorted(found);
}

// Keyboard accelerators: "&" before a letter or digit, not "&&" and not an entity such as "&amp;".
int accelerators(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&(?!&)(?![A-Za-z]+;|#[0-9]+;)(?=\\w)"));
    return matches(pattern, text).size();
}

// Figures a text writes in Western digits (0-9) where its language writes numbers in digits of
// its own (`zero`, the language's zero digit, is not "0"): a run of them that is no part of a
// name in Latin letters ("P2P", "BZ2", "OAuth 2.0"), of a place marker ("%1", "%L1") or of an
// entity ("&#39;").
QStringList westernFigures(const QString &text, QChar zero)
{
    if (zero == QLatin1Char('0'))
        return {};
    static const QRegularExpression pattern(
        QStringLiteral("(?<![%#&.,0-9A-Za-z])(?<![A-Za-z]\\s)[0-9]+(?:[.,][0-9]+)*(?![0-9A-Za-z])"));
    return matches(pattern, text);
}

// What is wrong with one message of a complete language; `pluralForms` is the number of plural
// forms of the language and `zero` the zero digit it writes numbers with.
QStringList problems(const TsMessage &m, int pluralForms, QChar zero = QLatin1Char('0'))
{
    QStringList found;
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
        return {QStringLiteral("no longer in the sources (refresh the file with the zivivode_lupdate target)")};
    if (m.type == QLatin1String("unfinished"))
        found << QStringLiteral("unfinished");
    if (m.numerus && m.translations.size() != pluralForms)
        found << QStringLiteral("%1 plural forms, the language has %2").arg(m.translations.size()).arg(pluralForms);
    for (int i = 0; i < m.translations.size(); ++i) {
        const QString &t = m.translations.at(i);
        if (t.isEmpty()) {
            found << QStringLiteral("untranslated");
            continue;
        }
        // A plural form other than the general (last) one may say the number in words.
        QStringList expected = markers(m.source);
        QStringList actual = markers(t);
        if (m.numerus && i + 1 < m.translations.size() && !actual.contains(QStringLiteral("%n")))
            expected.removeAll(QStringLiteral("%n"));
        if (actual != expected)
            found << QStringLiteral("place markers %1 instead of %2").arg(actual.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
        if (tags(t) != tags(m.source))
            found << QStringLiteral("HTML tags %1 instead of %2").arg(tags(t).join(QLatin1Char(' ')), tags(m.source).join(QLatin1Char(' ')));
        if (accelerators(t) != accelerators(m.source))
            found << QStringLiteral("%1 accelerators instead of %2").arg(accelerators(t)).arg(accelerators(m.source));
        if (t.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
            found << QStringLiteral("%1 line breaks instead of %2").arg(t.count(QLatin1Char('\n'))).arg(m.source.count(QLatin1Char('\n')));
        if (t.front().isSpace() != m.source.front().isSpace() || t.back().isSpace() != m.source.back().isSpace())
            found << QStringLiteral("white space at the start or end differs from the source");
        const QStringList western = westernFigures(t, zero);
        if (!western.isEmpty())
            found << QStringLiteral("%1 in Western digits, the language writes %2").arg(western.join(QLatin1Char(' ')), zero);
    }
    return found;
}

// One term for one thing: words a language's translations leave for the term they use instead.
struct Term
{
    const char *language;
    const char *avoided; // also inside a longer word ("Aktualisierungen", "Spielaktualisierung")
    const char *used;
};
const Term kGlossary[] = {
    {"de", "Aktualisierung", "Update"},
};

// The glossary's avoided words in a translation of `language`.
QStringList avoidedTerms(const QString &translation, const QString &language)
{
    QStringList found;
    for (const Term &term : kGlossary) {
        if (language == QLatin1String(term.language) && translation.contains(QLatin1String(term.avoided), Qt::CaseInsensitive))
            found << QStringLiteral("\"%1\" where the language says \"%2\"").arg(QLatin1String(term.avoided), QLatin1String(term.used));
    }
    return found;
}

QString sourceDir()
{
    return qEnvironmentVariable("ZIVIVODE_SOURCE_DIR") + QStringLiteral("/ZivivodeClient/translations");
}

bool runLupdate(const QStringList &arguments, QString *output)
{
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM), arguments);
    const bool ended = lupdate.waitForFinished(240000);
    *output = QString::fromLocal8Bit(lupdate.readAll());
    return ended && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void figures_data();
    void figures();
    void completeLanguages_data();
    void completeLanguages();
    void qtTexts_data();
    void qtTexts();

private:
    // Plural forms of `language` as lupdate writes them (cached).
    int pluralForms(const QString &language);

    QTemporaryDir m_temp;
    QMap<QString, int> m_pluralForms;
};

void TestTranslations::checks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("problem"); // a part of the one problem found; empty for none

    const bool single = false;
    const QString finished;
    QTest::newRow("good") << "Uninstall %1? <b>%2</b>" << QStringList{"%1 deinstallieren? <b>%2</b>"} << single << finished << QString();
    QTest::newRow("markers may move") << "%1 of %2" << QStringList{"%2 の %1"} << single << finished << QString();
    QTest::newRow("unfinished") << "Install" << QStringList{"Installieren"} << single << "unfinished" << "unfinished";
    QTest::newRow("empty") << "Install" << QStringList{""} << single << finished << "untranslated";
    QTest::newRow("stale") << "Install" << QStringList{"Installieren"} << single << "vanished" << "no longer in the sources";
    QTest::newRow("marker lost") << "%1 of %2 MB" << QStringList{"%1 MB"} << single << finished << "place markers";
    QTest::newRow("marker changed") << "Progress: %1%" << QStringList{"Fortschritt: %2%"} << single << finished << "place markers";
    QTest::newRow("tag lost") << "Clicking <strong>Allow</strong>" << QStringList{"Ein Klick auf Zulassen"} << single << finished << "HTML tags";
    QTest::newRow("accelerator lost") << "&Open" << QStringList{"Öffnen"} << single << finished << "accelerators";
    QTest::newRow("entity is no accelerator") << "A &amp; B" << QStringList{"A und B"} << single << finished << QString();
    QTest::newRow("line break lost") << "Failed\n%1" << QStringList{"Fehler: %1"} << single << finished << "line breaks";
    QTest::newRow("trailing space lost") << "Error: " << QStringList{"Fehler:"} << single << finished << "white space";
    QTest::newRow("leading space lost") << " An update" << QStringList{"Ein Update"} << single << finished << "white space";
    QTest::newRow("plural forms") << "%n files" << QStringList{"%n Datei", "%n Dateien"} << true << finished << QString();
    QTest::newRow("plural form in words") << "%n files" << QStringList{"eine Datei", "%n Dateien"} << true << finished << QString();
    QTest::newRow("plural form missing") << "%n files" << QStringList{"%n Dateien"} << true << finished << "plural forms";
    QTest::newRow("general plural form without %n") << "%n files" << QStringList{"%n Datei", "Dateien"} << true << finished
                                                      << "place markers";
}

void TestTranslations::checks()
{
    QFETCH(QString, source);
    QFETCH(QStringList, translations);
    QFETCH(bool, numerus);
    QFETCH(QString, type);
    QFETCH(QString, problem);
    TsMessage m;
    m.context = QStringLiteral("Test");
    m.source = source;
    m.type = type;
    m.numerus = numerus;
    m.translations = translations;
    const QStringList found = problems(m, 2);
    if (problem.isEmpty()) {
        QCOMPARE(found, QStringList());
    } else {
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.constFirst().contains(problem), qPrintable(found.constFirst()));
    }
}

void TestTranslations::figures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("western"); // the figures found in Western digits

    const QStringList none;
    QTest::newRow("Western digits where the language writes them") << "0 Bytes" << "de" << none;
    QTest::newRow("a figure in Western digits") << "0 بايت" << "ar" << QStringList{"0"};
    QTest::newRow("a figure in the language's digits") << "٠ بايت" << "ar" << none;
    QTest::newRow("one figure of each") << "أدخل ٦ أحرف من 12" << "ar" << QStringList{"12"};
    QTest::newRow("a decimal figure") << "بقي 52.8 ميغابايت" << "ar" << QStringList{"52.8"};
    QTest::newRow("names in Latin letters") << "اتصال P2P وتنسيق TAR BZ2 وOAuth 2.0" << "ar" << none;
    QTest::newRow("markers and entities") << "%1 من %L2 &#39;%n&#39;" << "ar" << none;
}

void TestTranslations::figures()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QStringList, western);
    QCOMPARE(westernFigures(text, QLocale(language).zeroDigit()), western);
}

void TestTranslations::completeLanguages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");

    QFile list(sourceDir() + QStringLiteral("/complete-languages.txt"));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    int count = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        for (const char *kind : {"gui", "core"})
            QTest::addRow("%s %s", qPrintable(line), kind) << line << QString::fromLatin1(kind);
        ++count;
    }
    QVERIFY(count > 0);
}

void TestTranslations::completeLanguages()
{
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QVERIFY(m_temp.isValid());
    const QString shipped = QStringLiteral("%1/%2/zivivode_%3.ts").arg(sourceDir(), kind, code);
    QVERIFY2(QFile::exists(shipped), qPrintable(shipped + QStringLiteral(" is missing")));

    // The texts of today's sources merged into a copy: new texts come in unfinished, texts no
    // longer used are marked vanished.
    const QString merged = m_temp.filePath(QStringLiteral("%1_%2.ts").arg(kind, code));
    QFile::remove(merged);
    QVERIFY(QFile::copy(shipped, merged));
    QFile::setPermissions(merged, QFile::ReadOwner | QFile::WriteOwner);
    QString output;
    const QString sources = QStringLiteral(TRANSLATION_SOURCE_LISTS "/%1-sources.lst").arg(kind);
    QVERIFY2(runLupdate({QStringLiteral("-locations"), QStringLiteral("none"), QLatin1Char('@') + sources,
                         QStringLiteral("-ts"), merged},
                        &output),
             qPrintable(output));

    const TsFile ts = readTsFile(merged);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(!ts.language.isEmpty());
    QVERIFY(!ts.messages.isEmpty());
    const bool anyNumerus = std::any_of(ts.messages.cbegin(), ts.messages.cend(), [](const TsMessage &m) { return m.numerus; });
    const int forms = anyNumerus ? pluralForms(ts.language) : 0;
    if (anyNumerus)
        QVERIFY(forms > 0);
    // The digits the language writes numbers with (Arabic's own), as the launcher shows sizes.
    const QChar zero = QLocale(ts.language).zeroDigit();
    QStringList report;
    for (const TsMessage &m : ts.messages) {
        QStringList found = problems(m, forms, zero);
        for (const QString &translation : m.translations)
            found << avoidedTerms(translation, code);
        if (!found.isEmpty())
            report << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, found.join(QStringLiteral("; ")));
    }
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("\n%1 in %2:\n").arg(report.size()).arg(shipped) + report.join(QLatin1Char('\n'))));

    // The confirming button reads "OK" in every window, translated alike.
    QSet<QString> confirmations;
    for (const TsMessage &m : ts.messages) {
        if (m.type != QLatin1String("vanished") && m.source.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0)
            confirmations.insert(m.source + QStringLiteral(" as ") + m.translations.value(0));
    }
    const QStringList spellings = sorted(confirmations.values());
    QVERIFY2(spellings.size() <= 1 && (spellings.isEmpty() || spellings.constFirst().startsWith(QLatin1String("OK as "))),
             qPrintable(spellings.join(QStringLiteral(", "))));
}

// The launcher's own translations of Qt's dialog texts, for languages Qt's catalogs leave out: each
// has every text the others have, finished, with the source's markers, tags and accelerators.
void TestTranslations::qtTexts_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(sourceDir() + QStringLiteral("/qt"));
    const QStringList files = folder.entryList({QStringLiteral("qt_*.ts")}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void TestTranslations::qtTexts()
{
    QFETCH(QString, path);
    const auto texts = [](const TsFile &ts) {
        QStringList list;
        for (const TsMessage &m : ts.messages)
            list << m.context + QLatin1Char('|') + m.source;
        return sorted(list);
    };
    const TsFile ts = readTsFile(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(!ts.messages.isEmpty());
    QStringList report;
    for (const TsMessage &m : ts.messages) {
        const QStringList found = problems(m, 0);
        if (!found.isEmpty())
            report << QStringLiteral("%1 \"%2\": %3").arg(m.context, m.source, found.join(QStringLiteral("; ")));
    }
    QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));
    const QString first = QDir(sourceDir() + QStringLiteral("/qt")).entryList({QStringLiteral("qt_*.ts")}, QDir::Files, QDir::Name).first();
    QCOMPARE(texts(ts), texts(readTsFile(sourceDir() + QStringLiteral("/qt/") + first)));
}

int TestTranslations::pluralForms(const QString &language)
{
    if (m_pluralForms.contains(language))
        return m_pluralForms.value(language);
    const QString probe = m_temp.filePath(QStringLiteral("probe.cpp"));
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    file.write("void probe(int n) { QObject::tr(\"%n\", nullptr, n); }\n");
    file.close();
    const QString ts = m_temp.filePath(QStringLiteral("probe_%1.ts").arg(language));
    QString output;
    if (!runLupdate({QStringLiteral("-target-language"), language, probe, QStringLiteral("-ts"), ts}, &output))
        return 0;
    const TsFile read = readTsFile(ts);
    const int forms = read.messages.isEmpty() ? 0 : read.messages.constFirst().translations.size();
    m_pluralForms.insert(language, forms);
    return forms;
}

QTEST_GUILESS_MAIN(TestTranslations)

#include "tst_translations.moc"
