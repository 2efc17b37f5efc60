// Programs started by the launcher get the environment the user started it with: what it sets for
// itself afterwards stays out, what it removed stays in. The desktop's address handler is run the
// same way, and its failure reaches the caller.
#include "os/externalurl.h"
#include "os/startenvironment.h"
#include "os/vapprunner.h"
#include "testwaits.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

using VantelSDK::ExternalUrl;
using VantelSDK::StartEnvironment;

namespace {

// A failed QVERIFY returns from this helper alone, so the calling test goes on without a usable
// script.
void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStartEnvironment : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // PATH of the test process before the first startAs(); cleanup() puts it back after each test
    // and data row.
    QByteArray m_path;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    // The user's environment: a fake desktop handler first on PATH, which exits with `handlerExit`.
    // Then the launcher's own changes.
    void startAs(const QByteArray &handlerExit, bool withHandler = true)
    {
        // record() keeps the first record it made, so one left by an earlier test has to go first.
        // The output files go too, because the tests wait for out/arg to appear and an old one
        // would end that wait at once.
        StartEnvironment::reset();
        QFile::remove(path("out/env"));
        QFile::remove(path("out/arg"));
        // The old PATH stays behind the fake folder because the scripts call env and mv. Without a
        // handler, PATH names just an empty folder, so a real xdg-open on the machine is not found
        // either.
        qputenv("PATH", withHandler ? m_dir.path().toUtf8() + ':' + m_path : path("empty").toUtf8());
        qputenv("ZIVIVODE_TEST_OUT", path("out").toUtf8());
        qputenv("ZIVIVODE_TEST_EXIT", handlerExit);
        qputenv("USER_ONLY", "kept");
        // The machine running the test may have these set itself; they would then be part of the
        // record and break the checks.
        qunsetenv("QT_EXCLUDE_GENERIC_BEARER");
        qunsetenv("QSG_ATLAS_WIDTH");
        StartEnvironment::record();
        qputenv("QT_EXCLUDE_GENERIC_BEARER", "1");
        qputenv("QSG_ATLAS_WIDTH", "512");
        // Differs from the recorded value on purpose: with handlerExit 4, a handler run in the
        // launcher's current environment would exit with 0 and report no failure.
        qputenv("ZIVIVODE_TEST_EXIT", "0");
        qunsetenv("USER_ONLY");
    }

    // Matches whole lines of env output, so a longer name or value does not count. USER_ONLY may
    // also be the first line, which has no newline before it.
    static void checkUserEnvironment(const QByteArray &env)
    {
        QVERIFY2(env.contains("\nUSER_ONLY=kept\n") || env.startsWith("USER_ONLY=kept\n"), env.constData());
        QVERIFY(!env.contains("QT_EXCLUDE_GENERIC_BEARER"));
        QVERIFY(!env.contains("QSG_ATLAS_WIDTH"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = qgetenv("PATH");
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("out")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
        writeScript(path("printenv-to"), "env > \"$1\"\n");
        // The order matters: the environment is written first, and the address goes to arg.tmp,
        // which is then renamed. Once out/arg exists, both files are complete. The exit comes
        // last, so its report can arrive later than the file.
        writeScript(path("xdg-open"), "env > \"$ZIVIVODE_TEST_OUT/env\"\n"
                                      "printf '%s' \"$1\" > \"$ZIVIVODE_TEST_OUT/arg.tmp\"\n"
                                      "mv \"$ZIVIVODE_TEST_OUT/arg.tmp\" \"$ZIVIVODE_TEST_OUT/arg\"\n"
                                      "exit \"$ZIVIVODE_TEST_EXIT\"\n");
        ExternalUrl::install();
    }

    void cleanup()
    {
        StartEnvironment::reset();
        qputenv("PATH", m_path);
        qunsetenv("QT_EXCLUDE_GENERIC_BEARER");
        qunsetenv("QSG_ATLAS_WIDTH");
    }

    void laterCallsKeepTheFirstRecord()
    {
        startAs("0");
        // By now USER_ONLY is gone from the process and QSG_ATLAS_WIDTH is set, so a second record
        // that replaced the first would fail both checks below.
        StartEnvironment::record();
        QVERIFY(StartEnvironment::isRecorded());
        QCOMPARE(StartEnvironment::environment().value(QStringLiteral("USER_ONLY")), QStringLiteral("kept"));
        QVERIFY(!StartEnvironment::environment().contains(QStringLiteral("QSG_ATLAS_WIDTH")));
    }

    void startedProgramsGetTheStartEnvironment_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::newRow("waited for") << false;
        QTest::newRow("detached") << true;
    }

    void startedProgramsGetTheStartEnvironment()
    {
        QFETCH(bool, detached);
        startAs("0");
        VantelSDK::VAppRunner runner;
        QSignalSpy finished(&runner, &VantelSDK::VAppRunner::finished);
        const QString out = path("out/env");
        QVERIFY(detached ? runner.startDetached(path("printenv-to"), out, false, false)
                         : runner.start(path("printenv-to"), out, false, false));
        // Both ways of starting must emit finished exactly once. Before that the output file could
        // be missing or half written.
        QTRY_COMPARE(finished.size(), 1);
        checkUserEnvironment(readAll(out));
    }

    // The address goes to the handler as one argument; a handler that fails or succeeds is
    // reported to the caller; without a handler program, or without a scheme, nothing runs and
    // open() says so.
    void externalUrl_data()
    {
        QTest::addColumn<QByteArray>("handlerExit");
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("failure");
        const QString page = QStringLiteral("https://127.0.0.1/a?key=x%2Fy&b=1");
        QTest::newRow("handled") << QByteArray("0") << true << page << true << QString();
        // opened is still true here: open() answers before the handler has ended, and the exit
        // code reaches the failure callback later.
        QTest::newRow("handler fails") << QByteArray("4") << true << page << true << QStringLiteral("code 4");
        QTest::newRow("no handler program") << QByteArray("0") << false << page << false << QString();
        QTest::newRow("no scheme") << QByteArray("0") << true << QStringLiteral("--help") << false << QString();
    }

    void externalUrl()
    {
        QFETCH(QByteArray, handlerExit);
        QFETCH(bool, withHandler);
        QFETCH(QString, url);
        QFETCH(bool, opened);
        QFETCH(QString, failure);
        startAs(handlerExit, withHandler);
        QObject context;
        QStringList failures;
        int successes = 0;
        QCOMPARE(ExternalUrl::open(QUrl(url), &context, [&failures](const QString &reason) { failures << reason; },
                                   [&successes] { ++successes; }),
                 opened);
        if (!opened) {
            // Nothing signals that a handler was not started, so a wrongly started one gets 200 ms
            // to leave its file.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(path("out/arg")));
            QVERIFY(failures.isEmpty());
            QCOMPARE(successes, 0);
            return;
        }
        QTRY_VERIFY(QFile::exists(path("out/arg")));
        QCOMPARE(QString::fromUtf8(readAll(path("out/arg"))), url);
        checkUserEnvironment(readAll(path("out/env")));
        if (failure.isEmpty()) {
            // The script renames out/arg before it exits, so the callback may still be due and
            // needs its own wait.
            QTRY_COMPARE(successes, 1);
            QVERIFY(failures.isEmpty());
        } else {
            QTRY_COMPARE(failures.size(), 1);
            QVERIFY2(failures.first().contains(failure), qPrintable(failures.first()));
            QCOMPARE(successes, 0);
        }
    }

    // QDesktopServices (QML's Qt.openUrlExternally) takes the same road once installed; a caller
    // gone before the handler failed hears nothing.
    void desktopServicesAndAGoneCaller()
    {
        startAs("0");
        QVERIFY(QDesktopServices::openUrl(QUrl(QStringLiteral("https://127.0.0.1/news"))));
        QTRY_VERIFY(QFile::exists(path("out/arg")));
        QCOMPARE(QString::fromUtf8(readAll(path("out/arg"))), QStringLiteral("https://127.0.0.1/news"));
        checkUserEnvironment(readAll(path("out/env")));

        startAs("3");
        bool called = false;
        auto *context = new QObject;
        QVERIFY(ExternalUrl::open(QUrl(QStringLiteral("https://127.0.0.1/b")), context, [&called](const QString &) { called = true; }));
        // The test runs no event loop between open() and this line, so the failure with code 3 can
        // only arrive after the context is gone.
        delete context;
        QTRY_VERIFY(QFile::exists(path("out/arg")));
        QTest::qWait(200);
        QVERIFY(!called);
    }
};

QTEST_MAIN(TestStartEnvironment)
#include "tst_startenvironment.moc"
