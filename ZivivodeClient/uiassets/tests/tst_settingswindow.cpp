// The settings window on the fixtures of the launcher's objects: Done against the restart dialog,
// Reset and Cancel, the tabs without the own login, linked social accounts, the licences and a
// language switch while the window is open.

#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QDesktopServices>
#include <QFontMetricsF>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>

#include "urlcatcher.h"

namespace {

const QString settingsUrl = QStringLiteral("qrc:/qml/SettingsWindow/SettingsWindow.qml");

// Translates every text of the documents into capitals while switched on.
class CapitalsTranslator : public QTranslator
{
public:
    bool on = false;
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return on ? QString::fromUtf8(sourceText).toUpper() : QString();
    }
};

// Translates the given texts, as a language with longer words than English would.
class LongerTextsTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts;
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return texts.value(QString::fromUtf8(sourceText));
    }
};

// The first Text item under `item`.
QQuickItem *textIn(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->inherits("QQuickText"))
            return child;
        if (QQuickItem *found = textIn(child))
            return found;
    }
    return nullptr;
}

// Where `text` draws its whole text, in the window.
QRectF drawnText(QQuickItem *text)
{
    return text->mapRectToScene(QRectF(0, 0, text->property("contentWidth").toReal(), text->height()));
}

QVariantList entries(const QStringList &codes, const char *key)
{
    QVariantList list;
    for (const QString &code : codes)
        list << QVariantMap{{QLatin1String(key), code}, {QStringLiteral("full_name"), code + QStringLiteral(" <b>user</b>")}};
    return list;
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private:
    QmlTestHarness *m_harness = nullptr;
    QQuickWindow *m_window = nullptr;
    ZivivodeTest::UrlCatcher m_browser;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *hub() const { return fixture("ZivivodeManager"); }
    QObject *settings() const { return fixture("vApp")->property("settingsManager").value<QObject *>(); }
    QObject *config() const { return fixture("vApp")->property("configManager").value<QObject *>(); }
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }
    QQuickItem *item(const char *name) const { return qobject_cast<QQuickItem *>(find(name)); }
    QQuickWindow *window(const char *name) const { return qobject_cast<QQuickWindow *>(find(name)); }

    // The calls of `calls` but the list refresh that every activation of the window asks for.
    static QStringList changes(const FixtureCalls &calls)
    {
        QStringList names = calls.names();
        names.removeAll(QStringLiteral("loadLinkedSocialNetworks"));
        return names;
    }

    QQuickWindow *open()
    {
        m_window = qobject_cast<QQuickWindow *>(m_harness->create(settingsUrl));
        if (m_window) {
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("settings window not exposed");
            QmlTestHarness::waitForFrame(m_window);
        }
        return m_window;
    }

    void clickIn(QQuickWindow *host, const char *name)
    {
        QObject *target = QmlTestHarness::findByName(host, QLatin1String(name));
        QVERIFY2(target, name);
        QmlTestHarness::waitForFrame(host);
        QmlTestHarness::click(target);
    }

    // Two licences, the second with a name of two lines beside its button.
    void setLicences()
    {
        hub()->setProperty("licensesModel", QVariant::fromValue(m_harness->createFromData(
            "import QtQuick 2.10\nListModel {\n"
            "ListElement { head: \"<div class='caption'>7-Zip</div>\"; body: 'GNU LESSER GENERAL PUBLIC LICENSE' }\n"
            "ListElement { head: \"<div class='caption'>A licence whose name is long enough to take two lines"
            " beside its button</div>\"; body: 'text' } }\n",
            QStringLiteral("qrc:/fixtures/Inline.qml"))));
    }

    void showTab(int index)
    {
        m_window->setProperty("selectedTabIndex", index);
        QmlTestHarness::waitForFrame(m_window);
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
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
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void doneSavesEverySection()
    {
        QVERIFY(open());
        QSignalSpy closed(m_window, SIGNAL(closed()));
        FixtureCalls hubCalls(hub());
        FixtureCalls settingsCalls(settings());
        clickIn(m_window, "settings_p2p");
        clickIn(m_window, "settings_done");
        QCOMPARE(changes(hubCalls), QStringList({QStringLiteral("setAppLanguage"), QStringLiteral("setP2pEnabled")}));
        QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("setAppLanguage"))),
                 QVariantList({QStringLiteral("en")}));
        // P2P was the configuration's default (on); the click turned it off.
        QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("setP2pEnabled"))), QVariantList({false}));
        QVERIFY(settingsCalls.names().contains(QStringLiteral("setAutoupdateEnabled")));
        QVERIFY(settingsCalls.names().contains(QStringLiteral("setHideEmail")));
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(!m_window->isVisible());
    }

    // Changing the hardware acceleration asks for a restart; its Cancel keeps the window with the
    // change unsaved, Restart now saves and restarts.
    void hardwareAccelerationAsksForRestart()
    {
        QVERIFY(open());
        FixtureCalls hubCalls(hub());
        clickIn(m_window, "settings_hardware_acceleration");
        clickIn(m_window, "settings_done");
        QQuickWindow *restart = window("request_restart_window");
        QTRY_VERIFY(restart->isVisible());
        QVERIFY(m_window->property("inactiveShadowVisible").toBool());
        clickIn(restart, "restart_cancel");
        QTRY_VERIFY(!restart->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->property("inactiveShadowVisible").toBool());
        QVERIFY(settings()->property("hardwareAcceleration").toBool());
        QVERIFY(changes(hubCalls).isEmpty());

        clickIn(m_window, "settings_done");
        QTRY_VERIFY(restart->isVisible());
        clickIn(restart, "restart_now");
        QVERIFY(!settings()->property("hardwareAcceleration").toBool());
        QCOMPARE(hubCalls.names().last(), QStringLiteral("restartlauncher"));
        QTRY_VERIFY(!m_window->isVisible());
    }

    void resetThenCancelStoresNothing()
    {
        settings()->setProperty("language", QStringLiteral("de"));
        settings()->setProperty("hideInTray", true);
        QVERIFY(open());
        FixtureCalls hubCalls(hub());
        FixtureCalls settingsCalls(settings());
        clickIn(m_window, "settings_reset");
        QCOMPARE(find("language_combobox")->property("selectedCode").toString(), QStringLiteral("en"));
        QVERIFY(!find("settings_hide_in_tray")->property("checked").toBool());
        clickIn(m_window, "settings_cancel");
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY(changes(hubCalls).isEmpty());
        QVERIFY(settingsCalls.names().isEmpty());
        QVERIFY(settings()->property("hideInTray").toBool());
        // The next showing starts again from the stored values.
        m_window->show();
        QmlTestHarness::waitForFrame(m_window);
        QCOMPARE(find("language_combobox")->property("selectedCode").toString(), QStringLiteral("de"));
        QVERIFY(find("settings_hide_in_tray")->property("checked").toBool());
    }

    void withoutOwnLogin()
    {
        config()->setProperty("vantelLogin", false);
        QVERIFY(open());
        QVERIFY(!item("settings_tab_3")->isVisible());
        QVERIFY(item("settings_tab_4")->isVisible());
        QVERIFY(!item("settings_remember_me")->isVisible());
        QQuickItem *downloads = item("settings_downloads_header");
        QQuickItem *lastSystemRow = item("settings_hardware_acceleration");
        QCOMPARE(downloads->y(), lastSystemRow->y() + lastSystemRow->height() + 30);
        FixtureCalls hubCalls(hub());
        m_window->requestActivate();
        QTRY_VERIFY(m_window->isActive());
        QVERIFY(!hubCalls.names().contains(QStringLiteral("loadLinkedSocialNetworks")));
    }

    // The general rows are taller than the section: a scroll bar shows at the section's end edge,
    // clear of the rows, scrolling it to the end shows the last row whole, and the section opens
    // at its top again.
    void generalSectionScrollsToItsLastRow_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void generalSectionScrollsToItsLastRow()
    {
        QFETCH(bool, rtl);
        hub()->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        QVERIFY(open());
        const auto scene = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QQuickItem *section = item("general_section");
        QQuickItem *last = item("settings_autoupdate");
        QVERIFY(section && last && last->isVisible());
        const QRectF area = scene(section);
        QVERIFY2(scene(last).bottom() > area.bottom(), "the rows fit: nothing to scroll");
        QQuickItem *bar = item("general_scroll_bar");
        QVERIFY2(bar && bar->isVisible(), "no scroll bar");
        const QRectF barArea = scene(bar);
        QCOMPARE(rtl ? barArea.left() : barArea.right(), rtl ? area.left() : area.right());
        for (const char *name : {"language_combobox", "settings_hide_in_tray", "settings_hardware_acceleration",
                                 "settings_remember_me", "settings_p2p", "settings_autoupdate"})
            QVERIFY2(!scene(item(name)).intersects(barArea), name);

        QVariant ignored;
        for (int i = 0; i < 20; ++i)
            QVERIFY(QMetaObject::invokeMethod(bar, "scrollDown", Q_RETURN_ARG(QVariant, ignored)));
        QmlTestHarness::waitForFrame(m_window);
        QVERIFY2(scene(last).bottom() <= area.bottom(),
                 qPrintable(QStringLiteral("the last row ends at %1, the section at %2").arg(scene(last).bottom()).arg(area.bottom())));
        // The next showing starts at the top again.
        m_window->hide();
        m_window->show();
        QmlTestHarness::waitForFrame(m_window);
        QCOMPARE(find("general_view")->property("contentY").toReal(), 0.0);
    }

    // Unlinking the second of three linked networks returns it to the add list at its place in
    // provider order; the provider the user signed in with cannot be disconnected.
    void unlinkReturnsTheNetworkInProviderOrder()
    {
        QObject *auth = hub()->property("authManager").value<QObject *>();
        QVariantList providers;
        for (const char *code : {"google", "facebook", "vk", "twitch", "steam"})
            providers << QVariantMap{{QStringLiteral("title"), QLatin1String(code)}};
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers));
        settings()->setProperty("socialNetworkValue", QStringLiteral("google"));
        QVERIFY(open());
        showTab(3);
        QObject *section = find("account_section");
        auto addCodes = [&] {
            QStringList codes;
            const QVariantList list = section->property("addList").toList();
            for (const QVariant &entry : list)
                codes << entry.toMap().value(QStringLiteral("code")).toString();
            return codes;
        };
        QCOMPARE(addCodes(), QStringList({"google", "facebook", "vk", "twitch", "steam"}));
        QMetaObject::invokeMethod(hub(), "linkedSocialNetworksLoadingSucceeded",
                                  Q_ARG(QVariant, entries({"google", "vk", "twitch"}, "provider")));
        QmlTestHarness::waitForFrame(m_window);
        QCOMPARE(addCodes(), QStringList({"facebook", "steam"}));
        QVERIFY(!find("settings_disconnect_google")->property("isEnabled").toBool());

        FixtureCalls hubCalls(hub());
        clickIn(m_window, "settings_disconnect_vk");
        QQuickWindow *confirm = window("disconnect_account_window");
        QTRY_VERIFY(confirm->isVisible());
        QCOMPARE(QmlTestHarness::findByName(confirm, QStringLiteral("disconnect_question"))->property("text").toString(),
                 QStringLiteral("Are you sure you want to disconnect your VK account from Zivivode?"));
        clickIn(confirm, "disconnect_confirm");
        QCOMPARE(changes(hubCalls), QStringList({QStringLiteral("unlinkSocialNetwork")}));
        QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("unlinkSocialNetwork"))),
                 QVariantList({QStringLiteral("vk")}));
        QTRY_VERIFY(!m_window->property("inactiveShadowVisible").toBool());
        QMetaObject::invokeMethod(hub(), "socialNetworkUnlinkingSucceeded");
        QCOMPARE(addCodes(), QStringList({"facebook", "vk", "steam"}));
        QVERIFY(!find("settings_linked_vk"));

        // A failed unlink shows the launcher's message.
        QMetaObject::invokeMethod(hub(), "socialNetworkUnlinkingFailed", Q_ARG(QString, QStringLiteral("<b>No</b>")));
        QQuickWindow *message = window("settings_message");
        QTRY_VERIFY(message->isVisible());
        QCOMPARE(message->property("shownText").toString(), QStringLiteral("<b>No</b>"));
    }

    // Longer texts than the English ones widen the account section's refresh link and add-network
    // box instead of running out of the window or being elided; the English texts keep their place.
    void accountSectionMakesRoomForLongerTexts()
    {
        QObject *auth = hub()->property("authManager").value<QObject *>();
        const QVariantList providers{QVariantMap{{QStringLiteral("title"), QStringLiteral("vk")}}};
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers));
        LongerTextsTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QVERIFY(open());
        showTab(3);
        QQuickItem *section = item("account_section");
        QQuickItem *refresh = item("settings_social_refresh");
        QQuickItem *add = item("settings_add_network");
        QVERIFY(section && refresh && add && add->isVisible());
        QQuickItem *refreshText = textIn(refresh);
        QQuickItem *addTitle = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(add, QStringLiteral("combobox_title")));
        QVERIFY(refreshText && addTitle);
        QCOMPARE(refreshText->property("text").toString(), QStringLiteral("Refresh"));
        QCOMPARE(add->width(), 232.0);
        const QRectF sectionRect = section->mapRectToScene(QRectF(0, 0, section->width(), section->height()));
        const qreal englishEnd = drawnText(refreshText).right();
        QVERIFY2(qAbs(englishEnd - (sectionRect.right() - 12)) < 0.5, qPrintable(QString::number(englishEnd)));

        translator.texts = {{QStringLiteral("Refresh"), QStringLiteral("Aktualisieren der Liste")},
                            {QStringLiteral("Add social network"), QStringLiteral("Добавяне на още една социална мрежа")}};
        QMetaObject::invokeMethod(hub()->property("lang").value<QObject *>(), "announceLanguageChange");
        QmlTestHarness::waitForFrame(m_window);
        QCOMPARE(refreshText->property("text").toString(), translator.texts.value(QStringLiteral("Refresh")));
        // The link holds its whole text, which ends where the English one does.
        const QRectF link = refresh->mapRectToScene(QRectF(0, 0, refresh->width(), refresh->height()));
        QVERIFY2(link.left() <= drawnText(refreshText).left() && drawnText(refreshText).right() <= link.right(),
                 qPrintable(QString::number(link.width())));
        QVERIFY(qAbs(drawnText(refreshText).right() - englishEnd) < 0.5);
        // The box shows its whole title.
        QVERIFY(add->width() > 232);
        QVERIFY(!addTitle->property("truncated").toBool());
        QVERIFY(add->mapRectToScene(QRectF(0, 0, add->width(), add->height())).right() <= sectionRect.right());
        QCoreApplication::removeTranslator(&translator);
    }

    void licenceLinksReachOnlyTheBrowser()
    {
        QVERIFY(open());
        showTab(4);
        QObject *about = find("about_section");
        QVERIFY(about);
        QQuickWindow *licence = window("license_window");
        licence->setProperty("text", QStringLiteral("<a href=\"https://127.0.0.1/l\">l</a>"));
        QObject *text = QmlTestHarness::findByName(licence, QStringLiteral("license_text"));
        QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QStringLiteral("file:///etc/passwd")));
        QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QStringLiteral("https://127.0.0.1/l")));
        QCOMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://127.0.0.1/l"))}));
        QmlWarningLog::instance()->take();
    }

    void aboutNamesLevelWithTheirButtons()
    {
        setLicences();
        QVERIFY(open());
        showTab(4);
        for (int row : {0, 1}) {
            auto *caption = qobject_cast<QQuickItem *>(find(QStringLiteral("license_caption_%1").arg(row).toLatin1()));
            auto *button = qobject_cast<QQuickItem *>(find(QStringLiteral("license_show_%1").arg(row).toLatin1()));
            QVERIFY(caption && button);
            QTRY_VERIFY(caption->height() > 0);
            // Only the name's lines: no empty line above it.
            QCOMPARE(caption->property("contentHeight").toReal(), (row + 1) * caption->property("lineHeight").toReal());
            const QRectF name = caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
            const QRectF target = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(qAbs(name.center().y() - target.center().y()) <= 1,
                     qPrintable(QStringLiteral("row %1: name at %2, button at %3").arg(row).arg(name.center().y()).arg(target.center().y())));
        }
    }

    // The licence window stays on the screen over a settings window at the screen's top, and wraps
    // its lines between words.
    void licenceWindowOnScreenWrapsAtWords()
    {
        setLicences();
        QVERIFY(open());
        showTab(4);
        const QRect screen = m_window->screen()->geometry();
        m_window->setPosition(screen.topLeft());
        QmlTestHarness::waitForFrame(m_window);
        clickIn(m_window, "license_show_0");
        QQuickWindow *licence = window("license_window");
        QTRY_VERIFY(licence->isVisible());
        QVERIFY2(licence->y() >= screen.top() && licence->x() >= screen.left(),
                 qPrintable(QStringLiteral("at %1, %2").arg(licence->x()).arg(licence->y())));
        QVERIFY(licence->x() + licence->width() <= screen.right() + 1);

        // Words that fit a line one at a time: one line each, none broken inside a word.
        auto *text = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(licence, QStringLiteral("license_text")));
        QVERIFY(text);
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const QString word(int(0.6 * text->width() / metrics.horizontalAdvance(QLatin1Char('m'))), QLatin1Char('m'));
        QVERIFY(metrics.horizontalAdvance(word) < text->width());
        const auto heightOf = [licence, text, &word](int words) {
            licence->setProperty("text", QVector<QString>(words, word).toList().join(QLatin1Char(' ')));
            return text->property("contentHeight").toReal();
        };
        const qreal one = heightOf(1);
        const qreal line = heightOf(2) - one;
        QVERIFY(line > 0);
        QCOMPARE(qRound((heightOf(3) - one) / line) + 1, 3);
    }

    // The box shows the language picked at once; the launcher switches to it with Done only.
    void languagePickShowsInTheBox()
    {
        settings()->setProperty("language", QStringLiteral("en"));
        QVERIFY(open());
        FixtureCalls hubCalls(hub());
        QObject *box = find("language_combobox");
        QObject *title = QmlTestHarness::findByName(box, QStringLiteral("combobox_title"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("English"));
        QmlTestHarness::click(box);
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("combobox_view_popup"));
        QTRY_VERIFY(popup->property("opened").toBool());
        QmlTestHarness::waitForFrame(m_window);
        QObject *german = nullptr;
        for (QObject *row : QmlTestHarness::findAllByName(m_window, QStringLiteral("combobox_delegate"))) {
            if (row->property("code").toString() == QLatin1String("de"))
                german = row;
        }
        QVERIFY(german);
        QmlTestHarness::click(german);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Deutsch"));
        QVERIFY(changes(hubCalls).isEmpty());

        clickIn(m_window, "settings_done");
        QCOMPARE(hubCalls.args(hubCalls.names().indexOf(QStringLiteral("setAppLanguage"))), QVariantList({QStringLiteral("de")}));
    }

    // Right to left, "Refresh" keeps its margin from the section's edge, mirrored, and the
    // linked accounts' and the licences' names (Latin text) start at the right edge, away from
    // their buttons.
    void mirroredSections()
    {
        QObject *auth = hub()->property("authManager").value<QObject *>();
        const QVariantList providers{QVariantMap{{QStringLiteral("title"), QStringLiteral("vk")}}};
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers));
        hub()->property("lang").value<QObject *>()->setProperty("rtl", true);
        setLicences();
        QVERIFY(open());
        showTab(3);
        QQuickItem *section = item("account_section");
        QQuickItem *refresh = item("settings_social_refresh");
        QVERIFY(section && refresh);
        QCOMPARE(refresh->mapToScene(QPointF(0, 0)).x() - section->mapToScene(QPointF(0, 0)).x(), 12.0);
        QMetaObject::invokeMethod(hub(), "linkedSocialNetworksLoadingSucceeded", Q_ARG(QVariant, entries({"vk"}, "provider")));
        QmlTestHarness::waitForFrame(m_window);
        QObject *linkedName = find("settings_linked_name");
        QVERIFY(linkedName);
        QCOMPARE(linkedName->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));

        showTab(4);
        auto *caption = qobject_cast<QQuickItem *>(find("license_caption_0"));
        auto *button = qobject_cast<QQuickItem *>(find("license_show_0"));
        QVERIFY(caption && button);
        QTRY_VERIFY(caption->height() > 0);
        QVERIFY(button->mapToScene(QPointF(button->width(), 0)).x() < caption->mapToScene(QPointF(0, 0)).x());
        // The names are drawn from the caption's right edge (the pictures of the launcher's
        // windows show where the text lands).
        QCOMPARE(caption->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignRight));
    }

    void languageSwitchRelabelsTheOpenWindow()
    {
        CapitalsTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QVERIFY(open());
        QCOMPARE(m_window->title(), QStringLiteral("Settings"));
        translator.on = true;
        QMetaObject::invokeMethod(hub()->property("lang").value<QObject *>(), "announceLanguageChange");
        QCOMPARE(m_window->title(), QStringLiteral("SETTINGS"));
        QCOMPARE(find("settings_done")->property("text").toString(), QStringLiteral("DONE"));
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
