#include "config/deploymentsettings.h"
#include "logging/awssigv4signer.h"
#include "logging/logscollector.h"

#include "fakebackend.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::AwsSigV4Signer;
using VantelSDK::LogsCollector;
using VantelSDK::LogsCollectorSettings;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const QByteArray kKeyId("AKIAIOSFODNN7EXAMPLE");
const QByteArray kSecret("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY");

// What the storage service does with a request: rebuilds the canonical request from what arrived
// and checks the signature. Returns an empty text when it holds, else the reason.
QString checkSignature(const FakeRequest &request)
{
    const QRegularExpression form(QStringLiteral("^AWS4-HMAC-SHA256 Credential=([^/]+)/(\\d{8})/([^/]+)/s3/aws4_request,"
                                                 "SignedHeaders=([a-z0-9;-]+),Signature=([0-9a-f]{64})$"));
    const auto match = form.match(QString::fromLatin1(request.header("Authorization")));
    if (!match.hasMatch())
        return QStringLiteral("malformed Authorization: ") + QString::fromLatin1(request.header("Authorization"));
    if (match.captured(1).toLatin1() != kKeyId || match.captured(3) != QLatin1String("eu-west-3"))
        return QStringLiteral("wrong credential scope");
    const QByteArray amzDate = request.header("x-amz-date");
    const QDateTime when = QDateTime::fromString(QString::fromLatin1(amzDate), QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (!when.isValid() || qAbs(QDateTime(when.date(), when.time(), Qt::UTC).secsTo(QDateTime::currentDateTimeUtc())) > 300)
        return QStringLiteral("stale or missing x-amz-date");
    if (amzDate.left(8) != match.captured(2).toLatin1())
        return QStringLiteral("date and scope differ");

    const QStringList signedHeaders = match.captured(4).split(QLatin1Char(';'));
    for (const char *required : {"host", "x-amz-content-sha256", "x-amz-date"}) {
        if (!signedHeaders.contains(QLatin1String(required)))
            return QStringLiteral("unsigned header ") + QLatin1String(required);
    }
    QByteArray canonicalHeaders;
    for (const QString &name : signedHeaders)
        canonicalHeaders += name.toLatin1() + ':' + request.header(name.toLatin1()).simplified() + '\n';
    const QByteArray canonicalRequest = request.method + '\n' + request.path.toLatin1() + '\n' + request.query.toLatin1()
        + '\n' + canonicalHeaders + '\n' + match.captured(4).toLatin1() + '\n' + request.header("x-amz-content-sha256");
    const QByteArray stringToSign = "AWS4-HMAC-SHA256\n" + amzDate + '\n' + amzDate.left(8) + "/eu-west-3/s3/aws4_request\n"
        + AwsSigV4Signer::sha256Hex(canonicalRequest);
    const QByteArray key = AwsSigV4Signer::signingKey(kSecret, amzDate.left(8), "eu-west-3", "s3");
    if (AwsSigV4Signer::hmacSha256(key, stringToSign).toHex() != match.captured(5).toLatin1())
        return QStringLiteral("signature mismatch");
    return QString();
}

// Captures the messages of the "LogsCollector" category.
QStringList g_messages;
void captureMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "LogsCollector")
        g_messages.append(QStringLiteral("%1 %2").arg(type == QtCriticalMsg ? "CRITICAL" : type == QtInfoMsg ? "INFO" : "OTHER", message));
}

} // namespace

class TestLogsCollector : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    QStringList m_signatureProblems;

    LogsCollectorSettings validSettings() const
    {
        LogsCollectorSettings s;
        s.logFilePath = QStringLiteral("logs/05.03.24.txt");
        s.awsAccessKeyId = QString::fromLatin1(kKeyId);
        s.awsSecretAccessKey = QString::fromLatin1(kSecret);
        s.awsBucket = QStringLiteral("launcher-logs");
        s.awsRegion = QStringLiteral("eu-west-3");
        s.tempPath = QStringLiteral("copies");
        s.keyPrefix = QStringLiteral("zivivode/");
        return s;
    }

private slots:
    void initTestCase()
    {
        m_backend = new FakeBackend(this);
        m_backend->handle("PUT", "/launcher-logs/*", [this](const FakeRequest &request) {
            const QString problem = checkSignature(request);
            if (!problem.isEmpty()) {
                m_signatureProblems.append(problem);
                return FakeReply::withStatus(403, "SignatureDoesNotMatch");
            }
            return FakeReply::ok();
        });
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"),
                                                QStringLiteral("http://127.0.0.1:%1/{bucket}").arg(m_backend->port()));
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("logs/05.03.24.txt"), "line 1\nline 2 \xc3\xa9\n"));
        QDir().mkpath(QStringLiteral("copies"));
    }

    void init()
    {
        m_backend->clearRequests();
        m_signatureProblems.clear();
        g_messages.clear();
    }

    void incompleteSettings_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("log file") << QStringList{"logFilePath"} << QStringLiteral("Setup failed. Logs file path empty.");
        QTest::newRow("key id") << QStringList{"awsAccessKeyId"} << QStringLiteral("Setup failed. Aws access key id is empty.");
        QTest::newRow("secret") << QStringList{"awsSecretAccessKey"}
                                << QStringLiteral("Setup failed. Aws secret access key is empty.");
        QTest::newRow("bucket") << QStringList{"awsBucket"} << QStringLiteral("Setup failed. Aws bucket name is empty.");
        QTest::newRow("region") << QStringList{"awsRegion"} << QStringLiteral("Setup failed. Aws region is empty.");
        QTest::newRow("bucket and region: bucket only")
            << QStringList{"awsRegion", "awsBucket"} << QStringLiteral("Setup failed. Aws bucket name is empty.");
    }

    void incompleteSettings()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, message);
        LogsCollectorSettings s = validSettings();
        for (const QString &field : emptied) {
            QString *value = field == QLatin1String("logFilePath") ? &s.logFilePath
                : field == QLatin1String("awsAccessKeyId")         ? &s.awsAccessKeyId
                : field == QLatin1String("awsSecretAccessKey")     ? &s.awsSecretAccessKey
                : field == QLatin1String("awsBucket")              ? &s.awsBucket
                                                                   : &s.awsRegion;
            value->clear();
        }
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        LogsCollector collector(s);
        qInstallMessageHandler(previous);
        QCOMPARE(g_messages, QStringList{QStringLiteral("CRITICAL ") + message});
        QVERIFY(!collector.ready());
        collector.collectLog();
        QTest::qWait(300);
        QCOMPARE(m_backend->requestCount(), 0);
    }

    // The signed PUT carries a copy of the file under the key prefix and the time stamp; the copy
    // goes away afterwards.
    void upload()
    {
        LogsCollectorSettings s = validSettings();
        s.keyPrefix = QStringLiteral("zivivode/a/b/c");
        LogsCollector collector(s);
        QVERIFY(collector.ready());
        QSignalSpy collected(&collector, &LogsCollector::logCollected);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        collector.collectLog();
        QVERIFY(collected.wait(ZivivodeTest::EventTimeout));
        const qint64 after = QDateTime::currentMSecsSinceEpoch();

        QCOMPARE(m_signatureProblems, QStringList());
        const auto requests = m_backend->requests();
        QCOMPARE(requests.size(), 1);
        const FakeRequest &put = requests.first();
        QVERIFY2(put.path.startsWith(QLatin1String("/launcher-logs/zivivode/a/b/c/")), qPrintable(put.path));
        const qint64 stamp = put.path.section(QLatin1Char('/'), -1).toLongLong();
        QVERIFY(stamp >= before && stamp <= after);
        QCOMPARE(put.body, QByteArray("line 1\nline 2 \xc3\xa9\n"));
        QCOMPARE(put.header("Content-Type"), QByteArray("text/plain"));
        QCOMPARE(put.header("x-amz-content-sha256"), QByteArray("UNSIGNED-PAYLOAD"));
        QCOMPARE(collected.first().first().toString(), m_backend->url(put.path).toString(QUrl::FullyEncoded));
        QCOMPARE(QDir(QStringLiteral("copies")).entryList(QDir::Files), QStringList());
    }

    // Key parts with blanks, "+" and "@" arrive encoded exactly as they were signed.
    void keyNeedingEncoding()
    {
        LogsCollector collector(validSettings());
        collector.setKeyPrefix(QStringLiteral("zivivode/Failed getlist 2/42/me+you@example.com"));
        QSignalSpy collected(&collector, &LogsCollector::logCollected);
        collector.collectLog();
        QVERIFY(collected.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(m_signatureProblems, QStringList());
        QVERIFY2(m_backend->requests().first().path.startsWith(
                     QLatin1String("/launcher-logs/zivivode/Failed%20getlist%202/42/me%2Byou%40example.com/")),
                 qPrintable(m_backend->requests().first().path));
        QVERIFY(!collected.first().first().toString().isEmpty());
    }

    void defaultsForTempFolderAndPrefix()
    {
        LogsCollectorSettings s = validSettings();
        s.tempPath.clear();
        s.keyPrefix.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        LogsCollector collector(s);
        qInstallMessageHandler(previous);
        const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        QCOMPARE(g_messages, (QStringList{QStringLiteral("INFO Temp path in settings is empty."),
                                          QStringLiteral("INFO Using %1 as temp path.").arg(temp),
                                          QStringLiteral("INFO Aws key is empty."),
                                          QStringLiteral("INFO Using default key: logs_collector/")}));
        QSignalSpy collected(&collector, &LogsCollector::logCollected);
        collector.collectLog();
        QVERIFY(collected.wait(ZivivodeTest::EventTimeout));
        QVERIFY(m_backend->requests().first().path.startsWith(QLatin1String("/launcher-logs/logs_collector/")));
        QCOMPARE(QDir(temp).entryList({QStringLiteral("*.txt")}, QDir::Files), QStringList());
    }

    // A refused upload or a missing file ends with an empty link; nothing stays behind.
    void failuresEndWithEmptyLink_data()
    {
        QTest::addColumn<QString>("logFile");
        QTest::addColumn<int>("requests");
        QTest::newRow("refused by storage") << QStringLiteral("logs/05.03.24.txt") << 1;
        QTest::newRow("log file missing") << QStringLiteral("logs/missing.txt") << 0;
    }

    void failuresEndWithEmptyLink()
    {
        QFETCH(QString, logFile);
        QFETCH(int, requests);
        LogsCollectorSettings s = validSettings();
        s.awsRegion = QStringLiteral("us-east-1"); // the storage expects eu-west-3: signature refused
        s.logFilePath = logFile;
        LogsCollector collector(s);
        QSignalSpy collected(&collector, &LogsCollector::logCollected);
        collector.collectLog();
        QVERIFY(collected.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(collected.first().first().toString(), QString());
        QCOMPARE(m_backend->requestCount(), requests);
        QCOMPARE(QDir(QStringLiteral("copies")).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestLogsCollector)
#include "tst_logscollector.moc"
