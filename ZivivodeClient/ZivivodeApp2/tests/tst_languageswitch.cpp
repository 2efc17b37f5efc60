// Switching the running launcher's language, as the settings window does: the launcher's own hub and
// language manager, set up by its start-up routines against the demo project on a loopback
// backend, with the translations the build ships in the working folder. Every interface text the
// login window and the main window show in English is shown translated after a switch to each
// finished language; no shown text is cut or runs into another, texts side by side share their
// baseline; Arabic and Hebrew mirror the layout. Texts of the C++ classes follow too. It runs on a
// private X server and keeps the pictures in the screenshots folder. Each row switches from English,
// in a login window made anew, and for the main window in a main window signed into anew.

#include "hub/zivivodemanager.h"
#include "language/languagemanager.h"

#include "launcherwindows.h"
#include "tsfile.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "demogames.h"
#include "demoregions.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QElapsedTimer>
#include <QGlyphRun>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

class tst_LanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void loginWindow_data() { languages(); }
    void loginWindow();
    void mainWindow_data() { languages(); }
    void mainWindow();
    void dialogs_data() { languages(); }
    void dialogs();
    void coreTexts();

private:
    struct ShownText
    {
        QPointer<QQuickItem> item;
        QString text;
    };
    using Shown = QVector<ShownText>;

    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }
    static void languages();
    static bool rightToLeft(const QString &code) { return code == QLatin1String("ar") || code == QLatin1String("he"); }
    // The item of that name that `window` shows (a page built anew may still hold its old one).
    static QQuickItem *shownItem(QQuickWindow *window, const char *name)
    {
        for (QObject *object : QmlTestHarness::findAllByName(window, QLatin1String(name))) {
            auto *item = qobject_cast<QQuickItem *>(object);
            if (item && item->window() == window && item->isVisible())
                return item;
        }
        return nullptr;
    }
    static QStringList texts(const Shown &shown)
    {
        QStringList list;
        for (const ShownText &s : shown)
            list << s.text;
        return list;
    }
    // The visible plain texts of `window` (items inside it, not scrolled out of it).
    static Shown shownTexts(QQuickWindow *window);
    // No interface text of `window` is cut (user data such as a long path may be elided), and no
    // text runs into another.
    void checkLayout(QQuickWindow *window);
    // Where the text of a Text item is drawn, in the window; `shownPart` cuts it to what its
    // clipping ancestors (a scrolled list, a window's frame) and the window let show.
    static QRectF textRect(QQuickItem *text, bool shownPart = true);
    // Whether `part` of the Text item's text is drawn left to right (its first character left of its
    // last), as a number with its unit must be inside right-to-left text too.
    static bool drawnLeftToRight(QQuickItem *text, const QString &part);
    // Where the first line of a Text item stands, in the window: texts set side by side in a line
    // share it, whatever the line height of their script.
    static qreal baseline(QQuickItem *text) { return text->mapToScene(QPointF(0, text->baselineOffset())).y(); }
    // Switches to `code` as the settings window does and checks `window` against `english`, its
    // texts before any switch; saves <name>-<code>.png.
    void switchAndCheck(QQuickWindow *window, const QStringList &english, const QString &code, const char *name);
    // Source text -> its translations in `code`, from the shipped sources of both translators.
    QHash<QString, QStringList> translations(const QString &code) const;
    // Opens the main window by signing in through the login window.
    void signIn();

    LauncherWindows m_launcher;
    ZivivodeManager *m_hub = nullptr;
    QQuickWindow *m_login = nullptr;
    QQuickWindow *m_main = nullptr;
    QStringList m_loginEnglish; // the texts the windows show before any switch
    QStringList m_mainEnglish;
};

void tst_LanguageSwitch::languages()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"de", "ar", "ja", "ru", "fr", "it", "pt", "es", "ro", "pl", "cs", "bg", "tr", "vi",
                             "cn", "tw", "ko", "he", "th"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_LanguageSwitch::initTestCase()
{
    // The project's configuration brings the offered languages (every language of the launcher).
    m_launcher.start();
    m_hub = m_launcher.hub();
    QVERIFY(m_launcher.loginWindow());
    QCOMPARE(m_hub->lang()->languageList().size(), 20);
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_LanguageSwitch::init()
{
    m_login = nullptr;
    m_main = nullptr;
    m_loginEnglish.clear();
    m_mainEnglish.clear();
    m_launcher.restartAtLogin();
    m_login = m_launcher.loginWindow();
    QVERIFY(m_login);
    QCOMPARE(m_hub->lang()->code(), QStringLiteral("en"));
    auto *signInButton = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(m_login, QStringLiteral("login_sign_in_button")));
    QTRY_VERIFY(signInButton && signInButton->isVisible());
    QmlTestHarness::waitForFrame(m_login);
    m_loginEnglish = texts(shownTexts(m_login));
    QVERIFY(m_loginEnglish.contains(QStringLiteral("SIGN IN")));
    const QByteArray function = QTest::currentTestFunction();
    if (function == "mainWindow" || function == "dialogs") {
        signIn();
        QVERIFY(m_main);
    }
}

void tst_LanguageSwitch::cleanup()
{
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_LanguageSwitch::cleanupTestCase()
{
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

tst_LanguageSwitch::Shown tst_LanguageSwitch::shownTexts(QQuickWindow *window)
{
    Shown shown;
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        pending << item->childItems();
        if (!item->inherits("QQuickText"))
            continue;
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty() && !textRect(item).isEmpty())
            shown.append({item, text});
    }
    return shown;
}

QHash<QString, QStringList> tst_LanguageSwitch::translations(const QString &code) const
{
    QHash<QString, QStringList> result;
    for (const char *kind : {"gui", "core"}) {
        const TsFile ts = readTsFile(QStringLiteral("%1/ZivivodeClient/translations/%2/zivivode_%3.ts")
                                         .arg(qEnvironmentVariable("ZIVIVODE_SOURCE_DIR"), QLatin1String(kind), code));
        for (const TsMessage &m : ts.messages)
            result[m.source] << m.translations;
    }
    return result;
}

void tst_LanguageSwitch::switchAndCheck(QQuickWindow *window, const QStringList &english, const QString &code, const char *name)
{
    m_hub->setAppLanguage(code);
    QCOMPARE(m_hub->lang()->code(), code);
    QCOMPARE(settings()->languageCode(), code);

    // Each interface text shown in English is now shown in its translation, and no longer in
    // English (the page may be built anew for the language: wait for it).
    const QHash<QString, QStringList> translated = translations(code);
    QVERIFY(!translated.isEmpty());
    QSet<QString> translationTexts;
    for (const QStringList &list : translated)
        translationTexts.unite(QSet<QString>(list.cbegin(), list.cend()));
    QStringList expected;
    for (const QString &text : english) {
        const QStringList candidates = translated.value(text);
        if (!candidates.isEmpty() && !candidates.contains(text))
            expected << text;
    }
    QVERIFY2(expected.size() >= 3, qPrintable(expected.join(QLatin1Char('|'))));
    const auto missing = [&] {
        QStringList now;
        for (const ShownText &shown : shownTexts(window))
            now << shown.text;
        QStringList wrong;
        for (const QString &text : qAsConst(expected)) {
            const QStringList candidates = translated.value(text);
            const bool translationShown = std::any_of(candidates.cbegin(), candidates.cend(),
                                                      [&now](const QString &t) { return now.contains(t); });
            if (!translationShown || (now.contains(text) && !translationTexts.contains(text)))
                wrong << QStringLiteral("\"%1\" (shown: %2)").arg(text, now.join(QLatin1Char('|')));
        }
        return wrong;
    };
    QElapsedTimer clock;
    clock.start();
    while (!missing().isEmpty() && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(50);
    QVERIFY2(missing().isEmpty(), qPrintable(missing().join(QLatin1Char('\n'))));
    QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), QStringLiteral("%1-%2").arg(QLatin1String(name), code));

    checkLayout(window);
}

void tst_LanguageSwitch::checkLayout(QQuickWindow *window)
{
    QSet<QString> interfaceTexts;
    const QHash<QString, QStringList> translated = translations(m_hub->lang()->code());
    for (auto it = translated.cbegin(); it != translated.cend(); ++it)
        interfaceTexts.unite(QSet<QString>(it.value().cbegin(), it.value().cend())) << it.key();

    // No interface text is cut: not elided, a single line fits the width it is given, and no
    // clipping ancestor cuts off its start or end (a scrolled list may hide its top or bottom).
    QStringList cut;
    for (const ShownText &shown : shownTexts(window)) {
        QQuickItem *item = shown.item;
        if (!interfaceTexts.contains(shown.text))
            continue;
        const bool oneLine = item->property("wrapMode").toInt() == 0;
        const QRectF whole = textRect(item, false);
        const QRectF part = textRect(item);
        if (item->property("truncated").toBool()
            || (oneLine && item->property("contentWidth").toReal() > item->width() + 1)
            || part.left() > whole.left() + 1 || part.right() < whole.right() - 1)
            cut << QStringLiteral("\"%1\" (%2 of %3 px, %4 px shown)").arg(shown.text).arg(item->property("contentWidth").toReal()).arg(item->width()).arg(part.width());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // Nor does one text run into another.
    QStringList overlapping;
    const Shown shown = shownTexts(window);
    for (int i = 0; i < shown.size(); ++i) {
        const QRectF a = textRect(shown.at(i).item);
        for (int j = i + 1; j < shown.size(); ++j) {
            if (a.intersects(textRect(shown.at(j).item)))
                overlapping << QStringLiteral("\"%1\" and \"%2\"").arg(shown.at(i).text, shown.at(j).text);
        }
    }
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1Char('\n'))));
}

QRectF tst_LanguageSwitch::textRect(QQuickItem *text, bool shownPart)
{
    // The drawn text, which alignment may place anywhere in the item.
    QRectF rect = drawnTextRect(text);
    if (!shownPart)
        return rect;
    for (QQuickItem *item = text->parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            rect &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    if (text->window())
        rect &= QRectF(QPointF(0, 0), QSizeF(text->window()->size()));
    return rect;
}

bool tst_LanguageSwitch::drawnLeftToRight(QQuickItem *text, const QString &part)
{
    const QString shown = text->property("text").toString();
    const int start = shown.indexOf(part);
    if (part.size() < 2 || start < 0)
        return false;
    QTextLayout layout(shown, text->property("font").value<QFont>());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto x = [&layout](int index) {
        const QList<QGlyphRun> runs = layout.glyphRuns(index, 1);
        return runs.isEmpty() ? qreal(-1) : runs.first().boundingRect().center().x();
    };
    return x(start) < x(start + part.size() - 1);
}

void tst_LanguageSwitch::loginWindow()
{
    QFETCH(QString, code);
    switchAndCheck(m_login, m_loginEnglish, code, "LanguageSwitch-LoginWindow");
    // Right to left for Arabic and Hebrew: the form's left-aligned parts move to the right.
    auto *remember = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(m_login, QStringLiteral("login_remember_me_box")));
    QVERIFY(remember);
    const qreal middle = remember->mapToScene(QPointF(remember->width() / 2, 0)).x();
    QCOMPARE(m_hub->lang()->rtl(), rightToLeft(code));
    if (rightToLeft(code))
        QVERIFY2(middle > m_login->width() / 2.0, qPrintable(QString::number(middle)));
    else
        QVERIFY2(middle < m_login->width() / 2.0, qPrintable(QString::number(middle)));
}

void tst_LanguageSwitch::signIn()
{
    m_hub->setAppLanguage(QStringLiteral("en"));
    m_launcher.signIn();
    if (!m_launcher.mainWindow())
        return;
    m_main = m_launcher.mainWindow();
    QTRY_COMPARE(m_main->property("screenName").toString(), QStringLiteral("gameScreen"));
    QTRY_COMPARE(m_main->property("gameWindowState").toString(), QStringLiteral("preinstall"));
    QmlTestHarness::waitForFrame(m_main);
    m_mainEnglish = texts(shownTexts(m_main));
    QVERIFY(m_mainEnglish.contains(QStringLiteral("INSTALL")));
}

void tst_LanguageSwitch::mainWindow()
{
    QFETCH(QString, code);
    QVERIFY(m_main);
    switchAndCheck(m_main, m_mainEnglish, code, "LanguageSwitch-MainWindow");
    auto *tabs = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(m_main, QStringLiteral("main_window_tabs")));
    QVERIFY(tabs);
    const qreal middle = tabs->mapToScene(QPointF(tabs->width() / 2, 0)).x();
    if (rightToLeft(code))
        QVERIFY2(middle > m_main->width() / 2.0, qPrintable(QString::number(middle)));
    else
        QVERIFY2(middle < m_main->width() / 2.0, qPrintable(QString::number(middle)));
    QQuickItem *regionCaption = shownItem(m_main, "region_caption");
    QQuickItem *regionName = shownItem(m_main, "region_name");
    QVERIFY(regionCaption && regionName);
    QCOMPARE(baseline(regionName), baseline(regionCaption));
    // "Region" and the region's name in the language, where the project names it so.
    const QJsonObject region = ZivivodeTest::DemoRegions::regions(ZivivodeTest::DemoGames::PocketOrbitProject).first().toObject();
    const QString regionInLanguage = region.value(QLatin1String("names")).toObject().value(code).toString();
    QVERIFY(!regionInLanguage.isEmpty());
    QTRY_COMPARE(regionName->property("text").toString(), regionInLanguage);
}

// The windows and menus of the game page in each language: the options menu, the install window
// and the settings window with its general, account and about sections.
void tst_LanguageSwitch::dialogs()
{
    QFETCH(QString, code);
    QVERIFY(m_main);
    m_hub->setAppLanguage(code);
    const auto shot = [&code](QQuickWindow *window, const char *name) {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), QStringLiteral("LanguageSwitch-%1-%2").arg(QLatin1String(name), code));
    };

    // The game page is built anew for the language: its items are those shown in the window.
    QQuickItem *options = nullptr;
    QTRY_VERIFY((options = shownItem(m_main, "options_button_area")));
    QmlTestHarness::waitForFrame(m_main);
    QmlTestHarness::click(options);
    QObject *menu = QmlTestHarness::findByName(options->parentItem(), QStringLiteral("options_menu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    // The menu's column places its rows at the window's next polish, which the frame a wait sees
    // may precede: wait until the rows are placed.
    auto *rows = qvariant_cast<QQuickItem *>(menu->property("contentItem"));
    QVERIFY(rows);
    QTRY_VERIFY(rows->implicitHeight() > rows->property("topPadding").toReal() + rows->property("bottomPadding").toReal());
    // The picture is taken once the window has settled, so the layout is checked after it.
    shot(m_main, "OptionsMenu");
    checkLayout(m_main);
    QMetaObject::invokeMethod(menu, "close");
    QTRY_VERIFY(!menu->property("visible").toBool());

    QTRY_COMPARE(m_main->property("gameWindowState").toString(), QStringLiteral("preinstall"));
    QQuickItem *mainButton = nullptr;
    QTRY_VERIFY((mainButton = shownItem(m_main, "game_page_main_button")));
    QmlTestHarness::click(mainButton);
    auto *install = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(m_main, QStringLiteral("game_install_window")));
    QVERIFY(install);
    QTRY_VERIFY(install->isExposed());
    QTRY_VERIFY(install->property("installEnabled").toBool());
    shot(install, "GameInstallWindow");
    checkLayout(install);
    // The free space keeps its number before its unit in every language: left of it, or right of
    // it where the language writes the unit in a right-to-left script.
    // (The size's own direction marks, which a translation may hold, are not drawn.)
    const QString available = install->property("availableText").toString().remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
    auto *availableItem = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_available")));
    const QString availableShown = availableItem ? availableItem->property("text").toString() : QString();
    const bool unitRightToLeft = std::any_of(available.cbegin(), available.cend(), [](QChar c) {
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
    const bool availableInOrder = availableItem && drawnLeftToRight(availableItem, available) != unitRightToLeft;
    QStringList sizeLine; // each text of the size line, with its baseline
    bool sizeLineAligned = true;
    qreal sizeBaseline = -1;
    for (const char *name : {"install_required_label", "install_required_size", "install_available"}) {
        auto *item = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QLatin1String(name)));
        const qreal y = item ? baseline(item) : -1;
        sizeLine << QStringLiteral("%1 at %2").arg(item ? item->property("text").toString() : QLatin1String(name)).arg(y);
        if (sizeBaseline < 0)
            sizeBaseline = y;
        sizeLineAligned = sizeLineAligned && item && y == sizeBaseline;
    }
    QmlTestHarness::click(QmlTestHarness::findByName(install, QStringLiteral("install_cancel")));
    QTRY_VERIFY(!install->isVisible());
    QVERIFY2(!available.isEmpty() && availableInOrder, qPrintable(availableShown));
    QVERIFY2(sizeLineAligned, qPrintable(sizeLine.join(QLatin1String(" | "))));

    QMetaObject::invokeMethod(m_main, "zivivodeSettingsClicked");
    auto *settingsWindow = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(m_main, QStringLiteral("settings_window")));
    QVERIFY(settingsWindow);
    QTRY_VERIFY(settingsWindow->isExposed());
    shot(settingsWindow, "SettingsWindow");
    checkLayout(settingsWindow);
    // Its account and about sections, then back to the general one.
    for (const char *tab : {"3", "4", "0"}) {
        QQuickItem *tabItem = nullptr;
        QTRY_VERIFY((tabItem = shownItem(settingsWindow, qPrintable(QStringLiteral("settings_tab_%1").arg(QLatin1String(tab))))));
        QmlTestHarness::click(tabItem);
        QTRY_COMPARE(settingsWindow->property("selectedTabIndex").toString(), QLatin1String(tab));
        if (tab != QLatin1String("0"))
            shot(settingsWindow, tab == QLatin1String("3") ? "SettingsAccount" : "SettingsAbout");
        else
            QmlTestHarness::waitUntilSettled(settingsWindow);
        checkLayout(settingsWindow);
    }
    QmlTestHarness::click(QmlTestHarness::findByName(settingsWindow, QStringLiteral("settings_cancel")));
    QTRY_VERIFY(!settingsWindow->isVisible());
}

// The core translator serves the C++ classes, those in namespaces too.
void tst_LanguageSwitch::coreTexts()
{
    const char *source = "File config.json isn't exist. Zivivode will be closed.";
    m_hub->setAppLanguage(QStringLiteral("de"));
    VantelSDK::ConfigManager probe;
    probe.init(QStringLiteral("no-such-folder/config.json"));
    QVERIFY(probe.isError());
    QVERIFY(translations(QStringLiteral("de")).value(QLatin1String(source)).contains(probe.errorMessage()));
    QVERIFY(probe.errorMessage() != QLatin1String(source));
    m_hub->setAppLanguage(QStringLiteral("en"));
    probe.init(QStringLiteral("no-such-folder/config.json"));
    QCOMPARE(probe.errorMessage(), QLatin1String(source));
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LanguageSwitch>(argc, argv);
}

#include "tst_languageswitch.moc"
