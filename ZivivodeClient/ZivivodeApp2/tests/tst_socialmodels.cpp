// The social-network, social-friend and social-links models.

#include "social/socialfriendmodel.h"
#include "social/socialgroupsmanager.h"
#include "social/socialgroupsmodel.h"
#include "social/socialnetworkmodel.h"
#include "social/usermodel.h"

#include "gamesfixture.h"
#include "logcapture.h"

#include "network/httpapirequester.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds one entry as the rebuild() calls take it. The name is derived from the id and the avatar
// is fixed, so item("p1", "a") carries "name of a" and "a.png"; the literal lists in
// friendEntries() depend on both.
QVariantMap item(const char *provider, const char *userId)
{
    return {{"provider", provider}, {"user_id", userId}, {"name", QStringLiteral("name of ") + userId}, {"avatar", "a.png"}};
}

// One element of SocialNetworkModel::providers(), so a test can compare the whole list at once,
// order included.
QVariantMap row(const char *provider, int count)
{
    return {{"provider", provider}, {"count", count}};
}

QStringList titles(const SocialGroupsModel *model)
{
    QStringList list;
    for (const SocialLinks &links : model->links())
        list << links.title;
    return list;
}

// Numbering starts at 1, so a count of 2 gives g1 and g2. A count of 0 still gives valid JSON with
// an empty "social_groups" array, which is a different case from text that is not JSON.
QByteArray groupsDocument(int count)
{
    QJsonArray groups;
    for (int i = 1; i <= count; ++i) {
        groups.append(QJsonObject{{"name", QStringLiteral("g%1").arg(i)},
                                  {"url_social_group", QStringLiteral("https://social.example/g%1").arg(i)},
                                  {"icon_svg", QStringLiteral("g%1.svg").arg(i)}});
    }
    return QJsonDocument(QJsonObject{{"social_groups", groups}}).toJson();
}

} // namespace

// Each test builds the model it checks on its own stack. The two user lists that the rebuild()
// calls take, friends and requested, are members, and Qt Test calls init() before each test to
// make them anew.
class tst_SocialModels : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void providerCounts();
    void decrementTwice();
    void selectionKeptOrReset();
    void friendEntries();
    void findEntriesInProviderOrder();
    void changesOfAnotherProviderReachNoView();
    void outOfRangeChangesNothing();
    void noProviderShown();
    void groups_data();
    void groups();
    void groupsLoadedTwice();
    void missingLinksDocument();

private:
    // Declared before the two user lists, which are built on its requester: members are destroyed
    // in reverse order, so the backend outlives both.
    GamesFixture::DemoBackend m_demo;
    std::unique_ptr<UserModel> m_friends;
    std::unique_ptr<UserModel> m_requested;
};

void tst_SocialModels::init()
{
    m_demo.start();
    // Replacing the lists drops the users an earlier test added. Without this the friend "f" of
    // one test would still filter entries in the next.
    m_friends = std::make_unique<UserModel>(m_demo.requester);
    m_requested = std::make_unique<UserModel>(m_demo.requester);
}

void tst_SocialModels::providerCounts()
{
    // Entries of a friend are not counted. Of the five items below, p1 keeps a and c, p2 keeps
    // only b, and p3, whose one entry is f, gets no row at all.
    m_friends->addUser(QVariantMap{{"id", "f"}});
    SocialNetworkModel model;
    QSignalSpy count(&model, &SocialNetworkModel::countChanged);
    QSignalSpy provider(&model, &SocialNetworkModel::selectedSocProviderChanged);
    model.rebuild({item("p1", "a"), item("p2", "b"), item("p1", "c"), item("p2", "f"), item("p3", "f")}, m_friends.get());
    QCOMPARE(model.providers(), (QVariantList{row("p1", 2), row("p2", 1)}));
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.rowCount(), 2);
    // The whole rebuild announces the count once, not once per row.
    QCOMPARE(count.size(), 1);
    QCOMPARE(model.data(model.index(0), SocialNetworkModel::CountRole), QVariant(2));
    // Index 2 is one past the last of the two rows, so no provider comes back.
    QVERIFY(!model.data(model.index(2), SocialNetworkModel::ProviderRole).isValid());
    // Nothing was selected by hand: the rebuild itself announces the first row's provider. Only
    // the last signal is checked, so the number of announcements is left open.
    QCOMPARE(provider.constLast().at(0).toString(), QStringLiteral("p1"));

    // An empty list changes nothing.
    model.rebuild({}, m_friends.get());
    QCOMPARE(model.count(), 2);
}

void tst_SocialModels::decrementTwice()
{
    SocialNetworkModel model;
    model.rebuild({item("p1", "a"), item("p2", "b"), item("p2", "c")}, m_friends.get());
    // Selects p2, the row that the second decrement will remove.
    model.setSelectedSocProvIndex(1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy provider(&model, &SocialNetworkModel::selectedSocProviderChanged);

    // The count of p2 goes from 2 to 1, so its row stays and views are told of a changed count
    // only. The third argument of dataChanged is the list of changed roles.
    model.decrementProvider(QStringLiteral("p2"));
    QCOMPARE(model.providers(), (QVariantList{row("p1", 1), row("p2", 1)}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{SocialNetworkModel::CountRole});

    // From 1 the row is removed; a provider is not kept with a count of 0.
    model.decrementProvider(QStringLiteral("p2"));
    QCOMPARE(model.providers(), (QVariantList{row("p1", 1)}));
    QCOMPARE(model.count(), 1);
    QCOMPARE(removed.size(), 1);
    // The selection was on the removed row: back to the first.
    QCOMPARE(model.selectedSocProvIndex(), 0);
    QCOMPARE(provider.constLast().at(0).toString(), QStringLiteral("p1"));

    model.decrementProvider(QStringLiteral("unknown"));
    QCOMPARE(model.count(), 1);
}

void tst_SocialModels::selectionKeptOrReset()
{
    SocialNetworkModel model;
    const QVariantList three{item("p1", "a"), item("p2", "b"), item("p3", "c")};
    model.rebuild(three, m_friends.get());
    model.setSelectedSocProvIndex(2);
    // Set up after the selection above, so that the signal for index 2 is not among those counted
    // at the end.
    QSignalSpy index(&model, &SocialNetworkModel::selectedSocProvIndexChanged);
    QSignalSpy provider(&model, &SocialNetworkModel::selectedSocProviderChanged);
    // Index 2 still names a row, so the selection stays there and the last provider announced is
    // p3 again.
    model.rebuild(three, m_friends.get());
    QCOMPARE(model.selectedSocProvIndex(), 2);
    QCOMPARE(provider.constLast().at(0).toString(), QStringLiteral("p3"));

    // Index 2 names no row in a list of one, so the selection falls back to 0 and p1 is announced.
    model.rebuild({item("p1", "a")}, m_friends.get());
    QCOMPARE(model.selectedSocProvIndex(), 0);
    QCOMPARE(provider.constLast().at(0).toString(), QStringLiteral("p1"));

    // An index that names no row is stored and announced, its provider is not.
    const int announced = provider.size();
    model.setSelectedSocProvIndex(9);
    QCOMPARE(model.selectedSocProvIndex(), 9);
    // The two rebuilds and the call with 9 account for the three signals together.
    QCOMPARE(index.size(), 3);
    QCOMPARE(provider.size(), announced);
    model.setSelectedSocProvIndex(-1);
    QCOMPARE(provider.size(), announced);
}

void tst_SocialModels::friendEntries()
{
    m_friends->addUser(QVariantMap{{"id", "f"}});
    m_requested->addUser(QVariantMap{{"id", "r"}});
    SocialFriendModel model;
    // The friend f is left out, while r, who has only been requested, stays and is flagged.
    // Positions count what remains: r is third in the input but has index 1.
    model.rebuild({item("p1", "a"), item("p1", "f"), item("p1", "r")}, m_friends.get(), m_requested.get());
    QCOMPARE(model.entries(QStringLiteral("p1")),
             (QVariantList{QVariantMap{{"user_id", "a"}, {"name", "name of a"}, {"avatar", "a.png"}, {"requested", false}},
                           QVariantMap{{"user_id", "r"}, {"name", "name of r"}, {"avatar", "a.png"}, {"requested", true}}}));
    // Picks the provider whose entries become the model's rows; entries() takes a provider by name
    // and does not need this.
    model.currentCosialProviderChanged(QStringLiteral("p1"));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), SocialFriendModel::RequestedRole), QVariant(true));
    QCOMPARE(model.data(model.index(0), SocialFriendModel::UserIdRole), QVariant("a"));
    QCOMPARE(model.roleNames().value(SocialFriendModel::UserIdRole), QByteArray("user_id"));

    // A provider whose only entries are friends keeps an empty list.
    model.rebuild({item("p2", "f")}, m_friends.get(), m_requested.get());
    QCOMPARE(model.entries(QStringLiteral("p2")), QVariantList());
    // No rows whichever of the two providers is shown: p1 is gone from the new list and p2 has
    // nothing left after the filter.
    QCOMPARE(model.rowCount(), 0);
}

void tst_SocialModels::findEntriesInProviderOrder()
{
    SocialFriendModel model;
    model.rebuild({item("zeta", "u"), item("alpha", "x"), item("alpha", "u"), item("zeta", "u")}, m_friends.get(),
                  m_requested.get());
    const auto pair = [](const char *provider, int index) { return QVariantMap{{"provider", provider}, {"index", index}}; };
    // Results come sorted by provider name, not in input order, and each index counts within its
    // own provider. In alpha, x is 0 and u is 1; zeta lists u twice, and both entries are
    // reported.
    QCOMPARE(model.findEntries(QStringLiteral("u")), (QVariantList{pair("alpha", 1), pair("zeta", 0), pair("zeta", 1)}));
    QCOMPARE(model.findEntries(QStringLiteral("nobody")), QVariantList());

    // Indexes follow removals.
    model.removeEntry(QStringLiteral("alpha"), 0);
    QCOMPARE(model.findEntries(QStringLiteral("u")), (QVariantList{pair("alpha", 0), pair("zeta", 0), pair("zeta", 1)}));
    // Removes only one of the two equal entries; the other moves from 1 to 0.
    model.removeEntry(QStringLiteral("zeta"), 0);
    QCOMPARE(model.findEntries(QStringLiteral("u")), (QVariantList{pair("alpha", 0), pair("zeta", 0)}));
}

// Rows of a provider that is not shown change without a view hearing of them.
void tst_SocialModels::changesOfAnotherProviderReachNoView()
{
    SocialFriendModel model;
    model.rebuild({item("p1", "a"), item("p1", "b"), item("p2", "c")}, m_friends.get(), m_requested.get());
    model.currentCosialProviderChanged(QStringLiteral("p2"));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The order matters for the check below: b is flagged at index 1, then a is removed from index
    // 0, so the single entry left must be b and must still carry its flag.
    model.setRequested(QStringLiteral("p1"), 1, true);
    model.removeEntry(QStringLiteral("p1"), 0);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.entries(QStringLiteral("p1")).size(), 1);
    QCOMPARE(model.entries(QStringLiteral("p1")).at(0).toMap().value("requested"), QVariant(true));

    // The same two calls on the shown provider do reach the view, which proves that the spies
    // above were able to hear something.
    model.setRequested(QStringLiteral("p2"), 0, true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{SocialFriendModel::RequestedRole});
    model.removeEntry(QStringLiteral("p2"), 0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void tst_SocialModels::outOfRangeChangesNothing()
{
    SocialFriendModel model;
    model.rebuild({item("p1", "a")}, m_friends.get(), m_requested.get());
    model.currentCosialProviderChanged(QStringLiteral("p1"));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Just below the range, just past the single row, and far past it.
    for (const int index : {-1, 1, 40000}) {
        model.removeEntry(QStringLiteral("p1"), index);
        model.setRequested(QStringLiteral("p1"), index, true);
    }
    // A provider that is not in the list is ignored in the same way, even with an index that would
    // fit p1.
    model.removeEntry(QStringLiteral("p9"), 0);
    model.setRequested(QStringLiteral("p9"), 0, true);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(model.entries(QStringLiteral("p1")).size(), 1);
    QCOMPARE(model.entries(QStringLiteral("p1")).at(0).toMap().value("requested"), QVariant(false));
}

void tst_SocialModels::noProviderShown()
{
    SocialFriendModel model;
    model.rebuild({item("p1", "a")}, m_friends.get(), m_requested.get());
    // The entry for p1 exists, but there are no rows until a provider is picked.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0), SocialFriendModel::UserIdRole).isValid());
    model.currentCosialProviderChanged(QStringLiteral("p1"));
    QCOMPARE(model.rowCount(), 1);
    // The row is valid here; it is the role that the model does not serve.
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // Forgets the shown provider as well as the rows.
    model.reset();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.currentProvider().isEmpty());
}

void tst_SocialModels::groups_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("six") << 6 << QStringList{"g1", "g2", "g3", "more"} << QStringList{"g4", "g5", "g6"};
    // The list shows at most four links. With five, "more" takes the fourth place, so g4 is hidden
    // along with g5.
    QTest::newRow("five") << 5 << QStringList{"g1", "g2", "g3", "more"} << QStringList{"g4", "g5"};
    // Exactly four fit without a "more" link, and nothing is hidden.
    QTest::newRow("four") << 4 << QStringList{"g1", "g2", "g3", "g4"} << QStringList();
    QTest::newRow("none") << 0 << QStringList() << QStringList();
}

void tst_SocialModels::groups()
{
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    SocialGroupsManager manager;
    manager.fillModels(groupsDocument(count));
    QCOMPARE(titles(manager.socialgroupsmodel()), shown);
    QCOMPARE(titles(manager.socialgroupshiddenmodel()), hidden);
    // Without groups there is no first row to read. With any other count in the table, g1 comes
    // first.
    if (count > 0) {
        const SocialGroupsModel *model = manager.socialgroupsmodel();
        QCOMPARE(model->data(model->index(0), SocialGroupsModel::LinkRole), QVariant("https://social.example/g1"));
        QCOMPARE(model->data(model->index(0), SocialGroupsModel::ImageRole), QVariant("g1.svg"));
        QCOMPARE(model->roleNames().value(SocialGroupsModel::TitleRole), QByteArray("title"));
    }
}

void tst_SocialModels::groupsLoadedTwice()
{
    SocialGroupsManager manager;
    manager.fillModels(groupsDocument(6));
    manager.fillModels(groupsDocument(6));
    // The second load replaces the first. Had it appended, there would be 8 and 6 rows instead of
    // 4 and 3.
    QCOMPARE(manager.socialgroupsmodel()->rowCount(), 4);
    QCOMPARE(manager.socialgroupshiddenmodel()->rowCount(), 3);
    // A document that cannot be parsed empties the shown list rather than leaving the former links
    // in place.
    manager.fillModels("not JSON");
    QCOMPARE(manager.socialgroupsmodel()->rowCount(), 0);
}

void tst_SocialModels::missingLinksDocument()
{
    // Made before the load, so that its messages are caught.
    ZivivodeTest::LogCapture log;
    SocialGroupsManager manager;
    // The checks follow at once with no event loop in between, so the failure has to be logged
    // within this call.
    manager.loadSocialGroupsList();
    QVERIFY(log.contains("SocialGroupsManager: Start loading social links"));
    QVERIFY(log.contains("SocialGroupsManager: Social links loading failed."));
    QCOMPARE(manager.socialgroupsmodel()->rowCount(), 0);
}

// The models need no window system, so a core application is enough.
QTEST_GUILESS_MAIN(tst_SocialModels)
#include "tst_socialmodels.moc"
