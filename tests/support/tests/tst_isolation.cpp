#include "testutils.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

// A test program started by hand, from any folder and without CTest's environment, still writes
// only inside a temporary folder of its own: neither the folder it was started from nor the
// user's home folder gets a file.
class TestIsolation : public QObject
{
    Q_OBJECT

private slots:
    void testStartedByHandWritesNothingOutside()
    {
        // tst_ssldefaults writes its keys and certificates into its working folder.
        const QString program = qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/tst_ssldefaults");
        QVERIFY(QFileInfo::exists(program));

        const QString started = QDir::current().absoluteFilePath(QStringLiteral("started-here"));
        const QString home = QDir::current().absoluteFilePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(started));
        QVERIFY(QDir().mkpath(home));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"ZIVIVODE_TEST_ROOT", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(started);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, QStringList());
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());

        QCOMPARE(QDir(started).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // The temporary folder it ran in is gone too.
        QCOMPARE(QDir(QDir::tempPath()).entryList(QStringList{QStringLiteral("zivivode-test.*")}, QDir::Dirs),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TestIsolation)
#include "tst_isolation.moc"
