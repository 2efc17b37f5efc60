#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/rule.h"
#include "network/vnetworkaccessmanager.h"
#include "network/vnetworkreply.h"

#include "fakebackend.h"
#include "logcapture.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using VantelSDK::Rule;
using VantelSDK::VNetworkAccessManager;
using VantelSDK::VNetworkReply;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

// JSON written with single quotes, to keep the tables readable.
QByteArray json(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// A manager in debug mode: its parent carries the two properties.
struct DebugManager
{
    QObject owner;
    VNetworkAccessManager *manager = new VNetworkAccessManager(&owner);

    explicit DebugManager(const QByteArray &rules)
    {
        owner.setProperty("NETWORK_DEBUG", true);
        owner.setProperty("NETWORK_DEBUG_RULES", QString::fromUtf8(rules));
    }
};

QNetworkReply *send(QNetworkAccessManager *manager, const QByteArray &verb, const QUrl &url,
                    const QByteArray &body = QByteArray(), const QByteArray &header = QByteArray())
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!header.isEmpty()) {
        const int colon = header.indexOf(':');
        request.setRawHeader(header.left(colon), header.mid(colon + 1).trimmed());
    }
    if (verb == "GET")
        return manager->get(request);
    if (verb == "HEAD")
        return manager->head(request);
    if (verb == "POST")
        return manager->post(request, body);
    if (verb == "PUT")
        return manager->put(request, body);
    if (verb == "DELETE")
        return manager->deleteResource(request);
    return manager->sendCustomRequest(request, verb, body);
}

} // namespace

class TestNetworkDebugRules : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QByteArray>("rules"); // "@" stands for the backend's base address
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QByteArray>("replyBody");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("errorString");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");

        const QString none = QStringLiteral("no error condition.");
        QTest::newRow("get key") << json("{'@/a':{'get':{'reply':{'body':'A'}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("A") << 0 << none << 0 << QString();
        QTest::newRow("GET key") << json("{'@/a':{'GET':{'reply':{'body':'A'}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("A") << 0 << none << 0 << QString();
        QTest::newRow("same query") << json("{'@/q?x=1':{'get':{'reply':{'body':'Q'}}}}")
            << QByteArray("GET") << "/q?x=1" << QByteArray() << QByteArray() << true << QByteArray("Q") << 0 << none << 0 << QString();
        QTest::newRow("other query") << json("{'@/q?x=1':{'get':{'reply':{'body':'Q'}}}}")
            << QByteArray("GET") << "/q?x=2" << QByteArray() << QByteArray() << false << QByteArray() << 0 << QString() << 0
            << "Can't find rule for url:";
        QTest::newRow("object body") << json("{'@/a':{'get':{'reply':{'body':{'k':1}}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("{\n    \"k\": 1\n}\n") << 0 << none << 0 << QString();
        QTest::newRow("missing body") << json("{'@/a':{'get':{'reply':{}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("{\n}\n") << 0 << none << 0 << QString();
        QTest::newRow("error by name") << json("{'@/a':{'get':{'reply':{'body':'nf','error':{'error_name':'ContentNotFoundError','error_text':'gone'}}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("nf") << 203 << "gone" << 0 << QString();
        QTest::newRow("error by number") << json("{'@/a':{'get':{'reply':{'body':'nf','error':{'error_name':'203','error_text':'gone'}}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("nf") << 203 << "gone" << 0 << QString();
        QTest::newRow("unknown error name") << json("{'@/a':{'get':{'reply':{'body':'b','error':{'error_name':'Bogus','error_text':'x'}}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("b") << 0 << none << 0 << QString();
        QTest::newRow("attributes") << json("{'@/a':{'get':{'reply':{'body':'c','attributes':{'HttpStatusCodeAttribute':201,'Unknown':5}}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("c") << 0 << none << 201 << QString();
        QTest::newRow("non-ascii body") << json("{'@/a':{'get':{'reply':{'body':'Grüße ✓ мир'}}}}")
            << QByteArray("GET") << "/a" << QByteArray() << QByteArray() << true << QByteArray("Grüße ✓ мир") << 0 << none << 0 << QString();
        QTest::newRow("post body") << json("{'@/p':{'post':{'request':{'body':{'a':1}},'reply':{'body':'P'}}}}")
            << QByteArray("POST") << "/p" << QByteArray("{\n    \"a\": 1\n}\n") << QByteArray() << true << QByteArray("P") << 0 << none << 0 << QString();
        QTest::newRow("post body differs") << json("{'@/p':{'post':{'request':{'body':{'a':1}},'reply':{'body':'P'}}}}")
            << QByteArray("POST") << "/p" << QByteArray("{\"a\":2}") << QByteArray() << false << QByteArray() << 0 << QString() << 0
            << "Rule for POST request body not match with request. Abort request";
        QTest::newRow("put empty object") << json("{'@/u':{'PUT':{'reply':{'body':'U'}}}}")
            << QByteArray("PUT") << "/u" << QByteArray("{\n}\n") << QByteArray() << true << QByteArray("U") << 0 << none << 0 << QString();
        QTest::newRow("put body differs") << json("{'@/u':{'PUT':{'reply':{'body':'U'}}}}")
            << QByteArray("PUT") << "/u" << QByteArray("data") << QByteArray() << false << QByteArray() << 0 << QString() << 0
            << "Rule for PUT request body not match with request. Abort request";
        QTest::newRow("header") << json("{'@/h':{'get':{'request':{'headers':{'X-Key':'k1'}},'reply':{'body':'H'}}}}")
            << QByteArray("GET") << "/h" << QByteArray() << QByteArray("X-Key: k1") << true << QByteArray("H") << 0 << none << 0 << QString();
        QTest::newRow("header differs") << json("{'@/h':{'get':{'request':{'headers':{'X-Key':'k1'}},'reply':{'body':'H'}}}}")
            << QByteArray("GET") << "/h" << QByteArray() << QByteArray("X-Key: k2") << false << QByteArray() << 0 << QString() << 0
            << "Headers not match. Abort request";
        QTest::newRow("head") << json("{'@/a':{'head':{'reply':{'body':'unused'}}}}")
            << QByteArray("HEAD") << "/a" << QByteArray() << QByteArray() << true << QByteArray() << 0 << none << 0 << QString();
        QTest::newRow("patch") << json("{'@/a':{'patch':{'reply':{'body':'never'}}}}")
            << QByteArray("PATCH") << "/a" << QByteArray("x") << QByteArray() << false << QByteArray() << 0 << QString() << 0
            << "Can't find operation: 6 Abort request";
        QTest::newRow("delete") << json("{'@/a':{'delete':{'reply':{'body':'never'}}}}")
            << QByteArray("DELETE") << "/a" << QByteArray() << QByteArray() << false << QByteArray() << 0 << QString() << 0
            << "Can't find operation: 5 Abort request";
    }

    // A matching request is answered by its rule without touching the network; any other goes to
    // the network with its body intact, after the warning that says why.
    void rules()
    {
        QFETCH(QByteArray, rules);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, header);
        QFETCH(bool, matched);
        QFETCH(QByteArray, replyBody);
        QFETCH(int, error);
        QFETCH(QString, errorString);
        QFETCH(int, status);
        QFETCH(QString, warning);

        FakeBackend backend;
        backend.handle("*", "*", [](const FakeRequest &r) { return FakeReply::ok("network:" + r.body); });
        const QByteArray base = backend.url("/").toString().chopped(1).toUtf8();
        DebugManager debug(rules.replace('@', base));
        ZivivodeTest::LogCapture log;

        std::unique_ptr<QNetworkReply> reply(ZivivodeTest::waitForReply(send(debug.manager, verb, backend.url(path), body, header)));
        QVERIFY(reply->isFinished());
        if (!matched) {
            QCOMPARE(reply->readAll(), "network:" + body);
            const auto sent = backend.requests();
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.at(0).method, verb);
            QVERIFY2(log.contains(warning), qPrintable(log.lines().join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY(qobject_cast<VNetworkReply *>(reply.get()));
        QCOMPARE(reply->bytesAvailable(), qint64(replyBody.size()));
        QCOMPARE(reply->readAll(), replyBody);
        QCOMPARE(int(reply->error()), error);
        QCOMPARE(reply->errorString(), errorString);
        if (status)
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        QCOMPARE(backend.requestCount(), 0);
    }

    void replyTiming_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("atLeast");

        QTest::newRow("zero means 20 ms") << 0 << 20;
        QTest::newRow("150 ms") << 150 << 150;
    }

    // The reply finishes after its delay, once, with errorOccurred first when it carries an error,
    // and reports itself finished to finished() listeners and to the manager.
    void replyTiming()
    {
        QFETCH(int, timeout);
        QFETCH(int, atLeast);

        const QByteArray rules = QString::fromUtf8(json(
            "{'http://rules.invalid/t':{'get':{'reply':{'timeout':%1,'body':'late',"
            "'error':{'error_name':'ContentNotFoundError','error_text':'nf'}}}}}"))
            .arg(timeout).toUtf8();
        DebugManager debug(rules);
        int managerFinished = 0;
        connect(debug.manager, &QNetworkAccessManager::finished, this, [&] { ++managerFinished; });
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QNetworkReply> reply(debug.manager->get(QNetworkRequest(QUrl("http://rules.invalid/t"))));
        QStringList order;
        bool finishedFlag = false;
        connect(reply.get(), &QNetworkReply::errorOccurred, this, [&] { order << QStringLiteral("error"); });
        connect(reply.get(), &QNetworkReply::finished, this, [&] {
            order << QStringLiteral("finished");
            finishedFlag = reply->isFinished();
        });
        QTRY_COMPARE(order.size(), 2);
        // Not before the reply's timer, a coarse one, which may end up to 5 % early.
        QVERIFY2(timer.elapsed() >= atLeast * 95 / 100, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(order, (QStringList{QStringLiteral("error"), QStringLiteral("finished")}));
        QVERIFY(finishedFlag);
        QCOMPARE(managerFinished, 1);
        QCOMPARE(reply->readAll(), QByteArray("late"));
        QTest::qWait(50);
        QCOMPARE(order.size(), 2);
    }

    void abortBeforeDelayEnds()
    {
        DebugManager debug(json("{'http://rules.invalid/s':{'get':{'reply':{'timeout':2000,'body':'x'}}}}"));
        std::unique_ptr<QNetworkReply> reply(debug.manager->get(QNetworkRequest(QUrl("http://rules.invalid/s"))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        reply->abort();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(reply->isFinished());
        reply->abort();
        QCOMPARE(finished.size(), 1);
    }

    // Rules written by the writer are read back by the manager: methods of one URL stay together
    // ("GET" read as "get"), bodies and statuses arrive as written.
    void writtenRulesAreRead()
    {
        Rule get;
        get.url = QStringLiteral("http://rules.invalid/item");
        get.replyBody = QStringLiteral("item");
        get.replyStatus = 201;
        get.replyHeaders = QVariantMap{{QStringLiteral("X-Reply"), QStringLiteral("yes")}};
        Rule post = get;
        post.method = Rule::Post;
        post.requestBody = QVariantMap{{QStringLiteral("a"), 1}};
        post.replyBody = QStringLiteral("posted");
        Rule missing;
        missing.url = QStringLiteral("http://rules.invalid/missing");
        missing.method = Rule::Put;
        missing.replyError = QNetworkReply::ContentNotFoundError;
        missing.replyErrorText = QStringLiteral("not here");

        const QVariantMap written = get.toVariant().toMap().value(QStringLiteral("GET")).toMap();
        const QVariantMap reply = written.value(QStringLiteral("reply")).toMap();
        QCOMPARE(reply.value(QStringLiteral("attributes")).toMap().value(QStringLiteral("HttpStatusCodeAttribute")).toInt(), 201);
        QCOMPARE(reply.value(QStringLiteral("error")).toMap().value(QStringLiteral("error_name")).toString(), QStringLiteral("NoError"));
        QCOMPARE(reply.value(QStringLiteral("error")).toMap().value(QStringLiteral("error_text")).toString(), QStringLiteral("no error"));
        QCOMPARE(reply.value(QStringLiteral("timeout")).toInt(), 100);
        Rule other;
        other.method = 7;
        QCOMPARE(other.toVariant().toMap().firstKey(), QString());
        QVERIFY(QJsonDocument::fromJson(get.toJson()).isObject());

        DebugManager debug(Rule::buildRulesMap({get, post, missing}));
        std::unique_ptr<QNetworkReply> r1(ZivivodeTest::waitForReply(send(debug.manager, "GET", QUrl(get.url))));
        QCOMPARE(r1->readAll(), QByteArray("item"));
        QCOMPARE(r1->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        QCOMPARE(r1->rawHeader("X-Reply"), QByteArray("yes"));
        std::unique_ptr<QNetworkReply> r2(ZivivodeTest::waitForReply(send(debug.manager, "POST", QUrl(get.url), "{\n    \"a\": 1\n}\n")));
        QCOMPARE(r2->readAll(), QByteArray("posted"));
        std::unique_ptr<QNetworkReply> r3(ZivivodeTest::waitForReply(send(debug.manager, "PUT", QUrl(missing.url), "{\n}\n")));
        QCOMPARE(r3->error(), QNetworkReply::ContentNotFoundError);
        QCOMPARE(r3->errorString(), QStringLiteral("not here"));
    }

    // The usual harness: rules on a requester answer its REST calls, and a changed rules text
    // takes effect with the next request while rules of other URLs stay.
    void rulesOnRequester()
    {
        VantelSDK::HttpApiRequester requester;
        requester.setProperty("NETWORK_DEBUG", true);
        requester.setProperty("NETWORK_DEBUG_RULES", QString::fromUtf8(json("{'http://rules.invalid/v':{'get':{'reply':{'body':'one'}}}}")));
        VantelSDK::HttpApiRequest *first = requester.get(QUrl("http://rules.invalid/v"));
        QSignalSpy firstDone(first, &VantelSDK::HttpApiRequest::finished);
        QVERIFY(firstDone.wait(ZivivodeTest::EventTimeout));
        QVERIFY(first->noErrors());
        QCOMPARE(first->data(), QByteArray("one"));

        requester.setProperty("NETWORK_DEBUG_RULES", QString::fromUtf8(json("{'http://rules.invalid/w':{'get':{'reply':{'body':'two'}}}}")));
        VantelSDK::HttpApiRequest *second = requester.get(QUrl("http://rules.invalid/w"));
        VantelSDK::HttpApiRequest *third = requester.get(QUrl("http://rules.invalid/v"));
        QSignalSpy thirdDone(third, &VantelSDK::HttpApiRequest::finished);
        QVERIFY(thirdDone.wait(ZivivodeTest::EventTimeout));
        QTRY_COMPARE(second->data(), QByteArray("two"));
        QCOMPARE(third->data(), QByteArray("one"));
    }
};

QTEST_GUILESS_MAIN(TestNetworkDebugRules)
#include "tst_networkdebugrules.moc"
