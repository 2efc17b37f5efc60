#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

// A QML engine set up like the launcher's: the interface library's trees registered, the root
// context properties given by test fixtures (tests/fixtures) and the fixture types registered.
// Documents are created with create(); objects that are not windows are placed in a host window.
class QmlTestHarness : public QObject
{
    Q_OBJECT
public:
    explicit QmlTestHarness(QObject *parent = nullptr);
    ~QmlTestHarness() override;

    // Registers the fixture types and sets the fixture root context properties of `engine`;
    // returns the object holding the fixtures (owned by the engine).
    static QObject *installFixtures(QQmlEngine *engine);

    QQmlEngine *engine() const { return m_engine; }

    // The fixture behind a root context property, such as "ZivivodeManager" or "vApp".
    QObject *fixture(const QString &contextName) const;

    // Creates the document at `url` with `properties` set before completion. Returns null when
    // it cannot be created; its errors are then in the warning log.
    QObject *create(const QString &url, const QVariantMap &properties = QVariantMap());

    // The same for a document given as text; `url` places it (relative imports resolve there).
    QObject *createFromData(const QByteArray &qml, const QString &url);

    // The window a created object lives in (the object itself for windows).
    QQuickWindow *windowOf(QObject *object) const;

    // Finds a descendant object by objectName (items, popups and windows alike).
    static QObject *findByName(QObject *root, const QString &objectName);
    static QList<QObject *> findAllByName(QObject *root, const QString &objectName);

    // Waits until the window has laid out and drawn a new frame.
    static void waitForFrame(QQuickWindow *window);

    // Clicks the middle of an item, in its window.
    static void click(QObject *item);
    // The same once the item shows and its window has drawn it.
    static void clickWhenShown(QObject *item);

    // Runs `script` in the page of a browser view (WebEngineView) and returns its result; an
    // invalid value when none came within 10 s.
    static QVariant runJavaScript(QObject *view, const QString &script);
    // Runs `script` until it gives `expected` (20 s at most); logs what the page gave otherwise.
    static bool pageShows(QObject *view, const QString &script, const QVariant &expected);

    // Waits until what the window shows has settled: no image still loading, no finite animation
    // running, every loaded browser view's page drawn, then a new frame.
    static void waitUntilSettled(QQuickWindow *window);
    // Draws the settled window and saves it as `directory`/`name`.png ("-software" added under the
    // software scene graph); fails the test when the picture is blank.
    static void saveScreenshot(QQuickWindow *window, const QString &directory, const QString &name);

    // How many colours every other pixel of every other row of `image` holds: a drawn window has
    // many more than a blank one.
    static int colourCount(const QImage &image);
    // The first and last column of `area` (window pixels) holding a pixel lighter than `gray`:
    // where light text on a dark window is drawn; -1, -1 when none is.
    static QPair<int, int> lightColumns(const QImage &image, const QRect &area, int gray = 100);

private:
    QQuickWindow *hostWindow();
    QObject *instantiate(QQmlComponent &component, const QVariantMap &properties);

    QQmlEngine *m_engine = nullptr;
    QQuickWindow *m_host = nullptr;
    QList<QPointer<QObject>> m_created;
};
