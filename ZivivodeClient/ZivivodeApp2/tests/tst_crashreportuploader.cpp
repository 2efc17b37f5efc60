// The crash reports of earlier runs, made by real crashing children, sent to a fake crash-report
// service: one request per report, removed once accepted or refused for good, kept when the
// service fails, does not answer or refuses for a reason other than the report.

#include "system/crashreportuploader.h"

#include "democrashreports.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "testutils.h"

#include <QDir>
#include <QNetworkProxy>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using ZivivodeTest::DemoCrashReports;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

class TestCrashReportUploader : public QObject
{
    Q_OBJECT

private:
    static QString folder()
    {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports/zivivode");
    }

    static QStringList reports()
    {
        return QDir(folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A report of a real crash of the probe; its folder's name.
    static QString crash(const QString &mode)
    {
        const QStringList before = reports();
        QProcess probe;
        probe.start(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/crashprobe"), {mode});
        if (!probe.waitForFinished(ZivivodeTest::EventTimeout) || probe.exitStatus() != QProcess::CrashExit)
            return QString();
        for (const QString &report : reports()) {
            if (!before.contains(report))
                return report;
        }
        return QString();
    }

    std::unique_ptr<CrashReportUploader> uploader(const FakeBackend &service) const
    {
        return uploader(service.url(DemoCrashReports::path()));
    }

    // A service that answers is given the tests' whole wait, however busy the machine; only one
    // that never answers gets a short time-out.
    std::unique_ptr<CrashReportUploader> uploader(const QUrl &service, int timeoutMs = ZivivodeTest::EventTimeout) const
    {
        CrashReportUploader::Identity identity {QStringLiteral("zivivode"), QStringLiteral("zivivode_win"),
                                                QStringLiteral("2.14.6")};
        auto sender = std::make_unique<CrashReportUploader>(folder(), service, identity);
        sender->setRetryDelay(10);
        sender->setTimeout(timeoutMs);
        return sender;
    }

    static bool runToEnd(CrashReportUploader &sender)
    {
        QSignalSpy finished(&sender, &CrashReportUploader::finished);
        sender.start();
        return finished.wait(ZivivodeTest::EventTimeout) && !sender.isRunning();
    }

private slots:
    void init()
    {
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports")).removeRecursively();
    }

    // Each report is one request with the report's files; accepted reports are removed, a report
    // still being written is left alone.
    void acceptedReportsAreRemoved()
    {
        const QString segv = crash(QStringLiteral("segv"));
        const QString abort = crash(QStringLiteral("abort"));
        QVERIFY(!segv.isEmpty() && !abort.isEmpty());
        const QString reportText = QString::fromUtf8(ZivivodeTest::readFile(folder() + QLatin1Char('/') + segv + QStringLiteral("/report.txt")));
        QVERIFY(QDir().mkpath(folder() + QStringLiteral("/.zivivode_win-1-1")));

        FakeBackend service;
        DemoCrashReports::installRoutes(&service);
        auto sender = uploader(service);
        QSignalSpy sent(sender.get(), &CrashReportUploader::reportSent);
        QVERIFY(runToEnd(*sender));
        QCOMPARE(sent.size(), 2);

        const auto requests = service.requests("POST", DemoCrashReports::path());
        QCOMPARE(requests.size(), 2);
        QList<DemoCrashReports::Part> parts;
        QVERIFY(DemoCrashReports::parse(requests.at(0), &parts));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("database")), QByteArray("zivivode"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("application")), QByteArray("zivivode_win"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("version")), QByteArray("2.14.6"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("report_id")), segv.toUtf8());
        QStringList files;
        QStringList attachments;
        for (const DemoCrashReports::Part &part : qAsConst(parts)) {
            if (part.name == QLatin1String("attachment"))
                attachments << part.fileName;
            else if (!part.fileName.isEmpty())
                files << part.name + QLatin1Char(':') + part.fileName;
        }
        QCOMPARE(files, (QStringList{QStringLiteral("backtrace:backtrace.txt"), QStringLiteral("maps:maps.txt"),
                                     QStringLiteral("report:report.txt")}));
        // The probe's log, the one file the report attached.
        QCOMPARE(attachments.size(), 1);
        QVERIFY(reportText.contains(QLatin1Char('/') + attachments.first() + QLatin1Char('\n')));
        QCOMPARE(QString::fromUtf8(DemoCrashReports::field(parts, QStringLiteral("report"))), reportText);
        QVERIFY(reportText.contains(QLatin1String("signal: 11 SIGSEGV")));
        QVERIFY(DemoCrashReports::field(parts, QStringLiteral("attachment")).contains("probe before crash segv"));
        QVERIFY(DemoCrashReports::describe(requests.at(1)).contains(QLatin1String("signal 6 SIGABRT")));

        QCOMPARE(reports(), QStringList{QStringLiteral(".zivivode_win-1-1")});
    }

    // A failing service, or one that asks to come back later: each report is tried MaxTries times
    // and stays. One that never answers: the first report's tries end the round, and every report
    // stays for the next start. An answer about the way to the service rather than the report (its
    // address, access, a proxy's sign-in) ends the round at once, and every report stays.
    void failedReportsStay_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("viaProxy");
        QTest::addColumn<int>("requests");
        const int everyTry = 2 * CrashReportUploader::MaxTries;
        QTest::newRow("refusing") << FakeReply::withStatus(503) << false << everyTry;
        QTest::newRow("request time-out") << FakeReply::withStatus(408) << false << everyTry;
        QTest::newRow("too many requests") << FakeReply::withStatus(429) << false << everyTry;
        QTest::newRow("never answering") << FakeReply::noAnswer() << false << CrashReportUploader::MaxTries;
        QTest::newRow("unauthorized") << FakeReply::withStatus(401) << false << 1;
        QTest::newRow("forbidden") << FakeReply::withStatus(403) << false << 1;
        QTest::newRow("not found") << FakeReply::withStatus(404) << false << 1;
        QTest::newRow("method not allowed") << FakeReply::withStatus(405) << false << 1;
        QTest::newRow("gone") << FakeReply::withStatus(410) << false << 1;
        QTest::newRow("proxy sign-in from the service") << FakeReply::withStatus(407) << false << 1;
        QTest::newRow("proxy sign-in from a proxy")
            << FakeReply::withStatus(407).header("Proxy-Authenticate", "Basic realm=\"office\"") << true << 1;
    }

    void failedReportsStay()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, viaProxy);
        QFETCH(int, requests);
        const QString first = crash(QStringLiteral("segv"));
        const QString second = crash(QStringLiteral("fpe"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        FakeBackend service;
        FakeBackend proxy;
        FakeBackend &answering = viaProxy ? proxy : service;
        answering.expect("POST", DemoCrashReports::path(), reply);
        // Loopback addresses bypass a proxy: the service gets a name only the proxy would resolve.
        if (viaProxy)
            QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                             quint16(proxy.url(QStringLiteral("/")).port())));
        const QUrl address = viaProxy ? QUrl(QStringLiteral("http://crash-reports.example.test") + DemoCrashReports::path())
                                      : service.url(DemoCrashReports::path());
        auto sender = uploader(address, reply.kind == FakeReply::NoAnswer ? 500 : ZivivodeTest::EventTimeout);
        QSignalSpy kept(sender.get(), &CrashReportUploader::reportKept);
        const bool ended = runToEnd(*sender);
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
        QVERIFY(ended);
        QCOMPARE(answering.requests("POST", DemoCrashReports::path()).size(), requests);
        QCOMPARE(kept.size(), 2);
        QCOMPARE((QStringList{kept.at(0).at(0).toString(), kept.at(1).at(0).toString()}), (QStringList{first, second}));
        QCOMPARE(reports(), (QStringList{first, second}));

        // The next start sends them.
        DemoCrashReports::installRoutes(&service);
        auto next = uploader(service);
        QVERIFY(runToEnd(*next));
        QVERIFY(reports().isEmpty());
    }

    // A report the service refuses for good, for what the report is, is sent once and removed, with
    // one line that says so; the next report is still sent.
    void refusedReportsAreRemoved_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("bad request") << 400;
        QTest::newRow("too large") << 413;
        QTest::newRow("unsupported media type") << 415;
        QTest::newRow("unprocessable content") << 422;
    }

    void refusedReportsAreRemoved()
    {
        QFETCH(int, status);
        const QString first = crash(QStringLiteral("segv"));
        const QString second = crash(QStringLiteral("fpe"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());

        FakeBackend service;
        service.expect("POST", DemoCrashReports::path(), FakeReply::withStatus(status));
        auto sender = uploader(service);
        QSignalSpy refused(sender.get(), &CrashReportUploader::reportRefused);
        QSignalSpy kept(sender.get(), &CrashReportUploader::reportKept);
        ZivivodeTest::LogCapture log;
        QVERIFY(runToEnd(*sender));
        QCOMPARE(service.requests("POST", DemoCrashReports::path()).size(), 2);
        QCOMPARE((QStringList{refused.at(0).at(0).toString(), refused.at(1).at(0).toString()}), (QStringList{first, second}));
        QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("HTTP %1").arg(status));
        QVERIFY(kept.isEmpty());
        QVERIFY(reports().isEmpty());
        for (const QString &report : {first, second}) {
            const QStringList lines = log.linesContaining(report);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(QStringLiteral("refused by the service (HTTP %1); removed").arg(status)),
                     qPrintable(lines.first()));
        }

        // Nothing is left for the next start.
        auto next = uploader(service);
        QVERIFY(runToEnd(*next));
        QCOMPARE(service.requests("POST", DemoCrashReports::path()).size(), 2);
    }

    // Another launcher is sending them: this one leaves them.
    void oneSenderAtATime()
    {
        QVERIFY(!crash(QStringLiteral("segv")).isEmpty());
        VantelSDK::ProcessLock other(folder() + QStringLiteral("/.sending.lock"));
        QVERIFY(other.tryLock() == VantelSDK::ProcessLock::Result::Taken);
        FakeBackend service;
        DemoCrashReports::installRoutes(&service);
        auto sender = uploader(service);
        QVERIFY(runToEnd(*sender));
        QCOMPARE(service.requestCount(), 0);
        QCOMPARE(reports().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCrashReportUploader)
#include "tst_crashreportuploader.moc"
