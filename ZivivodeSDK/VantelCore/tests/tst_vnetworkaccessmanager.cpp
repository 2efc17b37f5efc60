#include "config/deploymentsettings.h"
#include "network/vnetworkaccessmanager.h"

#include "fakebackend.h"
#include "logcapture.h"

#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using VantelSDK::DeploymentSettings;
using VantelSDK::VNetworkAccessManager;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// The calling thread's manager, checked to belong to that thread.
struct ThreadProbe
{
    QPointer<VNetworkAccessManager> manager;
    bool ownThread = false;
    bool sameOnSecondCall = false;
};

ThreadProbe probeThisThread()
{
    ThreadProbe probe;
    VNetworkAccessManager *m = VNetworkAccessManager::getManager();
    probe.manager = m;
    probe.ownThread = m->thread() == QThread::currentThread();
    probe.sameOnSecondCall = VNetworkAccessManager::getManager() == m;
    return probe;
}

bool tableHolds(QThread *thread)
{
    QMutexLocker locker(&VNetworkAccessManager::_threadInstanceAccess);
    return VNetworkAccessManager::_threadInstance.contains(thread);
}

} // namespace

class TestVNetworkAccessManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        VNetworkAccessManager::setTesselApiCookiesEnabled(false);
        VNetworkAccessManager::setZivivodeApiCookiesEnabled(false);
    }

    void oneManagerPerThread()
    {
        const ThreadProbe main = probeThisThread();
        QVERIFY(main.ownThread);
        QVERIFY(main.sameOnSecondCall);
        QVERIFY(tableHolds(QThread::currentThread()));

        ThreadProbe worker;
        std::unique_ptr<QThread> thread(QThread::create([&worker] { worker = probeThisThread(); }));
        thread->start();
        QVERIFY(thread->wait(ZivivodeTest::EventTimeout));
        QVERIFY(worker.ownThread);
        QVERIFY(worker.sameOnSecondCall);
        QVERIFY(worker.manager != main.manager);
    }

    // Threads end and their QThread objects go, so later threads often get the same address: each
    // must still get a fresh manager of its own, and every earlier one must be gone.
    void managerFreedWithItsThread()
    {
        for (int i = 0; i < 20; ++i) {
            ThreadProbe probe;
            QThread *seen = nullptr;
            std::unique_ptr<QThread> thread(QThread::create([&] {
                probe = probeThisThread();
                seen = QThread::currentThread();
            }));
            thread->start();
            QVERIFY(thread->wait(ZivivodeTest::EventTimeout));
            QVERIFY2(probe.ownThread, "a thread got a manager of another thread");
            QVERIFY(probe.manager.isNull());
            QVERIFY(!tableHolds(seen));
        }
    }

    void poolThreadManagerFreedOnExpiry()
    {
        QThreadPool pool;
        pool.setExpiryTimeout(20);
        pool.setMaxThreadCount(1);
        ThreadProbe first;
        pool.start(QRunnable::create([&first] { first = probeThisThread(); }));
        QVERIFY(pool.waitForDone(ZivivodeTest::EventTimeout));
        QVERIFY(first.ownThread);
        // The idle pool thread ends after its expiry, and its manager with it.
        QTRY_VERIFY(first.manager.isNull());

        ThreadProbe second;
        pool.start(QRunnable::create([&second] { second = probeThisThread(); }));
        QVERIFY(pool.waitForDone(ZivivodeTest::EventTimeout));
        QVERIFY(second.ownThread);
    }

    void seedCookie_data()
    {
        QTest::addColumn<bool>("tessel");
        QTest::addColumn<bool>("zivivode");
        QTest::addColumn<QString>("tesselHost");
        QTest::addColumn<QString>("zivivodeHost");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sent");

        QTest::newRow("switches off") << false << false << "127.0.0.1" << "127.0.0.1" << "/a" << false;
        QTest::newRow("update service") << true << false << "127.0.0.1" << "launcher.test" << "/a" << true;
        QTest::newRow("launcher api") << false << true << "tessel.test" << "127.0.0.1" << "/a/b" << true;
        QTest::newRow("other host") << true << true << "tessel.test" << "launcher.test" << "/a" << false;
        QTest::newRow("switch of the other host") << false << true << "127.0.0.1" << "launcher.test" << "/a" << false;
        // A deployment host may carry its port ("%port" stands for the backend's).
        QTest::newRow("update service with a port") << true << false << "127.0.0.1:%port" << "launcher.test" << "/a" << true;
        QTest::newRow("launcher api with a port") << false << true << "tessel.test" << "127.0.0.1:%port" << "/a/b" << true;
        QTest::newRow("other port") << true << true << "127.0.0.1:0" << "127.0.0.1:0" << "/a" << false;
    }

    // The switches are process-wide: a private manager, made after they were set, follows them.
    void seedCookie()
    {
        QFETCH(bool, tessel);
        QFETCH(bool, zivivode);
        QFETCH(QString, tesselHost);
        QFETCH(QString, zivivodeHost);
        QFETCH(QString, path);
        QFETCH(bool, sent);

        FakeBackend backend;
        const QString port = QString::number(backend.url("/").port());
        DeploymentSettings::setValue(QStringLiteral("update_service_host"), tesselHost.replace("%port", port));
        DeploymentSettings::setValue(QStringLiteral("launcher_api_host"), zivivodeHost.replace("%port", port));
        VNetworkAccessManager::getManager()->setTesselApiCookiesEnabled(tessel);
        VNetworkAccessManager::getManager()->setZivivodeApiCookiesEnabled(zivivode);
        QCOMPARE(VNetworkAccessManager::isTesselApiCookiesEnabled(), tessel);
        QCOMPARE(VNetworkAccessManager::isZivivodeApiCookiesEnabled(), zivivode);

        backend.expect("GET", "*", FakeReply::ok("x"));
        VNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(ZivivodeTest::waitForReply(manager.get(QNetworkRequest(backend.url(path)))));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const QByteArray cookie = backend.requests().value(0).header("Cookie");
        QCOMPARE(cookie, sent ? QByteArray("vl_seed_id=1") : QByteArray());
    }

    // The host test is a substring test on the whole address: a host name in the query matches,
    // and the cookie is then kept for that host, under the request's path.
    void seedCookieForHostInQuery()
    {
        DeploymentSettings::setValue(QStringLiteral("update_service_host"), QStringLiteral("tessel.test"));
        VNetworkAccessManager::setTesselApiCookiesEnabled(true);
        FakeBackend backend;
        backend.expect("GET", "/files/a", FakeReply::ok("x"));
        VNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(
            ZivivodeTest::waitForReply(manager.get(QNetworkRequest(backend.url("/files/a?mirror=tessel.test")))));
        QVERIFY(backend.requests().value(0).header("Cookie").isEmpty());
        const auto cookies = manager.cookieJar()->cookiesForUrl(QUrl("http://tessel.test/files/a"));
        QCOMPARE(cookies.size(), 1);
        QCOMPARE(cookies.at(0).name(), QByteArray("vl_seed_id"));
        QCOMPARE(cookies.at(0).value(), QByteArray("1"));
        QCOMPARE(cookies.at(0).path(), QStringLiteral("/files/a"));
        QVERIFY(cookies.at(0).isSessionCookie());
        QVERIFY(!cookies.at(0).isSecure());
        QVERIFY(!cookies.at(0).isHttpOnly());
    }

    // Debug mode without rules: requests go to the network as usual, cookie included.
    void debugModeWithoutRulesUsesNetwork()
    {
        DeploymentSettings::setValue(QStringLiteral("update_service_host"), QStringLiteral("127.0.0.1"));
        VNetworkAccessManager::setTesselApiCookiesEnabled(true);
        FakeBackend backend;
        backend.expect("GET", "/a", FakeReply::ok("from network"));
        QObject owner;
        owner.setProperty("NETWORK_DEBUG", true);
        owner.setProperty("NETWORK_DEBUG_RULES", QString());
        auto *manager = new VNetworkAccessManager(&owner);
        std::unique_ptr<QNetworkReply> reply(ZivivodeTest::waitForReply(manager->get(QNetworkRequest(backend.url("/a")))));
        QCOMPARE(reply->readAll(), QByteArray("from network"));
        QCOMPARE(backend.requests().value(0).header("Cookie"), QByteArray("vl_seed_id=1"));
    }

    void preprodLine_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("lines");

        QTest::newRow("true") << QByteArray("true") << 1;
        QTest::newRow("True") << QByteArray("True") << 0;
        QTest::newRow("1") << QByteArray("1") << 0;
    }

    void preprodLine()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, lines);

        FakeBackend backend;
        backend.expect("GET", "/p", FakeReply::ok("x").header("VANTEL_PREPROD", value));
        ZivivodeTest::LogCapture log;
        VNetworkAccessManager manager;
        const QUrl url = backend.url("/p?jwt=eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJlMQ");
        std::unique_ptr<QNetworkReply> reply(ZivivodeTest::waitForReply(manager.get(QNetworkRequest(url))));
        const QStringList found = log.linesContaining(QStringLiteral("PREPROD: "));
        QCOMPARE(found.size(), lines);
        for (const QString &line : found) {
            QVERIFY(line.startsWith(QLatin1String("VNAM: PREPROD: http://127.0.0.1:")));
            QVERIFY2(!line.contains(QLatin1String("c2lnbmF0dXJlMQ")), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestVNetworkAccessManager)
#include "tst_vnetworkaccessmanager.moc"
