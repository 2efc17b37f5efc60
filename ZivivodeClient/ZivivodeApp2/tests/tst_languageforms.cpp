// The interface language beyond the launcher's own texts, with the translations the build ships:
// sizes written as the language writes numbers, with its units, and Qt's own texts (the folder
// picker of the install window, message boxes, standard buttons) in the language, mirrored for
// Arabic and Hebrew.

#include "core/datasizeformat.h"
#include "language/languagemanager.h"

#include "testutils.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QStringList AllLanguages{"en", "ru", "cn", "tw", "fr", "de", "it", "pt", "es", "pl",
                               "cs", "ko", "ar", "bg", "he", "ja", "tr", "th", "vi", "ro"};

QVariantList variants(const QStringList &list)
{
    QVariantList result;
    for (const QString &item : list)
        result.append(item);
    return result;
}

bool copyFolder(const QDir &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QStringList files = from.entryList(QDir::Files);
    for (const QString &file : files) {
        QFile::remove(to + QLatin1Char('/') + file);
        if (!QFile::copy(from.filePath(file), to + QLatin1Char('/') + file))
            return false;
    }
    return true;
}

} // namespace

class TestLanguageForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dataSizes_data();
    void dataSizes();
    void qtDialogs_data();
    void qtDialogs();

private:
    // The folder picker as the install window has it, made while the launcher was in English.
    QFileDialog *openFolderPicker();
    // The name of the first place in the picker's side bar, or why it is not shown whole.
    static QString firstPlace(QFileDialog *picker);
    // The columns of the picker's detail view that are cut (narrower than their title or entries
    // want, or beyond the view's right edge), with their widths; empty when each is shown whole.
    static QString cutColumns(QFileDialog *picker);

    std::unique_ptr<LanguageManager> m_languages;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject *m_folderPicker = nullptr;
};

void TestLanguageForms::initTestCase()
{
    // The shipped translations, in the working folder as beside the program.
    const QDir shipped(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/translations"));
    for (const char *kind : {"core", "gui", "qt"})
        QVERIFY(copyFolder(QDir(shipped.filePath(QLatin1String(kind))), QStringLiteral("translations/") + QLatin1String(kind)));
    m_languages = std::make_unique<LanguageManager>();
    m_languages->setLanguages(variants(AllLanguages));
    m_languages->setLanguage(QStringLiteral("en"));

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->loadData(R"(
        import QtQuick 2.10
        import QtQuick.Dialogs 1.3
        FileDialog { title: "Select installation path"; selectFolder: true; selectExisting: true })");
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_folderPicker = m_engine->rootObjects().first();
}

void TestLanguageForms::cleanup()
{
    if (m_folderPicker)
        QMetaObject::invokeMethod(m_folderPicker, "close");
    m_languages->setLanguage(QStringLiteral("en"));
}

QFileDialog *TestLanguageForms::openFolderPicker()
{
    QMetaObject::invokeMethod(m_folderPicker, "open");
    QFileDialog *shown = nullptr;
    const auto find = [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (dialog && dialog->isVisible())
                shown = dialog;
        }
        return shown != nullptr;
    };
    return QTest::qWaitFor(find, ZivivodeTest::EventTimeout) ? shown : nullptr;
}

QString TestLanguageForms::firstPlace(QFileDialog *picker)
{
    auto *places = picker->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
    if (!places || !places->model() || places->model()->rowCount() == 0)
        return QString();
    const QString name = places->model()->index(0, 0).data().toString();
    if (places->sizeHintForColumn(0) > places->viewport()->width())
        return QStringLiteral("%1 (shortened to %2 px)").arg(name).arg(places->viewport()->width());
    return name;
}

QString TestLanguageForms::cutColumns(QFileDialog *picker)
{
    auto *view = picker->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!view || !view->isVisible())
        return QStringLiteral("no detail view");
    QHeaderView *header = view->header();
    QStringList cut;
    int used = 0;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
        const int wanted = i == 0 ? header->sectionSizeHint(i) : std::max(header->sectionSizeHint(i), static_cast<QAbstractItemView *>(view)->sizeHintForColumn(i));
        if (header->sectionSize(i) < wanted)
            cut << QStringLiteral("%1: %2 of %3 px").arg(title).arg(header->sectionSize(i)).arg(wanted);
        used += header->sectionSize(i);
    }
    if (used > view->viewport()->width())
        cut << QStringLiteral("%1 px of columns in %2 px").arg(used).arg(view->viewport()->width());
    return cut.join(QStringLiteral(", "));
}

void TestLanguageForms::dataSizes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");

    const qint64 size = 55364812; // 52.8 MiB
    QTest::newRow("en") << "en" << size << "52.8 MB";
    QTest::newRow("de: decimal comma") << "de" << size << "52,8 MB";
    QTest::newRow("de: grouped bytes") << "de" << qint64(1023) << "1.023 Byte";
    QTest::newRow("fr: its own units, kept with the number") << "fr" << size << QString::fromUtf8("52,8\u00a0Mo");
    QTest::newRow("fr: grouped bytes") << "fr" << qint64(1023) << QString::fromUtf8("1\u202f023\u00a0octets");
    QTest::newRow("ru") << "ru" << size << QString::fromUtf8("52,8 МБ");
    QTest::newRow("bg: gigabytes") << "bg" << qint64(1610612736) << QString::fromUtf8("1,5 ГБ");
    QTest::newRow("pl: kilobytes") << "pl" << qint64(1536) << "1,5 kB";
    QTest::newRow("ar: Arabic digits and units") << "ar" << size << QString::fromUtf8("٥٢٫٨ ميغابايت");
    QTest::newRow("he: the size reads left to right") << "he" << size << QString::fromUtf8("\u206652.8 MB\u2069");
    QTest::newRow("ko: no space before the unit") << "ko" << size << "52.8MB";
    QTest::newRow("ja: bytes") << "ja" << qint64(1023) << QString::fromUtf8("1,023 バイト");
    QTest::newRow("tw") << "tw" << qint64(3) * 1024 * 1024 * 1024 * 1024 << "3.0 TB";
    QTest::newRow("pt: zero") << "pt" << qint64(0) << "0 bytes";
}

void TestLanguageForms::dataSizes()
{
    QFETCH(QString, code);
    QFETCH(qint64, bytes);
    m_languages->setLanguage(code);
    QCOMPARE(m_languages->currentLocaleName(), LanguageManager::localeName(code));
    QTEST(VantelSDK::DataSizeFormat::format(bytes, LanguageManager::locale(code)), "text");
}

void TestLanguageForms::qtDialogs_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("computer");
    for (const QString &code : AllLanguages) {
        if (code == QLatin1String("en"))
            continue;
        // Exact texts where the test knows them; for the others, any text but the English one.
        QString cancel;
        QString lookIn;
        QString computer;
        if (code == QLatin1String("de")) {
            cancel = QStringLiteral("Abbrechen");
            lookIn = QStringLiteral("Suchen in:");
        } else if (code == QLatin1String("ar")) {
            cancel = QString::fromUtf8("ألغِ");
            lookIn = QString::fromUtf8("اعثر في:");
            computer = QString::fromUtf8("الحاسوب");
        } else if (code == QLatin1String("th")) {
            // Qt's catalogs lack Thai: the launcher's own translations of Qt's texts serve.
            cancel = QString::fromUtf8("ยกเลิก");
            lookIn = QString::fromUtf8("ค้นหาใน:");
            computer = QString::fromUtf8("คอมพิวเตอร์");
        } else if (code == QLatin1String("pt")) {
            // Qt's Portuguese catalog lacks these two.
            cancel = QStringLiteral("Cancelar");
            lookIn = QStringLiteral("Procurar em:");
            computer = QStringLiteral("Computador");
        }
        QTest::newRow(qPrintable(code)) << code << cancel << lookIn << computer;
    }
}

void TestLanguageForms::qtDialogs()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    QFETCH(QString, computer);
    const bool rightToLeft = code == QLatin1String("ar") || code == QLatin1String("he");
    m_languages->setLanguage(code);
    // Qt tells its widgets of the change in posted events, delivered before the user can act.
    QCoreApplication::sendPostedEvents();
    const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    QCOMPARE(QApplication::layoutDirection(), direction);

    // The standard buttons of a message box.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("text"), QMessageBox::Ok | QMessageBox::Cancel);
    const QString cancelShown = box.button(QMessageBox::Cancel)->text();
    QVERIFY2(!cancelShown.isEmpty() && cancelShown != QLatin1String("Cancel"), qPrintable(cancelShown));
    if (!cancel.isEmpty())
        QCOMPARE(cancelShown, cancel);
    QCOMPARE(box.layoutDirection(), direction);

    // The install window's folder picker, opened after the switch.
    QFileDialog *picker = openFolderPicker();
    QVERIFY(picker);
    auto *lookInLabel = picker->findChild<QLabel *>(QStringLiteral("lookInLabel"));
    QVERIFY(lookInLabel);
    const QString lookInShown = lookInLabel->text();
    QVERIFY2(!lookInShown.isEmpty() && lookInShown != QLatin1String("Look in:"), qPrintable(lookInShown));
    if (!lookIn.isEmpty())
        QCOMPARE(lookInShown, lookIn);
    QStringList buttons;
    for (QAbstractButton *button : picker->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            buttons << button->text();
    }
    QVERIFY2(!buttons.contains(QStringLiteral("&Choose")) && !buttons.contains(QStringLiteral("Cancel")),
             qPrintable(buttons.join(QLatin1Char('|'))));
    QCOMPARE(picker->layoutDirection(), direction);
    // Every column of the detail view shows its title and entries whole, once the folder is read.
    picker->setViewMode(QFileDialog::Detail);
    auto *details = picker->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(details);
    QTRY_VERIFY(details->model()->rowCount(details->rootIndex()) > 0);
    QTRY_COMPARE(cutColumns(picker), QString());
    // The side bar's first place, the computer, named when the picker was made.
    if (!computer.isEmpty())
        QCOMPARE(firstPlace(picker), computer);
    if (!cancel.isEmpty()) {
        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        QVERIFY(picker->grab().save(QStringLiteral(SCREENSHOT_DIR "/QtFolderPicker-%1.png").arg(code)));
    }
    QMetaObject::invokeMethod(m_folderPicker, "close");

    // Back in English, Qt's texts are English and left to right again.
    m_languages->setLanguage(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QMessageBox english(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("text"), QMessageBox::Cancel);
    QCOMPARE(english.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    picker = openFolderPicker();
    QVERIFY(picker);
    QCOMPARE(picker->findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Look in:"));
    QCOMPARE(firstPlace(picker), QStringLiteral("Computer"));
}

QTEST_MAIN(TestLanguageForms)
#include "tst_languageforms.moc"
