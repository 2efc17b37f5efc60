#include "qmltestharness.h"

#include "fixturetypes.h"
#include "framecounter.h"
#include "qmlwarninglog.h"

#include "library/uiassets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtTest>
#include <QtWebEngine>

#include <unistd.h>

namespace {

// The browser view of the documents needs its engine set up before the application object,
// which every test creates in main(): this runs while the program loads. Chromium's sandbox
// cannot start for root, under which the tests may run.
const bool webEngineReady = [] {
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return true;
}();

// Root context property -> property of FixtureContext.qml holding its fixture.
const QList<QPair<QString, const char *>> fixtureProperties = {
    {QStringLiteral("ZivivodeManager"), "zivivodeManager"},
    {QStringLiteral("WindowController"), "windowController"},
    {QStringLiteral("UIStyleManager"), "uiStyleManager"},
    {QStringLiteral("EventsTracker"), "eventsTracker"},
    {QStringLiteral("DeepLinkManager"), "deepLinkManager"},
    {QStringLiteral("MetricsSender"), "metricsSender"},
    {QStringLiteral("vApp"), "vApp"},
    {QStringLiteral("RTSController"), "rtsController"},
    {QStringLiteral("socialComposer"), "socialComposer"},
    {QStringLiteral("HomePageDownloader"), "homePageDownloader"},
    {QStringLiteral("WebEngineProcess"), "webEngineProcess"},
};

QVariantMap fixtureStyle()
{
    QFile file(QStringLiteral(":/fixtures/style/UIStyle.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture style file missing");
    return QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
}

} // namespace

QmlTestHarness::QmlTestHarness(QObject *parent)
    : QObject(parent)
    , m_engine(new QQmlEngine(this))
{
    QmlWarningLog::instance()->watch(m_engine);
    installFixtures(m_engine);
}

QmlTestHarness::~QmlTestHarness()
{
    for (const QPointer<QObject> &object : qAsConst(m_created))
        delete object.data();
    delete m_host;
    delete m_engine;
}

QObject *QmlTestHarness::installFixtures(QQmlEngine *engine)
{
    InitGui();
    Q_INIT_RESOURCE(fixtures);
    registerFixtureTypes();

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/fixtures/FixtureContext.qml")));
    QObject *fixtures = component.create();
    if (!fixtures)
        qFatal("fixture context failed: %s", qPrintable(component.errorString()));
    fixtures->setParent(engine);

    QQmlContext *context = engine->rootContext();
    for (const auto &entry : fixtureProperties)
        context->setContextProperty(entry.first, fixtures->property(entry.second));
    context->setContextProperty(QStringLiteral("socialGroupsModel"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    context->setContextProperty(QStringLiteral("errorMessage"), QString());
    context->setContextProperty(QStringLiteral("error"), 0);
    for (const char *name : {"fontRegularFamily", "fontMediumFamily", "fontBoldFamily", "fontBlackFamily"})
        context->setContextProperty(QLatin1String(name), QStringLiteral("DejaVu Sans"));

    fixtures->property("uiStyleManager").value<QObject *>()->setProperty("style", fixtureStyle());
    return fixtures;
}

QObject *QmlTestHarness::fixture(const QString &contextName) const
{
    return m_engine->rootContext()->contextProperty(contextName).value<QObject *>();
}

QQuickWindow *QmlTestHarness::hostWindow()
{
    if (!m_host) {
        m_host = new QQuickWindow;
        m_host->resize(800, 600);
        m_host->show();
        if (!QTest::qWaitForWindowExposed(m_host))
            qWarning("host window not exposed");
    }
    return m_host;
}

QObject *QmlTestHarness::create(const QString &url, const QVariantMap &properties)
{
    QQmlComponent component(m_engine, QUrl(url));
    return instantiate(component, properties);
}

QObject *QmlTestHarness::createFromData(const QByteArray &qml, const QString &url)
{
    QQmlComponent component(m_engine);
    component.setData(qml, QUrl(url));
    return instantiate(component, QVariantMap());
}

QObject *QmlTestHarness::instantiate(QQmlComponent &component, const QVariantMap &properties)
{
    if (!component.isReady()) {
        const QList<QQmlError> errors = component.errors();
        for (const QQmlError &error : errors)
            QmlWarningLog::instance()->add(error.toString());
        return nullptr;
    }
    QObject *object = component.beginCreate(m_engine->rootContext());
    if (!object) {
        QmlWarningLog::instance()->add(component.errorString());
        return nullptr;
    }
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        QQmlProperty::write(object, it.key(), it.value());
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        item->setParentItem(hostWindow()->contentItem());
    } else if (!object->isWindowType() && object->metaObject()->indexOfProperty("parent") >= 0) {
        // A popup: it shows over the host window's content.
        object->setProperty("parent", QVariant::fromValue(hostWindow()->contentItem()));
    }
    component.completeCreate();
    m_created << object;
    return object;
}

QQuickWindow *QmlTestHarness::windowOf(QObject *object) const
{
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        return window;
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item->window();
    return m_host;
}

QObject *QmlTestHarness::findByName(QObject *root, const QString &objectName)
{
    const QList<QObject *> found = findAllByName(root, objectName);
    return found.isEmpty() ? nullptr : found.first();
}

namespace {

// Walks the object tree and the visual item tree (popups and loaders show items that are not
// object children), visiting each object once.
void collectByName(QObject *object, const QString &objectName, QSet<QObject *> &seen, QList<QObject *> &found)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (object->objectName() == objectName)
        found << object;
    QObjectList children = object->children();
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> childItems = item->childItems();
        for (QQuickItem *child : childItems)
            children << child;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(object))
        children << window->contentItem();
    for (QObject *child : qAsConst(children))
        collectByName(child, objectName, seen, found);
}

} // namespace

QList<QObject *> QmlTestHarness::findAllByName(QObject *root, const QString &objectName)
{
    QSet<QObject *> seen;
    QList<QObject *> found;
    collectByName(root, objectName, seen, found);
    return found;
}

void QmlTestHarness::click(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    QVERIFY2(item && item->window(), "not an item in a window");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

namespace {

// Objects of the window's scene that still change what it shows: images that load, loaders that
// make their item in slices, animations that end by themselves, and browser views whose loaded
// page has not been drawn yet (their area of `picture` holds a single colour).
bool isSettling(QObject *object, const QImage &picture, QQuickWindow *window)
{
    const QMetaObject *meta = object->metaObject();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item && !item->isVisible())
        return false;
    if (meta->indexOfProperty("status") >= 0 && meta->indexOfEnumerator("Status") >= 0
        && meta->indexOfProperty("sourceSize") >= 0 && object->property("status").toInt() == 2) // Image.Loading
        return true;
    if (object->inherits("QQuickLoader") && object->property("status").toInt() == 2) // Loader.Loading
        return true;
    if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool()
        && object->property("loops").toInt() == 1)
        return true;
    if (item && object->inherits("QQuickWebEngineView") && !object->property("loading").toBool()
        && object->property("loadProgress").toInt() == 100 && !picture.isNull()) {
        const qreal ratio = window->effectiveDevicePixelRatio();
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect area = QRect((scene.topLeft() * ratio).toPoint(), (scene.size() * ratio).toSize())
                               .intersected(picture.rect());
        if (area.width() > 4 && area.height() > 4) {
            const QImage region = picture.copy(area);
            const QRgb first = region.pixel(0, 0);
            bool uniform = true;
            for (int y = 0; y < region.height() && uniform; y += 3) {
                for (int x = 0; x < region.width() && uniform; x += 3)
                    uniform = region.pixel(x, y) == first;
            }
            if (uniform)
                return true;
        }
    }
    for (QObject *child : object->children()) {
        if (isSettling(child, picture, window))
            return true;
    }
    if (item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->parent() != item && isSettling(child, picture, window))
                return true;
        }
    }
    return false;
}

} // namespace

void QmlTestHarness::waitUntilSettled(QQuickWindow *window)
{
    QVERIFY(window);
    QTRY_VERIFY(window->isExposed());
    waitForFrame(window);
    QTRY_VERIFY_WITH_TIMEOUT(!isSettling(window->contentItem(), window->grabWindow(), window), ZivivodeTest::EventTimeout);
    waitForFrame(window);
}

void QmlTestHarness::saveScreenshot(QQuickWindow *window, const QString &directory, const QString &name)
{
    QVERIFY(window);
    QTRY_VERIFY2(window->isExposed(), qPrintable(name));
    waitUntilSettled(window);
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY2(colourCount(image) > 8, qPrintable(name));
    QVERIFY(QDir().mkpath(directory));
    const bool software = qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    QVERIFY(image.save(directory + QLatin1Char('/') + name + (software ? QStringLiteral("-software") : QString())
                       + QStringLiteral(".png")));
}

void QmlTestHarness::clickWhenShown(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    QVERIFY(item);
    QTRY_VERIFY(item->isVisible() && item->window() && item->window()->isExposed());
    waitForFrame(item->window());
    click(item);
}

QVariant QmlTestHarness::runJavaScript(QObject *view, const QString &script)
{
    QQmlEngine *engine = qmlEngine(view);
    if (!engine)
        return QVariant();
    // The page answers through a callback, later: it leaves its result in `sink`.
    QJSValue sink = engine->newObject();
    const QJSValue callback = engine->evaluate(QStringLiteral("(function (sink) { return function (r) { sink.value = r; sink.done = true; }; })"))
                                  .call({sink});
    if (!QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback)))
        return QVariant();
    if (!QTest::qWaitFor([&sink] { return sink.property(QStringLiteral("done")).toBool(); }, ZivivodeTest::EventTimeout))
        return QVariant();
    return sink.property(QStringLiteral("value")).toVariant();
}

bool QmlTestHarness::pageShows(QObject *view, const QString &script, const QVariant &expected)
{
    QVariant last;
    const bool shown = QTest::qWaitFor([&] {
        last = runJavaScript(view, script);
        return last == expected;
    }, ZivivodeTest::EventTimeout);
    if (!shown)
        qWarning().noquote() << "The page shows" << last.toString() << "for" << script << "instead of" << expected.toString();
    return shown;
}

int QmlTestHarness::colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

void QmlTestHarness::waitForFrame(QQuickWindow *window)
{
    const FrameCounter frames(window);
    window->update();
    QVERIFY(QTest::qWaitFor([&frames] { return frames.frames() > 0; }, ZivivodeTest::EventTimeout));
}

QPair<int, int> QmlTestHarness::lightColumns(const QImage &image, const QRect &area, int gray)
{
    const QRect box = area & image.rect();
    int first = -1;
    int last = -1;
    for (int x = box.left(); x <= box.right(); ++x) {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) > gray) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}
