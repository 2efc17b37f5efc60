#include "analytics/eventstracker.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "steam_api/steamapitesting.h"

#include "fakebackend.h"
#include "logcapture.h"
#include "testutils.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <ctime>
#include <memory>

using VantelSDK::DeploymentSettings;
using VantelSDK::EventsTracker;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const QString kEvents = QStringLiteral("/v1/events");
const QString kCollect = QStringLiteral("/collect");
const QString kCustom = QStringLiteral("/custom");
const QString kLogin = QStringLiteral("player@example.com");

QJsonObject jsonOf(const FakeRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QStringList typesOf(const QList<FakeRequest> &requests)
{
    QStringList types;
    for (const FakeRequest &request : requests)
        types << jsonOf(request).value(QStringLiteral("type")).toString();
    return types;
}

QString prettyOsName()
{
    for (const QString &path : {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}) {
        const QList<QByteArray> lines = ZivivodeTest::readFile(path).split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("PRETTY_NAME="))
                return QString::fromUtf8(line.mid(12)).remove(QLatin1Char('"'));
        }
    }
    return QStringLiteral("Linux");
}

QByteArray desktopEntry(const QByteArray &lines)
{
    return "[Desktop Entry]\nType=Application\n" + lines + "\n";
}

void setTimeZone(const QByteArray &zone)
{
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
}

} // namespace

class TestEventsTracker : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    std::unique_ptr<ZivivodeTest::LogCapture> m_logs;

    VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }

    QList<FakeRequest> gaHits() const { return m_backend->requests("POST", kCollect); }

    void writeBrowserFixture()
    {
        const QString root = QDir::currentPath() + QStringLiteral("/xdg");
        const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/share1:") + root + QStringLiteral("/share2")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", (root + QStringLiteral("/etc")).toUtf8());
        const QList<QPair<QString, QByteArray>> files = {
            {home + "/applications/local-browser.desktop",
             desktopEntry("Name=Local\\sBrowser\nMimeType=text/html;x-scheme-handler/http;")},
            {root + "/share1/applications/firefox-esr.desktop",
             desktopEntry("Name=Firefox ESR\nName[de]=Firefox ESR (de)\nMimeType=text/html;x-scheme-handler/http;")},
            {root + "/share1/applications/gimp.desktop", desktopEntry("Name=GIMP\nMimeType=image/png;")},
            {root + "/share1/applications/hidden.desktop",
             desktopEntry("Name=Hidden Browser\nHidden=true\nMimeType=x-scheme-handler/http;")},
            {root + "/share1/applications/removed.desktop",
             desktopEntry("Name=Removed Browser\nMimeType=x-scheme-handler/http;")},
            {root + "/share1/applications/link.desktop",
             "[Desktop Entry]\nType=Link\nName=Web Link\nMimeType=x-scheme-handler/http;\n"},
            {root + "/share2/applications/firefox-esr.desktop",
             desktopEntry("Name=Shadowed Firefox\nMimeType=x-scheme-handler/http;")},
            {root + "/share2/applications/chromium.desktop", desktopEntry("Name=Chromium")},
            {root + "/share2/applications/kde/konqueror.desktop",
             desktopEntry("Name=Konqueror\nMimeType=x-scheme-handler/http;")},
            {root + "/share2/applications/mimeapps.list",
             "[Added Associations]\nx-scheme-handler/http=chromium.desktop;\n"},
            {config + "/mimeapps.list", "[Removed Associations]\nx-scheme-handler/http=removed.desktop;\n"},
        };
        for (const auto &[path, content] : files)
            QVERIFY(ZivivodeTest::writeFile(path, content));
    }

    // Nothing a case logged carries the token or the user's login.
    void checkNoSecrets()
    {
        const QString token = DeploymentSettings::value(QStringLiteral("event_api_bearer_token"));
        const QStringList lines = m_logs->lines();
        for (const QString &line : lines) {
            QVERIFY2(!line.contains(token.section(QLatin1Char('.'), 1, 1)), qPrintable(line));
            QVERIFY2(!line.contains(token.section(QLatin1Char('.'), 2, 2)), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("Bearer"), Qt::CaseInsensitive), qPrintable(line));
            if (line.startsWith(QLatin1String("EventsTracker")) || line.startsWith(QLatin1String("GAnalytics"))
                || line.startsWith(QLatin1String("CustomAnalytics")))
                QVERIFY2(!line.contains(kLogin), qPrintable(line));
        }
    }

private slots:
    void initTestCase()
    {
        m_logs = std::make_unique<ZivivodeTest::LogCapture>();
        m_backend = new FakeBackend(this);
        const QString table = QStringLiteral("api_constants.json");
        QVERIFY(ZivivodeTest::writeFile(table, QJsonDocument(QJsonObject{{"event_tracking_send_url",
                                                                            m_backend->url(kEvents).toString()}})
                                                   .toJson()));
        QVERIFY(VantelSDK::VApplication::instance().urlsManager()->init(table));
        DeploymentSettings::setValue(QStringLiteral("ga_collect_url"), m_backend->url(kCollect).toString());
        settings()->setLogin(kLogin);
        settings()->setPublisherProjectId(7);
        settings()->setRegionCode(7, QStringLiteral("eu"));
        settings()->setLanguageCode(QStringLiteral("ru"));
        settings()->setUserId(QStringLiteral("u-42"));
        writeBrowserFixture();
    }

    void cleanup()
    {
        checkNoSecrets();
        m_logs->clear();
    }

    void init()
    {
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("POST", kEvents, FakeReply::ok());
        m_backend->expect("POST", kCollect, FakeReply::ok());
        m_backend->expect("POST", kCustom, FakeReply::ok());
    }

    void bearerTokenShape()
    {
        const QString token = DeploymentSettings::defaultValue(QStringLiteral("event_api_bearer_token"));
        QCOMPARE(token.size(), 223);
        const QStringList parts = token.split(QLatin1Char('.'));
        QCOMPARE(parts.size(), 3);
        for (const QString &part : parts)
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(part).hasMatch());
        const QJsonObject header = QJsonDocument::fromJson(QByteArray::fromBase64(
            parts.first().toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)).object();
        QCOMPARE(header.value("typ").toString(), QStringLiteral("JWT"));
    }

    void eventJson_data()
    {
        QTest::addColumn<QVariant>("props");
        QTest::addColumn<QString>("properties");
        QTest::newRow("map") << QVariant(QVariantMap{{"type", "banner"}, {"id", 12}})
                             << "{\n        \"id\": 12,\n        \"type\": \"banner\"\n    }";
        QTest::newRow("hash") << QVariant(QVariantHash{{"blockProcess", QStringList{"game.exe"}}})
                              << "{\n        \"blockProcess\": [\n            \"game.exe\"\n        ]\n    }";
        QTest::newRow("text gives {}") << QVariant(QStringLiteral("StartPage Event")) << "{\n    }";
        QTest::newRow("empty value gives {}") << QVariant() << "{\n    }";
        QTest::newRow("list gives {}") << QVariant(QVariantList{1, 2}) << "{\n    }";
    }

    void eventJson()
    {
        QFETCH(QVariant, props);
        QFETCH(QString, properties);
        EventsTracker tracker;
        QSignalSpy allSent(&tracker, &EventsTracker::allEventsSent);
        const QDateTime from = QDateTime::currentDateTimeUtc();
        tracker.trackVantelEvent(QStringLiteral("OpenNewsBanner"), props);
        const QDateTime to = QDateTime::currentDateTimeUtc();
        QVERIFY(m_backend->waitForRequests(1));
        const FakeRequest request = m_backend->requests().first();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"),
                 "Bearer " + DeploymentSettings::value(QStringLiteral("event_api_bearer_token")).toUtf8());

        const QJsonObject sent = jsonOf(request);
        const QString createdAt = sent.value("createdAt").toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"))
                     .match(createdAt)
                     .hasMatch(),
                 qPrintable(createdAt));
        const QDateTime created = QDateTime::fromString(createdAt, Qt::ISODateWithMs);
        QVERIFY(created >= from && created <= to); // UTC
        const qint64 datetime = sent.value("context").toObject().value("datetime").toVariant().toLongLong();
        QVERIFY(datetime >= from.toSecsSinceEpoch() && datetime <= to.toSecsSinceEpoch());

        const QString expected = QStringLiteral("{\n"
                                                "    \"context\": {\n"
                                                "        \"datetime\": %1,\n"
                                                "        \"locale\": \"ru\"\n"
                                                "    },\n"
                                                "    \"createdAt\": \"%2\",\n"
                                                "    \"properties\": %3,\n"
                                                "    \"traits\": {\n"
                                                "        \"login\": \"player@example.com\",\n"
                                                "        \"region\": \"eu\",\n"
                                                "        \"user_id\": \"u-42\"\n"
                                                "    },\n"
                                                "    \"type\": \"OpenNewsBanner\"\n"
                                                "}\n")
                                     .arg(datetime)
                                     .arg(createdAt, properties);
        QCOMPARE(QString::fromUtf8(request.body), expected);
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: ") + createdAt));
        QTRY_COMPARE(allSent.count(), 1);
    }

    // Oldest first, the next one only once the previous one is answered.
    void queueOrder()
    {
        // Each answer comes late: a request that arrives while an earlier one's answer is still
        // under way finds that connection busy beside its own.
        m_backend->expect("POST", kEvents, FakeReply::ok().delayed(200));
        EventsTracker tracker;
        QSignalSpy allSent(&tracker, &EventsTracker::allEventsSent);
        QList<int> busyAtArrival;
        connect(m_backend, &FakeBackend::requestReceived, this, [&] { busyAtArrival << m_backend->busyConnectionCount(); });
        for (const char *type : {"A", "B", "C"})
            tracker.trackVantelEvent(QLatin1String(type), QVariant());
        QVERIFY(m_backend->waitForRequests(3));
        disconnect(m_backend, &FakeBackend::requestReceived, this, nullptr);
        QCOMPARE(typesOf(m_backend->requests()), (QStringList{"A", "B", "C"}));
        QCOMPARE(busyAtArrival, (QList<int>{1, 1, 1}));
        QTRY_COMPARE(allSent.count(), 1);
    }

    // A failed event is logged and dropped; the next one leaves at once.
    void failureMovesOn_data()
    {
        QTest::addColumn<FakeReply>("failure");
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << FakeReply::withStatus(500) << 500;
        QTest::newRow("forbidden") << FakeReply::withStatus(403) << 403;
        QTest::newRow("redirect") << FakeReply::redirect(302, "http://127.0.0.1:1/x") << 302;
        QTest::newRow("no answer within the transfer time-out") << FakeReply::noAnswer() << 0;
    }

    void failureMovesOn()
    {
        QFETCH(FakeReply, failure);
        QFETCH(int, status);
        m_backend->expect("POST", kEvents, {failure, FakeReply::ok()});
        m_logs->clear();
        EventsTracker tracker;
        tracker.setTransferTimeout(200);
        QSignalSpy allSent(&tracker, &EventsTracker::allEventsSent);
        tracker.trackVantelEvent(QStringLiteral("A"), QVariant());
        tracker.trackVantelEvent(QStringLiteral("B"), QVariant());
        QTRY_COMPARE(allSent.count(), 1);
        QTest::qWait(100);
        QCOMPARE(typesOf(m_backend->requests()), (QStringList{"A", "B"}));
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Send event failed!")));
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Error msg: ")));
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Status: %1").arg(status)));
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Event successfully sent!")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(tracker.findChildren<QNetworkReply *>().size(), 0); // every answered reply released
    }

    void steamUserEvent_data()
    {
        QTest::addColumn<bool>("steamRunning");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QJsonArray>("dlc");
        // The 128-byte buffer cuts the long name before the character that no longer fits.
        const QJsonArray dlcs{QJsonObject{{"id", 480001}, {"name", "Soundtrack"}},
                              QJsonObject{{"id", 480002}, {"name", QString(120, QLatin1Char('a')) + "\u00e9\u00e9\u00e9"}}};
        QTest::newRow("without Steam, five hours west") << false << QByteArray("EST5") << -300 << QJsonArray();
        QTest::newRow("with Steam, UTC+5:30") << true << QByteArray("IST-5:30") << 330 << dlcs;
    }

    void steamUserEvent()
    {
        QFETCH(bool, steamRunning);
        QFETCH(QByteArray, zone);
        QFETCH(int, offset);
        QFETCH(QJsonArray, dlc);
        const std::string longName = std::string(120, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9";
        SteamApiTesting::setDlcs({{480001, "Soundtrack", true}, {480002, longName, false}});
        SteamApiTesting::setClientRunning(steamRunning);
        QCOMPARE(SteamApi::init(), steamRunning);
        setTimeZone(zone);
        EventsTracker tracker;
        tracker.sendSteamEvent();
        setTimeZone(QByteArray());
        SteamApiTesting::setClientRunning(false);
        QVERIFY(m_backend->waitForRequests(1));

        const QJsonObject sent = jsonOf(m_backend->requests().first());
        QCOMPARE(sent.value("type").toString(), QStringLiteral("SteamUserEvent"));
        QCOMPARE(sent.value("traits").toObject(),
                 (QJsonObject{{"user_id", "u-42"}, {"region", "eu"}, {"login", kLogin}}));
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QJsonObject expected{
            {"os", prettyOsName()},
            {"resolution", QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height())},
            {"lang", "en_US"},
            {"browsers", "Chromium , Firefox ESR , Konqueror , Local Browser "},
            {"fonts", QFontDatabase().families().join(QStringLiteral(", "))},
            {"timezone", offset},
            {"dlc", dlc},
        };
        QCOMPARE(sent.value("properties").toObject(), expected);
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: Start sending steam info event")));
    }

    // Events reach the trackers with the common values; the launcher tracker has no id here.
    void forwardingToTrackers()
    {
        EventsTracker tracker;
        settings()->setUserId(QStringLiteral("u-42")); // reaches the trackers through the settings store
        tracker.initGTracking(QString(), QStringLiteral("UA-P"), QStringLiteral("false"), QStringLiteral("77"));
        tracker.initCustomAnalyticsTracking(
            {{"Url", m_backend->url(kCustom).toString()}, {"sendIntervalMsec", 1000}});

        tracker.trackEvent(QStringLiteral("Game"), QStringLiteral("Launch"), QStringLiteral("Play"));
        QVERIFY(m_backend->waitForRequests("POST", kCollect, 2)); // the session start, then the event
        const QUrlQuery event(QString::fromUtf8(gaHits().at(1).body));
        QStringList keys;
        const auto items = event.queryItems();
        for (const auto &item : items)
            keys << item.first;
        QCOMPARE(keys, (QStringList{"v", "tid", "cid", "uid", "t", "ul", "cd1", "cd2", "cd3", "vp", "sr", "an", "av",
                                    "ec", "ea", "el", "datetime", "locale", "login", "region", "user_id", "qt"}));
        const QList<QPair<QString, QString>> values = {
            {"tid", "UA-P"}, {"uid", "u-42"}, {"t", "event"}, {"cd1", settings()->platform()}, {"cd2", "false"},
            {"cd3", "77"},   {"ec", "Game"},  {"ea", "Play"}, {"el", "Launch"},                 {"locale", "ru"},
            {"login", kLogin}, {"region", "eu"}, {"user_id", "u-42"}};
        for (const auto &[key, value] : values)
            QCOMPARE(event.queryItemValue(key, QUrl::FullyDecoded), value);
        QCOMPARE(QUrlQuery(QString::fromUtf8(gaHits().at(0).body)).queryItemValue("ea"), QStringLiteral("Start"));

        // A screen view waits for the tracker's tick; a repeated screen is sent once.
        QTest::qWait(200); // the event's answer ends the tracker's chain of posts
        tracker.trackScreen(QStringLiteral("Home screen"));
        tracker.trackScreen(QStringLiteral("Home screen"));
        QTest::qWait(300);
        QCOMPARE(gaHits().size(), 2);
        tracker.trackEvent(QStringLiteral("UI Event"), QString(), QStringLiteral("Click"));
        QVERIFY(m_backend->waitForRequests("POST", kCollect, 4));
        QCOMPARE(QUrlQuery(QString::fromUtf8(gaHits().at(2).body)).queryItemValue("t"), QStringLiteral("screenview"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(gaHits().at(2).body)).queryItemValue("cd", QUrl::FullyDecoded),
                 QStringLiteral("Home screen"));
        for (const FakeRequest &hit : gaHits())
            QCOMPARE(QUrlQuery(QString::fromUtf8(hit.body)).queryItemValue("tid"), QStringLiteral("UA-P"));

        QVERIFY(m_backend->waitForRequests("POST", kCustom, 3, ZivivodeTest::EventTimeout));
        QStringList custom;
        const QList<FakeRequest> customRequests = m_backend->requests("POST", kCustom);
        for (const FakeRequest &request : customRequests)
            custom << jsonOf(request).value("EventName").toString();
        QCOMPARE(custom, (QStringList{"Game: Play", "Home screen", "UI Event: Click"}));
        QCOMPARE(gaHits().size(), 4);
    }

    void callsFromAnotherThread()
    {
        EventsTracker tracker;
        QThread *worker = QThread::create([&tracker] {
            tracker.initGTracking(QStringLiteral("UA-L"), QString(), QStringLiteral("false"), QStringLiteral("7"));
            tracker.trackEvent(QStringLiteral("Error"), QStringLiteral("ExtractAction"), QStringLiteral("Unpacking error"));
            tracker.trackVantelEvent(QStringLiteral("UnpackingBlockedFileError"),
                                     QVariantMap{{"blockProcess", QStringList{"game.exe"}}});
            tracker.sendSteamEvent();
        });
        worker->start();
        QVERIFY(worker->wait(ZivivodeTest::EventTimeout));
        delete worker;
        QVERIFY(m_backend->waitForRequests("POST", kEvents, 2));
        QCOMPARE(typesOf(m_backend->requests("POST", kEvents)), (QStringList{"UnpackingBlockedFileError", "SteamUserEvent"}));
        QCOMPARE(jsonOf(m_backend->requests("POST", kEvents).first()).value("properties").toObject(),
                 (QJsonObject{{"blockProcess", QJsonArray{"game.exe"}}}));
        QVERIFY(m_backend->waitForRequests("POST", kCollect, 2));
        const QUrlQuery event(QString::fromUtf8(gaHits().at(1).body));
        QCOMPARE(event.queryItemValue("tid"), QStringLiteral("UA-L"));
        QCOMPARE(event.queryItemValue("ea", QUrl::FullyDecoded), QStringLiteral("Unpacking error"));
        QCOMPARE(event.queryItemValue("el"), QStringLiteral("ExtractAction"));
        QCOMPARE(tracker.thread(), QThread::currentThread());
    }

    void quitSendsTheSessionsEnd_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("endpoint answers") << true;
        QTest::newRow("endpoint never answers") << false;
    }

    // The process-wide tracker is never destroyed, so the session ends when the application
    // quits; the quit waits for it, but not for ever. The quitting thread dispatches nothing while
    // it waits (a further quit request would cut the rest of the clean-up short), so the collect
    // endpoint runs on a thread of its own here, as a remote one would.
    void quitSendsTheSessionsEnd()
    {
        QFETCH(bool, answered);
        // The collect endpoint on a thread of its own, for the test's whole scope.
        struct ThreadedBackend
        {
            QThread thread;
            QObject context;
            FakeBackend *backend = nullptr;
            explicit ThreadedBackend(const FakeReply &reply)
            {
                thread.start();
                context.moveToThread(&thread);
                QMetaObject::invokeMethod(&context, [this, reply] {
                    backend = new FakeBackend;
                    backend->expect("POST", kCollect, reply);
                }, Qt::BlockingQueuedConnection);
            }
            ~ThreadedBackend()
            {
                QMetaObject::invokeMethod(&context, [this] { delete backend; }, Qt::BlockingQueuedConnection);
                thread.quit();
                thread.wait();
            }
        } collect(answered ? FakeReply::ok() : FakeReply::noAnswer());
        DeploymentSettings::setValue(QStringLiteral("ga_collect_url"), collect.backend->url(kCollect).toString());
        const auto restore = qScopeGuard([this] {
            DeploymentSettings::setValue(QStringLiteral("ga_collect_url"), m_backend->url(kCollect).toString());
        });

        EventsTracker tracker;
        tracker.initGTracking(QStringLiteral("UA-L"), QStringLiteral("UA-P"), QStringLiteral("false"), QStringLiteral("7"));
        QElapsedTimer timer;
        timer.start();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        const qint64 elapsed = timer.elapsed();

        // The session starts went out at configuration; each tracker's end follows, even while a
        // start still waits for its answer.
        QStringList ended;
        const QList<FakeRequest> hits = collect.backend->requests("POST", kCollect);
        for (const FakeRequest &hit : hits) {
            const QUrlQuery query(QString::fromUtf8(hit.body));
            if (query.queryItemValue("ea") == QStringLiteral("End")) {
                QCOMPARE(query.queryItemValue("sc"), QStringLiteral("end"));
                ended << query.queryItemValue("tid");
            }
        }
        ended.sort();
        QCOMPARE(ended, (QStringList{"UA-L", "UA-P"}));
        // How the quit's wait ended, as the tracker tells it: answered, it ended on the answers;
        // unanswered, on the sender's own wait of two seconds, sat out once, not on the quit
        // giving up on the sender.
        QVERIFY2(!m_logs->contains(QStringLiteral("not waiting longer")), qPrintable(m_logs->lines().join('\n')));
        if (answered) {
            QVERIFY2(m_logs->contains(QStringLiteral("EventsTracker: Session ended in")), qPrintable(m_logs->lines().join('\n')));
        } else {
            QVERIFY2(m_logs->contains(QStringLiteral("EventsTracker: The session's end was not sent within 2000 ms")),
                     qPrintable(m_logs->lines().join('\n')));
            QVERIFY2(elapsed >= 1900, qPrintable(QString::number(elapsed)));
        }
    }

    // The clients log what they send and what fails, and none of it carries the token or the
    // user's login (checked after every case too, in cleanup()).
    void logsCarryNoSecrets()
    {
        m_backend->expect("POST", kEvents, {FakeReply::withStatus(500), FakeReply::ok()});
        EventsTracker tracker;
        QSignalSpy allSent(&tracker, &EventsTracker::allEventsSent);
        tracker.trackVantelEvent(QStringLiteral("A"), QVariant());
        tracker.trackVantelEvent(QStringLiteral("B"), QVariant());
        QTRY_COMPARE(allSent.count(), 1);
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Send event failed!")));
        QVERIFY(m_logs->contains(QStringLiteral("EventsTracker: [EventsTracker]: Event successfully sent!")));
        checkNoSecrets();
    }
};

int main(int argc, char **argv)
{
    // The events carry the system locale; make it a real one.
    qputenv("LC_ALL", "en_US.UTF-8");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationName(QStringLiteral("zivivode"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.14.6"));
    TestEventsTracker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventstracker.moc"
