// The crash-report client is internal to the library, so this test builds its own copy of it.
#include "logging/raven.h"

#include "fakebackend.h"
#include "testutils.h"

#include <QElapsedTimer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Accepts TLS connections with a self-signed certificate and counts what arrives decrypted.
class SelfSignedTlsServer : public QTcpServer
{
public:
    SelfSignedTlsServer(const QSslCertificate &certificate, const QSslKey &key)
        : m_certificate(certificate)
        , m_key(key)
    {
    }

    int handshakes = 0;
    int bytesReceived = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        connect(socket, &QSslSocket::encrypted, this, [this] { ++handshakes; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { bytesReceived += int(socket->readAll().size()); });
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

QJsonObject lastEvent(const FakeBackend &backend)
{
    const auto requests = backend.requests();
    return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
}

QString dsnFor(const FakeBackend &backend, const QString &path = QStringLiteral("/34"))
{
    return QStringLiteral("http://pub:sec@127.0.0.1:%1%2").arg(backend.port()).arg(path);
}

} // namespace

class TestRaven : public QObject
{
    Q_OBJECT

private slots:
    void storeUrl_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("url");

        QTest::newRow("project only") << QStringLiteral("https://pub:sec@errors.example/34") << true
                                      << QStringLiteral("https://errors.example/api/34/store/");
        QTest::newRow("path prefix") << QStringLiteral("https://pub:sec@errors.example/sentry/34") << true
                                     << QStringLiteral("https://errors.example/sentry/api/34/store/");
        QTest::newRow("explicit 443 kept") << QStringLiteral("https://pub:sec@errors.example:443/34") << true
                                           << QStringLiteral("https://errors.example:443/api/34/store/");
        QTest::newRow("port 80 dropped") << QStringLiteral("http://pub:sec@errors.example:80/34") << true
                                         << QStringLiteral("http://errors.example/api/34/store/");
        QTest::newRow("other port, deep prefix") << QStringLiteral("http://pub@errors.example:9000/a/b/7") << true
                                                 << QStringLiteral("http://errors.example:9000/a/b/api/7/store/");
        QTest::newRow("empty: off, not an error") << QString() << true << QString();
        QTest::newRow("no host") << QStringLiteral("just text") << false << QString();
        QTest::newRow("other scheme") << QStringLiteral("ftp://pub:sec@errors.example/34") << false << QString();
    }

    void storeUrl()
    {
        QFETCH(QString, dsn);
        QFETCH(bool, accepted);
        QFETCH(QString, url);
        Raven raven;
        QCOMPARE(raven.initialize(dsn), accepted);
        QCOMPARE(raven.isReady(), !url.isEmpty());
        if (!url.isEmpty())
            QCOMPARE(raven.storeUrl().toString(), url);
    }

    void levelWords_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        QTest::newRow("0") << 0 << QStringLiteral("debug");
        QTest::newRow("1") << 1 << QStringLiteral("info");
        QTest::newRow("2") << 2 << QStringLiteral("warning");
        QTest::newRow("3") << 3 << QStringLiteral("error");
        QTest::newRow("4") << 4 << QStringLiteral("fatal");
        QTest::newRow("5 is out of range") << 5 << QStringLiteral("error");
        QTest::newRow("-1 is out of range") << -1 << QStringLiteral("error");
    }

    void levelWords()
    {
        QFETCH(int, level);
        QFETCH(QString, word);
        FakeBackend backend;
        backend.expect("POST", "/api/34/store/", FakeReply::ok("{\"id\":\"1\"}"));
        Raven raven;
        QVERIFY(raven.initialize(dsnFor(backend)));
        if (level < 0 || level > 4)
            QTest::ignoreMessage(QtDebugMsg, "Wrong sentry log level, default to error.");
        Raven::capture(level, QString(), QStringLiteral("m"), {}, {});
        QVERIFY(backend.waitForRequests(1));
        QCOMPARE(lastEvent(backend).value(QStringLiteral("level")).toString(), word);
    }

    void unconfiguredClientSendsNothing()
    {
        FakeBackend backend;
        Raven raven;
        QVERIFY(raven.initialize(QString()));
        QTest::ignoreMessage(QtDebugMsg, "Sentry has not been initialized succefully. Failed to send message.");
        Raven::capture(Raven::Error, QString(), QStringLiteral("m"), {}, {});
        QTest::qWait(200);
        QCOMPARE(backend.requestCount(), 0);
    }

    void waitForIdle()
    {
        FakeBackend backend;
        backend.expect("POST", "/api/34/store/", FakeReply::noAnswer());
        Raven raven;
        QVERIFY(raven.initialize(dsnFor(backend)));

        // Nothing under way: no wait, so no event of this thread runs inside.
        {
            QObject context;
            bool eventRan = false;
            QTimer::singleShot(0, &context, [&eventRan] { eventRan = true; });
            raven.waitForIdle();
            QVERIFY(!eventRan);
        }

        // An unanswered report: the two seconds' wait is sat out once, before a time-out of four
        // on the same thread has fired.
        Raven::capture(Raven::Error, QString(), QStringLiteral("m"), {}, {});
        QTest::ignoreMessage(QtDebugMsg, "Raven loop ended on timeout.");
        const ZivivodeTest::LoopTimeout twice(4000);
        QElapsedTimer timer;
        timer.start();
        raven.waitForIdle();
        QVERIFY(twice.pending());
        QVERIFY2(timer.elapsed() >= 1900, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(backend.requestCount(), 1);
        backend.closeAllConnections();
    }

    // Redirects are followed to the same scheme, host and port only, at most three times; the
    // secret-bearing header never goes anywhere else.
    void redirects_data()
    {
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<QStringList>("expectedPaths");
        const QString start = QStringLiteral("/api/34/store/");
        QTest::newRow("same origin") << QByteArray("/r1") << QStringList{start, QStringLiteral("/r1")};
        QTest::newRow("other host name") << QByteArray("http://localhost:%port/r1") << QStringList{start};
        QTest::newRow("other scheme") << QByteArray("https://127.0.0.1:%port/r1") << QStringList{start};
        QTest::newRow("chain stops after three")
            << QByteArray("/r1?next") << QStringList{start, QStringLiteral("/r1"), QStringLiteral("/r2"), QStringLiteral("/r3")};
    }

    void redirects()
    {
        QFETCH(QByteArray, location);
        QFETCH(QStringList, expectedPaths);
        FakeBackend backend;
        location.replace("%port", QByteArray::number(backend.port()));
        const bool chain = location.endsWith("?next");
        backend.expect("POST", "/api/34/store/", FakeReply::redirect(307, chain ? "/r1" : location));
        backend.expect("POST", "/r1", chain ? FakeReply::redirect(307, "/r2") : FakeReply::ok("{\"id\":\"r\"}"));
        backend.expect("POST", "/r2", FakeReply::redirect(302, "/r3"));
        backend.expect("POST", "/r3", FakeReply::redirect(301, "/r4"));
        backend.expect("POST", "/r4", FakeReply::ok());

        Raven raven;
        QVERIFY(raven.initialize(dsnFor(backend)));
        Raven::capture(Raven::Error, QString(), QStringLiteral("redirected"), {}, {});
        raven.waitForIdle();
        QTest::qWait(100);

        const auto requests = backend.requests();
        QStringList paths;
        for (const auto &request : requests) {
            paths.append(request.path);
            QCOMPARE(request.body, requests.first().body);
            QCOMPARE(request.header("X-Sentry-Auth"), requests.first().header("X-Sentry-Auth"));
        }
        QCOMPARE(paths, expectedPaths);
    }

    // A peer whose certificate does not verify never receives the report.
    void tlsErrorsAreNotIgnored()
    {
        const QString key = QStringLiteral("key.pem");
        const QString cert = QStringLiteral("cert.pem");
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                                    QStringLiteral("-out"), cert, QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                    QStringLiteral("-days"), QStringLiteral("2")}),
                 0);
        const auto certificates = QSslCertificate::fromPath(cert);
        QCOMPARE(certificates.size(), 1);
        const QSslKey privateKey(ZivivodeTest::readFile(key), QSsl::Rsa);
        QVERIFY(!privateKey.isNull());

        SelfSignedTlsServer server(certificates.first(), privateKey);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        Raven raven;
        QVERIFY(raven.initialize(QStringLiteral("https://pub:sec@127.0.0.1:%1/34").arg(server.serverPort())));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Crash report not sent, TLS errors: .+")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Failed to send log to sentry: \\[6\\]:")));
        Raven::capture(Raven::Error, QString(), QStringLiteral("over tls"), {}, {});
        raven.waitForIdle();
        QTest::qWait(100);
        QCOMPARE(server.bytesReceived, 0);
    }

    // Reports from other threads are sent by the client's own thread.
    void captureFromAnotherThread()
    {
        FakeBackend backend;
        backend.expect("POST", "/api/34/store/", FakeReply::ok());
        Raven raven;
        QVERIFY(raven.initialize(dsnFor(backend)));
        QThread *worker = QThread::create([] {
            Raven::capture(Raven::Warning, QString(), QStringLiteral("from a worker"), {}, {});
        });
        worker->start();
        QVERIFY(worker->wait(ZivivodeTest::EventTimeout));
        delete worker;
        QVERIFY(backend.waitForRequests(1));
        QCOMPARE(lastEvent(backend).value(QStringLiteral("message")).toString(), QStringLiteral("from a worker"));
        raven.waitForIdle();
    }
};

QTEST_GUILESS_MAIN(TestRaven)
#include "tst_raven.moc"
