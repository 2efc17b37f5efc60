// The user-attributes client against the demo login API and scripted replies: the requests it
// sends, its state, and the result codes.

#include "authtestenvironment.h"

#include "attributes/userattributes.h"
#include "manager/authmanager.h"

#include "network/ihttpapirequester.h"

#include <QtTest>

using VantelSDK::UserAttributes;
using VantelSDK::UserAttributesError;
using ZivivodeTest::FakeReply;

namespace {

// Used both to script replies and to look up what the backend recorded, so a changed address needs
// an edit here only.
const QString GetPath = QStringLiteral("/api/attributes/users/me/get");
const QString UpdatePath = QStringLiteral("/api/attributes/users/me/update");

// A client of the demo account, with its token as bearer.
struct Client
{
    // Members are built in declaration order. The requester and the manager have to stand before
    // attributes, whose initialiser reads both.
    QSharedPointer<VantelSDK::IHttpApiRequester> requester = AuthTestEnvironment::newRequester();
    QSharedPointer<VantelSDK::AuthManager> manager{new VantelSDK::AuthManager};
    UserAttributes attributes{requester, manager};

    Client()
    {
        requester->authorized({{QStringLiteral("access_token"), AuthTestEnvironment::token()}});
        // Every Client gets the same publisher and user, which lets a second one read back what
        // the first one stored.
        attributes.setPublisherID(77);
        attributes.setUserID(QStringLiteral("demo-user-1"));
    }
};

// Returns the first recorded result and waits only if there is none yet, because wait() looks for
// a new emission and would time out on one that has already come. On a timeout the code is -1,
// which no test expects, so the comparison fails instead of first() running on an empty list. The
// spy has to be attached before the call under test.
UserAttributesError waitForResult(QSignalSpy &spy)
{
    if (spy.isEmpty() && !spy.wait(ZivivodeTest::EventTimeout))
        return UserAttributesError{-1, QStringLiteral("no result")};
    return spy.first().first().value<UserAttributesError>();
}

} // namespace

// A slot with a _data partner runs once for each row of that table. Every test creates its own
// AuthTestEnvironment before any client, so scripted replies and recorded requests start afresh.
class TestUserAttributes : public QObject
{
    Q_OBJECT

private slots:
    void badCredentials_data();
    void badCredentials();
    void roundTrip();
    void failures_data();
    void failures();
    void unexpectedReplyKeepsValues_data();
    void unexpectedReplyKeepsValues();
};

void TestUserAttributes::badCredentials_data()
{
    QTest::addColumn<int>("publisher");
    QTest::addColumn<QString>("user");
    // Each row spoils one credential and leaves the other usable, so either one alone has to stop
    // both calls.
    QTest::newRow("publisher never set") << -1 << "demo-user-1";
    QTest::newRow("empty user") << 77 << "";
}

void TestUserAttributes::badCredentials()
{
    QFETCH(int, publisher);
    QFETCH(QString, user);
    AuthTestEnvironment environment;
    // The manager pointer is null, so the refusal has to come about without one.
    UserAttributes attributes(AuthTestEnvironment::newRequester(), QSharedPointer<VantelSDK::AuthManager>());
    attributes.setPublisherID(publisher);
    attributes.setUserID(user);
    QSignalSpy got(&attributes, &UserAttributes::getFinished);
    QSignalSpy updated(&attributes, &UserAttributes::updateFinished);
    QSignalSpy state(&attributes, &UserAttributes::stateChanged);
    attributes.get();
    attributes.update();
    // At once, before any request.
    QCOMPARE(got.count(), 1);
    QCOMPARE(updated.count(), 1);
    // Both calls report the same code and text in both rows; an empty user is also answered with
    // the publisher message.
    for (QSignalSpy *spy : {&got, &updated}) {
        const auto error = spy->first().first().value<UserAttributesError>();
        QCOMPARE(error.code, 1);
        QCOMPARE(error.message, QStringLiteral("Publisher id is incorrect"));
    }
    // A refused call never enters the in-progress state, so no state change is signalled.
    QCOMPARE(state.count(), 0);
    // Gives a request sent by mistake time to arrive. Without the pause the two checks below could
    // pass merely by looking too early.
    QTest::qWait(200);
    QVERIFY(environment.backend().requests("POST", GetPath).isEmpty());
    QVERIFY(environment.backend().requests("POST", UpdatePath).isEmpty());
}

void TestUserAttributes::roundTrip()
{
    AuthTestEnvironment environment;
    Client writer;
    // The keys are set out of alphabetical order on purpose: zeta, alpha, in_game_time_7. The
    // sorted list expected from the body further down therefore can't come from insertion order.
    writer.attributes.setValue(QStringLiteral("zeta"), QStringLiteral("26"));
    writer.attributes.setValue(QStringLiteral("alpha"), QStringLiteral("1"));
    writer.attributes.setValue(QStringLiteral("in_game_time_7"), QStringLiteral("3600"));
    QSignalSpy updated(&writer.attributes, &UserAttributes::updateFinished);
    QSignalSpy writerState(&writer.attributes, &UserAttributes::stateChanged);
    writer.attributes.update();
    // The state changes inside update() itself, before the event loop has run.
    QCOMPARE(writer.attributes.state(), UserAttributes::UA_STATE_IN_PROGRESS);
    QCOMPARE(waitForResult(updated).code, 0);
    QCOMPARE(writer.attributes.state(), UserAttributes::UA_STATE_NONE);
    // One change into the in-progress state and one back to none.
    QCOMPARE(writerState.count(), 2);
    const QJsonObject body = QJsonDocument::fromJson(environment.backend().requests("POST", UpdatePath).constFirst().body).object();
    QCOMPARE(body.value(QStringLiteral("publisher_project_id")).toInt(), 77);
    // The update body leaves the user out, whereas the get body checked at the end of this test
    // names it.
    QVERIFY(!body.contains(QStringLiteral("user_id")));
    QStringList keys;
    for (const QJsonValue &attribute : body.value(QStringLiteral("attributes")).toArray()) {
        keys << attribute.toObject().value(QStringLiteral("key")).toString();
        QCOMPARE(attribute.toObject().value(QStringLiteral("permission")).toString(), QStringLiteral("public"));
    }
    QCOMPARE(keys, (QStringList{QStringLiteral("alpha"), QStringLiteral("in_game_time_7"), QStringLiteral("zeta")}));

    // Another client of the same user and project reads them back; a key asked twice goes once.
    Client reader;
    // setKeys() adds to the key set here. Had it replaced the list, zeta would come first in the
    // expected order.
    reader.attributes.setKey(QStringLiteral("in_game_time_7"));
    reader.attributes.setKeys({QStringLiteral("zeta"), QStringLiteral("in_game_time_7"), QStringLiteral("missing")});
    QCOMPARE(reader.attributes.keys(), (QStringList{QStringLiteral("in_game_time_7"), QStringLiteral("zeta"), QStringLiteral("missing")}));
    QSignalSpy got(&reader.attributes, &UserAttributes::getFinished);
    reader.attributes.get();
    QCOMPARE(waitForResult(got).code, 0);
    QCOMPARE(reader.attributes.value(QStringLiteral("in_game_time_7")), QStringLiteral("3600"));
    QCOMPARE(reader.attributes.value(QStringLiteral("zeta")), QStringLiteral("26"));
    // A key that was never stored doesn't fail the call: the result code stays 0 and the value
    // reads as an empty string.
    QCOMPARE(reader.attributes.value(QStringLiteral("missing")), QString());
    const QJsonObject request = QJsonDocument::fromJson(environment.backend().requests("POST", GetPath).constLast().body).object();
    QCOMPARE(request.value(QStringLiteral("keys")).toArray().size(), 3);
    QCOMPARE(request.value(QStringLiteral("user_id")).toString(), QStringLiteral("demo-user-1"));
    QCOMPARE(request.value(QStringLiteral("publisher_project_id")).toInt(), 77);
}

void TestUserAttributes::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("messageStart");
    // Only the start of each message is fixed. The text after "Error description: " has to be
    // there but may vary. Code 2 has no lead text, hence the space at the front of its message.
    QTest::newRow("403 after a re-authorisation") << 403 << 3 << "your auth token is invalid Error description: ";
    QTest::newRow("422") << 422 << 4 << "parameters sent to the server are incorrect. Error description: ";
    QTest::newRow("500") << 500 << 2 << " Error description: ";
}

void TestUserAttributes::failures()
{
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, messageStart);
    AuthTestEnvironment environment;
    environment.backend().expect("POST", GetPath, FakeReply::withStatus(status));
    environment.backend().expect("POST", UpdatePath, FakeReply::withStatus(status));
    Client client;
    int reauthorisations = 0;
    // The launcher answers a 403 with a renewed token; a second 403 is final.
    connect(client.requester.data(), &VantelSDK::IHttpApiRequester::authorizationRequest, this, [&] {
        ++reauthorisations;
        client.requester->authorized({{QStringLiteral("access_token"), AuthTestEnvironment::token()}});
    });
    client.attributes.setValue(QStringLiteral("k"), QStringLiteral("v"));
    QSignalSpy got(&client.attributes, &UserAttributes::getFinished);
    QSignalSpy updated(&client.attributes, &UserAttributes::updateFinished);
    client.attributes.get();
    // The get is awaited before the update starts, as both work on the one state of the client.
    const UserAttributesError getError = waitForResult(got);
    client.attributes.update();
    const UserAttributesError updateError = waitForResult(updated);
    for (const UserAttributesError &error : {getError, updateError}) {
        QCOMPARE(error.code, code);
        QVERIFY2(error.message.startsWith(messageStart) && error.message.size() > messageStart.size(), qPrintable(error.message));
    }
    // With 403, get() and update() each ask for one renewal, which makes 2. The 422 and 500 rows
    // ask for none.
    QCOMPARE(reauthorisations, status == 403 ? 2 : 0);
    QCOMPARE(client.attributes.state(), UserAttributes::UA_STATE_NONE);
    // Neither failed call touches the value that was set locally.
    QCOMPARE(client.attributes.value(QStringLiteral("k")), QStringLiteral("v"));
}

void TestUserAttributes::unexpectedReplyKeepsValues_data()
{
    QTest::addColumn<QByteArray>("body");
    // Valid JSON of the wrong shape. It names the same key with "0", so taking it in by mistake
    // would show as a changed value.
    QTest::newRow("object") << QByteArray(R"({"in_game_time_7":"0"})");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("html") << QByteArray("<html>maintenance</html>");
}

void TestUserAttributes::unexpectedReplyKeepsValues()
{
    QFETCH(QByteArray, body);
    AuthTestEnvironment environment;
    // All bodies, even the HTML one, are labelled as JSON with a success status, so the body alone
    // has to give the reply away.
    environment.backend().expect("POST", GetPath, FakeReply::ok(body, "application/json"));
    Client client;
    client.attributes.setKey(QStringLiteral("in_game_time_7"));
    client.attributes.setValue(QStringLiteral("in_game_time_7"), QStringLiteral("3600"));
    QSignalSpy got(&client.attributes, &UserAttributes::getFinished);
    client.attributes.get();
    const UserAttributesError error = waitForResult(got);
    // The same code as for a 500, again with no lead text before the description.
    QCOMPARE(error.code, 2);
    QCOMPARE(error.message, QStringLiteral(" Error description: unexpected reply"));
    QCOMPARE(client.attributes.value(QStringLiteral("in_game_time_7")), QStringLiteral("3600"));
    QCOMPARE(client.attributes.state(), UserAttributes::UA_STATE_NONE);
}

// Supplies main() with an application object, which the waits above need for their event loop. The
// .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUserAttributes)
#include "tst_userattributes.moc"
