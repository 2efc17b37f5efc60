// The social composer with the real hub: sign-in, game flag, log-out and a second sign-in, and
// what the QML sees of the social layer.

#include "social/rtscontroller.h"
#include "social/socialcomposer.h"
#include "social/usermanager.h"
#include "social/usermodel.h"
#include "social/zivivodeuser.h"

#include "app/quitsignalwatcher.h"
#include "app/startup.h"
#include "hub/zivivodemanager.h"

#include "socialfixture.h"

#include "demosocial.h"
#include "fakebackend.h"
#include "fakerealtimeserver.h"
#include "logcapture.h"
#include "testutils.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <csignal>

using ZivivodeTest::DemoSocial;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

// The key is part of the request paths, so requests of the two accounts can be told apart by it.
const QString SecondKey = QStringLiteral("key-of-b");

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// Keeps the order of the model, so comparisons also check where a new friend is placed.
QStringList ids(const UserModel *model)
{
    QStringList list;
    for (const User_ptr &user : model->getUserList())
        list << user->getId();
    return list;
}

// Any value that is not an array is treated as an object; a plain string or number would come out
// as an empty object.
QByteArray json(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson() : QJsonDocument(value.toObject()).toJson();
}

} // namespace

class tst_SocialComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test and puts the first account's key back, since
    // logOutAndSignInAsAnother() leaves the second key in the settings.
    void init();

    void initOnce();
    void failedMeInfoLoadsNothing();
    void gameFlagFromTheHub();
    void logOutAndSignInAsAnother();
    void qmlTypes();
    // The launcher's end begins once per process: run in a process of its own.
    void nothingFollowsARequestToEnd();

private:
    void serveSecondUser();
    int requestsWithKey(const QString &key) const;

    SocialFixture::Channel m_fixture;
};

void tst_SocialComposer::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("SocialComposerTest"));
    // Needed once for the process before qmlTypes() can import VAntel.ui.
    Startup::registerQmlTypes();
}

void tst_SocialComposer::init()
{
    m_fixture.start();
    settings()->setAccessKey(QLatin1String(DemoSocial::AccessKey));
}

// The second account: its own me info, one friend and no linked networks.
void tst_SocialComposer::serveSecondUser()
{
    FakeBackend *backend = m_fixture.demo.backend.get();
    // This path carries no key, so both accounts share it and the second user's answer has to
    // replace the first one's. The paths below contain the key and can simply be added.
    backend->expect("GET", QStringLiteral("/api/users/me"),
                    FakeReply::json(json(QJsonObject{{"id", "user-b"}, {"nickname", "Bee"}})));
    const QString prefix = QStringLiteral("/api/users/by_access_key/") + SecondKey;
    const QJsonObject friendB{{"user", QJsonObject{{"id", "b-friend"}, {"nickname", "Friend of B"}}}};
    backend->handle("GET", prefix + QStringLiteral("/relationships"), [friendB](const FakeRequest &request) {
        // The same path serves several relationship lists, told apart by the "type" query item.
        // Just "friends" gets the one entry; other types get an empty list, so the friend cannot
        // show up twice.
        const bool friends = request.queryItems().queryItemValue("type") == QLatin1String("friends");
        return FakeReply::json(json(QJsonObject{{"next_url", ""}, {"relationships", friends ? QJsonArray{friendB} : QJsonArray{}}}));
    });
    backend->expect("POST", prefix + QStringLiteral("/relationships"), FakeReply::json("{}"));
    backend->expect("GET", prefix + QStringLiteral("/social_relationships"), FakeReply::json("[]"));
}

// Requests for /api/users/me have no key in their path and are not counted. A result of 0
// therefore means that nothing was loaded after the account answer.
int tst_SocialComposer::requestsWithKey(const QString &key) const
{
    int count = 0;
    for (const FakeRequest &request : m_fixture.demo.backend->requests())
        count += request.path.contains(key) ? 1 : 0;
    return count;
}

// The user and the manager do not exist until init(), which creates both and announces each once.
// A second init() while signed in must change nothing: no signals, no new user object and no
// further request.
void tst_SocialComposer::initOnce()
{
    SocialComposer composer(m_fixture.demo.requester);
    QVERIFY(!composer.zivivodeUser());
    QVERIFY(!composer.userManager());
    QSignalSpy userChanged(&composer, &SocialComposer::zivivodeUserChanged);
    QSignalSpy managerChanged(&composer, &SocialComposer::userManagerChanged);
    composer.init();
    QCOMPARE(userChanged.size(), 1);
    QCOMPARE(managerChanged.size(), 1);
    QVERIFY(composer.zivivodeUser());
    QCOMPARE(composer.userManager()->parent(), &composer);
    // The objects exist as soon as init() returns, but their data comes with the server's answers,
    // so these checks have to wait.
    QTRY_COMPARE(composer.zivivodeUser()->getId(), QLatin1String(DemoSocial::UserId));
    QTRY_COMPARE(composer.userManager()->friendsList()->count(), 2);

    ZivivodeUser *user = composer.zivivodeUser();
    composer.init();
    QCOMPARE(userChanged.size(), 1);
    QCOMPARE(managerChanged.size(), 1);
    QCOMPARE(composer.zivivodeUser(), user);
    // Leaves time for a wrongly repeated request to reach the server before the requests are
    // counted.
    QTest::qWait(200);
    QCOMPARE(m_fixture.demo.backend->requests("GET", QStringLiteral("/api/users/me")).size(), 1);
}

// The account answer comes first and the lists depend on it: when it fails, inited carries false,
// no request with the access key follows and the periodic reload stays off.
void tst_SocialComposer::failedMeInfoLoadsNothing()
{
    m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"), FakeReply::withStatus(500));
    SocialComposer composer(m_fixture.demo.requester);
    composer.init();
    // The user exists only after init(), so the spy cannot be set earlier. Nothing is lost,
    // because the answer is handled once the event loop runs in the wait below.
    QSignalSpy inited(composer.zivivodeUser(), &ZivivodeUser::inited);
    QVERIFY(inited.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(inited.at(0).at(0).toBool(), false);
    // Time for list requests to arrive if any were wrongly sent.
    QTest::qWait(300);
    QCOMPARE(requestsWithKey(QLatin1String(DemoSocial::AccessKey)), 0);
    QVERIFY(!composer.userManager()->isSocialReloadActive());
}

void tst_SocialComposer::gameFlagFromTheHub()
{
    ZivivodeManager hub;
    // The composer is declared after the hub and so is destroyed first, while the hub it was
    // connected to still exists.
    std::unique_ptr<SocialComposer> composer(Startup::createSocialComposer(&hub));
    composer->init();
    ZivivodeUser *user = composer->zivivodeUser();
    QSignalSpy read(user, &User::networkStatusInited);
    // The status can be followed once the session is known; the test waits for the first reading
    // so that it does not overwrite the value set next.
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S1"}});
    QVERIFY(read.wait(ZivivodeTest::EventTimeout));
    user->setNetworkStatus(User::NS_AWAY);

    emit hub.GameProcessIsActiveChanged(true);
    QCOMPARE(user->networkStatus(), User::NS_IN_GAME);
    emit hub.GameProcessIsActiveChanged(false);
    // The end of the game brings back the status from before it, here away, and not simply online.
    QCOMPARE(user->networkStatus(), User::NS_AWAY);
}

// After a log-out nothing of the first user is left, and the second user's session gets its own
// data, pushes and key.
void tst_SocialComposer::logOutAndSignInAsAnother()
{
    RTSController *channel = RTSController::instance();
    ZivivodeManager hub;
    std::unique_ptr<SocialComposer> composer(Startup::createSocialComposer(&hub));
    composer->init();
    QVERIFY(m_fixture.connect(QLatin1String(DemoSocial::AccessKey)));
    UserManager *manager = composer->userManager();
    ZivivodeUser *user = composer->zivivodeUser();
    QTRY_COMPARE(manager->friendsList()->count(), 2);
    QTRY_COMPARE(manager->socialNetworkList()->count(), 1);
    QCOMPARE(user->getId(), QLatin1String(DemoSocial::UserId));

    // The checks below do not wait: when logOut() returns, the channel must be closed, the lists
    // empty and the key forgotten. Anything cleared later could mix with the next sign-in.
    hub.logOut();
    QVERIFY(!channel->rtsConnected());
    QVERIFY(!composer->isActive());
    QCOMPARE(manager->friendsList()->count(), 0);
    QCOMPARE(manager->socialNetworkList()->count(), 0);
    QVERIFY(!manager->isSocialReloadActive());
    QVERIFY(manager->accessKey().isEmpty());
    QVERIFY(user->getId().isEmpty());
    QCOMPARE(user->networkStatus(), User::NS_OFFLINE);
    // A subscription left behind would make the next session's pushes arrive twice.
    for (const char *type : {"relationship_changed", "self_presence_changed", "session_connected"})
        QCOMPARE(channel->subscriberCount(QLatin1String(type)), 0);
    // Taken after the log-out as a baseline; the last check of the test compares with it to show
    // that the first key is never used again.
    const int firstKeyRequests = requestsWithKey(QLatin1String(DemoSocial::AccessKey));

    // The second user signs in: the script of the login windows.
    serveSecondUser();
    // The answers and the key have to be in place before init(), which starts the second sign-in.
    settings()->setAccessKey(SecondKey);
    composer->init();
    QVERIFY(m_fixture.connect(SecondKey));
    // The same user and manager objects serve both accounts, so pointers and bindings to them stay
    // valid across a log-out.
    QCOMPARE(composer->zivivodeUser(), user);
    QCOMPARE(composer->userManager(), manager);
    QTRY_COMPARE(user->getId(), QStringLiteral("user-b"));
    QTRY_COMPARE(ids(manager->friendsList()), QStringList{"b-friend"});
    // Exactly one, not two: signing in again subscribes afresh without doubling the handlers.
    QCOMPARE(channel->subscriberCount(QStringLiteral("relationship_changed")), 1);
    QCOMPARE(channel->subscriberCount(QStringLiteral("self_presence_changed")), 1);
    QVERIFY(manager->isSocialReloadActive());

    // Both directions say "friend", so the user joins the friends list, although the push names no
    // more than an id.
    m_fixture.realtime->sendUpdate({{"update_type", "relationship_changed"},
                                    {"relationship", QVariantMap{{"status_outgoing", "friend"},
                                                                 {"status_incoming", "friend"},
                                                                 {"user", QVariantMap{{"id", "b-new"}}}}}});
    m_fixture.realtime->sendUpdate({{"update_type", "self_presence_changed"}, {"presence_new", "away"}});
    QTRY_COMPARE(ids(manager->friendsList()), (QStringList{"b-friend", "b-new"}));
    QTRY_COMPARE(user->networkStatus(), User::NS_AWAY);

    // Removing a friend sends a POST to the relationships path, which shows which key the manager
    // now uses.
    manager->deleteUser(QStringLiteral("b-friend"));
    const QString secondPath = QStringLiteral("/api/users/by_access_key/") + SecondKey + QStringLiteral("/relationships");
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", secondPath, 1));
    QCOMPARE(requestsWithKey(QLatin1String(DemoSocial::AccessKey)), firstKeyRequests);
}

// Reads the enum values, creates the groups manager and calls the user from QML, just as the
// launcher's own pages can. The binding on zivivodeUser is evaluated before init() and must follow
// the change signal.
void tst_SocialComposer::qmlTypes()
{
    SocialComposer composer(m_fixture.demo.requester);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("socialComposer"), &composer);
    QQmlComponent component(&engine);
    // ZivivodeUser is used here for its enum values alone; the object itself comes from the
    // socialComposer context property.
    component.setData(R"(
        import QtQml 2.15
        import VAntel.ui 1.0
        QtObject {
            property bool userBound: socialComposer.zivivodeUser !== null
            property int away: ZivivodeUser.NS_AWAY
            property int updating: ZivivodeUser.PS_UPDATING
            property SocialGroupsManager groups: SocialGroupsManager {}
            function setAway() { socialComposer.zivivodeUser.updateStatus(ZivivodeUser.NS_AWAY) }
        })", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("away").toInt(), int(User::NS_AWAY));
    QCOMPARE(object->property("updating").toInt(), int(ZivivodeUser::PS_UPDATING));
    QVERIFY(object->property("groups").value<QObject *>());
    QCOMPARE(object->property("userBound").toBool(), false);
    composer.init();
    QCOMPARE(object->property("userBound").toBool(), true); // the property notifies

    QSignalSpy read(composer.zivivodeUser(), &User::networkStatusInited);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S5"}});
    QVERIFY(read.wait(ZivivodeTest::EventTimeout));
    // The user was offline: its online report goes first.
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 1));
    // The online report is already in the list, so the test counts what is there and waits for one
    // more. Then the last request is the one caused by setAway().
    const int reports = m_fixture.demo.backend->requests("POST", QStringLiteral("/presence")).size();
    QVERIFY(QMetaObject::invokeMethod(object.get(), "setAway"));
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), reports + 1));
    const QJsonObject body =
        QJsonDocument::fromJson(m_fixture.demo.backend->requests("POST", QStringLiteral("/presence")).constLast().body).object();
    // The report names the session from the push above, S5, along with the new status.
    QCOMPARE(body, (QJsonObject{{"session", "S5"}, {"presence", "away"}}));

    // These two types are registered for their enums and properties but may not be created in QML,
    // since the composer makes the real ones. The attempt has to fail with the registered reason.
    for (const char *type : {"UserManager", "ZivivodeUser"}) {
        QQmlComponent uncreatable(&engine);
        uncreatable.setData(QByteArray("import VAntel.ui 1.0\n") + type + " {}", QUrl());
        QVERIFY(uncreatable.isError());
        QVERIFY2(uncreatable.errorString().contains("NOT MAY CREATE"), qPrintable(uncreatable.errorString()));
    }
}

// A sign-in whose account answer comes once a request to end has arrived (no event loop has read
// it yet, as in a local wait of the clean-up) loads no list; nor does a sign-in afterwards.
void tst_SocialComposer::nothingFollowsARequestToEnd()
{
    // The launcher's end is the process's: the case runs in a process of its own.
    if (ZivivodeTest::ranInOwnProcess())
        return;
    // Has to come before raise(): without a handler, SIGTERM would end the test process at once.
    QVERIFY(QuitSignalWatcher::installHandlers());
    FakeBackend *backend = m_fixture.demo.backend.get();
    // Holds the account answer back for 300 ms, so that the signal reliably arrives between the
    // request and its answer.
    QVERIFY(backend->delayReplies("GET", QStringLiteral("/api/users/me"), 300));
    ZivivodeTest::LogCapture log;
    SocialComposer composer(m_fixture.demo.requester);
    composer.init();
    QVERIFY(backend->waitForRequests("GET", QStringLiteral("/api/users/me"), 1));
    ::raise(SIGTERM);
    // Signal 15 is SIGTERM. The line appears once the event loop has run, and by then the composer
    // must have gone inactive.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Quit requested by signal 15")), ZivivodeTest::EventTimeout);
    QVERIFY(!composer.isActive());
    QCOMPARE(requestsWithKey(QLatin1String(DemoSocial::AccessKey)), 0);
    composer.init();
    QVERIFY(!composer.isActive());
    // Still the one request from before the signal: the second init() did not even ask for the
    // account.
    QCOMPARE(backend->requests("GET", QStringLiteral("/api/users/me")).size(), 1);
    QCOMPARE(requestsWithKey(QLatin1String(DemoSocial::AccessKey)), 0);
}

QTEST_MAIN(tst_SocialComposer)
#include "tst_socialcomposer.moc"
