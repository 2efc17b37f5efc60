// The store client against the demo project's loopback store: request bodies, the outcome of each
// operation for every kind of answer, the per-kind guard, the token cache, and answers that arrive
// after the user signed out.

#include "storetestenvironment.h"

#include "commerce/commerce.h"

#include "fakebackend.h"

#include "session/abstractsession.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using VantelSDK::Commerce;
using VantelSDK::CommerceError;
using VantelSDK::RequestInfo;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

using Env = StoreTestEnvironment;

// Used by the rows that expect a time-out. It must stay below the 2000 ms delay of the late
// answer, or that answer would arrive in time and the row would test nothing.
const int ShortTimeoutMs = 500;
// Far longer than a loopback exchange, so a row that expects another error can't end in a time-out
// instead.
const int LongTimeoutMs = 30000;

// Every signal of a Commerce object, in order: the operation kind, its error and its result.
class Outcomes : public QObject
{
public:
    // Gives five signals with different arguments one common form, so a single data-driven test
    // can check them all. `result` holds a string for the token kinds, a string list for a
    // purchase, a list for virtual items and a map for entitlements.
    struct Outcome
    {
        int kind = -1;
        CommerceError error;
        QVariant result;
    };

    // The handlers are lambdas run directly in the emitting call, as both objects live in one
    // thread. An outcome signalled inside a start is therefore in the list when that start
    // returns, which the tests for refusals and cached tokens depend on.
    explicit Outcomes(Commerce *commerce)
    {
        connect(commerce, &Commerce::tokenReceiveFinished, this, [this](const CommerceError &e, const QString &token) {
            list.append({Commerce::StoreTokenOperation, e, token});
        });
        connect(commerce, &Commerce::gameKeyTokenReceiveFinished, this, [this](const CommerceError &e, const QString &token) {
            list.append({Commerce::GameKeyTokenOperation, e, token});
        });
        connect(commerce, &Commerce::purchaseTokenReceiveFinished, this,
                [this](const CommerceError &e, const QString &storeToken, const QString &purchaseToken) {
                    // The store token comes first and the purchase token second. A failed purchase
                    // is expected to deliver two empty strings, not an empty list.
                    list.append({Commerce::PurchaseTokenOperation, e, QStringList{storeToken, purchaseToken}});
                });
        connect(commerce, &Commerce::itemsListReceiveFinished, this, [this](const CommerceError &e, const QVariantList &items) {
            list.append({Commerce::VirtualItemsOperation, e, items});
        });
        connect(commerce, &Commerce::accessInfoReceiveFinished, this,
                [this](const CommerceError &e, const VantelSDK::accessInfoMap &map) {
                    // Flattens the map's keys to text such as "pack-a@43", so the result can be
                    // compared as a plain QVariantMap. Only sku and project id enter the text.
                    QVariantMap owned;
                    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
                        owned.insert(QStringLiteral("%1@%2").arg(it.key().sku).arg(it.key().projectId), it.value());
                    list.append({Commerce::AccessInfoOperation, e, owned});
                });
    }

    int count() const { return list.size(); }
    const Outcome &at(int i) const { return list.at(i); }
    // Returns at once when n outcomes are already there, and is also true when there are more. A
    // test that needs an exact number has to check count() as well.
    bool waitFor(int n, int timeoutMs = ZivivodeTest::EventTimeout)
    {
        QElapsedTimer timer;
        timer.start();
        // qWait runs the event loop in steps of 10 ms; without it neither network answers nor
        // timers would be handled and the list could not grow.
        while (list.size() < n && timer.elapsed() < timeoutMs)
            QTest::qWait(10);
        return list.size() >= n;
    }

private:
    QList<Outcome> list;
};

// The country is given in lower case on purpose of the comparison: the expected bodies hold "US",
// so they also check the conversion to upper case. Project 42 and "gem-pack" reappear in those
// bodies.
RequestInfo storeRequest()
{
    return RequestInfo(QStringLiteral("gem-pack"), 42, QStringLiteral("en"), QStringLiteral("us"));
}

// Two packages of one project, so that an answer naming just "pack-a" must yield one owned and one
// unowned entry.
QList<RequestInfo> accessList()
{
    return {RequestInfo(QStringLiteral("pack-a"), 43, QStringLiteral("en"), QStringLiteral("US")),
            RequestInfo(QStringLiteral("pack-b"), 43, QStringLiteral("en"), QStringLiteral("US"))};
}

// `info` has no effect for the entitlement kind, which takes a list and gets accessList() instead.
void start(Commerce &commerce, int kind, const RequestInfo &info = storeRequest())
{
    switch (kind) {
    case Commerce::StoreTokenOperation: commerce.receiveStoreToken(info); break;
    case Commerce::GameKeyTokenOperation: commerce.receiveGameKeyToken(info); break;
    case Commerce::PurchaseTokenOperation: commerce.receivePurschaseToken(info); break;
    case Commerce::VirtualItemsOperation: commerce.receiveVirtualItemsList(info); break;
    case Commerce::AccessInfoOperation: commerce.receiveAccessInfo(accessList()); break;
    }
}

// The path of an operation's first request, and of the second stage for the two-stage kinds.
QString firstPath(int kind)
{
    return kind == Commerce::AccessInfoOperation ? Env::AccessPath : Env::StoreTokenPath;
}

// The purchase path ends in "T1" because the rows let the first stage answer with that token. For
// the one-stage kinds the virtual items path is returned, which leaves their second answer
// registered but unused.
QString secondPath(int kind)
{
    return kind == Commerce::PurchaseTokenOperation ? Env::PurchaseTokenPath + QStringLiteral("/T1") : Env::VirtualItemsPath;
}

// Gives the expected bodies the exact type of their QByteArray column; a bare string literal would
// be stored as a QString and not match it.
QByteArray json(const char *text)
{
    return QByteArray(text);
}

// For "T1" the body is {"token":"T1"}. The value is inserted without escaping, so it must not
// contain a quote or a backslash.
FakeReply token(const char *value)
{
    return FakeReply::json(QByteArrayLiteral("{\"token\":\"") + value + "\"}");
}

// The expected virtual items, parsed from JSON rather than built by hand so that the number gets
// the same variant type as in a parsed answer. The text must stay equal to the reply in the
// "virtual items" row.
const QVariantList &groups()
{
    static const QVariantList value = QJsonDocument::fromJson(R"({"groups":[{"virtual_items":[{"id":1,"sku":"fuel"}]}]})")
                                          .object()
                                          .value(QStringLiteral("groups"))
                                          .toArray()
                                          .toVariantList();
    return value;
}

} // namespace

// QTest columns need a declared meta type, and the declaration has to stand outside any namespace.
// The commas of the function type are inside its own parentheses, so the macro still sees one
// argument.
Q_DECLARE_METATYPE(QList<VantelSDK::RequestInfo>)
Q_DECLARE_METATYPE(std::function<void(Env &, Commerce &, RequestInfo &)>)

class tst_Commerce : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the `_data` slot of the same name and runs it once per row.
    // Renaming one without the other would leave the slot without its rows.
    void requestBodies_data();
    void requestBodies();
    void operations_data();
    void operations();
    void refusedStartAnswersOnItsOwnSignal_data();
    void refusedStartAnswersOnItsOwnSignal();
    void purchaseSendsTheStoreTokenInItsPath();
    void virtualItemsSendTheStoreTokenAsQuery();
    void entitlement_data();
    void entitlement();
    void cachedTokenWithinItsLifetime();
    void cacheMisses_data();
    void cacheMisses();
    void answerAfterSignOutIsNotUsed_data();
    void answerAfterSignOutIsNotUsed();
};

// Each row names the claims to alter at sign-in, a change to the request, and the complete body
// expected. Because whole bodies are compared, a member that is missing, added or differently
// nested fails the row.
void tst_Commerce::requestBodies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QJsonObject>("claims");
    QTest::addColumn<std::function<void(Env &, Commerce &, RequestInfo &)>>("change");
    QTest::addColumn<QByteArray>("expected");
    using Change = std::function<void(Env &, Commerce &, RequestInfo &)>;
    const Change none = [](Env &, Commerce &, RequestInfo &) {};
    // The identity is an address, while the store gets just its last segment: the expected
    // steam_id is "76561190000000001".
    const QJsonObject steamClaims{{QStringLiteral("id"), QStringLiteral("https://steamcommunity.com/openid/id/76561190000000001")}};

    // With the e-mail visible, it serves twice: as the value of "name" and as a member of its own.
    // The ui values here are the defaults, since the request sets none.
    QTest::newRow("store token with the e-mail") << int(Commerce::StoreTokenOperation) << QJsonObject() << none << json(R"({
        "token_data": {
            "user": {
                "id": {"hidden": true, "value": "demo-user-1"},
                "name": {"value": "demo@example.test", "hidden": true, "allow_modify": false},
                "email": {"value": "demo@example.test", "allow_modify": true, "hidden": false},
                "country": {"value": "US"}
            },
            "settings": {
                "project_id": 42, "language": "en",
                "ui": {"size": "large", "theme": "dark", "desktop": {"virtual_item_list": {"view": "horizontal_navigation"}}}
            }
        },
        "vantel_login_user_id": "demo-user-1"})");
    // Separates the two ids: the store's user id becomes "ext-7", while vantel_login_user_id stays
    // the token's sub. Hiding the e-mail drops its member and changes "name" to "Demo Player"; the
    // three ui choices replace the defaults.
    QTest::newRow("store token, e-mail hidden, external account")
        << int(Commerce::StoreTokenOperation) << QJsonObject{{QStringLiteral("external_account_id"), QStringLiteral("ext-7")}}
        << Change([](Env &, Commerce &, RequestInfo &info) {
               info.hideEmail = true;
               info.uiSize = QStringLiteral("small");
               info.uiTheme = QStringLiteral("light");
               info.itemListView = QStringLiteral("grid");
           })
        << json(R"({
        "token_data": {
            "user": {
                "id": {"hidden": true, "value": "ext-7"},
                "name": {"value": "Demo Player", "hidden": true, "allow_modify": false},
                "country": {"value": "US"}
            },
            "settings": {
                "project_id": 42, "language": "en",
                "ui": {"size": "small", "theme": "light", "desktop": {"virtual_item_list": {"view": "grid"}}}
            }
        },
        "vantel_login_user_id": "demo-user-1"})");
    // The caller's id takes the place of the token's as the store user id, but
    // vantel_login_user_id still comes from the token. The null value removes the e-mail claim.
    QTest::newRow("store token with the caller's user id")
        << int(Commerce::StoreTokenOperation) << QJsonObject{{QStringLiteral("email"), QJsonValue()}}
        << Change([](Env &, Commerce &, RequestInfo &info) {
               info.useUserId = true;
               info.hideEmail = true;
               info.userId = QStringLiteral("caller-9");
           })
        << json(R"({
        "token_data": {
            "user": {
                "id": {"hidden": true, "value": "caller-9"},
                "name": {"value": "Demo Player", "hidden": true, "allow_modify": false},
                "country": {"value": "US"}
            },
            "settings": {
                "project_id": 42, "language": "en",
                "ui": {"size": "large", "theme": "dark", "desktop": {"virtual_item_list": {"view": "horizontal_navigation"}}}
            }
        },
        "vantel_login_user_id": "demo-user-1"})");
    // Compared with an ordinary hidden-e-mail request, Steam payment adds two members: steam_id
    // under "user" and payment_method 2595 under "settings".
    QTest::newRow("store token with Steam payment")
        << int(Commerce::StoreTokenOperation) << steamClaims
        << Change([](Env &, Commerce &, RequestInfo &info) {
               info.steamPayment = true;
               info.hideEmail = true;
           })
        << json(R"({
        "token_data": {
            "user": {
                "id": {"hidden": true, "value": "demo-user-1"},
                "name": {"value": "Demo Player", "hidden": true, "allow_modify": false},
                "country": {"value": "US"},
                "steam_id": {"value": "76561190000000001"}
            },
            "settings": {
                "project_id": 42, "language": "en", "payment_method": 2595,
                "ui": {"size": "large", "theme": "dark", "desktop": {"virtual_item_list": {"view": "horizontal_navigation"}}}
            }
        },
        "vantel_login_user_id": "demo-user-1"})");
    // The first stage of a purchase is expected to send the same body as a store token request.
    // The alternative method changes one value, payment_method, from 2595 to 3435.
    QTest::newRow("purchase's first stage, alternative Steam payment")
        << int(Commerce::PurchaseTokenOperation) << steamClaims
        << Change([](Env &, Commerce &, RequestInfo &info) {
               info.steamPayment = true;
               info.altPaymentMethod = true;
               info.hideEmail = true;
           })
        << json(R"({
        "token_data": {
            "user": {
                "id": {"hidden": true, "value": "demo-user-1"},
                "name": {"value": "Demo Player", "hidden": true, "allow_modify": false},
                "country": {"value": "US"},
                "steam_id": {"value": "76561190000000001"}
            },
            "settings": {
                "project_id": 42, "language": "en", "payment_method": 3435,
                "ui": {"size": "large", "theme": "dark", "desktop": {"virtual_item_list": {"view": "horizontal_navigation"}}}
            }
        },
        "vantel_login_user_id": "demo-user-1"})");
    // This kind shares the store token's address but not its layout: the user id has no "hidden"
    // member, the ui hides the header, and the sku travels as "digital_content" under "purchase".
    // "name" is the e-mail although no e-mail member is sent.
    QTest::newRow("game-key token")
        << int(Commerce::GameKeyTokenOperation) << QJsonObject{{QStringLiteral("external_account_id"), QStringLiteral("ext-7")}}
        << none << json(R"({
        "token_data": {
            "user": {
                "id": {"value": "ext-7"},
                "name": {"value": "demo@example.test", "hidden": true, "allow_modify": false},
                "country": {"value": "US"}
            },
            "settings": {"project_id": 42, "language": "en", "ui": {"theme": "dark", "desktop": {"header": {"is_visible": false}}}},
            "purchase": {"pin_codes": {"codes": [{"digital_content": "gem-pack", "drm": "drmfree", "is_activation_required": true}]}}
        },
        "vantel_login_user_id": "demo-user-1"})");
}

void tst_Commerce::requestBodies()
{
    QFETCH(int, kind);
    QFETCH(QJsonObject, claims);
    QFETCH(std::function<void(Env &, Commerce &, RequestInfo &)>, change);
    QFETCH(QByteArray, expected);
    // No store answer is scripted here, because the request alone is examined. The test ends as
    // soon as the backend has received it.
    Env env;
    QVERIFY(env.signIn(claims));
    Commerce commerce(env.requester(), env.authManager());
    RequestInfo info = storeRequest();
    // Runs after the sign-in and before the start, so a row can alter the environment, the client
    // or the request.
    change(env, commerce, info);
    start(commerce, kind, info);
    QVERIFY(env.backend().waitForRequests("POST", Env::StoreTokenPath, 1));
    const FakeRequest request = env.backend().requests("POST", Env::StoreTokenPath).first();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    // Both sides are parsed first, so member order and white space make no difference, while
    // values and nesting do.
    QCOMPARE(Env::body(request.body), Env::body(expected));
}

// A row scripts the answers of both stages and states the one outcome they must lead to. The
// expected code identifies the failing operation, not the cause: 1 store token, 2 game-key token,
// 3 purchase, 4 virtual items, 5 entitlement, and 0 for success. The cause is found in the
// message.
void tst_Commerce::operations_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<FakeReply>("first");
    QTest::addColumn<FakeReply>("second");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("code");
    // A message ending in "*" is compared up to it.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QVariant>("result");

    // Stands in for a stage that the row does not expect to be requested; 599 appears in no
    // expected message, so using it by mistake would be noticeable.
    const FakeReply unused = FakeReply::withStatus(599);
    const FakeReply serverError = FakeReply::withStatus(500);
    const FakeReply notJson = FakeReply::ok("<html>maintenance</html>", "text/html");
    const FakeReply never = FakeReply::noAnswer();
    // Arrives 1500 ms after the 500 ms limit. operations() waits another 2500 ms after the
    // outcome, long enough for this answer to turn up and be ignored.
    const FakeReply late = token("T1").delayed(2000);
    // Reports the failure in the body instead of through an HTTP error status, so it exercises a
    // different branch from serverError and leads to a message with the store's own description.
    const FakeReply storeError = FakeReply::json(R"({"error":"invalid_request","error_description":"Project is closed"})");
    // The code is 0 because no HTTP status was received.
    const QString timedOut = QStringLiteral("Error code: 0. Reason: Operation timed out");
    const QString http500 = QStringLiteral("Error code: 500. Reason: Internal Server Error");

    const int store = Commerce::StoreTokenOperation;
    const QString storeFailed = QStringLiteral("Failed receive store token.");
    QTest::newRow("store token") << store << token("T1") << unused << LongTimeoutMs << 0 << QString() << QVariant(QStringLiteral("T1"));
    QTest::newRow("store token: server error") << store << serverError << unused << LongTimeoutMs << 1 << storeFailed + http500 << QVariant(QString());
    // With an HTTP error the status line wins: the expected message has "Bad Request", and the
    // body's "Bad user" is not used.
    QTest::newRow("store token: refused with the store's layout")
        << store << FakeReply::json(R"({"error":"invalid_request","error_description":"Bad user"})", 400) << unused
        << LongTimeoutMs << 1 << storeFailed + QStringLiteral("Error code: 400. Reason: Bad Request") << QVariant(QString());
    QTest::newRow("store token: store's error") << store << storeError << unused << LongTimeoutMs << 1
                                                << QStringLiteral("Failed receive store token. Error: Project is closed") << QVariant(QString());
    // The presence of "error" is enough to select the store's error form; a missing description
    // leaves the text after "Error: " empty.
    QTest::newRow("store token: error without a description")
        << store << FakeReply::json(R"({"error":"x"})") << unused << LongTimeoutMs << 1
        << QStringLiteral("Failed receive store token. Error: ") << QVariant(QString());
    // A body that can't be parsed and, in the next row, a token that is present but empty both
    // count as no token, without a store error to quote. Both therefore end in "Unknown error".
    QTest::newRow("store token: not JSON") << store << notJson << unused << LongTimeoutMs << 1
                                           << QStringLiteral("Failed receive store token. Error: Unknown error") << QVariant(QString());
    QTest::newRow("store token: empty token") << store << token("") << unused << LongTimeoutMs << 1
                                              << QStringLiteral("Failed receive store token. Error: Unknown error") << QVariant(QString());
    // The star leaves the reason open, since its wording comes from the network layer. The code 0
    // before it is still compared.
    QTest::newRow("store token: connection dropped") << store << FakeReply::dropConnection() << unused << LongTimeoutMs << 1
                                                     << storeFailed + QStringLiteral("Error code: 0. Reason: *") << QVariant(QString());
    QTest::newRow("store token: no answer") << store << never << unused << ShortTimeoutMs << 1 << storeFailed + timedOut << QVariant(QString());
    QTest::newRow("store token: answer after the time-out") << store << late << unused << ShortTimeoutMs << 1
                                                            << storeFailed + timedOut << QVariant(QString());

    // The same kinds of answer as above, but this operation has its own code and puts "Detailed:"
    // before the store's description where the store token has "Error:".
    const int gameKey = Commerce::GameKeyTokenOperation;
    const QString gameKeyFailed = QStringLiteral("Failed receive game token.");
    QTest::newRow("game-key token") << gameKey << token("G1") << unused << LongTimeoutMs << 0 << QString() << QVariant(QStringLiteral("G1"));
    QTest::newRow("game-key token: server error") << gameKey << serverError << unused << LongTimeoutMs << 2 << gameKeyFailed + http500
                                                  << QVariant(QString());
    QTest::newRow("game-key token: store's error") << gameKey << storeError << unused << LongTimeoutMs << 2
                                                   << QStringLiteral("Failed receive game token. Detailed: Project is closed") << QVariant(QString());
    QTest::newRow("game-key token: not JSON") << gameKey << notJson << unused << LongTimeoutMs << 2
                                              << QStringLiteral("Failed receive game token. Detailed: Unknow error") << QVariant(QString());
    QTest::newRow("game-key token: no answer") << gameKey << never << unused << ShortTimeoutMs << 2 << gameKeyFailed + timedOut
                                               << QVariant(QString());

    const int purchase = Commerce::PurchaseTokenOperation;
    const QString purchaseFailed = QStringLiteral("Failed receive purchase token.");
    // Neither token is handed out on failure, even when the second stage fails after "T1" was
    // received, so a caller can't mistake half a purchase for a usable one.
    const QVariant noTokens = QStringList{QString(), QString()};
    QTest::newRow("purchase token") << purchase << token("T1") << token("P1") << LongTimeoutMs << 0 << QString()
                                    << QVariant(QStringList{QStringLiteral("T1"), QStringLiteral("P1")});
    QTest::newRow("purchase, first stage: server error") << purchase << serverError << unused << LongTimeoutMs << 3
                                                         << purchaseFailed + http500 << noTokens;
    // An empty object has neither token nor error. Here the text after "Error: " is empty, unlike
    // the "Unknown error" of a plain store token request.
    QTest::newRow("purchase, first stage: no token") << purchase << FakeReply::json("{}") << unused << LongTimeoutMs << 3
                                                     << QStringLiteral("Failed receive purchase token. Error: ") << noTokens;
    QTest::newRow("purchase, first stage: no answer") << purchase << never << unused << ShortTimeoutMs << 3
                                                      << purchaseFailed + timedOut << noTokens;
    QTest::newRow("purchase, second stage: server error") << purchase << token("T1") << serverError << LongTimeoutMs << 3
                                                          << purchaseFailed + http500 << noTokens;
    // The wording shows the stage: a store error of the second stage is introduced by "Detailed:",
    // one of the first by "Error:".
    QTest::newRow("purchase, second stage: store's error")
        << purchase << token("T1") << FakeReply::json(R"({"error":"sold_out","error_description":"Item sold out"})")
        << LongTimeoutMs << 3 << QStringLiteral("Failed receive purchase token. Detailed: Item sold out") << noTokens;
    QTest::newRow("purchase, second stage: no answer") << purchase << token("T1") << never << ShortTimeoutMs << 3
                                                       << purchaseFailed + timedOut << noTokens;

    const int items = Commerce::VirtualItemsOperation;
    const QString itemsFailed = QStringLiteral("Failed receive virtual items list.");
    QTest::newRow("virtual items") << items << token("T1")
                                   << FakeReply::json(R"({"groups":[{"virtual_items":[{"id":1,"sku":"fuel"}]}]})")
                                   << LongTimeoutMs << 0 << QString() << QVariant(groups());
    // The first stage fails under the code and prefix of the virtual items, not those of a store
    // token, because the caller asked for items.
    QTest::newRow("virtual items, first stage: store's error")
        << items << storeError << unused << LongTimeoutMs << 4
        << QStringLiteral("Failed receive virtual items list. Error: Project is closed") << QVariant(QVariantList());
    QTest::newRow("virtual items, first stage: no answer") << items << never << unused << ShortTimeoutMs << 4
                                                           << itemsFailed + timedOut << QVariant(QVariantList());
    QTest::newRow("virtual items, second stage: server error") << items << token("T1") << serverError << LongTimeoutMs << 4
                                                               << itemsFailed + http500 << QVariant(QVariantList());
    QTest::newRow("virtual items, second stage: no answer") << items << token("T1") << never << ShortTimeoutMs << 4
                                                            << itemsFailed + timedOut << QVariant(QVariantList());
    // Once the token is obtained, an answer without a readable "groups" member counts as an empty
    // shop: code 0 and an empty list. The next row expects the same for valid JSON that lacks the
    // member.
    QTest::newRow("virtual items, second stage: not JSON") << items << token("T1") << notJson << LongTimeoutMs << 0
                                                           << QString() << QVariant(QVariantList());
    QTest::newRow("virtual items, second stage: no groups") << items << token("T1") << FakeReply::json(R"({"items":[1]})")
                                                            << LongTimeoutMs << 0 << QString() << QVariant(QVariantList());

    const int access = Commerce::AccessInfoOperation;
    const QString accessFailed = QStringLiteral("Failed receive access information.");
    // Every package asked about gets an entry, with false for one the answer does not name. A
    // failure gives an empty map instead, so "not owned" and "not known" stay distinct.
    const QVariantMap ownsA{{QStringLiteral("pack-a@43"), true}, {QStringLiteral("pack-b@43"), false}};
    const QVariantMap ownsNothing{{QStringLiteral("pack-a@43"), false}, {QStringLiteral("pack-b@43"), false}};
    QTest::newRow("entitlement") << access << FakeReply::json(R"([{"digital_content_sku":"pack-a","project_id":43}])") << unused
                                 << LongTimeoutMs << 0 << QString() << QVariant(ownsA);
    QTest::newRow("entitlement: server error") << access << serverError << unused << LongTimeoutMs << 5 << accessFailed + http500
                                               << QVariant(QVariantMap());
    // The object names "pack-a", yet nothing is owned, because entries are read from a top-level
    // array only. It is still a success, with both entries false.
    QTest::newRow("entitlement: not an array") << access << FakeReply::json(R"({"digital_content_sku":"pack-a","project_id":43})")
                                               << unused << LongTimeoutMs << 0 << QString() << QVariant(ownsNothing);
    QTest::newRow("entitlement: no answer") << access << never << unused << ShortTimeoutMs << 5 << accessFailed + timedOut
                                            << QVariant(QVariantMap());
}

void tst_Commerce::operations()
{
    QFETCH(int, kind);
    QFETCH(FakeReply, first);
    QFETCH(FakeReply, second);
    QFETCH(int, timeoutMs);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QVariant, result);

    Env env;
    QVERIFY(env.signIn());
    // Answers have to be registered before the start. The entitlement is fetched with GET, the
    // other kinds begin with POST; of the second stages, the virtual items use GET.
    env.backend().expect(kind == Commerce::AccessInfoOperation ? "GET" : "POST", firstPath(kind), first);
    env.backend().expect(kind == Commerce::VirtualItemsOperation ? "GET" : "POST", secondPath(kind), second);
    Commerce commerce(env.requester(), env.authManager());
    commerce.setOperationTimeout(timeoutMs);
    Outcomes outcomes(&commerce);

    start(commerce, kind);
    QVERIFY(outcomes.waitFor(1));
    // Nothing follows: a late answer finds the operation over.
    QTest::qWait(first.delayMs > 0 ? first.delayMs + 500 : 200);
    // Exactly one outcome is allowed: a time-out followed by a late answer must not signal twice.
    QCOMPARE(outcomes.count(), 1);
    const Outcomes::Outcome &outcome = outcomes.at(0);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(int(outcome.error.code), code);
    // chopped(1) removes the star, so "Reason: *" accepts whatever follows "Reason: ".
    if (message.endsWith(QLatin1Char('*')))
        QVERIFY2(outcome.error.message.startsWith(message.chopped(1)), qPrintable(outcome.error.message));
    else
        QCOMPARE(outcome.error.message, message);
    QCOMPARE(outcome.result, result);

    // The kind is free again.
    start(commerce, kind);
    QVERIFY(outcomes.waitFor(2));
    // The second run may well fail for the same reason as the first, so the check is just that it
    // was not refused as still running.
    QVERIFY(outcomes.at(1).error.code != CommerceError::OperationInProgress);
}

// Each kind has its own refusal text, compared in full, so a refusal sent with another kind's text
// would be caught.
void tst_Commerce::refusedStartAnswersOnItsOwnSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("store token") << int(Commerce::StoreTokenOperation)
                                 << QStringLiteral("Can't start receive store token operations. Another operation in progress.");
    QTest::newRow("game-key token") << int(Commerce::GameKeyTokenOperation)
                                    << QStringLiteral("Can't start receive game key token operations. Another operation in progress.");
    QTest::newRow("purchase token") << int(Commerce::PurchaseTokenOperation)
                                    << QStringLiteral("Can't start receive purchase token operations. Another operation in progress.");
    QTest::newRow("virtual items") << int(Commerce::VirtualItemsOperation)
                                   << QStringLiteral("Can't start receive virtual items list operations. Another operation in progress.");
    QTest::newRow("entitlement") << int(Commerce::AccessInfoOperation)
                                 << QStringLiteral("Can't start receive access information operations. Another operation in progress.");
}

void tst_Commerce::refusedStartAnswersOnItsOwnSignal()
{
    QFETCH(int, kind);
    QFETCH(QString, refusal);
    Env env;
    QVERIFY(env.signIn());
    // The delayed answers keep the started operations open while the same kind is started again.
    // Both first-stage paths are delayed because each row runs one kind on each of them.
    env.backend().expect("POST", Env::StoreTokenPath, token("T1").delayed(300));
    env.backend().expect("POST", Env::PurchaseTokenPath + QStringLiteral("/T1"), token("P1"));
    env.backend().expect("GET", Env::VirtualItemsPath, FakeReply::json(R"({"groups":[]})"));
    env.backend().expect("GET", Env::AccessPath, FakeReply::json("[]").delayed(300));
    Commerce commerce(env.requester(), env.authManager());
    Outcomes outcomes(&commerce);

    start(commerce, kind);
    // Another kind starts beside it.
    start(commerce, kind == Commerce::AccessInfoOperation ? Commerce::StoreTokenOperation : Commerce::AccessInfoOperation);
    // The index the refusal will take. It is read just before the second start, so the checks hold
    // even if an outcome had already been recorded.
    const int refused = outcomes.count();
    start(commerce, kind);
    // The refusal answers inside the call, on the refused kind's own signal, and only there.
    QCOMPARE(outcomes.count(), refused + 1);
    QCOMPARE(outcomes.at(refused).kind, kind);
    QCOMPARE(outcomes.at(refused).error.code, CommerceError::OperationInProgress);
    QCOMPARE(outcomes.at(refused).error.message, refusal);

    // Both running calls still end normally, and the kind can start again.
    QVERIFY(outcomes.waitFor(3));
    // The refusal and two completed operations make three outcomes. The order of the two completed
    // ones is not fixed, so the loop skips the refusal by its index and expects success from the
    // rest.
    for (int i = 0; i < outcomes.count(); ++i) {
        if (i != refused)
            QCOMPARE(outcomes.at(i).error.code, CommerceError::NoError);
    }
    const int before = outcomes.count();
    // Started after the earlier run of the same kind has ended, so a guard that was not released
    // would show up here as OperationInProgress.
    start(commerce, kind);
    QVERIFY(outcomes.waitFor(before + 1));
    QCOMPARE(outcomes.at(before).error.code, CommerceError::NoError);
}

// The token contains characters with a meaning in addresses. Sent as it is, the slash of "a/b+c"
// would split the path into another segment, so it has to arrive as "a%2Fb%2Bc".
void tst_Commerce::purchaseSendsTheStoreTokenInItsPath()
{
    Env env;
    QVERIFY(env.signIn());
    env.backend().expect("POST", Env::StoreTokenPath, token("a/b+c"));
    // The star matches whatever token follows, and the 500 ms delay holds the second stage open
    // while another purchase is started.
    env.backend().expect("POST", Env::PurchaseTokenPath + QLatin1Char('*'), token("P1").delayed(500));
    Commerce commerce(env.requester(), env.authManager());
    Outcomes outcomes(&commerce);

    commerce.receivePurschaseToken(storeRequest());
    QVERIFY(env.backend().waitForRequests("POST", Env::PurchaseTokenPath + QStringLiteral("/a%2Fb%2Bc"), 1));
    const FakeRequest second = env.backend().requests("POST", Env::PurchaseTokenPath + QStringLiteral("/a%2Fb%2Bc")).first();
    // The sku comes from the original request and the amount is 1. The store token is absent from
    // this body, as it is already in the path.
    QCOMPARE(Env::body(second.body), Env::body(R"({"purchase":{"virtual_items":{"items":[{"sku":"gem-pack","amount":1}]}}})"));

    // While the second stage waits, a new purchase is accepted.
    commerce.receivePurschaseToken(storeRequest());
    // A refusal would have been signalled inside the call, so a count of 0 shows that the start
    // was accepted. The guard thus covers the first stage of a purchase and is released before the
    // second ends.
    QCOMPARE(outcomes.count(), 0);
    QVERIFY(outcomes.waitFor(2));
    // Two purchases under way at once must each deliver their own complete pair; neither may
    // replace or swallow the other's outcome.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(outcomes.at(i).error.code, CommerceError::NoError);
        QCOMPARE(outcomes.at(i).result, QVariant(QStringList{QStringLiteral("a/b+c"), QStringLiteral("P1")}));
    }
}

// "t+1&x" must arrive as "t%2B1%26x". An unescaped ampersand would start a second parameter, and a
// plus could be read as a space. No answer is scripted for the items, because the query is what is
// compared.
void tst_Commerce::virtualItemsSendTheStoreTokenAsQuery()
{
    Env env;
    QVERIFY(env.signIn());
    env.backend().expect("POST", Env::StoreTokenPath, token("t+1&x"));
    Commerce commerce(env.requester(), env.authManager());
    Outcomes outcomes(&commerce);
    commerce.receiveVirtualItemsList(storeRequest());
    QVERIFY(outcomes.waitFor(1));
    const QList<FakeRequest> requests = env.backend().requests("GET", Env::VirtualItemsPath);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().query, QStringLiteral("access_token=t%2B1%26x"));
}

void tst_Commerce::entitlement_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<RequestInfo>>("list");
    QTest::addColumn<QVariantMap>("expected");
    // The language can be varied so that a row can hold two requests that differ in nothing else.
    const auto info = [](const char *sku, qint64 project, const char *language = "en") {
        return RequestInfo(QLatin1String(sku), project, QLatin1String(language), QStringLiteral("US"));
    };
    // Ownership needs both sku and project to match: "x" is owned in project 44 but asked for in
    // 43, so it is false. The bare string in the array must be skipped without spoiling the other
    // entries.
    QTest::newRow("owned in its own project only")
        << QByteArray(R"([{"digital_content_sku":"a","project_id":43},{"digital_content_sku":"x","project_id":44},"junk"])")
        << QList<RequestInfo>{info("a", 43), info("b", 43), info("x", 43)}
        << QVariantMap{{QStringLiteral("a@43"), true}, {QStringLiteral("b@43"), false}, {QStringLiteral("x@43"), false}};
    // The store may write the project id as a number or as text; "43" has to match 43.
    QTest::newRow("project id as text") << QByteArray(R"([{"digital_content_sku":"a","project_id":"43"}])")
                                        << QList<RequestInfo>{info("a", 43)} << QVariantMap{{QStringLiteral("a@43"), true}};
    // The language is no part of an entry's identity, so the English and the Russian request for
    // "a" in project 43 yield one entry.
    QTest::newRow("equal project and sku are one entry")
        << QByteArray(R"([{"digital_content_sku":"a","project_id":43}])") << QList<RequestInfo>{info("a", 43), info("a", 43, "ru")}
        << QVariantMap{{QStringLiteral("a@43"), true}};
    QTest::newRow("empty list answers at once") << QByteArray() << QList<RequestInfo>() << QVariantMap();
}

void tst_Commerce::entitlement()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<RequestInfo>, list);
    QFETCH(QVariantMap, expected);
    Env env;
    QVERIFY(env.signIn());
    env.backend().expect("GET", Env::AccessPath, FakeReply::json(reply));
    Commerce commerce(env.requester(), env.authManager());
    Outcomes outcomes(&commerce);
    commerce.receiveAccessInfo(list);
    // Checked before any event loop runs: with nothing to ask about, the outcome must come inside
    // the call and the backend must see no request.
    if (list.isEmpty()) {
        QCOMPARE(outcomes.count(), 1);
        QCOMPARE(env.backend().requests("GET", Env::AccessPath).size(), 0);
    }
    QVERIFY(outcomes.waitFor(1));
    QCOMPARE(outcomes.at(0).error.code, CommerceError::NoError);
    QCOMPARE(outcomes.at(0).result.toMap(), expected);
    if (!list.isEmpty()) {
        const FakeRequest request = env.backend().requests("GET", Env::AccessPath).first();
        // The client itself adds the header from the current session, so this also checks that the
        // sign-in reached the shared requester.
        QCOMPARE(request.header("Authorization"),
                 QByteArray("Bearer ") + env.authManager()->CurrentSession()->jwt().toLatin1());
    }
}

void tst_Commerce::cachedTokenWithinItsLifetime()
{
    Env env;
    QVERIFY(env.signIn());
    env.backend().expect("POST", Env::StoreTokenPath, {token("T1"), token("T2")});
    Commerce commerce(env.requester(), env.authManager());
    // The lifetime is in seconds. An hour keeps the entry valid for the whole test, so any miss
    // has another cause.
    commerce.setCacheDuration(3600);
    Outcomes outcomes(&commerce);
    // This first answer fills the cache with "T1"; the backend holds "T2" ready for the next
    // request that really goes out.
    commerce.receiveStoreToken(storeRequest());
    QVERIFY(outcomes.waitFor(1));

    // Answered inside the call, and the kind is free again at once.
    RequestInfo same = storeRequest();
    same.useCache = true;
    commerce.receiveStoreToken(same);
    // No event loop has run since the start, so the second outcome can't have come from the
    // network.
    QCOMPARE(outcomes.count(), 2);
    QCOMPARE(outcomes.at(1).result, QVariant(QStringLiteral("T1")));
    commerce.receiveStoreToken(same);
    QCOMPARE(outcomes.count(), 3);
    QCOMPARE(env.backend().requests("POST", Env::StoreTokenPath).size(), 1);

    // A request that does not use the cache neither reads nor replaces it.
    RequestInfo uncached = storeRequest();
    uncached.useCache = false;
    commerce.receiveStoreToken(uncached);
    QVERIFY(outcomes.waitFor(4));
    QCOMPARE(outcomes.at(3).result, QVariant(QStringLiteral("T2")));
    // Still "T1", although "T2" was received later: the uncached request must leave the stored
    // token alone.
    commerce.receiveStoreToken(same);
    QCOMPARE(outcomes.count(), 5);
    QCOMPARE(outcomes.at(4).result, QVariant(QStringLiteral("T1")));
}

// Each change happens between two store token requests and must make the token stored by the first
// unusable for the second.
void tst_Commerce::cacheMisses_data()
{
    using Change = std::function<void(Env &, Commerce &, RequestInfo &)>;
    QTest::addColumn<int>("lifetime");
    QTest::addColumn<Change>("change");
    const Change none = [](Env &, Commerce &, RequestInfo &) {};
    // A lifetime of 0 means that nothing is served from the cache, even to an identical request
    // made right away.
    QTest::newRow("no lifetime set") << 0 << none;
    // Waits more than twice the lifetime of one second, which leaves room for rounding to whole
    // seconds.
    QTest::newRow("after its lifetime") << 1 << Change([](Env &, Commerce &, RequestInfo &) { QTest::qWait(2100); });
    // QVERIFY inside a lambda returns from the lambda alone; a failed sign-in is recorded, but the
    // test function carries on.
    QTest::newRow("another user") << 3600 << Change([](Env &env, Commerce &, RequestInfo &) {
        QVERIFY(env.signIn({{QStringLiteral("sub"), QStringLiteral("demo-user-2")}, {QStringLiteral("email"), QStringLiteral("two@example.test")}}));
    });
    // The claims are the same before and after, so comparing users would not be enough to reject
    // the stored token: the log-out itself has to invalidate it.
    QTest::newRow("the same user after a log-out") << 3600 << Change([](Env &env, Commerce &, RequestInfo &) {
        env.signOut();
        QVERIFY(env.signIn());
    });
    // This row and the next keep the user and vary the payment settings. Those change the body
    // sent to the store, so a token obtained with other settings does not fit.
    QTest::newRow("another payment method") << 3600 << Change([](Env &, Commerce &, RequestInfo &info) { info.altPaymentMethod = true; });
    QTest::newRow("without Steam payment") << 3600 << Change([](Env &, Commerce &, RequestInfo &info) { info.steamPayment = false; });
}

void tst_Commerce::cacheMisses()
{
    QFETCH(int, lifetime);
    QFETCH(std::function<void(Env &, Commerce &, RequestInfo &)>, change);
    Env env;
    // The Steam identity and steamPayment give the payment rows something to switch: the first
    // request uses Steam payment and the default method.
    QVERIFY(env.signIn({{QStringLiteral("id"), QStringLiteral("https://steamcommunity.com/openid/id/765")}}));
    // The answers are handed out in order, so "T2" together with a request count of 2 proves that
    // the second call reached the backend.
    env.backend().expect("POST", Env::StoreTokenPath, {token("T1"), token("T2")});
    Commerce commerce(env.requester(), env.authManager());
    commerce.setCacheDuration(lifetime);
    Outcomes outcomes(&commerce);
    RequestInfo info = storeRequest();
    info.steamPayment = true;
    commerce.receiveStoreToken(info);
    QVERIFY(outcomes.waitFor(1));

    change(env, commerce, info);
    commerce.receiveStoreToken(info);
    QVERIFY(outcomes.waitFor(2));
    QCOMPARE(outcomes.at(1).result, QVariant(QStringLiteral("T2")));
    QCOMPARE(env.backend().requests("POST", Env::StoreTokenPath).size(), 2);
}

// pendingPath names the request that is still unanswered at the moment of sign-out, and so decides
// the stage at which the user leaves. Purchases appear twice, once for each stage.
void tst_Commerce::answerAfterSignOutIsNotUsed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("pendingMethod");
    QTest::addColumn<QString>("pendingPath");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stageText");
    QTest::newRow("store token") << int(Commerce::StoreTokenOperation) << QByteArray("POST") << Env::StoreTokenPath << 1
                                 << QStringLiteral("Failed receive store token.");
    QTest::newRow("purchase between its stages") << int(Commerce::PurchaseTokenOperation) << QByteArray("POST") << Env::StoreTokenPath << 3
                                                 << QStringLiteral("Failed receive purchase token.");
    QTest::newRow("purchase's second stage") << int(Commerce::PurchaseTokenOperation) << QByteArray("POST") << Env::PurchaseTokenPath + QStringLiteral("/T1")
                                             << 3 << QStringLiteral("Failed receive purchase token.");
    QTest::newRow("virtual items between their stages") << int(Commerce::VirtualItemsOperation) << QByteArray("POST") << Env::StoreTokenPath << 4
                                                        << QStringLiteral("Failed receive virtual items list.");
    QTest::newRow("entitlement") << int(Commerce::AccessInfoOperation) << QByteArray("GET") << Env::AccessPath << 5
                                 << QStringLiteral("Failed receive access information.");
}

void tst_Commerce::answerAfterSignOutIsNotUsed()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, pendingMethod);
    QFETCH(QString, pendingPath);
    QFETCH(int, code);
    QFETCH(QString, stageText);
    Env env;
    QVERIFY(env.signIn());
    // Delays the answer for the pending path by 500 ms and leaves the others immediate, so the
    // operation runs up to that request and stops there.
    const auto reply = [&](const QString &path, const FakeReply &answer) {
        return path == pendingPath ? FakeReply(answer).delayed(500) : answer;
    };
    env.backend().expect("POST", Env::StoreTokenPath, reply(Env::StoreTokenPath, token("T1")));
    env.backend().expect("POST", Env::PurchaseTokenPath + QStringLiteral("/T1"), reply(Env::PurchaseTokenPath + QStringLiteral("/T1"), token("P1")));
    env.backend().expect("GET", Env::VirtualItemsPath, FakeReply::json(R"({"groups":[]})"));
    env.backend().expect("GET", Env::AccessPath, reply(Env::AccessPath, FakeReply::json("[]")));
    Commerce commerce(env.requester(), env.authManager());
    commerce.setCacheDuration(3600);
    Outcomes outcomes(&commerce);

    start(commerce, kind);
    // Signing out before the request has arrived would test a different case, so the backend must
    // have it first; the 500 ms delay leaves time for the sign-out.
    QVERIFY(env.backend().waitForRequests(pendingMethod, pendingPath, 1));
    env.signOut();
    QVERIFY(outcomes.waitFor(1));
    // Gives a wrongly started next stage or a second outcome time to appear before both are ruled
    // out.
    QTest::qWait(200);
    QCOMPARE(outcomes.count(), 1);
    QCOMPARE(outcomes.at(0).kind, kind);
    QCOMPARE(int(outcomes.at(0).error.code), code);
    QCOMPARE(outcomes.at(0).error.message, stageText + QStringLiteral("The signed-in user changed before the answer arrived."));
    // No later stage went out for the user who left.
    const int requestsAfter = env.backend().requests("POST", Env::PurchaseTokenPath + QStringLiteral("/T1")).size()
        + env.backend().requests("GET", Env::VirtualItemsPath).size();
    // In the row whose pending path ends in "/T1", the second stage was already sent before the
    // sign-out and counts as 1. In the other rows no second-stage request may exist, so the sum is
    // 0.
    QCOMPARE(requestsAfter, pendingPath.endsWith(QLatin1String("/T1")) ? 1 : 0);

    // Nothing was cached for the next user.
    QVERIFY(env.signIn());
    // Signs in with the same claims as before, so a token wrongly stored from the abandoned
    // operation would be a hit. One more request than before shows that there was none.
    const int tokenRequests = env.backend().requests("POST", Env::StoreTokenPath).size();
    commerce.receiveStoreToken(storeRequest());
    QVERIFY(outcomes.waitFor(2));
    QCOMPARE(env.backend().requests("POST", Env::StoreTokenPath).size(), tokenRequests + 1);
}

// Runs the slots under a QCoreApplication: the tests need an event loop for network and timers but
// no display.
QTEST_GUILESS_MAIN(tst_Commerce)
#include "tst_commerce.moc"
