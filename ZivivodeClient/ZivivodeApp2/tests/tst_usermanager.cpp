// The relationship lists, their pushed changes and actions against a loopback backend.

#include "social/rtscontroller.h"
#include "social/socialfriendmodel.h"
#include "social/socialnetworkmodel.h"
#include "social/usermanager.h"
#include "social/usermodel.h"

#include "socialfixture.h"

#include "demosocial.h"
#include "fakebackend.h"
#include "fakerealtimeserver.h"
#include "logcapture.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using ZivivodeTest::DemoSocial;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;
using ZivivodeTest::LogCapture;

namespace {

// Objects in one file are initialised from top to bottom, and both paths below read Key while they
// are built, so it has to stay above them. The key is also part of every matched address: a
// request finds the replies set with expect() only while the settings hold this same value.
const QString Key = QLatin1String(DemoSocial::AccessKey);
// One address serves both directions: GET reads a list, named by the query item "type", and POST
// carries an action on one user.
const QString RelationshipsPath = QStringLiteral("/api/users/by_access_key/%1/relationships").arg(Key);
const QString SocialPath = QStringLiteral("/api/users/by_access_key/%1/social_relationships").arg(Key);

// Name and nickname are derived from the id, so user("x") gives "Name x" and "nick-x" and a check
// can tell whose data ended up in a row. The same map goes straight into a model, into a pushed
// change or into a page.
QVariantMap user(const QString &id)
{
    return {{"id", id}, {"picture", "p.png"}, {"name", "Name " + id}, {"nickname", "nick-" + id}};
}

// The same map serves a direct call of onRelationshipChanged() and a message sent through the
// channel. An empty `who` leaves an empty user in the relationship.
QVariantMap change(const QString &outgoing, const QString &incoming, const QVariantMap &who)
{
    return {{"update_type", "relationship_changed"},
            {"relationship", QVariantMap{{"status_outgoing", outgoing}, {"status_incoming", incoming}, {"user", who}}}};
}

// The ids keep the order of getUserList(), so a comparison with this list checks row order as well
// as membership.
QStringList ids(const UserModel *model)
{
    QStringList list;
    for (const User_ptr &user : model->getUserList())
        list << user->getId();
    return list;
}

// An empty id in `userIds` becomes a relationship without a user, which pages() uses to check that
// such an entry adds no row. Without `nextUrl` the field holds an empty string, which marks the
// last page.
QByteArray page(const QStringList &userIds, const QString &nextUrl = QString())
{
    QJsonArray relationships;
    for (const QString &id : userIds)
        relationships.append(id.isEmpty() ? QJsonObject{} : QJsonObject{{"user", QJsonObject::fromVariantMap(user(id))}});
    return QJsonDocument(QJsonObject{{"next_url", nextUrl}, {"relationships", relationships}}).toJson();
}

// These settings belong to the application singleton and outlive a test, so a value set by one
// test is still there for the next until something overwrites it.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

// Each test builds its own UserManager or UserModel on the fixture's requester, lets it talk to
// the loopback backend, and then compares both the models and the requests the backend recorded.
// Replies arrive through the event loop, so results are awaited with the QTRY macros, while a
// request that must not happen is given a short fixed wait before the count is compared.
class tst_UserManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsEveryList();
    void pushedChanges_data();
    void pushedChanges();
    void changeWithoutUserIgnored();
    void changesArriveOverTheChannel();
    void firstPageAddress_data();
    void firstPageAddress();
    void pages();
    void clearSignalsOneRemoval();
    void actions_data();
    void actions();
    void resetForgetsTheUser();
    void accessKeyNeverLogged();

private:
    UserModel *list(UserManager &manager, const QString &name) const;
    int presenceReads(const QString &userId) const;

    SocialFixture::Channel m_fixture;
};

void tst_UserManager::initTestCase()
{
    // Qt derives default settings and data locations from the application name, so a name of its
    // own keeps this test's apart from those of other programs.
    QCoreApplication::setApplicationName(QStringLiteral("RelationshipsTest"));
}

// Qt Test calls this before every test function and again before each data row. The tests count
// requests from zero, so they rely on the fixture being started anew here.
void tst_UserManager::init()
{
    m_fixture.start();
    // Set again each time because firstPageAddress() puts another key into the shared settings.
    settings()->setAccessKey(Key);
}

// The names are the ones used in the startList and endList columns. An unknown or empty name gives
// a null pointer, so callers test for an empty name before they use the result.
UserModel *tst_UserManager::list(UserManager &manager, const QString &name) const
{
    const QHash<QString, UserModel *> lists{{"friends", manager.friendsList()},
                                            {"requested", manager.friendRequestedList()},
                                            {"requestedBy", manager.friendRequestedByList()},
                                            {"blocked", manager.friendBlockedList()},
                                            {"blockedBy", manager.friendBlockedByList()}};
    return lists.value(name);
}

// The count comes from what the backend has received so far, so it is only meaningful once the
// reads in question have had time to arrive.
int tst_UserManager::presenceReads(const QString &userId) const
{
    int reads = 0;
    for (const FakeRequest &request : m_fixture.demo.backend->requests("GET", QStringLiteral("/presence")))
        reads += request.queryItems().queryItemValue("user") == userId ? 1 : 0;
    return reads;
}

// The demo account's lists: two friends with their presence, the linked network's friend offered.
void tst_UserManager::loadsEveryList()
{
    UserManager manager(m_fixture.demo.requester);
    // The reload becomes active with load(), not with construction, and resetForgetsTheUser()
    // checks that reset() ends it again.
    QVERIFY(!manager.isSocialReloadActive());
    manager.load();
    QVERIFY(manager.isSocialReloadActive());
    QTRY_COMPARE(manager.friendsList()->count(), 2);
    // Two friends in the model do not mean that loading is over, so the loading flags are awaited
    // separately.
    QTRY_VERIFY(!manager.friendsList()->loading() && !manager.friendRequestedList()->loading());
    QCOMPARE(ids(manager.friendsList()), (QStringList{DemoSocial::OnlineFriend, DemoSocial::InGameFriend}));
    // Presence is read by a request of its own after the user has been added, so the row exists
    // before its status is known and the status has to be awaited.
    QTRY_COMPARE(manager.friendsList()->getUser(DemoSocial::InGameFriend)->networkStatus(), User::NS_IN_GAME);
    QCOMPARE(manager.friendsList()->data(manager.friendsList()->index(0), UserModel::NetworkStatusRole),
             QVariant(int(User::NS_ONLINE)));
    QCOMPARE(manager.friendsList()->data(manager.friendsList()->index(0), UserModel::NickNameRole), QVariant("Ada"));

    QStringList types;
    // The list requests share one path and differ only in their query, so the "type" item is what
    // tells them apart.
    for (const FakeRequest &request : m_fixture.demo.backend->requests("GET", RelationshipsPath))
        types << request.queryItems().queryItemValue("type");
    // The lists are asked for side by side: they may arrive in any order.
    types.sort();
    QCOMPARE(types, (QStringList{"blocked", "blocked_by", "friend_requested", "friend_requested_by", "friends"}));

    QTRY_COMPARE(manager.socialNetworkList()->count(), 1);
    // The count is the number of people the network still offers, here the one linked friend.
    QCOMPARE(manager.socialNetworkList()->providers(), (QVariantList{QVariantMap{{"provider", DemoSocial::Provider}, {"count", 1}}}));
    // The network model's selection chooses what the friend model shows.
    QCOMPARE(manager.socialFriendList()->currentProvider(), QLatin1String(DemoSocial::Provider));
    QCOMPARE(manager.socialFriendList()->rowCount(), 1);
    QCOMPARE(manager.findUser(DemoSocial::OnlineFriend), manager.friendsList()->getUser(DemoSocial::OnlineFriend));
    QVERIFY(!manager.findUser(QStringLiteral("nobody")));
}

// One row per line of the pushed-change table. The user "x" starts in `startList`; the linked
// networks p1 and p2 both list x, and p1 lists y too, who is no friend.
void tst_UserManager::pushedChanges_data()
{
    QTest::addColumn<QString>("startList");
    QTest::addColumn<QString>("outgoing");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("endList");
    QTest::addColumn<QVariantList>("providers");
    QTest::addColumn<int>("entriesOfX");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("reload");

    // With x and y in p1 and x in p2 the counts are 2 and 1. When x is taken out, p1 falls to 1
    // and p2 to 0, and a provider without entries disappears, so the expected list is p1 with 1
    // alone.
    const QVariantMap p1two{{"provider", "p1"}, {"count", 2}};
    const QVariantMap p1one{{"provider", "p1"}, {"count", 1}};
    const QVariantMap p2one{{"provider", "p2"}, {"count", 1}};
    const QVariantList both{p1two, p2one};
    QTest::newRow("request accepted") << "requested" << "friend" << "friend" << "friends" << QVariantList{p1one} << 0 << false << false;
    // Sending a request keeps x on offer in both networks but marks both entries as requested; a
    // received request, in the next row, leaves them unmarked.
    QTest::newRow("request sent") << "" << "friend_requested" << "none" << "requested" << both << 2 << true << false;
    QTest::newRow("request received") << "" << "none" << "friend_requested" << "requestedBy" << both << 2 << false << false;
    QTest::newRow("blocked") << "friends" << "blocked" << "none" << "blocked" << QVariantList{p1one} << 0 << false << false;
    QTest::newRow("blocked by") << "friends" << "blocked_by" << "none" << "blockedBy" << QVariantList{p1one} << 0 << false << false;
    // As a friend x has no entries to begin with, so removing the friendship can only bring the
    // two back by reading the social relationships again. This is the one row that expects a
    // reload.
    QTest::newRow("both none") << "friends" << "none" << "none" << "" << both << 2 << false << true;
    // A pair of statuses that puts x in none of the lists still takes it out of the one it was in.
    // Its two entries were there already, so no reload is needed.
    QTest::newRow("other") << "requested" << "none" << "declined" << "" << both << 2 << false << false;
}

void tst_UserManager::pushedChanges()
{
    QFETCH(QString, startList);
    QFETCH(QString, outgoing);
    QFETCH(QString, incoming);
    QFETCH(QString, endList);
    QFETCH(QVariantList, providers);
    QFETCH(int, entriesOfX);
    QFETCH(bool, requested);
    QFETCH(bool, reload);

    // y comes last among the p1 entries, and a check at the end of the test expects it still to be
    // last after x was removed or marked.
    const QVariantList social{QVariantMap{{"provider", "p1"}, {"user_id", "x"}}, QVariantMap{{"provider", "p1"}, {"user_id", "y"}},
                              QVariantMap{{"provider", "p2"}, {"user_id", "x"}}};
    // Every list is answered with an empty page, so x can only be where the test itself puts it.
    m_fixture.demo.backend->expect("GET", RelationshipsPath, FakeReply::json(page({})));
    m_fixture.demo.backend->expect("GET", SocialPath, FakeReply::json(QJsonDocument(QJsonArray::fromVariantList(social)).toJson()));
    UserManager manager(m_fixture.demo.requester);
    // x is added before load(), so it is already in its list when the social relationships arrive.
    // For "friends" this keeps it out of the offers, which gives 0 entries below; for the other
    // starting points there are 2.
    if (!startList.isEmpty())
        list(manager, startList)->addUser(user("x"));
    manager.load();
    QTRY_VERIFY(!manager.socialRelationships().isEmpty());
    QTRY_VERIFY(!manager.friendsList()->loading() && !manager.friendRequestedList()->loading());
    QCOMPARE(manager.socialFriendList()->findEntries("x").size(), startList == QLatin1String("friends") ? 0 : 2);
    // The baseline is taken only after loading has settled; otherwise a read belonging to load()
    // could be mistaken for one caused by the change.
    const int socialReads = m_fixture.demo.backend->requests("GET", SocialPath).size();

    // The change is handed over directly, without the channel, and the list checks that follow do
    // not wait, so the lists must be up to date when this call returns.
    manager.onRelationshipChanged(change(outgoing, incoming, user("x")));

    // x must be in the expected list and in no other. An empty endList matches none of the names,
    // so x must then be absent everywhere.
    for (const char *name : {"friends", "requested", "requestedBy", "blocked", "blockedBy"})
        QCOMPARE(list(manager, name)->userExists("x"), name == endList);
    if (!endList.isEmpty())
        QCOMPARE(list(manager, endList)->getUser("x")->nickName(), QStringLiteral("nick-x"));
    // The request is awaited first and the providers after it, since the reply to the reload is
    // what restores the entries.
    if (reload)
        QVERIFY(m_fixture.demo.backend->waitForRequests("GET", SocialPath, socialReads + 1));
    QTRY_COMPARE(manager.socialNetworkList()->providers(), providers);
    // findEntries() returns places, each a provider and an index, rather than the entries
    // themselves, so every stored entry is looked up through entries() before its mark is read.
    const QVariantList entries = manager.socialFriendList()->findEntries("x");
    QCOMPARE(entries.size(), entriesOfX);
    for (const QVariant &entry : entries) {
        const QVariantMap place = entry.toMap();
        const QVariantMap stored =
            manager.socialFriendList()->entries(place.value("provider").toString()).at(place.value("index").toInt()).toMap();
        QCOMPARE(stored.value("requested").toBool(), requested);
    }
    QCOMPARE(manager.socialFriendList()->entries("p1").constLast().toMap().value("user_id"), QVariant("y"));
    // An absent request cannot be awaited, so a stray one gets 100 ms to reach the backend before
    // the count is compared with the baseline.
    if (!reload) {
        QTest::qWait(100);
        QCOMPARE(m_fixture.demo.backend->requests("GET", SocialPath).size(), socialReads);
    }
}

void tst_UserManager::changeWithoutUserIgnored()
{
    UserManager manager(m_fixture.demo.requester);
    manager.friendsList()->addUser(user("x"));
    // The three updates lack the user in different ways: an empty user map, a user with a name but
    // no id, and no relationship at all. None may add a row or remove x, not even the second,
    // whose statuses would take a known user out of the friends.
    for (const QVariantMap &update : {change("friend", "friend", {}), change("none", "none", {{"name", "n"}}),
                                      QVariantMap{{"update_type", "relationship_changed"}}}) {
        manager.onRelationshipChanged(update);
    }
    QCOMPARE(ids(manager.friendsList()), QStringList{"x"});
    for (const char *name : {"requested", "requestedBy", "blocked", "blockedBy"})
        QCOMPARE(list(manager, name)->count(), 0);
}

void tst_UserManager::changesArriveOverTheChannel()
{
    // load() is not called: the manager takes pushed changes from its construction on. z was in no
    // list before, so its row is built from the pushed user alone.
    UserManager manager(m_fixture.demo.requester);
    QVERIFY(m_fixture.connect());
    m_fixture.realtime->sendUpdate(change("friend", "friend", user("z")));
    QTRY_COMPARE(ids(manager.friendsList()), QStringList{"z"});
}

void tst_UserManager::firstPageAddress_data()
{
    QTest::addColumn<UserModel::SortType>("sortType");
    QTest::addColumn<UserModel::SortOrder>("sortOrder");
    QTest::addColumn<QString>("query");
    QTest::newRow("by name, ascending") << UserModel::ST_BY_NAME << UserModel::SO_ASC << "type=blocked&sort_by=by_name&sort_order=asc";
    QTest::newRow("by update, descending") << UserModel::ST_BY_UPDATED << UserModel::SO_DESC
                                          << "type=blocked&sort_by=by_updated&sort_order=desc";
}

void tst_UserManager::firstPageAddress()
{
    QFETCH(UserModel::SortType, sortType);
    QFETCH(UserModel::SortOrder, sortOrder);
    QFETCH(QString, query);
    // The slash in the key has to be sent as %2F. Sent as it is, it would split the key into two
    // path segments and the request would miss the address expected here.
    settings()->setAccessKey(QStringLiteral("k/1"));
    const QString path = QStringLiteral("/api/users/by_access_key/k%2F1/relationships");
    m_fixture.demo.backend->expect("GET", path, FakeReply::json(page({})));
    UserModel model(m_fixture.demo.requester);
    model.initModel(QStringLiteral("blocked"), sortType, sortOrder);
    QVERIFY(m_fixture.demo.backend->waitForRequests("GET", path, 1));
    // The raw query text is compared, so the order of its items is fixed along with their values.
    QCOMPARE(m_fixture.demo.backend->requests("GET", path).constLast().query, query);
}

// Pages add users once each; a failed page keeps the address of the next one.
void tst_UserManager::pages()
{
    const QString second = m_fixture.demo.backend->url(QStringLiteral("/pages/2")).toString();
    const QString third = m_fixture.demo.backend->url(QStringLiteral("/pages/3")).toString();
    // The third relationship has no user and must be skipped, so this page gives the rows a and b.
    m_fixture.demo.backend->expect("GET", RelationshipsPath, FakeReply::json(page({"a", "b", ""}, second)));
    // The two replies are used in turn: the first request fails, and the retry gets a page that
    // repeats b and adds c.
    m_fixture.demo.backend->expect("GET", QStringLiteral("/pages/2"),
                                   {FakeReply::withStatus(500), FakeReply::json(page({"b", "c"}, third))});
    UserModel model(m_fixture.demo.requester);
    QSignalSpy loading(&model, &UserModel::loadingChanged);
    QSignalSpy failed(&model, &UserModel::pageLoadFailed);
    model.initModel(QStringLiteral("friends"), UserModel::ST_BY_NAME, UserModel::SO_ASC);
    QVERIFY(model.loading());
    QTRY_VERIFY(!model.loading());
    // Two signals make one load: loading went on and then off again.
    QCOMPARE(loading.size(), 2);
    QCOMPARE(ids(&model), (QStringList{"a", "b"}));
    QCOMPARE(model.nextUrl(), second);

    // This request gets the status 500. The model must stop loading, keep its two rows and still
    // hold the address of page 2, or the retry below would have nothing to ask for.
    model.uploadNext();
    QTRY_COMPARE(failed.size(), 1);
    QTRY_VERIFY(!model.loading());
    QCOMPARE(model.nextUrl(), second);
    QCOMPARE(model.count(), 2);

    model.uploadNext();
    model.uploadNext(); // a page is loading: nothing more
    QTRY_COMPARE(ids(&model), (QStringList{"a", "b", "c"}));
    QTRY_VERIFY(!model.loading());
    // One request is the failed one and one the retry. A third would mean that the call made
    // during loading was sent too.
    QCOMPARE(m_fixture.demo.backend->requests("GET", QStringLiteral("/pages/2")).size(), 2);
    QCOMPARE(model.nextUrl(), third);
    // The read for c is awaited first; b came earlier in the same page, so a second read for it
    // would be expected by then as well.
    QTRY_COMPARE(presenceReads("c"), 1);
    QCOMPARE(presenceReads("b"), 1); // the repeated user read no presence

    // The last page: nothing further.
    m_fixture.demo.backend->expect("GET", QStringLiteral("/pages/3"), FakeReply::json(page({})));
    model.uploadNext();
    QTRY_VERIFY(model.nextUrl().isEmpty());
    // The count is not tied to one path, because a call without a next address could send its
    // request anywhere.
    const int requests = m_fixture.demo.backend->requestCount();
    model.uploadNext();
    QTest::qWait(100);
    QCOMPARE(m_fixture.demo.backend->requestCount(), requests);
}

void tst_UserManager::clearSignalsOneRemoval()
{
    UserModel model(m_fixture.demo.requester);
    for (const char *id : {"a", "b", "c"})
        model.addUser(user(id));
    // A known id and a null user both leave the model as it is, so the count stays at 3.
    model.addUser(user("a"));
    model.addUser(User_ptr());
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.rowOf("c"), 2);
    // Removing b from the middle moves c from row 2 to row 1, and rowOf() has to follow. When b is
    // added again it goes to the end, not to its old row.
    model.rmUser("b");
    QCOMPARE(model.rowOf("c"), 1);
    model.addUser(user("b"));
    QCOMPARE(ids(&model), (QStringList{"a", "c", "b"}));

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy count(&model, &UserModel::countChanged);
    model.clear();
    QCOMPARE(removed.size(), 1);
    // The signal's arguments are parent, first and last row, so 0 and 2 say that all three rows
    // went in a single removal.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 2);
    QCOMPARE(count.size(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 0);
    // An empty model has no range of rows to report, so a second clear() must not signal a
    // removal.
    model.clear();
    QCOMPARE(removed.size(), 1);
}

// The slots are called by name at run time, so these strings must match the manager's own spelling
// exactly, "aproveRequest" included; with a name it does not have, invokeMethod() returns false
// and the row fails.
void tst_UserManager::actions_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("action");
    QTest::newRow("send") << QByteArray("sendRequest") << "friend_request_add";
    QTest::newRow("approve") << QByteArray("aproveRequest") << "friend_request_approve";
    QTest::newRow("cancel") << QByteArray("cancelRequest") << "friend_request_cancel";
    QTest::newRow("deny") << QByteArray("denyRequest") << "friend_request_deny";
    QTest::newRow("remove") << QByteArray("deleteUser") << "friend_remove";
    QTest::newRow("block") << QByteArray("blockUser") << "block";
    QTest::newRow("unblock") << QByteArray("unblockUser") << "unblock";
}

void tst_UserManager::actions()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, action);
    UserManager manager(m_fixture.demo.requester);
    // Before the lists are loaded nobody's key is known: nothing is sent.
    QVERIFY(QMetaObject::invokeMethod(&manager, slot.constData(), Q_ARG(QString, DemoSocial::LinkedFriend)));
    // No list is awaited before the second call: load() itself makes the key known, and the action
    // can be sent at once.
    manager.load();
    QVERIFY(QMetaObject::invokeMethod(&manager, slot.constData(), Q_ARG(QString, DemoSocial::LinkedFriend)));
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", RelationshipsPath, 1));
    // If the call made before load() had been sent or queued, a second POST would show up within
    // this wait.
    QTest::qWait(100);
    const QList<FakeRequest> posts = m_fixture.demo.backend->requests("POST", RelationshipsPath);
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.at(0).header("Content-Type"), QByteArray("application/json"));
    // The parsed objects are compared, so the order of the fields does not matter, but an
    // additional field would fail the check.
    QCOMPARE(QJsonDocument::fromJson(posts.at(0).body).object(),
             (QJsonObject{{"action", action}, {"user", DemoSocial::LinkedFriend}}));
}

// Nothing of one sign-in is left for the next: lists, key, reload and pages in flight.
void tst_UserManager::resetForgetsTheUser()
{
    UserManager manager(m_fixture.demo.requester);
    manager.load();
    QTRY_COMPARE(manager.friendsList()->count(), 2);
    QTRY_COMPARE(manager.socialNetworkList()->count(), 1);
    // The delayed reply keeps a page in flight across reset(). The later wait of 600 ms is twice
    // the delay, so by then "late" would have become a row if the reply were still accepted.
    m_fixture.demo.backend->expect("GET", RelationshipsPath, FakeReply::json(page({"late"})).delayed(300));
    manager.friendsList()->initModel("friends", UserModel::ST_BY_NAME, UserModel::SO_ASC);

    manager.reset();
    QVERIFY(manager.accessKey().isEmpty());
    QVERIFY(!manager.isSocialReloadActive());
    QCOMPARE(manager.friendsList()->count(), 0);
    QVERIFY(!manager.friendsList()->loading());
    QCOMPARE(manager.socialNetworkList()->count(), 0);
    QCOMPARE(manager.socialFriendList()->rowCount(), 0);
    QVERIFY(manager.socialRelationships().isEmpty());
    // The controller is shared by the whole process, so this also requires that managers of
    // earlier tests left no subscription behind.
    QCOMPARE(RTSController::instance()->subscriberCount("relationship_changed"), 0);
    QTest::qWait(600);
    QCOMPARE(manager.friendsList()->count(), 0);
    // With the key forgotten an action is dropped, just as it is before the first load().
    manager.deleteUser(DemoSocial::OnlineFriend);
    QTest::qWait(100);
    QCOMPARE(m_fixture.demo.backend->requests("POST", RelationshipsPath).size(), 0);
}

void tst_UserManager::accessKeyNeverLogged()
{
    // Without this category the log might hold too little for the search below to mean anything.
    QLoggingCategory::setFilterRules(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body.debug=true"));
    LogCapture log;
    UserManager manager(m_fixture.demo.requester);
    manager.load();
    manager.blockUser(DemoSocial::LinkedFriend);
    QTRY_COMPARE(manager.friendsList()->count(), 2);
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", RelationshipsPath, 1));
    QTRY_VERIFY(!log.linesContaining("social_relationships").isEmpty());
    QTest::qWait(200);
    // An empty rule text removes the rule set above, which applies to the whole process and not
    // only to this test.
    QLoggingCategory::setFilterRules(QString());
    // The masked address must be in the log. This proves that requests were logged at all, so
    // finding no line with the key is a real result.
    QVERIFY(log.contains("by_access_key/***/relationships"));
    const QStringList leaks = log.linesContaining(Key);
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));
}

// The models and the network need an event loop but no window, so a core application is enough and
// the test runs without a display.
QTEST_GUILESS_MAIN(tst_UserManager)
#include "tst_usermanager.moc"
