// The key redeemer against the demo project's loopback store: the package loop and how it ends,
// refused starts, the request body, and that the key stays out of the log.

#include "storetestenvironment.h"

#include "redeem/keyredeemer.h"

#include "fakebackend.h"
#include "logcapture.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using VantelSDK::KeyRedeemError;
using VantelSDK::KeyRedeemer;
using VantelSDK::KeyRedeemInfo;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

using Env = StoreTestEnvironment;
using Replies = QHash<QString, FakeReply>;

// Plain sample text; the rows and tests that use it depend only on it not being empty.
const QString Key = QStringLiteral("ABCD-EFGH-1234");

// Builds the package list from skus alone, with one fixed price for all. The order given matters:
// the redeemer works from the last entry to the first, so packs({"A", "B", "C"}) is tried as C, B,
// A.
QVariantList packs(const QStringList &skus)
{
    QVariantList result;
    for (const QString &sku : skus)
        result.append(QVariantMap{{QStringLiteral("sku"), sku}, {QStringLiteral("price"), 9.99}});
    return result;
}

// The key service's refusal, its message a JSON text holding `marker`.
FakeReply refusal(const char *marker, int errorCode = 2000)
{
    // The JSON is nested: errorMessage is a string that itself holds a compact JSON object. The
    // marker "2000-0004" with code 4 gives errorMessage {"message":"Redeem failed: 2000-0004"} as
    // escaped text, next to the number 4 in errorCode.
    const QJsonObject message{{QStringLiteral("message"), QStringLiteral("Redeem failed: %1").arg(QLatin1String(marker))}};
    const QJsonObject body{{QStringLiteral("errorMessage"), QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))},
                           {QStringLiteral("errorCode"), errorCode}};
    return FakeReply::json(QJsonDocument(body).toJson(QJsonDocument::Compact), 400);
}

// The text the redeemer should report for refusal() with the same arguments. The inner JSON
// appears in it unparsed, so marker "2000-0004" and code 4 give: Error: {"message":"Redeem failed:
// 2000-0004"}. Code: 4. Change both helpers together.
QString refusalMessage(const char *marker, int errorCode = 2000)
{
    return QStringLiteral(R"(Error: {"message":"Redeem failed: %1"}. Code: %2)").arg(QLatin1String(marker)).arg(errorCode);
}

// Answers each redemption request with the reply for its package.
void answerPerPackage(Env &env, const Replies &replies)
{
    // The handler runs after this function has returned, so it holds its own copy of the replies.
    env.backend().handle("POST", Env::RedeemKeyPath, [replies](const FakeRequest &request) {
        const QString sku = Env::body(request.body).value(QStringLiteral("digital_content_sku")).toString();
        // A package the row does not list gets status 599, so an unplanned try neither passes for
        // a success nor goes unanswered. It also shows up in triedPackages().
        return replies.value(sku, FakeReply::withStatus(599));
    });
}

// Reads the skus back from the request bodies the backend received, so it shows what was really
// sent, in order of arrival.
QStringList triedPackages(Env &env)
{
    QStringList skus;
    const QList<FakeRequest> requests = env.backend().requests("POST", Env::RedeemKeyPath);
    for (const FakeRequest &request : requests)
        skus.append(Env::body(request.body).value(QStringLiteral("digital_content_sku")).toString());
    // Qt's network layer sends a request once more when a reused connection drops before the answer.
    skus.removeDuplicates();
    // removeDuplicates() keeps the first occurrence, so C, C, B becomes C, B. The result tells
    // which packages were tried and in what order, not how often each was sent.
    return skus;
}

// The spy keeps each emission in order, and index picks one of them. It must already have been
// received, so callers wait for the signal or check the count first.
KeyRedeemError outcome(const QSignalSpy &spy, int index = 0)
{
    return spy.at(index).at(0).value<KeyRedeemError>();
}

} // namespace

// addColumn and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside the namespace, and it takes the alias because the comma in QHash<QString, FakeReply>
// would split the macro's argument.
Q_DECLARE_METATYPE(Replies)

class tst_KeyRedeemer : public QObject
{
    Q_OBJECT

private slots:
    void packageLoop_data();
    void packageLoop();
    void refusedStarts_data();
    void refusedStarts();
    void secondRedemptionWhileOneRuns();
    void sendsTheKeyAsTyped_data();
    void sendsTheKeyAsTyped();
    void keyIsNeverLogged();
    void userChangeStopsTheLoop();
};

// Each row gives the replies by sku, the skus expected to be tried and the final result. Packages
// are offered as A, B, C throughout, so each loop starts at C.
void tst_KeyRedeemer::packageLoop_data()
{
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<int>("code");
    // A message ending in "*" is compared up to it.
    QTest::addColumn<QString>("message");

    // Far longer than a loopback answer takes, so only the row with 500 ms runs into the operation
    // timeout.
    const int normal = 30000;
    // A refusal marked 2000-0004 moves on to the next package, and the first success ends the
    // loop: A is left untried.
    QTest::newRow("the middle package accepts")
        << Replies{{"C", refusal("2000-0004")}, {"B", FakeReply::json("{}")}} << normal << QStringList{"C", "B"}
        << int(KeyRedeemError::NoError) << QStringLiteral("No error");
    QTest::newRow("already activated ends at once")
        << Replies{{"C", refusal("2000-0006")}} << normal << QStringList{"C"} << int(KeyRedeemError::KeyAlreadyActivated)
        << refusalMessage("2000-0006");
    // 2000-0006 wins over 2000-0004 when a message holds both, whatever their order of appearance
    // here suggests; the loop ends at C.
    QTest::newRow("both markers: already activated")
        << Replies{{"C", refusal("2000-0004 2000-0006")}} << normal << QStringList{"C"}
        << int(KeyRedeemError::KeyAlreadyActivated) << refusalMessage("2000-0004 2000-0006");
    // 2000-0004 and 2000-0005 both count as an invalid key. The text comes from the last refusal:
    // A answers with code 4, and that is reported, not the 2000 of C and B.
    QTest::newRow("every package refuses the key as invalid")
        << Replies{{"C", refusal("2000-0005")}, {"B", refusal("2000-0005")}, {"A", refusal("2000-0004", 4)}} << normal
        << QStringList{"C", "B", "A"} << int(KeyRedeemError::KeyInvalid) << refusalMessage("2000-0004", 4);
    // The last package decides the error too: C and B call the key invalid, but A's unknown marker
    // turns the result into FailedRedeemKey.
    QTest::newRow("an unknown refusal")
        << Replies{{"C", refusal("2000-0005")}, {"B", refusal("2000-0005")}, {"A", refusal("2000-0009")}} << normal
        << QStringList{"C", "B", "A"} << int(KeyRedeemError::FailedRedeemKey) << refusalMessage("2000-0009");
    QTest::newRow("error message that is no JSON")
        << Replies{{"C", refusal("2000-0005")},
                   {"B", refusal("2000-0005")},
                   {"A", FakeReply::json(R"({"errorMessage":"Key service busy","errorCode":17})", 409)}}
        << normal << QStringList{"C", "B", "A"} << int(KeyRedeemError::FailedRedeemKey) << QStringLiteral("Error: Key service busy. Code: 17");
    // A bare 404 counts as a refusal of that one package, so B still gets its turn.
    QTest::newRow("refusal without the store's layout goes on")
        << Replies{{"C", FakeReply::withStatus(404)}, {"B", FakeReply::json("{}")}} << normal << QStringList{"C", "B"}
        << int(KeyRedeemError::NoError) << QStringLiteral("No error");
    // The HTTP status stops the loop here, while the 409 above would not. The reported code is the
    // 500 from the body, not the 503 of the response.
    QTest::newRow("server error stops the loop")
        << Replies{{"C", FakeReply::json(R"({"errorMessage":"Internal error","errorCode":500})", 503)}} << normal << QStringList{"C"}
        << int(KeyRedeemError::FailedRedeemKey) << QStringLiteral("Error: Internal error. Code: 500");
    // The rest of the text comes from the network layer, so only the prefix is fixed.
    QTest::newRow("transport failure stops the loop")
        << Replies{{"C", FakeReply::dropConnection()}} << normal << QStringList{"C"} << int(KeyRedeemError::FailedRedeemKey)
        << QStringLiteral("Error: *");
    QTest::newRow("no answer in time stops the loop")
        << Replies{{"C", FakeReply::noAnswer()}} << 500 << QStringList{"C"} << int(KeyRedeemError::FailedRedeemKey)
        << QStringLiteral("Error: Operation timed out. Code: 0");
}

void tst_KeyRedeemer::packageLoop()
{
    QFETCH(Replies, replies);
    QFETCH(int, timeoutMs);
    QFETCH(QStringList, tried);
    QFETCH(int, code);
    QFETCH(QString, message);
    Env env;
    QVERIFY(env.signIn());
    answerPerPackage(env, replies);
    KeyRedeemer redeemer(env.requester(), env.authManager());
    redeemer.setOperationTimeout(timeoutMs);
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);

    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(Key, packs({"A", "B", "C"}), 43, QStringLiteral("en"))));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // The spy has its signal already; this pause gives a second signal or a request for a further
    // package time to appear before both are counted.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(triedPackages(env), tried);
    QCOMPARE(int(outcome(finished).code), code);
    // chopped(1) drops the star, so "Error: *" checks for the prefix "Error: ".
    if (message.endsWith(QLatin1Char('*')))
        QVERIFY2(outcome(finished).message.startsWith(message.chopped(1)), qPrintable(outcome(finished).message));
    else
        QCOMPARE(outcome(finished).message, message);

    // Ready for the next redemption.
    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(Key, packs({"B"}), 43, QStringLiteral("en"))));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // The row's replies and timeout still apply, so the outcome of this second run differs by row.
    // What matters is that the first run no longer blocks it. Index 1 is used because the spy
    // still holds the first result.
    QVERIFY(outcome(finished, 1).code != KeyRedeemError::OperationInProgress);
}

void tst_KeyRedeemer::refusedStarts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantList>("packages");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    // With both faults present, the missing packages are reported before the empty key.
    QTest::newRow("no packages and no key") << QString() << QVariantList() << int(KeyRedeemError::NoPacks)
                                           << QStringLiteral("No packs in redeem info");
    QTest::newRow("no packages") << Key << QVariantList() << int(KeyRedeemError::NoPacks) << QStringLiteral("No packs in redeem info");
    QTest::newRow("empty key") << QString() << packs({"A"}) << int(KeyRedeemError::KeyInvalid) << QStringLiteral("Passed key is empty!");
}

// No user is signed in, so these refusals must not depend on one.
void tst_KeyRedeemer::refusedStarts()
{
    QFETCH(QString, key);
    QFETCH(QVariantList, packages);
    QFETCH(int, code);
    QFETCH(QString, message);
    Env env;
    KeyRedeemer redeemer(env.requester(), env.authManager());
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);
    QVERIFY(!redeemer.redeemKey(KeyRedeemInfo(key, packages, 43, QStringLiteral("en"))));
    // There is no wait before this check: a refused start emits its signal before redeemKey()
    // returns false.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(outcome(finished), KeyRedeemError(KeyRedeemError::Error(code), message));
    // Gives a request sent by mistake time to reach the backend before the count.
    QTest::qWait(100);
    QCOMPARE(env.backend().requests("POST", Env::RedeemKeyPath).size(), 0);
}

void tst_KeyRedeemer::secondRedemptionWhileOneRuns()
{
    Env env;
    QVERIFY(env.signIn());
    // The delay keeps the first redemption running while the second is attempted.
    env.backend().expect("POST", Env::RedeemKeyPath, FakeReply::json("{}").delayed(300));
    KeyRedeemer redeemer(env.requester(), env.authManager());
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);
    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(Key, packs({"A"}), 43, QStringLiteral("en"))));
    QVERIFY(!redeemer.redeemKey(KeyRedeemInfo(Key, packs({"B"}), 43, QStringLiteral("en"))));
    QCOMPARE(finished.count(), 1);
    // The refusal uses the same signal as a normal result, so it arrives first, at index 0. The
    // first redemption carries on undisturbed and its success follows at index 1.
    QCOMPARE(outcome(finished), KeyRedeemError(KeyRedeemError::OperationInProgress, QStringLiteral("Operation already in progress.")));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(outcome(finished, 1).code, KeyRedeemError::NoError);
    QCOMPARE(triedPackages(env), QStringList{"A"});
}

void tst_KeyRedeemer::sendsTheKeyAsTyped_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("spaces") << QStringLiteral(" abcd efgh ");
    QTest::newRow("lower case") << QStringLiteral("abcd-efgh-1234");
    QTest::newRow("too short for the window") << QStringLiteral("ab");
}

// The key must reach the store unchanged: not trimmed, not upper-cased and not checked for length.
void tst_KeyRedeemer::sendsTheKeyAsTyped()
{
    QFETCH(QString, key);
    Env env;
    // The external account id comes back as user_id in the body, separate from
    // vantel_login_user_id.
    QVERIFY(env.signIn({{QStringLiteral("external_account_id"), QStringLiteral("ext-7")}}));
    env.backend().expect("POST", Env::RedeemKeyPath, refusal("2000-0004"));
    KeyRedeemer redeemer(env.requester(), env.authManager());
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);
    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(key, packs({"lantern-keep-standard"}), 43, QStringLiteral("de"))));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(outcome(finished).code, KeyRedeemError::KeyInvalid);
    const FakeRequest request = env.backend().requests("POST", Env::RedeemKeyPath).first();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    // The whole object is compared, so an extra field fails as well; the package's price, for
    // example, must not be sent. project_id is a number, not a string.
    const QJsonObject expected{
        {QStringLiteral("user_id"), QStringLiteral("ext-7")},
        {QStringLiteral("vantel_login_user_id"), QStringLiteral("demo-user-1")},
        {QStringLiteral("digital_content_sku"), QStringLiteral("lantern-keep-standard")},
        {QStringLiteral("language"), QStringLiteral("de")},
        {QStringLiteral("key"), key},
        {QStringLiteral("project_id"), 43},
    };
    QCOMPARE(Env::body(request.body), expected);
}

void tst_KeyRedeemer::keyIsNeverLogged()
{
    const QString secretKey = QStringLiteral("SECRET-KEY-7731");
    Env env;
    QVERIFY(env.signIn());
    // The store echoes the key in its answer; the request and reply logging is on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    env.backend().expect("POST", Env::RedeemKeyPath,
                         FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("key"), secretKey},
                                                                   {QStringLiteral("errorMessage"), QStringLiteral("refused")}})
                                             .toJson(QJsonDocument::Compact),
                                         400));
    ZivivodeTest::LogCapture log;
    KeyRedeemer redeemer(env.requester(), env.authManager());
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);
    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(secretKey, packs({"A", "B"}), 43, QStringLiteral("en"))));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // A refused start must keep the key out of the log too.
    QVERIFY(!redeemer.redeemKey(KeyRedeemInfo(secretKey, QVariantList(), 43, QStringLiteral("en"))));
    // Filter rules apply to the whole process, so they are taken back before the final checks,
    // which leave the function when they fail.
    QLoggingCategory::setFilterRules(QString());
    // Proves that debug lines were captured, since an empty log would pass the next check. A is
    // tried after B, so it also shows that the loop went past the first echoed key.
    QVERIFY(log.contains(QStringLiteral("Redeeming package with sku: A")));
    QCOMPARE(log.linesContaining(secretKey), QStringList());
}

void tst_KeyRedeemer::userChangeStopsTheLoop()
{
    Env env;
    QVERIFY(env.signIn());
    // B goes first and is refused late; A would accept the key, so a loop that went on would end
    // in NoError.
    answerPerPackage(env, Replies{{"B", refusal("2000-0004").delayed(500)}, {"A", FakeReply::json("{}")}});
    KeyRedeemer redeemer(env.requester(), env.authManager());
    QSignalSpy finished(&redeemer, &KeyRedeemer::redeemKeyFinished);
    QVERIFY(redeemer.redeemKey(KeyRedeemInfo(Key, packs({"A", "B"}), 43, QStringLiteral("en"))));
    // The user may change only once B's request has arrived, and then within the 500 ms before its
    // answer.
    QVERIFY(env.backend().waitForRequests("POST", Env::RedeemKeyPath, 1));
    // Another user signs in while the first package's answer is on its way: the key typed by the
    // first user is not redeemed for the second.
    QVERIFY(env.signIn({{QStringLiteral("sub"), QStringLiteral("demo-user-2")}}));
    // The signal may already have come while signIn() ran. wait() only counts new emissions, so it
    // would then time out.
    QVERIFY(finished.count() == 1 || finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(outcome(finished).code, KeyRedeemError::FailedRedeemKey);
    QCOMPARE(outcome(finished).message, QStringLiteral("Error: The signed-in user changed during the redemption. Code: 0"));
    QCOMPARE(triedPackages(env), QStringList{"B"});
}

QTEST_GUILESS_MAIN(tst_KeyRedeemer)
#include "tst_keyredeemer.moc"
