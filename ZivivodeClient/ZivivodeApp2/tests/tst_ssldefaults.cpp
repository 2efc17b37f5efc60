/*
 * Checks how the process-wide TLS defaults are built from the certificate in the deployment
 * settings. Local TLS servers present either the certificate put in those settings or an unrelated
 * one, and a client that uses the defaults tries to reach them. Servers and client share one
 * thread, so the client has to keep the event loop turning while it waits. The default
 * configuration is state shared by the whole process: it is saved once and put back before each
 * test, and a test must set it before it opens a client.
 */
#include "config/deploymentsettings.h"
#include "logcapture.h"
#include "testutils.h"
#include "tlsidentity.h"
#include "utils/ssldefaults.h"

#include <QtTest>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace {

// A TLS server on 127.0.0.1 with one certificate, answering each connection with "hello".
class TlsServer : public QTcpServer
{
public:
    TlsServer(const QSslCertificate &certificate, const QSslKey &key) : m_certificate(certificate), m_key(key)
    {
        // No port is given, so the system picks a free one and two servers can run side by side;
        // callers read it with serverPort().
        listen(QHostAddress::LocalHost);
    }

protected:
    // Overridden because the base class would create a plain QTcpSocket. The new socket is not
    // queued as a pending connection; it is served entirely by the handlers connected here.
    void incomingConnection(qintptr descriptor) override
    {
        // The server is the parent, so the socket is deleted with it at the latest.
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The client has no certificate of its own, so the server does not ask for one.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Written only once the handshake is done, so a client that reads "hello" has accepted the
        // certificate.
        connect(socket, &QSslSocket::encrypted, socket, [socket]() { socket->write("hello"); });
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [](const QList<QSslError> &) {});
        // Must come last: the handshake needs the descriptor, the certificate and the key.
        socket->startServerEncryption();
    }

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// True when a client with the process's default configuration completes the handshake and reads.
// The server lives on this thread, so the client waits by running the event loop.
bool connects(quint16 port)
{
    // The socket takes the default configuration when it is constructed, so changes to the
    // defaults after this line would not reach it.
    QSslSocket client;
    QByteArray received;
    bool failed = false;
    QObject::connect(&client, &QSslSocket::readyRead, [&]() { received += client.readAll(); });
    // The errors are noted but not ignored, so Qt breaks off the handshake and the loop below ends
    // without waiting for the timeout.
    QObject::connect(&client, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors),
                     [&](const QList<QSslError> &) { failed = true; });
    QObject::connect(&client, &QAbstractSocket::errorOccurred, [&]() { failed = true; });
    // With peer verification on, Qt also matches the certificate against this address, so being
    // trusted is not enough for a certificate to pass.
    client.connectToHostEncrypted("127.0.0.1", port);
    QElapsedTimer timer;
    timer.start();
    while (!failed && received != "hello" && timer.elapsed() < ZivivodeTest::EventTimeout)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Running out of time counts as not connected, the same as an error.
    return !failed && received == "hello";
}

} // namespace

class TestSslDefaults : public QObject
{
    Q_OBJECT

private:
    ZivivodeTest::TlsIdentity m_trusted;
    ZivivodeTest::TlsIdentity m_stranger;
    // Taken before any test changes the defaults; init() restores it.
    QSslConfiguration m_processDefaults;

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() keeps the other tests from running, so they need no check of
        // their own.
        if (!QSslSocket::supportsSsl())
            QFAIL("no TLS support");
        m_trusted = ZivivodeTest::makeTlsIdentity("trusted");
        m_stranger = ZivivodeTest::makeTlsIdentity("stranger");
        QVERIFY(!m_trusted.certificate.isNull() && !m_trusted.key.isNull());
        QVERIFY(!m_stranger.certificate.isNull());
        m_processDefaults = QSslConfiguration::defaultConfiguration();
    }

    // Every case starts from the process's own defaults.
    void init()
    {
        QSslConfiguration::setDefaultConfiguration(m_processDefaults);
    }

    void certificateOnOneLine_data()
    {
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("one line") << true;
        QTest::newRow("several lines") << false;
    }

    void certificateOnOneLine()
    {
        QFETCH(bool, oneLine);
        QByteArray pem = m_trusted.pem;
        if (oneLine)
            pem.replace('\n', QByteArray());
        QCOMPARE(ZivivodeUtils::certificateFromPem(QString::fromLatin1(pem)), m_trusted.certificate);
        // Both markers are there, but "abc!" between them is not a certificate; the result is
        // null, as it is for text without markers.
        QVERIFY(ZivivodeUtils::certificateFromPem("-----BEGIN CERTIFICATE-----abc!-----END CERTIFICATE-----").isNull());
        QVERIFY(ZivivodeUtils::certificateFromPem("no certificate").isNull());
    }

    // Verification stays on: the built-in certificate is trusted, a stranger's is refused, and
    // the system's authorities stay trusted beside it.
    // The system's authorities read when the defaults are made, or ahead on their own thread.
    void verificationStaysOn_data()
    {
        // Both rows go through the same checks, so reading ahead must not change the result.
        QTest::addColumn<bool>("readAhead");
        QTest::newRow("read when made") << false;
        QTest::newRow("read ahead") << true;
    }

    void verificationStaysOn()
    {
        QFETCH(bool, readAhead);
        TlsServer trustedServer(m_trusted.certificate, m_trusted.key);
        TlsServer strangerServer(m_stranger.certificate, m_stranger.key);
        QVERIFY(trustedServer.isListening() && strangerServer.isListening());

        VantelSDK::DeploymentSettings::setValue("tls_ca_certificate", QString());
        ZivivodeUtils::configureSslDefaults();
        QCOMPARE(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
        // Refused before its certificate is in the settings, so the success further down comes
        // from the setting.
        QVERIFY(!connects(trustedServer.serverPort()));

        VantelSDK::DeploymentSettings::setValue("tls_ca_certificate",
                                                QString::fromLatin1(m_trusted.pem).remove('\n'));
        if (readAhead)
            ZivivodeUtils::prepareSslDefaults();
        ZivivodeUtils::configureSslDefaults();
        const QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        QCOMPARE(configuration.peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(configuration.caCertificates().contains(m_trusted.certificate));
        const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        // Checked first because first() must not be called on an empty list; the machine needs at
        // least one authority of its own.
        QVERIFY(!system.isEmpty());
        QVERIFY(configuration.caCertificates().contains(system.first()));

        QVERIFY(connects(trustedServer.serverPort()));
        // Refused under the same configuration that accepts the other server, so that success does
        // not come from verification being off.
        QVERIFY(!connects(strangerServer.serverPort()));

        // Made again, the list does not grow.
        const int count = configuration.caCertificates().size();
        ZivivodeUtils::configureSslDefaults();
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), count);
    }

    void unreadableCertificateIsNotTrusted()
    {
        ZivivodeTest::LogCapture log;
        VantelSDK::DeploymentSettings::setValue("tls_ca_certificate", "-----BEGIN CERTIFICATE-----garbage");
        // A fresh configuration has the mode AutoVerifyPeer, so the VerifyPeer found below was set
        // by configureSslDefaults() even though the certificate is unreadable.
        QSslConfiguration::setDefaultConfiguration(QSslConfiguration());
        ZivivodeUtils::configureSslDefaults();
        QCOMPARE(QSslConfiguration::defaultConfiguration().peerVerifyMode(), QSslSocket::VerifyPeer);
        QVERIFY(log.contains("The built-in certificate cannot be read"));
    }
};

QTEST_GUILESS_MAIN(TestSslDefaults)
#include "tst_ssldefaults.moc"
