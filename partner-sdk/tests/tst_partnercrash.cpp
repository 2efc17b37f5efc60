// Crashes of a host process that loaded the SDK: the report, its hand-off to the crash service, the
// crash callback's values and the signal the process ends with, with real crashing children.

#include "signalrecorderchecks.h"
#include "testutils.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

// The host process inherits this environment, so both sides arrive at the same folder. init()
// deletes it with all its contents, so XDG_DATA_HOME must point to a place meant for tests.
QString reportFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/PelkoZivivodeSDK/crashreports");
}

// A folder that does not exist gives an empty list, which is what the tests expect when no report
// was kept.
QStringList reports()
{
    return QDir(reportFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

// The partner's crash service: stores each report it is sent and answers "OK\n", unless silent.
class FakeCrashService : public QObject
{
public:
    explicit FakeCrashService(bool silent)
        : m_silent(silent)
    {
        const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/PelkoCrashService");
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A socket file left by a run that ended abruptly would make listen() fail, so it is
        // removed first.
        QLocalServer::removeServer(folder + QStringLiteral("/Server_x64"));
        m_server.listen(folder + QStringLiteral("/Server_x64"));
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied.
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
                // Data may have arrived before readyRead was connected. Reading at once picks it
                // up; with nothing there, read() finds no line end and returns.
                read(socket);
            }
        });
    }
    // The constructor cannot report a failed listen(), so tests ask here before they start the
    // host.
    bool isListening() const { return m_server.isListening(); }
    QList<QByteArray> received() const { return m_received; }

private:
    // Expects "PELKO-CRASH-REPORT 1 <size>", a line end and then size bytes. They may arrive in
    // pieces, so each socket has its own buffer. For "PELKO-CRASH-REPORT 1 5\nhello" the line end
    // is at 22 and the buffer holds 28 bytes: 28 - 22 - 1 = 5, so the report is complete.
    void read(QLocalSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf('\n');
        if (headerEnd < 0)
            return;
        const QList<QByteArray> header = buffer.left(headerEnd).split(' ');
        // A header of another form is neither stored nor answered, so the test's count of received
        // reports exposes it.
        if (header.size() != 3 || header.at(0) != "PELKO-CRASH-REPORT" || header.at(1) != "1")
            return;
        const int size = header.at(2).toInt();
        if (buffer.size() - headerEnd - 1 < size)
            return;
        m_received.append(buffer.mid(headerEnd + 1, size));
        // Emptied so that a later readyRead cannot store the same report twice.
        buffer.clear();
        if (!m_silent) {
            socket->write("OK\n");
            socket->flush();
        }
    }

    bool m_silent;
    QLocalServer m_server;
    QHash<QLocalSocket *, QByteArray> m_buffers;
    QList<QByteArray> m_received;
};

} // namespace

class TestPartnerCrash : public QObject
{
    Q_OBJECT

private:
    // The initial values stand for a host that never started: a normal exit with code -1, which
    // fails the CrashExit comparison in the tests.
    struct Run
    {
        QProcess::ExitStatus status = QProcess::NormalExit;
        int exitCode = -1;
        qint64 pid = 0;
        QString output;
        QString id;
    };

    // Runs the host to its end while this thread's event loop serves a fake service.
    static Run runHost(const QStringList &arguments)
    {
        Run run;
        QProcess host;
        // The host's standard error goes straight to the test's own, and only standard output is
        // captured for the checks.
        host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host.start(QStringLiteral(CRASH_HOST_PROGRAM), arguments);
        if (!host.waitForStarted(ZivivodeTest::EventTimeout))
            return run;
        run.pid = host.processId();
        // waitForFinished() would block this thread, and with it the fake service that the host
        // may be waiting for.
        if (!QTest::qWaitFor([&] { return host.state() == QProcess::NotRunning; }, 60000))
            qWarning() << "the host did not end";
        run.status = host.exitStatus();
        run.exitCode = host.exitCode();
        run.output = QString::fromUtf8(host.readAllStandardOutput());
        // The id is read from the callback's line, 36 hexadecimal digits and dashes. Without a
        // match it stays empty.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("id=([0-9a-f-]{36}) ")).match(run.output);
        run.id = match.captured(1);
        return run;
    }

    // Most fields are compared as whole lines, for instance "signal: 11 SIGSEGV". A failed check
    // returns from this function only: the calling test is marked as failed but runs on.
    static void checkReport(const QString &report, const Run &run, int signal, const char *name)
    {
        const QStringList lines = report.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("id: ") + run.id), qPrintable(report.left(600)));
        QVERIFY(lines.contains(QStringLiteral("prod: CrashTestApp")));
        QVERIFY(lines.contains(QStringLiteral("ver: 1.0")));
        QVERIFY(lines.contains(QStringLiteral("pid: %1").arg(run.pid)));
        QVERIFY(lines.contains(QStringLiteral("signal: %1 %2").arg(signal).arg(QLatin1String(name))));
        QVERIFY(lines.contains(QStringLiteral("program: ") + QStringLiteral(CRASH_HOST_PROGRAM)));
        QVERIFY(report.contains(QLatin1String("\nbacktrace:\n")));
        const int maps = report.indexOf(QLatin1String("\nmaps:\n"));
        QVERIFY(maps > 0);
        // The search starts at the maps heading, so the library's name in the backtrace alone
        // would not be enough.
        QVERIFY(report.indexOf(QLatin1String("libPelkoZivivodeSDK.so"), maps) > 0);
    }

private slots:
    void init()
    {
        // The tests compare the exact list of reports, so one left by an earlier crash would break
        // them.
        QDir(reportFolder()).removeRecursively();
    }

    // Without a crash service the report stays in the SDK's folder.
    void crashWithoutService_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("traceFunction");

        QTest::newRow("null pointer") << "segv" << SIGSEGV << "SIGSEGV" << "crashWithNullPointer";
        QTest::newRow("bus error") << "bus" << SIGBUS << "SIGBUS" << "crashWithBusError";
        // The trap is raised in the host's main() and not in a function of its own, so no name is
        // looked for in the trace; the abort row leaves it empty too.
        QTest::newRow("illegal instruction") << "ill" << SIGILL << "SIGILL" << "";
        QTest::newRow("division by zero") << "fpe" << SIGFPE << "SIGFPE" << "divideByZero";
        QTest::newRow("abort") << "abort" << SIGABRT << "SIGABRT" << "";
    }

    void crashWithoutService()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(QString, traceFunction);

        const Run run = runHost({mode});
        QVERIFY2(run.output.startsWith(QLatin1String("ready\n")), qPrintable(run.output));
        QCOMPARE(run.status, QProcess::CrashExit);
        // For a child ended by a signal, QProcess on Unix gives the signal's number as the exit
        // code.
        QCOMPARE(run.exitCode, signal);
        QVERIFY2(run.output.contains(QStringLiteral("callback kind=2 id=%1 context=null signal=%2\n").arg(run.id).arg(signal)),
                 qPrintable(run.output));
        // Exactly one report, named by the same id that the callback was given.
        QCOMPARE(reports(), QStringList{run.id + QStringLiteral(".txt")});
        const QString path = reportFolder() + QLatin1Char('/') + run.id + QStringLiteral(".txt");
        const QString report = QString::fromUtf8(ZivivodeTest::readFile(path));
        checkReport(report, run, signal, name.toLatin1().constData());
        if (!traceFunction.isEmpty())
            QVERIFY2(report.contains(traceFunction), qPrintable(report.left(3000)));
        // Keeps just the read bits of group and others, which must both be off.
        QCOMPARE(QFileInfo(reportFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    }

    // The service takes the report: the SDK keeps no copy. A service that never answers leaves it
    // in the folder, and the process still ends with its signal.
    void crashHandedToTheService_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answering") << false;
        QTest::newRow("never answering") << true;
    }

    void crashHandedToTheService()
    {
        QFETCH(bool, silent);
        // Has to listen before the host starts, since the host connects while it is crashing.
        FakeCrashService service(silent);
        QVERIFY(service.isListening());

        const Run run = runHost({QStringLiteral("segv")});
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.exitCode, SIGSEGV);
        QVERIFY2(run.output.contains(QStringLiteral("callback kind=2 id=%1 context=null signal=11\n").arg(run.id)),
                 qPrintable(run.output));
        // The report arrives whole in both rows; they differ only in the "OK" that follows, and
        // that decides below whether a file is kept.
        QCOMPARE(service.received().size(), 1);
        checkReport(QString::fromUtf8(service.received().first()), run, SIGSEGV, "SIGSEGV");
        QCOMPARE(reports(), silent ? QStringList{run.id + QStringLiteral(".txt")} : QStringList());
    }

    // A crash layer of the host, installed before the SDK, still handles the crash afterwards.
    void hostHandlerStillRuns()
    {
        // The host installs its handler before it sets the SDK's callback. That handler restores
        // the default action and raises the signal again, so the process still ends with SIGSEGV.
        const Run run = runHost({QStringLiteral("segv"), QStringLiteral("--host-handler")});
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.exitCode, SIGSEGV);
        const int callback = run.output.indexOf(QStringLiteral("callback kind=2 id=%1 context=null signal=11\n").arg(run.id));
        // The host prints "ready" first, so a found callback line is never at 0, and -1 means that
        // it is missing.
        QVERIFY2(callback > 0, qPrintable(run.output));
        QVERIFY2(run.output.indexOf(QLatin1String("host handler 11\n")) > callback, qPrintable(run.output));
        QCOMPARE(reports().size(), 1);
    }

    // The host's SA_SIGINFO handler, installed before the SDK, is handed the crash as the system
    // delivered it: the same signal, code, fault address and context (whose instruction pointer
    // the SDK's report names too), once, after the SDK's callback.
    void hostHandlerGetsTheSignalAsDelivered_data() { SignalRecorder::addFaultRows(); }

    void hostHandlerGetsTheSignalAsDelivered()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(qulonglong, address);

        const Run run = runHost({mode, QStringLiteral("--recording-handler")});
        QCOMPARE(run.status, QProcess::CrashExit);
        QCOMPARE(run.exitCode, signal);
        const QString report = QString::fromUtf8(ZivivodeTest::readFile(reportFolder() + QLatin1Char('/') + run.id + QStringLiteral(".txt")));
        int handedAt = -1;
        SignalRecorder::verifyHandedAsDelivered(run.output, report, signal, code, address, &handedAt);
        // A failed check inside verifyHandedAsDelivered leaves only that function, so the test has
        // to stop here itself.
        if (QTest::currentTestFailed())
            return;
        const int callback = run.output.indexOf(QStringLiteral("callback kind=2 id=%1 context=null signal=%2\n").arg(run.id).arg(signal));
        QVERIFY2(callback > 0 && handedAt > callback, qPrintable(run.output));
    }
};

// The main function creates a QCoreApplication: sockets and processes get their event loop, and no
// display is needed.
QTEST_GUILESS_MAIN(TestPartnerCrash)
#include "tst_partnercrash.moc"
