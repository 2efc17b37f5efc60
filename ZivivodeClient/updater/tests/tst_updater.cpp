#include "ignoringprocess.h"
#include "inheriteddescriptors.h"
#include "testutils.h"

#include <QtTest>

#include <algorithm>

#include <signal.h>
#include <unistd.h>

using ZivivodeTest::IgnoringProcess;

namespace {

struct Record
{
    qint64 pid = 0;
    QString exe;
    QString version;
    QString args;
    QList<int> descriptors; // those it was started with
    quint64 ignored = 0;    // signal masks, bit n - 1 for signal n
    quint64 blocked = 0;
};

// Keeps an entry of the install from being moved, as an entry in use would be, through the
// finisher's test seam: its moves fail while a flag file exists.
class EntryLock
{
public:
    ~EntryLock() { unlock(); }

    void lock(const QString &entry, const QString &flag)
    {
        m_entry = entry;
        m_flag = flag;
        ZivivodeTest::writeFile(flag, "busy");
    }

    void unlock()
    {
        if (!m_flag.isEmpty())
            QFile::remove(m_flag);
    }

    void reset()
    {
        unlock();
        m_entry.clear();
        m_flag.clear();
    }

    void addTo(QProcessEnvironment &environment) const
    {
        if (m_entry.isEmpty())
            return;
        environment.insert(QStringLiteral("ZIVIVODE_UPDATER_BUSY_ENTRY"), m_entry);
        environment.insert(QStringLiteral("ZIVIVODE_UPDATER_BUSY_WHILE"), m_flag);
    }

private:
    QString m_entry;
    QString m_flag;
};

bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!ZivivodeTest::writeFile(root + QLatin1Char('/') + it.key(), it.value()))
            return false;
    }
    return true;
}

// Every file below `root` with its content ("->target" for links, "/" for folders).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            tree.insert(relative, "->" + QFile::encodeName(QFile::symLinkTarget(path)));
        else if (info.isDir())
            tree.insert(relative, "/");
        else
            tree.insert(relative, ZivivodeTest::readFile(path));
    }
    return tree;
}

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_install;
    QString m_update;
    QString m_other;
    QString m_record;
    QList<QProcess *> m_launchers;
    EntryLock m_lock;

    QString path(const QString &relative) const { return m_root->filePath(relative); }

    void copyProgram(const QString &from, const QString &to)
    {
        QDir().mkpath(QFileInfo(to).absolutePath());
        QVERIFY2(QFile::copy(from, to), qPrintable(to));
        QVERIFY(QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QList<Record> records() const
    {
        QList<Record> result;
        const QList<QByteArray> lines = ZivivodeTest::readFile(m_record).split('\n');
        for (const QByteArray &line : lines) {
            if (!line.startsWith("pid="))
                continue;
            Record record;
            for (const QByteArray &field : line.split('\t')) {
                const int equals = field.indexOf('=');
                const QString value = QString::fromUtf8(field.mid(equals + 1));
                const QByteArray key = field.left(equals);
                if (key == "pid")
                    record.pid = value.toLongLong();
                else if (key == "exe")
                    record.exe = value;
                else if (key == "version")
                    record.version = value;
                else if (key == "args")
                    record.args = value;
                else if (key == "ignored")
                    record.ignored = value.toULongLong(nullptr, 16);
                else if (key == "blocked")
                    record.blocked = value.toULongLong(nullptr, 16);
                else if (key == "fds") {
                    for (const QString &fd : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                        record.descriptors << fd.toInt();
                }
            }
            result.append(record);
        }
        return result;
    }

    // Waits for the launcher record of a start from `exe` after the first `known` records.
    bool waitForStart(const QString &exe, int known, Record *found, int timeoutMs = ZivivodeTest::EventTimeout)
    {
        return QTest::qWaitFor([&] {
            const QList<Record> all = records();
            for (int i = known; i < all.size(); ++i) {
                if (all.at(i).exe == exe) {
                    *found = all.at(i);
                    return true;
                }
            }
            return false;
        }, timeoutMs);
    }

    QProcess *startLauncher(const QString &program, const QStringList &arguments = {})
    {
        auto *process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_LAUNCHER_RECORD"), m_record);
        process->setProcessEnvironment(environment);
        const int known = records().size();
        process->start(program, arguments);
        m_launchers.append(process);
        Record record;
        if (!process->waitForStarted(ZivivodeTest::EventTimeout) || !waitForStart(program, known, &record))
            qWarning() << "launcher did not start:" << program;
        return process;
    }

    // Runs the finisher from `folder` and returns its exit code.
    int runUpdater(const QString &folder, const QStringList &arguments, int moveTimeoutMs = 20000,
                   const std::function<void()> &whileRunning = {}, const QList<int> &ignoredAtStart = {})
    {
        IgnoringProcess updater;
        updater.ignored = ignoredAtStart;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FAKE_LAUNCHER_RECORD"), m_record);
        environment.insert(QStringLiteral("ZIVIVODE_UPDATER_START_DELAY_MS"), QStringLiteral("300"));
        environment.insert(QStringLiteral("ZIVIVODE_UPDATER_STOP_TIMEOUT_MS"), QStringLiteral("700"));
        environment.insert(QStringLiteral("ZIVIVODE_UPDATER_MOVE_TIMEOUT_MS"), QString::number(moveTimeoutMs));
        m_lock.addTo(environment);
        updater.setProcessEnvironment(environment);
        updater.setWorkingDirectory(folder);
        updater.setProcessChannelMode(QProcess::MergedChannels);
        updater.start(folder + QStringLiteral("/updater"), arguments);
        if (!updater.waitForStarted(ZivivodeTest::EventTimeout))
            return -1;
        if (whileRunning)
            whileRunning();
        if (!QTest::qWaitFor([&] { return updater.state() == QProcess::NotRunning; }, ZivivodeTest::EventTimeout)) {
            updater.kill();
            updater.waitForFinished(ZivivodeTest::EventTimeout);
            return -2;
        }
        m_output = QString::fromLocal8Bit(updater.readAll());
        return updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -3;
    }

    QString m_output;

private slots:
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        m_install = QFileInfo(path(QStringLiteral("install"))).absoluteFilePath();
        QVERIFY(QDir().mkpath(m_install));
        m_install = QFileInfo(m_install).canonicalFilePath();
        m_update = m_install + QStringLiteral("/tmp_zivivode_updates");
        m_other = QFileInfo(path(QStringLiteral("other"))).absoluteFilePath();
        m_record = path(QStringLiteral("launches.txt"));

        QVERIFY(writeTree(m_install, {
            {QStringLiteral("version.txt"), "1"},
            {QStringLiteral("a_config.json"), "{\"old\":true}"},
            {QStringLiteral("lib/old.so"), "old lib"},
            {QStringLiteral("lib/common.so"), "old common"},
            {QStringLiteral("data/keep.txt"), "user data"},
            {QStringLiteral("zivivode_settings.ini"), "old settings"},
        }));
        copyProgram(QStringLiteral(FAKE_LAUNCHER_PROGRAM), m_install + QStringLiteral("/zivivode"));

        QVERIFY(writeTree(m_update, {
            {QStringLiteral("version.txt"), "2"},
            {QStringLiteral("a_config.json"), "{\"old\":false}"},
            {QStringLiteral("lib/new.so"), "new lib"},
            {QStringLiteral("lib/common.so"), "new common"},
            {QStringLiteral("docs/manual.txt"), "manual"},
            {QStringLiteral("zivivode_settings.ini"), "settings of the update"},
        }));
        QVERIFY(QFile::link(QStringLiteral("lib/new.so"), m_update + QStringLiteral("/current")));
        copyProgram(QStringLiteral(FAKE_LAUNCHER_PROGRAM), m_update + QStringLiteral("/zivivode"));
        copyProgram(QStringLiteral(UPDATER_PROGRAM), m_update + QStringLiteral("/updater"));

        copyProgram(QStringLiteral(FAKE_LAUNCHER_PROGRAM), m_other + QStringLiteral("/zivivode"));
        QVERIFY(ZivivodeTest::writeFile(m_other + QStringLiteral("/version.txt"), "other"));
    }

    void cleanup()
    {
        m_lock.reset();
        for (QProcess *process : qAsConst(m_launchers)) {
            process->kill();
            process->waitForFinished(ZivivodeTest::EventTimeout);
            delete process;
        }
        m_launchers.clear();
        // Launchers the finisher started belong to nobody here; end those of this test's folders.
        for (const Record &record : records()) {
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(record.pid));
            if (exe.startsWith(m_root->path()) || exe.startsWith(m_install))
                ::kill(pid_t(record.pid), SIGKILL);
        }
        m_root.reset();
    }

    void replacesLauncherAndStartsIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("launcherArguments");
        QTest::newRow("no flag") << QStringList() << QStringLiteral("--updated");
        QTest::newRow("steam") << QStringList{QStringLiteral("-steam_auto_login")} << QStringLiteral("--updated -steam_auto_login");
        QTest::newRow("partner") << QStringList{QStringLiteral("-dravo_auto_login")} << QStringLiteral("--updated -dravo_auto_login");
        QTest::newRow("both: steam wins") << QStringList{QStringLiteral("-dravo_auto_login"), QStringLiteral("-steam_auto_login")}
                                          << QStringLiteral("--updated -steam_auto_login");
        QTest::newRow("other case, longer") << QStringList{QStringLiteral("-STEAM_AUTO_LOGIN"), QStringLiteral("-dravo_auto_login2"),
                                                           QStringLiteral("x-steam_auto_login")}
                                            << QStringLiteral("--updated");
    }

    void replacesLauncherAndStartsIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, launcherArguments);
        QProcess *old = startLauncher(m_install + QStringLiteral("/zivivode"));
        QProcess *other = startLauncher(m_other + QStringLiteral("/zivivode"));
        const int known = records().size();

        QCOMPARE(runUpdater(m_update, arguments), 0);

        // Only the launcher of this install was ended.
        QTRY_COMPARE_WITH_TIMEOUT(old->state(), QProcess::NotRunning, ZivivodeTest::EventTimeout);
        QCOMPARE(old->exitStatus(), QProcess::CrashExit);
        QCOMPARE(other->state(), QProcess::Running);

        const QMap<QString, QByteArray> tree = snapshot(m_install);
        QCOMPARE(tree.value(QStringLiteral("version.txt")), QByteArray("2"));
        QCOMPARE(tree.value(QStringLiteral("a_config.json")), QByteArray("{\"old\":false}"));
        QCOMPARE(tree.value(QStringLiteral("lib/new.so")), QByteArray("new lib"));
        QCOMPARE(tree.value(QStringLiteral("lib/common.so")), QByteArray("new common"));
        QVERIFY(!tree.contains(QStringLiteral("lib/old.so"))); // the old folder was replaced whole
        QCOMPARE(tree.value(QStringLiteral("data/keep.txt")), QByteArray("user data"));
        QCOMPARE(tree.value(QStringLiteral("docs/manual.txt")), QByteArray("manual"));
        QCOMPARE(QFile::symLinkTarget(m_install + QStringLiteral("/current")), m_install + QStringLiteral("/lib/new.so"));
        QCOMPARE(tree.value(QStringLiteral("zivivode_settings.ini")), QByteArray("old settings"));
        // The finisher and the update's settings stay behind, and no old file is left over.
        QCOMPARE(QDir(m_update).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("updater"), QStringLiteral("zivivode_settings.ini")}));

        Record started;
        QVERIFY(waitForStart(m_install + QStringLiteral("/zivivode"), known, &started));
        QCOMPARE(started.version, QStringLiteral("2"));
        QCOMPARE(started.args, launcherArguments);
        QVERIFY(ZivivodeTest::readFile(m_install + QStringLiteral("/updater_log.txt")).contains("Process started!"));
    }

    // The launcher started again gets none of the finisher's descriptors but its standard
    // streams: not those the finisher got from its own starter (this test's socket and file).
    void startedLauncherGetsOnlyTheStandardStreams()
    {
        const ZivivodeTest::InheritableDescriptors held;
        QVERIFY(held.isValid());
        const int known = records().size();
        QCOMPARE(runUpdater(m_update, {}), 0);
        Record started;
        QVERIFY(waitForStart(m_install + QStringLiteral("/zivivode"), known, &started));
        std::sort(started.descriptors.begin(), started.descriptors.end());
        QCOMPARE(started.descriptors, (QList<int>{0, 1, 2}));
    }

    void startedLauncherGetsTheSignalsTheFinisherGot_data()
    {
        QTest::addColumn<QList<int>>("ignoredAtStart");
        QTest::newRow("none ignored") << QList<int>();
        QTest::newRow("hang-up ignored (nohup)") << QList<int>{SIGHUP};
        QTest::newRow("broken pipe ignored") << QList<int>{SIGPIPE};
    }

    // The finisher ignores a hang-up and a broken pipe while it works; the launcher it starts gets
    // back what the finisher was started with, and no blocked signal.
    void startedLauncherGetsTheSignalsTheFinisherGot()
    {
        QFETCH(QList<int>, ignoredAtStart);
        const int known = records().size();
        QCOMPARE(runUpdater(m_update, {}, 20000, {}, ignoredAtStart), 0);
        Record started;
        QVERIFY(waitForStart(m_install + QStringLiteral("/zivivode"), known, &started));
        quint64 expected = 0;
        for (const int number : ignoredAtStart)
            expected |= quint64(1) << (number - 1);
        const quint64 watched = quint64(1) << (SIGHUP - 1) | quint64(1) << (SIGPIPE - 1);
        QCOMPARE(started.ignored & watched, expected);
        QCOMPARE(started.blocked, quint64(0));
    }

    void killsLauncherThatIgnoresTerm()
    {
        QProcess *old = startLauncher(m_install + QStringLiteral("/zivivode"), {QStringLiteral("--ignore-term")});
        QCOMPARE(runUpdater(m_update, {}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(old->state(), QProcess::NotRunning, ZivivodeTest::EventTimeout);
        // The kill came after the stop time-out of the environment (700 ms), not after the default
        // one: the finisher's log says when it began to end the launcher and when it had ended.
        const QByteArray log = ZivivodeTest::readFile(m_install + QStringLiteral("/updater_log.txt"));
        const auto stamp = [&log](const QByteArray &text) {
            const int at = log.indexOf(text);
            const int start = at < 0 ? -1 : log.lastIndexOf('\n', at) + 1;
            return at < 0 ? QDateTime()
                          : QDateTime::fromString(QString::fromLatin1(log.mid(start, 23)), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        };
        const QDateTime ending = stamp("Ending the launcher");
        const QDateTime stopped = stamp("Process stopped!");
        QVERIFY2(ending.isValid() && stopped.isValid(), log.constData());
        const qint64 ended = ending.msecsTo(stopped);
        // The finisher says which time-out it gives the launcher, and sat it out before the kill.
        QVERIFY2(log.contains("(killed if it has not ended after 700 ms)"), log.constData());
        QVERIFY2(ended >= 700, qPrintable(QStringLiteral("%1 ms").arg(ended)));
        QVERIFY(ZivivodeTest::readFile(m_record).contains("term-ignored"));
        QCOMPARE(ZivivodeTest::readFile(m_install + QStringLiteral("/version.txt")), QByteArray("2"));
    }

    void retriesEntryInUse()
    {
        m_lock.lock(m_install + QStringLiteral("/lib"), path(QStringLiteral("lib.busy")));
        const int code = runUpdater(m_update, {}, 20000, [this] { QTimer::singleShot(800, [this] { m_lock.unlock(); }); });
        QCOMPARE(code, 0);
        QCOMPARE(ZivivodeTest::readFile(m_install + QStringLiteral("/lib/new.so")), QByteArray("new lib"));
        QVERIFY(m_output.contains(QLatin1String("Can't move dir. Waiting 100ms and trying again.")));
    }

    void rollsBackWhenMoveKeepsFailing()
    {
        const QMap<QString, QByteArray> before = snapshot(m_install);
        const QMap<QString, QByteArray> update = snapshot(m_update);
        QProcess *old = startLauncher(m_install + QStringLiteral("/zivivode"));
        m_lock.lock(m_install + QStringLiteral("/lib"), path(QStringLiteral("lib.busy")));
        const int known = records().size();

        QElapsedTimer timer;
        timer.start();
        // The move time-out of the environment (1 s) ends the moves, not the default one (a
        // minute): runUpdater() gives up after a minute.
        QCOMPARE(runUpdater(m_update, {QStringLiteral("-dravo_auto_login")}, 1000), 1);
        QVERIFY(timer.elapsed() >= 1000);
        m_lock.unlock();
        QTRY_COMPARE_WITH_TIMEOUT(old->state(), QProcess::NotRunning, ZivivodeTest::EventTimeout);

        // The old launcher is whole again and runs, not told it was updated.
        QMap<QString, QByteArray> after = snapshot(m_install);
        after.remove(QStringLiteral("updater_log.txt"));
        after.remove(QStringLiteral("tmp_zivivode_updates"));
        for (auto it = update.cbegin(); it != update.cend(); ++it)
            after.remove(QStringLiteral("tmp_zivivode_updates/") + it.key());
        QMap<QString, QByteArray> expected = before;
        for (auto it = update.cbegin(); it != update.cend(); ++it)
            expected.remove(QStringLiteral("tmp_zivivode_updates/") + it.key());
        expected.remove(QStringLiteral("tmp_zivivode_updates"));
        QCOMPARE(after, expected);
        QCOMPARE(snapshot(m_update), update);

        Record started;
        QVERIFY(waitForStart(m_install + QStringLiteral("/zivivode"), known, &started));
        QCOMPARE(started.version, QStringLiteral("1"));
        QCOMPARE(started.args, QStringLiteral("-dravo_auto_login"));
    }

    void refusesToRunOutsideUpdateFolder()
    {
        const QString elsewhere = m_install + QStringLiteral("/elsewhere");
        copyProgram(QStringLiteral(UPDATER_PROGRAM), elsewhere + QStringLiteral("/updater"));
        copyProgram(QStringLiteral(FAKE_LAUNCHER_PROGRAM), elsewhere + QStringLiteral("/zivivode"));
        QProcess *old = startLauncher(m_install + QStringLiteral("/zivivode"));
        const QMap<QString, QByteArray> before = snapshot(m_install);

        QCOMPARE(runUpdater(elsewhere, {}), 2);
        QCOMPARE(snapshot(m_install), before);
        QVERIFY(!old->waitForFinished(500));
        QCOMPARE(records().size(), 1);
    }

    void refusesUnusableUpdate_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("oldStarted");
        QTest::newRow("no launcher") << QStringLiteral("remove") << 2 << true;
        QTest::newRow("launcher not executable") << QStringLiteral("chmod") << 2 << true;
        QTest::newRow("link out of the install") << QStringLiteral("link") << 2 << true;
        QTest::newRow("nothing to start") << QStringLiteral("no launcher anywhere") << 3 << false;
    }

    void refusesUnusableUpdate()
    {
        QFETCH(QString, fault);
        QFETCH(int, exitCode);
        QFETCH(bool, oldStarted);
        const QString newLauncher = m_update + QStringLiteral("/zivivode");
        if (fault == QLatin1String("remove")) {
            QVERIFY(QFile::remove(newLauncher));
        } else if (fault == QLatin1String("chmod")) {
            QVERIFY(QFile::setPermissions(newLauncher, QFile::ReadOwner | QFile::WriteOwner));
        } else if (fault == QLatin1String("link")) {
            QVERIFY(QFile::link(QStringLiteral("../../other/version.txt"), m_update + QStringLiteral("/docs/escape")));
        } else {
            QVERIFY(QFile::remove(newLauncher));
            QVERIFY(QFile::remove(m_install + QStringLiteral("/zivivode")));
        }
        const QMap<QString, QByteArray> before = snapshot(m_install);

        QCOMPARE(runUpdater(m_update, {QStringLiteral("-steam_auto_login")}), exitCode);
        QMap<QString, QByteArray> after = snapshot(m_install);
        after.remove(QStringLiteral("updater_log.txt"));
        QCOMPARE(after, before);
        Record started;
        QCOMPARE(waitForStart(m_install + QStringLiteral("/zivivode"), 0, &started, oldStarted ? ZivivodeTest::EventTimeout : 1000), oldStarted);
        if (oldStarted) {
            QCOMPARE(started.version, QStringLiteral("1"));
            QCOMPARE(started.args, QStringLiteral("-steam_auto_login"));
        }
    }
};

QTEST_GUILESS_MAIN(TestUpdater)
#include "tst_updater.moc"
