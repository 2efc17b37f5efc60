#include "core/vapplication.h"
#include "os/crc32.h"
#include "os/vutils.h"
#include "testutils.h"

#include <QtTest>

#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>
#include <zlib.h>

using VantelSDK::VUtils;

namespace {

// Records the commands VUtils runs; answers with the queued exit codes (0 when none is left).
struct CommandLog
{
    QList<QStringList> commands;
    QList<int> codes;
};

VUtils::Platform recordingPlatform(CommandLog *log, uint euid)
{
    VUtils::Platform p;
    p.effectiveUid = [euid] { return euid; };
    p.runAndWait = [log](const QStringList &argv) {
        log->commands << argv;
        return log->codes.isEmpty() ? 0 : log->codes.takeFirst();
    };
    p.startDetached = [log](const QStringList &argv) {
        log->commands << argv;
        return true;
    };
    return p;
}

} // namespace

class TestVUtils : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { VUtils::setPlatform(VUtils::Platform()); }

    void firstExistingDir_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QString base = QDir::currentPath();
        QTest::newRow("existing folder") << base + "/games" << base + "/games";
        QTest::newRow("two missing levels") << base + "/games/a/b" << base + "/games";
        QTest::newRow("trailing separator") << base + "/games/a/" << base + "/games";
        QTest::newRow("a file climbs to its folder") << base + "/games/file.txt" << base + "/games";
        QTest::newRow("absolute root is kept") << "/no-such-top/a/b" << "/";
        QTest::newRow("relative") << "games/x/y" << "games";
    }
    void firstExistingDir()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // A folder of each row's own, whatever an earlier case left in the working folder.
        QVERIFY(QDir("games").removeRecursively());
        QVERIFY(QDir().mkpath("games"));
        QVERIFY(ZivivodeTest::writeFile("games/file.txt", "x"));
        QCOMPARE(VUtils::getFirstExistingDir(path), expected);
    }

    void writeProbeUsesNearestFolderAndLeavesNothing()
    {
        QVERIFY(QDir().mkpath("data"));
        // A user's own file of the old probe's name stays untouched.
        QVERIFY(ZivivodeTest::writeFile("data/PermissionTest", "mine"));
        QVERIFY(VUtils::checkAccessToWrite(QDir::currentPath() + "/data/new/deeper"));
        QCOMPARE(QDir("data").entryList(QDir::Files | QDir::Hidden), QStringList{"PermissionTest"});
        QCOMPARE(ZivivodeTest::readFile("data/PermissionTest"), QByteArray("mine"));

        QStringList probed;
        VUtils::Platform p;
        p.canCreateFileIn = [&probed](const QString &folder) {
            probed << folder;
            return false;
        };
        VUtils::setPlatform(p);
        QVERIFY(!VUtils::checkAccessToWrite(QDir::currentPath() + "/data/new/deeper"));
        QCOMPARE(probed, QStringList{QDir::currentPath() + "/data"});
    }

    void requiredAccess_data()
    {
        QTest::addColumn<QStringList>("gamePaths");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<bool>("expected");
        const QString cwd = QDir::currentPath();
        QTest::newRow("no games, writable working folder") << QStringList() << QStringList() << true;
        QTest::newRow("no games, read-only working folder") << QStringList() << QStringList{cwd} << false;
        QTest::newRow("all games writable") << QStringList{cwd + "/g1", cwd + "/g2/new"} << QStringList() << true;
        QTest::newRow("one game read-only") << QStringList{cwd + "/g1", cwd + "/g2/new"} << QStringList{cwd + "/g2"} << false;
    }
    void requiredAccess()
    {
        QFETCH(QStringList, gamePaths);
        QFETCH(QStringList, readOnly);
        QFETCH(bool, expected);
        QVERIFY(QDir().mkpath("g1") && QDir().mkpath("g2") && QDir().mkpath("temp"));
        VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
        for (int i = 0; i < 2; ++i) {
            settings->removeGamePath(i + 1, "eu");
            settings->removeGameTempPath(i + 1, "eu");
        }
        for (int i = 0; i < gamePaths.size(); ++i) {
            settings->setGamePath(i + 1, "eu", gamePaths.at(i));
            settings->setGameTempPath(i + 1, "eu", QDir::currentPath() + "/temp");
        }
        // Temporary folders do not count.
        readOnly << QDir::currentPath() + "/temp";
        VUtils::Platform p;
        p.canCreateFileIn = [readOnly](const QString &folder) { return !readOnly.contains(folder); };
        VUtils::setPlatform(p);
        QCOMPARE(VUtils::haveRequiredAccess(), expected);
    }

    void diskSpace()
    {
        const QString missing = QDir::currentPath() + "/not/yet/there";
        const qint64 available = VUtils::diskSpaceAvailable(missing);
        QVERIFY(available > 0);
        QVERIFY(VUtils::diskSpaceTotal(missing) >= available);
        QVERIFY(VUtils::isEnoughSpace(missing, 0));
        QVERIFY(!VUtils::isEnoughSpace(missing, qint64(1) << 62));
        QCOMPARE(VUtils::diskSpaceTotal("/no-such-top/x"), VUtils::diskSpaceTotal("/"));
        // /proc never has free space: a count equal to the available bytes is not enough.
        QCOMPARE(VUtils::diskSpaceAvailable("/proc/no/such"), qint64(0));
        QVERIFY(!VUtils::isEnoughSpace("/proc/no/such", 0));
        QVERIFY(VUtils::isEnoughSpace("/proc/no/such", -1));
    }

    void folderCommands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << "My Games";
        QTest::newRow("quotes and ampersand") << "a\" & touch pwned & \"b";
        QTest::newRow("shell characters") << "$(touch pwned); `id` | x > y";
        QTest::newRow("newline") << "line\ntouch pwned";
        QTest::newRow("leading dash") << "-rf";
    }
    void folderCommands()
    {
        QFETCH(QString, name);
        const QString root = QString("root-%1").arg(QTest::currentDataTag());
        const QString path = QDir::currentPath() + "/" + root + "/" + name;
        qunsetenv("PKEXEC_UID");
        qunsetenv("SUDO_UID");
        const QString owner = QString("%1:%2").arg(::getuid()).arg(::getgid());

        // Elevated: each command runs once, directly, with the path as one argument.
        CommandLog log;
        VUtils::setPlatform(recordingPlatform(&log, 0));
        QVERIFY(VUtils::makeDirAndSetACL(path));
        QCOMPARE(log.commands.size(), 2);
        QCOMPARE(log.commands.at(0).mid(1), (QStringList{"-p", "--", path}));
        QVERIFY(log.commands.at(0).first().endsWith("/mkdir"));
        QCOMPARE(log.commands.at(1).mid(1), (QStringList{"-R", owner, "--", path}));
        QVERIFY(log.commands.at(1).first().endsWith("/chown"));
        // The text forms split back into exactly these argument lists.
        QCOMPARE(QProcess::splitCommand(VUtils::getMakeDirString(path)), log.commands.at(0));
        QCOMPARE(QProcess::splitCommand(VUtils::getChangeACLString(path)), log.commands.at(1));
        if (::getuid() == 0) {
            // Run as root through sudo: the folder goes to the user who started it.
            qputenv("SUDO_UID", "4321");
            qputenv("SUDO_GID", "765");
            QCOMPARE(QProcess::splitCommand(VUtils::getChangeACLString(path)).at(2), QString("4321:765"));
            qunsetenv("SUDO_UID");
        }

        // Not elevated: pkexec only for the command that failed without it.
        log = CommandLog();
        log.codes = {1, 0, 0};
        VUtils::setPlatform(recordingPlatform(&log, 1000));
        QVERIFY(VUtils::makeDirAndSetACL(path));
        QCOMPARE(log.commands.size(), 3);
        QVERIFY(log.commands.at(1).first().endsWith("/pkexec"));
        QCOMPARE(log.commands.at(1).mid(1), log.commands.at(0));
        QVERIFY(QFileInfo(log.commands.at(2).first()).fileName() == "chown");

        // A failure, elevated or not, is reported.
        log = CommandLog();
        log.codes = {1, 126};
        VUtils::setPlatform(recordingPlatform(&log, 1000));
        QVERIFY(!VUtils::changeACL(path));
        log.codes = {1};
        VUtils::setPlatform(recordingPlatform(&log, 0));
        QVERIFY(!VUtils::makeDirAndSetACL(path));

        // For real: exactly one folder of that name appears, and nothing else.
        VUtils::setPlatform(VUtils::Platform());
        QVERIFY(VUtils::makeDirAndSetACL(path));
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{name});
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir::current().entryList({"pwned"}), QStringList());
    }

    void commandTextRunsWithoutShell()
    {
        QVERIFY(VUtils::executeInCmdAsAdministrator(R"(touch "a & touch b" "c;d" $HOME)"));
        QStringList made = QDir::current().entryList(QDir::Files);
        made.sort();
        QCOMPARE(made, (QStringList{"$HOME", "a & touch b", "c;d"}));
        QVERIFY(!VUtils::executeInCmdAsAdministrator("false"));
        QVERIFY(!VUtils::executeInCmdAsAdministrator("/no/such/program"));

        CommandLog log;
        VUtils::setPlatform(recordingPlatform(&log, 1000));
        QVERIFY(VUtils::runAsAdministrator("/opt/setup", R"(/S "C:\My Dir")"));
        QCOMPARE(log.commands.value(0).mid(1), (QStringList{"/opt/setup", "/S", "C:\\My Dir"}));
        QVERIFY(log.commands.value(0).first().endsWith("/pkexec"));
    }

    void joinCommandRoundTrip_data()
    {
        QTest::addColumn<QStringList>("argv");
        QTest::newRow("plain") << QStringList{"mkdir", "-p", "/a/b"};
        QTest::newRow("quotes") << QStringList{"x", "a\"b", "\"", "\"\"", "\"\"\"q\""};
        QTest::newRow("blanks") << QStringList{"x", "a b", " lead", "tab\there", "new\nline"};
    }
    void joinCommandRoundTrip()
    {
        QFETCH(QStringList, argv);
        QCOMPARE(QProcess::splitCommand(VUtils::joinCommand(argv)), argv);
    }

    void processesInFolder()
    {
        // The same program copied into A, AB and a: only the copy inside A belongs to A.
        const QString sleep = QStandardPaths::findExecutable("sleep");
        QVERIFY(!sleep.isEmpty());
        QList<QProcess *> running;
        QStringList exes;
        QVERIFY(QDir("games").removeRecursively());
        for (const QString dir : {"games/A", "games/AB", "games/a"}) {
            QVERIFY(QDir().mkpath(dir));
            const QString exe = QDir::current().absoluteFilePath(dir + "/game");
            QVERIFY(QFile::copy(sleep, exe));
            auto *p = new QProcess(this);
            p->start(exe, {"30"});
            QVERIFY(p->waitForStarted());
            running << p;
            exes << exe;
        }
        QCOMPARE(VUtils::processesRunningInGameFolder(QDir::currentPath() + "/games/A"), exes.at(0));
        QCOMPARE(VUtils::processesRunningInGameFolder("games/A/"), exes.at(0));
        const QStringList all = VUtils::processesRunningInGameFolder("games").split("\r\n");
        QCOMPARE(QSet<QString>(all.begin(), all.end()), QSet<QString>(exes.begin(), exes.end()));
        QCOMPARE(VUtils::processesRunningInGameFolder("games/B"), QString());
        for (QProcess *p : running) {
            p->kill();
            p->waitForFinished();
        }
    }

    void crc32CheckValues()
    {
        const QByteArray digits("123456789");
        QCOMPARE(VUtils::crc32_1byte(digits.constData(), digits.size(), 0), 0xCBF43926u);
        QCOMPARE(VUtils::crc32_1byte(digits.constData(), 0, 0x1234u), 0x1234u);
        QCOMPARE(VUtils::crc32_1byte(digits.constData(), -5, 0x1234u), 0x1234u);
        const quint32 head = VUtils::crc32_1byte(digits.constData(), 4, 0);
        QCOMPARE(VUtils::crc32_1byte(digits.constData() + 4, 5, head), 0xCBF43926u);
    }

    void crc32MatchesZlib_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        for (int length : {1, 7, 15, 16, 17, 63, 64, 65, 127, 128, 129, 255, 256, 257, 319, 560, 1000, 4096, 65537,
                           1 << 20})
            for (int offset : {0, 1, 5})
                QTest::addRow("len %d at +%d", length, offset) << offset << length;
    }
    void crc32MatchesZlib()
    {
        QFETCH(int, offset);
        QFETCH(int, length);
        QByteArray data(offset + length, Qt::Uninitialized);
        QRandomGenerator rng(length * 31 + offset);
        for (char &c : data)
            c = static_cast<char>(rng.generate());
        const auto *p = reinterpret_cast<const uchar *>(data.constData()) + offset;
        const quint32 start = 0xDEADBEEFu;
        const quint32 expected = static_cast<quint32>(crc32_z(start, p, static_cast<size_t>(length)));
        QCOMPARE(VUtils::crc32_1byte(p, length, start), expected);
        using VantelSDK::Crc32::Engine;
        for (Engine engine : {Engine::Zlib, Engine::Folding, Engine::WideFolding}) {
            if (VantelSDK::Crc32::available(engine))
                QCOMPARE(VantelSDK::Crc32::computeWith(engine, start, p, static_cast<size_t>(length)), expected);
        }
    }

    void verifyUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("http") << "http://cdn.example/a" << "http://cdn.example/a";
        QTest::newRow("https") << "https://cdn.example/a" << "https://cdn.example/a";
        QTest::newRow("other scheme") << "ftp://cdn.example/a" << "ftp://cdn.example/a";
        QTest::newRow("two leading slashes") << "//cdn.example/a" << "http://cdn.example/a";
        QTest::newRow("one leading slash") << "/cdn.example/a" << "http://cdn.example/a";
        QTest::newRow("bare host") << "cdn.example/a" << "http://cdn.example/a";
        QTest::newRow("http inside the path") << "cdn.example/httpdocs/x.png" << "http://cdn.example/httpdocs/x.png";
        QTest::newRow("host with port") << "cdn.example:8080/a" << "http://cdn.example:8080/a";
    }
    void verifyUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(VUtils::verifyURL(url), expected);
    }

    void elevation()
    {
        VUtils::Platform p;
        p.effectiveUid = [] { return 0u; };
        VUtils::setPlatform(p);
        QVERIFY(VUtils::IsElevated());
        QCOMPARE(VUtils::elevatedCommand({"/bin/true", "x"}), (QStringList{"/bin/true", "x"}));
        p.effectiveUid = [] { return 1000u; };
        VUtils::setPlatform(p);
        QVERIFY(!VUtils::IsElevated());
        const QStringList elevated = VUtils::elevatedCommand({"true", "x"});
        QCOMPARE(elevated.mid(1), (QStringList{QStandardPaths::findExecutable("true"), "x"}));
    }
};

QTEST_GUILESS_MAIN(TestVUtils)
#include "tst_vutils.moc"
