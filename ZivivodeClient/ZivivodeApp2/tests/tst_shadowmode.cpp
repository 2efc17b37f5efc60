/*
 * Checks how a game is found on disk and started without the Steam client. Each test gets a fresh
 * fake Steam tree under the home folder: a library list, app manifests and, where needed, a small
 * shell script as the game. The lowest layer reads libraries and install state, the next keeps an
 * executable's path inside the game's folder, and ShadowMode joins both with a games list fetched
 * from a fake server. Its init() must succeed before startGame() will start anything.
 */
#include "shadowmode/shadowmode.h"
#include "shadowmode/steamgamechecker.h"

#include "steam_api/steamlibrary.h"

#include "fakebackend.h"
#include "logcapture.h"
#include "testutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeUtils::ShadowMode;

namespace {

QString home()
{
    return QDir::homePath();
}

// A second library beside the client's own, as the client lists it.
QString secondLibrary()
{
    return home() + QStringLiteral("/games/SteamLibrary");
}

// Lists two libraries and includes what a simple reader could trip over: a leading comment line, a
// nested "apps" block and a label with escaped quotes. The "path" entries are what the tests rely
// on.
void writeLibraryFolders()
{
    const QByteArray vdf = "// written by the client\n"
                           "\"libraryfolders\"\n{\n"
                           "\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(home()) + "/.steam/steam\"\n"
                           "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
                           "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(secondLibrary()) + "\"\n"
                           "\t\t\"label\"\t\t\"Quote \\\"games\\\"\"\n\t}\n}\n";
    QVERIFY(ZivivodeTest::writeFile(home() + QStringLiteral("/.steam/steam/steamapps/libraryfolders.vdf"), vdf));
    QVERIFY(QDir().mkpath(secondLibrary() + QStringLiteral("/steamapps")));
}

// A null stateFlags leaves the key out of the manifest, which is how the "no state" row is made.
// The nested "UserConfig" block comes last, so the reader also meets a section it has no use for.
void writeManifest(const QString &library, qint64 appId, const QByteArray &stateFlags, const QByteArray &installDir)
{
    QByteArray acf = "\"AppState\"\n{\n\t\"appid\"\t\t\"" + QByteArray::number(appId) + "\"\n";
    if (!stateFlags.isNull())
        acf += "\t\"StateFlags\"\t\t\"" + stateFlags + "\"\n";
    acf += "\t\"installdir\"\t\t\"" + installDir + "\"\n\t\"UserConfig\"\n\t{\n\t\t\"language\"\t\t\"english\"\n\t}\n}\n";
    QVERIFY(ZivivodeTest::writeFile(library + QStringLiteral("/steamapps/appmanifest_%1.acf").arg(appId), acf));
}

QString gameFolder(const QString &installDir)
{
    return secondLibrary() + QStringLiteral("/steamapps/common/") + installDir;
}

// The script records two lines in the file named by SHADOW_PROBE_OUT: its working directory, then
// the number of its arguments. startsGameDetachedInItsFolder() reads them back.
void writeGame(const QString &path, QFileDevice::Permissions permissions)
{
    QVERIFY(ZivivodeTest::writeFile(path, "#!/bin/sh\npwd > \"$SHADOW_PROBE_OUT\"\necho \"$#\" >> \"$SHADOW_PROBE_OUT\"\n"));
    QVERIFY(QFile::setPermissions(path, permissions));
}

const QFileDevice::Permissions kExecutable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

class TestShadowMode : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so no manifest or game of an earlier row is left. It deletes
    // .steam and games under the home folder, so the test has to run with a home of its own.
    void init()
    {
        QDir(home() + QStringLiteral("/.steam")).removeRecursively();
        QDir(home() + QStringLiteral("/games")).removeRecursively();
        writeLibraryFolders();
    }

    void steamStateOnDisk_data()
    {
        QTest::addColumn<QByteArray>("stateFlags");
        QTest::addColumn<QByteArray>("installDir");
        QTest::addColumn<bool>("inSecondLibrary");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("folder");

        QTest::newRow("installed") << QByteArray("4") << QByteArray("Some Game") << true << true << gameFolder("Some Game");
        // The state is a set of bits, and the bit of value 4 decides: 6 is 4 + 2 and counts as
        // installed, while 1026 in the row below is 1024 + 2 and does not.
        QTest::newRow("installed, update queued") << QByteArray("6") << QByteArray("Some Game") << true << true << gameFolder("Some Game");
        QTest::newRow("in the client's own library") << QByteArray("4") << QByteArray("G") << false << true
                                                     << home() + QStringLiteral("/.steam/steam/steamapps/common/G");
        QTest::newRow("still downloading") << QByteArray("1026") << QByteArray("Some Game") << true << false << gameFolder("Some Game");
        QTest::newRow("no state") << QByteArray() << QByteArray("Some Game") << true << false << gameFolder("Some Game");
        // The whole value has to be a number; the leading 4 does not count by itself. The folder
        // is still reported, as it is for the other apps that are not installed.
        QTest::newRow("state not a number") << QByteArray("4x") << QByteArray("Some Game") << true << false << gameFolder("Some Game");
        // The manifest still says installed, but a folder name that is not one plain path
        // component yields an empty folder rather than a path outside steamapps/common.
        QTest::newRow("folder climbs out") << QByteArray("4") << QByteArray("..") << true << true << QString();
        QTest::newRow("folder with a path") << QByteArray("4") << QByteArray("a/../../b") << true << true << QString();
    }

    void steamStateOnDisk()
    {
        QFETCH(QByteArray, stateFlags);
        QFETCH(QByteArray, installDir);
        QFETCH(bool, inSecondLibrary);
        QFETCH(bool, installed);
        QFETCH(QString, folder);

        writeManifest(inSecondLibrary ? secondLibrary() : home() + QStringLiteral("/.steam/steam"), 480, stateFlags, installDir);
        const SteamApi::InstalledApp app = SteamApi::installedApp(480);
        QCOMPARE(app.installed, installed);
        QCOMPARE(QString::fromStdString(app.installFolder), folder);
        // No manifest exists for 481, so the answer must come from the manifest of the id asked
        // for, not from whichever one is there.
        QCOMPARE(SteamApi::installedApp(481).installed, false);
    }

    // In this older form the path is the direct value of a numbered key, and the top key is
    // spelled with capitals. The other two keys also hold numbers as values but are no libraries,
    // so the result is the client's own folder first and the listed one second.
    void librariesOfOlderClient()
    {
        const QByteArray vdf = "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                               "\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"" + QFile::encodeName(secondLibrary()) + "\"\n}\n";
        QVERIFY(ZivivodeTest::writeFile(home() + QStringLiteral("/.steam/steam/steamapps/libraryfolders.vdf"), vdf));
        const std::vector<std::string> libraries = SteamApi::libraryFolders();
        QCOMPARE(libraries.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(libraries.at(1)), secondLibrary());

        // A file cut off in the middle adds no library; just the client's own folder remains.
        QVERIFY(ZivivodeTest::writeFile(home() + QStringLiteral("/.steam/steam/steamapps/libraryfolders.vdf"), "\"libraryfolders\" { \"0\" { "));
        QCOMPARE(SteamApi::libraryFolders().size(), std::size_t(1));
    }

    void executablePathStaysInsideFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");

        QTest::newRow("plain") << "/g/Game" << "game.x86_64" << "/g/Game/game.x86_64";
        QTest::newRow("folder with a slash") << "/g/Game/" << "game.x86_64" << "/g/Game/game.x86_64";
        // The name is checked but not tidied up: the "./" is still there in the returned path.
        QTest::newRow("in a subfolder") << "/g/Game" << "bin/./game" << "/g/Game/bin/./game";
        QTest::newRow("climbs out") << "/g/Game" << "../Other/game" << "";
        // Entering bin first does not help: one ".." leads back to Game, the second to /g and the
        // third to the root, which gives /usr/bin/sh.
        QTest::newRow("climbs out deeper") << "/g/Game" << "bin/../../../usr/bin/sh" << "";
        // Resolves to /g/GameX/game, which begins with the text "/g/Game". Comparing plain string
        // prefixes would accept it; the check has to respect the folder boundary.
        QTest::newRow("same prefix") << "/g/Game" << "../GameX/game" << "";
        QTest::newRow("absolute") << "/g/Game" << "/usr/bin/sh" << "";
        QTest::newRow("the folder itself") << "/g/Game" << "." << "";
        QTest::newRow("empty") << "/g/Game" << "" << "";
    }

    void executablePathStaysInsideFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(Vantel::SteamGameChecker::pathInside(folder, name), path);
    }

    // Each row changes one thing about the "ready" row: the id, the server's answer, the install
    // state or the file on disk. The error column then shows which step of init() stops, and an
    // empty pattern in the last column means the log is not checked.
    void findsExecutable_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QByteArray>("gamesList");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("stateFlags");
        QTest::addColumn<QString>("gameFile");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("logged"); // a pattern

        // The wanted game comes second, so taking the first entry instead of matching the id would
        // give "other" and fail the "ready" row.
        const QByteArray list = "{\"games\":[{\"steam_app_id\":10,\"executive_file\":\"other\"},"
                                "{\"steam_app_id\":480,\"executive_file\":\"bin/game.sh\"}]}";
        const int exe = int(kExecutable);
        const int plain = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("ready") << "480" << list << 200 << QByteArray("4") << "bin/game.sh" << exe << int(ShadowMode::NoError) << "";
        QTest::newRow("no executable named")
            << "480" << QByteArray("{\"games\":[{\"steam_app_id\":480}]}") << 200 << QByteArray("4") << "bin/game.sh" << exe
            << int(ShadowMode::EmptyGameExecutableFileName) << "The executable file of the game is not defined. Init failed";
        QTest::newRow("game not listed") << "481" << list << 200 << QByteArray("4") << "bin/game.sh" << exe
                                         << int(ShadowMode::EmptyGameExecutableFileName) << "";
        // The id is not normalised: "0480" does not match the listed 480, so no executable name is
        // found.
        QTest::newRow("id with a leading zero") << "0480" << list << 200 << QByteArray("4") << "bin/game.sh" << exe
                                                << int(ShadowMode::EmptyGameExecutableFileName) << "";
        QTest::newRow("not a games list") << "480" << QByteArray("<html>") << 200 << QByteArray("4") << "bin/game.sh" << exe
                                          << int(ShadowMode::EmptyGameExecutableFileName) << "";
        // State 2 lacks the installed bit, so although the script exists on disk it is not looked
        // up. The pattern ends right after "File: ", which means the logged path is empty.
        QTest::newRow("not installed") << "480" << list << 200 << QByteArray("2") << "bin/game.sh" << exe
                                       << int(ShadowMode::NotFoundGameExecutableFile)
                                       << "The executable file of the game was not found. Init failed\n File: $";
        // The empty file name tells findsExecutable() to write no script. The game counts as
        // installed, so this time the log holds the full path that was tried.
        QTest::newRow("file missing") << "480" << list << 200 << QByteArray("4") << "" << exe
                                      << int(ShadowMode::NotFoundGameExecutableFile) << "/steamapps/common/Some Game/bin/game.sh";
        QTest::newRow("not executable") << "480" << list << 200 << QByteArray("4") << "bin/game.sh" << plain
                                        << int(ShadowMode::NotExecutableFile)
                                        << "The defined executable file is not executable. Init failed";
        // Writing a file named inner below bin/game.sh turns bin/game.sh itself into a folder. It
        // exists, so the error is about not being executable and not about being missing.
        QTest::newRow("a folder") << "480" << list << 200 << QByteArray("4") << "bin/game.sh/inner" << exe
                                  << int(ShadowMode::NotExecutableFile) << "";
        // The name comes from the server, so it is held to the game's folder like any other path.
        // It is refused with its own log text and the same error code as a file without execute
        // permission.
        QTest::newRow("name leaves the game's folder")
            << "480" << QByteArray("{\"games\":[{\"steam_app_id\":480,\"executive_file\":\"../../../../../../bin/sh\"}]}") << 200
            << QByteArray("4") << "bin/game.sh" << exe << int(ShadowMode::NotExecutableFile) << "leaves the game's folder";
        QTest::newRow("absolute name")
            << "480" << QByteArray("{\"games\":[{\"steam_app_id\":480,\"executive_file\":\"/bin/sh\"}]}") << 200
            << QByteArray("4") << "bin/game.sh" << exe << int(ShadowMode::NotExecutableFile) << "";
        // The body is the good list, so the row fails unless the status code is looked at before
        // the content.
        QTest::newRow("server error") << "480" << list << 500 << QByteArray("4") << "bin/game.sh" << exe
                                      << int(ShadowMode::NetworkError) << "Failed getting game executable file name\nError code:500\n";
        // Status 0 is a marker for findsExecutable(), not a reply: it makes the test use an
        // address where nothing listens.
        QTest::newRow("no server") << "480" << list << 0 << QByteArray("4") << "bin/game.sh" << exe
                                   << int(ShadowMode::NetworkError) << "A network connection error occurred. Init failed";
    }

    void findsExecutable()
    {
        QFETCH(QString, appId);
        QFETCH(QByteArray, gamesList);
        QFETCH(int, status);
        QFETCH(QByteArray, stateFlags);
        QFETCH(QString, gameFile);
        QFETCH(int, permissions);
        QFETCH(int, error);
        QFETCH(QString, logged);

        writeManifest(secondLibrary(), 480, stateFlags, "Some Game");
        if (!gameFile.isEmpty())
            writeGame(gameFolder(QStringLiteral("Some Game/")) + gameFile, QFileDevice::Permissions(permissions));

        FakeBackend backend;
        backend.expect("GET", "/projects/7/games", FakeReply::json(gamesList, status));
        QString url = backend.url(QStringLiteral("/projects/7/games?locale=en&jwt=&platform=windows")).toString();
        if (status == 0) {
            // Listening gives a port that is free at this moment. The server goes out of scope at
            // the end of the block, so the port is closed again before the address is used and the
            // connection is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1/projects/7/games").arg(closed.serverPort());
        }

        // Has to exist before ShadowMode is created and initialised, or lines logged there would
        // be missed.
        ZivivodeTest::LogCapture log;
        ShadowMode shadow(appId, url);
        QCOMPARE(int(shadow.init()), error);
        if (!logged.isEmpty())
            QVERIFY2(!log.lines().filter(QRegularExpression(logged)).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
        // Starting is tied to the result of init(): after any error it returns false, and in the
        // "ready" row the script is really launched.
        QCOMPARE(shadow.startGame({}), error == ShadowMode::NoError);
        // One fetch serves both init() and startGame(). Without a server the fake backend is never
        // contacted, so there is nothing to count.
        if (status != 0)
            QCOMPARE(backend.requests("GET", "/projects/7/games").size(), 1);
    }

    void startsGameDetachedInItsFolder()
    {
        writeManifest(secondLibrary(), 480, "4", "Some Game");
        const QString game = gameFolder(QStringLiteral("Some Game")) + QStringLiteral("/bin/game.sh");
        writeGame(game, kExecutable);
        // Has to be absolute: the script runs in the game's folder, and a relative name would put
        // the file there.
        const QString out = QDir::current().absoluteFilePath(QStringLiteral("started.txt"));
        // Set before the start, because the child process takes its environment from this one.
        qputenv("SHADOW_PROBE_OUT", QFile::encodeName(out));

        FakeBackend backend;
        backend.expect("GET", "/projects/7/games",
                       FakeReply::json("{\"games\":[{\"steam_app_id\":480,\"executive_file\":\"bin/game.sh\"}]}"));
        ShadowMode shadow(QStringLiteral("480"), backend.url(QStringLiteral("/projects/7/games")).toString());
        // Before init() there is no known executable, so the start is refused.
        QVERIFY(!shadow.startGame({}));
        QCOMPARE(shadow.init(), ShadowMode::NoError);
        QCOMPARE(shadow.executable().absoluteFilePath(), game);
        QVERIFY(shadow.startGame({}));
        // The script writes its two lines one after the other, so the file may be seen half
        // written. Waiting for the closing "0" line ensures that both are there before they are
        // compared.
        QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(out).endsWith("\n0\n"), ZivivodeTest::EventTimeout);
        // The working directory is the folder of the executable, here "Some Game/bin", not the top
        // of the game's folder. The 0 shows that an empty argument list reaches the game as no
        // arguments.
        QCOMPARE(ZivivodeTest::readFile(out), QFile::encodeName(QFileInfo(game).absolutePath()) + "\n0\n");
    }
};

QTEST_GUILESS_MAIN(TestShadowMode)
#include "tst_shadowmode.moc"
