/*
 * Tests how DeepLinkManager turns a launcher link into what waits to be opened, and how LoginLink
 * accepts or refuses a login token. A link is text whose parts are joined by "--", starting with
 * the project's scheme; a link that fails one check is dropped whole and changes nothing.
 * Functions ending in _data supply rows, and Qt Test runs the function of the same name once per
 * row. The tests share the current game id in the application's settings, which init() resets, and
 * the hand-over file, whose name comes from the project id. The hand-over tests play two launcher
 * processes with two managers in one process, so signals arrive only while the event loop runs.
 */
#include "core/vapplication.h"
#include "deeplinks/deeplinkmanager.h"
#include "deeplinks/loginlink.h"

#include "logcapture.h"
#include "testutils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtTest>

namespace {

// The literals below depend on this value: "v31:" is the scheme accepted as our own, "v32:" and
// "v999:" stand for other projects, and the hand-over file name ends in 31. Change them together.
const QString kProjectId = QStringLiteral("31");

// Token parts use the URL alphabet without "=" padding, as JWT requires. The result is plain
// ASCII, so fromLatin1 loses nothing.
QString base64Url(const QByteArray &data)
{
    return QString::fromLatin1(data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Joins header, payload and signature as a three-part token. The signature is fixed text, not
// computed from the other two, so rows built with this helper test a token's form and claims, not
// its cryptography.
QString token(const QByteArray &header, const QByteArray &payload, const QByteArray &signature = "signature-bytes")
{
    return base64Url(header) + QLatin1Char('.') + base64Url(payload) + QLatin1Char('.') + base64Url(signature);
}

// The same settings object the manager writes to, so a test can see a link's change of game from
// outside the manager.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

class TestDeepLinkManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. Qt derives the places for an application's settings and
    // data from these names, so they are set before settings() is first used.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
        QCoreApplication::setApplicationName(QStringLiteral("deeplinks"));
    }

    // Runs before each test function and each data row. Rows for links that name no game, or are
    // refused, expect 5; without the reset, the 12 left by one row would fail the next.
    void init()
    {
        settings()->setCurrentGameId(5);
    }

    // Columns are the link, then the expected type, news id and current game after it. The int()
    // casts and the LL suffixes matter: Qt Test requires each value to have exactly its column's
    // type.
    void parsesLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("newsId");
        QTest::addColumn<qlonglong>("currentGameId");

        // parsesLink() clears the manager before each link, so for a refused link "unchanged"
        // means the empty type.
        const int unchanged = DeepLinkManager::LINK_EMPTY;
        QTest::newRow("game window") << "v31:--link--game_window" << int(DeepLinkManager::LINK_GAME_WINDOW) << "" << 5LL;
        QTest::newRow("news list") << "v31:--link--news_window" << int(DeepLinkManager::LINK_NEWS_WINDOW) << "" << 5LL;
        QTest::newRow("one news") << "v31:--link--one_news_window--77" << int(DeepLinkManager::LINK_ONE_NEWS_WINDOW) << "77" << 5LL;
        QTest::newRow("game window of game 12") << "v31:--link--game_window--12" << int(DeepLinkManager::LINK_GAME_WINDOW) << "" << 12LL;
        // Split at "--" this gives "v31:", "", "link", "", "news_window" and "". Without the empty
        // ones three parts remain, the same as in the "news list" row.
        QTest::newRow("empty parts dropped") << "v31:----link----news_window--" << int(DeepLinkManager::LINK_NEWS_WINDOW) << "" << 5LL;
        QTest::newRow("other type word") << "v31:--link--store_window" << unchanged << "" << 5LL;
        // A bad id refuses the whole link; it is not cut down to the leading 7.
        QTest::newRow("news id with a path") << "v31:--link--one_news_window--7/../8" << unchanged << "" << 5LL;
        QTest::newRow("news id with a query") << "v31:--link--one_news_window--7?a=b" << unchanged << "" << 5LL;
        QTest::newRow("game id not a number") << "v31:--link--game_window--abc" << unchanged << "" << 5LL;
        // Zero parses as a number but is no valid game id, so the current game stays 5.
        QTest::newRow("game id zero") << "v31:--link--game_window--0" << unchanged << "" << 5LL;
        QTest::newRow("five parts") << "v31:--link--one_news_window--7--8" << unchanged << "" << 5LL;
        // The id is all digits like the accepted 77, so only its length can get it refused.
        QTest::newRow("too long") << "v31:--link--one_news_window--" + QString(3000, QLatin1Char('1')) << unchanged << "" << 5LL;
        // Every part counts: the scheme of this launcher project and the word "link".
        QTest::newRow("scheme with a prefix") << "zv31:--link--one_news_window--5" << unchanged << "" << 5LL;
        QTest::newRow("another project's scheme") << "v999:--link--news_window" << unchanged << "" << 5LL;
        QTest::newRow("another project's game") << "v999:--link--game_window--8" << unchanged << "" << 5LL;
        QTest::newRow("scheme without colon") << "v31--link--news_window" << unchanged << "" << 5LL;
        QTest::newRow("login word") << "v31:--login--game_window" << unchanged << "" << 5LL;
        QTest::newRow("link word with more") << "v31:--links--game_window--8" << unchanged << "" << 5LL;
        QTest::newRow("no scheme") << "--link--game_window--8" << unchanged << "" << 5LL;
        // A game window in a region.
        QTest::newRow("game 12 in a region") << "v31:--link--game_window--12--us" << int(DeepLinkManager::LINK_GAME_WINDOW) << "" << 12LL;
        // A single dash does not separate parts: "eu-west_2" stays one region, and the link has
        // five parts.
        QTest::newRow("region with a dash") << "v31:--link--game_window--12--eu-west_2" << int(DeepLinkManager::LINK_GAME_WINDOW) << "" << 12LL;
        QTest::newRow("region with a path") << "v31:--link--game_window--12--us/../x" << unchanged << "" << 5LL;
        // In a regular expression "$" also matches just before a final line break, so a check
        // written that way would let this region through.
        QTest::newRow("region with a line break") << "v31:--link--game_window--12--us\n" << unchanged << "" << 5LL;
        QTest::newRow("region of 33 characters") << "v31:--link--game_window--12--" + QString(33, QLatin1Char('u')) << unchanged << "" << 5LL;
        QTest::newRow("region ending in a dash") << "v31:--link--game_window--12--us-" << unchanged << "" << 5LL;
        // A valid region does not make up for a bad game id.
        QTest::newRow("region of a game that is not a number") << "v31:--link--game_window--x--us" << unchanged << "" << 5LL;
        QTest::newRow("region of the news list") << "v31:--link--news_window--12--us" << unchanged << "" << 5LL;
        QTest::newRow("six parts") << "v31:--link--game_window--12--us--eu" << unchanged << "" << 5LL;
    }

    void parsesLink()
    {
        QFETCH(QString, link);
        QFETCH(int, type);
        QFETCH(QString, newsId);
        QFETCH(qlonglong, currentGameId);

        DeepLinkManager manager(kProjectId);
        // Leaves a known game id, 3, with no link waiting: clearData() resets the type but keeps
        // the id. The 3 must survive the link below, which shows that a game window link sets the
        // game in the settings and not this id.
        manager.changeGame(QStringLiteral("3"));
        manager.clearData();
        // Created after changeGame(), which emits this signal itself; created earlier, the spy
        // would not be empty below.
        QSignalSpy received(&manager, &DeepLinkManager::deepLinkReceived);
        ZivivodeTest::LogCapture log;

        QSignalSpy region(&manager, &DeepLinkManager::gameRegionRequested);
        // The second argument asks for the signal, the third tells the manager to act on the link
        // itself. The result is true only when both are false, the case where the link is left to
        // another launcher.
        QCOMPARE(manager.processDeepLink(link, false, true), false);
        QCOMPARE(int(manager.getLinkType()), type);
        // Only an accepted game window link with a region asks for one.
        const QStringList parts = link.split(QStringLiteral("--"));
        // Five parts are scheme, "link", type, game and region. The type test is needed too, as
        // refused links can also have five parts.
        const bool withRegion = type == DeepLinkManager::LINK_GAME_WINDOW && parts.size() == 5;
        QCOMPARE(region.size(), withRegion ? 1 : 0);
        if (withRegion)
            QCOMPARE(region.first(), (QVariantList{currentGameId, parts.last()}));
        QCOMPARE(manager.getNewsID(), newsId);
        QCOMPARE(manager.getGameID(), QStringLiteral("3"));
        QCOMPARE(settings()->currentGameId(), currentGameId);
        QVERIFY(received.isEmpty());
        // The line is logged when a type is waiting after the call, so a refused link on a cleared
        // manager logs nothing.
        QCOMPARE(log.contains(QStringLiteral("Detected external link: ")), type != DeepLinkManager::LINK_EMPTY);

        // With notify the same link is signalled, whether or not it changed anything.
        QCOMPARE(manager.processDeepLink(link, true, false), false);
        QCOMPARE(received.size(), 1);
        // The spy keeps counting: one request from the first call and one from this. The hand-over
        // call below must leave it at 2.
        QCOMPARE(region.size(), withRegion ? 2 : 0);
        // A second launcher hands the link over and asks for nothing itself.
        QCOMPARE(manager.processDeepLink(link, false, false), true);
        QCOMPARE(region.size(), withRegion ? 2 : 0);
    }

    // The start-up's game id of a game-window link: only from a link that passes every check.
    void requestedGameId_data()
    {
        // An empty gameId means the link asks for no game, whether it is a valid link without one
        // or a refused link.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("gameId");
        QTest::newRow("game link") << "v31:--link--game_window--42" << "42";
        QTest::newRow("game link with a region") << "v31:--link--game_window--42--us" << "42";
        QTest::newRow("no id") << "v31:--link--game_window" << "";
        QTest::newRow("news link") << "v31:--link--one_news_window--42" << "";
        QTest::newRow("another project") << "v32:--link--game_window--42" << "";
        QTest::newRow("id not a number") << "v31:--link--game_window--4x2" << "";
        QTest::newRow("id of 5000 digits") << "v31:--link--game_window--" + QString(5000, QLatin1Char('7')) << "";
    }

    void requestedGameId()
    {
        QFETCH(QString, link);
        QFETCH(QString, gameId);
        // A static call that needs no manager, so the game can be read from a link before one
        // exists.
        QCOMPARE(DeepLinkManager::requestedGameId(link, kProjectId), gameId);
    }

    void unknownLinkKeepsEarlierOne()
    {
        DeepLinkManager manager(kProjectId);
        manager.processDeepLink(QStringLiteral("v31:--link--news_window"), false, true);
        // Starts after the first link, so the line found below can only come from the second. The
        // refused link still logs the type that is waiting, here the earlier news window.
        ZivivodeTest::LogCapture log;
        manager.processDeepLink(QStringLiteral("v31:--link--friends_window"), false, true);
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_NEWS_WINDOW);
        QVERIFY(log.contains(QStringLiteral("Detected external link:  LINK_NEWS_WINDOW")));
    }

    void changeGameAndNewsRequests()
    {
        DeepLinkManager manager(kProjectId);
        QSignalSpy received(&manager, &DeepLinkManager::deepLinkReceived);

        manager.changeGame(QStringLiteral("44"));
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_CHANGE_GAME);
        // Clears what is waiting but not which game was asked for: the id stays 44.
        manager.clearData();
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_EMPTY);
        QCOMPARE(manager.getGameID(), QStringLiteral("44"));

        // Each bad value goes to both methods, and none of the eight calls may emit the signal or
        // replace 44. The count of 1 is from the valid changeGame() above.
        for (const QString &bad : {QStringLiteral(""), QStringLiteral("-4"), QStringLiteral("4x"), QStringLiteral("../4")}) {
            manager.changeGame(bad);
            manager.openNewsWithID(bad);
        }
        QCOMPARE(received.size(), 1);
        QCOMPARE(manager.getGameID(), QStringLiteral("44"));

        manager.openNewsWithID(QStringLiteral("9"));
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_ONE_NEWS_WINDOW);
        QCOMPARE(manager.getNewsID(), QStringLiteral("9"));
        QCOMPARE(received.size(), 2);
    }

    // A second start hands its game over as a game window link and as a change of game, in either
    // order: while neither has been acted on, the game window of that game is what waits.
    void gameHandedOverTwiceWaitsAsItsWindow_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::newRow("link, then request") << true;
        QTest::newRow("request, then link") << false;
    }

    void gameHandedOverTwiceWaitsAsItsWindow()
    {
        QFETCH(bool, linkFirst);
        DeepLinkManager manager(kProjectId);
        // Called with notify, so this manager handles the link itself instead of writing it to the
        // hand-over file.
        const auto link = [&manager] { manager.processDeepLink(QStringLiteral("v31:--link--game_window--12"), true, false); };
        const auto request = [&manager] { manager.changeGame(QStringLiteral("12")); };
        if (linkFirst) {
            link();
            request();
        } else {
            request();
            link();
        }
        // With the link first, the request for the same game must not turn the waiting window into
        // a plain change of game; with the request first, the link must replace it.
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_GAME_WINDOW);
        QCOMPARE(settings()->currentGameId(), 12LL);

        // A later request for another game, before the window was opened, wins.
        request();
        // While a game window waits, changeGame() keeps that type and moves the settings' current
        // game along, from 12 to 13. With nothing waiting it leaves the settings alone, as
        // parsesLink() shows with game 3.
        manager.changeGame(QStringLiteral("13"));
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_GAME_WINDOW);
        QCOMPARE(settings()->currentGameId(), 13LL);
        QCOMPARE(manager.getGameID(), QStringLiteral("13"));
    }

    void handOverReachesRunningManager()
    {
        DeepLinkManager running(kProjectId);
        QSignalSpy received(&running, &DeepLinkManager::deepLinkReceived);
        const QString path = running.handOverFilePath();
        QVERIFY(path.endsWith(QStringLiteral("/deeplink/deep_link_31")));
        // The file exists before a link is handed over, so there is something to watch.
        QVERIFY(QFileInfo::exists(path));

        // A second launcher process writes its link and leaves the parsing to the running one.
        DeepLinkManager second(kProjectId);
        QCOMPARE(second.processDeepLink(QStringLiteral("v31:--link--one_news_window--77"), false, false), true);
        // Tested before the event loop runs: writing the link must not change the writer's own
        // state.
        QCOMPARE(second.getLinkType(), DeepLinkManager::LINK_EMPTY);
        QCOMPARE(ZivivodeTest::readFile(path), QByteArray("v31:--link--one_news_window--77"));
        // Qt also reports what the current user may do, through the User flags. With those masked
        // out, exactly owner read and write must remain, so group and others have no access.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        QVERIFY(received.wait(ZivivodeTest::EventTimeout));
        // One hand-over may cause several file notifications. The extra wait gives a second signal
        // time to show up, and the count must still be 1.
        QTest::qWait(200);
        QCOMPARE(received.size(), 1);
        QCOMPARE(running.getLinkType(), DeepLinkManager::LINK_ONE_NEWS_WINDOW);
        QCOMPARE(running.getNewsID(), QStringLiteral("77"));
        running.clearData();

        // A link that is not ours is not handed over.
        QCOMPARE(second.processDeepLink(QStringLiteral("v999:--link--game_window--8"), false, false), true);
        QCOMPARE(ZivivodeTest::readFile(path), QByteArray("v31:--link--one_news_window--77"));

        // The replaced file is still watched: the next link arrives too.
        second.processDeepLink(QStringLiteral("v31:--link--news_window"), false, false);
        // The count is 2 and not 3, as the foreign link caused no signal. The macro runs the event
        // loop while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, ZivivodeTest::EventTimeout);
        QCOMPARE(running.getLinkType(), DeepLinkManager::LINK_NEWS_WINDOW);

        // A writer that empties the file in place is read as well: nothing changes, the signal comes.
        running.clearData();
        QFile truncating(path);
        // Opening with Truncate already empties the file, so nothing needs to be written. Unlike a
        // replacement, the file itself stays the same one.
        QVERIFY(truncating.open(QIODevice::WriteOnly | QIODevice::Truncate));
        truncating.close();
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, ZivivodeTest::EventTimeout);
        QCOMPARE(running.getLinkType(), DeepLinkManager::LINK_EMPTY);
    }

    void otherFilesAreIgnored()
    {
        DeepLinkManager manager(kProjectId);
        QSignalSpy received(&manager, &DeepLinkManager::deepLinkReceived);
        const QString other = manager.handOverFilePath() + QStringLiteral("_old");
        QVERIFY(ZivivodeTest::writeFile(other, "v31:--link--news_window"));
        // Called directly, without waiting for a watcher. The file holds a valid link, so only its
        // path can be the reason it is ignored.
        manager.onFileChanged(other);
        QVERIFY(received.isEmpty());
        QCOMPARE(manager.getLinkType(), DeepLinkManager::LINK_EMPTY);
    }

    // An empty error means the token is accepted. Most rows change one thing in an otherwise good
    // token, so the message shows which check refused it.
    void checksLoginToken_data()
    {
        QTest::addColumn<QString>("jwt");
        QTest::addColumn<QString>("error");

        // A fixed time, so the rows do not age. checksLoginToken() passes the same number to
        // checkJwt(); the two must stay equal.
        const qint64 now = 1700000000;
        const QByteArray hs256 = "{\"alg\":\"HS256\",\"typ\":\"JWT\"}";
        const QByteArray live = "{\"sub\":\"7\",\"exp\":" + QByteArray::number(now + 3600) + "}";
        QTest::newRow("signed and live") << token(hs256, live) << "";
        // Neither "exp" nor "typ" is required. If present they are checked, as the rows below
        // show.
        QTest::newRow("no expiry") << token("{\"alg\":\"RS256\"}", "{\"sub\":\"7\"}") << "";
        QTest::newRow("unsigned") << token("{\"alg\":\"none\"}", live) << "token is not signed";
        // The algorithm name is compared without regard to case; a missing one counts as unsigned
        // too.
        QTest::newRow("unsigned, capitals") << token("{\"alg\":\"NONE\"}", live) << "token is not signed";
        QTest::newRow("no algorithm") << token("{\"typ\":\"JWT\"}", live) << "token is not signed";
        QTest::newRow("other type") << token("{\"alg\":\"HS256\",\"typ\":\"JWE\"}", live) << "token type is not JWT";
        // An hour past, as "nbf" below is an hour ahead: the rows do not settle what happens at
        // the exact second.
        QTest::newRow("expired") << token(hs256, "{\"exp\":" + QByteArray::number(now - 3600) + "}") << "token has expired";
        QTest::newRow("expiry as text") << token(hs256, "{\"exp\":\"soon\"}") << "token expiry is not a number";
        QTest::newRow("not valid yet") << token(hs256, "{\"nbf\":" + QByteArray::number(now + 3600) + "}") << "token is not valid yet";
        // Beyond what whole seconds can hold: refused before any conversion.
        QTest::newRow("expiry far away") << token(hs256, "{\"exp\":1e30}") << "token expiry is out of range";
        QTest::newRow("start far back") << token(hs256, "{\"nbf\":-1e30}") << "token start is out of range";
        // This is 2 to the power of 53, up to which a double holds every whole number. The limit
        // itself is still accepted.
        QTest::newRow("expiry at the range's end") << token(hs256, "{\"exp\":9007199254740992}") << "";
        QTest::newRow("payload not an object") << token(hs256, "[1,2]") << "token payload is not a JSON object";
        QTest::newRow("header not JSON") << token("alg=HS256", live) << "token header is not a JSON object";
        QTest::newRow("two parts") << base64Url(hs256) + QLatin1Char('.') + base64Url(live) << "not a signed token of three parts";
        // The final dot makes a third, empty part, so the count of three passes and the check of
        // the part's characters refuses it.
        QTest::newRow("empty signature") << base64Url(hs256) + QLatin1Char('.') + base64Url(live) + QLatin1Char('.') << "token part is not base64url";
        QTest::newRow("foreign characters") << token(hs256, live) + QStringLiteral("&next=x") << "token part is not base64url";
        // A 9010-byte payload becomes 12014 base64url characters. The token is well formed
        // otherwise, so length alone refuses it.
        QTest::newRow("too long") << token(hs256, "{\"pad\":\"" + QByteArray(9000, 'a') + "\"}") << "token too long";
        QTest::newRow("empty") << "" << "no token";
    }

    void checksLoginToken()
    {
        QFETCH(QString, jwt);
        QFETCH(QString, error);
        QCOMPARE(LoginLink::checkJwt(jwt, 1700000000), error);
    }

    void takesTokenOnlyFromOwnLoginLink()
    {
        const QString jwt = token("{\"alg\":\"HS256\"}", "{\"sub\":\"7\"}");
        QString error;
        QCOMPARE(LoginLink::jwtFromLink(QStringLiteral("v31:--login--") + jwt, kProjectId, &error), jwt);
        QVERIFY(error.isEmpty());
        QCOMPARE(LoginLink::jwtFromLink(QStringLiteral("v32:--login--") + jwt, kProjectId, &error), QString());
        QCOMPARE(error, QStringLiteral("not a login link of this launcher"));
        // Called without an error pointer: the argument is optional, and a refusal still gives an
        // empty string.
        QCOMPARE(LoginLink::jwtFromLink(QStringLiteral("v31:--link--") + jwt, kProjectId), QString());
        // Text after the token is not cut off. It stays part of the signature, where the space is
        // outside the base64url alphabet, so the whole link is refused and no token is returned.
        QCOMPARE(LoginLink::jwtFromLink(QStringLiteral("v31:--login--") + jwt + QStringLiteral(" --uninstall_all_games"), kProjectId, &error), QString());
        QCOMPARE(error, QStringLiteral("token part is not base64url"));
    }
};

// Creates a QCoreApplication, so the tests need no display but have the event loop that the
// hand-over signals depend on.
QTEST_GUILESS_MAIN(TestDeepLinkManager)
#include "tst_deeplinkmanager.moc"
