#include "fixturetypes.h"
#include "logcapture.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// The window kit: window sizes with and without the shadow, resizing, the title bar's buttons,
// the drop-down lists, the scroll bar, the cached image, the context menu and the tray icon.
class TestUiKit : public QObject
{
    Q_OBJECT

private:
    static QByteArray kitDocument(const QByteArray &body)
    {
        return "import QtQuick 2.10\nimport QtQuick.Window 2.3\nimport \"qrc:/qml/UI\"\nimport \"qrc:/qml/LoginWindow\"\n" + body;
    }

    // `body` in a VItem, laid out right to left or not.
    static QObject *mirroredItem(QmlTestHarness &harness, bool rtl, const QByteArray &body)
    {
        harness.fixture(QStringLiteral("ZivivodeManager"))->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        return harness.createFromData(kitDocument("VItem { " + body + " }"), QStringLiteral("qrc:/qml/Test.qml"));
    }

    static QVariant call(QObject *object, const char *method, const QVariant &argument = QVariant())
    {
        QVariant result;
        const bool ok = argument.isValid()
                        ? QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument))
                        : QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
        if (!ok)
            qFatal("cannot call %s", method);
        return result;
    }

    static QStringList callNames(const QSignalSpy &spy)
    {
        QStringList names;
        for (const QList<QVariant> &call : spy)
            names << call.at(0).toString();
        return names;
    }

    static QString boolText(bool value)
    {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    }

    // Presses at `from` (window coordinates), moves by `by` and releases there on the screen,
    // wherever the window has moved meanwhile.
    static void drag(QQuickWindow *window, QPoint from, QPoint by)
    {
        const QPoint target = window->mapToGlobal(from + by);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window, from + by);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(target));
    }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
        FixtureImageCacher::requests.clear();
    }

    void cleanup()
    {
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void windowSize_data()
    {
        QTest::addColumn<bool>("resizeEnabled");
        QTest::addColumn<bool>("showShadow");
        QTest::addColumn<bool>("steamAutoLogin");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        const int unbounded = (1 << 24) - 1; // Qt's largest window size
        QTest::newRow("fixed with shadow") << false << true << false << QSize(338, 473) << QSize(338, 473) << QSize(338, 473);
        QTest::newRow("fixed without shadow") << false << false << false << QSize(312, 447) << QSize(312, 447) << QSize(312, 447);
        QTest::newRow("fixed under Steam auto-login") << false << true << true << QSize(312, 447) << QSize(312, 447) << QSize(312, 447);
        QTest::newRow("resizable") << true << true << false << QSize(338, 473) << QSize(226, 126) << QSize(826, unbounded);
    }

    void windowSize()
    {
        QFETCH(bool, resizeEnabled);
        QFETCH(bool, showShadow);
        QFETCH(bool, steamAutoLogin);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("vApp"))->property("settingsManager").value<QObject *>()->setProperty("steamAutoLogin", steamAutoLogin);
        auto *window = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(QStringLiteral(
            "VWindow { vWidth: 312; vHeight: 447; vMinimumWidth: 200; vMinimumHeight: 100; vMaximumWidth: 800;"
            " resizeEnabled: %1; showShadow: %2 }").arg(boolText(resizeEnabled), boolText(showShadow)).toUtf8()),
            QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(window);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSize(), minimum);
        QCOMPARE(window->maximumSize(), maximum);
        QCOMPARE(window->property("isShadowVisible").toBool(), showShadow && !steamAutoLogin);
    }

    void resizeGrips_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("geometry");
        // A 400 by 300 window at 100, 100 without shadow; minimum 300 by 200.
        QTest::newRow("right-bottom grows") << QPoint(395, 295) << QPoint(50, 40) << QRect(100, 100, 450, 340);
        QTest::newRow("right-bottom stops at the minimum") << QPoint(395, 295) << QPoint(-250, -250) << QRect(100, 100, 300, 200);
        QTest::newRow("left edge keeps the right edge") << QPoint(2, 150) << QPoint(-30, 0) << QRect(70, 100, 430, 300);
        QTest::newRow("top edge keeps the bottom edge") << QPoint(200, 2) << QPoint(0, 20) << QRect(100, 120, 400, 280);
        QTest::newRow("right edge ignores vertical travel") << QPoint(397, 150) << QPoint(25, 60) << QRect(100, 100, 425, 300);
        QTest::newRow("inside is no grip") << QPoint(200, 150) << QPoint(40, 40) << QRect(100, 100, 400, 300);
    }

    void resizeGrips()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, by);
        QFETCH(QRect, geometry);
        QmlTestHarness harness;
        auto *window = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(
            "VWindow { vWidth: 400; vHeight: 300; vMinimumWidth: 300; vMinimumHeight: 200; showShadow: false;"
            " x: 100; y: 100; visible: true }"), QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        drag(window, from, by);
        QTRY_COMPARE(window->geometry(), geometry);
    }

    void minimiseButton_data()
    {
        QTest::addColumn<bool>("needHide");
        QTest::addColumn<bool>("hideInTray");
        QTest::addColumn<bool>("trayIcon");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("hides to the tray") << true << true << true << true;
        QTest::newRow("tray setting off") << true << false << true << false;
        QTest::newRow("window that never hides") << false << true << true << false;
        // Hidden without an icon to click, the window could not be brought back.
        QTest::newRow("no tray icon") << true << true << false << false;
    }

    void minimiseButton()
    {
        QFETCH(bool, needHide);
        QFETCH(bool, hideInTray);
        QFETCH(bool, trayIcon);
        QFETCH(bool, hidden);
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("vApp"))->property("settingsManager").value<QObject *>()->setProperty("hideInTray", hideInTray);
        harness.fixture(QStringLiteral("WindowController"))->setProperty("trayIconShown", trayIcon);
        QSignalSpy controller(harness.fixture(QStringLiteral("WindowController")), SIGNAL(called(QString,QVariant)));
        auto *window = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(QStringLiteral(
            "VWindow { id: w; vWidth: 400; vHeight: 300; showShadow: false; visible: true\n"
            " buttonsBar: WindowButtonsBar { targetWindow: w; needHide: %1 } }").arg(boolText(needHide)).toUtf8()),
            QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *bar = window->property("buttonsBarItemObject").value<QObject *>();
        QSignalSpy minimised(bar, SIGNAL(minimizeClicked()));
        // Minimise is the first of the three 47-pixel buttons at the right end.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(400 - 3 * 47 + 23, 16));
        QCOMPARE(minimised.count(), 1);
        QCOMPARE(window->isVisible(), !hidden);
        QCOMPARE(window->windowStates().testFlag(Qt::WindowMinimized), !hidden);
        QStringList calls;
        if (needHide && hideInTray)
            calls << QStringLiteral("hideToTray");
        if (hidden)
            calls << QStringLiteral("showTrayMessage");
        QCOMPARE(callNames(controller), calls);
    }

    void maximiseAndClose_data()
    {
        QTest::addColumn<bool>("maximizeEnabled");
        QTest::addColumn<bool>("doubleClickBar");
        QTest::newRow("maximise button") << true << false;
        QTest::newRow("double click on the bar") << true << true;
        QTest::newRow("maximise disabled") << false << false;
    }

    void maximiseAndClose()
    {
        QFETCH(bool, maximizeEnabled);
        QFETCH(bool, doubleClickBar);
        QmlTestHarness harness;
        auto *window = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(QStringLiteral(
            "VWindow { id: w; vWidth: 400; vHeight: 300; showShadow: false; visible: true\n"
            " buttonsBar: WindowButtonsBar { targetWindow: w; maximizeButtonEnabled: %1 } }").arg(boolText(maximizeEnabled)).toUtf8()),
            QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QObject *bar = window->property("buttonsBarItemObject").value<QObject *>();
        QSignalSpy maximised(bar, SIGNAL(maximizeClicked()));
        QSignalSpy restored(bar, SIGNAL(minimizeToWindowClicked()));
        QSignalSpy closed(bar, SIGNAL(closeClicked()));

        const QPoint maximise(400 - 2 * 47 + 23, 16);
        const QPoint onBar(100, 16);
        if (doubleClickBar)
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, onBar);
        else
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, maximise);
        QCOMPARE(maximised.count(), maximizeEnabled ? 1 : 0);
        QTRY_COMPARE(window->visibility() == QWindow::Maximized, maximizeEnabled);
        if (maximizeEnabled) {
            call(bar, "maximize");
            QCOMPARE(restored.count(), 1);
            QTRY_COMPARE(window->visibility(), QWindow::Windowed);
        }

        QmlTestHarness::waitForFrame(window);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() - 23, 16));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->isVisible());
    }

    // Right to left, the title bar is mirrored: the close button is at the left end.
    void mirroredTitleBar()
    {
        QmlTestHarness harness;
        harness.fixture(QStringLiteral("ZivivodeManager"))->property("lang").value<QObject *>()->setProperty("rtl", true);
        auto *window = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(
            "VWindow { id: w; vWidth: 400; vHeight: 300; showShadow: false; visible: true\n"
            " buttonsBar: WindowButtonsBar { targetWindow: w } }"), QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QSignalSpy closed(window->property("buttonsBarItemObject").value<QObject *>(), SIGNAL(closeClicked()));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(23, 16));
        QCOMPARE(closed.count(), 1);
    }

    void regionsPopupHeight_data()
    {
        QTest::addColumn<int>("regions");
        QTest::addColumn<qreal>("height");
        QTest::newRow("one") << 1 << qreal(36);
        QTest::newRow("three") << 3 << qreal(96);
        QTest::newRow("four scrolls") << 4 << qreal(3.5 * 26 + 3 * 4 + 6);
        QTest::newRow("ten") << 10 << qreal(133);
    }

    void regionsPopupHeight()
    {
        QFETCH(int, regions);
        QFETCH(qreal, height);
        QmlTestHarness harness;
        QObject *box = harness.createFromData(kitDocument(QStringLiteral(
            "RegionsComboBox { width: 200; currentRegionName: 'Europe'; regionsList: {"
            " var list = []; for (var i = 0; i < %1; ++i) list.push({ name: 'Region ' + i, code: 'r' + i }); return list } }")
            .arg(regions).toUtf8()), QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(box);
        QmlTestHarness::click(box);
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("regions_combobox_popup"));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QCOMPARE(popup->property("height").toReal(), height);
    }

    void regionsChoice_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("emitted");
        QTest::newRow("already selected region") << 1 << -1;
        QTest::newRow("another region") << 2 << 2;
    }

    void regionsChoice()
    {
        QFETCH(int, row);
        QFETCH(int, emitted);
        QmlTestHarness harness;
        QObject *box = harness.createFromData(kitDocument(
            "RegionsComboBox { width: 200; selectedRegionCode: 'eu'; currentRegionName: 'Europe';"
            " regionsList: [{ name: 'America', code: 'us' }, { name: 'Europe', code: 'eu' }, { name: 'Asia', code: 'as' }] }"),
            QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(box);
        QSignalSpy chosen(box, SIGNAL(regionIndexChanged(int)));
        QmlTestHarness::click(box);
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("regions_combobox_popup"));
        QTRY_VERIFY(popup->property("opened").toBool());
        const QList<QObject *> rows = QmlTestHarness::findAllByName(harness.windowOf(box), QStringLiteral("regions_combobox_delegate"));
        QCOMPARE(rows.size(), 3);
        QmlTestHarness::click(rows.at(row));
        QTRY_VERIFY(!popup->property("visible").toBool());
        if (emitted < 0) {
            QCOMPARE(chosen.count(), 0);
        } else {
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.at(0).at(0).toInt(), emitted);
        }
    }

    void comboBoxSelection_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::newRow("script array") << QByteArray("isJavaModelType: true; modelList: [{ code: 'en', name: 'English' },"
                                                    " { code: 'de', name: 'Deutsch' }]");
        QTest::newRow("list model") << QByteArray("isJavaModelType: false; modelList: ListModel {"
                                                  " ListElement { code: 'en'; name: 'English' }"
                                                  " ListElement { code: 'de'; name: 'Deutsch' } }");
    }

    void comboBoxSelection()
    {
        QFETCH(QByteArray, model);
        QmlTestHarness harness;
        QObject *box = harness.createFromData(kitDocument("ComboBox { selectedCode: 'en'; " + model + " }"),
                                              QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(box);
        QObject *title = QmlTestHarness::findByName(box, QStringLiteral("combobox_title"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("English"));
        QCOMPARE(call(box, "codeInList", QStringLiteral("de")).toBool(), true);
        QCOMPARE(call(box, "codeInList", QStringLiteral("fr")).toBool(), false);

        QmlTestHarness::click(box);
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("combobox_view_popup"));
        QTRY_VERIFY(popup->property("opened").toBool());
        const QList<QObject *> rows = QmlTestHarness::findAllByName(harness.windowOf(box), QStringLiteral("combobox_delegate"));
        QCOMPARE(rows.size(), 2);
        QmlTestHarness::click(rows.at(1));
        QCOMPARE(box->property("selectedCode").toString(), QStringLiteral("de"));
        // The closed box shows the pick at once, without its user's help.
        QCOMPARE(title->property("text").toString(), QStringLiteral("Deutsch"));
        QTRY_VERIFY(!popup->property("visible").toBool());

        // So it does when its user sets the code.
        box->setProperty("selectedCode", QStringLiteral("en"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("English"));
        call(box, "updateTitleText", QStringLiteral("de"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Deutsch"));
    }

    // Inside a mirrored layout the box and its drop-down read from the right: names at the right
    // end, the arrow at the left; elsewhere from the left, whatever script a name is written in.
    void comboBoxFollowsTheLayout_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void comboBoxFollowsTheLayout()
    {
        QFETCH(bool, rtl);
        QmlTestHarness harness;
        QObject *root = mirroredItem(harness, rtl,
            "width: 300; height: 240\n ComboBox { objectName: 'box'; selectedCode: 'ar'; dropMenuHeight: 80;"
            " modelList: [{ code: 'en', name: 'English' }, { code: 'ar', name: '\u0627\u0644\u0639\u0631\u0628\u064a\u0629' }] }");
        QVERIFY(root);
        auto *box = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, QStringLiteral("box")));
        QVERIFY(box);
        QQuickWindow *window = harness.windowOf(root);
        const QRectF boxRect = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        // Where a text's first and last drawn pixels lie, as distances from the box's edges.
        const auto readsFromItsStart = [&](QQuickItem *text) {
            const qreal width = text->property("contentWidth").toReal();
            const int alignment = text->property("effectiveHorizontalAlignment").toInt();
            const qreal x = (alignment & Qt::AlignRight) ? text->width() - width : 0;
            const QRectF drawn = text->mapRectToScene(QRectF(x, 0, width, text->height()));
            return rtl ? boxRect.right() - drawn.right() < drawn.left() - boxRect.left()
                       : drawn.left() - boxRect.left() < boxRect.right() - drawn.right();
        };
        auto *title = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(box, QStringLiteral("combobox_title")));
        QVERIFY(title);
        QVERIFY(readsFromItsStart(title));

        QmlTestHarness::click(box);
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("combobox_view_popup"));
        QTRY_VERIFY(popup->property("opened").toBool());
        QmlTestHarness::waitForFrame(window);
        const QList<QObject *> rows = QmlTestHarness::findAllByName(window, QStringLiteral("combobox_delegate"));
        QCOMPARE(rows.size(), 2);
        for (QObject *row : rows) {
            QQuickItem *name = nullptr;
            for (QQuickItem *child : qobject_cast<QQuickItem *>(row)->childItems()) {
                if (child->inherits("QQuickText"))
                    name = child;
            }
            QVERIFY(name);
            QVERIFY2(readsFromItsStart(name), qPrintable(name->property("text").toString()));
        }
    }

    // A long list opens on the entry picked, in its middle where the list lets it; with nothing
    // picked, at its top.
    void comboBoxOpensAtItsChoice_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::newRow("nothing picked") << QString();
        QTest::newRow("first") << QStringLiteral("c0");
        QTest::newRow("middle") << QStringLiteral("c12");
        QTest::newRow("last") << QStringLiteral("c19");
    }

    void comboBoxOpensAtItsChoice()
    {
        QFETCH(QString, picked);
        QmlTestHarness harness;
        QObject *root = harness.createFromData(kitDocument(
            "Item { width: 300; height: 400\n ComboBox { objectName: 'box'; dropMenuHeight: 25 * 5 + 5\n"
            " modelList: { var list = []; for (var i = 0; i < 20; ++i) list.push({ code: 'c' + i, name: 'Language ' + i }); return list } } }"),
            QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(root);
        QObject *box = QmlTestHarness::findByName(root, QStringLiteral("box"));
        QObject *popup = QmlTestHarness::findByName(box, QStringLiteral("combobox_view_popup"));
        auto *list = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(box, QStringLiteral("combobox_view")));
        QVERIFY(box && popup && list);
        // Opened once at the top and scrolled to the end, as a user leaves it.
        QmlTestHarness::click(box);
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());

        box->setProperty("selectedCode", picked);
        QmlTestHarness::click(box);
        QTRY_VERIFY(popup->property("opened").toBool());
        const qreal top = list->property("contentY").toReal();
        const qreal bottom = top + list->height();
        if (picked.isEmpty()) {
            QCOMPARE(top, list->property("originY").toReal());
            return;
        }
        const int index = picked.mid(1).toInt();
        const qreal row = 25;
        const qreal rowTop = list->property("originY").toReal() + index * row;
        QVERIFY2(rowTop >= top && rowTop + row <= bottom,
                 qPrintable(QStringLiteral("row at %1, the list shows %2 to %3").arg(rowTop).arg(top).arg(bottom)));
        // Away from the ends, with as many rows above it as below.
        if (index > 2 && index < 17)
            QVERIFY2(qAbs((rowTop + row / 2) - (top + bottom) / 2) <= row / 2, qPrintable(QString::number(top)));
    }

    // A field keeps the same room between its border and its text when the layout is mirrored (a
    // key, Latin text, stays at the left).
    void textFieldInsetMirrored()
    {
        const auto textInputIn = [](QQuickItem *item) {
            QList<QQuickItem *> pending{item};
            while (!pending.isEmpty()) {
                QQuickItem *next = pending.takeFirst();
                if (next->inherits("QQuickTextInput"))
                    return next;
                pending << next->childItems();
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        QMap<bool, qreal> inset;
        for (bool rtl : {false, true}) {
            QmlTestHarness harness;
            QObject *root = mirroredItem(harness, rtl,
                "width: 300; height: 60\n"
                " TransparentTextFieldNew { objectName: 'field'; x: 20; y: 12; width: 260; height: 30; text: 'ABCD-EFGH-0000' }");
            QVERIFY(root);
            auto *field = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, QStringLiteral("field")));
            QQuickItem *input = field ? textInputIn(field) : nullptr;
            QVERIFY(input);
            QmlTestHarness::waitForFrame(harness.windowOf(root));
            QRectF first;
            QRectF last;
            QVERIFY(QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0)));
            QVERIFY(QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, last), Q_ARG(int, 14)));
            const QRectF box = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            const qreal start = input->mapToScene(first.topLeft()).x();
            const qreal end = input->mapToScene(last.topLeft()).x();
            QVERIFY2(start < end && end < box.center().x() + 20, qPrintable(QStringLiteral("drawn from %1 to %2").arg(start).arg(end)));
            inset[rtl] = start - box.left();
        }
        QVERIFY2(inset.value(false) >= 6, qPrintable(QString::number(inset.value(false))));
        // Within a pixel: the style rounds its padding at one end only.
        QVERIFY2(qAbs(inset.value(true) - inset.value(false)) <= 1,
                 qPrintable(QStringLiteral("%1 px mirrored, %2 px else").arg(inset.value(true)).arg(inset.value(false))));
    }

    // An empty field's caret stands with its placeholder where the layout starts: at the right
    // end of a mirrored field; typed Latin text still reads from the left.
    void emptyFieldCaretFollowsTheLayout_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<bool>("password");
        QTest::newRow("ltr") << false << QByteArray("TransparentTextFieldNew") << false;
        QTest::newRow("rtl") << true << QByteArray("TransparentTextFieldNew") << false;
        QTest::newRow("rtl, password") << true << QByteArray("TransparentTextFieldNew") << true;
        QTest::newRow("rtl, old style") << true << QByteArray("TransparentTextField") << false;
    }

    void emptyFieldCaretFollowsTheLayout()
    {
        QFETCH(bool, rtl);
        QFETCH(QByteArray, type);
        QFETCH(bool, password);
        QmlTestHarness harness;
        QObject *root = mirroredItem(harness, rtl,
            "width: 300; height: 60\n " + type + " { objectName: 'field'; x: 20; y: 12; width: 260; height: 30; passwordMode: "
            + (password ? "true" : "false") + "; field.placeholderText: 'Placeholder' }");
        QVERIFY(root);
        auto *box = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, QStringLiteral("field")));
        QVERIFY(box);
        auto *textField = box->property("field").value<QQuickItem *>();
        QVERIFY(textField);
        textField->forceActiveFocus();
        QmlTestHarness::waitForFrame(harness.windowOf(root));
        const auto caretX = [textField, box] {
            const QRectF caret = textField->property("cursorRectangle").toRectF();
            return textField->mapToItem(box, caret.topLeft()).x();
        };
        const qreal middle = box->width() / 2;
        QVERIFY2(rtl ? caretX() > middle : caretX() < middle, qPrintable(QString::number(caretX())));
        // Typed Latin text reads from the left in either direction; emptied, the caret goes back.
        box->setProperty("text", QStringLiteral("demo@example.test"));
        QVERIFY2(textField->property("effectiveHorizontalAlignment").toInt() == Qt::AlignLeft,
                 qPrintable(QString::number(textField->property("effectiveHorizontalAlignment").toInt())));
        box->setProperty("text", QString());
        QVERIFY2(rtl ? caretX() > middle : caretX() < middle, qPrintable(QString::number(caretX())));
    }

    void scrollBar_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<qreal>("contentYAfterClick");
        QTest::newRow("content fits") << 150 << false << qreal(0);
        // Groove = view height less 2 x 1 px margin = 198; a click at 99 -> half of (1000 - 200).
        QTest::newRow("long content") << 1000 << true << qreal(400);
    }

    void scrollBar()
    {
        QFETCH(int, contentHeight);
        QFETCH(bool, shown);
        QFETCH(qreal, contentYAfterClick);
        QmlTestHarness harness;
        QObject *root = harness.createFromData(kitDocument(QStringLiteral(
            "Item { width: 300; height: 200\n"
            " Flickable { id: view; objectName: 'view'; anchors.fill: parent; contentHeight: %1 }\n"
            " MyScrollBar { objectName: 'bar'; flickable: view } }").arg(contentHeight).toUtf8()),
            QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(root);
        QObject *view = QmlTestHarness::findByName(root, QStringLiteral("view"));
        auto *bar = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, QStringLiteral("bar")));
        QCOMPARE(bar->isVisible(), shown);
        const QPointF groovePoint = root->property("x").toReal() > 0 ? QPointF() : bar->mapToScene(QPointF(2, 99));
        QTest::mouseClick(bar->window(), Qt::LeftButton, Qt::NoModifier, groovePoint.toPoint());
        QCOMPARE(view->property("contentY").toReal(), contentYAfterClick);
        if (shown) {
            call(bar, "scrollDown");
            QCOMPARE(view->property("contentY").toReal(), contentYAfterClick + 50);
            view->setProperty("contentY", 20);
            call(bar, "scrollUp");
            QCOMPARE(view->property("contentY").toReal(), qreal(0));
        }
    }

    void cachedImage_data()
    {
        QTest::addColumn<QString>("imageSource");
        QTest::addColumn<bool>("isLocal");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("cacheRequests");
        const QString placeholder = QStringLiteral("qrc:/fixtures/style/logo.svg");
        const QString cached = QDir::current().filePath(QStringLiteral("cached image.svg"));
        const QString remote = QStringLiteral("qrc:/fixtures/style/close.svg");
        QTest::newRow("no address") << QString() << true << placeholder << QStringList();
        QTest::newRow("remote address") << remote << false << remote << QStringList();
        QTest::newRow("cached file") << cached << true << QUrl::fromLocalFile(cached).toString() << QStringList{cached};
        QTest::newRow("not cached") << QStringLiteral("/no/such/file.png") << true << placeholder
                                    << QStringList{QStringLiteral("/no/such/file.png")};
    }

    void cachedImage()
    {
        QFETCH(QString, imageSource);
        QFETCH(bool, isLocal);
        QFETCH(QString, shown);
        QFETCH(QStringList, cacheRequests);
        QFile::copy(QStringLiteral(":/fixtures/style/logo.svg"), QStringLiteral("cached image.svg"));
        QmlTestHarness harness;
        QObject *image = harness.createFromData(kitDocument(QStringLiteral(
            "VImage { placeholder: 'qrc:/fixtures/style/logo.svg'; isLocal: %1; imageSource: '%2' }")
            .arg(boolText(isLocal), imageSource).toUtf8()), QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("source").toUrl().toString(), shown);
        QTest::qWait(20);
        QCOMPARE(image->property("source").toUrl().toString(), shown);
        QCOMPARE(FixtureImageCacher::requests, cacheRequests);
    }

    void contextMenu()
    {
        QmlTestHarness harness;
        QObject *root = harness.createFromData(kitDocument(
            "Item { width: 300; height: 300; property var chosen: []\n"
            " UniversalPopup { id: menu; objectName: 'menu' }\n"
            " function show() { menu.open([{ text: 'Copy', func: function() { chosen.push('copy') } },"
            " { text: 'Remove', func: function() { chosen.push('remove') } }]) } }"),
            QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(root);
        QObject *menu = QmlTestHarness::findByName(root, QStringLiteral("menu"));
        QVERIFY(QMetaObject::invokeMethod(root, "show"));
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(menu->property("width").toInt(), 199);
        QCOMPARE(menu->property("height").toInt(), 2 * 26 + 2);
        QmlTestHarness::waitForFrame(harness.windowOf(root));

        // Second row: 1 px padding, then rows of 26.
        const QPointF secondRow = qobject_cast<QQuickItem *>(menu->property("contentItem").value<QObject *>())
                                      ->mapToScene(QPointF(50, 26 + 13));
        QTest::mouseClick(harness.windowOf(root), Qt::LeftButton, Qt::NoModifier, secondRow.toPoint());
        QCOMPARE(root->property("chosen").toStringList(), QStringList{QStringLiteral("remove")});
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTRY_COMPARE(menu->property("height").toInt(), 2);
    }

    void checkBoxFlipsBeforeClicked()
    {
        QmlTestHarness harness;
        QObject *box = harness.createFromData(kitDocument(
            "VCheckBox { property var seen: []; text: 'Remember me'; onClicked: seen.push(checked) }"),
            QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(box);
        QmlTestHarness::click(box);
        QmlTestHarness::click(box);
        QCOMPARE(box->property("seen").toList(), (QVariantList{true, false}));
    }

    void updateDialogCentresOnItsWindow()
    {
        QmlTestHarness harness;
        auto *main = qobject_cast<QQuickWindow *>(harness.createFromData(kitDocument(
            "VWindow { vWidth: 800; vHeight: 600; showShadow: false; x: 40; y: 30; visible: true\n"
            " property alias dialog: dialog\n GameUpdateWindow { id: dialog } }"), QStringLiteral("qrc:/qml/Test.qml")));
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto *dialog = main->property("dialog").value<QQuickWindow *>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QVERIFY(QMetaObject::invokeMethod(dialog, "openWindow", Q_ARG(QVariant, QStringLiteral("1.5 GB"))));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->modality(), Qt::ApplicationModal);
        QVERIFY(dialog->width() >= 380 + 26);
        QCOMPARE(dialog->x(), 40 + (800 - dialog->width()) / 2);
        QCOMPARE(dialog->y(), 30 + (600 - dialog->height()) / 2);
        QCOMPARE(dialog->property("updateSize").toString(), QStringLiteral("1.5 GB"));
    }

    void trayIcon()
    {
        QmlTestHarness harness;
        QObject *hub = harness.fixture(QStringLiteral("ZivivodeManager"));
        QObject *controller = harness.fixture(QStringLiteral("WindowController"));
        QSignalSpy calls(controller, SIGNAL(called(QString,QVariant)));
        ZivivodeTest::LogCapture log;
        QObject *root = harness.createFromData(kitDocument(
            "SystemTrayIcon { function activate(reason) { trayIcon.activated(reason) } }"), QStringLiteral("qrc:/qml/Test.qml"));
        QVERIFY(root);
        QObject *tray = root->property("trayIcon").value<QObject *>();
        // The style's application icon is set before the tray shows.
        QCOMPARE(tray->property("iconSource").toUrl(), QUrl(QStringLiteral("qrc:/fixtures/style/logo.svg")));
        QVERIFY(tray->property("visible").toBool());
        QCOMPARE(log.linesContaining(QStringLiteral("No Icon set")), QStringList());
        // No game is current: the tooltip is the product's name, as the window titles show it.
        QVERIFY(hub->setProperty("zivivodeName", QStringLiteral("Zivivode Demo")));
        QCOMPARE(tray->property("tooltip").toString(), QStringLiteral("Zivivode Demo"));

        QObject *gamesController = hub->property("gamesController").value<QObject *>();
        QObject *game = harness.createFromData("import QtQml 2.2\nQtObject { property string name: 'Star Runner' }",
                                               QStringLiteral("qrc:/qml/Game.qml"));
        gamesController->setProperty("currentGame", QVariant::fromValue(game));
        QCOMPARE(tray->property("tooltip").toString(), QStringLiteral("Star Runner"));
        gamesController->setProperty("currentGame", QVariant::fromValue<QObject *>(nullptr));
        QCOMPARE(tray->property("tooltip").toString(), QStringLiteral("Zivivode Demo"));

        QVERIFY(!root->property("messageShown").toBool());
        QVERIFY(QMetaObject::invokeMethod(controller, "showTrayMessage"));
        QVERIFY(root->property("messageShown").toBool());

        // Trigger (a plain click) toggles the window; the context menu request does not.
        const int trigger = 3;
        const int context = 1;
        call(root, "activate", context);
        call(root, "activate", trigger);
        QCOMPARE(callNames(calls), (QStringList{QStringLiteral("showTrayMessage"), QStringLiteral("toggleVisibility")}));
    }
};

QTEST_MAIN(TestUiKit)
#include "tst_uikit.moc"
