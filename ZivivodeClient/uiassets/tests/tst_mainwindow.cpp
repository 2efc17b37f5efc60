// The main window and the game page on the fixtures of the launcher's objects: tabs, games list,
// deep links, the user menu, the close and log-out sequences, the page states with their button,
// progress and Options menu, and the install, uninstall and maintenance windows.

#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

#include "urlcatcher.h"

namespace {

// The document that open() creates through the harness for nearly every test. The qrc scheme makes
// it the copy compiled into the resources, so a QML change shows here after the resources are
// rebuilt.
const QString mainWindowUrl = QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml");

// The Arabic translations of the given texts.
class ArabicTexts : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty, and Qt announces no language
    // change when an empty translator is installed. The texts here are in code, not in a loaded
    // file, so the answer has to be false for bindings on translated texts to follow.
    bool isEmpty() const override { return false; }
    // Looks the source text up by itself: the context, the disambiguation and the plural count are
    // ignored, so the same English text is translated wherever QML uses it.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Built at the first call and kept for later ones. A key has to match the QML source text
        // to the character, spaces around the line breaks and %1 included. If the QML wording
        // changes the lookup misses, the sentence stays English, and
        // foldersReadLeftToRightInArabic() fails on its check for an Arabic word.
        static const QHash<QString, QString> texts{
            {QStringLiteral("Are you sure you want to uninstall %1? \n\n Uninstalling the game will clear the content in the "
                            "folder: \n %2"),
             QStringLiteral("هل تريد بالتأكيد إلغاء تثبيت %1؟ \n\n سيؤدي إلغاء التثبيت إلى حذف محتوى المجلد: \n %2")},
            {QStringLiteral("Some of the game's files could not be removed. They are still in:\n%1\nYou can delete them "
                            "yourself."),
             QStringLiteral("تعذّرت إزالة بعض ملفات اللعبة. لا تزال موجودة في:\n%1\nيمكنك حذفها بنفسك.")}};
        // An unknown text gives a null string, which tells Qt that this translator has no answer;
        // the lookup then goes on and ends at the source text. The rest of the window therefore
        // stays English.
        return texts.value(QString::fromUtf8(sourceText));
    }
};

// Whether `path` reads whole and left to right where Qt lays out `text` as a Text item does (its
// line breaks as line separators, the direction taken from the text): each character of the path
// stands on the line of the first and to the right of the one before it.
bool readsLeftToRight(QString text, const QString &path)
{
    // QTextLayout lays out a single paragraph and breaks it at U+2028, not at a newline. One
    // character replaces one character, so positions in the text stay the same. The parameter is a
    // copy, and the caller keeps its own text for the failure message.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // The first occurrence is the one measured. A text that names the same path twice would have
    // just its first mention checked.
    const int start = text.indexOf(path);
    // An empty path would be found at position 0 and the loop below would then have nothing to
    // compare, so it is refused here instead of passing without a check.
    if (start < 0 || path.isEmpty())
        return false;
    // Bidirectional reordering happens in the layout, not in the string, which is why the text has
    // to be laid out with a real font before the positions can be compared.
    QTextLayout layout(text, QGuiApplication::font());
    // Lines can be created only between beginLayout() and endLayout(). createLine() returns an
    // invalid line once the whole text is placed, which ends the loop. The very large width keeps
    // lines from wrapping, so a path that falls on two lines was split by a separator in the text
    // and not by lack of room.
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(100000);
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(start);
    // Starts below zero so that a first character standing exactly at x 0 still passes the strict
    // comparison in the loop.
    qreal x = -1;
    // Walks the path in logical order and asks where each character is drawn. A path drawn at 40,
    // 47, 54 passes; if the layout moves a slash to the other side of a word, as in 40, 47, 12,
    // the third position is not greater than the second and the result is false. Equal positions
    // fail too.
    for (int i = start; i < start + path.size(); ++i) {
        const QTextLine at = layout.lineForTextPosition(i);
        const qreal next = at.cursorToX(i);
        if (at.lineNumber() != line.lineNumber() || next <= x)
            return false;
        x = next;
    }
    return true;
}

// Notes the documents an engine compiles: the engine asks once per document it has not compiled
// yet, on the loader thread or on the GUI thread.
class CompiledDocuments : public QQmlAbstractUrlInterceptor
{
public:
    // The engine passes the address of what it is about to load through here, with its kind. QML
    // documents are noted, other kinds such as scripts are passed over, and the address goes back
    // unchanged, so loading is observed and not redirected.
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            // The engine's loader thread may append while the test thread counts. The lock is held
            // just for the append, so the loader is hardly delayed.
            QMutexLocker locker(&m_mutex);
            m_urls << url;
        }
        return url;
    }

    // How many times the engine asked for exactly this address: 0 before it is compiled, 1 after,
    // and 2 if it had to be compiled again. Callers on the test thread poll it while the loader is
    // still at work.
    int count(const QUrl &url)
    {
        QMutexLocker locker(&m_mutex);
        return m_urls.count(url);
    }

private:
    // Guards m_urls, and is taken in both intercept() and count().
    QMutex m_mutex;
    // A list and not a set: repeated entries are kept, because a second compilation of the same
    // document is just what the test looks for.
    QList<QUrl> m_urls;
};

} // namespace

// Each test sets the fixtures first, then calls open(), because the window reads them while it is
// being completed. After that it drives the window through clicks, properties and the fixtures'
// signals, and reads the result from object names, from state() and screen(), and from
// FixtureCalls, which records what was called on a fixture. init() and cleanup() surround each
// data row with a new harness and an empty warning log, so an unexpected QML warning fails the row
// in which it was raised.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Made in init() and deleted in cleanup(), once per test function or data row; null in
    // between. The helpers below use it without a check, so they work only inside a test.
    QmlTestHarness *m_harness = nullptr;
    // Null until open() succeeds. find(), state(), screen() and setState() go through it, which is
    // why tests check the result of open() before they use them.
    QQuickWindow *m_window = nullptr;
    // Lives as long as the test object because the URL handlers are registered once and keep
    // pointing at it. Its list of addresses is cleared in init().
    ZivivodeTest::UrlCatcher m_browser;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *hub() const { return fixture("ZivivodeManager"); }
    // Reads an object held in a property of the hub. The result is null when the property is
    // missing or holds no object, and it is read anew at each call, so a replaced child is seen.
    QObject *hubChild(const char *name) const { return hub()->property(name).value<QObject *>(); }
    QObject *games() const { return hubChild("gamesController"); }
    // Settings and configuration hang on the vApp fixture and not on the hub, so hubChild() does
    // not reach them.
    QObject *settings() const { return fixture("vApp")->property("settingsManager").value<QObject *>(); }
    QObject *config() const { return fixture("vApp")->property("configManager").value<QObject *>(); }
    // Searches from the main window, and also reaches the dialogs and pop-up windows the tests ask
    // for by name. Null means that no such object exists at the moment; tests of things made on
    // demand rely on that.
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }
    // Asks for the current game at each call, so after a test replaces currentGame this is the new
    // one. A test that changes the game's properties before open() has to call setGames() first.
    QObject *game() const { return games()->property("currentGame").value<QObject *>(); }
    // The state kept by the window, which the game page follows. It changes when a test sets it,
    // and also when the window derives it again from the fixtures.
    QString state() const { return m_window->property("gameWindowState").toString(); }
    // The name of the loaded screen, such as dummy, homeScreen or gameScreen. It is empty after
    // logging out, when no screen is loaded.
    QString screen() const { return m_window->property("screenName").toString(); }

    // The address places the inline text in the fixtures' resource directory. QML looks up unknown
    // types next to the document, so FixtureGame can be used there without an import of its own.
    QObject *createQml(const QByteArray &qml)
    {
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    // A current game and a games list of `count` rows named as given.
    void setGames(const QStringList &names)
    {
        // The role "id" cannot be written as a list element; rows are appended instead.
        QByteArray rows;
        // Ids count up from 1001: two names give the rows 1001 and 1002. Tests use these numbers
        // for deep links, for update checks and for the game chosen by a click. A name is pasted
        // into a quoted script string, so it may hold markup but neither a double quote nor a
        // backslash.
        for (int i = 0; i < names.size(); ++i)
            rows += "append({ id: " + QByteArray::number(1001 + i) + ", name: \"" + names.at(i).toUtf8()
                    + "\", gameIcon: \"\" })\n";
        // The rows are appended when the model is completed. With no names the script is empty and
        // the result is an empty model, which is a different thing from no model at all.
        QObject *model = createQml("import QtQuick 2.10\nListModel {\nComponent.onCompleted: {\n" + rows + "}\n}\n");
        games()->setProperty("gamesModel", QVariant::fromValue(model));
        // An empty list leaves currentGame as the fixture had it, which is what
        // noGamesShowsThePlaceholder() needs.
        if (!names.isEmpty()) {
            // Only the name is copied from the first row. The id stays the one FixtureGame has by
            // itself; a test that needs a second game creates it and sets 1002.
            QObject *current = createQml("import QtQml 2.2\nFixtureGame {}\n");
            current->setProperty("name", names.first());
            games()->setProperty("currentGame", QVariant::fromValue(current));
        }
    }

    // Loads and shows the window, and returns null when the document fails to load or its root is
    // not a window, so that QVERIFY(open()) stops the test. Call it after the fixtures are set:
    // completing the window already derives the page's state and may ask the hub for an update
    // check, as completionDerivesOnce() shows.
    QQuickWindow *open()
    {
        m_window = qobject_cast<QQuickWindow *>(m_harness->create(mainWindowUrl));
        if (m_window) {
            m_window->show();
            // A window renders frames only once it is exposed. Missing exposure is reported as a
            // warning and does not end the test here; the checks that follow decide.
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("main window not exposed");
            // One frame lets layouts and bindings settle, so that items have their places before a
            // test clicks them or compares positions.
            QmlTestHarness::waitForFrame(m_window);
        }
        return m_window;
    }

    // Writes the state straight into the window and skips its derivation, which lets a test look
    // at one state without building the facts that lead to it. The frame that follows gives the
    // page time to lay out what the state shows or hides.
    void setState(const char *value)
    {
        m_window->setProperty("gameWindowState", QString::fromLatin1(value));
        QmlTestHarness::waitForFrame(m_window);
    }

    // The launcher answers the update check that the derivation started: no updates.
    void finishUpdateCheck()
    {
        // Raises the hub's signal by name. The argument types have to match its declaration, or Qt
        // finds no such method and nothing happens. 1001 is the id that setGames() gives to its
        // first row; an answer for the current game is what moves the page out of
        // checking_updates.
        QMetaObject::invokeMethod(hub(), "checkUpdatesFinished", Q_ARG(QString, QString()), Q_ARG(QVariant, 1001),
                                  Q_ARG(bool, false));
    }

    QString mainButtonText() const { return find("game_page_main_button")->property("text").toString(); }
    // Reads the button's own isEnabled property, not the enabled property that each item has, so
    // the result is what the button says about itself and not what a disabled parent would make of
    // it.
    bool mainButtonEnabled() const { return find("game_page_main_button")->property("isEnabled").toBool(); }

    // An item that does not exist counts as not visible, so a negated check passes both for a
    // hidden item and for one never made. isVisible() also takes the parents into account: an item
    // inside a hidden parent is reported as hidden.
    bool visibleItem(const char *name) const
    {
        auto *item = qobject_cast<QQuickItem *>(find(name));
        return item && item->isVisible();
    }

private slots:
    // Runs once, before the first init(), since the URL handlers belong to the process and not to
    // an engine.
    void initTestCase()
    {
        // From here on QDesktopServices hands addresses with these schemes to m_browser and starts
        // no program. The file and javascript schemes are included so that an address the window
        // ought to refuse would be recorded and fail the comparison, instead of going unnoticed or
        // reaching the desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("javascript"), &m_browser, "open");
    }

    // Runs before each test function and before each of its data rows.
    void init()
    {
        // Reading the log empties it, so what was logged earlier is not counted against this test.
        QmlWarningLog::instance()->take();
        m_browser.urls.clear();
        m_harness = new QmlTestHarness;
        m_window = nullptr;
    }

    // Runs after each row, also when the row failed.
    void cleanup()
    {
        // The harness goes first, so that warnings raised while the QML objects are destroyed are
        // still in the log when it is compared.
        delete m_harness;
        m_harness = nullptr;
        // The general check behind all the tests: whatever QML warning is left fails the row. A
        // test that causes a warning on purpose has to call take() itself before it ends.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // The launcher's objects that are not there yet (social, real-time, home page, the load side)
    // meet guarded bindings: the window opens, shows a page and logs out without a QML warning.
    void missingObjectsRaiseNoWarning()
    {
        // The objects are replaced before the window is loaded, so that its bindings meet null at
        // their first evaluation. Setting them to null later would test a change and not a start
        // without them.
        QQmlContext *context = m_harness->engine()->rootContext();
        for (const char *name : {"socialComposer", "RTSController", "HomePageDownloader"})
            context->setContextProperty(QLatin1String(name), QVariant::fromValue<QObject *>(nullptr));
        // These are properties of the hub rather than names in the context, so they are cleared on
        // the hub itself.
        for (const char *name : {"downloadController", "uninstallController", "regionsController", "webCore"})
            hub()->setProperty(name, QVariant::fromValue<QObject *>(nullptr));
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // Install opens its window while there is no download controller yet.
        QMetaObject::invokeMethod(find("gameScreen"), "install");
        // Looked up after install() has run, because that call is what opens the window.
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QVERIFY(install);
        QTRY_VERIFY(install->isVisible());
        install->close();
        // Passes through states that show progress and one that does not, with the download and
        // uninstall controllers still missing. Nothing is compared here: a binding without a guard
        // would log a warning, and cleanup() would find it.
        for (const char *state : {"installation", "deinstallation", "play"})
            setState(state);
        QMetaObject::invokeMethod(m_window, "logoutClicked");
        // An empty name means that the screen was unloaded, so its bindings were also torn down
        // without the missing objects.
        QCOMPARE(screen(), QString());
    }

    // With an empty model and no current game the window falls back to a placeholder screen and
    // shows neither the game tab nor the list.
    void noGamesShowsThePlaceholder()
    {
        setGames({});
        QVERIFY(open());
        QCOMPARE(screen(), QStringLiteral("dummy"));
        QCOMPARE(find("dummy_text")->property("text").toString(),
                 QStringLiteral("There are no games yet. Please come back later."));
        QVERIFY(!visibleItem("tab_game"));
        QVERIFY(!visibleItem("games_list"));
    }

    // The games list shows with more than one game only; names stay plain text.
    void gamesListVisibility()
    {
        // Two names are needed to make the list appear. The first one holds tags on purpose, to
        // see that they come out as characters.
        setGames({QStringLiteral("<b>Tide Runner</b>"), QStringLiteral("Pocket Orbit")});
        QVERIFY(open());
        QCOMPARE(screen(), QStringLiteral("gameScreen"));
        QVERIFY(visibleItem("games_list"));
        QVERIFY(visibleItem("tab_game"));
        QCOMPARE(find("tab_game")->property("text").toString(), QStringLiteral("Game"));
        // The rows are made by the view after the list becomes visible, so the second one is
        // waited for before either is used.
        QTRY_VERIFY(find("games_list_row_1"));
        auto *row = QmlTestHarness::findByName(find("games_list_row_0"), QStringLiteral("game_list_row_name"));
        QVERIFY(row);
        // Both checks are needed: the text could be unchanged and still be drawn in bold if the
        // item were allowed to detect rich text by itself.
        QCOMPARE(row->property("text").toString(), QStringLiteral("<b>Tide Runner</b>"));
        QCOMPARE(row->property("textFormat").toInt(), int(Qt::PlainText));

        // Recording starts after open(), so calls made while the window was loading do not appear
        // in the list compared below.
        FixtureCalls calls(games());
        QmlTestHarness::click(find("games_list_row_1"));
        QCOMPARE(calls.names(), QStringList({QStringLiteral("updateCurrentGameById")}));
        // Row 1 carries 1001 + 1, so the click has to pass the id from the model and not the row's
        // index.
        QCOMPARE(calls.args(0).first().toInt(), 1002);
    }

    // The limit is 15 characters. A name of 15 is shown whole; one of 16 is cut to its first 12
    // and three dots, 15 again. The info panel with the full name belongs to the cut name only.
    void htmlTabNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("panel");
        QTest::newRow("15 characters") << "Fifteen chars!!" << "Fifteen chars!!" << false;
        QTest::newRow("16 characters") << "Sixteen chars!!!" << "Sixteen char..." << true;
    }

    void htmlTabNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, panel);
        setGames({QStringLiteral("Tide Runner")});
        // A model with a single row, whose tab is therefore named tab_html_0. The name is pasted
        // into a quoted string, as in setGames().
        QObject *tabs = createQml("import QtQuick 2.10\nListModel { ListElement { name: \"" + name.toUtf8()
                                  + "\"; url: \"https://127.0.0.1/tab\" } }\n");
        hub()->setProperty("htmlTabModel", QVariant::fromValue(tabs));
        QVERIFY(open());
        QObject *tab = find("tab_html_0");
        QVERIFY(tab);
        QCOMPARE(tab->property("text").toString(), shown);
        auto *item = qobject_cast<QQuickItem *>(tab);
        // Moves the pointer to the middle of the tab, converted to window coordinates.
        QTest::mouseMove(m_window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // Waiting for the hover first gives the next check its meaning for the short name: the
        // panel is then absent although the pointer is on the tab, and not because the move has
        // not arrived yet.
        QTRY_VERIFY(tab->property("hovered").toBool());
        QObject *info = QmlTestHarness::findByName(tab, QStringLiteral("tab_html_info"));
        QVERIFY(info);
        QTRY_COMPARE(info->property("visible").toBool(), panel);
        if (panel)
            QCOMPARE(info->property("textInfo").toString(), name);
    }

    // The Store tab follows the current game; while another listed game has a store it keeps its
    // place, and the tabs after it stay where they are.
    void storeTabKeepsTheTabsInPlace_data()
    {
        // In the first row the first listed game has a store; in the second row no listed game has
        // one, so the tab has no place to keep.
        QTest::addColumn<bool>("anotherGameHasAStore");
        QTest::newRow("a store in the list") << true;
        QTest::newRow("no store in the list") << false;
    }

    // Switches from the first game to one without a store and back, and compares the position of
    // the HTML tab at each step. The tab beside the Store tab is the one that would jump if the
    // place were given up.
    void storeTabKeepsTheTabsInPlace()
    {
        QFETCH(bool, anotherGameHasAStore);
        config()->setProperty("vantelLogin", true);
        // Written out here because the rows need the store_enabled role, which setGames() does not
        // provide. The second game has no store in either data row.
        QObject *model = createQml(QByteArray("import QtQuick 2.10\nListModel {\nComponent.onCompleted: {\n"
                                              "append({ id: 1001, name: 'Pocket Orbit', gameIcon: '', store_enabled: ")
                                   + (anotherGameHasAStore ? "true" : "false")
                                   + " })\nappend({ id: 1002, name: 'Tide Runner', gameIcon: '', store_enabled: false })\n}\n}\n");
        games()->setProperty("gamesModel", QVariant::fromValue(model));
        QObject *game = createQml("import QtQml 2.2\nFixtureGame {}\n");
        // The current game has to agree with its own row in the model, or the window would see a
        // game whose list entry says something else.
        game->setProperty("storeEnabled", anotherGameHasAStore);
        games()->setProperty("currentGame", QVariant::fromValue(game));
        hub()->setProperty("htmlTabModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { ListElement { name: \"Forum\"; url: \"https://127.0.0.1/forum\" } }\n")));
        QVERIFY(open());
        setState("play");
        auto *store = qobject_cast<QQuickItem *>(find("tab_store"));
        auto *html = qobject_cast<QQuickItem *>(find("tab_html_0"));
        QVERIFY(store && html);
        // A tab may keep its place while it is invisible to the user, so isVisible() alone is not
        // enough. It counts as shown only when it is also opaque to some degree and enabled.
        const auto shown = [store] { return store->isVisible() && store->opacity() > 0 && store->isEnabled(); };
        QCOMPARE(shown(), anotherGameHasAStore);
        // The reference position, taken in scene coordinates so that a move of a parent would be
        // noticed as well.
        const qreal htmlX = html->mapToScene(QPointF()).x();

        // A game without a store: no Store tab, and the HTML tab stays where it was.
        QObject *other = createQml("import QtQml 2.2\nFixtureGame {}\n");
        // 1002 makes it the second game of the list, the one without a store.
        other->setProperty("id", 1002);
        games()->setProperty("currentGame", QVariant::fromValue(other));
        QmlTestHarness::waitForFrame(m_window);
        // Checked together with the position below: the Store tab is gone for the user, yet the
        // tab after it has not moved.
        QVERIFY(!shown());
        QCOMPARE(html->mapToScene(QPointF()).x(), htmlX);
        FixtureCalls gameCalls(games());
        // Where the tab still takes up room, a click on that spot must do nothing: the game screen
        // stays and no store token is asked for. Where it is not visible at all there is nothing
        // to click.
        if (store->isVisible())
            QmlTestHarness::click(store);
        QCOMPARE(screen(), QStringLiteral("gameScreen"));
        QVERIFY(!gameCalls.names().contains(QStringLiteral("receiveStoreToken")));

        // Back to the game with a store, in the list that has one.
        games()->setProperty("currentGame", QVariant::fromValue(game));
        QmlTestHarness::waitForFrame(m_window);
        // With a store in the list the tab is shown again; without one it stays hidden throughout.
        // The HTML tab is at its first position in both cases.
        QCOMPARE(shown(), anotherGameHasAStore);
        QCOMPARE(html->mapToScene(QPointF()).x(), htmlX);
    }

    // Without the browser library the home screen and an HTML tab say so where their page would
    // be, and the game page still plays.
    void withoutTheBrowser()
    {
        // Set before the window opens, so that the home screen, which is shown first, is already
        // made without the browser.
        hub()->setProperty("browserMissing", true);
        hub()->setProperty("homePageEnabled", true);
        hub()->setProperty("htmlTabModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { ListElement { name: \"Forum\"; url: \"https://127.0.0.1/forum\" } }\n")));
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // The message carries the same object name on both screens. The tab's name is passed on as
        // the failure text, to tell which of the two did not show it.
        for (const char *tab : {"tab_home", "tab_html_0"}) {
            QmlTestHarness::click(find(tab));
            QTRY_VERIFY2(visibleItem("no_browser_message"), tab);
        }
        QmlTestHarness::click(find("tab_game"));
        QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
        // The state is set directly because this test is about the missing browser and not about
        // how PLAY is reached.
        setState("play");
        QCOMPARE(mainButtonText(), QStringLiteral("PLAY"));
        QVERIFY(mainButtonEnabled());
        FixtureCalls calls(hub());
        QmlTestHarness::click(find("game_page_main_button"));
        // The click on PLAY has to reach the hub, which shows that the missing browser does not
        // block an ordinary game.
        QTRY_VERIFY(calls.names().contains(QStringLiteral("startGame")));

        // A game with a page of its own gets the game page, with PLAY, instead of a message.
        QObject *page = createQml("import QtQml 2.2\nQtObject { property bool isExist: true; property bool isReady: false;"
                                  " property bool inProgress: false; property int lastError: 0; property string path: '';"
                                  " function loadPage() {} }\n");
        // The page object says that a page of its own exists for the game, which normally selects
        // the HTML page over the common one.
        QObject *own = createQml("import QtQml 2.2\nFixtureGame {}\n");
        own->setProperty("customGamePageDownloader", QVariant::fromValue(page));
        games()->setProperty("currentGame", QVariant::fromValue(own));
        // Asks for the game screen again, so that the choice between the two pages is made for the
        // new current game.
        QMetaObject::invokeMethod(m_window, "openGameScreen");
        QTRY_VERIFY(find("game_page_main_button"));
        // The retry button belongs to the HTML page; its absence shows that this page was not
        // loaded behind the common one.
        QVERIFY(!find("html_game_page_retry"));
    }

    // The window opened on the home page compiles the game page ahead, so that the Library tab
    // only makes the page; coming back to it compiles nothing either.
    void gamePageCompiledBeforeTheLibraryTab()
    {
        // Outlives the engine, whose loader thread may still ask it.
        static CompiledDocuments compiled;
        // Installed before open(), or the compilation of the window's own documents and of the
        // game page would be missed.
        m_harness->engine()->setUrlInterceptor(&compiled);
        const QUrl gamePage(QStringLiteral("qrc:/qml/MainWindow/GameComponent.qml"));
        // The home page is the first screen here, so the game page is not needed for display when
        // the window opens.
        hub()->setProperty("browserMissing", true);
        hub()->setProperty("homePageEnabled", true);
        // With a News tab beside it the game tab is one to click.
        config()->setProperty("newsHidden", false);
        setGames({QStringLiteral("Tide Runner"), QStringLiteral("Star Drift")});
        QVERIFY(open());
        QCOMPARE(screen(), QStringLiteral("homeScreen"));
        // The count reaches 1 while the home screen is still shown, so the document was compiled
        // ahead. It is waited for because the work may be done on the loader thread.
        QTRY_COMPARE(compiled.count(gamePage), 1);

        // Two rounds, because the first visit to the game page and the return to it could each
        // cause a compilation. The final count of 1 covers both.
        for (int visit = 0; visit < 2; ++visit) {
            QmlTestHarness::clickWhenShown(find("tab_game"));
            QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
            QVERIFY(find("game_page_main_button"));
            QmlTestHarness::clickWhenShown(find("tab_home"));
            QTRY_COMPARE(screen(), QStringLiteral("homeScreen"));
        }
        QCOMPARE(compiled.count(gamePage), 1);
    }

    // A web game that cannot start says why: no browser, or an address the launcher cannot open.
    void webGameStartFailure_data()
    {
        // One error signal, two explanations: the text depends on whether the hub says that the
        // browser is missing.
        QTest::addColumn<bool>("browserMissing");
        QTest::addColumn<QString>("text");
        QTest::newRow("no browser") << true << "This web game cannot start: the built-in browser could not be started.";
        QTest::newRow("bad address") << false << "Game starting failed with error: Invalid game URL. Please contact support.";
    }

    void webGameStartFailure()
    {
        QFETCH(bool, browserMissing);
        QFETCH(QString, text);
        hub()->setProperty("browserMissing", browserMissing);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // The signal carries no cause. The window has to choose the text from browserMissing,
        // which was set before.
        QMetaObject::invokeMethod(hub(), "webProcessErrorOccurred");
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("shownText").toString(), text);
    }

    // The publisher's logo under the games list, or on the game page while the list is hidden;
    // nothing where it cannot be shown.
    void publisherLogo_data()
    {
        // The number of games decides which logo is looked at: two games show the list and the
        // logo under it, one game hides the list and moves the logo to the page. Each place is
        // tried with a picture that loads and with a file that does not exist.
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QString>("logoUrl");
        QTest::addColumn<bool>("shown");
        const QStringList two{QStringLiteral("Tide Runner"), QStringLiteral("Pocket Orbit")};
        const QStringList one{QStringLiteral("Tide Runner")};
        QTest::newRow("under the list, the style's") << two << QString() << true;
        QTest::newRow("under the list, missing") << two << QStringLiteral("file:///nonexistent/logo.png") << false;
        QTest::newRow("on the page, the style's") << one << QString() << true;
        QTest::newRow("on the page, missing") << one << QStringLiteral("file:///nonexistent/logo.png") << false;
    }

    void publisherLogo()
    {
        QFETCH(QStringList, games);
        QFETCH(QString, logoUrl);
        QFETCH(bool, shown);
        setGames(games);
        hub()->setProperty("publisherLogoUrl", logoUrl);
        QVERIFY(open());
        setState("play");
        // The two logos are separate items with separate names, so the test has to ask for the one
        // that belongs to the number of games in its row.
        auto *logo = qobject_cast<QQuickItem *>(find(games.size() > 1 ? "games_list_publisher_logo" : "game_page_publisher_logo"));
        QVERIFY(logo);
        // Status 2 is Image.Loading. Before loading ends the visibility is not final; afterwards
        // the status is either ready or error, and a logo in error has to be hidden.
        QTRY_VERIFY(logo->property("status").toInt() != 2); // no longer loading
        QCOMPARE(logo->isVisible(), shown);
        // The image's own report of the missing file.
        QmlWarningLog::instance()->take();
    }

    // One navigation metric per screen loaded.
    void navigationMetricPerScreen()
    {
        setGames({QStringLiteral("Tide Runner")});
        // Recording starts before open(), because the first metric is sent while the window loads
        // its first screen.
        FixtureCalls metrics(fixture("MetricsSender"));
        QVERIFY(open());
        QMetaObject::invokeMethod(m_window, "openDefaultScreen");
        QStringList screens;
        // Picks the navigation events out of everything called on the metrics object. names() and
        // args() share an index, so entry i of one belongs to entry i of the other.
        for (int i = 0; i < metrics.spy.size(); ++i) {
            if (metrics.names().at(i) == QLatin1String("sendNavigationEventMetrics"))
                screens << metrics.args(i).first().toString();
        }
        // One entry comes from opening the window and one from asking for the default screen
        // again. A third would mean that a screen was reported twice.
        QCOMPARE(screens, QStringList({QStringLiteral("gameScreen"), QStringLiteral("gameScreen")}));
        QCOMPARE(metrics.args(metrics.names().indexOf(QStringLiteral("sendNavigationEventMetrics"))),
                 QVariantList({QStringLiteral("gameScreen"), QStringLiteral("main_window"), QStringLiteral("open_screen")}));
    }

    // A news link while news are hidden loads nothing and still clears the link.
    void deepLinks_data()
    {
        // As the rows name them, type 1 is a game window, 2 the news, 3 a single news item and 4 a
        // change of game. In all four cases the game screen is what remains.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("screen");
        QTest::newRow("news while hidden") << 2 << "gameScreen";
        QTest::newRow("one news while hidden") << 3 << "gameScreen";
        QTest::newRow("game window") << 1 << "gameScreen";
        QTest::newRow("change to an unknown game") << 4 << "gameScreen";
    }

    void deepLinks()
    {
        QFETCH(int, type);
        QFETCH(QString, screen);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        QObject *links = fixture("DeepLinkManager");
        // Fills in the link first and raises the signal last, because the handler reads the
        // properties when it is called.
        links->setProperty("linkType", type);
        // No row of the list has this id, so the change of game finds nothing to change to and has
        // to leave the screen as it is.
        links->setProperty("gameId", 999999);
        QMetaObject::invokeMethod(links, "deepLinkReceived");
        QCOMPARE(this->screen(), screen);
        // Type 0 means that no link is waiting. If it kept its value, the same link would still
        // look pending to a page that opens later.
        QCOMPARE(links->property("linkType").toInt(), 0);
    }

    // A link to a game opens the page its game shows on every other road, whenever it comes:
    // pending when the window opens (it came during the update or the login window), or at run
    // time, as a game window or as a change of game (a second start hands over both). A game with a
    // page of its own shows that page; any other game the game page.
    void gameLinkOpensTheGamesPage_data()
    {
        // The loop combines three ways for the link to arrive with the two kinds of game page, six
        // rows in all.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("ownPage");
        for (bool ownPage : {true, false}) {
            const char *game = ownPage ? "a game with its own page" : "a game without";
            QTest::addRow("%s, pending at the start", game) << 1 << true << ownPage;
            QTest::addRow("%s, game window", game) << 1 << false << ownPage;
            QTest::addRow("%s, change of game", game) << 4 << false << ownPage;
        }
    }

    void gameLinkOpensTheGamesPage()
    {
        QFETCH(int, type);
        QFETCH(bool, pending);
        QFETCH(bool, ownPage);
        // Two games, so that the link names one out of several. It points to 1001, the first row.
        setGames({QStringLiteral("Pocket Orbit"), QStringLiteral("Tide Runner")});
        if (ownPage) {
            QObject *page = createQml("import QtQml 2.2\nQtObject { property bool isExist: true; property bool isReady: false;"
                                      " property bool inProgress: false; property int lastError: 0; property string path: '';"
                                      " function loadPage() {} }\n");
            // Given to the current game before open(), since a pending link is followed as soon as
            // the window is there.
            game()->setProperty("customGamePageDownloader", QVariant::fromValue(page));
        }
        QObject *links = fixture("DeepLinkManager");
        // Fills in the link without announcing it. For a pending link this is all that happens,
        // because nobody was listening when it came; at run time the signal follows.
        const auto link = [&] {
            links->setProperty("linkType", type);
            links->setProperty("gameId", 1001);
        };
        if (pending)
            link();
        QVERIFY(open());
        if (!pending) {
            link();
            QMetaObject::invokeMethod(links, "deepLinkReceived");
        }
        QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
        auto *shown = m_window->property("loadedScreen").value<QObject *>();
        QVERIFY(shown);
        // The class name of a QML object begins with the name of its document, followed by a
        // suffix made by the engine, so only the beginning is compared. Both pages use the screen
        // name gameScreen, and this is what tells them apart.
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()).startsWith(QLatin1String("HTMLGamePage")), ownPage);
        // The link has to be used up on both roads, also when it was already there at the start.
        QCOMPARE(links->property("linkType").toInt(), 0);
    }

    // Closes the window three times: while a game runs, after it has ended, and once more after
    // the end. Only the second close may lead to the launcher's exit.
    void closeRefusedDuringGameAcceptedOnce()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        FixtureCalls windows(fixture("WindowController"));
        FixtureCalls calls(hub());
        hub()->setProperty("GameProcessIsActive", true);
        m_window->close();
        // The close is refused at once, so the window is still visible directly after the call,
        // without waiting.
        QVERIFY(m_window->isVisible());
        auto *refusal = qobject_cast<QQuickWindow *>(find("main_window_cant_close"));
        QTRY_VERIFY(refusal->isVisible());
        QCOMPARE(refusal->property("shownText").toString(), QStringLiteral("Can’t close launcher while game is running"));
        QVERIFY(!windows.names().contains(QStringLiteral("exit")));
        // The refusal is put away by hand, so that the next close starts from a window without a
        // dialog.
        refusal->setProperty("visible", false);

        hub()->setProperty("GameProcessIsActive", false);
        m_window->close();
        // Together with the exit the hub is told to remove the temporary paths and to stop a
        // running load.
        QCOMPARE(windows.names().count(QStringLiteral("exit")), 1);
        QVERIFY(calls.names().contains(QStringLiteral("removeAllGameTempPaths")));
        QVERIFY(calls.names().contains(QStringLiteral("stopLoad")));
        // Shown and closed again: the count stays at 1, so the sequence that ends the launcher
        // does not run twice.
        m_window->show();
        m_window->close();
        QCOMPARE(windows.names().count(QStringLiteral("exit")), 1);
    }

    // With "Hide launcher in tray" the close button hides the window while the tray shows its
    // icon; without the icon, or without the setting, it ends the launcher's windows.
    void closeHidesToTray_data()
    {
        // Both conditions are needed to hide. The other two rows each lack one of them, and both
        // end in exit.
        QTest::addColumn<bool>("hideInTray");
        QTest::addColumn<bool>("trayIcon");
        QTest::newRow("setting and icon") << true << true;
        QTest::newRow("setting, no icon") << true << false;
        QTest::newRow("no setting") << false << true;
    }

    void closeHidesToTray()
    {
        QFETCH(bool, hideInTray);
        QFETCH(bool, trayIcon);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        settings()->setProperty("hideInTray", hideInTray);
        fixture("WindowController")->setProperty("trayIconShown", trayIcon);
        FixtureCalls windows(fixture("WindowController"));
        m_window->close();
        const bool hidden = hideInTray && trayIcon;
        // The window disappears in all three rows, so its visibility does not tell hiding from
        // ending. The calls on the window controller do: exit for the end, showTrayMessage for the
        // tray, one or the other.
        QVERIFY(!m_window->isVisible());
        QCOMPARE(windows.names().contains(QStringLiteral("exit")), !hidden);
        QCOMPARE(windows.names().contains(QStringLiteral("showTrayMessage")), hidden);
        settings()->setProperty("hideInTray", false);
        fixture("WindowController")->setProperty("trayIconShown", true);
    }

    // Compares complete call lists, so an additional call fails as well as a missing one. The
    // order is proved within each object, such as the update timer being stopped before logOut,
    // but not between the three objects.
    void logOutOrder()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        FixtureCalls hubCalls(hub());
        FixtureCalls windows(fixture("WindowController"));
        FixtureCalls settingsCalls(settings());
        QmlTestHarness::click(find("user_menu_area"));
        QObject *logout = find("user_menu_logout");
        QTRY_VERIFY(qobject_cast<QQuickItem *>(logout)->isVisible());
        // A visible menu row may not have its final place yet; one frame lets it settle before the
        // click is aimed at it.
        QmlTestHarness::waitForFrame(m_window);
        QmlTestHarness::click(logout);
        QCOMPARE(hubCalls.names(), QStringList({QStringLiteral("stopCheckUpdateTimer"), QStringLiteral("logOut")}));
        QCOMPARE(settingsCalls.names(), QStringList({QStringLiteral("setToken")}));
        QCOMPARE(settingsCalls.args(0), QVariantList({QString()}));
        QCOMPARE(windows.names(), QStringList({QStringLiteral("openLoginWindow")}));
        // The screen is unloaded once the login window has been asked for, so no page of the
        // previous user stays behind.
        QCOMPARE(screen(), QString());
    }

    // The settings window, with its sections and dialogs, is made only when it is asked for, once.
    void settingsWindowMadeWhenAskedFor()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // Nothing of the settings window may exist yet. If it were made together with the main
        // window, this lookup would find it.
        QVERIFY(!find("settings_window"));
        QMetaObject::invokeMethod(m_window, "zivivodeSettingsClicked");
        auto *settingsWindow = qobject_cast<QQuickWindow *>(find("settings_window"));
        QVERIFY(settingsWindow);
        QTRY_VERIFY(settingsWindow->isVisible());
        QVERIFY(find("main_window_shadow")->property("visible").toBool());
        // Cancelling hides the window and takes the shadow away, but the object stays for the next
        // time.
        QMetaObject::invokeMethod(settingsWindow, "cancel");
        QVERIFY(!settingsWindow->isVisible());
        QVERIFY(!find("main_window_shadow")->property("visible").toBool());
        QMetaObject::invokeMethod(m_window, "zivivodeSettingsClicked");
        // After the second request there is still a single object of that name, and the pointer
        // taken at the first request is shown again.
        QCOMPARE(QmlTestHarness::findAllByName(m_window, QStringLiteral("settings_window")).size(), 1);
        QTRY_VERIFY(settingsWindow->isVisible());
        QMetaObject::invokeMethod(settingsWindow, "cancel");
    }

    // The pop-up menus' rows (the user menu's, the Options menu's) read from the layout's side:
    // right to left, each text ends at the menu's right edge where it starts at its left one
    // otherwise, with its status dot before it.
    void menuRowsFollowTheLayout_data()
    {
        // Two menus times two directions make four rows. The expected menu rows are listed from
        // top to bottom, since the test uses the last one to tell when the menu has been laid out.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("rtl");
        const QStringList user{"user_menu_online", "user_menu_away", "user_menu_settings", "user_menu_logout"};
        const QStringList options{"options_install", "options_community", "options_support"};
        for (bool rtl : {false, true}) {
            const char *side = rtl ? "right to left" : "left to right";
            QTest::addRow("user menu, %s", side) << "user_menu_area" << "user_menu_popup" << user << rtl;
            QTest::addRow("options, %s", side) << "options_button_area" << "options_menu" << options << rtl;
        }
    }

    void menuRowsFollowTheLayout()
    {
        QFETCH(QString, opener);
        QFETCH(QString, menuName);
        QFETCH(QStringList, rows);
        QFETCH(bool, rtl);
        // The chat setting and the two addresses are set before opening, so that the rows listed
        // in the data have something to show.
        settings()->setProperty("chatEnabled", true);
        config()->setProperty("community", QStringLiteral("https://127.0.0.1/community"));
        config()->setProperty("support", QStringLiteral("https://127.0.0.1/support"));
        hubChild("lang")->setProperty("rtl", rtl);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // In this state the Options menu holds the install entry, which the list of rows expects.
        setState("preinstall");
        QmlTestHarness::click(QmlTestHarness::findByName(m_window, opener));
        QObject *popup = QmlTestHarness::findByName(m_window, menuName);
        QVERIFY(popup);
        // The property becomes true when the opening transition has ended. Positions taken earlier
        // could still be moving.
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *column = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
        auto *last = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(column, rows.last()));
        QVERIFY(column && last);
        // The rows are placed at the window's next polish.
        QTRY_VERIFY(last->y() > 0);
        QmlTestHarness::waitForFrame(m_window);
        // The rows' column in scene coordinates; its left and right edges are what the insets
        // below are measured from.
        const QRectF menu = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        for (const QString &name : rows) {
            QObject *row = QmlTestHarness::findByName(column, name);
            auto *label = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("menu_row_label")));
            auto *dot = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(row, QStringLiteral("menu_row_dot")));
            QVERIFY2(label && dot && label->isVisible(), qPrintable(name));
            // Uses the width of the drawn text and not of the label item, which could be wider and
            // would hide a text standing at the wrong side.
            const QRectF text = label->mapRectToScene(QRectF(0, 0, label->property("contentWidth").toReal(), label->height()));
            // A row with a status dot keeps 26 between the menu's edge and its text, one without
            // keeps 10. In a menu from 100 to 300, a row without a dot starts at 110 from left to
            // right, and ends at 290 from right to left.
            const qreal inset = dot->isVisible() ? 26 : 10;
            if (rtl)
                QCOMPARE(menu.right() - text.right(), inset);
            else
                QCOMPARE(text.left() - menu.left(), inset);
            // The dot stands between the menu's edge and the text: left of the text in one
            // direction, right of it in the other.
            if (dot->isVisible()) {
                const QRectF mark = dot->mapRectToScene(QRectF(0, 0, dot->width(), dot->height()));
                QVERIFY2(rtl ? mark.left() > text.right() : mark.right() < text.left(), qPrintable(name));
            }
        }
    }

    // The player's own choice wins over the configuration, and a QVariant without a value stands
    // for no choice made. Masking keeps the first letter of the part before the @ sign and the
    // whole domain: ab becomes a*.
    void shownNameMasking_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QVariant>("storedHide");
        QTest::addColumn<bool>("configHide");
        QTest::addColumn<QString>("shown");
        QTest::newRow("masked by configuration") << "ab@example.com" << QVariant() << true << "a*@example.com";
        QTest::newRow("stored option off") << "ab@example.com" << QVariant(false) << true << "ab@example.com";
        QTest::newRow("stored option on") << "ab@example.com" << QVariant(true) << false << "a*@example.com";
        QTest::newRow("not an address") << "<i>player</i>" << QVariant() << true << "<i>player</i>";
        QTest::newRow("nothing stored") << "" << QVariant() << true << "Menu";
    }

    void shownNameMasking()
    {
        QFETCH(QString, login);
        QFETCH(QVariant, storedHide);
        QFETCH(bool, configHide);
        QFETCH(QString, shown);
        settings()->setProperty("loginValue", login);
        settings()->setProperty("hideEmailOption", storedHide);
        config()->setProperty("emailHidden", configHide);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        QObject *name = find("user_menu_name");
        QCOMPARE(name->property("text").toString(), shown);
        // The login row with tags proves nothing if the item detects rich text by itself, so the
        // format is checked as well.
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // Per state: the main button's text and whether it and the region box are enabled.
    void pageStates_data()
    {
        // Two rows are easy to mistake: deinstallation keeps the word PLAY but disables the
        // button, and processing disables it without showing progress.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("progress");
        QTest::newRow("preinstall") << "preinstall" << "INSTALL" << true << false;
        QTest::newRow("installation") << "installation" << "BUSY" << false << true;
        QTest::newRow("checking_updates") << "checking_updates" << "BUSY" << false << true;
        QTest::newRow("repairing") << "repairing" << "BUSY" << false << true;
        QTest::newRow("play") << "play" << "PLAY" << true << false;
        QTest::newRow("update") << "update" << "UPDATE" << true << false;
        QTest::newRow("repair") << "repair" << "REPAIR" << true << false;
        QTest::newRow("deinstallation") << "deinstallation" << "PLAY" << false << true;
        QTest::newRow("buy_game") << "buy_game" << "Buy" << true << false;
        QTest::newRow("processing") << "processing" << "Processing" << false << false;
        QTest::newRow("maintenance") << "maintenance" << "UNDER MAINTENANCE" << true << false;
        QTest::newRow("play_in_steam") << "play_in_steam" << "PLAY IN STEAM" << true << false;
    }

    void pageStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, progress);
        setGames({QStringLiteral("Tide Runner")});
        // Set for all rows alike, so that whether the progress area shows depends on the state
        // alone.
        games()->setProperty("isGameInstalling", true);
        QVERIFY(open());
        // Sets the window's state; the next line checks that the page has taken over the same one,
        // because the button and the progress are bound to the page.
        setState(state.toLatin1().constData());
        QCOMPARE(find("gameScreen")->property("state").toString(), state);
        QCOMPARE(mainButtonText(), text);
        QCOMPARE(mainButtonEnabled(), enabled);
        QCOMPARE(visibleItem("game_page_progress"), progress);
    }

    // The account playing elsewhere shows "IN GAME" in the play states and disables the button.
    void inGameElsewhere()
    {
        // A stand-alone user object whose networkStatus of 3 marks the account as playing. It
        // replaces the fixture's user before the window opens.
        QObject *user = createQml("import QtQml 2.2\nQtObject { property int networkStatus: 3\n"
                                  "function updateStatus(s) { networkStatus = s } }\n");
        fixture("socialComposer")->setProperty("zivivodeUser", QVariant::fromValue(user));
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        setState("play");
        QCOMPARE(mainButtonText(), QStringLiteral("IN GAME"));
        QVERIFY(!mainButtonEnabled());
        // Maintenance has priority over the notice: the button's text is that of the state again,
        // although the user's status has not changed.
        setState("maintenance");
        QCOMPARE(mainButtonText(), QStringLiteral("UNDER MAINTENANCE"));
    }

    void progressTextsAndPauseStop_data()
    {
        // Pause belongs to the download of the game data alone. Stop is offered during the other
        // phases too, except while a patch is applied. In the update state neither button shows,
        // whatever phase is still set.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<bool>("stop");
        QTest::newRow("download") << "installation" << "Downloading Game Data"
                                  << "Downloading: 5.00 of 10 MB at 1.00 Mbit/s, peers: 2, seeds: 1" << true << true;
        QTest::newRow("files") << "installation" << "Downloading Files" << "Downloading: 5.00 of 10 MB, at" << false << true;
        QTest::newRow("unpacking") << "installation" << "Unpacking" << "Extracting: " << false << true;
        QTest::newRow("patch") << "installation" << "Applying patch" << "Applying patch: " << false << false;
        QTest::newRow("repair") << "repairing" << "Downloading Files" << "Repairing data: 5.00 MB remaining" << false << true;
        QTest::newRow("update download") << "update" << "Downloading Game Data" << "" << false << false;
    }

    void progressTextsAndPauseStop()
    {
        QFETCH(QString, state);
        QFETCH(QString, phase);
        QFETCH(QString, textStart);
        QFETCH(bool, pause);
        QFETCH(bool, stop);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("isGameInstalling", true);
        QObject *dc = hubChild("downloadController");
        // The figures give round texts: 5242880 is 5 times 1024 times 1024 and reads 5.00,
        // 10485760 reads 10 MB, and 125000 bytes a second times 8 is 1.00 Mbit/s. The repair row
        // shows the difference of the two sizes, 5.00 MB.
        dc->setProperty("loadedSize", 5242880.0);
        dc->setProperty("totalSize", 10485760.0);
        dc->setProperty("loadingSpeed", 125000.0);
        dc->setProperty("peersCount", 2);
        dc->setProperty("seedsCount", 1);
        QVERIFY(open());
        hub()->setProperty("phase", phase);
        setState(state.toLatin1().constData());
        // Only the beginning is compared, since the end of the text may change while the page is
        // open. A row without an expected text skips the check, because its state has no progress
        // to read.
        if (!textStart.isEmpty())
            QVERIFY2(find("game_page_progress_bar")->property("text").toString().startsWith(textStart),
                     qPrintable(find("game_page_progress_bar")->property("text").toString()));
        QCOMPARE(visibleItem("game_page_pause"), pause);
        QCOMPARE(visibleItem("game_page_stop"), stop);
    }

    // Progress reaches the bar at most ten times a second; the dots timer runs only with progress.
    void progressIsThrottled()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("isGameInstalling", true);
        QVERIFY(open());
        hub()->setProperty("phase", QStringLiteral("Downloading Game Data"));
        setState("installation");
        QObject *page = find("gameScreen");
        QObject *dc = hubChild("downloadController");
        // Counts the changes that arrive at the bar, not the ones the controller reports.
        QSignalSpy shown(page, SIGNAL(barValueChanged()));
        // Fifty changes in one go, without returning to the event loop, so no timer can fire
        // between them.
        for (int i = 1; i <= 50; ++i)
            dc->setProperty("progress", i);
        // The last value must not be lost to the throttling: the bar still has to reach 50.
        QTRY_COMPARE(page->property("barValue").toInt(), 50);
        // One change may pass at once and one more when the interval ends. Without the throttle
        // there would be fifty.
        QVERIFY2(shown.size() <= 2, qPrintable(QString::number(shown.size())));
        QTRY_VERIFY(!page->property("dots").toString().isEmpty());
        // Leaving the load clears the dots, so the next load does not begin with old ones.
        setState("play");
        QCOMPARE(page->property("dots").toString(), QString());
    }

    // Stopping leads to four different states. A first install goes back to the beginning and also
    // removes the shortcut; the other three leave an installed game and its shortcut alone.
    void stopDuring_data()
    {
        QTest::addColumn<bool>("isInstall");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("canSkip");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("shortcutRemoved");
        QTest::newRow("first install") << true << false << false << "preinstall" << true;
        // A repair ends in the derivation, which checks for updates.
        QTest::newRow("repair") << true << true << false << "checking_updates" << false;
        QTest::newRow("required update") << false << true << false << "update" << false;
        QTest::newRow("skippable update") << false << true << true << "play" << false;
    }

    void stopDuring()
    {
        QFETCH(bool, isInstall);
        QFETCH(bool, installed);
        QFETCH(bool, canSkip);
        QFETCH(QString, after);
        QFETCH(bool, shortcutRemoved);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("isGameInstalling", true);
        games()->setProperty("gameInstalled", installed);
        game()->setProperty("canSkipUpdate", canSkip);
        QVERIFY(open());
        hub()->setProperty("phase", QStringLiteral("Downloading Files"));
        // Tells the window whether the load is an install or an update. A repair counts as an
        // install of a game that is already there, which is how the next line tells the two states
        // apart.
        m_window->setProperty("isInstall", isInstall);
        setState(isInstall && installed ? "repairing" : "installation");
        FixtureCalls gamesCalls(games());
        FixtureCalls hubCalls(hub());
        QmlTestHarness::click(find("game_page_stop"));
        QCOMPARE(state(), after);
        QCOMPARE(gamesCalls.names().contains(QStringLiteral("removeGameShortCut")), shortcutRemoved);
        QVERIFY(hubCalls.names().contains(QStringLiteral("stopLoad")));
        // Stopping an update that may be skipped is remembered as skipping it. A first install, a
        // repair and a required update leave the mark unset.
        QCOMPARE(game()->property("isSkipedUpdate").toBool(), canSkip && !isInstall);
    }

    void pauseAndResume()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("isGameInstalling", true);
        QVERIFY(open());
        hub()->setProperty("phase", QStringLiteral("Downloading Game Data"));
        setState("installation");
        FixtureCalls calls(hub());
        QmlTestHarness::click(find("game_page_pause"));
        // The property is true while the button offers to pause and turns false once the load is
        // paused, when the icon becomes the one for playing on. It is not a flag for being paused.
        QVERIFY(!m_window->property("pauseMode").toBool());
        QCOMPARE(find("game_page_pause")->property("icon").toString(), QStringLiteral("play"));
        QmlTestHarness::click(find("game_page_pause"));
        // One pause and one resume and nothing else, so the second click does not start a new
        // load.
        QCOMPARE(calls.names(), QStringList({QStringLiteral("pauseLoad"), QStringLiteral("resumeLoad")}));
        QVERIFY(m_window->property("pauseMode").toBool());
    }

    // Halted before its installers, the load waits for the player: the page says so while the
    // permission window is open, whatever phase the unpack or patch left, and after Continue the
    // load goes on and the page shows its figures again.
    void waitsForThePlayer_data()
    {
        // Both rows begin with a finished phase at 100 percent, whose text has to give way to the
        // request for permission.
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("after");
        QTest::newRow("after unpacking") << "Unpacking" << "Extracting: 100% 0.00 Mb remaining";
        QTest::newRow("after a patch") << "Applying patch" << "Applying patch: 100%";
    }

    void waitsForThePlayer()
    {
        QFETCH(QString, phase);
        QFETCH(QString, after);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("isGameInstalling", true);
        QObject *dc = hubChild("downloadController");
        // Progress and sizes describe a completed step: loaded equals total, which gives the 0.00
        // Mb remaining in the expected text.
        dc->setProperty("progress", 100);
        dc->setProperty("loadedSize", 10485760.0);
        dc->setProperty("totalSize", 10485760.0);
        QVERIFY(open());
        hub()->setProperty("phase", phase);
        setState("installation");
        QObject *bar = find("game_page_progress_bar");
        // Waits for the old text first. Otherwise the change checked further down could pass
        // without the page ever having shown the phase.
        QTRY_VERIFY2(bar->property("text").toString().startsWith(after), qPrintable(bar->property("text").toString()));

        FixtureCalls calls(hub());
        // The controller's signal opens the permission window, while the phase stays the one that
        // has just ended.
        QMetaObject::invokeMethod(dc, "installActionsStarted");
        auto *permission = qobject_cast<QQuickWindow *>(find("main_window_permission"));
        QTRY_VERIFY(permission->isVisible());
        QVERIFY2(bar->property("text").toString().startsWith(
                     QLatin1String("Waiting for your permission to install additional software")),
                 qPrintable(bar->property("text").toString()));
        // While the window is open nothing may be asked of the hub; the load goes on only by the
        // player's answer.
        QVERIFY(calls.names().isEmpty());

        QmlTestHarness::click(QmlTestHarness::findByName(permission, QStringLiteral("ask_permissions_accept_button")));
        QTRY_VERIFY(!permission->isVisible());
        // Accepting results in a single resumeLoad. The new phase is then set by the test in place
        // of the launcher, and the page goes back to describing the phase.
        QCOMPARE(calls.names(), QStringList{QStringLiteral("resumeLoad")});
        hub()->setProperty("phase", QStringLiteral("Installing redist"));
        QTRY_VERIFY2(bar->property("text").toString().startsWith(QLatin1String("Installing additional software")),
                     qPrintable(bar->property("text").toString()));
    }

    // The permission window names what the installers are run for: the installation, the update
    // or the repair the load does.
    void permissionNamesTheLoad_data()
    {
        // The numbers 1, 2 and 3 are the install, the update and the repair, the same values that
        // other tests expect in setActionType.
        QTest::addColumn<int>("loadAction");
        QTest::addColumn<QString>("named");
        QTest::newRow("install") << 1 << "to proceed with game installation.";
        QTest::newRow("update") << 2 << "to proceed with the game update.";
        QTest::newRow("repair") << 3 << "to proceed with the game repair.";
    }

    void permissionNamesTheLoad()
    {
        QFETCH(int, loadAction);
        QFETCH(QString, named);
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        hub()->setProperty("phase", QStringLiteral("Applying patch"));
        setState(loadAction == 3 ? "repairing" : "installation");
        // Has to be set before the signal, because the window chooses its sentence when it opens.
        hub()->setProperty("runningLoadAction", loadAction);
        QMetaObject::invokeMethod(hubChild("downloadController"), "installActionsStarted");
        auto *permission = qobject_cast<QQuickWindow *>(find("main_window_permission"));
        QTRY_VERIFY(permission->isVisible());
        const QString message = permission->property("message").toString();
        QVERIFY2(message.startsWith(QLatin1String("Additional software is required ") + named), qPrintable(message));
        // The name of the button is part of the sentence, in bold, so this text is meant to be
        // read as markup, unlike game names and paths.
        QVERIFY2(message.contains(QLatin1String("<strong>Continue</strong>")), qPrintable(message));
        // The load ends while the window is open: its text stays.
        hub()->setProperty("runningLoadAction", 0);
        QCOMPARE(permission->property("message").toString(), message);
        QmlTestHarness::click(QmlTestHarness::findByName(permission, QStringLiteral("ask_permissions_accept_button")));
        QTRY_VERIFY(!permission->isVisible());
    }

    // Cancel of the not-enough-space window: no load action, stop, no automatic update next time.
    void notEnoughSpaceCancel()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        FixtureCalls calls(hub());
        // The hub reports the shortage; the window opens over the main window, which gets its
        // shadow.
        QMetaObject::invokeMethod(hub(), "notEnoughDiskSpaceError", Q_ARG(QString, QStringLiteral("Not enough space")));
        auto *dialog = qobject_cast<QQuickWindow *>(find("not_enough_disk_space_window"));
        QTRY_VERIFY(dialog->isVisible());
        // Trying again makes no sense while the space is still missing, so the button is disabled
        // when the window opens.
        QVERIFY(!dialog->property("buttonRetryEnabled").toBool());
        QVERIFY(find("main_window_shadow")->property("visible").toBool());
        QMetaObject::invokeMethod(dialog, "cancel");
        // The order matters: the action is cleared first, then the load is stopped. Only the first
        // two calls are compared, so further ones may follow.
        QCOMPARE(calls.names().mid(0, 2), QStringList({QStringLiteral("setActionType"), QStringLiteral("stopLoad")}));
        // Action 0 stands for none, next to 1 for an install and 3 for a repair elsewhere in these
        // tests.
        QCOMPARE(calls.args(0).first().toInt(), 0);
        QVERIFY(!find("main_window_shadow")->property("visible").toBool());
    }

    // A process list holding markup shows its characters; nothing is repaired meanwhile.
    void runningProcessesStopTheRepair()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        setState("play");
        // The process name holds tags, which have to appear as characters in a message that is
        // built from it.
        hub()->setProperty("runningProcesses", QStringLiteral("<b>game.bin</b>"));
        FixtureCalls calls(hub());
        QMetaObject::invokeMethod(find("gameScreen"), "repair");
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("shownText").toString(),
                 QStringLiteral("Please close the following applications and try to repair the game once again:\r\n<b>game.bin</b>"));
        QCOMPARE(QmlTestHarness::findByName(message, QStringLiteral("error_window_text"))->property("textFormat").toInt(),
                 int(Qt::PlainText));
        // The repair is given up before it starts: no load is requested and the page keeps PLAY.
        QVERIFY(!calls.names().contains(QStringLiteral("startLoad")));
        QCOMPARE(state(), QStringLiteral("play"));
    }

    void optionsMenuEntries_data()
    {
        // The repair need takes three values: 0 for none, 1 after an update was refused, 2 when
        // the game has to be repaired. In the update state Repair appears only with a need. A web
        // game offers neither installing nor uninstalling.
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<int>("repairNeed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("shown");
        const QStringList repairable{"options_community", "options_support", "options_repair", "options_uninstall"};
        QTest::newRow("not installed") << false << 0 << 0 << "preinstall"
                                       << QStringList({"options_install", "options_community", "options_support"});
        QTest::newRow("installed") << true << 0 << 0 << "play" << repairable;
        QTest::newRow("web game") << false << 1 << 0 << "play" << QStringList({"options_community", "options_support"});
        QTest::newRow("update") << true << 0 << 0 << "update"
                                << QStringList({"options_community", "options_support", "options_uninstall"});
        QTest::newRow("update refused before") << true << 0 << 1 << "update" << repairable;
        QTest::newRow("repair required") << true << 0 << 2 << "repair" << repairable;
    }

    void optionsMenuEntries()
    {
        QFETCH(bool, installed);
        QFETCH(int, gameType);
        QFETCH(int, repairNeed);
        QFETCH(QString, state);
        QFETCH(QStringList, shown);
        config()->setProperty("community", QStringLiteral("https://127.0.0.1/community"));
        // Not a web address, on purpose. The entry is still listed in the menu, and the refusal
        // comes with the click.
        config()->setProperty("support", QStringLiteral("javascript:alert(1)"));
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", installed);
        // Set on the current game, so it has to follow setGames(), which creates that game.
        game()->setProperty("gameType", gameType);
        hub()->setProperty("repairNeed", repairNeed);
        QVERIFY(open());
        setState(state.toLatin1().constData());
        QmlTestHarness::click(find("options_button_area"));
        QObject *menu = find("options_menu");
        QTRY_VERIFY(menu->property("opened").toBool());
        QmlTestHarness::waitForFrame(m_window);
        // Collects the visible entries in a fixed order, so the expected lists have to keep the
        // same one. The update entry is asked for too, although no row expects it: its appearance
        // would fail the comparison.
        QStringList seen;
        for (const char *name : {"options_install", "options_community", "options_support", "options_repair",
                                 "options_update", "options_uninstall"}) {
            if (visibleItem(name))
                seen << QLatin1String(name);
        }
        QCOMPARE(seen, shown);

        // Only web addresses reach the browser.
        QmlTestHarness::click(find("options_community"));
        // Choosing an entry closes the menu, which has to be opened again for the second click.
        QTRY_VERIFY(!menu->property("opened").toBool());
        QmlTestHarness::click(find("options_button_area"));
        QTRY_VERIFY(menu->property("opened").toBool());
        QmlTestHarness::waitForFrame(m_window);
        QmlTestHarness::click(find("options_support"));
        // The catcher is registered for the javascript scheme as well, so an address passed on by
        // mistake would stand in this list as a second entry.
        QCOMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://127.0.0.1/community"))}));
        QmlWarningLog::instance()->take(); // the refused address is logged
    }

    // Install: the drive, the size query, Install disabled while the size is fetched, one message
    // per folder-check result, nothing started until the folder is fine.
    void installWindow_data()
    {
        // The numbers are the results of the path controller's check. A result without a text of
        // its own, 7 here, gives the general sentence.
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("message");
        QTest::newRow("fine") << 0 << QString();
        // The folder the check was about is named after the sentence.
        QTest::newRow("not empty")
            << 1 << "You cannot install the game to the folder that already contains files. Please select another disk or clear the current folder. The folder is /Games/eu/game.";
        QTest::newRow("not writable")
            << 2 << "You do not have permission to install the game into the selected folder. Select another disk or run Zivivode as an administrator.";
        QTest::newRow("other") << 7 << "Something impossible happened";
    }

    void installWindow()
    {
        QFETCH(int, check);
        QFETCH(QString, message);
        setGames({QStringLiteral("Tide Runner")});
        // The answer is prepared before the window opens; the check itself happens when Install is
        // clicked.
        hubChild("pathController")->setProperty("checkResult", check);
        QVERIFY(open());
        QObject *dc = hubChild("downloadController");
        // The size is still being fetched although a value is already there, so Install has to
        // follow the flag and not the number.
        dc->setProperty("installedSizeIsGetting", true);
        dc->setProperty("installedSize", 1048576.0);
        FixtureCalls hubCalls(hub());
        QmlTestHarness::click(find("game_page_main_button"));
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        QCOMPARE(install->property("selectedDrive").toString(), QStringLiteral("/"));
        QCOMPARE(install->property("pathText").toString(), QStringLiteral("/Games"));
        // Nothing can be started while the size is unknown, because the space needed cannot be
        // weighed yet.
        QVERIFY(!install->property("installEnabled").toBool());
        QCOMPARE(QmlTestHarness::findByName(install, QStringLiteral("install_required_size"))->property("text").toString(),
                 QStringLiteral("Getting data size..."));
        dc->setProperty("installedSizeIsGetting", false);
        QTRY_VERIFY(install->property("installEnabled").toBool());
        QmlTestHarness::click(QmlTestHarness::findByName(install, QStringLiteral("install_button")));
        // The paths are handed to the hub in all rows, also when the check then refuses the
        // folder.
        QVERIFY(hubCalls.names().contains(QStringLiteral("setGamePaths")));
        // The position found by name is used to fetch the arguments of that same call. What is
        // passed is the folder without the game's own part.
        QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("setGamePaths"))).first().toString(),
                 QStringLiteral("/Games"));
        if (message.isEmpty()) {
            QTRY_VERIFY(!install->isVisible());
            QCOMPARE(state(), QStringLiteral("installation"));
            QVERIFY(hubCalls.names().contains(QStringLiteral("startLoad")));
            // Action 1 marks the load as an install.
            QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("setActionType"))).first().toInt(), 1);
        } else {
            auto *error = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(install, QStringLiteral("install_error")));
            QTRY_VERIFY(error->isVisible());
            QCOMPARE(error->property("shownText").toString(), message);
            // A refused folder starts nothing and leaves the install window open behind the error,
            // so that another folder can be chosen.
            QVERIFY(!hubCalls.names().contains(QStringLiteral("startLoad")));
            QVERIFY(install->isVisible());
        }
    }

    // On Linux the install window offers the desktop's menu entry, ticked each time it opens; the
    // launcher creates the entry with the installation when the box stays ticked.
    void installWindowOffersTheMenuEntry()
    {
        setGames({QStringLiteral("Tide Runner")});
        // Starts from the opposite value, so that the ticked box and the setting below can only
        // come from opening the window.
        settings()->setProperty("createShortCut", false);
        QVERIFY(open());
        hubChild("downloadController")->setProperty("installedSize", 1048576.0);
        QmlTestHarness::click(find("game_page_main_button"));
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        auto *box = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_shortcut")));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->property("text").toString(), QStringLiteral("Create a menu entry"));
        QVERIFY(box->property("checked").toBool());
        QVERIFY(settings()->property("createShortCut").toBool());

        // Unticked, the installation goes without it; the next opening offers it again.
        QmlTestHarness::waitForFrame(install);
        // The click changes the box and the setting together; the setting is what remains after
        // the window is closed.
        QmlTestHarness::click(box);
        QVERIFY(!box->property("checked").toBool());
        QVERIFY(!settings()->property("createShortCut").toBool());
        install->close();
        QmlTestHarness::click(find("game_page_main_button"));
        QTRY_VERIFY(install->isVisible());
        QVERIFY(box->property("checked").toBool());
        QVERIFY(settings()->property("createShortCut").toBool());
    }

    // The 300 ms check reports a shortfall once per drive choice and never runs inside itself.
    void installWindowShortfallOncePerDrive()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        // Two drives, of which the second is reported as full through fullDrives. They are set
        // after open(), before the install window is asked for.
        QVariantList drives;
        for (const QString &drive : {QStringLiteral("/"), QStringLiteral("/mnt/data")})
            drives << QVariantMap{{QStringLiteral("code"), drive}, {QStringLiteral("name"), drive}};
        hubChild("pathController")->setProperty("drives", drives);
        hub()->setProperty("fullDrives", QStringList({QStringLiteral("/mnt/data")}));
        FixtureCalls events(fixture("EventsTracker"));
        QMetaObject::invokeMethod(find("gameScreen"), "install");
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        // Counts the events whose third argument is the shortage text. The comparison yields 0 or
        // 1, which is added up, and other events do not matter. It reads the record anew at each
        // call.
        auto shortfalls = [&] {
            int n = 0;
            for (int i = 0; i < events.spy.size(); ++i)
                n += events.args(i).value(2).toString() == QLatin1String("Game install window: Not enough disk space for game install");
            return n;
        };
        // Choosing the full drive reports the shortage for the first time.
        QMetaObject::invokeMethod(install, "selectDrive", Q_ARG(QVariant, QStringLiteral("/mnt/data")));
        // At 300 ms apart at least two checks fit into 700 ms, after 300 and after 600. If each of
        // them reported, the count would be above 1.
        QTest::qWait(700); // two more checks
        QCOMPARE(shortfalls(), 1);
        QVERIFY(!install->property("installEnabled").toBool());
        // Going to another drive and back is a new choice, so the shortage is reported once more.
        // The count is read without waiting, so the report comes with the choice and not with the
        // next timed check.
        QMetaObject::invokeMethod(install, "selectDrive", Q_ARG(QVariant, QStringLiteral("/")));
        QMetaObject::invokeMethod(install, "selectDrive", Q_ARG(QVariant, QStringLiteral("/mnt/data")));
        QCOMPARE(shortfalls(), 2);
        QCOMPARE(settings()->property("installationDriveValue").toString(), QStringLiteral("/mnt/data"));
    }

    // The space shown and weighed is that of the disk the game goes to, also where another disk is
    // mounted below the chosen folder (at the region's folder, or at the game folder itself).
    void installWindowWeighsTheGamesDisk_data()
    {
        // The game goes to /Games/eu/game. The rows place a disk at the root, at the region's
        // folder and at the game's folder, and each time the nearest disk above the game is the
        // one that counts.
        QTest::addColumn<QString>("mount");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("available");
        QTest::newRow("the drive itself") << QStringLiteral("/") << false << QStringLiteral("60.1 GB");
        QTest::newRow("a full disk at the region's folder") << QStringLiteral("/Games/eu") << true
                                                           << QStringLiteral("40.0 MB");
        QTest::newRow("a disk at the game folder") << QStringLiteral("/Games/eu/game") << false
                                                  << QStringLiteral("2.0 TB");
    }

    void installWindowWeighsTheGamesDisk()
    {
        QFETCH(QString, mount);
        QFETCH(bool, full);
        QFETCH(QString, available);
        setGames({QStringLiteral("Tide Runner")});
        // The region's code is a part of the path, so without it the disk mounted at /Games/eu
        // would not lie on the way to the game.
        hubChild("regionsController")->setProperty("currentRegion",
                                                    QVariantMap{{QStringLiteral("regionCode"), QStringLiteral("eu")},
                                                                {QStringLiteral("regionName"), QStringLiteral("Europe")}});
        QVERIFY(open());
        hubChild("downloadController")->setProperty("installedSize", 1048576.0);
        // The root has its own text in all rows. Inserting the mount adds a second entry, or
        // replaces the first with the same value when the mount is the root itself.
        QVariantMap texts{{QStringLiteral("/"), QStringLiteral("60.1 GB")}};
        texts.insert(mount, available);
        hub()->setProperty("diskSpaceTexts", texts);
        hub()->setProperty("fullDrives", full ? QStringList{mount} : QStringList());
        QmlTestHarness::click(find("game_page_main_button"));
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        // The chosen drive stays the root in all rows, so the figures below cannot come from
        // another choice.
        QCOMPARE(install->property("selectedDrive").toString(), QStringLiteral("/"));
        // The amount stands between isolating characters, so that a right-to-left sentence does
        // not reorder the number and its unit.
        QCOMPARE(QmlTestHarness::findByName(install, QStringLiteral("install_available"))->property("text").toString(),
                 QStringLiteral("(available \u2068%1\u2069)").arg(available));
        // The root is never reported as full here. A shortage can only come from the disk further
        // down, and it has to disable Install.
        QCOMPARE(install->property("enoughSpace").toBool(), !full);
        QCOMPARE(install->property("installEnabled").toBool(), !full);
    }

    // An installation path shortened in its drive box or its folder field shows whole under
    // them while the pointer is on the shortened part.
    void installPathShownWhole_data()
    {
        // A short path needs no help. The two long ones are shortened in different parts, the
        // folder field and the drive box, and the pointer goes to the shortened part.
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("hovered");
        QTest::addColumn<bool>("tip");
        const QString longDrive = QStringLiteral("/media/player/a-rather-long-volume-name-for-the-library-of-games");
        const QString longPath = QStringLiteral("/shared/library/of/games/installed/by/the/launcher/for/every/player/Tide Runner");
        QTest::newRow("short") << QStringLiteral("/") << QStringLiteral("/Games/Tide Runner") << "install_path_field" << false;
        QTest::newRow("long folder") << QStringLiteral("/") << longPath << "install_path_field" << true;
        QTest::newRow("long drive") << longDrive << QStringLiteral("/Games/Tide Runner") << "install_drive_box" << true;
    }

    void installPathShownWhole()
    {
        QFETCH(QString, drive);
        QFETCH(QString, path);
        QFETCH(QString, hovered);
        QFETCH(bool, tip);
        setGames({QStringLiteral("Tide Runner")});
        // The long drive has to be the only one listed, so that the window chooses it by itself.
        hubChild("pathController")->setProperty("drives", QVariantList{QVariantMap{{QStringLiteral("code"), drive},
                                                                                   {QStringLiteral("name"), drive}}});
        QVERIFY(open());
        QMetaObject::invokeMethod(find("gameScreen"), "install");
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(install));
        QCOMPARE(install->property("selectedDrive").toString(), drive);
        // Written directly into the window, without going through the field or a folder picker.
        install->setProperty("pathText", path);
        auto *target = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, hovered));
        auto *tooltip = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_path_tooltip")));
        auto *tipText = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QStringLiteral("install_path_tooltip_text")));
        QVERIFY(target && tooltip && tipText);
        QmlTestHarness::waitForFrame(install);
        // The tip depends on the pointer, not just on a path that is too long.
        QVERIFY(!tooltip->isVisible());
        // From outside the row onto the part (a move to where the pointer already is goes unseen).
        QTest::mouseMove(install, QPoint(5, install->height() - 5));
        // The second move enters the part from outside, which is what makes the item notice the
        // pointer.
        QTest::mouseMove(install, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        if (!tip) {
            QTest::qWait(100); // nothing is to show up
            QVERIFY(!tooltip->isVisible());
            return;
        }
        QTRY_VERIFY(tooltip->isVisible());
        // A QML function hands its result back as a QVariant. The path is taken from the window
        // itself, so the test does not have to build it from drive, folder and separators.
        QVariant whole;
        QMetaObject::invokeMethod(install, "installationPath", Q_RETURN_ARG(QVariant, whole));
        QCOMPARE(tipText->property("text").toString(), whole.toString());
        // The tip exists to show everything, so it may neither be shortened nor run out of its
        // box. One pixel is allowed for rounding.
        QVERIFY(!tipText->property("truncated").toBool());
        QVERIFY(tipText->property("contentHeight").toReal() <= tipText->height() + 1);
        // The tip is drawn inside the install window, so a part beyond the window's edge would be
        // cut off.
        const QRectF shownTip = tooltip->mapRectToScene(QRectF(0, 0, tooltip->width(), tooltip->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(install->size())).contains(shownTip),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(shownTip.width()).arg(shownTip.height()).arg(shownTip.x()).arg(shownTip.y())));
        // Over the part it completes, and clear of the rows above and below.
        QVERIFY(shownTip.contains(target->mapRectToScene(QRectF(0, 0, target->width(), target->height()))));
        // Each of these rows has to exist, but one that is hidden takes up no space that the tip
        // could cover, and is skipped.
        for (const char *name : {"install_path_label", "install_shortcut", "install_required_label"}) {
            auto *row = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QLatin1String(name)));
            QVERIFY2(row, name);
            if (row->isVisible())
                QVERIFY2(!shownTip.intersects(row->mapRectToScene(QRectF(0, 0, row->width(), row->height()))), name);
        }
        // Leaving the part takes the tip away again.
        QTest::mouseMove(install, QPoint(5, install->height() - 5));
        QTRY_VERIFY(!tooltip->isVisible());
    }

    // The drive and the folder are one path and read left to right in every language; the
    // Browse button after them follows the layout (at the left end of a mirrored row).
    void installPathReadsLeftToRight_data()
    {
        // The second column switches between two forms of the row: a drive box before the folder,
        // or a folder field followed by Browse.
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<bool>("customize");
        QTest::newRow("drives, left to right") << false << false;
        QTest::newRow("drives, right to left") << true << false;
        QTest::newRow("folder picker, left to right") << false << true;
        QTest::newRow("folder picker, right to left") << true << true;
    }

    void installPathReadsLeftToRight()
    {
        QFETCH(bool, rtl);
        QFETCH(bool, customize);
        setGames({QStringLiteral("Tide Runner")});
        hubChild("lang")->setProperty("rtl", rtl);
        fixture("vApp")->property("configManager").value<QObject *>()->setProperty("pathCustomize", customize);
        QVERIFY(open());
        QMetaObject::invokeMethod(find("gameScreen"), "install");
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        QmlTestHarness::waitForFrame(install);
        // Gives an item's place in the window, or an invalid rectangle when the item is missing or
        // hidden. The isValid() checks below turn that into a failure instead of comparing zeros.
        const auto area = [install](const char *name) {
            auto *item = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(install, QLatin1String(name)));
            return item && item->isVisible() ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        const QRectF path = area("install_path_field");
        QVERIFY(path.isValid());
        if (customize) {
            const QRectF browse = area("install_browse");
            QVERIFY(browse.isValid());
            // Browse follows the layout: right of the path from left to right, left of it when
            // mirrored.
            QVERIFY2(rtl ? browse.right() < path.left() : browse.left() > path.right(),
                     qPrintable(QStringLiteral("Browse %1-%2, path %3-%4").arg(browse.left()).arg(browse.right()).arg(path.left()).arg(path.right())));
        } else {
            const QRectF drive = area("install_drive_box");
            QVERIFY(drive.isValid());
            // The same condition for both directions, since drive and folder form one path and
            // must not change places.
            QVERIFY2(drive.right() < path.left(),
                     qPrintable(QStringLiteral("drive %1-%2, path %3-%4").arg(drive.left()).arg(drive.right()).arg(path.left()).arg(path.right())));
        }
        // Puts back the direction and the path setting that this row changed.
        hubChild("lang")->setProperty("rtl", false);
        fixture("vApp")->property("configManager").value<QObject *>()->setProperty("pathCustomize", false);
    }

    // A launcher on a volume that is not listed (the system's root) offers the first listed one.
    void installWindowStartsOnAListedDrive()
    {
        setGames({QStringLiteral("Tide Runner")});
        QVERIFY(open());
        const QVariantList drives{QVariantMap{{QStringLiteral("code"), QStringLiteral("/home/player")},
                                              {QStringLiteral("name"), QStringLiteral("/home/player")}}};
        // The drive the window would otherwise start with is not in this list, so it has to take
        // one that is.
        hubChild("pathController")->setProperty("drives", drives);
        QMetaObject::invokeMethod(find("gameScreen"), "install");
        auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
        QTRY_VERIFY(install->isVisible());
        QCOMPARE(install->property("selectedDrive").toString(), QStringLiteral("/home/player"));
        QVariant path;
        QMetaObject::invokeMethod(install, "installationPath", Q_RETURN_ARG(QVariant, path));
        // The path has to begin with the listed drive as well; a box showing the right drive over
        // a path on another one would pass the check before it.
        QVERIFY2(path.toString().startsWith(QLatin1String("/home/player/")), qPrintable(path.toString()));
    }

    void uninstallWindowNamesTheFolder()
    {
        setGames({QStringLiteral("<b>Tide</b> Runner")});
        games()->setProperty("gameInstalled", true);
        // The folder is looked up under a key that ends in the region's code, so the region set
        // below has to be the one in the key for the folder to be found.
        settings()->setProperty("gamePaths", QVariantMap{{QStringLiteral("77/eu"), QStringLiteral("/games/Tide Runner")}});
        QObject *regions = hubChild("regionsController");
        regions->setProperty("currentRegion", QVariantMap{{QStringLiteral("regionCode"), QStringLiteral("eu")},
                                                          {QStringLiteral("regionName"), QStringLiteral("Europe")}});
        QVERIFY(open());
        setState("play");
        QMetaObject::invokeMethod(find("gameScreen"), "openUninstall");
        auto *window = qobject_cast<QQuickWindow *>(find("uninstall_window"));
        QTRY_VERIFY(window->isVisible());
        QObject *text = QmlTestHarness::findByName(window, QStringLiteral("uninstall_text"));
        // The game's name keeps its tags as characters, and the folder stands between U+2066 and
        // U+2069, which keep it in one piece when the sentence around it runs from right to left.
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("Are you sure you want to uninstall <b>Tide</b> Runner? \n\n Uninstalling the game will clear "
                                "the content in the folder: \n \u2066/games/Tide Runner\u2069"));
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        FixtureCalls hubCalls(hub());
        // The click starts the work at once: the state changes without waiting, a running load is
        // stopped, and the window and its shadow go away.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("uninstall_button")));
        QCOMPARE(state(), QStringLiteral("deinstallation"));
        QVERIFY(hubCalls.names().contains(QStringLiteral("stopLoad")));
        QTRY_VERIFY(!find("main_window_shadow")->property("visible").toBool());
        // The launcher reports the end: the page offers the installation again.
        hubChild("uninstallController")->setProperty("uninstallState", 4);
        // The installed flag of the fixture is still set, so the page returns to the installation
        // because of the reported end and not because of that flag.
        QCOMPARE(state(), QStringLiteral("preinstall"));
    }

    // What an uninstallation could not remove is named on the page, which still returns to its
    // state before the installation.
    void uninstallThatLeftFilesSaysWhere()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        setState("deinstallation");
        QObject *uninstaller = hubChild("uninstallController");
        // Reported before the end of the uninstallation, as the order of the two calls shows. The
        // list is wrapped in a QVariant because that is the type the signal declares.
        QVERIFY(QMetaObject::invokeMethod(uninstaller, "uninstallLeftBehind",
                                          Q_ARG(QVariant, QVariant(QStringList{QStringLiteral("/media/games/Tide Runner")}))));
        uninstaller->setProperty("uninstallState", 4);
        // Leftover files do not hold the page back: the game counts as uninstalled all the same.
        QCOMPARE(state(), QStringLiteral("preinstall"));
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message->isVisible());
        const QString shown = message->property("shownText").toString();
        // The folder has a line of its own between the isolating characters, separate from the
        // sentences before and after it.
        QVERIFY2(shown.startsWith(QLatin1String("Some of the game's files could not be removed."))
                     && shown.contains(QStringLiteral("\n\u2066/media/games/Tide Runner\u2069\n")),
                 qPrintable(shown));
    }

    // A folder named in an Arabic sentence of the page reads whole and left to right: the folder
    // the uninstallation clears and the folders it left behind.
    void foldersReadLeftToRightInArabic_data()
    {
        // The two sentences are the ones ArabicTexts can translate.
        QTest::addColumn<bool>("leftBehind");
        QTest::newRow("the folder to uninstall") << false;
        QTest::newRow("the folders left behind") << true;
    }

    void foldersReadLeftToRightInArabic()
    {
        QFETCH(bool, leftBehind);
        ArabicTexts arabic;
        QCoreApplication::installTranslator(&arabic);
        // A failed QVERIFY returns from the function at once, so the removal is left to a guard
        // that runs on each way out. It is declared after the translator and therefore runs before
        // the translator is destroyed.
        const auto removeTranslator = qScopeGuard([&arabic] { QCoreApplication::removeTranslator(&arabic); });
        hubChild("lang")->setProperty("rtl", true);
        // The direction is put back in the same way, also after a failure.
        const auto leftToRight = qScopeGuard([this] { hubChild("lang")->setProperty("rtl", false); });
        const QString folder = QStringLiteral("/media/games/Tide Runner");
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        settings()->setProperty("gamePaths", QVariantMap{{QStringLiteral("77/eu"), folder}});
        hubChild("regionsController")->setProperty("currentRegion", QVariantMap{{QStringLiteral("regionCode"), QStringLiteral("eu")},
                                                                               {QStringLiteral("regionName"), QStringLiteral("Europe")}});
        QVERIFY(open());
        QString text;
        if (leftBehind) {
            setState("deinstallation");
            // Two folders, to see that each one reads correctly and not just the last one in the
            // sentence.
            QVERIFY(QMetaObject::invokeMethod(hubChild("uninstallController"), "uninstallLeftBehind",
                                              Q_ARG(QVariant, QVariant(QStringList{QStringLiteral("/media/games/other"), folder}))));
            auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
            QTRY_VERIFY(message->isVisible());
            text = message->property("shownText").toString();
            QVERIFY2(readsLeftToRight(text, QStringLiteral("/media/games/other")), qPrintable(text));
        } else {
            setState("play");
            QMetaObject::invokeMethod(find("gameScreen"), "openUninstall");
            auto *window = qobject_cast<QQuickWindow *>(find("uninstall_window"));
            QTRY_VERIFY(window->isVisible());
            text = QmlTestHarness::findByName(window, QStringLiteral("uninstall_text"))->property("text").toString();
        }
        // Both translations contain this word. Without the check an untranslated English sentence
        // would pass the next one with ease, since a path in it reads left to right by itself.
        QVERIFY2(text.contains(QStringLiteral("حذف")), qPrintable(text));
        QVERIFY2(readsLeftToRight(text, folder), qPrintable(text));
    }

    // While the launcher removes other game files an uninstallation is refused: the page returns to
    // its state and says why; INSTALL waits meanwhile too.
    void refusedUninstallReturnsThePage()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        setState("play");
        QObject *uninstaller = hubChild("uninstallController");
        // Busy stands for a removal of other files that is already under way.
        uninstaller->setProperty("busy", true);
        // Enters at the point after the player has confirmed, so no uninstall window is opened
        // here.
        QMetaObject::invokeMethod(find("gameScreen"), "confirmedUninstall");
        QCOMPARE(state(), QStringLiteral("play"));
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message->isVisible());
        QVERIFY2(message->property("shownText").toString().startsWith(QLatin1String("Game files are being removed right now.")),
                 qPrintable(message->property("shownText").toString()));

        // From here on the same condition is looked at from the other side: a game that is not
        // installed and offers INSTALL.
        games()->setProperty("gameInstalled", false);
        setState("preinstall");
        QObject *button = find("game_page_main_button");
        // The button is held back while files are removed and comes back as soon as the flag
        // changes, through its binding and without a new state.
        QVERIFY(!button->property("isEnabled").toBool());
        uninstaller->setProperty("busy", false);
        QVERIFY(button->property("isEnabled").toBool());
    }

    // Another launcher works on the game's folder: the uninstallation is refused, the page returns
    // to its state and says so.
    void uninstallRefusedWhileAnotherLauncherHoldsTheGame()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        setState("play");
        QObject *uninstaller = hubChild("uninstallController");
        // Set after the window is open, just before the attempt, as the other launcher may take
        // the folder at any time.
        uninstaller->setProperty("heldElsewhere", true);
        QMetaObject::invokeMethod(find("gameScreen"), "confirmedUninstall");
        // The page is back in its former state right after the call, before the message is looked
        // for.
        QCOMPARE(state(), QStringLiteral("play"));
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message->isVisible());
        QVERIFY2(message->property("shownText").toString().startsWith(QLatin1String("Another launcher is working on this game's files.")),
                 qPrintable(message->property("shownText").toString()));
        uninstaller->setProperty("heldElsewhere", false);
    }

    // Another disk is mounted inside the game's folder, or the folder cannot be locked: nothing is
    // removed, the page stays on the installed game (never INSTALL) and says why.
    void uninstallRefusedWithNothingRemoved_data()
    {
        // The first column is the name of a property on the uninstall controller, so one test body
        // can prepare either refusal.
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("a disk mounted inside")
            << "refusedMountPoint" << "/games/tide/saves"
            << "Nothing was removed: another disk is mounted inside the game's folder, at:\n/games/tide/saves\nThe game "
               "stays installed. Unmount that disk, then choose Uninstall again.";
        QTest::newRow("the folder cannot be locked")
            << "lockError" << "Can't lock the game folder /games/tide: No locks available"
            << "Nothing was removed: the launcher could not lock the game's folder, so another launcher could change "
               "it at the same time:\nCan't lock the game folder /games/tide: No locks available\nThe game stays "
               "installed.";
    }

    void uninstallRefusedWithNothingRemoved()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, message);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        setState("play");
        QObject *uninstaller = hubChild("uninstallController");
        // Sets the property named by the row. Its value comes back inside the expected message,
        // once as a folder and once as the text of an error.
        uninstaller->setProperty(qPrintable(property), value);
        QMetaObject::invokeMethod(find("gameScreen"), "confirmedUninstall");
        QCOMPARE(state(), QStringLiteral("play"));
        // The button is checked as well as the state, since offering to install a game that is
        // still there is what must not happen.
        QCOMPARE(mainButtonText(), QStringLiteral("PLAY"));
        auto *window = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(window && window->isVisible());
        QCOMPARE(window->property("shownText").toString(), message);
        uninstaller->setProperty(qPrintable(property), QString());
    }

    void maintenanceWindow_data()
    {
        // Without a message the window shows its own sentence; with one it shows the message,
        // which may hold links.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("with a link") << "Back soon, see <a href=\"https://127.0.0.1/status\">status</a>" << false;
    }

    void maintenanceWindow()
    {
        QFETCH(QString, message);
        QFETCH(bool, placeholder);
        setGames({QStringLiteral("Pocket Orbit")});
        games()->setProperty("gameInstalled", true);
        // Maintenance belongs to the current game, so setGames() has to come first, and open()
        // after the values are complete.
        QObject *maintenance = game()->property("maintenance").value<QObject *>();
        maintenance->setProperty("title", QStringLiteral("<b>Works</b>"));
        maintenance->setProperty("message", message);
        maintenance->setProperty("isEnabled", true);
        QVERIFY(open());
        // The page reaches maintenance only after the update check has answered; before that it is
        // still checking.
        finishUpdateCheck();
        QCOMPARE(state(), QStringLiteral("maintenance"));
        QmlTestHarness::click(find("game_page_main_button"));
        auto *window = qobject_cast<QQuickWindow *>(find("maintenance_window"));
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(QmlTestHarness::findByName(window, QStringLiteral("maintenance_title"))->property("textFormat").toInt(),
                 int(Qt::PlainText));
        auto *placeholderItem = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("maintenance_placeholder")));
        QCOMPARE(placeholderItem->isVisible(), placeholder);
        // The placeholder has its text in both rows. Only its visibility tells whether it is used.
        QCOMPARE(placeholderItem->property("text").toString(),
                 QStringLiteral("You will be able to play the game after maintenance is finished."));
        if (!placeholder) {
            QObject *text = QmlTestHarness::findByName(window, QStringLiteral("maintenance_message"));
            // A message comes from outside the launcher, so its links are restricted like the
            // entries of the Options menu: the local file must not be opened, the web address
            // must. The refused link leaves a warning, which is taken from the log below.
            QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QStringLiteral("file:///etc/passwd")));
            QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QStringLiteral("https://127.0.0.1/status")));
            QCOMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://127.0.0.1/status"))}));
            QmlWarningLog::instance()->take();
        }
        QVERIFY(find("main_window_shadow")->property("visible").toBool());
        // The shadow stays as long as the window is open and has to go with it.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("maintenance_ok")));
        QTRY_VERIFY(!window->isVisible());
        QTRY_VERIFY(!find("main_window_shadow")->property("visible").toBool());
    }

    // How the end of a load shows: a finished one has the game checked for an update before PLAY
    // is offered; a failed one says why and what to do, "try again" only where that can help, a
    // repair never where a repair just failed, and never PLAY while files could not be put back.
    void loadEnds_data()
    {
        // The last column counts the update checks that the end of the load starts: one after a
        // success, none after a failure.
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("checkInternet");
        QTest::addColumn<int>("repairNeed");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("installerRefused");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("checks");
        // The log folder is isolated, as every path a sentence shows, so that a right-to-left
        // translation keeps it whole.
        const QString logs = QStringLiteral("\u2066/home/player/.local/share/Zivivode/logs/\u2069");
        // Seven files, because a message names five at most and sums up the rest: seven minus five
        // gives "and 2 more".
        const QStringList seven{"bin/a", "bin/b", "bin/c", "bin/d", "bin/e", "data/f", "data/g"};
        const QString notPutBack = QStringLiteral(
            "The update of the game did not complete:\nbroken\nThe launcher could not put back these files of the "
            "game:\nbin/a\nbin/b\nbin/c\nbin/d\nbin/e\nand 2 more\nThe game is now neither the build it had nor the new "
            "one and cannot be played. Click REPAIR: the repair restores the game's files.");
        // The end of a successful load leads to checking_updates and not to play, and no message
        // is shown.
        QTest::newRow("finished") << true << false << 0 << false << false << QStringList() << QString()
                                  << "checking_updates" << 1;
        QTest::newRow("failed without an answer")
            << false << true << 0 << false << false << QStringList()
            << "The update could not reach the server. Please check your internet connection and try again; the "
               "update will go on from what it has already downloaded.\nThe installed version of the game stays as it "
               "was and can still be played."
            << "play" << 0;
        QTest::newRow("failed") << false << false << 0 << false << false << QStringList()
                                << "The update of the game did not complete:\nbroken\nThe installed version of the "
                                   "game stays as it was and can still be played."
                                << "play" << 0;
        // The refusal leaves a need of 1: the game can still be played, but the text points to
        // Repair instead of another try.
        QTest::newRow("failed, an installer refused")
            << false << false << 1 << false << true << QStringList()
            << "The launcher did not run an installer of the game:\nbroken\nThe game keeps the build it had. Trying "
               "again will not help: choose Options, then Repair. The repair restores the game's files and runs the "
               "installers that have not run yet."
            << "play" << 0;
        QTest::newRow("failed, files not put back") << false << false << 2 << false << false << seven << notPutBack
                                                    << "repair" << 0;
        // The same text as in the row before, although an installer was refused too: files that
        // could not be put back are the more serious news and take its place.
        QTest::newRow("refused, files not put back") << false << false << 2 << false << true << seven << notPutBack
                                                     << "repair" << 0;
        // The error it names is the unreached server, not the engine's text.
        QTest::newRow("without an answer, files not put back")
            << false << true << 2 << false << false << seven
            << QString(notPutBack).replace(QLatin1String("\nbroken\n"),
                                           QLatin1String("\nCould not update the game. Please check your internet "
                                                         "connection and try again.\n"))
            << "repair" << 0;
        // A failed repair never recommends a repair as the way out. It names the log and the
        // support instead.
        QTest::newRow("repair failed")
            << false << false << 0 << true << false << QStringList()
            << "The repair of the game did not complete:\nbroken\nPlease try again later. If the repair fails again, "
               "contact support and send them the launcher's log from:\n" + logs
            << "play" << 0;
        QTest::newRow("repair failed, an installer refused")
            << false << false << 0 << true << true << QStringList()
            << "The repair of the game did not complete: the launcher did not run an installer of the game:\nbroken\n"
               "Another repair will not help. Please contact support and send them the launcher's log from:\n" + logs
            << "play" << 0;
        // Two files are below the limit of five, so both are named and nothing is summed up.
        QTest::newRow("repair failed, files still damaged")
            << false << false << 2 << true << false << QStringList{"bin/a", "bin/b"}
            << "The repair of the game did not complete:\nbroken\nThese files of the game are still missing or "
               "damaged:\nbin/a\nbin/b\nThe game cannot be played until a repair completes. Please try again later; if "
               "the repair fails again, contact support and send them the launcher's log from:\n" + logs
            << "repair" << 0;
    }

    void loadEnds()
    {
        QFETCH(bool, finished);
        QFETCH(bool, checkInternet);
        QFETCH(int, repairNeed);
        QFETCH(bool, repair);
        QFETCH(bool, installerRefused);
        QFETCH(QStringList, files);
        QFETCH(QString, message);
        QFETCH(QString, state);
        QFETCH(int, checks);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        // Ends the check that opening the window started, so that the page is at rest before the
        // load begins.
        finishUpdateCheck();
        setState("installation");
        // Recording starts after the first update check, so the number compared below holds only
        // the checks caused by the end of the load.
        FixtureCalls calls(hub());
        // The launcher keeps the need before it reports the failure.
        hub()->setProperty("repairNeed", repairNeed);
        // A need that becomes known during a load does not change the page yet; the load's own end
        // has to do that. The member is named with this-> because the fetched column state hides
        // it.
        QCOMPARE(this->state(), QStringLiteral("installation"));
        // The last argument of loadingFailed is the cause: 1 when there are files to name, 0
        // otherwise. The values from 2 to 5 are covered by repairCauseMessages().
        if (finished)
            QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFinished"));
        else
            QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFailed", Q_ARG(QString, QStringLiteral("broken")),
                                              Q_ARG(bool, checkInternet), Q_ARG(int, repairNeed), Q_ARG(bool, repair),
                                              Q_ARG(bool, installerRefused), Q_ARG(QVariant, files),
                                              Q_ARG(int, files.isEmpty() ? 0 : 1)));
        QCOMPARE(this->state(), state);
        // Counts instead of looking for the name, so that a check started twice would be noticed
        // as well.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), checks);
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 0);
        if (state == QLatin1String("repair"))
            QCOMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        auto *window = qobject_cast<QQuickWindow *>(find("main_window_message"));
        // A finished load has no message. The window may already exist, so its absence and its
        // being hidden are both accepted.
        if (message.isEmpty()) {
            QVERIFY(!window || !window->isVisible());
            return;
        }
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->property("shownText").toString(), message);
    }

    // A failure that leaves the game needing its repair says what happened and what REPAIR does:
    // a whole-game transaction that stopped before it ended (or that the launcher's end cut short),
    // a journal that could not be trusted, a folder that could not be locked; it names no files that
    // nobody tried to put back.
    void repairCauseMessages_data()
    {
        // Each row is a cause from 2 to 5. Cause 2 has different texts for a repair and for an
        // update, because only the update had a former build to speak of.
        QTest::addColumn<int>("cause");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("checkInternet");
        QTest::addColumn<QString>("message");
        // The log folder is isolated, as every path a sentence shows, so that a right-to-left
        // translation keeps it whole.
        const QString logs = QStringLiteral("\u2066/home/player/.local/share/Zivivode/logs/\u2069");
        // The repair may have failed before it wrote anything, over the mark of an earlier one that
        // did not end: the message claims no writing of its own.
        QTest::newRow("repair stopped before it ended")
            << 2 << true << false
            << "The repair of the game stopped before it ended:\nbroken\nThe launcher had begun to write the game's "
               "files, and no repair has completed since, so the game cannot be played until one does. REPAIR starts "
               "the repair again: please try again later; if the repair fails again, contact support and send them "
               "the launcher's log from:\n" + logs;
        // A server that stopped answering is named as the cause; the rest says what the game needs.
        QTest::newRow("repair stopped before it ended, its server not answering")
            << 2 << true << true
            << "The repair of the game stopped before it ended:\nCould not repair the game. Please check your internet "
               "connection and try again.\nThe launcher had begun to write the game's files, and no repair has "
               "completed since, so the game cannot be played until one does. REPAIR starts the repair again: please "
               "try again later; if the repair fails again, contact support and send them the launcher's log from:\n"
                + logs;
        // Here the write belonged to an update that replaced the whole game, so the text sends the
        // player to REPAIR rather than calling it a repair that failed.
        QTest::newRow("update retried as the whole game stopped before it ended")
            << 2 << false << false
            << "The update of the game stopped before it ended:\nbroken\nIt was writing the whole game and had begun "
               "to write its files, so the game is now neither the build it had nor the new one and cannot be played. "
               "Click REPAIR: the repair writes the game's files again.";
        QTest::newRow("journal not trusted")
            << 3 << false << false
            << "broken\nThe launcher's record of what the update had changed could not be trusted, so nothing was put "
               "back. The game cannot be played until a repair completes. Click REPAIR: the repair restores the game's "
               "files.";
        QTest::newRow("folder not lockable")
            << 4 << false << false
            << "broken\nThe launcher could not lock the game's folder, so nothing was put back. The game cannot be "
               "played until a repair completes, and a repair too needs a folder the launcher can lock: move the game "
               "to a folder on another disk, then click REPAIR.";
        // Found at the next start: which of the two it was is not known.
        QTest::newRow("launcher ended while a whole-game write ran")
            << 5 << false << false
            << "broken\nIt was repairing the game, or updating it with every file of the game, and no repair has "
               "completed since, so the game cannot be played until one does. Click REPAIR to carry on with the "
               "repair: it writes the game's files again.";
    }

    void repairCauseMessages()
    {
        QFETCH(int, cause);
        QFETCH(bool, repair);
        QFETCH(bool, checkInternet);
        QFETCH(QString, message);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        finishUpdateCheck();
        // The state before the failure fits the kind of load, so the page comes from where it
        // would be in use.
        setState(repair ? "repairing" : "installation");
        // The need is set before the signal, in the order the launcher uses, and the same value is
        // passed along with the signal.
        hub()->setProperty("repairNeed", 2);
        // The list of files is empty in all rows. The texts must therefore come from the cause
        // alone and not mention files to be put back.
        QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFailed", Q_ARG(QString, QStringLiteral("broken")),
                                          Q_ARG(bool, checkInternet), Q_ARG(int, 2), Q_ARG(bool, repair),
                                          Q_ARG(bool, false), Q_ARG(QVariant, QStringList()), Q_ARG(int, cause)));
        // Whatever the cause, the page ends at REPAIR and not at PLAY.
        QCOMPARE(state(), QStringLiteral("repair"));
        QCOMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        auto *window = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->property("shownText").toString(), message);
        hub()->setProperty("repairNeed", 0);
    }

    // An update that cannot reach the server, or that was refused before it began or put back,
    // says so and keeps the update offered; UPDATE starts it again. It promises play only where
    // the page offers PLAY, and says that the installed build stays as it was; only a first
    // install says the installation failed. A check for updates that gets no answer leaves a
    // running load and a known update as they are.
    void failedLoadKeepsTheBuild_data()
    {
        // The three flags at the end describe the load that failed, and they change the text only:
        // refused leaves out the talk of a broken installation, a refusal for good leaves out the
        // offer to try again, and update names the work.
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("canSkip");
        QTest::addColumn<bool>("checkInternet");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("refused"); // before the load changed anything (lastLoadRefused)
        QTest::addColumn<bool>("forGood"); // for a cause another try cannot remove (lastLoadRefusalFinal)
        QTest::addColumn<bool>("update");  // the load was an update (lastLoadUpdate)
        const QString noAnswer = QStringLiteral("no answer");
        const QString blocked = QStringLiteral("The game folder holds a file named .zivivode-journal of its own");
        const QString update = QStringLiteral(
            "The update could not reach the server. Please check your internet connection and try again; the update "
            "will go on from what it has already downloaded.\nThe installed version of the game stays as it was and "
            "can still be played.");
        // A required update leaves no PLAY, and the message promises none.
        QTest::newRow("update") << true << false << true << noAnswer
                                << QStringLiteral("The update could not reach the server. Please check your internet "
                                                  "connection and try again; the update will go on from what it has "
                                                  "already downloaded.\nThe installed version of the game stays as it was.")
                                << "update" << false << false << false << true;
        // A skippable update is offered beside PLAY.
        QTest::newRow("skippable update") << true << true << true << noAnswer << update << "play" << false << false << false
                                          << true;
        // Nothing is installed, so the text speaks of the installation and the page goes back to
        // INSTALL.
        QTest::newRow("first install")
            << false << false << true << noAnswer
            << "Could not install the game. Please check your internet connection and try again." << "preinstall" << false
            << false << false << false;
        QTest::newRow("update refused")
            << true << false << false << blocked
            << "The update of the game did not complete:\n" + blocked
                + "\nThe installed version of the game stays as it was. UPDATE starts the update again."
            << "update" << false << true << false << true;
        // A refusal that says another try cannot help never ends with the button that tries again.
        QTest::newRow("update refused for good")
            << true << false << false << blocked
            << "The update of the game did not complete:\n" + blocked + "\nThe installed version of the game stays as it was."
            << "update" << false << true << true << true;
        // The update may wait, so the page shows PLAY and the sentence may promise it; the hint at
        // the UPDATE button is left out.
        QTest::newRow("skippable update refused")
            << true << true << false << blocked
            << "The update of the game did not complete:\n" + blocked
                + "\nThe installed version of the game stays as it was and can still be played."
            << "play" << false << true << false << true;
        QTest::newRow("first install refused")
            << false << false << false << blocked
            << "The game could not be installed:\n" + blocked << "preinstall" << false << true << false << false;
        QTest::newRow("first install failed")
            << false << false << false << noAnswer << "Game installation failed with error\nno answer\nPlease, try again."
            << "preinstall" << false << false << false << false;
        // A repair or an update whose server could not be reached names its own work.
        QTest::newRow("repair, server not reached")
            << true << true << true << noAnswer
            << "Could not repair the game. Please check your internet connection and try again." << "play" << true
            << false << false << false;
        QTest::newRow("update of a game the page does not show installed, server not reached")
            << false << false << true << noAnswer
            << "Could not update the game. Please check your internet connection and try again." << "preinstall"
            << false << false << false << true;
        // Nothing the repair changed, and nothing another one would change: no "try again later".
        QTest::newRow("repair refused")
            << true << true << false << blocked
            << "The repair of the game did not complete:\n" + blocked + "\nThe launcher changed nothing in the game."
            << "play" << true << true << false << false;
    }

    void failedLoadKeepsTheBuild()
    {
        QFETCH(bool, installed);
        QFETCH(bool, canSkip);
        QFETCH(bool, checkInternet);
        QFETCH(QString, error);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(bool, repair);
        QFETCH(bool, refused);
        QFETCH(bool, forGood);
        QFETCH(bool, update);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", installed);
        game()->setProperty("canSkipUpdate", canSkip);
        // An installed game has an update waiting in all its rows. That is what leaves the page at
        // UPDATE, or at PLAY when the update may be skipped.
        hub()->setProperty("updatesAvailable", installed);
        QVERIFY(open());
        FixtureCalls calls(hub());
        setState("installation");
        // While a load is running, a failed update check must not move the page; the state is
        // compared right after the signal.
        hub()->setProperty("actionInProgress", true);
        QMetaObject::invokeMethod(hub(), "checkUpdatesFailed", Q_ARG(QString, QString()), Q_ARG(QVariant, 1001));
        QCOMPARE(state(), QStringLiteral("installation"));
        hub()->setProperty("actionInProgress", false);
        // The three facts are read from the hub when the failure arrives and are not part of the
        // signal, so they have to be in place before it.
        hub()->setProperty("lastLoadRefused", refused);
        hub()->setProperty("lastLoadRefusalFinal", forGood);
        hub()->setProperty("lastLoadUpdate", update);
        // No repair need, no files and cause 0: what differs between the rows is the error, the
        // connection flag and the facts set above.
        QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFailed", Q_ARG(QString, error), Q_ARG(bool, checkInternet),
                                          Q_ARG(int, 0), Q_ARG(bool, repair), Q_ARG(bool, false),
                                          Q_ARG(QVariant, QStringList()), Q_ARG(int, 0)));
        auto *window = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->property("shownText").toString(), message);
        QCOMPARE(state(), after);
        // The failure leads to neither a new load nor a new check. What happens next is up to the
        // player.
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 0);
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 0);
        // The rest applies to the rows that still offer UPDATE; the others are finished here.
        if (after != QLatin1String("update"))
            return;
        QCOMPARE(mainButtonText(), QStringLiteral("UPDATE"));
        // The message has to be closed first, as it stands in front of the page and would be in
        // the way of the click.
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("error_window_button")));
        QTRY_VERIFY(!window->isVisible());
        QmlTestHarness::click(find("game_page_main_button"));
        // Exactly one load: the click starts the update, and nothing had been started before it.
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 1);
        QVERIFY(calls.names().contains(QStringLiteral("setActionType")));

        // A check that gets no answer leaves the update offered.
        QMetaObject::invokeMethod(hub(), "checkUpdatesFailed", Q_ARG(QString, QString()), Q_ARG(QVariant, 1001));
        QCOMPARE(state(), QStringLiteral("update"));
    }

    // A game folder that only the launcher's own lock held: the page tells it once, in the Info
    // window, alone at the end of a load or an uninstall, after the error window of a failed load
    // (which shows only its own message).
    void folderLockNoticeIsToldOnce_data()
    {
        // Three ways for work to end. Only the failed load has a message of its own, and the
        // notice has to wait behind it.
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("load finished") << "finished" << QString();
        QTest::newRow("load failed")
            << "failed"
            << "The update of the game did not complete:\nbroken\nThe installed version of the game stays as it was and "
               "can still be played.";
        QTest::newRow("uninstall finished") << "uninstalled" << QString();
    }

    void folderLockNoticeIsToldOnce()
    {
        QFETCH(QString, end);
        QFETCH(QString, message);
        const QString notice = QStringLiteral("The file system of the game folder /mnt/share/game does not let the launcher "
                                              "lock the folder.");
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        // The update may be skipped, so the failure's message may say that the game can still be
        // played.
        game()->setProperty("canSkipUpdate", true);
        QVERIFY(open());
        finishUpdateCheck();
        setState("installation");
        hub()->setProperty("folderLockNotice", notice);
        // Ends the work in the way the row asks for; it is needed twice. A failed QVERIFY in it
        // leaves just the lambda, so the test function goes on, already marked as failed.
        const auto endWork = [this, &end] {
            if (end == QLatin1String("finished")) {
                QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFinished"));
            } else if (end == QLatin1String("failed")) {
                QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFailed", Q_ARG(QString, QStringLiteral("broken")),
                                                  Q_ARG(bool, false), Q_ARG(int, 0), Q_ARG(bool, false), Q_ARG(bool, false),
                                                  Q_ARG(QVariant, QStringList()), Q_ARG(int, 0)));
            } else {
                hubChild("uninstallController")->setProperty("uninstallState", 4);
            }
        };
        auto *error = qobject_cast<QQuickWindow *>(find("main_window_message"));
        auto *info = qobject_cast<QQuickWindow *>(find("main_window_info"));
        QVERIFY(error);
        QVERIFY(info);
        // Checks the error window and closes it by its button. The title and the text are
        // compared, to see that the notice was not mixed into the message.
        const auto closeError = [error, &message] {
            QTRY_VERIFY(error->isVisible());
            QCOMPARE(error->title(), QStringLiteral("Error"));
            QCOMPARE(error->property("shownText").toString(), message);
            QmlTestHarness::click(QmlTestHarness::findByName(error, QStringLiteral("error_window_button")));
            QTRY_VERIFY(!error->isVisible());
        };
        endWork();
        if (!message.isEmpty()) {
            QTRY_VERIFY(error->isVisible());
            // The notice waits for the message.
            QTest::qWait(0);
            // The Info window stays away while the error is open; closing the error is what lets
            // it appear.
            QVERIFY(!info->isVisible());
            closeError();
        }
        QTRY_VERIFY(info->isVisible());
        QCOMPARE(info->title(), QStringLiteral("Info"));
        // The notice appears word for word as the hub gave it, and with the error window gone.
        QCOMPARE(info->property("shownText").toString(), notice);
        QVERIFY(!error->isVisible());
        QmlTestHarness::click(QmlTestHarness::findByName(info, QStringLiteral("error_window_button")));
        QTRY_VERIFY(!info->isVisible());

        // Told: the next end of the same kind shows nothing of it.
        setState("installation");
        // The end is reported by a change of value. The state has to leave 4 first, or setting 4
        // again would change nothing and report nothing.
        if (end == QLatin1String("uninstalled"))
            hubChild("uninstallController")->setProperty("uninstallState", 0);
        endWork();
        if (!message.isEmpty())
            closeError();
        // Gives the event loop a turn, so that a notice put off until later would have its chance
        // to appear before the check.
        QTest::qWait(0);
        QVERIFY(!info->isVisible());
        QVERIFY(!error->isVisible());
    }

    // An update refused once is not started again by itself, neither by the derivation nor by a
    // page that is entered again; the page offers UPDATE and, in its Options, the repair.
    void refusedUpdateWaitsForThePlayer_data()
    {
        // The two rows differ in the need alone. The automatic update is switched on in both, so
        // it is the need that holds it back.
        QTest::addColumn<int>("repairNeed");
        QTest::addColumn<bool>("updates");
        QTest::newRow("never refused: updates by itself") << 0 << true;
        QTest::newRow("refused before") << 1 << false;
    }

    void refusedUpdateWaitsForThePlayer()
    {
        QFETCH(int, repairNeed);
        QFETCH(bool, updates);
        settings()->setProperty("autoupdate", true);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        hub()->setProperty("updatesAvailable", true);
        hub()->setProperty("repairNeed", repairNeed);
        // Recording begins before open(), since an automatic update could start as soon as the
        // window derives its state.
        FixtureCalls calls(hub());
        QVERIFY(open());
        // Entering the page again.
        QMetaObject::invokeMethod(m_window, "openGameScreen");
        QCOMPARE(screen(), QStringLiteral("gameScreen"));
        // The page left goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A game chosen again, whose update check answers.
        QMetaObject::invokeMethod(m_window, "updateMainWindowState", Q_ARG(QVariant, false));
        // The last argument reports that there is an update. This is the third occasion for
        // starting by itself, after opening the window and entering the page again.
        QMetaObject::invokeMethod(hub(), "checkUpdatesFinished", Q_ARG(QString, QString()), Q_ARG(QVariant, 1001),
                                  Q_ARG(bool, true));
        // Compared after all occasions have passed: with a need of 1 none of them may have started
        // a load.
        QCOMPARE(calls.names().contains(QStringLiteral("startLoad")), updates);
        if (updates)
            return;
        // The update cannot succeed before a repair: the main button is the repair.
        QCOMPARE(state(), QStringLiteral("repair"));
        QCOMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        QVERIFY(mainButtonEnabled());
        QmlTestHarness::click(find("game_page_main_button"));
        QCOMPARE(state(), QStringLiteral("repairing"));
        // The first argument of startLoad is true for a repair, here and in repairRequired(). The
        // last setActionType is the one in force when the load starts, and 3 is the repair.
        const int start = calls.names().indexOf(QStringLiteral("startLoad"));
        QVERIFY(start >= 0);
        QCOMPARE(calls.args(start).first().toBool(), true);
        QCOMPARE(calls.args(calls.names().lastIndexOf(QStringLiteral("setActionType"))).first().toInt(), 3);
    }

    // A failed update leaves the page as entering it again, or the next start, shows the same game:
    // the update still to do is offered again (UPDATE, or PLAY beside the update strip when it may be
    // skipped), with Repair in the Options after a refused installer, and REPAIR as the main button
    // when the update may not be skipped; nothing starts by itself.
    void failedUpdateShowsWhatARestartShows_data()
    {
        // A need of 1 turns the main button into the repair only if the update is required; if it
        // may be skipped, PLAY stays and Repair is found in the Options.
        QTest::addColumn<int>("repairNeed");
        QTest::addColumn<bool>("canSkip");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("repairOffered");
        QTest::newRow("installer refused") << 1 << false << "repair" << true;
        QTest::newRow("installer refused, the update may be skipped") << 1 << true << "play" << true;
        QTest::newRow("installer failed") << 0 << false << "update" << false;
    }

    void failedUpdateShowsWhatARestartShows()
    {
        QFETCH(int, repairNeed);
        QFETCH(bool, canSkip);
        QFETCH(QString, expected);
        QFETCH(bool, repairOffered);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        game()->setProperty("canSkipUpdate", canSkip);
        // The page is entered; its check for updates finds one.
        const auto enter = [this] {
            // Starts without a known update, so the page is opened first and hears of the update
            // through the check's answer, as it would at a real start. If the window does not open
            // the lambda returns, and the caller's check of m_window reports it.
            hub()->setProperty("updatesAvailable", false);
            if (!open())
                return;
            hub()->setProperty("updatesAvailable", true);
            QMetaObject::invokeMethod(hub(), "checkUpdatesFinished", Q_ARG(QString, QString()), Q_ARG(QVariant, 1001),
                                      Q_ARG(bool, true));
            QmlTestHarness::waitForFrame(m_window);
        };
        // What the page offers: its state, its main button, Repair in the Options, the update strip.
        const auto offered = [this] {
            // Four values in a fixed order: state, main button, Repair in the Options, update
            // strip. As one list they can be compared at once, and single entries are read by
            // their position.
            QmlTestHarness::waitForFrame(m_window);
            return QVariantList{state(), mainButtonText(), find("game_page_options")->property("repairShown"),
                                m_window->property("optionalUpdateVisible")};
        };
        enter();
        QVERIFY(m_window);
        // What the page offers before anything has failed, for comparison with the end of the row
        // without a repair need.
        const QVariantList beforeTheUpdate = offered();

        // The update runs and fails; the launcher keeps the repair need before it says so.
        FixtureCalls calls(hub());
        setState("installation");
        hub()->setProperty("repairNeed", repairNeed);
        // A need other than 0 stands for a refused installer in this test, so the flag is derived
        // from it.
        QVERIFY(QMetaObject::invokeMethod(hub(), "loadingFailed", Q_ARG(QString, QStringLiteral("broken")),
                                          Q_ARG(bool, false), Q_ARG(int, repairNeed), Q_ARG(bool, false),
                                          Q_ARG(bool, repairNeed != 0), Q_ARG(QVariant, QStringList()),
                                          Q_ARG(int, 0)));
        auto *message = qobject_cast<QQuickWindow *>(find("main_window_message"));
        QTRY_VERIFY(message && message->isVisible());
        QmlTestHarness::click(QmlTestHarness::findByName(message, QStringLiteral("error_window_button")));
        QTRY_VERIFY(!message->isVisible());
        // Read after the message has been closed, so that the list describes the page and not the
        // dialog in front of it.
        const QVariantList afterTheFailure = offered();
        QCOMPARE(afterTheFailure.at(0).toString(), expected);
        QCOMPARE(afterTheFailure.at(2).toBool(), repairOffered);
        QCOMPARE(afterTheFailure.at(3).toBool(), canSkip);
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 0);
        // Without a need a failed update leaves no trace: all four values are the ones from
        // before. With a need they differ, since Repair is now offered.
        if (repairNeed == 0)
            QCOMPARE(afterTheFailure, beforeTheUpdate);

        // The next start.
        delete m_window;
        // The window is made anew while the fixtures keep their values, the need among them, just
        // as a new start finds what was stored. The page then has to arrive at the same four
        // values from those facts alone.
        enter();
        QVERIFY(m_window);
        QCOMPARE(offered(), afterTheFailure);
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 0);
    }

    // While the launcher puts the game's folder back after an update that did not end, the page is
    // busy and offers nothing; then it is derived again and the game checked for updates, as on
    // entering it.
    void busyWhileTheFolderGoesBack()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        finishUpdateCheck();
        QCOMPARE(state(), QStringLiteral("play"));
        FixtureCalls calls(hub());
        // The page follows at once and borrows the installation state, whose button reads BUSY and
        // cannot be clicked.
        hub()->setProperty("gameFolderRecovering", true);
        QCOMPARE(state(), QStringLiteral("installation"));
        QCOMPARE(mainButtonText(), QStringLiteral("BUSY"));
        QVERIFY(!mainButtonEnabled());
        // A game chosen meanwhile is derived as busy too.
        QVERIFY(QMetaObject::invokeMethod(m_window, "updateMainWindowState", Q_ARG(QVariant, false)));
        QCOMPARE(state(), QStringLiteral("installation"));
        // The state was derived again above, yet no check for updates was started: the folder is
        // not in a condition to be compared with a build.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 0);
        hub()->setProperty("gameFolderRecovering", false);
        // The end of the recovery starts exactly one check. The one from opening the window is not
        // counted, as recording began after it.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 1);
        QCOMPARE(state(), QStringLiteral("checking_updates"));
    }

    // A game whose files could not be put back is never offered PLAY, whenever the launcher finds
    // out: REPAIR starts the repair as the Options menu does; Play from the home page meets the
    // launcher's refusal.
    void repairRequired()
    {
        // The automatic update is on and an update is known, so everything but the need speaks for
        // starting a load. None of it may happen.
        settings()->setProperty("autoupdate", true);
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        // An update that may wait: it is not offered either.
        game()->setProperty("canSkipUpdate", true);
        hub()->setProperty("updatesAvailable", true);
        hub()->setProperty("repairNeed", 2);
        FixtureCalls calls(hub());
        QVERIFY(open());
        // The window opens directly in this state: the need is looked at before the update check,
        // which is not started at all.
        QCOMPARE(state(), QStringLiteral("repair"));
        QCOMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        QVERIFY(mainButtonEnabled());
        QVERIFY(!calls.names().contains(QStringLiteral("checkUpdates")));
        QVERIFY(!calls.names().contains(QStringLiteral("startLoad")));
        QVERIFY(!visibleItem("main_window_update_strip"));
        QmlTestHarness::click(find("options_button_area"));
        QTRY_VERIFY(find("options_menu")->property("opened").toBool());
        QmlTestHarness::waitForFrame(m_window);
        QVERIFY(visibleItem("options_repair"));
        QVERIFY(!visibleItem("options_update"));
        // A second click on the same spot closes the menu, so that it does not cover the main
        // button later on.
        QmlTestHarness::click(find("options_button_area"));
        QTRY_VERIFY(!find("options_menu")->property("opened").toBool());

        // Play asked for by the home page: the launcher is asked, and refuses.
        QMetaObject::invokeMethod(m_window, "launchGameAfterUpdatesCheck");
        // The page passes the wish on and does not decide by itself; the refusal is left to the
        // launcher.
        QCOMPARE(calls.names().count(QStringLiteral("startGame")), 1);

        QmlTestHarness::click(find("game_page_main_button"));
        QCOMPARE(state(), QStringLiteral("repairing"));
        QCOMPARE(calls.names().count(QStringLiteral("startLoad")), 1);
        // The same two marks as for a repair from the menu: true as the first argument of
        // startLoad, and action 3.
        QCOMPARE(calls.args(calls.names().indexOf(QStringLiteral("startLoad"))).first().toBool(), true);
        QCOMPARE(calls.args(calls.names().indexOf(QStringLiteral("setActionType"))).first().toInt(), 3);
    }

    // The launcher may find out at any time (a stop that could not put the files back, the
    // start-up): an idle page follows at once, a page with a load under way keeps it.
    void repairNeedFollowedWhenIdle()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        QVERIFY(open());
        finishUpdateCheck();
        QCOMPARE(state(), QStringLiteral("play"));
        FixtureCalls calls(hub());
        hub()->setProperty("repairNeed", 2);
        // Waited for, not compared at once, because the page takes up the new need after the
        // change and not within it.
        QTRY_COMPARE(state(), QStringLiteral("repair"));
        QCOMPARE(mainButtonText(), QStringLiteral("REPAIR"));
        // Repaired elsewhere: the page asks for updates, as on entering it.
        hub()->setProperty("repairNeed", 0);
        QTRY_COMPARE(state(), QStringLiteral("checking_updates"));
        // The return to normal goes through an update check instead of straight to PLAY, since the
        // game may have changed meanwhile.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 1);
        finishUpdateCheck();
        QCOMPARE(state(), QStringLiteral("play"));

        setState("installation");
        // The same change of the need as above, now during a load: after a full frame the state is
        // still the load's own.
        hub()->setProperty("repairNeed", 2);
        QmlTestHarness::waitForFrame(m_window);
        QCOMPARE(state(), QStringLiteral("installation"));
        QVERIFY(!calls.names().contains(QStringLiteral("startLoad")));
    }

    // The need changes with the current game: the page follows the game chosen, once the choice
    // is complete, and never acts on the old game's facts with the new game's need (a refused
    // update of the game left must not start an update of the game chosen).
    void repairNeedFollowsTheGameChosen()
    {
        settings()->setProperty("autoupdate", true);
        setGames({QStringLiteral("Pocket Orbit"), QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        hub()->setProperty("updatesAvailable", true);
        // The old game has a refused update: an update is known and the automatic update is on,
        // and only the need of 1 prevents it from starting.
        hub()->setProperty("repairNeed", 1);
        FixtureCalls calls(hub());
        QVERIFY(open());
        QCOMPARE(state(), QStringLiteral("repair"));
        // The launcher announces the next game's need before the page hears of the game itself.
        QObject *next = createQml("import QtQml 2.2\nFixtureGame {}\n");
        next->setProperty("id", 1002);
        next->setProperty("name", QStringLiteral("Tide Runner"));
        // For a moment the old game is still the current one while the need already belongs to the
        // next. A page that acted here would see an update, no need and the automatic update, and
        // would start it for the wrong game.
        hub()->setProperty("repairNeed", 0);
        hub()->setProperty("updatesAvailable", false);
        games()->setProperty("currentGame", QVariant::fromValue(next));
        // The announcement that completes the choice. Only now do the game, its need and its
        // updates belong together.
        QMetaObject::invokeMethod(m_window, "newGameSelected", Q_ARG(QVariant, 1002));
        QTRY_COMPARE(state(), QStringLiteral("checking_updates"));
        QmlTestHarness::waitForFrame(m_window);
        QVERIFY(!calls.names().contains(QStringLiteral("startLoad")));
        // One check, for the game chosen. The old game's page was at REPAIR and had asked for
        // none.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 1);
    }

    // The first value follows the installed state without side effects; completing then derives.
    void completionDerivesOnce()
    {
        setGames({QStringLiteral("Tide Runner")});
        games()->setProperty("gameInstalled", true);
        FixtureCalls calls(hub());
        QVERIFY(open());
        // Counted with a recorder that was there before the window: the completion asks once, and
        // not a second time for the first value of the state.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 1);
        QCOMPARE(state(), QStringLiteral("checking_updates"));
        finishUpdateCheck();
        QCOMPARE(state(), QStringLiteral("play"));
        // The answer settles the state and does not lead to a further check.
        QCOMPARE(calls.names().count(QStringLiteral("checkUpdates")), 1);
    }
};

// Provides main(): it creates the application object that the windows need and runs the private
// slots in the order in which they are declared, with init() and cleanup() around each. The
// include below it is needed because the class with Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
