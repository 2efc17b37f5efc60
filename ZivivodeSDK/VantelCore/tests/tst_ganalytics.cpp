#include "analytics/ganalytics.h"
#include "config/deploymentsettings.h"

#include "fakebackend.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const QString kCollect = QStringLiteral("/collect");
const QString kTrackingId = QStringLiteral("UA-7-1");

enum Hit { ScreenView, EventBare, EventFull, ExceptionFatal, ExceptionNotFatal, SessionStart, SessionEnd, Reserved };

QString sha1(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString passwdName()
{
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The body without its trailing "&qt=<ms>", which must be there and last.
QString withoutQueueTime(const QByteArray &body, qint64 *queueTime = nullptr)
{
    const QString text = QString::fromUtf8(body);
    const int at = text.lastIndexOf(QStringLiteral("&qt="));
    if (at < 0)
        return QStringLiteral("<no qt>");
    bool ok = false;
    const qint64 qt = text.mid(at + 4).toLongLong(&ok);
    if (!ok)
        return QStringLiteral("<bad qt>");
    if (queueTime)
        *queueTime = qt;
    return text.left(at);
}

QString screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height())
                  : QStringLiteral("unknown");
}

// PRETTY_NAME of the machine's os-release file.
QString prettyOsName()
{
    for (const QString &path : {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("PRETTY_NAME="))
                return QString::fromUtf8(line.mid(12)).remove(QLatin1Char('"'));
        }
    }
    return QStringLiteral("Linux");
}

} // namespace

class TestGAnalytics : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    QDateTime m_now;

    // A client on the test clock with the launcher's values set.
    GAnalytics *client(QObject *parent)
    {
        auto *made = new GAnalytics(kTrackingId, parent);
        made->setClock([this] { return m_now; });
        made->setPlatform(QStringLiteral("default"));
        made->setIsTest(QStringLiteral("false"));
        made->setZivivodeId(QStringLiteral("42"));
        return made;
    }

    QString standardQuery(const QString &hitType, const QString &uid = QString()) const
    {
        return QStringLiteral("v=1&tid=UA-7-1&cid=%1%2&t=%3&ul=en-us&cd1=default&cd2=false&cd3=42&vp=&sr=%4")
            .arg(sha1(QDir::currentPath() + qEnvironmentVariable("USER")),
                 uid.isEmpty() ? QString() : QStringLiteral("&uid=") + uid, hitType, screenSize());
    }

private slots:
    void initTestCase()
    {
        m_backend = new FakeBackend(this);
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("ga_collect_url"), m_backend->url(kCollect).toString());
        qputenv("USER", "alice");
    }

    void init()
    {
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("POST", kCollect, FakeReply::ok());
        m_now = QDateTime::currentDateTime();
    }

    void hitBody_data()
    {
        QTest::addColumn<int>("hit");
        QTest::addColumn<QString>("hitType");
        QTest::addColumn<QString>("parameters");
        const QString app = QStringLiteral("&an=zivivode&av=2.14.6");
        QTest::newRow("screen view") << int(ScreenView) << "screenview" << "&cd=Home%20screen" + app;
        QTest::newRow("event without label or value") << int(EventBare) << "event" << app + "&ec=Game&ea=Play";
        QTest::newRow("event with label, value and custom values b, a")
            << int(EventFull) << "event" << app + "&ec=Game&ea=Play&el=Launch&ev=5&a=1&b=2";
        QTest::newRow("fatal exception") << int(ExceptionFatal) << "exception" << app + "&exd=Out%20of%20memory&exf=1";
        QTest::newRow("non-fatal exception") << int(ExceptionNotFatal) << "exception" << app + "&exd=Timeout&exf=0";
        QTest::newRow("session start") << int(SessionStart) << "event" << app + "&ec=Session&ea=Start&sc=start";
        QTest::newRow("session end") << int(SessionEnd) << "event" << app + "&ec=Session&ea=End&sc=end";
        QTest::newRow("reserved characters reach the peer as they are")
            << int(Reserved) << "event" << app + "&ec=a%2Bb%26c&ea=x%3Dy%20%2541%2F%C3%A9&el=%3F%23";
    }

    void hitBody()
    {
        QFETCH(int, hit);
        QFETCH(QString, hitType);
        QFETCH(QString, parameters);
        GAnalytics *analytics = client(this);
        switch (Hit(hit)) {
        case ScreenView: analytics->sendScreenView(QStringLiteral("Home screen")); break;
        case EventBare: analytics->sendEvent(QStringLiteral("Game"), QStringLiteral("Play")); break;
        case EventFull:
            analytics->sendEvent(QStringLiteral("Game"), QStringLiteral("Play"), QStringLiteral("Launch"), 5,
                                 {{QStringLiteral("b"), 2}, {QStringLiteral("a"), QStringLiteral("1")}});
            break;
        case ExceptionFatal: analytics->sendException(QStringLiteral("Out of memory")); break;
        case ExceptionNotFatal: analytics->sendException(QStringLiteral("Timeout"), false); break;
        case SessionStart: analytics->startSession(); break;
        case SessionEnd: analytics->endSession(); break;
        case Reserved:
            analytics->sendEvent(QStringLiteral("a+b&c"), QStringLiteral("x=y %41/\u00e9"), QStringLiteral("?#"));
            break;
        }
        m_now = m_now.addMSecs(1234);
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(1));
        const FakeRequest request = m_backend->requests().first();
        qint64 queueTime = -1;
        QCOMPARE(withoutQueueTime(request.body, &queueTime), standardQuery(hitType) + parameters);
        QCOMPARE(queueTime, 1234);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("Content-Length").toInt(), request.body.size());
        QCOMPARE(QString::fromUtf8(request.header("User-Agent")),
                 QStringLiteral("zivivode/2.14.6 (%1; en_US) GAnalytics/1.0 (Qt/5.15.2)").arg(prettyOsName()));
        delete analytics;
    }

    void userIdOnlyWhileSet()
    {
        GAnalytics *analytics = client(this);
        analytics->setUserId(QStringLiteral("u-9"));
        analytics->sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics->setUserId(QString());
        analytics->sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(2));
        const QString tail = QStringLiteral("&an=zivivode&av=2.14.6&ec=A&ea=B");
        QCOMPARE(withoutQueueTime(m_backend->requests().at(0).body), standardQuery("event", "u-9") + tail);
        QCOMPARE(withoutQueueTime(m_backend->requests().at(1).body), standardQuery("event") + tail);
        delete analytics;
    }

    void clientIdHidesLoginName_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("USER set") << QByteArray("alice") << QStringLiteral("alice");
        QTest::newRow("USER unset: the effective user's name") << QByteArray() << passwdName();
    }

    void clientIdHidesLoginName()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, expectedName);
        QVERIFY(!expectedName.isEmpty());
        if (user.isEmpty())
            qunsetenv("USER");
        else
            qputenv("USER", user);
        GAnalytics analytics(kTrackingId);
        qputenv("USER", "alice");
        analytics.sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics.startSending();
        QVERIFY(m_backend->waitForRequests(1));
        const QUrlQuery query(QString::fromUtf8(m_backend->requests().first().body));
        QCOMPARE(query.queryItemValue(QStringLiteral("cid")), sha1(QDir::currentPath() + expectedName));
        QVERIFY(!m_backend->requests().first().body.contains(expectedName.toUtf8()));
    }

    // Oldest first, one post at a time; the Connection header says whether more are waiting. The
    // send timer runs only while hits wait.
    void onePostInFlight()
    {
        m_backend->expect("POST", kCollect, FakeReply::ok().delayed(300));
        GAnalytics *analytics = client(this);
        const QTimer *timer = analytics->findChild<QTimer *>();
        QVERIFY(timer && !timer->isActive());
        QSignalSpy sending(analytics, &GAnalytics::isSendingChanged);
        analytics->sendEvent(QStringLiteral("Order"), QStringLiteral("first"));
        QVERIFY(timer->isActive());
        analytics->sendEvent(QStringLiteral("Order"), QStringLiteral("second"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(1));
        QVERIFY(analytics->isSending());
        analytics->startSending();
        QTest::qWait(150);
        QCOMPARE(m_backend->requestCount(), 1);
        QVERIFY(m_backend->waitForRequests(2));
        QTRY_VERIFY(!analytics->isSending());
        QVERIFY(!timer->isActive());

        const QList<FakeRequest> requests = m_backend->requests();
        QCOMPARE(QUrlQuery(QString::fromUtf8(requests.at(0).body)).queryItemValue("ea"), QStringLiteral("first"));
        QCOMPARE(QUrlQuery(QString::fromUtf8(requests.at(1).body)).queryItemValue("ea"), QStringLiteral("second"));
        QCOMPARE(requests.at(0).header("Connection"), QByteArray("keep-alive"));
        QCOMPARE(requests.at(1).header("Connection"), QByteArray("close"));
        QCOMPARE(sending.count(), 2);
        QCOMPARE(sending.at(0).at(0).toBool(), true);
        QCOMPARE(sending.at(1).at(0).toBool(), false);
        delete analytics;
    }

    void failureRetriedAtNextTick_data()
    {
        QTest::addColumn<FakeReply>("failure");
        QTest::newRow("server error") << FakeReply::withStatus(503);
        QTest::newRow("redirect") << FakeReply::redirect(302, "http://127.0.0.1:1/elsewhere");
        QTest::newRow("no answer within the transfer time-out") << FakeReply::noAnswer();
    }

    void failureRetriedAtNextTick()
    {
        QFETCH(FakeReply, failure);
        m_backend->expect("POST", kCollect, {failure, FakeReply::ok()});
        GAnalytics *analytics = client(this);
        analytics->setSendInterval(60000);
        analytics->setTransferTimeout(200);
        analytics->sendEvent(QStringLiteral("Retry"), QStringLiteral("me"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(1));
        QTRY_VERIFY(!analytics->isSending());
        QTest::qWait(100);
        QCOMPARE(m_backend->requestCount(), 1); // waits for the timer, not posted again at once

        m_now = m_now.addMSecs(5000);
        analytics->setSendInterval(50);
        QVERIFY(m_backend->waitForRequests(2));
        QTest::qWait(150);
        QCOMPARE(m_backend->requestCount(), 2); // sent once it succeeded
        qint64 first = -1, second = -1;
        const QString firstBody = withoutQueueTime(m_backend->requests().at(0).body, &first);
        QCOMPARE(withoutQueueTime(m_backend->requests().at(1).body, &second), firstBody);
        QCOMPARE(first, 0);
        QCOMPARE(second, 5000);
        delete analytics;
    }

    void expiry_data()
    {
        QTest::addColumn<qint64>("age");
        QTest::addColumn<bool>("posted");
        QTest::newRow("exactly four hours old") << qint64(14400000) << true;
        QTest::newRow("one millisecond older") << qint64(14400001) << false;
    }

    void expiry()
    {
        QFETCH(qint64, age);
        QFETCH(bool, posted);
        GAnalytics *analytics = client(this);
        analytics->sendEvent(QStringLiteral("Old"), QStringLiteral("hit"));
        m_now = m_now.addMSecs(age);
        analytics->sendEvent(QStringLiteral("New"), QStringLiteral("hit"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(posted ? 2 : 1));
        QTRY_VERIFY(!analytics->isSending());
        QTest::qWait(100);
        const QList<FakeRequest> requests = m_backend->requests();
        QCOMPARE(requests.size(), posted ? 2 : 1);
        qint64 queueTime = -1;
        const QUrlQuery first(withoutQueueTime(requests.first().body, &queueTime));
        QCOMPARE(first.queryItemValue("ec"), posted ? QStringLiteral("Old") : QStringLiteral("New"));
        QCOMPARE(queueTime, posted ? age : 0);
        delete analytics;
    }

    // A manager handed in stays the caller's; one the client made is released after its post.
    void networkManagerOwnership()
    {
        auto *ownManager = new QNetworkAccessManager(this);
        QPointer<QNetworkAccessManager> guard(ownManager);
        GAnalytics *analytics = client(this);
        analytics->setNetworkAccessManager(ownManager);
        m_backend->expect("POST", kCollect, {FakeReply::withStatus(500), FakeReply::ok()});
        analytics->sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics->sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(1));
        QTRY_VERIFY(!analytics->isSending());
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(3));
        QTRY_VERIFY(!analytics->isSending());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(analytics->networkAccessManager(), ownManager);

        analytics->setNetworkAccessManager(nullptr);
        analytics->sendEvent(QStringLiteral("A"), QStringLiteral("B"));
        analytics->startSending();
        QVERIFY(m_backend->waitForRequests(4));
        QTRY_VERIFY(!analytics->isSending());
        QCOMPARE(analytics->networkAccessManager(), nullptr);
        QVERIFY(guard);
        delete analytics;
        delete ownManager;
    }
};

int main(int argc, char **argv)
{
    // The hits carry the system locale; make it a real one.
    qputenv("LC_ALL", "en_US.UTF-8");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zivivode"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.14.6"));
    TestGAnalytics test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ganalytics.moc"
