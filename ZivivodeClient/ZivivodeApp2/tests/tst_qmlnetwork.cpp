// The QML engine's network access as the launcher sets it up (RefusingNetworkFactory): pictures
// load from a loopback server until the refusal begins, as the launcher's end does; after that a
// picture from the network fails at once without a request, and a local one still loads.

#include "windows/refusingnetworkfactory.h"

#include "fakebackend.h"
#include "testutils.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// QQuickImageBase::Status
enum Status { Null, Ready, Loading, Error };

// Loads QML Image items through an engine whose network access comes from RefusingNetworkFactory,
// and switches from served to refused with one atomic flag. The same small PNG is served by the
// fake backend and written to a local file, so an Error status points to the access and not to the
// picture.
QByteArray picture()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

class tst_QmlNetwork : public QObject
{
    Q_OBJECT

private slots:
    void picturesStopAtTheRefusal()
    {
        FakeBackend backend;
        backend.expect("GET", QStringLiteral("/icon.png"), FakeReply::ok(picture(), "image/png"));
        QTemporaryDir folder;
        const QString local = folder.filePath(QStringLiteral("icon.png"));
        QVERIFY(ZivivodeTest::writeFile(local, picture()));

        // Atomic because QML loads asynchronous images on a thread of its own, which may ask while
        // the test writes.
        std::atomic<bool> refused{false};
        RefusingNetworkFactory factory([&refused] { return refused.load(); });
        QQmlEngine engine;
        // The engine does not take ownership of the factory, so the factory is declared first and
        // destroyed last.
        engine.setNetworkAccessManagerFactory(&factory);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.0\nImage { asynchronous: true }", QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        const auto image = [&component](const QUrl &source) {
            std::unique_ptr<QObject> made(component.create());
            if (made)
                made->setProperty("source", source);
            return made;
        };

        // The query differs between the two network loads because QML caches pictures by URL; with
        // one URL the second could be shown without asking the network.
        const auto before = image(backend.url(QStringLiteral("/icon.png?before")));
        QVERIFY(before);
        QTRY_COMPARE_WITH_TIMEOUT(before->property("status").toInt(), int(Ready), ZivivodeTest::EventTimeout);

        refused = true;
        const auto after = image(backend.url(QStringLiteral("/icon.png?after")));
        const auto fromFile = image(QUrl::fromLocalFile(local));
        QVERIFY(after && fromFile);
        QTRY_COMPARE_WITH_TIMEOUT(after->property("status").toInt(), int(Error), ZivivodeTest::EventTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(fromFile->property("status").toInt(), int(Ready), ZivivodeTest::EventTimeout);
        // Only the first load may have reached the server, and its query proves which one it was.
        const QList<ZivivodeTest::FakeRequest> requests = backend.requests("GET", QStringLiteral("/icon.png"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().query, QStringLiteral("before"));
    }
};

QTEST_MAIN(tst_QmlNetwork)
#include "tst_qmlnetwork.moc"
