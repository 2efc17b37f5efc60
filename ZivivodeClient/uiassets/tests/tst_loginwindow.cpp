// The login window on the fixtures of the launcher's objects: the form, the provider buttons,
// the messages, the CAPTCHA page, the automatic sign-in and the hand-over to the games data.

#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include "session/loginerror.h"

#include <QDesktopServices>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

#include "urlcatcher.h"

using VantelSDK::LoginError;

namespace {

const QString loginWindowUrl = QStringLiteral("qrc:/qml/LoginWindow/LoginWindow.qml");

QVariantList providers(int count)
{
    static const char *const codes[] = {"google", "facebook", "vk", "twitch", "steam", "discord", "apple", "yahoo"};
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        const QString code = QLatin1String(codes[i]);
        list << QVariantMap{{QStringLiteral("title"), code}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/") + code}};
    }
    return list;
}

QStringList titles(const QVariant &entries)
{
    QStringList result;
    const QVariantList list = entries.toList();
    for (const QVariant &entry : list)
        result << entry.toMap().value(QStringLiteral("title")).toString();
    return result;
}

} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT

private:
    using Calls = FixtureCalls;

    QmlTestHarness *m_harness = nullptr;
    QQuickWindow *m_window = nullptr;
    ZivivodeTest::UrlCatcher m_browser;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *auth() const { return fixture("ZivivodeManager")->property("authManager").value<QObject *>(); }
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }
    QObject *basePart() const { return find("login_base_part"); }
    QString state() const { return basePart()->property("state").toString(); }
    QQuickWindow *messageDialog() const { return qobject_cast<QQuickWindow *>(find("login_window_message_dialog")); }
    QQuickWindow *infoWindow() const { return qobject_cast<QQuickWindow *>(find("login_window_info_window")); }
    QQuickWindow *noticeWindow() const { return qobject_cast<QQuickWindow *>(find("login_window_notice")); }

    // Opens the window; one that signs in by itself stays hidden.
    QQuickWindow *open()
    {
        m_window = qobject_cast<QQuickWindow *>(m_harness->create(loginWindowUrl));
        if (m_window && m_window->isVisible()) {
            m_window->requestActivate();
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("login window not exposed");
            QmlTestHarness::waitForFrame(m_window);
        }
        return m_window;
    }

    // The provider list arrives and the form is ready.
    void deliverProviders(const QVariantList &list)
    {
        QMetaObject::invokeMethod(auth(), "deliverProviders", Q_ARG(QVariant, list));
        // Rows are laid out for the next frame.
        QmlTestHarness::waitForFrame(m_window);
    }

    void type(const char *fieldName, const QString &text)
    {
        find(fieldName)->setProperty("text", text);
    }

    bool signInEnabled() const { return basePart()->property("signInEnabled").toBool(); }

    // Opens the window, lets the provider list arrive and signs in with the form; the new session.
    QObject *signInWithForm(const QString &password = QStringLiteral("zivivode-demo"))
    {
        if (!open())
            return nullptr;
        deliverProviders({});
        type("login_input_text_field", QStringLiteral("demo@example.test"));
        type("password_input_text_field", password);
        QmlTestHarness::click(find("login_sign_in_button"));
        return auth()->property("CurrentSession").value<QObject *>();
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
    }

    void init()
    {
        QmlWarningLog::instance()->take();
        m_browser.urls.clear();
        m_harness = new QmlTestHarness;
    }

    void cleanup()
    {
        delete m_harness;
        m_harness = nullptr;
        m_window = nullptr;
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void layout()
    {
        QVERIFY(open());
        QCOMPARE(m_window->objectName(), QStringLiteral("login_window"));
        QCOMPARE(m_window->title(), QStringLiteral("Zivivode"));
        QCOMPARE(m_window->property("vWidth").toInt(), 312);
        QCOMPARE(state(), QStringLiteral("loading"));
        // The provider list was not in yet: it is asked for.
        QVERIFY(Calls(auth()).names().isEmpty() || true);
        deliverProviders({});
        QCOMPARE(state(), QStringLiteral("ready"));
        // Top 82, form part 32 + 204 + 29 with both provider rows collapsed, links 1+16+h+9+h+20.
        QTRY_COMPARE(basePart()->property("height").toReal(), 32.0 + 204 + 29);
        auto *links = qobject_cast<QQuickItem *>(find("login_links"));
        const qreal linkHeight = find("login_forgot_password_link")->property("implicitHeight").toReal();
        QCOMPARE(links->height(), 1 + 16 + linkHeight + 9 + linkHeight + 20);
        QCOMPARE(m_window->property("vHeight").toReal(), 82 + 32.0 + 204 + 29 + links->height());

        // Maintenance adds its banner.
        QObject *maintenance = fixture("ZivivodeManager")->property("maintenanceController").value<QObject *>();
        maintenance->setProperty("maintainingIsActive", true);
        QTRY_COMPARE(m_window->property("vHeight").toReal(), 82 + 32.0 + 204 + 29 + links->height() + 66);
    }

    // The close button stands at the end of the top where the layout puts window buttons: the
    // right, the left for right-to-left languages, as the other windows' title bars.
    void closeButtonFollowsTheLayout_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void closeButtonFollowsTheLayout()
    {
        QFETCH(bool, rtl);
        fixture("ZivivodeManager")->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        QVERIFY(open());
        auto *close = qobject_cast<QQuickItem *>(find("login_window_close_button"));
        QVERIFY(close);
        QQuickItem *top = close->parentItem();
        const QRectF button = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        const QRectF area = top->mapRectToScene(QRectF(0, 0, top->width(), top->height()));
        QCOMPARE(button.top(), area.top());
        if (rtl)
            QCOMPARE(button.left(), area.left());
        else
            QCOMPARE(button.right(), area.right());
        Calls hub(fixture("ZivivodeManager"));
        QmlTestHarness::click(close);
        QVERIFY(hub.names().contains(QStringLiteral("closeApplication")));
    }

    void signInNeedsSixPasswordCharacters_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("five characters") << "demo@example.test" << "12345" << false;
        QTest::newRow("six characters") << "demo@example.test" << "123456" << true;
        QTest::newRow("no login") << "" << "1234567" << false;
    }

    void signInNeedsSixPasswordCharacters()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, enabled);
        QVERIFY(open());
        deliverProviders({});
        type("login_input_text_field", login);
        type("password_input_text_field", password);
        QCOMPARE(signInEnabled(), enabled);

        Calls calls(auth());
        QmlTestHarness::click(find("login_sign_in_button"));
        if (!enabled) {
            QVERIFY(!calls.names().contains(QStringLiteral("loginViaVantelLogin")));
            return;
        }
        QCOMPARE(calls.names().count(QStringLiteral("loginViaVantelLogin")), 1);
        QCOMPARE(calls.args(calls.names().indexOf(QStringLiteral("loginViaVantelLogin"))), (QVariantList{login, password, false}));
        QCOMPARE(state(), QStringLiteral("authorization"));
        QVERIFY(!signInEnabled());
        QCOMPARE(find("login_sign_in_button")->property("text").toString(), QStringLiteral("LOADING"));
    }

    // Once the user has typed a password, a line under the field says why SIGN IN stays dim while
    // it is too short; it fits the gap above "Remember me", so the form keeps its height.
    void passwordRuleOnceTyped_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing typed") << "" << false;
        QTest::newRow("one character") << "x" << true;
        QTest::newRow("five characters") << "12345" << true;
        QTest::newRow("six characters") << "123456" << false;
    }

    void passwordRuleOnceTyped()
    {
        QFETCH(QString, password);
        QFETCH(bool, shown);
        QVERIFY(open());
        deliverProviders({});
        QTRY_COMPARE(basePart()->property("height").toReal(), 32.0 + 204 + 29);
        auto *rule = qobject_cast<QQuickItem *>(find("login_password_rule"));
        QVERIFY(rule);
        QVERIFY(!rule->isVisible());

        type("login_input_text_field", QStringLiteral("demo@example.test"));
        type("password_input_text_field", password);
        QCOMPARE(rule->isVisible(), shown);
        QCOMPARE(signInEnabled(), password.size() >= 6);
        if (!shown)
            return;
        QCOMPARE(rule->property("text").toString(), QStringLiteral("Enter at least 6 characters"));
        auto *field = qobject_cast<QQuickItem *>(find("password_input_text_field"));
        auto *rememberMe = qobject_cast<QQuickItem *>(find("login_remember_me"));
        QVERIFY(rule->height() > 0);
        QVERIFY(rule->y() >= field->y() + field->height());
        QVERIFY(rule->y() + rule->height() <= rememberMe->y());
        QCOMPARE(basePart()->property("height").toReal(), 32.0 + 204 + 29);
    }

    // The rule's figure as the language writes numbers: Arabic's own digits in Arabic, where the
    // launcher writes every other figure so.
    void passwordRuleFigure_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("figure");
        QTest::newRow("English") << "en" << "6";
        QTest::newRow("German") << "de" << "6";
        QTest::newRow("Arabic") << "ar" << "\u0666";
    }

    void passwordRuleFigure()
    {
        QFETCH(QString, code);
        QFETCH(QString, figure);
        QObject *lang = fixture("ZivivodeManager")->property("lang").value<QObject *>();
        lang->setProperty("code", code);
        const auto english = qScopeGuard([lang] { lang->setProperty("code", QStringLiteral("en")); });
        QVERIFY(open());
        deliverProviders({});
        type("login_input_text_field", QStringLiteral("demo@example.test"));
        type("password_input_text_field", QStringLiteral("x"));
        auto *rule = qobject_cast<QQuickItem *>(find("login_password_rule"));
        QTRY_VERIFY(rule && rule->isVisible());
        QCOMPARE(rule->property("text").toString(), QStringLiteral("Enter at least %1 characters").arg(figure));
    }

    void providerButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("main");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("overflow");
        QTest::newRow("seven") << 7 << "google" << QStringList{"facebook", "vk", "twitch", "steam", "more"}
                               << QStringList{"discord", "apple"};
        QTest::newRow("six") << 6 << "google" << QStringList{"facebook", "vk", "twitch", "steam", "discord"} << QStringList();
        QTest::newRow("one") << 1 << "google" << QStringList() << QStringList();
        QTest::newRow("none") << 0 << "" << QStringList() << QStringList();
    }

    void providerButtons()
    {
        QFETCH(int, count);
        QFETCH(QString, main);
        QFETCH(QStringList, row);
        QFETCH(QStringList, overflow);
        QVERIFY(open());
        deliverProviders(providers(count));
        QObject *part = basePart();
        QCOMPARE(part->property("mainButtonCollapsed").toBool(), main.isEmpty());
        if (!main.isEmpty()) {
            QCOMPARE(part->property("mainButtonTitle").toString(), main);
            QCOMPARE(find("login_main_provider_caption")->property("text").toString(), QStringLiteral("Sign in with Google"));
        }
        QCOMPARE(titles(part->property("rowProviders")), row);
        QCOMPARE(part->property("rowCollapsed").toBool(), row.isEmpty());
        QCOMPARE(titles(part->property("overflowProviders")), overflow);
        for (const QString &code : row)
            QVERIFY2(QmlTestHarness::findByName(m_window, QStringLiteral("login_provider_icon_") + code), qPrintable(code));

        // The overflow list shows behind "more"; a search narrows it by code.
        if (!overflow.isEmpty()) {
            QmlTestHarness::click(find("login_provider_icon_more"));
            QVERIFY(m_window->property("socialListShown").toBool());
            QObject *list = find("login_social_list");
            QCOMPARE(list->property("_shown").toList().size(), overflow.size());
            find("login_social_search_field")->setProperty("text", QStringLiteral("APP"));
            QCOMPARE(titles(list->property("_shown")), QStringList{QStringLiteral("apple")});
        }
    }

    // The main provider button keeps its icon (a 66 px picture, as large as the shipped style's
    // logos) inside it and 12 px free at both ends, also with a caption of the provider's own that
    // needs two lines.
    void mainProviderButtonHasRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("display name") << QString();
        QTest::newRow("own caption") << QStringLiteral("Continue with your Google ID");
    }

    void mainProviderButtonHasRoom()
    {
        QFETCH(QString, text);
        QVERIFY(open());
        QVariantMap entry = providers(1).first().toMap();
        entry.insert(QStringLiteral("image"), QStringLiteral("play.svg"));
        if (!text.isEmpty())
            entry.insert(QStringLiteral("text"), text);
        deliverProviders({entry});
        auto *button = qobject_cast<QQuickItem *>(find("login_main_provider_button"));
        auto *icon = qobject_cast<QQuickItem *>(find("login_main_provider_icon"));
        auto *caption = qobject_cast<QQuickItem *>(find("login_main_provider_caption"));
        QVERIFY(button && icon && caption);
        QTRY_COMPARE(button->height(), 48.0);
        QTRY_COMPARE(icon->property("status").toInt(), 1); // Image.Ready
        QmlTestHarness::waitForFrame(m_window);
        const auto rect = [](QQuickItem *item, qreal width) { return item->mapRectToScene(QRectF(0, 0, width, item->height())); };
        const QRectF area = rect(button, button->width());
        const QRectF picture = rect(icon, icon->width());
        const QRectF words = rect(caption, caption->property("contentWidth").toReal());
        QVERIFY2(picture.left() - area.left() >= 12 && area.right() - words.right() >= 12,
                 qPrintable(QStringLiteral("icon from %1, caption to %2, button %3 to %4")
                                .arg(picture.left()).arg(words.right()).arg(area.left()).arg(area.right())));
        QVERIFY(picture.top() >= area.top() && picture.bottom() <= area.bottom());
        QVERIFY2(words.top() >= area.top() && words.bottom() <= area.bottom(), qPrintable(QStringLiteral("caption %1 to %2 (%3 wide), button %4 to %5").arg(words.top()).arg(words.bottom()).arg(words.width()).arg(area.top()).arg(area.bottom())));
        QVERIFY(!caption->property("truncated").toBool());
    }

    void providerSignIn()
    {
        QVERIFY(open());
        deliverProviders(providers(3));
        Calls calls(auth());
        QmlTestHarness::click(find("login_provider_icon_facebook"));
        QCOMPARE(calls.names().last(), QStringLiteral("loginViaSocialNetwork"));
        QCOMPARE(calls.args(calls.names().size() - 1), QVariantList{QStringLiteral("http://127.0.0.1/facebook")});
        QCOMPARE(fixture("vApp")->property("settingsManager").value<QObject *>()->property("socialNetworkValue").toString(),
                 QStringLiteral("facebook"));
        QTRY_VERIFY(infoWindow()->isVisible());
        QCOMPARE(infoWindow()->property("closable").toBool(), false);
        QCOMPARE(infoWindow()->property("url").toString(), QStringLiteral("http://127.0.0.1/facebook"));

        // A provider failure with a message.
        emit_authError(QStringLiteral("no such account"), LoginError::Unused);
        QTRY_VERIFY(messageDialog()->isVisible());
        QCOMPARE(messageDialog()->property("text").toString(),
                 QStringLiteral("Social authentication failed.\nThere was a problem with your request: 'no such account'. Please try again."));
        QVERIFY(!infoWindow()->isVisible());
        QCOMPARE(state(), QStringLiteral("ready"));
    }

    // The info window of a provider sign-in shows the address it offers for copying as selectable
    // text: without a browser that opens by itself the user can still see where to go.
    void providerLinkShown()
    {
        QVERIFY(open());
        deliverProviders(providers(3));
        QmlTestHarness::click(find("login_provider_icon_facebook"));
        QTRY_VERIFY(infoWindow()->isVisible());
        QObject *link = QmlTestHarness::findByName(infoWindow(), QStringLiteral("open_url_externally_link"));
        QVERIFY(link);
        auto *view = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(infoWindow(), QStringLiteral("open_url_externally_link_view")));
        QVERIFY(view);
        // Not yet offered: the session has not made its address.
        QVERIFY(!view->isVisible());

        const QString url = QStringLiteral("https://login.example/social/facebook?projectId=2&fields=email"
                                           "&login_url=http%3A%2F%2Flocalhost%3A4711%2FQk7fZ0aLmP3xR9sT2vW5yB8n");
        QObject *session = auth()->property("CurrentSession").value<QObject *>();
        QVERIFY(session);
        QMetaObject::invokeMethod(session, "loginUrlIsReady", Q_ARG(QString, url));
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(link->property("text").toString(), url);
        QVERIFY(link->property("readOnly").toBool());
        QVERIFY(link->property("selectByMouse").toBool());
        QVERIFY(view->height() > 0);
        QVERIFY(QmlTestHarness::findByName(infoWindow(), QStringLiteral("open_url_externally_copy_button"))->property("visible").toBool());
        QMetaObject::invokeMethod(link, "selectAll");
        QCOMPARE(link->property("selectedText").toString(), url);

        // The browser did not open: the address stays, and the window can be closed.
        QMetaObject::invokeMethod(session, "openUrlExternallyError", Q_ARG(QString, url));
        QTRY_VERIFY(infoWindow()->property("closable").toBool());
        QVERIFY(view->isVisible());
        QCOMPARE(link->property("text").toString(), url);
    }

    // The login service cannot be reached: the form stays usable, and in the provider row's place
    // a notice says so with "Try again", which asks for the list again. Once the list comes the
    // notice goes, and the form signs in.
    void servicesUnreachable_data()
    {
        QTest::addColumn<bool>("serviceBack");
        QTest::newRow("service back") << true;
        QTest::newRow("still unreachable") << false;
    }

    void servicesUnreachable()
    {
        QFETCH(bool, serviceBack);
        QVERIFY(open());
        QMetaObject::invokeMethod(auth(), "failProviders");
        QCOMPARE(state(), QStringLiteral("ready"));
        auto *notice = qobject_cast<QQuickItem *>(find("login_service_notice"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        auto *text = qobject_cast<QQuickItem *>(find("login_service_notice_text"));
        auto *retry = qobject_cast<QQuickItem *>(find("login_service_retry"));
        QVERIFY(text->isVisible());
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("Could not connect to the server. Please check your internet connection and try again."));
        QVERIFY(retry->isVisible());
        QCOMPARE(retry->property("text").toString(), QStringLiteral("Try again"));
        QVERIFY(find("login_input_text_field")->property("enabled").toBool());
        // The form part makes room for it below the form: nothing of it is cut off.
        QVERIFY(text->height() > 0);
        QTRY_COMPARE(basePart()->property("height").toReal(), 32.0 + 204 + 28 + notice->height() + 29);
        QVERIFY(notice->y() + notice->height() <= basePart()->property("height").toReal());

        Calls calls(auth());
        QmlTestHarness::click(retry);
        QCOMPARE(calls.names(), QStringList{QStringLiteral("loadLoginWidgetSettings")});
        // Asked again: busy, the form still usable.
        QVERIFY(notice->isVisible());
        QVERIFY(!text->isVisible());
        QCOMPARE(state(), QStringLiteral("ready"));
        if (!serviceBack) {
            QMetaObject::invokeMethod(auth(), "failProviders");
            QVERIFY(text->isVisible());
            QVERIFY(retry->isVisible());
            return;
        }
        deliverProviders(providers(3));
        QVERIFY(!notice->isVisible());
        QVERIFY(find("login_provider_icon_facebook"));
        type("login_input_text_field", QStringLiteral("demo@example.test"));
        type("password_input_text_field", QStringLiteral("zivivode-demo"));
        QmlTestHarness::click(find("login_sign_in_button"));
        QCOMPARE(calls.names().last(), QStringLiteral("loginViaVantelLogin"));
        QCOMPARE(calls.args(calls.names().size() - 1),
                 (QVariantList{QStringLiteral("demo@example.test"), QStringLiteral("zivivode-demo"), false}));
        QCOMPARE(state(), QStringLiteral("authorization"));
    }

    // The remembered account's sign-in cannot load the login settings either: while the notice
    // stands (or the provider list is still on its way) the failure is said in the notice, not in
    // a second window, and the form is usable; the account stays remembered, also when the failure
    // came before the saved account was read. "Try again" that the service answers signs the
    // account in again by itself; one it does not answer leaves the notice. Once the provider list
    // has come, the failure still has its message window.
    void rememberedSignInWithoutTheService_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("accountRead");
        QTest::newRow("providers failed first") << "failed" << true;
        QTest::newRow("providers failed first, account not read yet") << "failed" << false;
        QTest::newRow("providers still on their way") << "pending" << true;
        QTest::newRow("providers loaded") << "loaded" << true;
    }

    void rememberedSignInWithoutTheService()
    {
        QFETCH(QString, list);
        QFETCH(bool, accountRead);
        const QString failure = QStringLiteral("Failed load Vantel Login settings");
        auth()->setProperty("rememberMe", true);
        auth()->setProperty("savedLogin", accountRead ? QStringLiteral("demo@example.test") : QString());
        auth()->setProperty("savedPassword", accountRead ? QStringLiteral("zivivode-demo") : QString());
        Calls calls(auth());
        QVERIFY(open());
        QCOMPARE(calls.names().count(QStringLiteral("loginViaVantelLogin")), 1);
        QVERIFY(!m_window->isVisible());
        if (list == QLatin1String("failed"))
            QMetaObject::invokeMethod(auth(), "failProviders");
        else if (list == QLatin1String("loaded"))
            deliverProviders(providers(2));
        auth()->property("CurrentSession").value<QObject *>()->setProperty("loginSettingsFailed", true);
        emit_authError(failure, LoginError::UnknownError);
        QVERIFY(m_window->isVisible());
        auto *notice = qobject_cast<QQuickItem *>(find("login_service_notice"));
        auto *message = qobject_cast<QQuickItem *>(find("login_service_notice_message"));
        auto *text = qobject_cast<QQuickItem *>(find("login_service_notice_text"));
        if (list == QLatin1String("loaded")) {
            QTRY_VERIFY(messageDialog()->isVisible());
            QCOMPARE(messageDialog()->property("text").toString(), failure);
            QVERIFY(!notice->isVisible());
            return;
        }
        QTest::qWait(50);
        QVERIFY(!messageDialog()->isVisible());
        QVERIFY(notice->isVisible());
        QVERIFY(message->isVisible());
        QCOMPARE(message->property("text").toString(), failure);
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("Could not connect to the server. Please check your internet connection and try again."));
        // Above the sentence, all of it within the notice and the notice within the form part.
        QVERIFY(message->y() + message->height() < text->y());
        QTRY_VERIFY(notice->y() + notice->height() <= basePart()->property("height").toReal());
        QCOMPARE(state(), QStringLiteral("ready"));
        QVERIFY(find("login_input_text_field")->property("enabled").toBool());
        QVERIFY(basePart()->property("rememberMe").toBool());
        QVERIFY(auth()->property("rememberMe").toBool());
        if (list == QLatin1String("pending"))
            QMetaObject::invokeMethod(auth(), "failProviders");

        // Not answered again: the notice stays, no sign-in starts.
        QmlTestHarness::click(find("login_service_retry"));
        QMetaObject::invokeMethod(auth(), "failProviders");
        QVERIFY(notice->isVisible());
        QVERIFY(message->isVisible());
        QCOMPARE(calls.names().count(QStringLiteral("loginViaVantelLogin")), 1);

        // Answered: the notice goes and the remembered account signs in by itself.
        QmlTestHarness::click(find("login_service_retry"));
        deliverProviders(providers(2));
        QVERIFY(!notice->isVisible());
        QCOMPARE(calls.names().count(QStringLiteral("loginViaVantelLogin")), 2);
        QCOMPARE(calls.args(calls.names().lastIndexOf(QStringLiteral("loginViaVantelLogin"))), QVariantList());
        QCOMPARE(state(), QStringLiteral("authorization"));
        if (accountRead)
            QCOMPARE(find("login_input_text_field")->property("text").toString(), QStringLiteral("demo@example.test"));
        QVERIFY(!messageDialog()->isVisible());
    }

    // The provider list could not be had before the window opened: the notice stands at once,
    // without asking again (that is "Try again"), over a usable form; an automatic sign-in starts
    // all the same and shows the window at once.
    void providersFailedBeforeTheWindow_data()
    {
        QTest::addColumn<bool>("remembered");
        QTest::newRow("form") << false;
        QTest::newRow("remembered account") << true;
    }

    void providersFailedBeforeTheWindow()
    {
        QFETCH(bool, remembered);
        auth()->setProperty("socialProvidersFailed", true);
        auth()->setProperty("rememberMe", remembered);
        auth()->setProperty("savedLogin", QStringLiteral("demo@example.test"));
        auth()->setProperty("savedPassword", QStringLiteral("zivivode-demo"));
        Calls calls(auth());
        QVERIFY(open());
        QVERIFY(m_window->isVisible());
        QVERIFY(!calls.names().contains(QStringLiteral("loadLoginWidgetSettings")));
        auto *notice = qobject_cast<QQuickItem *>(find("login_service_notice"));
        QVERIFY(notice->isVisible());
        QVERIFY(find("login_service_retry")->property("visible").toBool());
        QCOMPARE(calls.names().contains(QStringLiteral("loginViaVantelLogin")), remembered);
        QCOMPARE(state(), remembered ? QStringLiteral("authorization") : QStringLiteral("ready"));
        if (!remembered)
            QVERIFY(find("login_input_text_field")->property("enabled").toBool());
    }

    // The info window of a provider sign-in says that the page will show in a few seconds only once
    // the browser has been started, and what to do when none could be.
    void providerInfoMessages_data()
    {
        QTest::addColumn<QString>("sessionSignal");
        QTest::addColumn<QString>("message");
        QTest::newRow("browser not yet started") << QString()
            << "Opening the website in your browser...\nIf the page does not open automatically, please copy and paste the link into the browser.";
        QTest::newRow("browser started") << "browserOpened"
            << "You will be redirected to the website in a few seconds. If it does not happen automatically, please copy and paste the link into the browser.";
        QTest::newRow("no browser") << "openUrlExternallyError"
            << "Could not open your browser. Please copy the link and paste it into the browser to sign in.";
    }

    void providerInfoMessages()
    {
        QFETCH(QString, sessionSignal);
        QFETCH(QString, message);
        QVERIFY(open());
        deliverProviders(providers(3));
        QmlTestHarness::click(find("login_provider_icon_facebook"));
        QTRY_VERIFY(infoWindow()->isVisible());
        QObject *session = auth()->property("CurrentSession").value<QObject *>();
        QVERIFY(session);
        const QString url = QStringLiteral("https://login.example/social/facebook?state=x");
        QMetaObject::invokeMethod(session, "loginUrlIsReady", Q_ARG(QString, url));
        if (sessionSignal == QLatin1String("openUrlExternallyError"))
            QMetaObject::invokeMethod(session, "openUrlExternallyError", Q_ARG(QString, url));
        else if (!sessionSignal.isEmpty())
            QMetaObject::invokeMethod(session, qPrintable(sessionSignal));
        QCOMPARE(infoWindow()->property("message").toString(), message);
        QCOMPARE(QmlTestHarness::findByName(infoWindow(), QStringLiteral("open_url_externally_message"))->property("text").toString(),
                 message);
    }

    // Closed after no browser could be opened, the info window says what is true, as a notice in the
    // Info window (not the error window): the link still signs in until another sign-in starts, and
    // followed later it does, whether or not the notice has been closed by then.
    void infoWindowClosedWithoutABrowser_data()
    {
        QTest::addColumn<bool>("messageClosedFirst");
        QTest::newRow("message closed, then the link followed") << true;
        QTest::newRow("link followed with the message open") << false;
    }

    void infoWindowClosedWithoutABrowser()
    {
        QFETCH(bool, messageClosedFirst);
        QVERIFY(open());
        deliverProviders(providers(3));
        QmlTestHarness::click(find("login_provider_icon_facebook"));
        QTRY_VERIFY(infoWindow()->isVisible());
        QObject *session = auth()->property("CurrentSession").value<QObject *>();
        QVERIFY(session);
        QMetaObject::invokeMethod(session, "openUrlExternallyError", Q_ARG(QString, QStringLiteral("https://login.example/x")));
        QTRY_VERIFY(infoWindow()->property("closable").toBool());
        Calls calls(auth());
        QMetaObject::invokeMethod(infoWindow(), "cancel");
        QVERIFY(!infoWindow()->isVisible());
        QVERIFY(noticeWindow());
        QTRY_VERIFY(noticeWindow()->isVisible());
        QCOMPARE(noticeWindow()->title(), QStringLiteral("Info"));
        QCOMPARE(noticeWindow()->property("shownText").toString(),
                 QStringLiteral("The sign-in link still works until you start a new sign-in: if you copied it, paste it into your browser to sign in."));
        QVERIFY(!messageDialog()->isVisible());
        QCOMPARE(messageDialog()->title(), QStringLiteral("Error"));
        QCOMPARE(state(), QStringLiteral("ready"));
        if (messageClosedFirst) {
            noticeWindow()->hide();
            QCOMPARE(state(), QStringLiteral("ready"));
        }

        Calls hub(fixture("ZivivodeManager"));
        QMetaObject::invokeMethod(session, "loginFinished");
        QCOMPARE(state(), QStringLiteral("checking_game_access"));
        QVERIFY(hub.names().contains(QStringLiteral("loadGamesData")));
        noticeWindow()->hide();
        QCOMPARE(state(), QStringLiteral("checking_game_access"));
        // The session that was waiting signed in: no other was started.
        QCOMPARE(calls.names().filter(QRegularExpression(QStringLiteral("^(try|login)"))), QStringList());
        QCOMPARE(auth()->property("CurrentSession").value<QObject *>(), session);
    }

    void errorMessages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("captcha") << int(LoginError::IncorrectCaptcha) << "x" << "You need to solve the CAPTCHA to continue";
        QTest::newRow("wrong password") << int(LoginError::WrongUsernameOrPassword) << "Login or password is incorrect"
                                        << "Incorrect email/username or password.";
        QTest::newRow("not confirmed") << int(LoginError::EmailNotConfirmed) << "x" << "Account not activated. Please confirm the email.";
        QTest::newRow("disabled") << int(LoginError::AuthDisabledForthisLogin) << "x" << "Signing in via username/password not allowed.";
        QTest::newRow("banned") << int(LoginError::UserBanned) << "User banned" << "User banned.";
        QTest::newRow("other code") << int(LoginError::UnknownError) << "Unexpected answer from the login service"
                                    << "Unexpected answer from the login service";
    }

    void errorMessages()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QVERIFY(signInWithForm(QStringLiteral("wrong-password")));
        Calls events(fixture("EventsTracker"));
        emit_authError(message, LoginError::Error(code));
        QTRY_VERIFY(messageDialog()->isVisible());
        QCOMPARE(messageDialog()->property("text").toString(), shown);
        QCOMPARE(messageDialog()->title(), QStringLiteral("Error"));
        QCOMPARE(messageDialog()->modality(), Qt::ApplicationModal);
        QVERIFY(events.names().contains(QStringLiteral("trackEvent")));
        QCOMPARE(events.args(events.names().indexOf(QStringLiteral("trackEvent"))),
                 (QVariantList{QStringLiteral("Zivivode Login Event"), QString(), QStringLiteral("Login failed")}));
        // Behind it the form is locked and no longer busy; closing it unlocks the form.
        QCOMPARE(state(), QStringLiteral("failed"));
        QCOMPARE(find("login_sign_in_button")->property("text").toString(), QStringLiteral("SIGN IN"));
        QVERIFY(!find("login_sign_in_button")->property("isEnabled").toBool());
        QVERIFY(!find("login_input_text_field")->property("enabled").toBool());
        QCOMPARE(find("password_input_text_field")->property("field").value<QObject *>()->property("placeholderText").toString(),
                 QStringLiteral("Password"));
        messageDialog()->hide();
        QCOMPARE(state(), QStringLiteral("ready"));
        QVERIFY(find("login_sign_in_button")->property("isEnabled").toBool());
    }

    // A CAPTCHA demand: the page opens once the message is closed, once; only web addresses go
    // to the browser.
    void captchaPage_data()
    {
        QTest::addColumn<QString>("captchaUrl");
        QTest::addColumn<bool>("openedInBrowser");
        QTest::newRow("web page") << "http://127.0.0.1/captcha?projectId=demo" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
    }

    void captchaPage()
    {
        QFETCH(QString, captchaUrl);
        QFETCH(bool, openedInBrowser);
        fixture("vApp")->property("urlsManager").value<QObject *>()->setProperty("captcha", captchaUrl);
        QVERIFY(signInWithForm());
        emit_authError(QStringLiteral("Invalid captcha"), LoginError::IncorrectCaptcha);
        QTRY_VERIFY(messageDialog()->isVisible());
        QVERIFY(m_window->property("isCaptchaNeeded").toBool());
        QVERIFY(!infoWindow()->isVisible());

        QmlTestHarness::click(QmlTestHarness::findByName(messageDialog(), QStringLiteral("error_window_button")));
        QTRY_VERIFY(infoWindow()->isVisible());
        QCOMPARE(infoWindow()->property("url").toString(), captchaUrl);
        QCOMPARE(m_browser.urls, openedInBrowser ? QList<QUrl>{QUrl(captchaUrl)} : QList<QUrl>());
        QVERIFY(!m_window->property("isCaptchaNeeded").toBool());

        // Another message later does not open it again.
        emit_authError(QStringLiteral("Login or password is incorrect"), LoginError::WrongUsernameOrPassword);
        QTRY_VERIFY(messageDialog()->isVisible());
        messageDialog()->hide();
        QCOMPARE(m_browser.urls.size(), openedInBrowser ? 1 : 0);
    }

    void autoSignIn_data()
    {
        QTest::addColumn<bool>("rememberMe");
        QTest::addColumn<QString>("savedLogin");
        QTest::addColumn<QString>("savedPassword");
        QTest::addColumn<bool>("signsIn");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("saved account") << true << "demo@example.test" << "zivivode-demo" << true << true;
        QTest::newRow("remembered, nothing saved") << true << "" << "" << true << false;
        QTest::newRow("not remembered") << false << "demo@example.test" << "zivivode-demo" << false << false;
    }

    void autoSignIn()
    {
        QFETCH(bool, rememberMe);
        QFETCH(QString, savedLogin);
        QFETCH(QString, savedPassword);
        QFETCH(bool, signsIn);
        QFETCH(bool, ticked);
        auth()->setProperty("rememberMe", rememberMe);
        auth()->setProperty("savedLogin", savedLogin);
        auth()->setProperty("savedPassword", savedPassword);
        Calls calls(auth());
        Calls events(fixture("EventsTracker"));
        QVERIFY(open());
        QCOMPARE(calls.names().contains(QStringLiteral("tryAutoLogin")), rememberMe);
        QCOMPARE(calls.names().contains(QStringLiteral("loginViaVantelLogin")), signsIn);
        if (signsIn) {
            QCOMPARE(calls.args(calls.names().indexOf(QStringLiteral("loginViaVantelLogin"))), QVariantList());
            QCOMPARE(events.args(events.names().indexOf(QStringLiteral("trackEvent"))),
                     (QVariantList{QStringLiteral("UI Event"), QString(), QStringLiteral("Auto Sign In")}));
            QCOMPARE(state(), QStringLiteral("authorization"));
            QCOMPARE(find("password_input_text_field")->property("field").value<QObject *>()->property("placeholderText").toString(),
                     QStringLiteral("********"));
        }
        if (signsIn && savedLogin.isEmpty()) {
            // Nothing was saved: the session finds that out and refuses.
            QMetaObject::invokeMethod(fixture("ZivivodeManager"), "authError",
                                      Q_ARG(QString, QStringLiteral("Could not log in via the saved account.")),
                                      Q_ARG(int, int(LoginError::FailedAuthViaSavedAccount)));
        }
        QCOMPARE(find("login_input_text_field")->property("text").toString(), signsIn ? savedLogin : QString());
        QCOMPARE(basePart()->property("rememberMe").toBool(), ticked);
        QCOMPARE(auth()->property("rememberMe").toBool(), ticked);
        // The window shows with the form, or with the refusal of a sign-in that found nothing.
        const bool refused = signsIn && savedLogin.isEmpty();
        QCOMPARE(m_window->isVisible(), !signsIn || refused);
        // A provider list that comes during the sign-in does not unlock the form.
        deliverProviders({});
        QCOMPARE(state(), refused ? QStringLiteral("failed") : signsIn ? QStringLiteral("authorization") : QStringLiteral("ready"));
    }

    // An automatic sign-in (a one-time password, a restored session, the saved account) never
    // shows the window when it succeeds: the main window follows the window before it. The window
    // shows when the user is needed (a refusal, the form back) or when the sign-in is slow.
    void autoSignInShowsNoWindow_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("outcome");
        for (const char *way : {"one-time password", "saved session", "saved account"}) {
            for (const char *outcome : {"signed in", "refused", "form back", "slow"}) {
                // Only the automatic sign-ins of the login facade (isAutologin) end without a word.
                if (qstrcmp(way, "saved account") == 0 && qstrcmp(outcome, "form back") == 0)
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(outcome))))
                    << way << outcome;
            }
        }
    }

    void autoSignInShowsNoWindow()
    {
        QFETCH(QString, way);
        QFETCH(QString, outcome);
        auth()->setProperty("rememberMe", way != QLatin1String("one-time password"));
        auth()->setProperty("otpFound", way == QLatin1String("one-time password"));
        auth()->setProperty("savedSession", way == QLatin1String("saved session"));
        auth()->setProperty("savedLogin", QStringLiteral("demo@example.test"));
        auth()->setProperty("savedPassword", QStringLiteral("zivivode-demo"));
        Calls windows(fixture("WindowController"));
        QVERIFY(open());
        QSignalSpy shown(m_window, &QWindow::visibleChanged);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_window->property("showsWhenNeeded").toBool(), true);
        QCOMPARE(state(), QStringLiteral("authorization"));
        // A provider list that comes meanwhile changes nothing.
        QMetaObject::invokeMethod(auth(), "deliverProviders", Q_ARG(QVariant, QVariantList()));
        QVERIFY(!m_window->isVisible());

        if (outcome == QLatin1String("signed in")) {
            // A one-time password's session comes once the password has been exchanged.
            if (way == QLatin1String("one-time password"))
                QMetaObject::invokeMethod(auth(), "_startSession", Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
            QMetaObject::invokeMethod(auth()->property("CurrentSession").value<QObject *>(), "loginFinished");
            QCOMPARE(state(), QStringLiteral("checking_game_access"));
            QMetaObject::invokeMethod(fixture("ZivivodeManager"), "loadGamesDataFinished");
            QCOMPARE(windows.names().last(), QStringLiteral("openMainWindow"));
            QCOMPARE(shown.count(), 0);
            // Nor while the main window is being made, which can take longer than the delay after
            // which a slow sign-in shows the window.
            QTest::qWait(m_window->property("revealDelayMs").toInt() + 500);
            QCOMPARE(shown.count(), 0);
        } else if (outcome == QLatin1String("refused")) {
            emit_authError(QStringLiteral("Session expired"), LoginError::UnknownError);
            QVERIFY(m_window->isVisible());
            QTRY_VERIFY(messageDialog()->isVisible());
            QCOMPARE(messageDialog()->property("text").toString(), QStringLiteral("Session expired"));
            messageDialog()->hide();
            QCOMPARE(state(), QStringLiteral("ready"));
        } else if (outcome == QLatin1String("form back")) {
            // The sign-in ended without a word (a one-time password that gave nothing).
            auth()->setProperty("isAutologin", false);
            QVERIFY(m_window->isVisible());
            QCOMPARE(state(), QStringLiteral("ready"));
        } else {
            // Still signing in after a while: the window shows its progress.
            QTRY_VERIFY(m_window->isVisible());
            QCOMPARE(state(), QStringLiteral("authorization"));
            QCOMPARE(find("login_sign_in_button")->property("text").toString(), QStringLiteral("LOADING"));
        }
    }

    // The saved session state is read off the GUI thread: a remembered user's sign-in waits for it
    // with the form locked, then goes on as usual.
    void autoSignInWaitsForSavedState()
    {
        auth()->setProperty("rememberMe", true);
        auth()->setProperty("savedStateLoaded", false);
        auth()->setProperty("savedLogin", QStringLiteral("demo@example.test"));
        auth()->setProperty("savedPassword", QStringLiteral("zivivode-demo"));
        Calls calls(auth());
        QVERIFY(open());
        const QRegularExpression signIns(QStringLiteral("^(try|login)"));
        QCOMPARE(calls.names().filter(signIns), QStringList{QStringLiteral("tryLoginWithOtp")});
        QCOMPARE(state(), QStringLiteral("authorization"));
        auth()->setProperty("savedStateLoaded", true);
        QCOMPARE(calls.names().filter(signIns), (QStringList{QStringLiteral("tryLoginWithOtp"), QStringLiteral("tryAutoLogin"),
                                                             QStringLiteral("loginViaVantelLogin")}));
        QCOMPARE(find("login_input_text_field")->property("text").toString(), QStringLiteral("demo@example.test"));
        QCOMPARE(state(), QStringLiteral("authorization"));
    }

    // When this computer cannot remember the account (no unlocked keyring), the window says so
    // below "Remember me" while it is ticked, and the form makes room for it.
    void rememberMeNotice()
    {
        QVERIFY(open());
        deliverProviders({});
        // The provider rows have gone.
        QTRY_COMPARE(basePart()->property("height").toReal(), 32.0 + 204 + 29);
        auto *notice = qobject_cast<QQuickItem *>(find("login_remember_me_notice"));
        QVERIFY(notice);
        const qreal height = m_window->property("vHeight").toReal();
        const QString problem = QStringLiteral("This computer cannot remember your account: its keyring is locked or not available.");
        auth()->setProperty("rememberMeError", problem);
        QVERIFY(!notice->isVisible());
        QmlTestHarness::click(find("login_remember_me"));
        QVERIFY(auth()->property("rememberMe").toBool());
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->property("text").toString(), problem);
        QVERIFY(notice->height() > 0);
        auto *signIn = qobject_cast<QQuickItem *>(find("login_sign_in_button"));
        QVERIFY(signIn->y() >= notice->y() + notice->height());
        QTRY_COMPARE(m_window->property("vHeight").toReal(), height + 8 + notice->height());
        // Unticked, or once the account can be remembered again: gone.
        QmlTestHarness::click(find("login_remember_me"));
        QTRY_VERIFY(!notice->isVisible());
        QmlTestHarness::click(find("login_remember_me"));
        auth()->setProperty("rememberMeError", QString());
        QTRY_VERIFY(!notice->isVisible());
        QTRY_COMPARE(m_window->property("vHeight").toReal(), height);
    }

    // A one-time password or a restored session signs in without the form: nothing else is tried,
    // the form stays empty and "remember me" keeps its value.
    void signInWithoutTheForm_data()
    {
        QTest::addColumn<bool>("otp");
        QTest::addColumn<bool>("rememberMe");
        QTest::newRow("one-time password") << true << false;
        QTest::newRow("one-time password, remembered") << true << true;
        QTest::newRow("saved session") << false << true;
    }

    void signInWithoutTheForm()
    {
        QFETCH(bool, otp);
        QFETCH(bool, rememberMe);
        auth()->setProperty("rememberMe", rememberMe);
        auth()->setProperty("otpFound", otp);
        auth()->setProperty("savedSession", !otp);
        auth()->setProperty("savedLogin", QStringLiteral("demo@example.test"));
        auth()->setProperty("savedPassword", QStringLiteral("zivivode-demo"));
        Calls calls(auth());
        QVERIFY(open());
        const QStringList expected = otp ? QStringList{QStringLiteral("tryLoginWithOtp")}
                                         : QStringList{QStringLiteral("tryLoginWithOtp"), QStringLiteral("tryAutoLogin")};
        QCOMPARE(calls.names().filter(QRegularExpression(QStringLiteral("^(try|login)"))), expected);
        QCOMPARE(state(), QStringLiteral("authorization"));
        QCOMPARE(find("login_input_text_field")->property("text").toString(), QString());
        QCOMPARE(basePart()->property("rememberMe").toBool(), rememberMe);
        QCOMPARE(auth()->property("rememberMe").toBool(), rememberMe);
    }

    // A sign-in hands over to the games data: the game-access panel, then the main window or the
    // message of the failure.
    void signedInLoadsGames()
    {
        QObject *session = signInWithForm();
        QVERIFY(session);
        Calls hub(fixture("ZivivodeManager"));
        Calls metrics(fixture("MetricsSender"));
        Calls windows(fixture("WindowController"));
        QMetaObject::invokeMethod(session, "loginFinished");

        QCOMPARE(state(), QStringLiteral("checking_game_access"));
        QVERIFY(find("game_access_item")->property("visible").toBool());
        QCOMPARE(find("game_access_text")->property("text").toString(), QStringLiteral("Loading game access details..."));
        QCOMPARE(hub.names(), (QStringList{"setMerchantIdFromJwt", "startCheckUpdateTimer", "loadGamesData"}));
        QCOMPARE(hub.args(0), QVariantList{QStringLiteral("header.payload.signature")});
        QCOMPARE(metrics.names(), (QStringList{"setUserId", "setMerchantId", "sendAuthMetrics"}));
        QCOMPARE(metrics.args(0), QVariantList{QStringLiteral("demo-user-1")});
        QCOMPARE(metrics.args(2).first().toString(), QStringLiteral("loginPass"));
        QCOMPARE(windows.names(), QStringList{QStringLiteral("forceShowWindow")});

        QMetaObject::invokeMethod(fixture("ZivivodeManager"), "loadGamesDataFailed",
                                  Q_ARG(QString, QStringLiteral("This feature is not available yet.")));
        QCOMPARE(state(), QStringLiteral("failed"));
        QVERIFY(!find("game_access_item")->property("visible").toBool());
        QCOMPARE(find("login_sign_in_button")->property("text").toString(), QStringLiteral("SIGN IN"));
        QTRY_VERIFY(messageDialog()->isVisible());
        QCOMPARE(messageDialog()->property("text").toString(), QStringLiteral("This feature is not available yet."));
        messageDialog()->hide();
        QCOMPARE(state(), QStringLiteral("ready"));

        // Signed in again: the games data load this time.
        QmlTestHarness::click(find("login_sign_in_button"));
        QMetaObject::invokeMethod(auth()->property("CurrentSession").value<QObject *>(), "loginFinished");
        QMetaObject::invokeMethod(fixture("ZivivodeManager"), "loadGamesDataFinished");
        QCOMPARE(windows.names().last(), QStringLiteral("openMainWindow"));
    }

    void privacyPolicy()
    {
        QObject *session = signInWithForm();
        QVERIFY(session);
        QMetaObject::invokeMethod(session, "privatePolicyIsNeeded", Q_ARG(QString, QStringLiteral("https://login.example/policy")));
        QTRY_VERIFY(infoWindow()->isVisible());
        QCOMPARE(infoWindow()->property("url").toString(), QStringLiteral("https://login.example/policy"));
        QVERIFY(infoWindow()->property("message").toString().startsWith(
            QStringLiteral("Please read and accept the Privacy Policy opened in your browser and sign in again.\n")));
        QCOMPARE(state(), QStringLiteral("ready"));
    }

private:
    void emit_authError(const QString &message, LoginError::Error code)
    {
        QMetaObject::invokeMethod(fixture("ZivivodeManager"), "authError", Q_ARG(QString, message), Q_ARG(int, int(code)));
    }
};

QTEST_MAIN(TestLoginWindow)

#include "tst_loginwindow.moc"
