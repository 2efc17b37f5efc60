#include "app/startup.h"
#include "instance/instancemanager.h"
#include "instance/instanceserver.h"
#include "os/processlock.h"

#include "logcapture.h"
#include "testutils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

#include <memory>
#include <vector>

#include <csignal>

namespace {

const QString kProjectId = QStringLiteral("4242");

// One shellpeer process and the lines it printed.
class Peer
{
public:
    explicit Peer(const QStringList &arguments)
    {
        // Its log lines too: they say which wait ended a request.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/shellpeer"),
                      QStringList{kProjectId} + arguments);
    }
    ~Peer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(ZivivodeTest::EventTimeout);
        }
    }

    // Waits for a line matching `pattern`; the match, or an empty text on time-out.
    QString waitForLine(const QString &pattern, int timeoutMs = ZivivodeTest::EventTimeout)
    {
        const QRegularExpression expression(pattern);
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).chopped(1);
            for (const QString &line : qAsConst(lines)) {
                if (expression.match(line).hasMatch())
                    return line;
            }
            if (timer.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
                return QString();
            process.waitForReadyRead(50);
        }
    }

    QProcess process;
    QStringList lines;
};

QString channelFile()
{
    return ZivivodeUtils::InstanceManager::channelFolder() + QStringLiteral("/instance_") + kProjectId + QStringLiteral(".port");
}

QJsonObject readChannel()
{
    return QJsonDocument::fromJson(ZivivodeTest::readFile(channelFile())).object();
}

} // namespace

class TestInstanceManager : public QObject
{
    Q_OBJECT

private:
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::unique_ptr<QTemporaryDir> m_folders;

    Peer &startPeer(const QStringList &arguments = {})
    {
        m_peers.push_back(std::make_unique<Peer>(arguments));
        return *m_peers.back();
    }

    Peer &startFirst()
    {
        Peer &first = startPeer();
        const QString ready = first.waitForLine(QStringLiteral("^ready \\d+ 0$"));
        if (ready.isEmpty())
            qWarning() << "first launcher did not start:" << first.lines;
        return first;
    }

private slots:
    // Each function and each row starts from folders of its own, for this process and the launchers
    // it starts: settings, hand-over files and the channel are never what an earlier row's launcher
    // left (ended by a kill, it may have left its settings half written).
    void init()
    {
        m_folders = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folders->isValid());
        const QString home = m_folders->filePath(QStringLiteral("home"));
        const QString runtime = m_folders->filePath(QStringLiteral("run"));
        const QList<QPair<const char *, QString>> folders{
            {"HOME", home},
            {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
            {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
            {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
            {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
            {"XDG_RUNTIME_DIR", runtime}};
        for (const auto &folder : folders) {
            QVERIFY(QDir().mkpath(folder.second));
            qputenv(folder.first, QFile::encodeName(folder.second));
        }
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void cleanup()
    {
        m_peers.clear();
        m_folders.reset();
    }

    void secondStartHandsOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("firstPrints");
        QTest::addColumn<QString>("currentAtLast"); // the current game of the last link line

        const QString scheme = QStringLiteral("--scheme");
        QTest::newRow("no link") << QStringList() << QStringList{QStringLiteral("^openWindow $")} << QString();
        // The game comes twice, as the request (a game change, 4) and as the link (a game window,
        // 1), in whichever order: the change finds no game current in fresh settings, or the
        // link's; the link makes its game current, and it stays so.
        QTest::newRow("game window link")
            << QStringList{scheme, QStringLiteral("v4242:--link--game_window--42")}
            << QStringList{QStringLiteral("^openWindow 42$"), QStringLiteral("^deepLink 4  42 (42|-1)$"),
                           QStringLiteral("^deepLink 1  (42)? 42$")}
            << QStringLiteral("42");
        // No game is current in fresh settings.
        QTest::newRow("one news link")
            << QStringList{scheme, QStringLiteral("v4242:--link--one_news_window--77")}
            << QStringList{QStringLiteral("^openWindow $"), QStringLiteral("^deepLink 3 77  -1$")} << QStringLiteral("-1");
        // A link that fails a check is not handed over; the launcher is still raised.
        QTest::newRow("news id that is not a number")
            << QStringList{scheme, QStringLiteral("v4242:--link--one_news_window--7?x=/../")}
            << QStringList{QStringLiteral("^openWindow $")} << QString();
        // Longer than the channel takes: the first launcher is still raised, without the game.
        QTest::newRow("game id longer than a message")
            << QStringList{scheme, QStringLiteral("v4242:--link--game_window--") + QString(5000, QLatin1Char('7'))}
            << QStringList{QStringLiteral("^openWindow $")} << QString();
        QTest::newRow("window argument longer than a message")
            << QStringList{QStringLiteral("--show"), QString(5000, QLatin1Char('7'))}
            << QStringList{QStringLiteral("^openWindow $")} << QString();
    }

    void secondStartHandsOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, firstPrints);
        QFETCH(QString, currentAtLast);

        Peer &first = startFirst();
        Peer &second = startPeer(arguments);
        QVERIFY(!second.waitForLine(QStringLiteral("^handed over$")).isEmpty());
        QVERIFY(second.process.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);

        for (const QString &pattern : qAsConst(firstPrints))
            QVERIFY2(!first.waitForLine(pattern).isEmpty(), qPrintable(pattern + QStringLiteral(" in ") + first.lines.join(QLatin1Char('|'))));
        const QStringList links = first.lines.filter(QRegularExpression(QStringLiteral("^deepLink ")));
        QCOMPARE(links.size(), firstPrints.size() - 1);
        if (!currentAtLast.isEmpty())
            QCOMPARE(links.constLast().section(QLatin1Char(' '), -1), currentAtLast);
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // A launcher whose GUI thread is held for 10 s, twice the time a second start waits for its
    // answer: the request is answered at once and reaches the window once the thread is free.
    void busyLauncherStillAnswers()
    {
        Peer &first = startPeer({QStringLiteral("--busy"), QStringLiteral("10000")});
        QVERIFY(!first.waitForLine(QStringLiteral("^busy$")).isEmpty());
        Peer &second = startPeer({QStringLiteral("--scheme"), QStringLiteral("v4242:--link--game_window--42")});
        QVERIFY(second.process.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY2(!second.waitForLine(QStringLiteral("^handed over$")).isEmpty(), qPrintable(second.lines.join(QLatin1Char('|'))));
        QVERIFY(!first.waitForLine(QStringLiteral("^idle$"), 2 * ZivivodeTest::EventTimeout).isEmpty());
        QVERIFY2(!first.waitForLine(QStringLiteral("^openWindow 42$")).isEmpty(), qPrintable(first.lines.join(QLatin1Char('|'))));
        QCOMPARE(first.process.state(), QProcess::Running);
    }

    // The restart of the launcher: the new process (here a shellpeer) starts once the ending one has
    // let go of the lock, so it becomes the running launcher instead of handing over and ending.
    void relaunchStartsTheNextRunningLauncher()
    {
        // A key of its own: the detached process may outlive the test.
        const QString key = QStringLiteral("4243");
        const auto channelPort = [&key] {
            const QByteArray text = ZivivodeTest::readFile(ZivivodeUtils::InstanceManager::channelFolder()
                                                           + QStringLiteral("/instance_") + key + QStringLiteral(".port"));
            return QJsonDocument::fromJson(text).object().value(QStringLiteral("port")).toInt();
        };
        ZivivodeUtils::InstanceManager ending(key);
        QVERIFY(!ending.isAnotherInstance());
        const int endingPort = ending.port();
        QVERIFY(endingPort > 0);
        qint64 pid = 0;
        QVERIFY(Startup::relaunch(ending, qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/shellpeer"),
                                  {key}, &pid));
        QVERIFY(pid > 0);
        const auto end = qScopeGuard([pid] { ::kill(pid_t(pid), SIGKILL); });
        // The new launcher owns the channel and answers a later start.
        QTRY_VERIFY_WITH_TIMEOUT(channelPort() > 0 && channelPort() != endingPort, ZivivodeTest::EventTimeout);
        ZivivodeUtils::InstanceManager later(key);
        QVERIFY(later.isAnotherInstance());
        QSignalSpy opened(&later, &ZivivodeUtils::InstanceManager::successOpenedWindow);
        later.sendShowOnTop(QString());
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, ZivivodeTest::EventTimeout);
    }

    void lockOfKilledLauncherIsTakenOver_data()
    {
        QTest::addColumn<bool>("forkedChild");
        QTest::newRow("alone") << false;
        // A child forked just before the end, which never executes its program, shares every
        // descriptor of the launcher.
        QTest::newRow("a forked child lives on") << true;
    }

    void lockOfKilledLauncherIsTakenOver()
    {
        QFETCH(bool, forkedChild);
        Peer &crashed = startFirst();
        QCOMPARE(crashed.process.state(), QProcess::Running);
        qint64 child = 0;
        if (forkedChild) {
            crashed.process.write("fork\n");
            const QString forked = crashed.waitForLine(QStringLiteral("^forked \\d+$"));
            child = forked.section(QLatin1Char(' '), 1).toLongLong();
            QVERIFY2(child > 0, qPrintable(crashed.lines.join(QLatin1Char('|'))));
        }
        const auto endChild = qScopeGuard([child] {
            if (child > 0)
                ::kill(pid_t(child), SIGKILL);
        });
        crashed.process.kill();
        QVERIFY(crashed.process.waitForFinished(ZivivodeTest::EventTimeout));
        if (forkedChild)
            QCOMPARE(::kill(pid_t(child), 0), 0);

        Peer &next = startFirst();
        QCOMPARE(next.process.state(), QProcess::Running);
        Peer &second = startPeer({QStringLiteral("--scheme"), QStringLiteral("v4242:--link--game_window--7")});
        QVERIFY(second.process.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(!next.waitForLine(QStringLiteral("^openWindow 7$")).isEmpty());
    }

    void onlyTheLaunchersOwnRequestIsServed_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("opens");

        QTest::newRow("launcher's request") << "right" << "" << "showOnTop:5" << "success" << true;
        QTest::newRow("other text") << "right" << "" << "show:5" << "error" << false;
        QTest::newRow("wrong token") << "wrong" << "" << "showOnTop:5" << "" << false;
        QTest::newRow("no token") << "" << "" << "showOnTop:5" << "" << false;
        QTest::newRow("web page") << "right" << "https://pages.example" << "showOnTop:5" << "" << false;
    }

    void onlyTheLaunchersOwnRequestIsServed()
    {
        QFETCH(QString, token);
        QFETCH(QString, origin);
        QFETCH(QString, message);
        QFETCH(QString, reply);
        QFETCH(bool, opens);

        Peer &first = startFirst();
        const QJsonObject channel = readChannel();
        QCOMPARE(QFileInfo(channelFile()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(QFileInfo(ZivivodeUtils::InstanceManager::channelFolder()).permissions()
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFileDevice::Permissions());

        QUrl url(QStringLiteral("ws://127.0.0.1:%1/").arg(channel.value(QStringLiteral("port")).toInt()));
        if (!token.isEmpty()) {
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("token"), token == QLatin1String("right")
                                                          ? channel.value(QStringLiteral("token")).toString()
                                                          : QStringLiteral("00112233445566778899aabbccddeeff"));
            url.setQuery(query);
        }
        QWebSocket socket(origin);
        QSignalSpy replies(&socket, &QWebSocket::textMessageReceived);
        QSignalSpy closed(&socket, &QWebSocket::disconnected);
        connect(&socket, &QWebSocket::connected, &socket, [&socket, message] { socket.sendTextMessage(message); });
        socket.open(url);
        if (reply.isEmpty()) {
            QVERIFY(closed.wait(ZivivodeTest::EventTimeout));
            QVERIFY(replies.isEmpty());
        } else {
            QVERIFY(replies.wait(ZivivodeTest::EventTimeout));
            QCOMPARE(replies.first().first().toString(), reply);
        }

        // A later request of the launcher's own is served; the refused one left no trace.
        Peer &second = startPeer({QStringLiteral("--scheme"), QStringLiteral("v4242:--link--game_window--999")});
        QVERIFY(second.process.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(!first.waitForLine(QStringLiteral("^openWindow 999$")).isEmpty());
        QCOMPARE(first.lines.contains(QStringLiteral("openWindow 5")), opens);
    }

    void requestWithoutAnswerFails_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("ownPid");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<QString>("endedBy"); // the wait that ended the request, as logged

        QTest::newRow("never answers") << "silent" << true << 4500
                                       << "No answer from the running launcher within 5000 ms";
        QTest::newRow("not listening") << "none" << true << 0 << "";
        // The running launcher's own file may still come: it is waited for, a few seconds.
        QTest::newRow("channel of an earlier launcher") << "silent" << false << 4500
                                                        << "Fail to read the instance channel file";
    }

    void requestWithoutAnswerFails()
    {
        QFETCH(QString, server);
        QFETCH(bool, ownPid);
        QFETCH(int, minimumMs);
        QFETCH(QString, endedBy);

        // This test holds the lock, as a launcher that hangs would.
        VantelSDK::ProcessLock lock(ZivivodeUtils::InstanceManager::channelFolder() + QStringLiteral("/instance_4242.lock"));
        QVERIFY(lock.tryLock() == VantelSDK::ProcessLock::Result::Taken);
        QTcpServer silent;
        if (server == QLatin1String("silent"))
            QVERIFY(silent.listen(QHostAddress::LocalHost));
        QJsonObject channel;
        channel.insert(QStringLiteral("port"), silent.isListening() ? int(silent.serverPort()) : 0);
        channel.insert(QStringLiteral("token"), QStringLiteral("00112233445566778899aabbccddeeff"));
        channel.insert(QStringLiteral("pid"), ownPid ? QCoreApplication::applicationPid() : 1);
        QVERIFY(ZivivodeTest::writeFile(channelFile(), QJsonDocument(channel).toJson()));

        QElapsedTimer timer;
        timer.start();
        Peer &second = startPeer({QStringLiteral("--scheme"), QStringLiteral("v4242:--link--game_window--3")});
        // The kernel accepts the connection; nobody ever answers on it.
        QVERIFY(second.process.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(second.process.exitCode(), 1);
        QVERIFY(!second.waitForLine(QStringLiteral("^error$")).isEmpty());
        QVERIFY2(timer.elapsed() >= minimumMs, qPrintable(QString::number(timer.elapsed())));
        // At most the channel's wait or the reply's time-out: the one the row names ended the
        // request, once, and no other wait was sat out.
        const QString said = second.lines.join(QLatin1Char('\n'));
        for (const QString &wait : {QStringLiteral("No answer from the running launcher within"),
                                    QStringLiteral("Fail to read the instance channel file")})
            QVERIFY2(second.lines.filter(wait).size() == (!endedBy.isEmpty() && endedBy.startsWith(wait) ? 1 : 0), qPrintable(said));
        if (!endedBy.isEmpty())
            QVERIFY2(said.contains(endedBy), qPrintable(said));
    }

    // Two launchers started at the same moment: the second finds the lock taken before the first
    // has written its channel file, waits for it and hands over.
    void channelWrittenLateIsWaitedFor()
    {
        VantelSDK::ProcessLock lock(ZivivodeUtils::InstanceManager::channelFolder() + QStringLiteral("/instance_4242.lock"));
        QVERIFY(lock.tryLock() == VantelSDK::ProcessLock::Result::Taken);
        QFile::remove(channelFile());
        QWebSocketServer server(QStringLiteral("first"), QWebSocketServer::NonSecureMode);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QStringList received;
        connect(&server, &QWebSocketServer::newConnection, &server, [&server, &received] {
            QWebSocket *socket = server.nextPendingConnection();
            connect(socket, &QWebSocket::textMessageReceived, socket, [socket, &received](const QString &message) {
                received << message;
                socket->sendTextMessage(QStringLiteral("success"));
            });
        });

        Peer &second = startPeer({QStringLiteral("--scheme"), QStringLiteral("v4242:--link--game_window--3")});
        QTest::qWait(1000);
        QCOMPARE(second.process.state(), QProcess::Running);
        QJsonObject channel;
        channel.insert(QStringLiteral("port"), int(server.serverPort()));
        channel.insert(QStringLiteral("token"), QStringLiteral("00112233445566778899aabbccddeeff"));
        channel.insert(QStringLiteral("pid"), QCoreApplication::applicationPid());
        QVERIFY(ZivivodeTest::writeFile(channelFile(), QJsonDocument(channel).toJson()));

        QTRY_VERIFY_WITH_TIMEOUT(second.process.state() == QProcess::NotRunning, ZivivodeTest::EventTimeout);
        QCOMPARE(second.process.exitCode(), 0);
        QVERIFY(!second.waitForLine(QStringLiteral("^handed over$")).isEmpty());
        QCOMPARE(received, QStringList{QStringLiteral("showOnTop:3")});
    }

    // Anyone on the machine can knock: refusals are counted, one line per interval at most, and the
    // launcher's own request is still served.
    void refusalsAreLoggedOncePerInterval()
    {
        ZivivodeTest::LogCapture log;
        const int intervalMs = 1000;
        const QByteArray token("00112233445566778899aabbccddeeff");
        ZivivodeUtils::InstanceServer server(QStringLiteral("first"), token, intervalMs);
        const quint16 port = server.listen();
        QVERIFY(port != 0);
        const QUrl refused(QStringLiteral("ws://127.0.0.1:%1/?token=ffeeddccbbaa99887766554433221100").arg(port));

        QElapsedTimer elapsed;
        elapsed.start();
        const int batches = 10;
        const int perBatch = 20;
        for (int batch = 0; batch < batches; ++batch) {
            std::vector<std::unique_ptr<QWebSocket>> sockets;
            int closed = 0;
            for (int i = 0; i < perBatch; ++i) {
                sockets.push_back(std::make_unique<QWebSocket>());
                connect(sockets.back().get(), &QWebSocket::disconnected, this, [&closed] { ++closed; });
                sockets.back()->open(refused);
            }
            QTRY_COMPARE_WITH_TIMEOUT(closed, perBatch, ZivivodeTest::EventTimeout);
        }
        const auto counted = [&log] {
            static const QRegularExpression more(QStringLiteral("Refused (\\d+) more instance connections"));
            int count = 0;
            for (const QString &line : log.linesContaining(QStringLiteral("Refused"))) {
                const auto match = more.match(line);
                count += match.hasMatch() ? match.captured(1).toInt() : 1;
            }
            return count;
        };
        QTRY_COMPARE_WITH_TIMEOUT(counted(), batches * perBatch, ZivivodeTest::EventTimeout + intervalMs);
        const qint64 spent = elapsed.elapsed();
        // The first refusal at once, then a line at the end of each interval (coarse timers may end
        // up to 5 % early).
        const int lines = log.linesContaining(QStringLiteral("Refused")).size();
        QVERIFY2(lines <= 2 + spent / (intervalMs * 95 / 100), qPrintable(QStringLiteral("%1 lines in %2 ms").arg(lines).arg(spent)));

        QSignalSpy requests(&server, &ZivivodeUtils::InstanceServer::requestReceived);
        QWebSocket own;
        QSignalSpy replies(&own, &QWebSocket::textMessageReceived);
        connect(&own, &QWebSocket::connected, &own, [&own] { own.sendTextMessage(QStringLiteral("showOnTop:7")); });
        own.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/?token=%2").arg(port).arg(QString::fromLatin1(token))));
        QVERIFY(replies.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(replies.first().first().toString(), QStringLiteral("success"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().first().toString(), QStringLiteral("7"));
    }

    // The same race with two real launchers, a few times: one runs, the other hands over.
    void simultaneousStarts()
    {
        for (int round = 0; round < 5; ++round) {
            Peer &a = startPeer();
            Peer &b = startPeer();
            const auto outcome = [](Peer &peer) {
                return peer.waitForLine(QStringLiteral("^(ready \\d+ 0|handed over|error)$"), ZivivodeTest::EventTimeout);
            };
            const QStringList outcomes{outcome(a), outcome(b)};
            QVERIFY2(outcomes.filter(QRegularExpression(QStringLiteral("^ready"))).size() == 1
                         && outcomes.contains(QStringLiteral("handed over")),
                     qPrintable(outcomes.join(QLatin1Char('|'))));
            m_peers.clear();
        }
    }
};

QTEST_GUILESS_MAIN(TestInstanceManager)
#include "tst_instancemanager.moc"
