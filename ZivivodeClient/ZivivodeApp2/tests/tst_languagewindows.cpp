// The launcher's windows in English, German and Arabic as a user meets them, against the demo
// project with its home page and store: the login window, then the main window's home page, game
// page, user menu, news and store, the redeem and install windows, the settings window's General,
// Account and About sections and its restart dialog. The language is chosen in the settings window,
// as the user does. Each window is kept as a picture in SCREENSHOT_DIR; where Arabic mirrors a
// window, its gaps and alignments are checked against the English ones. Every message of the redeem
// window is checked to be readable whole in every language, and the general settings, with the
// language list, in Portuguese and Thai. Each row starts in English from a login window made anew,
// and the rows of the main window from a main window signed into anew; a mirrored or translated
// row measures the English figures it keeps in its own window first.

#include "hub/zivivodemanager.h"
#include "language/languagemanager.h"

#include "launcherwindows.h"

#include "redeem/keyredeemerror.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

#include <unistd.h>

namespace {

using VantelSDK::KeyRedeemError;

// The redeem window's own refusal of an empty key, beside KeyRedeemError's values.
constexpr int EmptyKey = -1;

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class tst_LanguageWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void loginWindow_data() { walkLanguages(); }
    void loginWindow();
    void mainWindow_data() { walkLanguages(); }
    void mainWindow();
    void redeemMessages_data();
    void redeemMessages();
    void settingsGeneral_data();
    void settingsGeneral();

private:
    // English first: it gives the measures the mirrored windows are held to.
    static void walkLanguages() { languageRows({"en", "de", "ar"}); }
    // One row per language code.
    static void languageRows(std::initializer_list<const char *> codes);
    // Signs in when nobody is, then switches the launcher to `code`.
    void showIn(const QString &code);
    static bool rightToLeft(const QString &code) { return code == QLatin1String("ar") || code == QLatin1String("he"); }
    static QString translated(const char *context, const char *source) { return QCoreApplication::translate(context, source); }
    // The item of that name that `window` shows (a screen built anew may still hold its old one).
    static QQuickItem *shown(QQuickWindow *window, const QString &name);
    static QQuickWindow *childWindow(QQuickWindow *window, const char *name)
    {
        return qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QLatin1String(name)));
    }
    static void shoot(QQuickWindow *window, const char *name, const QString &code)
    {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR),
                                       QStringLiteral("Languages-%1-%2").arg(QLatin1String(name), code));
    }
    static bool loaded(QObject *view);
    // Every shown text of `window` whole: not elided, and inside the window and the parts that clip it.
    static void checkTextsWhole(QQuickWindow *window);

    QString screen() const { return m_main->property("screenName").toString(); }
    void signIn();
    // Picks `code` in the settings window's language box and presses Done.
    void chooseLanguage(const QString &code);
    // Opens the language box of the settings window; the list shows the language in use.
    QObject *openLanguageList(QQuickWindow *settings);
    QQuickWindow *openSettings();
    void openScreen(const char *tab, const char *name);
    void selectGame(const QString &name);

    void homePage(const QString &code);
    void gamePage(const QString &code);
    void userMenu(const QString &code);
    void news(const QString &code);
    void store(const QString &code);
    void redeemWindow(const QString &code);
    void installWindow(const QString &code);
    void settingsWindow(const QString &code);

    LauncherWindows m_launcher;
    ZivivodeManager *m_hub = nullptr;
    QQuickWindow *m_main = nullptr;
    // What the English windows measured, for the mirrored ones.
    QHash<QString, qreal> m_english;
};

void tst_LanguageWindows::languageRows(std::initializer_list<const char *> codes)
{
    QTest::addColumn<QString>("code");
    for (const char *code : codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_LanguageWindows::showIn(const QString &code)
{
    QVERIFY(m_main);
    m_hub->setAppLanguage(code);
}

void tst_LanguageWindows::initTestCase()
{
    m_launcher.start(true);
    m_hub = m_launcher.hub();
    QVERIFY(m_launcher.loginWindow());
    QCOMPARE(m_hub->lang()->languageList().size(), 20);
}

void tst_LanguageWindows::init()
{
    m_main = nullptr;
    m_english.clear();
    m_launcher.restartAtLogin();
    QVERIFY(m_launcher.loginWindow());
    QCOMPARE(m_hub->lang()->code(), QStringLiteral("en"));
    if (QByteArray(QTest::currentTestFunction()) != "loginWindow")
        signIn();
}

void tst_LanguageWindows::cleanup()
{
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_LanguageWindows::cleanupTestCase()
{
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

QQuickItem *tst_LanguageWindows::shown(QQuickWindow *window, const QString &name)
{
    for (QObject *object : QmlTestHarness::findAllByName(window, name)) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item && item->window() == window && item->isVisible())
            return item;
    }
    return nullptr;
}

bool tst_LanguageWindows::loaded(QObject *view)
{
    return view && QTest::qWaitFor([view] {
        return view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool();
    }, ZivivodeTest::EventTimeout);
}

void tst_LanguageWindows::checkTextsWhole(QQuickWindow *window)
{
    const QRectF frame(QPointF(0, 0), QSizeF(window->size()));
    QStringList cut;
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        pending << item->childItems();
        const QString text = item->inherits("QQuickText") ? item->property("text").toString() : QString();
        if (text.trimmed().isEmpty())
            continue;
        // What clipping ancestors let show of it: a collapsed part shows nothing.
        QRectF room = frame;
        for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
            if (parent->clip())
                room &= sceneRect(parent);
        }
        const QRectF drawn = drawnTextRect(item);
        if ((drawn & room).isEmpty())
            continue;
        if (item->property("truncated").toBool() || !room.adjusted(-1, -1, 1, 1).contains(drawn))
            cut << QStringLiteral("\"%1\" (%2x%3 at %4,%5)").arg(text).arg(drawn.width()).arg(drawn.height()).arg(drawn.x()).arg(drawn.y());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The login window in each language: its close button at the end the layout puts it, as the title
// bars of the other windows.
void tst_LanguageWindows::loginWindow()
{
    QFETCH(QString, code);
    QQuickWindow *login = m_launcher.loginWindow();
    QVERIFY(login);
    m_hub->setAppLanguage(code);
    QCOMPARE(m_hub->lang()->code(), code);
    QObject *signInButton = QmlTestHarness::findByName(login, QStringLiteral("login_sign_in_button"));
    QVERIFY(signInButton);
    QTRY_COMPARE(signInButton->property("text").toString(), translated("BasePart", "SIGN IN"));
    auto *close = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(login, QStringLiteral("login_window_close_button")));
    auto *logo = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(login, QStringLiteral("login_window_logo")));
    QVERIFY(close && logo);
    QmlTestHarness::waitForFrame(login);
    // The form's column (the logo's middle) stands in for the window's content.
    const QRectF form = sceneRect(logo->parentItem());
    const QRectF button = sceneRect(close);
    if (rightToLeft(code))
        QCOMPARE(button.left(), form.left());
    else
        QCOMPARE(button.right(), form.right());
    checkTextsWhole(login);
    shoot(login, "Login", code);
}

void tst_LanguageWindows::signIn()
{
    m_hub->setAppLanguage(QStringLiteral("en"));
    m_launcher.signIn();
    m_main = m_launcher.mainWindow();
    QVERIFY(m_main);
    QTRY_COMPARE(screen(), QStringLiteral("homeScreen"));
}

QQuickWindow *tst_LanguageWindows::openSettings()
{
    QQuickItem *area = shown(m_main, QStringLiteral("user_menu_area"));
    if (!area)
        return nullptr;
    QmlTestHarness::waitForFrame(m_main);
    QmlTestHarness::click(area);
    QObject *popup = QmlTestHarness::findByName(m_main, QStringLiteral("user_menu_popup"));
    if (!popup || !QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, ZivivodeTest::EventTimeout))
        return nullptr;
    // The rows are placed at the window's next polish: until then they all stand at the top.
    auto *rows = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
    auto *row = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(m_main, QStringLiteral("user_menu_settings")));
    if (!rows || !row || !QTest::qWaitFor([row] { return row->y() > 0; }, ZivivodeTest::EventTimeout))
        return nullptr;
    QmlTestHarness::waitForFrame(m_main);
    QmlTestHarness::click(row);
    QQuickWindow *settings = childWindow(m_main, "settings_window");
    if (!settings || !QTest::qWaitForWindowExposed(settings))
        return nullptr;
    return settings;
}

// The box shows the language picked at once, and the launcher switches to it with Done.
void tst_LanguageWindows::chooseLanguage(const QString &code)
{
    QQuickWindow *settings = openSettings();
    QVERIFY(settings);
    QQuickItem *box = shown(settings, QStringLiteral("language_combobox"));
    QVERIFY(box);
    QString name;
    int index = -1;
    const QVariantList languages = box->property("modelList").toList();
    for (int i = 0; i < languages.size(); ++i) {
        if (languages.at(i).toMap().value(QStringLiteral("code")).toString() == code) {
            index = i;
            name = languages.at(i).toMap().value(QStringLiteral("name")).toString();
        }
    }
    QVERIFY2(index >= 0, qPrintable(code));
    const QString before = m_hub->lang()->code();
    QObject *list = openLanguageList(settings);
    QVERIFY(list);
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4))); // ListView.Contain
    QmlTestHarness::waitForFrame(settings);
    QObject *row = nullptr;
    for (QObject *candidate : QmlTestHarness::findAllByName(list, QStringLiteral("combobox_delegate"))) {
        if (candidate->property("code").toString() == code)
            row = candidate;
    }
    QVERIFY(row);
    QmlTestHarness::click(row);
    QCOMPARE(QmlTestHarness::findByName(box, QStringLiteral("combobox_title"))->property("text").toString(), name);
    QCOMPARE(m_hub->lang()->code(), before);

    QmlTestHarness::click(QmlTestHarness::findByName(settings, QStringLiteral("settings_done")));
    QTRY_VERIFY(!settings->isVisible());
    QCOMPARE(m_hub->lang()->code(), code);
    QCOMPARE(m_hub->lang()->rtl(), rightToLeft(code));
    QQuickItem *newsTab = shown(m_main, QStringLiteral("tab_news"));
    QVERIFY(newsTab);
    QTRY_COMPARE(newsTab->property("text").toString(), translated("MainWindowContent", "News"));
}

QObject *tst_LanguageWindows::openLanguageList(QQuickWindow *settings)
{
    QQuickItem *box = shown(settings, QStringLiteral("language_combobox"));
    QObject *popup = box ? QmlTestHarness::findByName(box, QStringLiteral("combobox_view_popup")) : nullptr;
    auto *list = box ? qobject_cast<QQuickItem *>(QmlTestHarness::findByName(box, QStringLiteral("combobox_view"))) : nullptr;
    if (!popup || !list)
        return nullptr;
    QmlTestHarness::waitForFrame(settings);
    QmlTestHarness::click(box);
    if (!QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, ZivivodeTest::EventTimeout))
        return nullptr;
    QmlTestHarness::waitForFrame(settings);
    const QRectF view = sceneRect(list);
    for (QObject *candidate : QmlTestHarness::findAllByName(list, QStringLiteral("combobox_delegate"))) {
        auto *row = qobject_cast<QQuickItem *>(candidate);
        if (row && row->property("code").toString() == m_hub->lang()->code()) {
            if (view.contains(sceneRect(row)))
                return list;
            qWarning("the row of the language in use is not in the list's view");
            return nullptr;
        }
    }
    qWarning("no row of the language in use");
    return nullptr;
}

void tst_LanguageWindows::openScreen(const char *tab, const char *name)
{
    QQuickItem *item = nullptr;
    QTRY_VERIFY((item = shown(m_main, QLatin1String(tab))));
    QmlTestHarness::clickWhenShown(item);
    QTRY_COMPARE(screen(), QLatin1String(name));
}

void tst_LanguageWindows::selectGame(const QString &name)
{
    for (int i = 0; i < 10; ++i) {
        QQuickItem *row = shown(m_main, QStringLiteral("games_list_row_%1").arg(i));
        QObject *label = row ? QmlTestHarness::findByName(row, QStringLiteral("game_list_row_name")) : nullptr;
        if (label && label->property("text").toString() == name) {
            QmlTestHarness::clickWhenShown(row);
            QTRY_COMPARE(m_main->property("currentGame").value<QObject *>()->property("name").toString(), name);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row for %1").arg(name)));
}

void tst_LanguageWindows::mainWindow()
{
    QFETCH(QString, code);
    QVERIFY(m_main);
    using Step = void (tst_LanguageWindows::*)(const QString &);
    // The English figures that the other languages keep, measured in this window.
    if (code != QLatin1String("en")) {
        for (Step step : {&tst_LanguageWindows::gamePage, &tst_LanguageWindows::userMenu, &tst_LanguageWindows::settingsWindow}) {
            (this->*step)(QStringLiteral("en"));
            if (QTest::currentTestFailed())
                return;
        }
        for (const char *key : {"banner gap", "name gap", "licence inset"})
            QVERIFY2(m_english.contains(QLatin1String(key)), key);
    }
    for (Step step : {&tst_LanguageWindows::chooseLanguage, &tst_LanguageWindows::homePage, &tst_LanguageWindows::gamePage,
                      &tst_LanguageWindows::userMenu, &tst_LanguageWindows::news, &tst_LanguageWindows::store,
                      &tst_LanguageWindows::redeemWindow, &tst_LanguageWindows::installWindow,
                      &tst_LanguageWindows::settingsWindow}) {
        (this->*step)(code);
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_LanguageWindows::homePage(const QString &code)
{
    openScreen("tab_home", "homeScreen");
    QObject *view = QmlTestHarness::findByName(m_main, QStringLiteral("home_view"));
    QVERIFY(loaded(view));
    // The page has its games from the launcher, with their pictures.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelectorAll('#games .game').length > 0"
                                                           " && Array.from(document.images).every(i => i.complete)"), true));
    shoot(m_main, "Home", code);
}

// The banner row keeps the English gap to the games list, mirrored to the list's side.
void tst_LanguageWindows::gamePage(const QString &code)
{
    openScreen("tab_game", "gameScreen");
    selectGame(QStringLiteral("Pocket Orbit"));
    QTRY_VERIFY(shown(m_main, QStringLiteral("horizontal_list_view")));
    QTRY_VERIFY(shown(m_main, QStringLiteral("advertising_banner_frame")));
    QmlTestHarness::waitUntilSettled(m_main);
    QQuickItem *gamesList = shown(m_main, QStringLiteral("games_list"));
    QVERIFY(gamesList);
    const QRectF games = sceneRect(gamesList);
    const bool rtl = rightToLeft(code);
    qreal nearest = rtl ? -1e9 : 1e9;
    for (QObject *object : QmlTestHarness::findAllByName(m_main, QStringLiteral("advertising_banner_frame"))) {
        auto *frame = qobject_cast<QQuickItem *>(object);
        if (!frame || !frame->isVisible() || frame->window() != m_main)
            continue;
        const QRectF card = sceneRect(frame);
        nearest = rtl ? qMax(nearest, card.right()) : qMin(nearest, card.left());
    }
    const qreal gap = rtl ? games.left() - nearest : nearest - games.right();
    QVERIFY2(gap > 0, qPrintable(QString::number(gap)));
    if (code == QLatin1String("en"))
        m_english.insert(QStringLiteral("banner gap"), gap);
    else if (m_english.contains(QStringLiteral("banner gap")))
        QCOMPARE(gap, m_english.value(QStringLiteral("banner gap")));

    // A game's name stands beside its icon, on the side the layout reads from.
    QQuickItem *row = shown(m_main, QStringLiteral("games_list_row_0"));
    QVERIFY(row);
    auto *icon = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("game_list_row_icon")));
    auto *name = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("game_list_row_name")));
    QVERIFY(icon && name);
    const QRectF drawnName = drawnTextRect(name);
    const qreal nameGap = rtl ? sceneRect(icon).left() - drawnName.right() : drawnName.left() - sceneRect(icon).right();
    if (code == QLatin1String("en"))
        m_english.insert(QStringLiteral("name gap"), nameGap);
    else if (m_english.contains(QStringLiteral("name gap")))
        QCOMPARE(nameGap, m_english.value(QStringLiteral("name gap")));
    shoot(m_main, "GamePage", code);
}

// The user menu's rows start at the side the layout reads from, with their dots before them.
void tst_LanguageWindows::userMenu(const QString &code)
{
    QQuickItem *area = shown(m_main, QStringLiteral("user_menu_area"));
    QVERIFY(area);
    QmlTestHarness::click(area);
    auto *popup = QmlTestHarness::findByName(m_main, QStringLiteral("user_menu_popup"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *rows = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
    QVERIFY(rows);
    auto *settingsRow = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(rows, QStringLiteral("user_menu_settings")));
    QVERIFY(settingsRow);
    QTRY_VERIFY(settingsRow->y() > 0);
    QmlTestHarness::waitForFrame(m_main);
    const QRectF menu = sceneRect(rows);
    const bool rtl = rightToLeft(code);
    int checkedRows = 0;
    for (const char *name : {"user_menu_online", "user_menu_away", "user_menu_settings", "user_menu_logout"}) {
        auto *row = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(rows, QLatin1String(name)));
        QVERIFY2(row, name);
        if (!row->isVisible())
            continue;
        ++checkedRows;
        auto *label = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("menu_row_label")));
        auto *dot = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("menu_row_dot")));
        QVERIFY(label && dot);
        const QRectF text = drawnTextRect(label);
        const qreal inset = rtl ? menu.right() - text.right() : text.left() - menu.left();
        const QString key = QStringLiteral("menu inset ") + QLatin1String(name);
        if (code == QLatin1String("en"))
            m_english.insert(key, inset);
        else if (m_english.contains(key))
            QCOMPARE(inset, m_english.value(key));
        if (dot->isVisible()) {
            const QRectF mark = sceneRect(dot);
            QVERIFY2(rtl ? mark.left() > text.right() : mark.right() < text.left(), name);
        }
    }
    QVERIFY(checkedRows >= 3);
    shoot(m_main, "UserMenu", code);
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
}

// All news: the row has the style's icon, and the Store tab, which follows one game, goes from
// its place without moving the other tabs; a game brings it back there.
void tst_LanguageWindows::news(const QString &code)
{
    openScreen("tab_news", "newsScreen");
    QTRY_VERIFY(QmlTestHarness::findByName(m_main, QStringLiteral("news_item_0")));
    QQuickItem *storeTab = shown(m_main, QStringLiteral("tab_store"));
    QVERIFY(storeTab);
    QTRY_VERIFY(storeTab->opacity() > 0 && storeTab->isEnabled());
    QHash<QString, QQuickItem *> tabs;
    QHash<QString, qreal> tabX;
    for (const char *name : {"tab_home", "tab_game", "tab_news", "tab_store"}) {
        QQuickItem *tab = shown(m_main, QLatin1String(name));
        QVERIFY2(tab, name);
        tabs.insert(QLatin1String(name), tab);
        tabX.insert(QLatin1String(name), sceneRect(tab).x());
    }

    QQuickItem *allNews = shown(m_main, QStringLiteral("games_list_all_news"));
    QVERIFY(allNews);
    QmlTestHarness::clickWhenShown(allNews);
    QTRY_VERIFY(m_main->property("allNewsSelected").toBool());
    auto *icon = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(allNews, QStringLiteral("game_list_row_icon")));
    auto *letter = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(allNews, QStringLiteral("game_list_row_letter")));
    QVERIFY(icon && letter);
    QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
    QVERIFY(icon->isVisible() && !letter->isVisible());
    QTRY_VERIFY(storeTab->opacity() == 0 && !storeTab->isEnabled());
    for (auto it = tabs.cbegin(); it != tabs.cend(); ++it)
        QCOMPARE(sceneRect(it.value()).x(), tabX.value(it.key()));
    QTRY_VERIFY(QmlTestHarness::findByName(m_main, QStringLiteral("news_item_0")));
    shoot(m_main, "News", code);

    selectGame(QStringLiteral("Pocket Orbit"));
    QTRY_VERIFY(!m_main->property("allNewsSelected").toBool());
    QTRY_VERIFY(storeTab->opacity() > 0 && storeTab->isEnabled());
    QCOMPARE(sceneRect(storeTab).x(), tabX.value(QStringLiteral("tab_store")));
}

void tst_LanguageWindows::store(const QString &code)
{
    openScreen("tab_store", "storeScreen");
    QObject *view = nullptr;
    QTRY_VERIFY((view = shown(m_main, QStringLiteral("store_view"))));
    QVERIFY(loaded(view));
    shoot(m_main, "Store", code);
}

// A refused key for Lantern Keep, asked for on the home page: the window says why, whole.
void tst_LanguageWindows::redeemWindow(const QString &code)
{
    openScreen("tab_home", "homeScreen");
    QObject *view = QmlTestHarness::findByName(m_main, QStringLiteral("home_view"));
    QVERIFY(loaded(view));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral(
        "(function () { var card = Array.from(document.querySelectorAll('#games .game'))"
        ".find(c => c.querySelector('.name').textContent === 'Lantern Keep');"
        " var button = card && card.querySelector('button.redeem'); if (!button || button.hidden) return false;"
        " button.click(); return true; })()"), true));
    QPointer<QQuickWindow> window;
    QTRY_VERIFY((window = childWindow(m_main, "redeem_window")));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QObject *field = QmlTestHarness::findByName(window, QStringLiteral("redeem_key"));
    QVERIFY(field);
    QmlTestHarness::clickWhenShown(field);
    for (const char *c = "ABCD-EFGH-0000"; *c; ++c)
        QTest::keyClick(window.data(), *c);
    QTRY_VERIFY(window->property("keyLengthOk").toBool());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(window, QStringLiteral("redeem_button")));
    auto *error = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("redeem_error")));
    QVERIFY(error);
    QTRY_VERIFY(error->isVisible());
    QCOMPARE(error->property("text").toString(), translated("RedeemWindow", "This key is invalid, please try another one"));
    QmlTestHarness::waitForFrame(window);
    checkTextsWhole(window);
    shoot(window, "Redeem", code);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(window, QStringLiteral("redeem_cancel")));
    QTRY_VERIFY(!window || !window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    openScreen("tab_game", "gameScreen");
}

void tst_LanguageWindows::installWindow(const QString &code)
{
    QTRY_COMPARE(m_main->property("gameWindowState").toString(), QStringLiteral("preinstall"));
    QmlTestHarness::clickWhenShown(shown(m_main, QStringLiteral("game_page_main_button")));
    QQuickWindow *install = childWindow(m_main, "game_install_window");
    QVERIFY(install);
    QVERIFY(QTest::qWaitForWindowExposed(install));
    QTRY_VERIFY(install->property("installEnabled").toBool());
    // The test's drive (a folder under /tmp) is too long for its box: the pointer on it shows the
    // whole path.
    auto *drive = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_drive_box")));
    auto *tooltip = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_path_tooltip")));
    QVERIFY(drive && tooltip);
    if (drive->property("titleTruncated").toBool()) {
        QTest::mouseMove(install, QPoint(2, install->height() - 2));
        QTest::mouseMove(install, drive->mapToScene(QPointF(drive->width() / 2, drive->height() / 2)).toPoint());
        QTRY_VERIFY(tooltip->isVisible());
    }
    shoot(install, "Install", code);
    QTest::mouseMove(install, QPoint(2, install->height() - 2));
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(install, QStringLiteral("install_cancel")));
    QTRY_VERIFY(!install->isVisible());
}

// General, Account and About, and the restart dialog. Right to left, "Refresh" keeps its English
// margin from the section's edge, mirrored, and the licence names start at the right edge.
void tst_LanguageWindows::settingsWindow(const QString &code)
{
    const bool rtl = rightToLeft(code);
    QQuickWindow *settings = openSettings();
    QVERIFY(settings);
    QTRY_VERIFY(shown(settings, QStringLiteral("language_combobox")));
    shoot(settings, "SettingsGeneral", code);

    QmlTestHarness::clickWhenShown(shown(settings, QStringLiteral("settings_tab_3")));
    QQuickItem *refresh = nullptr;
    QTRY_VERIFY((refresh = shown(settings, QStringLiteral("settings_social_refresh"))));
    shoot(settings, "SettingsAccount", code);
    QQuickItem *account = shown(settings, QStringLiteral("account_section"));
    QVERIFY(account);
    const QRectF section = sceneRect(account);
    const qreal margin = rtl ? sceneRect(refresh).left() - section.left() : section.right() - sceneRect(refresh).right();
    QCOMPARE(margin, 12.0);

    QmlTestHarness::clickWhenShown(shown(settings, QStringLiteral("settings_tab_4")));
    QQuickItem *caption = nullptr;
    QTRY_VERIFY((caption = shown(settings, QStringLiteral("license_caption_0"))));
    shoot(settings, "SettingsAbout", code);
    const QImage picture = settings->grabWindow();
    const QRectF box = sceneRect(caption);
    const QPair<int, int> name = QmlTestHarness::lightColumns(picture, box.toAlignedRect());
    QVERIFY2(name.first >= 0, "no name drawn");
    const qreal startInset = rtl ? box.right() - name.second : name.first - box.left();
    const qreal endInset = rtl ? name.first - box.left() : box.right() - name.second;
    QVERIFY2(startInset < endInset, qPrintable(QStringLiteral("%1 px from its start, %2 px from its end").arg(startInset).arg(endInset)));
    // The rows stay clear of the list's scroll bar, which stands at their end.
    QQuickItem *scrollBar = shown(settings, QStringLiteral("licenses_scroll_bar"));
    QVERIFY(scrollBar);
    QVERIFY2(!sceneRect(caption->parentItem()).intersects(sceneRect(scrollBar)), "a row runs under the scroll bar");
    if (code == QLatin1String("en"))
        m_english.insert(QStringLiteral("licence inset"), startInset);
    else if (m_english.contains(QStringLiteral("licence inset")))
        QVERIFY2(qAbs(startInset - m_english.value(QStringLiteral("licence inset"))) <= 2, qPrintable(QString::number(startInset)));

    // A changed rendering choice asks for a restart; the dialog's Cancel keeps it unsaved.
    QmlTestHarness::clickWhenShown(shown(settings, QStringLiteral("settings_tab_0")));
    QmlTestHarness::clickWhenShown(shown(settings, QStringLiteral("settings_hardware_acceleration")));
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(settings, QStringLiteral("settings_done")));
    QQuickWindow *restart = childWindow(settings, "request_restart_window");
    QVERIFY(restart);
    QVERIFY(QTest::qWaitForWindowExposed(restart));
    checkTextsWhole(restart);
    shoot(restart, "RestartDialog", code);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(restart, QStringLiteral("restart_cancel")));
    QTRY_VERIFY(!restart->isVisible());
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(settings, QStringLiteral("settings_cancel")));
    QTRY_VERIFY(!settings->isVisible());
}

void tst_LanguageWindows::redeemMessages_data()
{
    languageRows({"en", "ru", "cn", "tw", "fr", "de", "it", "pt", "es", "pl", "cs", "ko", "ar", "bg", "he", "ja", "tr", "th",
                  "vi", "ro"});
}

// Each message of the redeem window fits whole between its lines, in every language: the line
// wraps and the window grows as far as the message needs.
void tst_LanguageWindows::redeemMessages()
{
    QFETCH(QString, code);
    showIn(code);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QMetaObject::invokeMethod(m_main, "openRedeemWindow",
                                      Q_ARG(QVariant, m_main->property("currentGame"))));
    QPointer<QQuickWindow> window = childWindow(m_main, "redeem_window");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *content = window->property("contentItemObject").value<QQuickItem *>();
    auto *error = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("redeem_error")));
    auto *buttonRow = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("redeem_cancel")));
    QVERIFY(content && error && buttonRow);
    const auto check = [&](QQuickItem *text, const QString &what) {
        QmlTestHarness::waitForFrame(window);
        QTRY_COMPARE(window->height(), window->property("vHeight").toInt() + window->property("shadowTopWidth").toInt()
                                           + window->property("shadowBottomWidth").toInt());
        checkTextsWhole(window);
        const qreal lowerLine = content->mapToScene(QPointF(0, content->property("lowerLineY").toReal())).y();
        const QRectF drawn = drawnTextRect(text);
        QVERIFY2(drawn.bottom() <= lowerLine && drawn.bottom() <= sceneRect(buttonRow).top(),
                 qPrintable(QStringLiteral("%1: \"%2\" ends at %3, the line is at %4")
                                .arg(what, text->property("text").toString()).arg(drawn.bottom()).arg(lowerLine)));
    };
    for (int message : {EmptyKey, int(KeyRedeemError::FailedRedeemKey), int(KeyRedeemError::KeyInvalid),
                        int(KeyRedeemError::KeyAlreadyActivated), int(KeyRedeemError::NetworkError)}) {
        QVERIFY(QMetaObject::invokeMethod(window, "showError", Q_ARG(QVariant, message)));
        QVERIFY(error->isVisible());
        check(error, QStringLiteral("message %1").arg(message));
    }
    window->setProperty("redeemState", QStringLiteral("successful"));
    auto *thanks = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("redeem_thanks_text")));
    QVERIFY(thanks && thanks->isVisible());
    check(thanks, QStringLiteral("thanks"));
    if (code == QLatin1String("de"))
        shoot(window, "RedeemThanks", code);
    window->close();
    QTRY_VERIFY(!window || !window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_LanguageWindows::settingsGeneral_data()
{
    languageRows({"pt", "th"});
}

// The general settings in languages of longer or taller lines than English: the language list
// opens on the language in use, and the rows scroll until the last one shows whole.
void tst_LanguageWindows::settingsGeneral()
{
    QFETCH(QString, code);
    showIn(code);
    if (QTest::currentTestFailed())
        return;
    QQuickWindow *settings = openSettings();
    QVERIFY(settings);
    QObject *list = openLanguageList(settings);
    QVERIFY(list);
    shoot(settings, "LanguageList", code);
    QObject *popup = QmlTestHarness::findByName(shown(settings, QStringLiteral("language_combobox")), QStringLiteral("combobox_view_popup"));
    QMetaObject::invokeMethod(popup, "close");
    QTRY_VERIFY(!popup->property("visible").toBool());
    shoot(settings, "SettingsGeneral", code);

    QQuickItem *section = shown(settings, QStringLiteral("general_section"));
    QQuickItem *bar = shown(settings, QStringLiteral("general_scroll_bar"));
    QQuickItem *last = shown(settings, QStringLiteral("settings_autoupdate"));
    QVERIFY(section && bar && last);
    QVariant ignored;
    for (int i = 0; i < 20; ++i)
        QVERIFY(QMetaObject::invokeMethod(bar, "scrollDown", Q_RETURN_ARG(QVariant, ignored)));
    QmlTestHarness::waitForFrame(settings);
    QVERIFY2(sceneRect(section).contains(sceneRect(last)), qPrintable(QString::number(sceneRect(last).bottom())));
    shoot(settings, "SettingsGeneralEnd", code);
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(settings, QStringLiteral("settings_cancel")));
    QTRY_VERIFY(!settings->isVisible());
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return execTestOnXvfb<tst_LanguageWindows>(argc, argv);
}

#include "tst_languagewindows.moc"
