/*
 * Walks the compiled-in resource tree, loads each QML or JavaScript file it selects in a harness
 * of its own and demands an empty warning log. The list comes from the resources themselves, so a
 * new file is covered without an edit here, while another test compares the source directory with
 * the resources. Further tests check that the log does catch problems, without which an empty one
 * would prove nothing. The log is shared by the whole process, so the tests read it only after
 * their harness is gone.
 */
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

// Every document of the interface library compiles, is created against the launcher's context
// (fixtures where the shell's objects are not built yet), shows, and raises no QML warning —
// plainly and with a right-to-left language under software rendering.
class TestQmlDocuments : public QObject
{
    Q_OBJECT

private:
    // The resource root also holds what linked libraries and the test itself bring along, so only
    // three places count: ":/qml/A/B.qml" is kept, ":/fixtures/X.qml" is not. Sorting gives the
    // rows a fixed order.
    static QStringList documents()
    {
        QStringList paths;
        QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const bool inTrees = path == QLatin1String(":/main.qml") || path.startsWith(QLatin1String(":/qml/"))
                                 || path.startsWith(QLatin1String(":/webprocess/"));
            if (inTrees && (path.endsWith(QLatin1String(".qml")) || path.endsWith(QLatin1String(".js"))))
                paths << path;
        }
        paths.sort();
        return paths;
    }

private slots:
    void initTestCase()
    {
        QmlWarningLog::instance()->take();
        // A lower bound catches resources that were not linked in, and needs no change when a
        // document is added.
        QVERIFY(documents().size() > 30);
    }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("rtlAndSoftware");
        const QStringList paths = documents();
        for (const QString &path : paths) {
            QTest::newRow(qPrintable(path)) << path << false;
            QTest::newRow(qPrintable(path + QStringLiteral(" rtl software"))) << path << true;
        }
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QString, path);
        QFETCH(bool, rtlAndSoftware);
        {
            // The inner block destroys the harness before the log is read, so warnings during
            // teardown count as well.
            QmlTestHarness harness;
            harness.fixture(QStringLiteral("ZivivodeManager"))->property("lang").value<QObject *>()->setProperty("rtl", rtlAndSoftware);
            harness.engine()->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), rtlAndSoftware);
            // Turns a resource path into a URL: ":/qml/A.qml" becomes "qrc:/qml/A.qml".
            const QString url = QStringLiteral("qrc") + path;

            // A script cannot be created as an object, so a minimal document imports it; a syntax
            // error then makes that document fail. The ScriptCheck.qml URL is only a base and a
            // name for messages.
            if (path.endsWith(QLatin1String(".js"))) {
                QQmlComponent component(harness.engine());
                component.setData("import QtQuick 2.10\nimport \"" + url.toUtf8() + "\" as Script\nQtObject {}\n",
                                  QUrl(QStringLiteral("qrc:/qml/ScriptCheck.qml")));
                QScopedPointer<QObject> object(component.create());
                QVERIFY2(object, qPrintable(component.errorString()));
            } else {
                QObject *object = harness.create(url);
                // On failure the log holds the reasons, so its content becomes the failure
                // message.
                QVERIFY2(object, qPrintable(QmlWarningLog::instance()->take().join('\n')));
                if (auto *window = qobject_cast<QQuickWindow *>(object))
                    window->show();
                // Gives the event loop time for warnings that come after creation, such as those
                // from timers or late loading.
                QTest::qWait(60);
            }
        }
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // A document left out of interface.qrc is found by no URL: the launcher could not load it.
    void everySourceDocumentIsInTheResourceTree()
    {
        // If the variable is not set, the path starts at the root directory and the next check
        // fails.
        const QDir sources(qEnvironmentVariable("ZIVIVODE_SOURCE_DIR") + QStringLiteral("/ZivivodeClient/uiassets"));
        QVERIFY(sources.exists(QStringLiteral("qml")));
        QStringList missing;
        QDirIterator it(sources.filePath(QStringLiteral("qml")), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            // The path relative to uiassets is also the resource path: "qml/A/B.qml" has to exist
            // as ":/qml/A/B.qml".
            const QString relative = sources.relativeFilePath(it.next());
            ++count;
            if (!QFile::exists(QStringLiteral(":/") + relative))
                missing << relative;
        }
        // Without this an empty scan would find nothing missing and pass.
        QVERIFY(count > 30);
        QCOMPARE(missing, QStringList());
    }

    // The window controller opens these by URL and needs a window as their root object.
    void openedDocumentsAreWindows_data()
    {
        QTest::addColumn<QString>("url");
        for (const char *url : {"qrc:/main.qml", "qrc:/qml/AskPermissionsWindow/AskPermissionsWindow.qml",
                                "qrc:/qml/FileErrorWindow/FileErrorWindow.qml",
                                "qrc:/qml/ErrorWindows/GameStartErrorWindow.qml",
                                "qrc:/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml"})
            QTest::newRow(url) << QString::fromLatin1(url);
    }

    void openedDocumentsAreWindows()
    {
        QFETCH(QString, url);
        {
            QmlTestHarness harness;
            // The cast gives null both for a document that failed to load and for a root of
            // another type.
            QVERIFY(qobject_cast<QQuickWindow *>(harness.create(url)));
        }
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // The check above can fail: each kind of QML problem reaches the log.
    void harnessReportsWarnings_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("reference error") << QByteArray("Component.onCompleted: noSuchObject.call()");
        QTest::newRow("type error") << QByteArray("Component.onCompleted: ZivivodeManager.noSuchMember()");
        QTest::newRow("bad assignment") << QByteArray("Rectangle { color: ZivivodeManager.noSuchValue }");
        QTest::newRow("console warning") << QByteArray("Component.onCompleted: console.warn('careful')");
        QTest::newRow("missing image") << QByteArray("Image { source: 'qrc:/no/such/image.png' }");
        // The only row that does not compile, so no object is made; the others get as far as
        // running.
        QTest::newRow("unknown type") << QByteArray("NoSuchType {}");
    }

    void harnessReportsWarnings()
    {
        QFETCH(QByteArray, body);
        {
            QmlTestHarness harness;
            QQmlComponent component(harness.engine());
            component.setData("import QtQuick 2.10\nItem {\n" + body + "\n}\n", QUrl(QStringLiteral("qrc:/qml/Check.qml")));
            QScopedPointer<QObject> object(component.create());
            // Compile errors stay in the component, so they are put into the log by hand.
            if (!object)
                QmlWarningLog::instance()->add(component.errorString());
            QTest::qWait(20);
        }
        QVERIFY(!QmlWarningLog::instance()->take().isEmpty());
    }

    void placeholderWindowStaysHidden()
    {
        QmlTestHarness harness;
        auto *window = qobject_cast<QQuickWindow *>(harness.create(QStringLiteral("qrc:/main.qml")));
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(640, 480));
        // The test never shows the window, so it would be visible only if the document itself
        // asked for it.
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestQmlDocuments)
#include "tst_qmldocuments.moc"
