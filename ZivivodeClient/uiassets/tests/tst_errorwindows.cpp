#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// Marks every text it translates, so a test sees which bindings picked the translation up.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

const QString askPermissionsUrl = QStringLiteral("qrc:/qml/AskPermissionsWindow/AskPermissionsWindow.qml");
const QString diskSpaceUrl = QStringLiteral("qrc:/qml/ErrorWindows/NotEnoughDiskSpaceWindow.qml");
const QString fileErrorUrl = QStringLiteral("qrc:/qml/FileErrorWindow/FileErrorWindow.qml");
const QString gameStartErrorUrl = QStringLiteral("qrc:/qml/ErrorWindows/GameStartErrorWindow.qml");
const QString socialLinkingUrl = QStringLiteral("qrc:/qml/SocialLinkingWindow/SocialLinkingWindow.qml");
const QString errorWindowUrl = QStringLiteral("qrc:/qml/LoginWindow/ErrorWindow.qml");

// The finished translations of every text of the launcher, by language.
QHash<QString, QStringList> shippedTranslations()
{
    QHash<QString, QStringList> byLanguage;
    for (const QString &kind : {QStringLiteral("core"), QStringLiteral("gui")}) {
        const QDir folder(QStringLiteral(TRANSLATION_SOURCES_DIR "/") + kind);
        for (const QString &name : folder.entryList({QStringLiteral("zivivode_*.ts")}, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString language = name.mid(9, name.size() - 12);
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation")
                    && xml.attributes().value(QStringLiteral("type")).isEmpty())
                    byLanguage[language] << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
    }
    return byLanguage;
}

// The two longest texts of the language whose longest text is the longest, the second below the
// first as a notice goes below a message: the longest message a dialog may have to show.
QString longestMessage()
{
    QString longest;
    QStringList chosen;
    const QHash<QString, QStringList> byLanguage = shippedTranslations();
    for (QStringList texts : byLanguage) {
        std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        if (texts.size() >= 2 && texts.first().size() > longest.size()) {
            longest = texts.first();
            chosen = texts.mid(0, 2);
        }
    }
    return chosen.join(QStringLiteral("\n\n"));
}

} // namespace

// The error, permission and social-linking windows.
class TestErrorWindows : public QObject
{
    Q_OBJECT

private:
    using Calls = FixtureCalls;

    static QQuickWindow *shown(QmlTestHarness &harness, const QString &url, const QVariantMap &properties = {})
    {
        auto *window = qobject_cast<QQuickWindow *>(harness.create(url, properties));
        if (window) {
            window->show();
            window->requestActivate();
            if (!QTest::qWaitForWindowActive(window))
                qWarning("window not active");
            QmlTestHarness::waitForFrame(window);
        }
        return window;
    }

    static QQuickItem *item(QObject *root, const char *objectName)
    {
        return qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, QLatin1String(objectName)));
    }

    static QStringList titles(const QVariantList &providers)
    {
        QStringList result;
        for (const QVariant &provider : providers)
            result << provider.toMap().value(QStringLiteral("title")).toString();
        return result;
    }

    static QVariantList providers(const QStringList &codes)
    {
        QVariantList result;
        for (const QString &code : codes)
            result << QVariantMap{{QStringLiteral("title"), code}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/") + code}};
        return result;
    }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
    }

    void cleanup()
    {
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void askPermissionsAllow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("Allow button, folder prepared") << 0 << true;
        QTest::newRow("Return, folder prepared") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter, folder not prepared") << int(Qt::Key_Enter) << false;
        QTest::newRow("Allow button, folder not prepared") << 0 << false;
    }

    // Allow prepares the launcher folder with elevation allowed and goes on to the self-update
    // window; while the folder cannot be prepared the window stays, says why, and each Allow tries
    // again.
    void askPermissionsAllow()
    {
        QFETCH(int, key);
        QFETCH(bool, prepared);
        QmlTestHarness harness;
        QObject *paths = harness.fixture(QStringLiteral("ZivivodeManager"))->property("pathController").value<QObject *>();
        paths->setProperty("prepareDirectoryResult", prepared);
        Calls pathCalls(paths);
        Calls windowCalls(harness.fixture(QStringLiteral("WindowController")));
        QQuickWindow *window = shown(harness, askPermissionsUrl);
        QVERIFY(window);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (key)
                QTest::keyClick(window, Qt::Key(key));
            else
                QmlTestHarness::click(item(window, "ask_permissions_accept_button"));
        }
        QCOMPARE(pathCalls.names(), (QStringList{QStringLiteral("prepareDirectory"), QStringLiteral("prepareDirectory")}));
        QCOMPARE(pathCalls.args(0), (QVariantList{QStringLiteral("/opt/zivivode"), true}));
        QCOMPARE(windowCalls.names().count(QStringLiteral("openUpdateWindow")), prepared ? 2 : 0);
        QVERIFY(window->isVisible());
        // A folder that cannot be prepared is explained in the window.
        if (!prepared)
            QCOMPARE(item(window, "ask_permissions_message")->property("text").toString(),
                     QStringLiteral("The folder /opt/zivivode cannot be written to."));
    }

    void askPermissionsDismiss_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("custom");
        for (bool custom : {false, true}) {
            const char *mode = custom ? "custom" : "default";
            for (const char *how : {"Escape", "Discard button", "close button"})
                QTest::addRow("%s, %s", mode, how) << QString::fromLatin1(how) << custom;
        }
    }

    // Without the custom flag dismissing closes the application after a synchronous metric;
    // with it the window only emits dismiss.
    void askPermissionsDismiss()
    {
        QFETCH(QString, how);
        QFETCH(bool, custom);
        QmlTestHarness harness;
        Calls metrics(harness.fixture(QStringLiteral("MetricsSender")));
        Calls hub(harness.fixture(QStringLiteral("ZivivodeManager")));
        QQuickWindow *window = shown(harness, askPermissionsUrl, {{QStringLiteral("useCustomOnDismiss"), custom}});
        QVERIFY(window);
        QSignalSpy dismissed(window, SIGNAL(dismiss()));
        if (how == QLatin1String("Escape"))
            QTest::keyClick(window, Qt::Key_Escape);
        else if (how == QLatin1String("Discard button"))
            QmlTestHarness::click(item(window, "ask_permissions_dismiss_button"));
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 13 - 23, 10 + 16));

        QCOMPARE(dismissed.count(), custom ? 1 : 0);
        if (custom) {
            QCOMPARE(metrics.names(), QStringList());
            QCOMPARE(hub.names(), QStringList());
        } else {
            QCOMPARE(metrics.names(), QStringList{QStringLiteral("sendUIEventMetrics")});
            QCOMPARE(metrics.args(0), (QVariantList{QStringLiteral("ask_permissions_window"),
                                                    QStringLiteral("push_close_app"), QString(), false}));
            QCOMPARE(hub.names(), QStringList{QStringLiteral("closeApplication")});
        }
    }

    void askPermissionsCustomAccept()
    {
        QmlTestHarness harness;
        Calls pathCalls(harness.fixture(QStringLiteral("ZivivodeManager"))->property("pathController").value<QObject *>());
        QQuickWindow *window = shown(harness, askPermissionsUrl, {{QStringLiteral("useCustomOnAccept"), true},
                                                                  {QStringLiteral("dismissButtonVisible"), false},
                                                                  {QStringLiteral("acceptButtonText"), QStringLiteral("Continue")}});
        QVERIFY(window);
        QSignalSpy accepted(window, SIGNAL(accept()));
        QQuickItem *accept = item(window, "ask_permissions_accept_button");
        QCOMPARE(accept->property("text").toString(), QStringLiteral("Continue"));
        QVERIFY(!item(window, "ask_permissions_dismiss_button")->isVisible());
        // Alone, the button sits 10 px from the right of the content (the shadow adds 13).
        QCOMPARE(accept->mapToScene(QPointF(accept->width(), 0)).x(), qreal(window->width() - 13 - 10));
        QmlTestHarness::click(accept);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(pathCalls.names(), QStringList());
    }

    void diskSpaceButtons_data()
    {
        QTest::addColumn<bool>("retryEnabled");
        QTest::addColumn<bool>("discardEnabled");
        QTest::newRow("both") << true << true;
        QTest::newRow("discard only") << false << true;
        QTest::newRow("retry only") << true << false;
    }

    void diskSpaceButtons()
    {
        QFETCH(bool, retryEnabled);
        QFETCH(bool, discardEnabled);
        QmlTestHarness harness;
        QQuickWindow *window = shown(harness, diskSpaceUrl, {{QStringLiteral("buttonRetryEnabled"), retryEnabled},
                                                             {QStringLiteral("buttonDiscardEnabled"), discardEnabled},
                                                             {QStringLiteral("message"), QStringLiteral("Not enough space on /home")}});
        QVERIFY(window);
        QCOMPARE(window->width(), 290 + 26);
        QQuickItem *retry = item(window, "retry_button");
        QQuickItem *discard = item(window, "discard_button");
        QCOMPARE(retry->isVisible(), retryEnabled);
        QCOMPARE(discard->isVisible(), discardEnabled);
        const qreal rightEdge = window->width() - 13 - 10;
        if (retryEnabled)
            QCOMPARE(retry->mapToScene(QPointF(retry->width(), 0)).x(), rightEdge);
        const qreal discardRight = retryEnabled ? retry->mapToScene(QPointF(0, 0)).x() - 10 : rightEdge;
        QCOMPARE(discard->mapToScene(QPointF(discard->width(), 0)).x(), discardRight);
    }

    void diskSpaceAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Try again") << "retry_button" << true;
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("Discard") << "discard_button" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("close button") << "close" << false;
    }

    void diskSpaceAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirmed);
        QmlTestHarness harness;
        QQuickWindow *window = shown(harness, diskSpaceUrl);
        QVERIFY(window);
        QSignalSpy confirmations(window, SIGNAL(confirmed()));
        QSignalSpy cancellations(window, SIGNAL(canceled()));
        if (how == QLatin1String("Return"))
            QTest::keyClick(window, Qt::Key_Return);
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(window, Qt::Key_Enter);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(window, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 13 - 23, 10 + 16));
        else
            QmlTestHarness::click(item(window, how.toLatin1().constData()));
        QCOMPARE(confirmations.count(), confirmed ? 1 : 0);
        QCOMPARE(cancellations.count(), confirmed ? 0 : 1);
        QVERIFY(!window->isVisible());
    }

    void gameStartErrorMessage_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        const QString unexpected = QStringLiteral("An unexpected error occurred when starting the game. Please verify integrity of the game files in Steam or contact support.");
        QTest::newRow("NoError") << 0 << QString();
        QTest::newRow("NetworkError") << 1 << QStringLiteral("A connection error occurred. Please check your network devices and start the game again.");
        QTest::newRow("EmptyGameExecutableFileName") << 2 << QStringLiteral("The executable file of the game is not defined. Please contact support.");
        QTest::newRow("NotFoundGameExecutableFile") << 3 << QStringLiteral("The executable file of the game was not found. Please verify integrity of the game files in Steam or contact support.");
        QTest::newRow("NotExecutableFile") << 4 << QStringLiteral("The defined executable file is invalid. Please contact support.");
        QTest::newRow("UnknownError") << 5 << unexpected;
        QTest::newRow("outside the table") << 42 << unexpected;
        QTest::newRow("negative") << -1 << unexpected;
    }

    void gameStartErrorMessage()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        QmlTestHarness harness;
        harness.engine()->rootContext()->setContextProperty(QStringLiteral("error"), error);
        QQuickWindow *window = shown(harness, gameStartErrorUrl);
        QVERIFY(window);
        QCOMPARE(window->width(), 300);
        QCOMPARE(item(window, "error_message_text")->property("text").toString(), message);
    }

    // The style-failure window shows the root context's errorMessage; its height is the sum of
    // title, 12, text area (text + 24), 20 and the 54-pixel bottom row; OK closes it.
    void fileErrorWindow()
    {
        QmlTestHarness harness;
        const QString text = QStringLiteral("File UIStyle.json isn't exist. Zivivode will be closed.");
        harness.engine()->rootContext()->setContextProperty(QStringLiteral("errorMessage"), text);
        QQuickWindow *window = shown(harness, fileErrorUrl);
        QVERIFY(window);
        QQuickItem *message = item(window, "error_message_text");
        QCOMPARE(message->property("text").toString(), text);
        QCOMPARE(window->width(), 290);
        QCOMPARE(message->width(), qreal(290 - 40));
        QQuickItem *title = qobject_cast<QQuickItem *>(message->parentItem()->parentItem()->childItems().at(1));
        QCOMPARE(window->height(), qRound(title->height() + 12 + message->height() + 24 + 20 + 54));
        QmlTestHarness::click(item(window, "ok_button"));
        QVERIFY(!window->isVisible());
    }

    void fileErrorWindowDrag_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("moves");
        const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        // The window starts at 100, 100 and is 290 wide.
        QTest::newRow("within the desktop") << QPoint(50, 30) << true;
        QTest::newRow("10 px left on the left") << QPoint(-100 - 290 + 10, 0) << true;
        QTest::newRow("9 px left on the left") << QPoint(-100 - 290 + 9, 0) << false;
        QTest::newRow("10 px left at the bottom") << QPoint(0, desktop.height() - 100 - 10) << true;
        QTest::newRow("off the right edge") << QPoint(desktop.width() - 100 - 9, 0) << false;
    }

    void fileErrorWindowDrag()
    {
        QFETCH(QPoint, by);
        QFETCH(bool, moves);
        QmlTestHarness harness;
        QQuickWindow *window = shown(harness, fileErrorUrl, {{QStringLiteral("x"), 100}, {QStringLiteral("y"), 100}});
        QVERIFY(window);
        QVERIFY(QMetaObject::invokeMethod(window, "moveBy", Q_ARG(QVariant, by.x()), Q_ARG(QVariant, by.y())));
        QCOMPARE(window->position(), moves ? QPoint(100, 100) + by : QPoint(100, 100));
    }

    void longestMessageStaysOnScreen_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("textProperty");
        QTest::addColumn<int>("textFormat");
        QTest::addColumn<int>("times"); // the message over and over: one no screen holds
        QTest::newRow("message") << errorWindowUrl << "text" << int(Qt::PlainText) << 1;
        QTest::newRow("message, four times") << errorWindowUrl << "text" << int(Qt::PlainText) << 4;
        QTest::newRow("disk space") << diskSpaceUrl << "message" << int(Qt::AutoText) << 1;
        QTest::newRow("disk space, four times") << diskSpaceUrl << "message" << int(Qt::AutoText) << 4;
    }

    // The longest message in the longest language: the dialog opens on its host's screen whole,
    // set wider than a short message, and what it cannot show at once scrolls into view.
    void longestMessageStaysOnScreen()
    {
        QFETCH(QString, url);
        QFETCH(QString, textProperty);
        QFETCH(int, textFormat);
        QFETCH(int, times);
        const QString longest = longestMessage();
        QVERIFY(longest.size() > 600);
        QStringList copies;
        for (int i = 0; i < times; ++i)
            copies << longest;
        const QString text = copies.join(QStringLiteral("\n\n"));
        QmlTestHarness harness;
        auto *host = qobject_cast<QQuickWindow *>(harness.createFromData(
            "import QtQuick 2.10\nimport QtQuick.Window 2.13\nWindow { width: 1000; height: 625 }",
            QStringLiteral("qrc:/host.qml")));
        QVERIFY(host);
        const QRect screen = host->screen()->geometry();
        // The host reaches above and below its screen, as a main window on a small screen does.
        host->setGeometry(screen.x() + 20, screen.y() - 40, 1000, screen.height() + 80);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        QVariantMap properties{{textProperty, text}, {QStringLiteral("transientParent"), QVariant::fromValue<QObject *>(host)}};
        if (url == errorWindowUrl)
            properties.insert(QStringLiteral("textFormat"), textFormat);
        auto *dialog = qobject_cast<QQuickWindow *>(harness.create(url, properties));
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "show"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QmlTestHarness::waitForFrame(dialog);
        QVERIFY2(screen.contains(dialog->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
            .arg(dialog->x()).arg(dialog->y()).arg(dialog->width()).arg(dialog->height())));
        auto *view = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(dialog, QStringLiteral("error_window_message_view")));
        auto *shown = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(dialog, QStringLiteral("error_window_text")));
        QVERIFY(view && shown);
        QCOMPARE(shown->property("text").toString(), text);
        QVERIFY(view->width() > 250);
        QVERIFY(dialog->width() > 290 + 26);
        // What the view does not show scrolls into it, down to the last line.
        const qreal hidden = view->property("contentHeight").toReal() - view->height();
        QVERIFY(hidden >= 0);
        if (times > 1)
            QVERIFY(hidden > 0);
        QCOMPARE(view->property("interactive").toBool(), hidden > 0);
        dialog->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (int i = 0; i < 200 && view->property("contentY").toReal() < hidden; ++i)
            QTest::keyClick(dialog, Qt::Key_Down);
        QCOMPARE(view->property("contentY").toReal(), hidden);
        QVERIFY(dialog->isVisible());
    }

    void liveTranslation_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::newRow("file error") << fileErrorUrl << "Error";
        QTest::newRow("permissions") << askPermissionsUrl << "Info";
        QTest::newRow("disk space") << diskSpaceUrl << "Error";
    }

    // An open window switches language when the language manager announces a change.
    void liveTranslation()
    {
        QFETCH(QString, url);
        QFETCH(QString, title);
        QmlTestHarness harness;
        QQuickWindow *window = shown(harness, url);
        QVERIFY(window);
        QCOMPARE(window->title(), title);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QMetaObject::invokeMethod(harness.fixture(QStringLiteral("ZivivodeManager"))->property("lang").value<QObject *>(),
                                  "announceLanguageChange");
        const QString translated = window->title();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated, QLatin1Char('[') + title + QLatin1Char(']'));
    }

    void socialLinkingProviders_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("loadedAtCreation");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("overflow");
        const QStringList seven{"facebook", "google", "vk", "twitter", "steam", "twitch", "discord"};
        QTest::newRow("seven") << seven << true << "facebook" << "google"
                               << QStringList{"vk", "twitter", "steam", "more"} << QStringList{"twitch", "discord"};
        QTest::newRow("seven, delivered later") << seven << false << "facebook" << "google"
                                                << QStringList{"vk", "twitter", "steam", "more"} << QStringList{"twitch", "discord"};
        QTest::newRow("six") << QStringList(seven.mid(0, 6)) << true << "facebook" << "google"
                             << QStringList{"vk", "twitter", "steam", "twitch"} << QStringList();
        QTest::newRow("one") << QStringList(seven.mid(0, 1)) << true << "facebook" << QString() << QStringList() << QStringList();
    }

    void socialLinkingProviders()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, loadedAtCreation);
        QFETCH(QString, main);
        QFETCH(QString, second);
        QFETCH(QStringList, row);
        QFETCH(QStringList, overflow);
        QmlTestHarness harness;
        QObject *auth = harness.fixture(QStringLiteral("ZivivodeManager"))->property("authManager").value<QObject *>();
        if (loadedAtCreation)
            QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers(codes)));
        QQuickWindow *window = shown(harness, socialLinkingUrl);
        QVERIFY(window);
        if (!loadedAtCreation)
            QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers(codes)));
        QCOMPARE(window->property("mainProvider").toMap().value(QStringLiteral("title")).toString(), main);
        QCOMPARE(window->property("secondProvider").toMap().value(QStringLiteral("title")).toString(), second);
        QCOMPARE(titles(window->property("rowProviders").toList()), row);
        QCOMPARE(titles(window->property("overflowProviders").toList()), overflow);
    }

    // A chosen provider is linked, the settings window opens on its Account tab, this closes.
    void socialLinkingChoice()
    {
        QmlTestHarness harness;
        Calls hub(harness.fixture(QStringLiteral("ZivivodeManager")));
        QObject *settings = harness.createFromData(
            "import QtQml 2.2\nQtObject { property int selectedTabIndex: 0; property bool shown: false; function show() { shown = true } }",
            QStringLiteral("qrc:/qml/Settings.qml"));
        QQuickWindow *window = shown(harness, socialLinkingUrl, {{QStringLiteral("settingsWindow"), QVariant::fromValue(settings)}});
        QVERIFY(window);
        QVERIFY(QMetaObject::invokeMethod(window, "chooseProvider", Q_ARG(QVariant, QStringLiteral("more"))));
        QVERIFY(window->property("overflowShown").toBool());
        QVERIFY(QMetaObject::invokeMethod(window, "chooseProvider", Q_ARG(QVariant, QStringLiteral("twitch"))));
        QCOMPARE(hub.names(), QStringList{QStringLiteral("linkSocialNetwork")});
        QCOMPARE(hub.args(0), QVariantList{QStringLiteral("twitch")});
        QCOMPARE(settings->property("selectedTabIndex").toInt(), 3);
        QVERIFY(settings->property("shown").toBool());
        QVERIFY(!window->isVisible());
    }

    void socialLinkingNeverShown()
    {
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("vApp"))->property("settingsManager").value<QObject *>()->setProperty("neverShowSocialLinking", true);
        QObject *window = harness.create(socialLinkingUrl);
        QVERIFY(window);
        QVERIFY(!window->property("visible").toBool());
    }

    void socialListSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << QString() << QStringList{"github", "gitlab", "vk"};
        QTest::newRow("any case") << "GIT" << QStringList{"github", "gitlab"};
        QTest::newRow("inside the code") << "k" << QStringList{"vk"};
        QTest::newRow("nothing") << "x" << QStringList();
    }

    void socialListSearch()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QmlTestHarness harness;
        QObject *list = harness.create(QStringLiteral("qrc:/qml/SocialLinkingWindow/SocialList.qml"),
                                       {{QStringLiteral("providers"), providers({"github", "gitlab", "vk"})}});
        QVERIFY(list);
        QmlTestHarness::findByName(list, QStringLiteral("social_search_field"))->setProperty("text", search);
        QCOMPARE(titles(list->property("_shown").toList()), shown);
    }

    void errorReportTracksItsScreen()
    {
        QmlTestHarness harness;
        Calls tracker(harness.fixture(QStringLiteral("EventsTracker")));
        QQuickWindow *window = shown(harness, QStringLiteral("qrc:/qml/ErrorReportWindow/ErrorReportWindow.qml"));
        QVERIFY(window);
        QTRY_VERIFY(tracker.names().contains(QStringLiteral("trackScreen")));
        QCOMPARE(tracker.args(tracker.names().indexOf(QStringLiteral("trackScreen"))),
                 QVariantList{QStringLiteral("Error report screen")});
        QCOMPARE(window->modality(), Qt::ApplicationModal);
    }
};

QTEST_MAIN(TestErrorWindows)
#include "tst_errorwindows.moc"
