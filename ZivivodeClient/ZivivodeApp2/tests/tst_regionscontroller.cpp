// Regions of the demo project's games from a loopback update service, and the system region.

#include "regions/regionscontroller.h"
#include "regions/systemregionscontroller.h"

#include "games/game.h"

#include "demogames.h"
#include "demoproject.h"
#include "demoregions.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoRegions;
using ZivivodeTest::FakeReply;

// Drives RegionsController against a fake update service and checks what its model, its current
// region and the settings hold afterwards. A test creates a controller, chooses a game with
// onGameIdChanged() and loads the regions with runPass(); the two steps may come in either order,
// and several tests depend on which comes first. Games have an id, under which regions are kept
// and shown, and a project id, under which they are requested and the choice is stored. The
// settings object is shared by all tests, so init() clears the stored choices before each one. The
// last test feeds SystemRegionsController from environment variables.
class tst_RegionsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void passAsksFromTheLastGame();
    void emptyPassShowsTheCurrentGame();
    void replyShapes_data();
    void replyShapes();
    void currentRegionChoice_data();
    void currentRegionChoice();
    void choosingTheCurrentRegionAgain();
    void regionAskedForByALink_data();
    void regionAskedForByALink();
    void namesInTheLanguage_data();
    void namesInTheLanguage();
    void languageSwitchRenamesTheRegions();
    void badIndexGivesTheEmptyRegion();
    void failureEndsThePass();
    void gamesDeletedDuringAPass();
    void newPassSupersedesTheOld();
    void systemRegion_data();
    void systemRegion();

private:
    // The demo games as records of their own (not from a games list).
    void makeGames();
    bool runPass(RegionsController &controller);
    QList<Game *> gameList() const;
    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }

    GamesFixture::DemoBackend m_demo;
    // Owns the games; the controller gets bare pointers from gameList(), which end with this
    // vector's entries.
    std::vector<std::unique_ptr<Game>> m_games;
};

void tst_RegionsController::initTestCase()
{
    // Qt builds its default settings and data locations from the application name, so it is set
    // before init() first writes to the settings.
    QCoreApplication::setApplicationName(QStringLiteral("RegionsTest"));
}

// QtTest runs this before each test function and each data row.
void tst_RegionsController::init()
{
    // Started before makeGames(), because every game is given the backend's requester.
    m_demo.start();
    makeGames();
    // A region stored by an earlier row would otherwise be picked instead of the first one in the
    // list.
    for (int project : {DemoGames::PocketOrbitProject, DemoGames::LanternKeepProject, DemoGames::TideRunnerProject})
        settings()->setRegionCode(project, QString());
    settings()->setPublisherProjectId(DemoGames::PocketOrbitProject);
}

void tst_RegionsController::makeGames()
{
    m_games.clear();
    const QList<QPair<qint64, int>> ids{{DemoGames::PocketOrbitId, DemoGames::PocketOrbitProject},
                                        {DemoGames::LanternKeepId, DemoGames::LanternKeepProject},
                                        {DemoGames::TideRunnerId, DemoGames::TideRunnerProject}};
    for (const auto &id : ids) {
        auto game = std::make_unique<Game>(QString(), Vantel::GameTypeWrapper::PC, m_demo.requester);
        game->setId(id.first);
        game->setPublisherProjectId(id.second);
        m_games.push_back(std::move(game));
    }
}

// The order is Pocket Orbit, Lantern Keep, Tide Runner; the tests on request order and on failure
// rely on it.
QList<Game *> tst_RegionsController::gameList() const
{
    QList<Game *> games;
    for (const auto &game : m_games)
        games << game.get();
    return games;
}

// Returns true once the pass has reported its end. A failed pass is not watched here, so it shows
// as false after the timeout.
bool tst_RegionsController::runPass(RegionsController &controller)
{
    // The spy must exist before the call, as a pass may finish inside loadRegionsList().
    QSignalSpy finished(&controller, &RegionsController::loadRegionsListFinished);
    const QList<Game *> games = gameList();
    controller.loadRegionsList(games);
    // The count is looked at first: wait() only notices signals still to come and would time out
    // on a pass that has already ended.
    return finished.count() == 1 || finished.wait(ZivivodeTest::EventTimeout);
}

void tst_RegionsController::passAsksFromTheLastGame()
{
    RegionsController controller(m_demo.requester);
    QSignalSpy current(&controller, &RegionsController::currentRegionChanged);
    QVERIFY(runPass(controller));
    QVERIFY(controller.regionsLoaded());

    QStringList asked;
    const QList<ZivivodeTest::FakeRequest> requests = m_demo.backend->requests();
    for (const ZivivodeTest::FakeRequest &request : requests) {
        // Only the region requests matter for the order; others are passed over.
        if (request.path.endsWith(QLatin1String("/regions_with_builds")))
            asked << request.path;
    }
    QCOMPARE(asked, (QStringList{DemoRegions::regionsPath(DemoGames::TideRunnerProject),
                                 DemoRegions::regionsPath(DemoGames::LanternKeepProject),
                                 DemoRegions::regionsPath(DemoGames::PocketOrbitProject)}));
    // The single region with an empty code means none.
    QCOMPARE(controller.regionsByGame().keys(), QList<qint64>{DemoGames::PocketOrbitId});
    // No game current yet: nothing shown.
    QCOMPARE(current.count(), 0);
    QCOMPARE(controller.regionsModel()->count(), 0);

    // The pass is over, so the rows must come from the regions kept for this game, without another
    // request.
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    RegionsModel *model = controller.regionsModel();
    QCOMPARE(model->count(), 2);
    QCOMPARE(model->data(model->index(1), RegionsModel::NameRole).toString(), QStringLiteral("North America"));
    QCOMPARE(model->data(model->index(1), RegionsModel::CodeRole).toString(), QStringLiteral("us"));
    // Row 2 is one past the end, so the index is invalid and so is the value.
    QVERIFY(!model->data(model->index(2), RegionsModel::CodeRole).isValid());
    // The model answers its own roles only; the standard display role gives nothing.
    QVERIFY(!model->data(model->index(0), Qt::DisplayRole).isValid());
    // Nothing was stored for the project, so the first row, Europe, becomes current and is written
    // to the settings.
    QCOMPARE(controller.currentRegion(), Region(DemoGames::PocketOrbitId, QStringLiteral("eu"), QStringLiteral("Europe")));
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), QStringLiteral("eu"));
    QCOMPARE(settings()->getRegionInfo().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Europe"));
    QCOMPARE(settings()->getRegionInfo().toMap().value(QStringLiteral("game_id")).toLongLong(), DemoGames::PocketOrbitId);

    // A game without regions: no rows, the empty region, stored under its own project.
    controller.onGameIdChanged(DemoGames::TideRunnerId);
    // The model pointer taken earlier still serves: the controller refills the one model instead
    // of replacing it.
    QCOMPARE(model->count(), 0);
    // The empty region still carries the game's id, which tells it apart from Region(), the state
    // before any region was set.
    QCOMPARE(controller.currentRegion(), Region(DemoGames::TideRunnerId, QString(), QString()));
    // Showing a game without regions must not wipe the choice stored for another project.
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), QStringLiteral("eu"));
}

void tst_RegionsController::emptyPassShowsTheCurrentGame()
{
    RegionsController controller(m_demo.requester);
    QVERIFY(runPass(controller));
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    // Forgets the requests of the first pass so that the count at the end covers the empty one
    // alone.
    m_demo.backend->clearRequests();

    // A pass over no games ends at once and shows the current game's regions again.
    controller.onGameIdChanged(-1);
    // Choosing no game and then the same game again shows its rows anew; the spies are set up
    // after this, so they see only the pass.
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QSignalSpy finished(&controller, &RegionsController::loadRegionsListFinished);
    QSignalSpy rows(controller.regionsModel(), &RegionsModel::countChanged);
    controller.loadRegionsList({});
    // No wait here: with no games the signal is sent before loadRegionsList() returns.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(rows.count(), 2); // cleared, then filled
    // The regions of the earlier pass outlive a pass that names no games, so both rows are back.
    QCOMPARE(controller.regionsModel()->count(), 2);
    QCOMPARE(m_demo.backend->requestCount(), 0);
}

// The fake service replies with each body for one game. None of them may stop the pass, which has
// to finish even when the body cannot be read.
void tst_RegionsController::replyShapes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("one region without a code") << QByteArray(R"([{"code":""}])") << QStringList();
    // An empty code means "no regions" only when it stands alone; next to another region it stays
    // as a row.
    QTest::newRow("two, one without a code") << QByteArray(R"([{"code":""},{"code":"asia","name":"Asia"}])")
                                              << QStringList{QString(), QStringLiteral("asia")};
    QTest::newRow("not an array") << QByteArray(R"({"code":"eu"})") << QStringList();
    QTest::newRow("not JSON") << QByteArray("<html>") << QStringList();
    // The entry with only an "id" becomes a region with an empty code instead of being dropped, so
    // two rows are shown.
    QTest::newRow("missing keys read empty") << QByteArray(R"([{"id":1},{"code":"eu"}])")
                                             << QStringList{QString(), QStringLiteral("eu")};
}

void tst_RegionsController::replyShapes()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, codes);
    // Replaces the demo reply for this project only; the other two games keep theirs.
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject), FakeReply::json(body));
    RegionsController controller(m_demo.requester);
    // The game is chosen before the pass, so the rows appear as the reply is taken in and not
    // through a later choice.
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    QStringList shown;
    for (int row = 0; row < controller.regionsModel()->count(); ++row)
        shown << controller.regionsModel()->regionAt(row).regionCode();
    QCOMPARE(shown, codes);
}

// `stored` is the code in the settings before the pass, `current` the region then shown, and
// `storedAfter` what the settings hold once the pass is over.
void tst_RegionsController::currentRegionChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("storedAfter");
    // "us" is the second row, so this shows that the stored code wins over the order of the list.
    QTest::newRow("stored and listed") << QStringLiteral("us") << QStringLiteral("us") << QStringLiteral("us");
    QTest::newRow("nothing stored") << QString() << QStringLiteral("eu") << QStringLiteral("eu");
    // The first row is shown; the player's choice is kept for when the list has it again.
    QTest::newRow("stored, not listed") << QStringLiteral("asia") << QStringLiteral("eu") << QStringLiteral("asia");
}

void tst_RegionsController::currentRegionChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, storedAfter);
    settings()->setRegionCode(DemoGames::PocketOrbitProject, stored);
    RegionsController controller(m_demo.requester);
    QSignalSpy changed(&controller, &RegionsController::currentRegionChanged);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    // Choosing the game and running the pass give one change between them: there is no extra
    // signal for an interim empty region.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<Region>().regionCode(), current);
    QCOMPARE(controller.currentRegion().gameId(), DemoGames::PocketOrbitId);
    // In the last row the shown and stored regions differ: "eu" is shown while "asia" stays
    // stored.
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), storedAfter);

    // An installation into the region shown makes it the remembered one.
    controller.rememberCurrentRegion();
    // Now the stored code does follow the region shown: in the last row "asia" gives way to "eu".
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), current);
    // Remembering writes the settings only; the region shown is the same, so no signal is sent.
    QCOMPARE(changed.count(), 1);
}

void tst_RegionsController::choosingTheCurrentRegionAgain()
{
    RegionsController controller(m_demo.requester);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    // Set up after the pass, so the first automatic choice of "eu" is not counted.
    QSignalSpy changed(&controller, &RegionsController::currentRegionChanged);
    controller.updateCurrentRegionByCode(QStringLiteral("us"));
    QCOMPARE(changed.count(), 1);
    // Another game's project is the stored current one: the region still goes to its own game's.
    settings()->setPublisherProjectId(DemoGames::LanternKeepProject);
    // A marker value: if a choice went to the project that is current in the settings, "none"
    // would be overwritten.
    settings()->setRegionCode(DemoGames::LanternKeepProject, QStringLiteral("none"));
    // Emptied so that a needless rewrite by the two calls below would be noticed.
    settings()->setRegionInfo(QVariant());
    // Index 1 is "us", which is already current. Choosing it again, by index or by code, must
    // neither signal nor write the settings.
    controller.updateCurrentRegionByIndex(1);
    controller.updateCurrentRegionByCode(QStringLiteral("us"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!settings()->getRegionInfo().isValid());
    // Index 0 is "eu", a real change: one more signal, and the code is stored under the project of
    // the region's own game.
    controller.updateCurrentRegionByIndex(0);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), QStringLiteral("eu"));
    QCOMPARE(settings()->regionCode(DemoGames::LanternKeepProject), QStringLiteral("none"));
}

// A link asks for Pocket Orbit's page in a region (Europe is remembered): at some moment of the
// regions' loading and of the choice of games.
enum class LinkMoment { BeforeThePass, WhileShown, WhileAnotherGameShown, BeforeAnotherGameShown };
// Lets QtTest keep the enum in a data column. It has to stand at file scope, ahead of the first
// addColumn() or QFETCH with the type.
Q_DECLARE_METATYPE(LinkMoment)

void tst_RegionsController::regionAskedForByALink_data()
{
    QTest::addColumn<LinkMoment>("moment");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("current");
    const QString us = QStringLiteral("us");
    QTest::newRow("before the regions load") << LinkMoment::BeforeThePass << us << us;
    QTest::newRow("while the game is shown") << LinkMoment::WhileShown << us << us;
    QTest::newRow("while another game is shown") << LinkMoment::WhileAnotherGameShown << us << us;
    // The game chosen after another one shows its remembered region.
    QTest::newRow("before another game is shown") << LinkMoment::BeforeAnotherGameShown << us << QStringLiteral("eu");
    // The request names a region missing from the list, so the remembered "eu" stays in place.
    QTest::newRow("a region the game lacks") << LinkMoment::WhileShown << QStringLiteral("asia") << QStringLiteral("eu");
}

// Plays the same calls in four orders. What differs is when requestRegion() comes relative to the
// pass and to the choice of games.
void tst_RegionsController::regionAskedForByALink()
{
    QFETCH(LinkMoment, moment);
    QFETCH(QString, requested);
    QFETCH(QString, current);
    settings()->setRegionCode(DemoGames::PocketOrbitProject, QStringLiteral("eu"));
    RegionsController controller(m_demo.requester);
    switch (moment) {
    // Nothing is loaded yet, so the request has to be held until the pass brings the game's
    // regions.
    case LinkMoment::BeforeThePass:
        controller.requestRegion(DemoGames::PocketOrbitId, requested);
        controller.onGameIdChanged(DemoGames::PocketOrbitId);
        QVERIFY(runPass(controller));
        break;
    // The list is there and the game is shown, so the request takes effect at once.
    case LinkMoment::WhileShown:
        controller.onGameIdChanged(DemoGames::PocketOrbitId);
        QVERIFY(runPass(controller));
        QCOMPARE(controller.currentRegion().regionCode(), QStringLiteral("eu"));
        controller.requestRegion(DemoGames::PocketOrbitId, requested);
        break;
    // The request is for a game not on screen: the region shown stays Lantern Keep's, and "us" is
    // applied when Pocket Orbit is chosen next.
    case LinkMoment::WhileAnotherGameShown:
        controller.onGameIdChanged(DemoGames::LanternKeepId);
        QVERIFY(runPass(controller));
        controller.requestRegion(DemoGames::PocketOrbitId, requested);
        QCOMPARE(controller.currentRegion().gameId(), DemoGames::LanternKeepId);
        controller.onGameIdChanged(DemoGames::PocketOrbitId);
        break;
    // Here another game is chosen after the request, which ends it; coming back to Pocket Orbit
    // shows "eu". In the case above the other game was already shown when the request came.
    case LinkMoment::BeforeAnotherGameShown:
        controller.requestRegion(DemoGames::PocketOrbitId, requested);
        controller.onGameIdChanged(DemoGames::LanternKeepId);
        QVERIFY(runPass(controller));
        controller.onGameIdChanged(DemoGames::PocketOrbitId);
        break;
    }
    QCOMPARE(controller.currentRegion().gameId(), DemoGames::PocketOrbitId);
    QCOMPARE(controller.currentRegion().regionCode(), current);
    // A region reached through a link is stored like one the player picks, so the rows that end on
    // "us" replace the remembered "eu".
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), current);
}

// The update service may name a region in the interface languages ("names"); the plain "name" serves
// every other language.
void tst_RegionsController::namesInTheLanguage_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    // The demo regions with their translated names, serialized as the service would send them.
    const QByteArray demo = QJsonDocument(DemoRegions::regions(DemoGames::PocketOrbitProject)).toJson();
    QTest::newRow("english") << demo << "en" << QStringList{"Europe", "North America"};
    QTest::newRow("german") << demo << "de" << QStringList{"Europa", "Nordamerika"};
    QTest::newRow("arabic") << demo << "ar" << QStringList{QString::fromUtf8("أوروبا"), QString::fromUtf8("أمريكا الشمالية")};
    // No region has a name for "xx", so the plain names are used, as they are when no language is
    // set.
    QTest::newRow("a language without names") << demo << "xx" << QStringList{"Europe", "North America"};
    QTest::newRow("no language yet") << demo << "" << QStringList{"Europe", "North America"};
    // Each region fails in its own way: an empty translation, a number in place of text, a string
    // where an object is expected, and no "names" at all. All four fall back to "name".
    QTest::newRow("empty, not text, no names")
        << QByteArray(R"([{"code":"eu","name":"Europe","names":{"de":""}},{"code":"asia","name":"Asia","names":{"de":42}},)"
                      R"({"code":"us","name":"North America","names":"Nordamerika"},{"code":"sa","name":"South America"}])")
        << "de" << QStringList{"Europe", "Asia", "North America", "South America"};
}

void tst_RegionsController::namesInTheLanguage()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject), FakeReply::json(body));
    RegionsController controller(m_demo.requester);
    // Set before the pass, so the names are chosen as the regions come in; the switch at run time
    // has a test of its own.
    controller.setLanguage(language);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    RegionsModel *model = controller.regionsModel();
    QStringList shown;
    for (int row = 0; row < model->count(); ++row)
        shown << model->data(model->index(row), RegionsModel::NameRole).toString();
    QCOMPARE(shown, names);
    // With nothing stored the first row is current, and its name must be in the same language as
    // the row.
    QCOMPARE(controller.currentRegion().regionName(), names.first());
}

void tst_RegionsController::languageSwitchRenamesTheRegions()
{
    RegionsController controller(m_demo.requester);
    controller.setLanguage(QStringLiteral("en"));
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    // Picks the second row so that a current region reset to the first one by the language switch
    // would be noticed.
    controller.updateCurrentRegionByCode(QStringLiteral("us"));
    // Emptied to prove that renaming does not write the region to the settings again.
    settings()->setRegionInfo(QVariant());
    RegionsModel *model = controller.regionsModel();
    QSignalSpy rows(model, &RegionsModel::dataChanged);
    QSignalSpy current(&controller, &RegionsController::currentRegionChanged);

    // Both rows and the region shown are renamed; the choice itself stays as it was stored.
    controller.setLanguage(QStringLiteral("de"));
    // One dataChanged signal for each row, not one for the whole range.
    QCOMPARE(rows.count(), 2);
    // The signal's arguments are first index, last index and changed roles, so at(0) is the row
    // and at(2) the roles.
    QCOMPARE(rows.at(1).at(0).value<QModelIndex>().row(), 1);
    QCOMPARE(rows.at(1).at(2).value<QVector<int>>(), QVector<int>{RegionsModel::NameRole});
    QCOMPARE(model->data(model->index(1), RegionsModel::NameRole).toString(), QStringLiteral("Nordamerika"));
    // The code is the same, but the region carries its name, so its new name is announced as a
    // change.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.first().first().value<Region>(), Region(DemoGames::PocketOrbitId, QStringLiteral("us"), QStringLiteral("Nordamerika")));
    QCOMPARE(controller.currentRegion().regionName(), QStringLiteral("Nordamerika"));
    QCOMPARE(settings()->regionCode(DemoGames::PocketOrbitProject), QStringLiteral("us"));
    QVERIFY(!settings()->getRegionInfo().isValid());

    // The same language again changes nothing; English brings the plain names back.
    controller.setLanguage(QStringLiteral("de"));
    // Two rows were renamed by the first switch to German; the count stays at 2 because the second
    // call finds the language already set.
    QCOMPARE(rows.count(), 2);
    QCOMPARE(current.count(), 1);
    controller.setLanguage(QStringLiteral("en"));
    QCOMPARE(model->data(model->index(1), RegionsModel::NameRole).toString(), QStringLiteral("North America"));
    QCOMPARE(controller.currentRegion().regionName(), QStringLiteral("North America"));
    QCOMPARE(current.count(), 2);

    // Regions listed after the switch come in the language at once.
    controller.setLanguage(QStringLiteral("fr"));
    // Going to another game and back fills the model again, which must use the language now in
    // force and not the names as first loaded.
    controller.onGameIdChanged(DemoGames::TideRunnerId);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QCOMPARE(model->data(model->index(1), RegionsModel::NameRole).toString(), QStringLiteral("Amérique du Nord"));
    // The stored "us" is found again on the way back, so the second row is current and not the
    // first.
    QCOMPARE(controller.currentRegion().regionName(), QStringLiteral("Amérique du Nord"));
}

void tst_RegionsController::badIndexGivesTheEmptyRegion()
{
    RegionsController controller(m_demo.requester);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QVERIFY(runPass(controller));
    // Created after the pass, so it has only the messages of the calls below to look through.
    ZivivodeTest::LogCapture log;
    QSignalSpy changed(&controller, &RegionsController::currentRegionChanged);
    controller.updateCurrentRegionByIndex(-1);
    // The text has to match the controller's log message letter for letter, spelling included.
    QVERIFY(log.contains(QStringLiteral("Try get region by unaviable index")));
    QCOMPARE(changed.count(), 1);
    // A bad index clears the region but keeps the game's id, so the result is not equal to
    // Region().
    QCOMPARE(controller.currentRegion(), Region(DemoGames::PocketOrbitId, QString(), QString()));
    controller.updateCurrentRegionByCode(QStringLiteral("mars"));
    // A code that is not in the list sends no further signal.
    QCOMPARE(changed.count(), 1);
}

void tst_RegionsController::failureEndsThePass()
{
    // Lantern Keep is the second game asked, so the pass fails with one reply in and one game
    // still to go.
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::LanternKeepProject),
                           FakeReply::withStatus(500).reason("Broken"));
    RegionsController controller(m_demo.requester);
    controller.onGameIdChanged(DemoGames::PocketOrbitId);
    QSignalSpy failed(&controller, &RegionsController::loadRegionsListFailed);
    QSignalSpy finished(&controller, &RegionsController::loadRegionsListFinished);
    const QList<Game *> games = gameList();
    controller.loadRegionsList(games);
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QVERIFY(failed.first().first().toString().startsWith(QStringLiteral("Loading regions failed: ")));
    // The prefix alone is not enough: some detail of the failure has to follow it.
    QVERIFY(failed.first().first().toString().size() > int(qstrlen("Loading regions failed: ")));
    // Leaves time for a late signal or request to arrive, since the next checks are about things
    // that must not happen.
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!controller.regionsLoaded());
    // Pocket Orbit would come last, so no request for it means that the pass stopped at the
    // failure.
    QCOMPARE(m_demo.backend->requests("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject)).size(), 0);
    // The game was chosen, but without a finished pass no region is set, not even an empty one
    // with the game's id.
    QCOMPARE(controller.currentRegion(), Region());

    // A later pass starts over.
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::LanternKeepProject),
                           FakeReply::json(R"([{"code":""}])"));
    QVERIFY(runPass(controller));
    // Pocket Orbit was chosen before the failure and not again since, so the second pass has to
    // show its regions by itself.
    QCOMPARE(controller.currentRegion().regionCode(), QStringLiteral("eu"));
}

void tst_RegionsController::gamesDeletedDuringAPass()
{
    // Tide Runner is asked first. Its reply is held back for 300 ms, so the games can be deleted
    // while the pass waits for it.
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::TideRunnerProject),
                           FakeReply::json(R"([{"code":""}])").delayed(300));
    RegionsController controller(m_demo.requester);
    QSignalSpy finished(&controller, &RegionsController::loadRegionsListFinished);
    const QList<Game *> games = gameList();
    controller.loadRegionsList(games);
    // The pointers handed to the pass are dangling from here on. The two requests still to come
    // can rest only on ids taken before this line.
    m_games.clear(); // the models were cleared: the games are gone
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // The last request went out after the game was gone, and its two regions are still filed under
    // the game's id.
    QCOMPARE(m_demo.backend->requests("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject)).size(), 1);
    QCOMPARE(controller.regionsByGame().value(DemoGames::PocketOrbitId).size(), 2);
}

void tst_RegionsController::newPassSupersedesTheOld()
{
    // Two replies in order: the first pass gets the one delayed by 300 ms, the second pass the one
    // that comes at once.
    m_demo.backend->expect("GET", DemoRegions::regionsPath(DemoGames::TideRunnerProject),
                           QList<FakeReply>{FakeReply::json(R"([{"code":""}])").delayed(300), FakeReply::json(R"([{"code":""}])")});
    RegionsController controller(m_demo.requester);
    QSignalSpy finished(&controller, &RegionsController::loadRegionsListFinished);
    const QList<Game *> games = gameList();
    controller.loadRegionsList(games);
    controller.loadRegionsList(games);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // Longer than the 300 ms delay, so the reply to the old pass has had its chance to set
    // something off.
    QTest::qWait(600);
    QCOMPARE(finished.count(), 1);
    // The old pass would have asked for this project a second time had its late reply carried it
    // on.
    QCOMPARE(m_demo.backend->requests("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject)).size(), 1);
}

// The region is the territory part of a locale name, in lower case. The variables count in the
// order LC_ALL, LC_NUMERIC, LANG.
void tst_RegionsController::systemRegion_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("region");
    // The territory lies between the underscore and the dot: "de_DE.UTF-8" gives "DE", stored as
    // "de".
    QTest::newRow("de_DE.UTF-8") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << QStringLiteral("de");
    // Here "@latin" ends the territory instead of a dot; language and region differ, so "rs"
    // cannot come from "sr".
    QTest::newRow("sr_RS@latin") << QByteArray() << QByteArray() << QByteArray("sr_RS@latin") << QStringLiteral("rs");
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray("C") << QString();
    QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX") << QString();
    // Never guessed from the language.
    QTest::newRow("en") << QByteArray() << QByteArray() << QByteArray("en") << QString();
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QString();
    // All three are set to different territories, and only that of LC_ALL may come through.
    QTest::newRow("LC_ALL first") << QByteArray("pt_BR.UTF-8") << QByteArray("fr_FR") << QByteArray("de_DE") << QStringLiteral("br");
    QTest::newRow("LC_NUMERIC before LANG") << QByteArray() << QByteArray("fr_CA") << QByteArray("de_DE") << QStringLiteral("ca");
    // The language has three letters, so the territory has to be found by the underscore and not
    // at a fixed position.
    QTest::newRow("three-letter language") << QByteArray() << QByteArray() << QByteArray("fil_PH.UTF-8") << QStringLiteral("ph");
    // "419" is a number and not a two-letter territory, so no region is given.
    QTest::newRow("numeric territory") << QByteArray() << QByteArray() << QByteArray("es_419") << QString();
}

void tst_RegionsController::systemRegion()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(QString, region);
    // An empty value removes the variable, so that a locale inherited from the machine running the
    // test cannot decide the result.
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("LC_ALL", lcAll);
    set("LC_NUMERIC", lcNumeric);
    set("LANG", lang);
    // A leftover value: the rows that expect an empty region pass only if the constructor writes
    // the empty result as well.
    settings()->setSystemRegion(QStringLiteral("xx"));
    ZivivodeTest::LogCapture log;
    // The constructor itself reads the environment and stores the region, so the variables have to
    // be set before this line.
    SystemRegionsController controller;
    QCOMPARE(settings()->systemRegion(), region);
    // For rows without a region this looks for the bare prefix, so the message has to be logged
    // even then.
    QVERIFY(log.contains(QStringLiteral("System region: ") + region));
}

QTEST_MAIN(tst_RegionsController)
#include "tst_regionscontroller.moc"
