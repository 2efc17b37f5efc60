/*
 * Checks how the launcher's command line is split into launch options, stored settings, arguments
 * for single games and arguments left for the games. Most tests are tables of rows: parse()
 * compares the whole option map, settingsStore() the settings written on the side, and rawFlag()
 * and probes() the lookups that work on a bare argv. testUnpack() needs a process that may end
 * itself, so it starts this same program again with an environment variable that makes main()
 * parse its arguments instead of running tests.
 */
#include "commandline/commandline.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "testutils.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

using ZivivodeUtils::hasCommandLineFlag;
using ZivivodeUtils::parseCommandLine;

namespace {

// What every parse writes, before the row's own keys.
QVariantMap options(const QVariantMap &extra = {}, const QVariantMap &gameArguments = {})
{
    // The row's keys are inserted over the defaults, so a row can turn v_zivivode_shadow_mode to
    // true. A key passed here is expected exactly, since parse() compares whole maps.
    QVariantMap map{{"v_zivivode_shadow_mode", false}, {"game_arguments", gameArguments}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The result is meant as the first argument of options(). Rows with nothing left over do without
// it, because the key additional_game_arguments must then be missing, not empty.
QVariantMap left(const QStringList &arguments, const QVariantMap &extra = {})
{
    QVariantMap map = extra;
    map.insert("additional_game_arguments", arguments);
    return map;
}

// These settings are shared by the whole process, so what one row's parse writes stays until
// something sets it again.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ZivivodeTest");
        QCoreApplication::setApplicationName("tst_commandline");
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QVariantMap>("expected");

        QTest::newRow("nothing") << QStringList{} << options();

        // Each option under both names, in its forms; nothing of them is left for the games.
        for (const char *prefix : {"", "vla_"}) {
            // An empty prefix gives "--lang" and the other "--vla_lang". Both have to end in the
            // same key of the map, which never carries the prefix.
            const QString p = QString::fromLatin1(prefix);
            // This row and the next two give one option in its three forms: the value as the next
            // argument, a single dash, and the value attached with "=".
            QTest::addRow("%sapi_constants value", prefix)
                << QStringList{"--" + p + "api_constants", "urls.json"} << options({{"apiConstantsPath", "urls.json"}});
            QTest::addRow("%sapi_constants single dash", prefix)
                << QStringList{"-" + p + "api_constants", "urls.json"} << options({{"apiConstantsPath", "urls.json"}});
            QTest::addRow("%sapi_constants attached", prefix)
                << QStringList{"--" + p + "api_constants=urls.json"} << options({{"apiConstantsPath", "urls.json"}});
            QTest::addRow("%sserver_answer", prefix)
                << QStringList{"--" + p + "server_answer", "answer.json"} << options({{"serverAnswerPath", "answer.json"}});
            QTest::addRow("%sfake_region", prefix)
                << QStringList{"--" + p + "fake_region=ru"} << options({{"fakeRegion", "ru"}});
            QTest::addRow("%slang", prefix) << QStringList{"-" + p + "lang", "de"} << options({{"lang", "de"}});
            QTest::addRow("%suninstall_all_games", prefix)
                << QStringList{"--" + p + "uninstall_all_games"} << options({{"uninstall_all_games", true}});
            QTest::addRow("%sdravo_auto_login", prefix)
                << QStringList{"--" + p + "dravo_auto_login"} << options({{"dravoAutoLogin", true}});
            // The three mail options count only together; the row "mail without token" below shows
            // what an incomplete set gives.
            QTest::addRow("%smail trio", prefix)
                << QStringList{"--" + p + "mail_auto_login", "--" + p + "sz_pers_id", "42", "--" + p + "sz_token", "tok"}
                << options({{"mailRuPersonId", "42"}, {"mailRuToken", "tok"}, {"mailRuAutoLogin", true}});
            // These options leave no key in the map, so plain defaults are expected. Their values
            // "beta" and "qa" still have to be consumed and must not turn up among the arguments
            // left for the games. settingsStore() checks where several of them go.
            QTest::addRow("%sswitches and settings values", prefix)
                << QStringList{"--" + p + "steam_auto_login", "--" + p + "disable_opacity", "--" + p + "updated",
                               "--" + p + "stage", "beta", "--" + p + "game_stage=qa"}
                << options();
        }
        // Without a token neither the login nor the person id is reported, yet the arguments still
        // count as the launcher's and are not passed on.
        QTest::newRow("mail without token") << QStringList{"--mail_auto_login", "--sz_pers_id", "42"} << options();

        // Hidden options have no "vla_" name.
        QTest::newRow("shadow mode") << QStringList{"--v_zivivode_shadow_mode", "--v_steam_app_id", "570"}
                                     << options({{"v_zivivode_shadow_mode", true}, {"v_steam_app_id", "570"}});
        // In shadow mode the app id key is present even when the option was not given, then as an
        // empty string.
        QTest::newRow("shadow mode without app id")
            << QStringList{"-v_zivivode_shadow_mode"} << options({{"v_zivivode_shadow_mode", true}, {"v_steam_app_id", ""}});
        QTest::newRow("hidden option has no alias")
            << QStringList{"--vla_v_zivivode_shadow_mode"} << options(left({"--vla_v_zivivode_shadow_mode"}));

        // Game arguments.
        QTest::newRow("one game, order kept")
            << QStringList{"--game5=-fullscreen", "--game5=-nosound"}
            << options({}, {{"5", QStringList{"-fullscreen", "-nosound"}}});
        // Arguments are gathered by game number across other options, so game 3 gets "fast" and
        // then the second value. "game-7" and "game7" both mean the key "7". The escaped bytes are
        // one non-ASCII letter in UTF-8, which must come through whole.
        QTest::newRow("games mixed with options")
            << QStringList{"-game3=fast", "--lang", "ru", "--vla_game-7=x", "--game3=\xd1\x85"}
            << options({{"lang", "ru"}}, {{"3", QStringList{"fast", QString::fromUtf8("\xd1\x85")}}, {"7", QStringList{"x"}}});
        // Only the prefix is free in its case; the value after "=" is kept as typed.
        QTest::newRow("game prefix in capitals") << QStringList{"--GAME7=x", "--Vla_Game-8=y"}
                                                 << options({}, {{"7", QStringList{"x"}}, {"8", QStringList{"y"}}});
        // Each of these misses the form in one way: a second "=", quotes in the value, three
        // dashes, no game number, an empty value. None is dropped; they are passed on to the games
        // unchanged and in order.
        QTest::newRow("not game arguments")
            << QStringList{"--game1=a=b", "--game2=say\"hi\"", "---game3=x", "--game=x", "--game4="}
            << options(left({"--game1=a=b", "--game2=say\"hi\"", "---game3=x", "--game=x", "--game4="}));

        // What is left for the games.
        QTest::newRow("scheme link is not passed on")
            << QStringList{"--scheme", "v123:--link--news"} << options();
        // An option after "--scheme" is not swallowed as its link: "--lang en" must still be read.
        // This differs from "--lang", which takes whatever comes next, as a row further down
        // shows.
        QTest::newRow("scheme before an option") << QStringList{"--scheme", "--lang", "en"} << options({{"lang", "en"}});
        QTest::newRow("help and version are passed on")
            << QStringList{"-h", "--help", "--version"} << options(left({"-h", "--help", "--version"}));
        QTest::newRow("unknown arguments in order")
            << QStringList{"-windowed", "--lang", "ru", "+connect", "1.2.3.4"}
            << options(left({"-windowed", "+connect", "1.2.3.4"}, {{"lang", "ru"}}));
        // The last one wins, whatever form each was written in, so "fr" replaces "ru" and "de".
        QTest::newRow("an option given twice")
            << QStringList{"--lang", "ru", "--lang=de", "-lang", "fr"} << options({{"lang", "fr"}});
        // As "---lang" is not recognised, "ru" is not its value either, and both are left over.
        QTest::newRow("three dashes is not an option")
            << QStringList{"---lang", "ru"} << options(left({"---lang", "ru"}));

        // Exactly what the parser took as the launcher's is removed, read left to right as it reads:
        // a value is never a game's argument, whatever it looks like.
        QTest::newRow("token given twice around a game argument")
            << QStringList{"--sz_token", "--game1=a", "--sz_token", "T"} << options();
        // The argument after "--sz_token" is the token even though it reads like one for game 1,
        // so game 1 must not appear in the map. "--game2=x" comes after the value and is an
        // ordinary game argument.
        QTest::newRow("token that looks like a game argument")
            << QStringList{"--mail_auto_login", "--sz_pers_id", "1", "--sz_token", "--game1=t0k", "--game2=x"}
            << options({{"mailRuPersonId", "1"}, {"mailRuToken", "--game1=t0k"}, {"mailRuAutoLogin", true}},
                       {{"2", QStringList{"x"}}});
        // "--stage" is the language here and not an option, so "-windowed" is not taken as a stage
        // and is left over.
        QTest::newRow("value that looks like an option")
            << QStringList{"--lang", "--stage", "-windowed"} << options(left({"-windowed"}, {{"lang", "--stage"}}));
        // The second "--lang de" is left over together with the "--" itself, and the language
        // stays "ru". Game arguments are still picked out after "--", so "--game3=x" goes to game
        // 3.
        QTest::newRow("nothing is an option after --")
            << QStringList{"--lang", "ru", "--", "--lang", "de", "--game3=x"}
            << options(left({"--", "--lang", "de"}, {{"lang", "ru"}}), {{"3", QStringList{"x"}}});
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QVariantMap, expected);
        QVariantMap launchOptions;
        // The parser expects the program's path as the first entry, as
        // QCoreApplication::arguments() gives it, so the row's arguments are put after one.
        parseCommandLine(QStringList{"/opt/zivivode/zivivode"} + arguments, launchOptions);
        QCOMPARE(launchOptions, expected);
    }

    void settingsStore_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("gameStage");
        QTest::addColumn<bool>("opacity");
        QTest::addColumn<bool>("steam");

        // The expected values are those that settingsStore() sets before parsing, which shows that
        // options not given leave the settings alone.
        QTest::newRow("untouched") << QStringList{"--lang", "en"} << "default" << "" << "" << true << false;
        QTest::newRow("stages and opacity") << QStringList{"--vla_stage", "beta", "--game_stage=qa", "-disable_opacity"}
                                            << "default" << "beta" << "qa" << false << false;
        // When several logins are asked for at once, the order on the command line does not
        // matter: Steam comes before Dravo, and Dravo before Mail.ru. Here Steam is given last and
        // still wins.
        QTest::newRow("steam wins") << QStringList{"--mail_auto_login", "--sz_pers_id", "1", "--sz_token", "t",
                                                   "--dravo_auto_login", "--vla_steam_auto_login"}
                                    << "Steam" << "" << "" << true << true;
        QTest::newRow("dravo before mail") << QStringList{"--mail_auto_login", "--sz_pers_id", "1", "--sz_token", "t",
                                                          "--dravo_auto_login"}
                                           << "Dravo" << "" << "" << true << false;
        QTest::newRow("mail") << QStringList{"--mail_auto_login", "--sz_pers_id", "1", "--sz_token", "t"}
                              << "Mail.ru" << "" << "" << true << false;
    }

    void settingsStore()
    {
        QFETCH(QStringList, arguments);
        // Every setting the test reads is put back first, since the parser changes only what the
        // command line names and values from the row before would otherwise remain.
        settings()->setPlatform("default");
        settings()->setStage(QString());
        settings()->setGameStage(QString());
        settings()->setOpacityEnabled(true);
        settings()->setSteamAutoLogin(false);
        settings()->setSteamOverlayState(false);

        QVariantMap launchOptions;
        parseCommandLine(QStringList{"zivivode"} + arguments, launchOptions);
        QTEST(settings()->platform(), "platform");
        QTEST(settings()->stage(), "stage");
        QTEST(settings()->gameStage(), "gameStage");
        QTEST(settings()->isOpacityEnabled(), "opacity");
        QTEST(settings()->isSteamAutoLogin(), "steam");
        // The overlay state has no column of its own: it must follow the Steam login and is
        // compared with the same expected value.
        QTEST(settings()->steamOverlayState(), "steam");
    }

    void rawFlag_data()
    {
        QTest::addColumn<QStringList>("argv");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");

        // The probe wants the exact name after one or two dashes. The rows that follow vary the
        // number of dashes, an attached value and the case, none of which it may accept.
        QTest::newRow("two dashes") << QStringList{"zivivode", "--steam_auto_login"} << "steam_auto_login" << true;
        QTest::newRow("one dash, not first")
            << QStringList{"zivivode", "--lang", "ru", "-steam_auto_login"} << "steam_auto_login" << true;
        QTest::newRow("three dashes") << QStringList{"zivivode", "---steam_auto_login"} << "steam_auto_login" << false;
        QTest::newRow("no dash") << QStringList{"zivivode", "steam_auto_login"} << "steam_auto_login" << false;
        QTest::newRow("with a value") << QStringList{"zivivode", "--steam_auto_login=1"} << "steam_auto_login" << false;
        QTest::newRow("other case") << QStringList{"zivivode", "--STEAM_AUTO_LOGIN"} << "steam_auto_login" << false;
        // The search starts at argv[0], so a flag is found even where the program's name normally
        // stands.
        QTest::newRow("the program itself") << QStringList{"-updated"} << "updated" << true;
        QTest::newRow("empty name") << QStringList{"zivivode", "--"} << "" << false;
    }

    void rawFlag()
    {
        QFETCH(QStringList, argv);
        QFETCH(QString, name);
        // The byte arrays own the text that the char pointers refer to, so they must outlive the
        // call, and the pointers are taken only after the vector has stopped growing.
        std::vector<QByteArray> storage;
        for (const QString &a : argv)
            storage.push_back(a.toLocal8Bit());
        std::vector<char *> pointers;
        for (QByteArray &a : storage)
            pointers.push_back(a.data());
        // The closing null mirrors the argv of main(). It is not counted, as the size passed below
        // is that of storage.
        pointers.push_back(nullptr);
        QTEST(hasCommandLineFlag(int(storage.size()), pointers.data(), name), "found");
    }

    void probes()
    {
        QByteArray program("zivivode"), a("--cookie_tessel_api"), b("-updated"), c("--steam_auto_login");
        char *argv[] = {program.data(), a.data(), b.data(), c.data(), nullptr};
        // The flags sit at indexes 1 to 3, so a count of 4 covers them. Only the tessel cookie
        // flag is given, and the zivivode one must not be taken for it.
        QVERIFY(ZivivodeUtils::hasCookieTesselApiFlag(4, argv));
        QVERIFY(!ZivivodeUtils::hasCookieZivivodeApiFlag(4, argv));
        QVERIFY(ZivivodeUtils::hasUpdatedFlag(4, argv));
        QVERIFY(ZivivodeUtils::hasSteamAutoLoginFlag(4, argv));
        // With a count of 2 the Steam flag at index 3 lies beyond the end, so the probe must
        // respect argc and not run on to the null.
        QVERIFY(!ZivivodeUtils::hasSteamAutoLoginFlag(2, argv));
    }

    // test_unpack extracts into a scratch folder, reports, removes the folder and ends the process
    // with 0, whatever the extraction gives. The archive path is relative to the starting folder.
    void testUnpack_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<bool>("success");
        QTest::newRow("archive") << QByteArray("pack.tar.gz") << true;
        QTest::newRow("not an archive") << QByteArray("plain.txt") << false;
        QTest::newRow("missing") << QByteArray("missing.zip") << false;
    }

    void testUnpack()
    {
        QFETCH(QByteArray, archive);
        QFETCH(bool, success);
        QVERIFY(ZivivodeTest::writeFile("content/readme.txt", QByteArray(64 * 1024, 'x')));
        QVERIFY(ZivivodeTest::writeFile("plain.txt", "no archive"));
        // The archive is made in the current folder. The child process starts in the same folder,
        // so the relative name means the same file there.
        QCOMPARE(QProcess::execute("tar", {"-czf", "pack.tar.gz", "content"}), 0);

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This sends the child into the parsing branch of main(). Without it the child would run
        // the tests and read "--test_unpack" as an argument for Qt Test.
        environment.insert("TST_COMMANDLINE_PARSE", "1");
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {"--test_unpack", QString::fromLatin1(archive)});
        QVERIFY(process.waitForFinished(ZivivodeTest::EventTimeout));
        const QString output = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // A failed extraction also ends with 0, so the outcome can be read only from the output. A
        // code of 3 would mean that parseCommandLine() returned to main().
        QCOMPARE(process.exitCode(), 0);
        // The two spaces before the result are part of the text the child prints and have to match
        // exactly.
        QVERIFY2(output.contains(QStringLiteral("Test finished. Success:  %1").arg(success ? "true" : "false")),
                 qPrintable(output));
        if (success)
            QVERIFY2(output.contains("Progress: 100%"), qPrintable(output));
        // The scratch folder must be gone in the failing rows too, not only after a good
        // extraction.
        QVERIFY(!QFileInfo::exists("test_arc"));
    }
};

int main(int argc, char *argv[])
{
    // Tested before anything else, so that the child's arguments reach parseCommandLine() and
    // never Qt Test.
    if (qEnvironmentVariableIsSet("TST_COMMANDLINE_PARSE")) {
        // The program's side of testUnpack: parse the command line as the launcher does.
        QCoreApplication app(argc, argv);
        // The same names as in initTestCase(), which the child does not run.
        QCoreApplication::setOrganizationName("ZivivodeTest");
        QCoreApplication::setApplicationName("tst_commandline");
        QVariantMap launchOptions;
        parseCommandLine(app.arguments(), launchOptions);
        return 3; // not reached with test_unpack
    }
    QCoreApplication app(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
