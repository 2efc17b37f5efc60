// Programs the launcher starts get its standard input, output and error and nothing else: not the
// sockets and files that it, or a library of it, holds without close-on-exec. Detached programs
// run in a session of their own, as QProcess starts them otherwise. Their signals are at their
// defaults and unblocked, but those the launcher was started with ignored.
#include "ignoringprocess.h"
#include "inheriteddescriptors.h"
#include "os/childprocess.h"
#include "os/externalurl.h"
#include "os/startenvironment.h"
#include "os/vapprunner.h"
#include "os/vutils.h"
#include "testutils.h"
#include "testwaits.h"
#include "writtenmemory.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using VantelSDK::ChildProcess;
using ZivivodeTest::descriptorLister;
using ZivivodeTest::IgnoringProcess;
using ZivivodeTest::listedDescriptors;

namespace {

enum class Road { Waited, Detached, RunnerWaited, RunnerDetached, CommandWaited, CommandDetached, AddressHandler };

const QList<int> StandardStreams{0, 1, 2};

// A mask of /proc/<pid>/status ("SigIgn:\t0000000000001001"): bit n - 1 for signal n.
quint64 statusMask(const QByteArray &status, const QByteArray &name)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return ~quint64(0);
}

} // namespace

Q_DECLARE_METATYPE(Road)

class TestChildProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    int m_outputs = 0;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString newOutput() { return path(QStringLiteral("out-%1").arg(++m_outputs)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        QVERIFY(QFileInfo(descriptorLister()).isExecutable());
        // A desktop address handler that lists what it got, into the file its environment names.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(ZivivodeTest::writeFile(path(QStringLiteral("bin/xdg-open")),
                                        "#!/bin/sh\nexec \"" + descriptorLister().toUtf8() + "\" \"$LIST_TO\"\n"));
        QVERIFY(QFile::setPermissions(path(QStringLiteral("bin/xdg-open")), QFile::ReadOwner | QFile::ExeOwner));
        VantelSDK::ExternalUrl::install();
    }

    void init()
    {
        // Elevated already: the commands run as they are, never through pkexec.
        VantelSDK::VUtils::Platform platform;
        platform.effectiveUid = [] { return 0u; };
        VantelSDK::VUtils::setPlatform(platform);
    }

    void cleanup()
    {
        VantelSDK::VUtils::setPlatform(VantelSDK::VUtils::Platform());
        VantelSDK::StartEnvironment::reset();
        qputenv("PATH", m_path);
        qunsetenv("LIST_TO");
    }

    void onlyStandardStreams_data()
    {
        QTest::addColumn<Road>("road");
        QTest::newRow("waited for") << Road::Waited;
        QTest::newRow("detached") << Road::Detached;
        QTest::newRow("runner, waited for") << Road::RunnerWaited;
        QTest::newRow("runner, detached") << Road::RunnerDetached;
        QTest::newRow("command, waited for") << Road::CommandWaited;
        QTest::newRow("command, detached") << Road::CommandDetached;
        QTest::newRow("address handler") << Road::AddressHandler;
    }

    void onlyStandardStreams()
    {
        QFETCH(Road, road);
        const ZivivodeTest::InheritableDescriptors held;
        QVERIFY(held.isValid());
        const QString out = newOutput();
        const QString lister = descriptorLister();
        const QString quoted = VantelSDK::VUtils::joinCommand({out});
        QByteArray listing;
        switch (road) {
        case Road::Waited: {
            ChildProcess process;
            process.start(lister, {});
            QVERIFY(process.waitForFinished(ZivivodeTest::EventTimeout));
            QCOMPARE(process.exitCode(), 0);
            listing = process.readAllStandardOutput();
            break;
        }
        case Road::Detached: {
            ChildProcess process;
            process.setProgram(lister);
            process.setArguments({out});
            QVERIFY2(process.startDetached(), qPrintable(process.errorString()));
            break;
        }
        case Road::RunnerWaited:
        case Road::RunnerDetached: {
            VantelSDK::VAppRunner runner;
            QSignalSpy finished(&runner, &VantelSDK::VAppRunner::finished);
            QVERIFY(road == Road::RunnerWaited ? runner.start(lister, quoted, false, false)
                                               : runner.startDetached(lister, quoted, false, false));
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.first().first().toInt(), 0);
            break;
        }
        case Road::CommandWaited:
            QVERIFY(VantelSDK::VUtils::executeInCmdAsAdministrator(VantelSDK::VUtils::joinCommand({lister, out})));
            break;
        case Road::CommandDetached:
            QVERIFY(VantelSDK::VUtils::runAsAdministrator(lister, quoted));
            break;
        case Road::AddressHandler:
            qputenv("PATH", path(QStringLiteral("bin")).toUtf8() + ':' + m_path);
            qputenv("LIST_TO", out.toUtf8());
            VantelSDK::StartEnvironment::record();
            QVERIFY(VantelSDK::ExternalUrl::open(QUrl(QStringLiteral("https://127.0.0.1/page"))));
            break;
        }
        if (listing.isEmpty()) {
            QTRY_VERIFY(QFileInfo::exists(out));
            listing = ZivivodeTest::readFile(out);
        }
        QVERIFY2(listedDescriptors(listing) == StandardStreams, listing.constData());
    }

    // What a detached start is given reaches the program; it runs in a session of its own and is
    // no child of the launcher's, so nothing of the launcher waits for it.
    void detachedStart()
    {
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work folder")));
        const QString out = newOutput();
        ChildProcess process;
        process.setProgram(QStringLiteral("sh"));
        process.setArguments({QStringLiteral("-c"),
                              QStringLiteral("read -r stat < /proc/self/stat; echo \"$$ $stat\"; pwd; echo \"$1|$VALUE\"; "
                                             "echo warning >&2; read -r line; echo \"in: $line.\""),
                              QStringLiteral("sh"), QStringLiteral("one argument")});
        process.setWorkingDirectory(path(QStringLiteral("work folder")));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QString::fromUtf8(m_path));
        environment.insert(QStringLiteral("VALUE"), QStringLiteral("given"));
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(out + QStringLiteral(".part"));
        process.setStandardErrorFile(out + QStringLiteral(".err"), QIODevice::Append);
        qint64 pid = 0;
        QVERIFY2(process.startDetached(&pid), qPrintable(process.errorString()));
        QVERIFY(pid > 0);
        QTRY_VERIFY(ZivivodeTest::readFile(out + QStringLiteral(".part")).endsWith("in: .\n"));
        const QList<QByteArray> lines = ZivivodeTest::readFile(out + QStringLiteral(".part")).split('\n');
        QCOMPARE(lines.size(), 5);
        // "<pid> <pid> (sh) S <parent> <group> <session> ..."
        const QList<QByteArray> stat = lines.at(0).split(' ');
        QCOMPARE(stat.value(0).toLongLong(), pid);
        const qint64 session = stat.value(6).toLongLong();
        QVERIFY(session > 0 && session != ::getsid(0));
        QVERIFY(stat.value(4).toLongLong() != QCoreApplication::applicationPid());
        QCOMPARE(lines.at(1), QFile::encodeName(path(QStringLiteral("work folder"))));
        QCOMPARE(lines.at(2), QByteArray("one argument|given"));
        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral(".err")), QByteArray("warning\n"));
        errno = 0;
        QCOMPARE(::waitpid(pid_t(pid), nullptr, WNOHANG), pid_t(-1));
        QCOMPARE(errno, ECHILD);
    }

    // A detached start lends the caller's memory to the new processes until the program executes
    // instead of copying it: a copy (fork) costs the caller time after its size and leaves every
    // page of the caller's write-protected, so that the caller's next write to each page faults.
    void detachedStartCopiesNoMemory()
    {
        ZivivodeTest::WrittenMemory memory;
        QVERIFY(memory.isValid());
        // What a copy of the process shows.
        const long afterCopy = memory.faultsAfterFork();
        QVERIFY2(memory.showsACopy(afterCopy), qPrintable(memory.describe(afterCopy)));

        const QString out = newOutput();
        ChildProcess process;
        process.setProgram(QStringLiteral("sh"));
        process.setArguments({QStringLiteral("-c"), QStringLiteral("echo started > \"$1\""), QStringLiteral("sh"), out});
        QVERIFY2(process.startDetached(), qPrintable(process.errorString()));
        const long afterStart = memory.faultsRewriting();
        QTRY_COMPARE(ZivivodeTest::readFile(out), QByteArray("started\n"));
        QVERIFY2(!memory.showsACopy(afterStart), qPrintable(memory.describe(afterStart)));
    }

    void detachedStartFailures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("error");
        QTest::newRow("no program") << QString() << QString() << "No program defined";
        QTest::newRow("missing program") << "/nonexistent/program" << QString() << "No such file or directory";
        QTest::newRow("program not on PATH") << "no-such-program-anywhere" << QString() << "No such file or directory";
        QTest::newRow("not executable") << "/etc/passwd" << QString() << "Permission denied";
        QTest::newRow("missing working folder") << "/bin/true" << "/nonexistent/folder" << "cannot enter /nonexistent/folder";
    }

    void detachedStartFailures()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        ChildProcess process;
        process.setProgram(program);
        process.setWorkingDirectory(folder);
        qint64 pid = -7;
        QVERIFY(!process.startDetached(&pid));
        QVERIFY2(process.errorString().contains(error), qPrintable(process.errorString()));
        QCOMPARE(pid, qint64(-7));
    }

    void signalsOnEveryRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ignored");
        const struct
        {
            const char *name;
            int number;
            bool ignored;
        } kinds[] = {
            {"caught by the launcher (SIGTERM)", SIGTERM, false},
            {"ignored by the launcher (SIGUSR2)", SIGUSR2, false},
            {"inherited as ignored (SIGHUP)", SIGHUP, true},
            {"inherited as ignored, QProcess resets it (SIGPIPE)", SIGPIPE, true},
            {"blocked in the starting thread (SIGINT)", SIGINT, false},
        };
        for (const char *road : {"waited", "detached", "runner", "runner-detached", "spawned"}) {
            for (const auto &kind : kinds)
                QTest::addRow("%s, %s", road, kind.name) << QString::fromLatin1(road) << kind.number << kind.ignored;
        }
    }

    // A launcher started with SIGHUP and SIGPIPE ignored (nohup, a parent that ignores SIGPIPE)
    // which catches, ignores and blocks other signals of its own: the program it starts, on each
    // road, ignores what the launcher was started with ignored and nothing else, catches nothing
    // (a handler of the launcher's) and blocks nothing.
    void signalsOnEveryRoad()
    {
        QFETCH(QString, road);
        QFETCH(int, number);
        QFETCH(bool, ignored);
        const QString out = newOutput();
        IgnoringProcess starter;
        starter.ignored = {SIGHUP, SIGPIPE};
        starter.setProcessChannelMode(QProcess::ForwardedChannels);
        starter.start(QStringLiteral(SIGNAL_STARTER_PROGRAM), {road, QStringLiteral(SIGNAL_LISTER_PROGRAM), out});
        QVERIFY(starter.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(starter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(starter.exitCode(), 0);
        QTRY_VERIFY(QFileInfo::exists(out));
        const QByteArray status = ZivivodeTest::readFile(out);
        const quint64 bit = quint64(1) << (number - 1);
        QCOMPARE(bool(statusMask(status, "SigIgn") & bit), ignored);
        QCOMPARE(statusMask(status, "SigBlk"), quint64(0));
        QCOMPARE(statusMask(status, "SigCgt"), quint64(0));
    }

    // The form for kernels without close_range(CLOSE_RANGE_CLOEXEC) leaves the same descriptors.
    void listedDescriptorsForm()
    {
        const ZivivodeTest::InheritableDescriptors held;
        QVERIFY(held.isValid());
        int output[2];
        QCOMPARE(::pipe2(output, O_CLOEXEC), 0);
        const QByteArray lister = QFile::encodeName(descriptorLister());
        char *const argv[] = {const_cast<char *>(lister.constData()), nullptr};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(output[1], 1);
            ChildProcess::markListedDescriptorsCloseOnExec();
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        QVERIFY(child > 0);
        ::close(output[1]);
        QByteArray listing;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(output[0], buffer, sizeof buffer)) > 0)
            listing.append(buffer, int(got));
        ::close(output[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY2(listedDescriptors(listing) == StandardStreams, listing.constData());
    }
};

QTEST_MAIN(TestChildProcess)
#include "tst_childprocess.moc"
