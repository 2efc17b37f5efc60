// The reports the start-up sets out before its event loop runs: the start metrics and the upload of
// earlier runs' crash reports. They go from the event loop; a request to end by signal that comes
// before it ran sends none of them, also in the clean-up's wait for the session's last record. The
// end begins once per process, so that case runs in a process of its own.

#include "app/launcherend.h"
#include "app/quitsignalwatcher.h"
#include "app/startup.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "metrics/metricssender.h"
#include "startupfixture.h"
#include "system/crashreportuploader.h"
#include "testutils.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString MetricsPath = QStringLiteral("/zivivode_metrics");
const QString CrashReportsPath = QStringLiteral("/crash_reports");

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

quint32 now()
{
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}

} // namespace

class TestStartReports : public QObject
{
    Q_OBJECT

private:
    FakeBackend *m_backend = nullptr;
    QTemporaryDir m_reports;

    // The metrics records received, as "type" or "type:event_name".
    // The records the backend received, sorted: each goes in a request of its own, and requests on
    // parallel connections arrive in any order.
    QStringList records() const
    {
        QStringList list;
        for (const ZivivodeTest::FakeRequest &request : m_backend->requests("POST", MetricsPath)) {
            const QJsonObject record = QJsonDocument::fromJson(request.body).object();
            const QString event = record.value(QStringLiteral("event_name")).toString();
            list << record.value(QStringLiteral("type")).toString() + (event.isEmpty() ? QString() : QLatin1Char(':') + event);
        }
        list.sort();
        return list;
    }

    // An earlier run's crash report in the report folder; its folder.
    QString leaveReport(const QString &name) const
    {
        const QString report = m_reports.path() + QLatin1Char('/') + name;
        if (!QDir().mkpath(report) || !ZivivodeTest::writeFile(report + QStringLiteral("/report.txt"), "report"))
            return QString();
        return report;
    }

    std::unique_ptr<CrashReportUploader> uploader() const
    {
        return std::make_unique<CrashReportUploader>(
            m_reports.path(), m_backend->url(CrashReportsPath),
            CrashReportUploader::Identity{QStringLiteral("zivivode"), QStringLiteral("zivivode_win"), QStringLiteral("2.14.6")});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_reports.isValid());
        StartupFixture::nameApplication();
        m_backend = new FakeBackend(this);
        StartupFixture::initCore(StartupFixture::launcherConfig(), m_backend->port());
        MetricsSender::instance()->init(QLatin1String(StartupFixture::kProjectId), QLatin1String(StartupFixture::kLoginProjectId),
                                        m_backend->url(MetricsPath).toString());
        m_backend->expect("POST", MetricsPath, FakeReply::ok());
        m_backend->expect("POST", CrashReportsPath, FakeReply::ok());
    }

    void init() { m_backend->clearRequests(); }

    // Without a request to end, the event loop sends them all.
    void sentFromTheEventLoop()
    {
        settings()->setZivivodeFirstLaunch(true);
        const QString report = leaveReport(QStringLiteral("zivivode_win-1-1"));
        QVERIFY(!report.isEmpty());
        auto sender = uploader();
        sender->start();
        Startup::sendStartMetrics(now(), true);
        QVERIFY(m_backend->waitForRequests("POST", MetricsPath, 3));
        QCOMPARE(records(), (QStringList{QStringLiteral("event:zivivode_start_first_time"), QStringLiteral("event:zivivode_updated"),
                                         QStringLiteral("session_start")}));
        QVERIFY(!settings()->isFirstLaunch());
        QTRY_VERIFY_WITH_TIMEOUT(!sender->isRunning(), ZivivodeTest::EventTimeout);
        QCOMPARE(m_backend->requests("POST", CrashReportsPath).size(), 1);
        QVERIFY(!QFileInfo::exists(report));
    }

    // A request to end after they were set out, before the event loop ran: the launcher begins its
    // end, and its clean-up sends the session's last record, alone. The end is the process's: the
    // case runs in a process of its own.
    void noneAfterARequestToEnd()
    {
        if (ZivivodeTest::ranInOwnProcess())
            return;
        QVERIFY(QuitSignalWatcher::installHandlers());
        ZivivodeTest::LogCapture log;
        settings()->setZivivodeFirstLaunch(true);
        const QString report = leaveReport(QStringLiteral("zivivode_win-1-2"));
        QVERIFY(!report.isEmpty());
        auto sender = uploader();
        sender->start();
        Startup::sendStartMetrics(now(), false);
        ::raise(SIGTERM);
        // As the launcher does when its event loop would start.
        QVERIFY(LauncherEnd::hasBegun());
        LauncherEnd::instance()->begin(LauncherEnd::Cause::Signal);
        MetricsSender::instance()->sendSessionStopMetrics(now());
        QVERIFY(m_backend->waitForRequests("POST", MetricsPath, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!sender->isRunning(), ZivivodeTest::EventTimeout);
        QCOMPARE(records(), QStringList{QStringLiteral("session_stop")});
        QCOMPARE(m_backend->requests("POST", CrashReportsPath).size(), 0);
        QVERIFY(QFileInfo::exists(report + QStringLiteral("/report.txt")));
        // The first start's record was not sent: the next start is still the first.
        QVERIFY(settings()->isFirstLaunch());
        QVERIFY2(log.contains(QStringLiteral("Crash reports kept for the next start: the launcher is ending")),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestStartReports)
#include "tst_startreports.moc"
