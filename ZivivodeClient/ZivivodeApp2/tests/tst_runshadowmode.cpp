#include "fakebackend.h"
#include "testutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// QFile::setPermissions replaces the whole set, so read and write are named beside the execute
// bit; the shell must be able to read a script to run it.
const QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString gameFolder()
{
    // The last component has to equal "installdir" in the manifest that initTestCase() writes.
    return QDir::homePath() + QStringLiteral("/.steam/steam/steamapps/common/Shadow Game");
}

} // namespace

// Whole shadow-mode runs: a Steam game started without windows, or the error window.
class TestRunShadowMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ZivivodeTest::writeFile(QDir::homePath() + QStringLiteral("/.steam/steam/steamapps/appmanifest_480.acf"),
                                        "\"AppState\" { \"appid\" \"480\" \"StateFlags\" \"4\" \"installdir\" \"Shadow Game\" }"));
        // The script leaves two lines, its working folder and its argument count, which is how
        // run() learns where and with what the game was started.
        QVERIFY(ZivivodeTest::writeFile(gameFolder() + QStringLiteral("/bin/game.sh"),
                                        "#!/bin/sh\npwd > \"$SHADOW_PROBE_OUT\"\necho \"$#\" >> \"$SHADOW_PROBE_OUT\"\n"));
        QVERIFY(QFile::setPermissions(gameFolder() + QStringLiteral("/bin/game.sh"), kExecutable));
        // The project id comes back in the request path /projects/7/games, and the product name in
        // the log folder, where "Shadow Test!" is expected as "Shadow Test".
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"),
                                        "{\"zivivode_project_id\": \"7\", \"product_name\": \"Shadow Test!\"}"));
    }

    void run_data()
    {
        QTest::addColumn<QByteArray>("gamesList");
        QTest::addColumn<bool>("withInterface");
        // -1 stands for no error window; other values must appear in the probe's output after
        // "window error=".
        QTest::addColumn<int>("windowError");
        // 0 covers both a started game and a shown error window, so it does not by itself mean
        // that the game ran.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("logged");

        QTest::newRow("game started")
            << QByteArray("{\"games\":[{\"steam_app_id\":480,\"executive_file\":\"bin/game.sh\"}]}") << true << -1 << 0
            << "Run game, close launcher";
        QTest::newRow("game not in the list")
            << QByteArray("{\"games\":[{\"steam_app_id\":10,\"executive_file\":\"bin/game.sh\"}]}") << true << 2 << 0
            << "ShadowMode init failed, show error window EmptyGameExecutableFileName";
        // From the game folder, five steps up reach the home folder and the sixth leaves it, so
        // the path ends outside the installation.
        QTest::newRow("executable outside the game")
            << QByteArray("{\"games\":[{\"steam_app_id\":480,\"executive_file\":\"../../../../../../bin/true\"}]}") << true << 4
            << 0 << "ShadowMode init failed, show error window NotExecutableFile";
        QTest::newRow("no error window to show")
            << QByteArray("{\"games\":[]}") << false << -1 << 1 << "The game start error window could not be shown";
    }

    void run()
    {
        QFETCH(QByteArray, gamesList);
        QFETCH(bool, withInterface);
        QFETCH(int, windowError);
        QFETCH(int, exitCode);
        QFETCH(QString, logged);

        FakeBackend backend;
        backend.expect("GET", "/projects/7/games", FakeReply::json(gamesList));
        QJsonObject table;
        table.insert(QStringLiteral("games_list_url"),
                     QStringLiteral("http://127.0.0.1:%1").arg(backend.port())
                         + QStringLiteral("/projects/%1/games?locale=%2&jwt=%3&platform=%4"));
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("api_constants_test.json"), QJsonDocument(table).toJson()));
        // The path is absolute because the script writes to it from the game's folder, not from
        // this one.
        const QString started = QDir::current().absoluteFilePath(QStringLiteral("started.txt"));
        QFile::remove(started);

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SHADOW_PROBE_OUT"), started);
        environment.insert(QStringLiteral("SHADOW_PROBE_CLOSE_WINDOW"), QStringLiteral("1"));
        if (!withInterface)
            environment.insert(QStringLiteral("SHADOW_PROBE_NO_INTERFACE"), QStringLiteral("1"));
        probe.setProcessEnvironment(environment);
        probe.start(qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/shadowprobe"),
                    {QStringLiteral("--v_zivivode_shadow_mode"), QStringLiteral("--v_steam_app_id=480"),
                     QStringLiteral("--api_constants=api_constants_test.json"), QStringLiteral("--game1=-windowed")});
        // The fake backend answers from this thread's event loop, so wait in it.
        QTRY_COMPARE_WITH_TIMEOUT(probe.state(), QProcess::NotRunning, ZivivodeTest::EventTimeout);
        const QByteArray output = probe.readAllStandardOutput();
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), exitCode);
        QVERIFY2(output.contains(logged.toUtf8()), output.constData());

        // The games list is asked for the launcher project's games, with locale, no token and platform.
        const QList<ZivivodeTest::FakeRequest> requests = backend.requests("GET", "/projects/7/games");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().queryItems().queryItemValue(QStringLiteral("platform")), QStringLiteral("windows"));
        QVERIFY(requests.first().queryItems().hasQueryItem(QStringLiteral("locale")));
        QVERIFY(requests.first().queryItems().hasQueryItem(QStringLiteral("jwt")));

        // The exit code is tested first because the row without an interface also has windowError
        // -1 and would otherwise be taken for a started game.
        if (exitCode != 0) {
            QVERIFY(!output.contains("window error="));
            QVERIFY(!QFileInfo::exists(started));
        } else if (windowError < 0) {
            QVERIFY(!output.contains("window error="));
            // The game runs in its own folder, without the command line's game arguments.
            QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(started).endsWith("\n0\n"), ZivivodeTest::EventTimeout);
            // A forwarded "-windowed" would make the count 1. The wait above ends only once the
            // second line is written, so the comparison never sees half a file.
            QCOMPARE(ZivivodeTest::readFile(started), QFile::encodeName(gameFolder()) + "/bin\n0\n");
        } else {
            QVERIFY2(output.contains("window error=" + QByteArray::number(windowError)), output.constData());
            QVERIFY(!QFileInfo::exists(started));
            // The window had what it uses, though no hub exists in this run.
            QVERIFY2(!output.contains("ZivivodeManager") && !output.contains("TypeError"), output.constData());
        }
        // The run logs into the shadow-mode folder under the product's name.
        const QString logs = QDir::homePath() + QStringLiteral("/.local/share/Vantel/Shadow Test/logs/shadowMode/zivivode_log.txt");
        QVERIFY2(ZivivodeTest::readFile(logs).contains(logged.toUtf8()), qPrintable(logs));
    }
};

// This process needs no display, since any window belongs to the probe.
QTEST_GUILESS_MAIN(TestRunShadowMode)
#include "tst_runshadowmode.moc"
