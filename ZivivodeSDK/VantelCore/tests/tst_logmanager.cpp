#include "config/deploymentsettings.h"
#include "logging/logmanager.h"
#include "os/heldfolder.h"

#include "fakebackend.h"
#include "testutils.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using VantelSDK::LogManager;

namespace {

enum Destination { Nowhere = 0, LauncherFiles = 1, TorrentFile = 2 };

QByteArray readLog(const QString &path)
{
    return ZivivodeTest::readFile(path);
}

// Lines of `data` that contain `marker`.
QList<QByteArray> linesWith(const QByteArray &data, const QByteArray &marker)
{
    QList<QByteArray> result;
    const auto lines = data.split('\n');
    for (const QByteArray &line : lines) {
        if (line.contains(marker))
            result.append(line);
    }
    return result;
}

// What a QDebug stream writes for the items `write` puts into it.
QString debugText(const std::function<void(QDebug)> &write)
{
    QString text;
    write(QDebug(&text));
    return text.trimmed();
}

void setAge(const QString &path, int days)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
}

QString probePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/logprobe");
}

QString probeFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Vantel/logprobe/logs/");
}

QString todaysName()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(".txt");
}

const QByteArray kSeparator = '\n' + QByteArray(80, '-') + '\n' + QByteArray(80, '-') + "\n\n";

} // namespace

Q_DECLARE_METATYPE(QtMsgType)

class TestLogManager : public QObject
{
    Q_OBJECT

    QString m_folder;
    ZivivodeTest::FakeBackend *m_backend = nullptr;
    struct AtStart
    {
        qint64 launcherLogSize = -1;
        qint64 torrentLogSize = -1;
        QByteArray dailyLog;
        bool fifteenDays = true;
        bool hidden = true;
        bool fourteenDays = false;
        bool shadowMode = false;
    } m_atStart;

    QString launcherLog() const { return m_folder + QStringLiteral("zivivode_log.txt"); }
    QString torrentLog() const { return m_folder + QStringLiteral("libtorrent_log.txt"); }
    QString dailyLog() const { return m_folder + todaysName(); }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_logmanager"));
        m_folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/logs/");

        // What an earlier run left behind.
        QVERIFY(ZivivodeTest::writeFile(launcherLog(), "previous run\n"));
        QVERIFY(ZivivodeTest::writeFile(torrentLog(), "previous torrent run\n"));
        QVERIFY(ZivivodeTest::writeFile(dailyLog(), "earlier run today\n"));
        const QStringList aged{QStringLiteral("15 days.txt"), QStringLiteral("14 days.log"), QStringLiteral(".hidden"),
                               QStringLiteral("shadowMode/40 days.txt")};
        for (const QString &name : aged)
            QVERIFY(ZivivodeTest::writeFile(m_folder + name, "old"));
        setAge(m_folder + QStringLiteral("15 days.txt"), 15);
        setAge(m_folder + QStringLiteral("14 days.log"), 14);
        setAge(m_folder + QStringLiteral(".hidden"), 30);
        setAge(m_folder + QStringLiteral("shadowMode/40 days.txt"), 40);

        m_backend = new ZivivodeTest::FakeBackend(this);
        m_backend->expect("PUT", "/vantel-launcher-logs/*", ZivivodeTest::FakeReply::ok());
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"),
                                                QStringLiteral("http://127.0.0.1:%1/{bucket}").arg(m_backend->port()));

        LogManager::instance(false);
        // The folder as the start of the run left it, before any case logs a line.
        m_atStart = {QFileInfo(launcherLog()).size(), QFileInfo(torrentLog()).size(), readLog(dailyLog()),
                     QFile::exists(m_folder + QStringLiteral("15 days.txt")), QFile::exists(m_folder + QStringLiteral(".hidden")),
                     QFile::exists(m_folder + QStringLiteral("14 days.log")),
                     QFile::exists(m_folder + QStringLiteral("shadowMode/40 days.txt"))};
        qInstallMessageHandler(VantelSDK::messageHandler);
    }

    void startOfRun()
    {
        QCOMPARE(m_atStart.launcherLogSize, 0);
        QCOMPARE(m_atStart.torrentLogSize, 0);
        QVERIFY(m_atStart.dailyLog.startsWith("earlier run today\n" + kSeparator));
        // More than 14 calendar days old, whatever the name: gone. Exactly 14, folders and the
        // shadow-mode folder's files: kept.
        QVERIFY(!m_atStart.fifteenDays);
        QVERIFY(!m_atStart.hidden);
        QVERIFY(m_atStart.fourteenDays);
        QVERIFY(m_atStart.shadowMode);
    }

    void firstModeStays()
    {
        QCOMPARE(&LogManager::instance(true), &LogManager::instance(false));
        QCOMPARE(LogManager::instance(true).logFolder(), m_folder);
        QCOMPARE(LogManager::instance().getCurrentLogFileName(), QFileInfo(dailyLog()).absoluteFilePath());
    }

    void lineFormat_data()
    {
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QByteArray>("categoryField");
        QTest::addColumn<int>("destination");

        QTest::newRow("debug") << QtDebugMsg << QByteArray("Main") << QStringLiteral("m-debug") << QByteArray("DEBUG")
                               << QByteArray("Main") << int(LauncherFiles);
        QTest::newRow("info") << QtInfoMsg << QByteArray("ZivivodeManager") << QStringLiteral("m-info 5 of 7")
                              << QByteArray("INFO") << QByteArray("ZivivodeManager") << int(LauncherFiles);
        QTest::newRow("warning") << QtWarningMsg << QByteArray("VNAM") << QStringLiteral("m-warning")
                                 << QByteArray("WARNING") << QByteArray("VNAM") << int(LauncherFiles);
        QTest::newRow("critical") << QtCriticalMsg << QByteArray("Main") << QStringLiteral("m-critical")
                                  << QByteArray("CRITICAL") << QByteArray("Main") << int(LauncherFiles);
        QTest::newRow("fatal") << QtFatalMsg << QByteArray("Main") << QStringLiteral("m-fatal") << QByteArray("ALERT")
                               << QByteArray("Main") << int(LauncherFiles);
        // 5 lies in the enumeration's range but names no type.
        QTest::newRow("unknown type") << QtMsgType(5) << QByteArray("Main") << QStringLiteral("m-unknown")
                                      << QByteArray() << QByteArray("Main") << int(LauncherFiles);
        QTest::newRow("no category") << QtInfoMsg << QByteArray() << QStringLiteral("m-nocat") << QByteArray("INFO")
                                     << QByteArray("Empty Category") << int(LauncherFiles);
        QTest::newRow("non-ASCII") << QtInfoMsg << QByteArray("Main")
                                   << QStringLiteral("m-utf8 Gr\u00f6\u00dfe \u2713 \U0001F600 \u0416")
                                   << QByteArray("INFO") << QByteArray("Main") << int(LauncherFiles);
        QTest::newRow("long line") << QtDebugMsg << QByteArray("Main")
                                   << QStringLiteral("m-long ") + QString(20000, QChar(0x0436)) << QByteArray("DEBUG")
                                   << QByteArray("Main") << int(LauncherFiles);
        QTest::newRow("torrent alerts") << QtInfoMsg << QByteArray("LibtorrentAlerts: TrackerAlert")
                                        << QStringLiteral("m-torrent") << QByteArray("INFO")
                                        << QByteArray("LibtorrentAlerts: TrackerAlert") << int(TorrentFile);
        QTest::newRow("torrent prefix only") << QtInfoMsg << QByteArray("LibtorrentAlertsX")
                                             << QStringLiteral("m-torrent2") << QByteArray("INFO")
                                             << QByteArray("LibtorrentAlertsX") << int(TorrentFile);
        QTest::newRow("ApiUsage dropped") << QtWarningMsg << QByteArray("ApiUsage") << QStringLiteral("m-api")
                                          << QByteArray() << QByteArray() << int(Nowhere);
        QTest::newRow("ApiUsage needs exact name") << QtWarningMsg << QByteArray("ApiUsage2") << QStringLiteral("m-api2")
                                                   << QByteArray("WARNING") << QByteArray("ApiUsage2")
                                                   << int(LauncherFiles);
        QTest::newRow("thread warning dropped")
            << QtWarningMsg << QByteArray("default")
            << QStringLiteral("m-drop1 QObject: Cannot create children for a parent that is in a different thread.")
            << QByteArray() << QByteArray() << int(Nowhere);
        QTest::newRow("png warning dropped")
            << QtWarningMsg << QByteArray("qt.gui.imageio")
            << QStringLiteral("m-drop2 libpng warning: iCCP: known incorrect sRGB profile") << QByteArray()
            << QByteArray() << int(Nowhere);
    }

    void lineFormat()
    {
        QFETCH(QtMsgType, type);
        QFETCH(QByteArray, category);
        QFETCH(QString, message);
        QFETCH(QByteArray, level);
        QFETCH(QByteArray, categoryField);
        QFETCH(int, destination);

        const QByteArray marker = message.section(QLatin1Char(' '), 0, 0).toUtf8() + ' ';
        const QByteArray messageMarker = message.toUtf8().left(marker.size());
        const QMessageLogContext context(nullptr, 0, nullptr, category.isNull() ? nullptr : category.constData());
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        LogManager::instance().messageHandler(type, context, message);
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        const QByteArray expectedTail = '\t' + level + '\t' + categoryField + '\t' + message.toUtf8();
        const struct
        {
            QString path;
            bool expected;
        } files[] = {{launcherLog(), destination == LauncherFiles},
                     {dailyLog(), destination == LauncherFiles},
                     {torrentLog(), destination == TorrentFile}};
        for (const auto &file : files) {
            const QList<QByteArray> lines = linesWith(readLog(file.path), '\t' + messageMarker);
            if (!file.expected) {
                QVERIFY2(lines.isEmpty(), qPrintable(file.path));
                continue;
            }
            QCOMPARE(lines.size(), 1);
            const QByteArray line = lines.first();
            QCOMPARE(line.mid(19), expectedTail);
            const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(line.left(19)), Qt::ISODate);
            QVERIFY2(stamp >= before && stamp <= after, line.left(19).constData());
        }
    }

    // The upload key: the cleaned reason, the launcher id and the user name; the file is today's.
    void collectLogs_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("wirePrefix");
        QTest::newRow("defaults, punctuation dropped")
            << QStringLiteral("Failed: get/list #2") << QString() << QString()
            << QStringLiteral("zivivode/Failed getlist 2/default_zivivode/default_user/")
            << QStringLiteral("zivivode/Failed%20getlist%202/default_zivivode/default_user/");
        QTest::newRow("hyphen and underscore kept")
            << QStringLiteral("a-b_c.d/\u00e4\u00df") << QString() << QString()
            << QStringLiteral("zivivode/a-b_cd/default_zivivode/default_user/")
            << QStringLiteral("zivivode/a-b_cd/default_zivivode/default_user/");
        // What remains of a message with an address: readable, one blank where characters went.
        QTest::newRow("blanks left by dropped characters")
            << QStringLiteral(" network error url = http://127.0.0.1:44181/cdn/builds/ code = 2 ") << QString() << QString()
            << QStringLiteral("zivivode/network error url http12700144181cdnbuilds code 2/default_zivivode/default_user/")
            << QStringLiteral("zivivode/network%20error%20url%20http12700144181cdnbuilds%20code%202/default_zivivode/default_user/");
        QTest::newRow("long reason cut")
            << QStringLiteral("Failed ") + QString(200, QLatin1Char('x')) << QString() << QString()
            << QStringLiteral("zivivode/Failed %1/default_zivivode/default_user/").arg(QString(93, QLatin1Char('x')))
            << QStringLiteral("zivivode/Failed%20%1/default_zivivode/default_user/").arg(QString(93, QLatin1Char('x')));
        QTest::newRow("launcher id and login")
            << QStringLiteral("Failed log launcher updates.") << QStringLiteral("42") << QStringLiteral("me@example.com")
            << QStringLiteral("zivivode/Failed log launcher updates/42/me@example.com/")
            << QStringLiteral("zivivode/Failed%20log%20launcher%20updates/42/me%40example.com/");
    }

    void collectLogs()
    {
        QFETCH(QString, reason);
        QFETCH(QString, id);
        QFETCH(QString, user);
        QFETCH(QString, prefix);
        QFETCH(QString, wirePrefix);
        LogManager &manager = LogManager::instance();
        if (!id.isEmpty()) {
            manager.setZivivodeID(id);
            QVERIFY(readLog(dailyLog()).contains("\tINFO\tLogManager\tLOG MANAGER: New launcher id: " + id.toUtf8() + '\n'));
        }
        if (!user.isEmpty())
            manager.setUsername(user);

        m_backend->clearRequests();
        manager.collectLogs(reason);
        QVERIFY(readLog(dailyLog()).contains("\tDEBUG\tLogManager\tKey prefix: " + prefix.toUtf8() + '\n'));
        QVERIFY(m_backend->waitForRequests(1, ZivivodeTest::EventTimeout));
        const auto put = m_backend->requests().first();
        QVERIFY2(put.path.startsWith(QStringLiteral("/vantel-launcher-logs/") + wirePrefix), qPrintable(put.path));
        QVERIFY(put.path.section(QLatin1Char('/'), -1).toLongLong() > 0);
        QVERIFY(readLog(dailyLog()).startsWith(put.body));
        QVERIFY(put.body.contains("Key prefix: " + prefix.toUtf8()));
        const QByteArray uploaded = "\tLogsCollector\tLog uploaded to " + m_backend->url(put.path).toEncoded() + '\n';
        QTRY_VERIFY(readLog(dailyLog()).contains(uploaded));
    }

    // Secrets never reach a file; every other character of the message does, unchanged. Each row
    // goes through the real handler into the log file; its marker holds no secret-like word.
    void secretsMasked_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        const QString jwt = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl");
        const auto row = [](const char *name, const QString &message, const QString &written) {
            QTest::newRow(name) << message << written;
        };
        row("bearer", "s-1 Authorization: Bearer tok.123-x", "s-1 Authorization: ***");
        row("bearer upper case", "s-2 BEARER tok456", "s-2 BEARER ***");
        row("jwt in url", QStringLiteral("s-3 GET https://h/g?jwt=%1&x=1").arg(jwt), "s-3 GET https://h/g?jwt=***&x=1");
        row("bare jwt", QStringLiteral("s-4 claims %1").arg(jwt), "s-4 claims ***");
        row("json password", "s-5 {\"PassWord\": \"hunter2\"}", "s-5 {\"PassWord\": \"***\"}");
        row("form token", "s-6 refresh_token=rt-9&a=b", "s-6 refresh_token=***&a=b");
        row("session ticket", "s-7 session_ticket=14000000AB", "s-7 session_ticket=***");
        row("sentry header", "s-8 X-Sentry-Auth: Sentry sentry_key=k1,sentry_secret=s1", "s-8 X-Sentry-Auth: ***");
        row("object storage", "s-9 aws_secret_access_key=Lw8pRt3nXq6v", "s-9 aws_secret_access_key=***");
        row("api key", "s-10 apikey=abc123&q=1", "s-10 apikey=***&q=1");
        row("cookie", "s-11 Cookie: vl_seed_id=42; sid=7", "s-11 Cookie: ***");
        row("long s folds to s", QStringLiteral("s-12 pa\u017Fsword=hunter3"), QStringLiteral("s-12 pa\u017Fsword=***"));
        row("kelvin sign folds to k", QStringLiteral("s-13 to\u212Aen=abc"), QStringLiteral("s-13 to\u212Aen=***"));
        row("plain text", "s-14 GET https://h/projects/7/news?limit=10 answered 200",
            "s-14 GET https://h/projects/7/news?limit=10 answered 200");
        row("access key in a query", "s-15 https://h/r?projectId=2&access_key=ak-9f8e7d&lang=en",
            "s-15 https://h/r?projectId=2&access_key=***&lang=en");
        row("name: value", "s-16 password: hunter4 (typed)", "s-16 password: *** (typed)");
        row("header of a secret name", "s-17 X-Amz-Security-Token: FQoGZXIvYXdzEJr",
            "s-17 X-Amz-Security-Token: ***");
        row("name = value", "s-18 password = hunter5", "s-18 password = ***");
        row("camel case", "s-19 {\"accessToken\":\"at-1\",\"refreshToken\":\"rt-2\",\"steamTicket\":\"14000000AB\"}",
            "s-19 {\"accessToken\":\"***\",\"refreshToken\":\"***\",\"steamTicket\":\"***\"}");
        row("camel case assignment", "s-20 accessKey=ak-1 apiKey=ap-2", "s-20 accessKey=*** apiKey=***");
        row("key in a URL path", "s-21 GET https://h/api/user/by_access_key/ak-77/social answered 200",
            "s-21 GET https://h/api/user/by_access_key/***/social answered 200");
        row("one-time password in a URL path", "s-22 POST https://h/otp/98765416", "s-22 POST https://h/otp/***");
        row("number of a secret name", "s-23 {\"otp\": 98765416, \"user\": 5}", "s-23 {\"otp\": \"***\", \"user\": 5}");
        row("names with a prefix", "s-24 new_password=pw-1&db_password=pw-2&user=u",
            "s-24 new_password=***&db_password=***&user=u");
        row("quoted value", "s-25 password = \"two words\" kept", "s-25 password = *** kept");
        row("game key", "s-27 {\"digital_content_sku\":\"pack\",\"key\":\"ABCD-1234\"} key=EFGH-5678",
            "s-27 {\"digital_content_sku\":\"pack\",\"key\":\"***\"} key=***");
        // Forms a log statement writes: a reply map streamed whole, a secret percent-encoded inside
        // another parameter, and a name and its value streamed as two items.
        row("streamed map", debugText([](QDebug d) {
                d.noquote() << "s-28";
                d.quote() << QVariantMap{{"access_token", "at-4711"}, {"expires_in", 3600}, {"refresh_token", "rt-4712"}};
            }),
            "s-28 QMap((\"access_token\", QVariant(QString, \"***\"))(\"expires_in\", QVariant(int, 3600))"
            "(\"refresh_token\", QVariant(QString, \"***\")))");
        row("streamed string map", debugText([](QDebug d) {
                d.noquote() << "s-29";
                d.quote() << QMap<QString, QString>{{"session_ticket", "14000000AB"}, {"user", "u1"}};
            }),
            "s-29 QMap((\"session_ticket\", \"***\")(\"user\", \"u1\"))");
        row("encoded inside a parameter", "s-30 login_url=https%3A%2F%2Fcb%2F%3Ftoken%3Dtk-42%26x%3D1&y=2",
            "s-30 login_url=https%3A%2F%2Fcb%2F%3Ftoken%3D***%26x%3D1&y=2");
        row("encoded twice", "s-31 next=a%253Fsession_ticket%253D14000000AB%2526lang%253Den",
            "s-31 next=a%253Fsession_ticket%253D***%2526lang%253Den");
        row("encoded code and hash", "s-32 back=https%3A%2F%2Fh%2F%3Fcode%3Dc0de-1%26hash%3Dmr-h4sh%26uid%3D42",
            "s-32 back=https%3A%2F%2Fh%2F%3Fcode%3D***%26hash%3D***%26uid%3D42");
        row("name and value as two items", debugText([](QDebug d) {
                d.noquote() << "s-33";
                d.quote() << "token" << QStringLiteral("tk-43") << "for" << QStringLiteral("user-1");
            }),
            "s-33 token \"***\" for \"user-1\"");
        row("quoted name and value as two items", debugText([](QDebug d) {
                d.noquote() << "s-34";
                d.quote() << QStringLiteral("password") << QStringLiteral("two words");
            }),
            "s-34 \"password\" \"***\"");
        row("hash alone", "s-35 GET https://h/mailru?uid=42&hash=mr-h4sh-77", "s-35 GET https://h/mailru?uid=42&hash=***");
        row("authorization code and state", "s-36 GET http://localhost:4711/?code=c0de-X1&state=abc",
            "s-36 GET http://localhost:4711/?code=***&state=***");
        row("list in a streamed map", debugText([](QDebug d) {
                d.noquote() << "s-37";
                d.quote() << QVariantMap{{"access_token", QVariantList{"at-1", "at-2"}}, {"user", 5}};
            }),
            "s-37 QMap((\"access_token\", QVariant(QVariantList, \"***\"))(\"user\", QVariant(int, 5)))");
        row("json body quoted by QDebug", debugText([](QDebug d) {
                d.noquote() << "s-38";
                d.quote() << QByteArray("{\"access_token\":\"at-33\",\"expires_in\":60}");
            }),
            "s-38 \"{\\\"access_token\\\":\\\"***\\\",\\\"expires_in\\\":60}\"");
        row("name and value as two unquoted items", debugText([](QDebug d) {
                d.noquote() << "s-39" << "token" << QStringLiteral("tk-37") << "for" << QStringLiteral("u1");
            }),
            "s-39 token *** for u1");
        row("sign-in key of a login_url", "s-40 GET https://h/vk?login_url=http%3A%2F%2Flocalhost%3A4711%2FQk7fZ0aLmP3xR9sT",
            "s-40 GET https://h/vk?login_url=http%3A%2F%2Flocalhost%3A4711%2F***");
        row("braces and brackets in values", "s-41 password=}x9 and {password=ab]cd}", "s-41 password=*** and {password=***}");
        row("password of several words", "s-42 password=my secret phrase, for user u1", "s-42 password=***, for user u1");
        row("user and password of a URL", "s-43 proxy http://bob:hunter2@127.0.0.1:3128 refused",
            "s-43 proxy http://***@127.0.0.1:3128 refused");
        row("password and a word", "s-44\tpassword sunshine\tpassword is wrong", "s-44\tpassword ***\tpassword is wrong");
        // Words that only look like secret names stay.
        row("similar words", "s-26 tokens=5 passed=3 laptop=1 hotkey=F5 VantelSDK::AuthToken::refresh done",
            "s-26 tokens=5 passed=3 laptop=1 hotkey=F5 VantelSDK::AuthToken::refresh done");
    }

    void secretsMasked()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        const QMessageLogContext context(nullptr, 0, nullptr, "Main");
        VantelSDK::messageHandler(QtInfoMsg, context, message);

        const QByteArray marker = '\t' + message.section(QLatin1Char(' '), 0, 0).toUtf8() + ' ';
        const QList<QByteArray> lines = linesWith(readLog(launcherLog()), marker);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(QString::fromUtf8(lines.first().mid(30)), written);
    }

    // A path through a held folder's descriptor is written with the folder's name.
    void heldFolderNamedByItsName()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const int fd = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        const auto closeFd = qScopeGuard([fd] { ::close(fd); });
        VantelSDK::HeldFolder held;
        held.hold(fd, folder.path());
        const QString path = held.below(folder.path() + QStringLiteral("/data/a.pak"));
        QVERIFY(path.startsWith(QLatin1String("/proc/")));
        const QMessageLogContext context(nullptr, 0, nullptr, "Main");
        VantelSDK::messageHandler(QtWarningMsg, context, QStringLiteral("heldMarker Can't write ") + path);
        const QList<QByteArray> lines = linesWith(readLog(launcherLog()), "\theldMarker ");
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QFile::encodeName(QStringLiteral("heldMarker Can't write ") + folder.path()
                                                          + QStringLiteral("/data/a.pak"))),
                 lines.first().constData());
    }

    // A message cannot forge a line: each of its line breaks starts a continuation line, which
    // begins with a tab where every line of the log begins with its time.
    void lineBreaksStartContinuations_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("written");
        const QString forged = QStringLiteral("2024-01-01T00:00:00\tCRITICAL\tMain\tforged");
        QTest::newRow("line feed") << QStringLiteral("b-1 first\n") + forged
                                   << QByteArray("b-1 first\n\t| 2024-01-01T00:00:00\tCRITICAL\tMain\tforged");
        QTest::newRow("carriage return and line feed") << QStringLiteral("b-2 first\r\n") + forged
                                                        << QByteArray("b-2 first\n\t| 2024-01-01T00:00:00\tCRITICAL\tMain\tforged");
        QTest::newRow("carriage return") << QStringLiteral("b-3 first\r") + forged
                                         << QByteArray("b-3 first\n\t| 2024-01-01T00:00:00\tCRITICAL\tMain\tforged");
        QTest::newRow("unicode separators") << QStringLiteral("b-4 a\u2028b\u2029c\u0085d")
                                            << QByteArray("b-4 a\n\t| b\n\t| c\n\t| d");
        QTest::newRow("empty lines") << QStringLiteral("b-5 a\n\n") << QByteArray("b-5 a\n\t| \n\t| ");
        QTest::newRow("with a secret") << QStringLiteral("b-6 a\npassword=hunter6\nb")
                                       << QByteArray("b-6 a\n\t| password=***\n\t| b");
        QTest::newRow("direction isolates") << QStringLiteral("b-7 Fail write \u2066/games/Tide Runner/a.pak\u2069: \u2067x\u2069\u2068y\u2069")
                                            << QByteArray("b-7 Fail write /games/Tide Runner/a.pak: xy");
    }

    void lineBreaksStartContinuations()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, written);
        const QMessageLogContext context(nullptr, 0, nullptr, "Main");
        VantelSDK::messageHandler(QtWarningMsg, context, message);

        const QByteArray marker = '\t' + message.section(QLatin1Char(' '), 0, 0).toUtf8() + ' ';
        for (const QString &path : {launcherLog(), dailyLog()}) {
            const QByteArray log = readLog(path);
            const int start = log.indexOf(marker);
            QVERIFY(start > 0);
            const int lineStart = log.lastIndexOf('\n', start) + 1;
            QCOMPARE(log.mid(lineStart + 19, start - lineStart - 19), QByteArray("\tWARNING\tMain"));
            QCOMPARE(log.mid(start + 1, written.size() + 1), written + '\n');
            // Every line of the file is one of the log's own or a continuation.
            const QList<QByteArray> lines = log.split('\n');
            static const QRegularExpression own(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\t"));
            for (const QByteArray &line : lines) {
                if (line.contains("forged"))
                    QVERIFY2(line.startsWith("\t| ") && !own.match(QString::fromUtf8(line)).hasMatch(), line.constData());
            }
        }
    }

    // Many threads at once: every line arrives whole, once, and in each thread's order.
    void concurrentLinesStayWhole()
    {
        const int threads = 8;
        const int perThread = 2000;
        const QString padding(120, QLatin1Char('p'));
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers.append(QThread::create([t, &padding] {
                const QMessageLogContext context(nullptr, 0, nullptr, "Concurrency");
                for (int i = 0; i < perThread; ++i)
                    VantelSDK::messageHandler(QtDebugMsg, context, QStringLiteral("c %1 %2 %3").arg(t).arg(i).arg(padding));
            }));
        }
        for (QThread *worker : qAsConst(workers))
            worker->start();
        for (QThread *worker : qAsConst(workers)) {
            QVERIFY(worker->wait(60000));
            delete worker;
        }

        const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\tDEBUG\\tConcurrency\\t"
                                                      "c (\\d) (\\d+) p{120}$"));
        for (const QString &path : {launcherLog(), dailyLog()}) {
            const QList<QByteArray> lines = linesWith(readLog(path), "\tConcurrency\t");
            QCOMPARE(lines.size(), threads * perThread);
            QVector<int> next(threads, 0);
            for (const QByteArray &line : lines) {
                const auto match = shape.match(QString::fromLatin1(line));
                QVERIFY2(match.hasMatch(), line.constData());
                const int t = match.captured(1).toInt();
                QCOMPARE(match.captured(2).toInt(), next[t]);
                ++next[t];
            }
        }
    }

    // A second launcher started while one runs appends to the running one's file; the next start
    // after both have ended begins a fresh file.
    void secondLauncherDoesNotTruncate()
    {
        const QString log = probeFolder() + QStringLiteral("zivivode_log.txt");
        const int separatorsBefore = readLog(probeFolder() + todaysName()).count(kSeparator);

        QProcess first;
        first.start(probePath(), {QStringLiteral("log:first-1"), QStringLiteral("wait"), QStringLiteral("log:first-2")});
        QVERIFY(first.waitForStarted());
        QByteArray firstOut;
        while (!firstOut.contains("first-1") && first.waitForReadyRead(ZivivodeTest::EventTimeout))
            firstOut += first.readAllStandardOutput();
        QVERIFY(firstOut.contains("\tINFO\tMain\tfirst-1\n"));

        QCOMPARE(QProcess::execute(probePath(), {QStringLiteral("log:second-1")}), 0);
        first.write("\n");
        QVERIFY(first.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(first.exitCode(), 0);

        const QByteArray shared = readLog(log);
        QVERIFY(!shared.contains('\0'));
        QCOMPARE(shared.count('\n'), 3);
        const int a = shared.indexOf("\tfirst-1\n");
        const int b = shared.indexOf("\tsecond-1\n");
        const int c = shared.indexOf("\tfirst-2\n");
        QVERIFY(a >= 0 && a < b && b < c);
        QCOMPARE(readLog(probeFolder() + todaysName()).count(kSeparator), separatorsBefore + 2);

        QCOMPARE(QProcess::execute(probePath(), {QStringLiteral("log:third")}), 0);
        QVERIFY(readLog(log).endsWith("\tINFO\tMain\tthird\n"));
        QCOMPARE(readLog(log).count('\n'), 1);
    }

    // A second start trims the folder while a launcher runs: the running one's files stay however
    // long ago they last changed, and it goes on writing to them.
    void secondStartKeepsTheRunningFilesOfAnyAge()
    {
        const QString folder = probeFolder();
        QProcess first;
        first.start(probePath(), {QStringLiteral("log:first-1"), QStringLiteral("torrent:torrent-1"), QStringLiteral("wait"),
                                  QStringLiteral("log:first-2"), QStringLiteral("torrent:torrent-2")});
        QVERIFY(first.waitForStarted());
        QByteArray firstOut;
        while (!firstOut.contains("torrent-1") && first.waitForReadyRead(ZivivodeTest::EventTimeout))
            firstOut += first.readAllStandardOutput();
        QVERIFY(firstOut.contains("torrent-1"));
        const QStringList running{QStringLiteral("zivivode_log.txt"), QStringLiteral("libtorrent_log.txt"), todaysName()};
        for (const QString &name : running)
            setAge(folder + name, 20);
        QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("left.txt"), "old"));
        setAge(folder + QStringLiteral("left.txt"), 20);

        QCOMPARE(QProcess::execute(probePath(), {QStringLiteral("log:second")}), 0);
        QVERIFY(!QFile::exists(folder + QStringLiteral("left.txt")));
        first.write("\n");
        QVERIFY(first.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(first.exitCode(), 0);
        // Every file of the first launcher took its later lines (a deleted one would not show them).
        const QList<QPair<QString, QByteArray>> written{{running.at(0), "\tfirst-2\n"},
                                                        {running.at(1), "\ttorrent-2\n"},
                                                        {running.at(2), "\tfirst-2\n"}};
        for (const auto &file : written)
            QVERIFY2(readLog(folder + file.first).contains(file.second), qPrintable(file.first));
    }

    // With standard output a pipe whose reader has gone, the process lives on and the files get
    // every line.
    void brokenStandardOutputIsHarmless()
    {
        QProcess probe;
        probe.start(probePath(), {QStringLiteral("brokenstdout"), QStringLiteral("repeat:500:after close")});
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY(readLog(probeFolder() + QStringLiteral("zivivode_log.txt")).contains("\tINFO\tMain\tafter close 499\n"));
    }

    // With the handler installed first, the manager's own set-up messages (logged while it is being
    // made) go to standard error instead of re-entering its construction.
    void handlerInstalledBeforeTheManager()
    {
        QProcess probe;
        probe.start(probePath(), {QStringLiteral("--handler-first"), QStringLiteral("log:early")});
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QVERIFY(probe.readAllStandardError().contains("\tINFO\tLogsCollector\tTemp path in settings is empty.\n"));
        QVERIFY(probe.readAllStandardOutput().contains("\tINFO\tMain\tearly\n"));
    }

    // What is logged before the log files can open (a crash of the previous run, a corrupt settings
    // file, configuration errors) reaches standard error at once and the files once they open,
    // ahead of later lines and with the time it was logged.
    void startupLinesReachTheFiles()
    {
        QProcess probe;
        probe.start(probePath(), {QStringLiteral("--early"), QStringLiteral("log:early-one"),
                                  QStringLiteral("torrent:early-torrent"), QStringLiteral("log:early-two"),
                                  QStringLiteral("open"), QStringLiteral("log:after-open")});
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitCode(), 0);
        const QByteArray errors = probe.readAllStandardError();
        QVERIFY(errors.contains("\tINFO\tMain\tearly-one\n"));
        QVERIFY(errors.contains("\tINFO\tMain\tearly-two\n"));
        QVERIFY(!probe.readAllStandardOutput().contains("early-one"));

        for (const QString &name : {QStringLiteral("zivivode_log.txt"), todaysName()}) {
            const QByteArray log = readLog(probeFolder() + name);
            QCOMPARE(log.count("\tearly-one\n"), 1);
            const int one = log.lastIndexOf("\tINFO\tMain\tearly-one\n");
            const int two = log.lastIndexOf("\tINFO\tMain\tearly-two\n");
            const int after = log.lastIndexOf("\tINFO\tMain\tafter-open\n");
            QVERIFY2(one >= 0 && one < two && two < after, log.constData());
            QVERIFY(!log.contains("early-torrent"));
        }
        QVERIFY(readLog(probeFolder() + QStringLiteral("libtorrent_log.txt")).contains("\tearly-torrent\n"));
        // In the day's file they follow this run's separator.
        const QByteArray daily = readLog(probeFolder() + todaysName());
        QVERIFY(daily.lastIndexOf(kSeparator) < daily.lastIndexOf("\tearly-one\n"));
    }

    // Shadow mode writes to its own folder; standard output gets every line but the ApiUsage ones.
    void shadowModeFolderAndStandardOutput()
    {
        QProcess probe;
        probe.start(probePath(), {QStringLiteral("--shadow"), QStringLiteral("log:shadow-line"),
                                  QStringLiteral("torrent:torrent-line"), QStringLiteral("api:api-line")});
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitCode(), 0);
        const QByteArray out = probe.readAllStandardOutput();
        QVERIFY(out.contains("\tINFO\tMain\tshadow-line\n"));
        QVERIFY(out.contains("\tINFO\tLibtorrentAlerts: TrackerAlert\ttorrent-line\n"));
        QVERIFY(!out.contains("api-line"));

        const QString shadow = probeFolder() + QStringLiteral("shadowMode/");
        QVERIFY(readLog(shadow + QStringLiteral("zivivode_log.txt")).contains("\tshadow-line\n"));
        QVERIFY(readLog(shadow + todaysName()).contains("\tshadow-line\n"));
        QVERIFY(readLog(shadow + QStringLiteral("libtorrent_log.txt")).contains("\ttorrent-line\n"));
        QVERIFY(!readLog(shadow + QStringLiteral("zivivode_log.txt")).contains("torrent-line"));
        QVERIFY(!readLog(probeFolder() + QStringLiteral("zivivode_log.txt")).contains("shadow-line"));
        for (const QString &name : {QStringLiteral("zivivode_log.txt"), todaysName(), QStringLiteral("libtorrent_log.txt")})
            QVERIFY(!readLog(shadow + name).contains("api-line"));
    }

    // A run that logs far more than the bounds: each file is cut into two parts that hold the run's
    // latest lines in order, and the folder stays within its bound by losing its oldest files
    // first; the files being written stay.
    void sizeBounds()
    {
        const QString folder = probeFolder();
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(folder + name));
        const struct
        {
            const char *name;
            int days;
        } earlier[] = {{"oldest.txt", 3}, {"older.txt", 2}, {"old.txt", 1}};
        for (const auto &file : earlier) {
            QVERIFY(ZivivodeTest::writeFile(folder + QLatin1String(file.name), QByteArray(8000, 'o')));
            setAge(folder + QLatin1String(file.name), file.days);
        }

        const int maxFile = 4096;
        const int maxFolder = 32768;
        const int lines = 400;
        QProcess probe;
        probe.start(probePath(), {QStringLiteral("limits:%1:%2").arg(maxFile).arg(maxFolder),
                                  QStringLiteral("repeat:%1:bounded %2").arg(lines).arg(QString(80, QLatin1Char('b')))});
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitCode(), 0);

        static const QRegularExpression number(QStringLiteral("\\tbounded b{80} (\\d+)$"));
        for (const QString &name : {QStringLiteral("zivivode_log"), todaysName().chopped(4)}) {
            const QByteArray current = readLog(folder + name + QStringLiteral(".txt"));
            const QByteArray previous = readLog(folder + name + QStringLiteral(".1.txt"));
            QVERIFY2(current.size() <= maxFile && previous.size() >= maxFile && previous.size() < maxFile + 200,
                     qPrintable(QStringLiteral("%1: %2 and %3 bytes").arg(name).arg(current.size()).arg(previous.size())));
            // The latest lines, without a gap between the two parts.
            QVERIFY2(current.endsWith(QStringLiteral(" %1\n").arg(lines - 1).toUtf8()), current.right(120).constData());
            int expected = -1;
            for (const QByteArray &line : (previous + current).split('\n')) {
                const auto match = number.match(QString::fromUtf8(line));
                if (!match.hasMatch())
                    continue;
                if (expected >= 0)
                    QCOMPARE(match.captured(1).toInt(), expected);
                expected = match.captured(1).toInt() + 1;
            }
            QCOMPARE(expected, lines);
        }
        qint64 total = 0;
        for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
            total += info.size();
        QVERIFY2(total <= maxFolder, qPrintable(QString::number(total)));
        QVERIFY(!QFile::exists(folder + QStringLiteral("oldest.txt")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("older.txt")));
        QVERIFY(QFile::exists(folder + QStringLiteral("old.txt")));
    }
};

// The manager copies every line to standard output: the test's own report goes to a duplicate of
// standard output, and standard output itself to /dev/null.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int report = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (report < 0 || null < 0 || ::dup2(null, STDOUT_FILENO) < 0)
        return 1;
    ::close(null);
    QStringList arguments = app.arguments();
    if (!arguments.contains(QLatin1String("-o")))
        arguments << QStringLiteral("-o") << QStringLiteral("/dev/fd/%1,txt").arg(report);
    TestLogManager test;
    return QTest::qExec(&test, arguments);
}
#include "tst_logmanager.moc"
