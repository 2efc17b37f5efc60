#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"

#include "fakebackend.h"
#include "logcapture.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimerEvent>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using VantelSDK::HttpApi;
using VantelSDK::HttpApiRequest;
using VantelSDK::HttpApiRequester;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// What a caller saw of one request. Requests are kept alive on purpose, so that any later
// broadcast of the requester would show up as a second `finished`.
struct Outcome
{
    int finished = 0;
    bool noErrors = false;
    int status = -1;
    QByteArray data;
    QString errorString;
};

std::shared_ptr<Outcome> watch(HttpApiRequest *request)
{
    auto outcome = std::make_shared<Outcome>();
    QObject::connect(request, &HttpApiRequest::finished, request, [request, outcome](const QByteArray &data) {
        ++outcome->finished;
        outcome->noErrors = request->noErrors();
        outcome->status = request->httpStatusCode();
        outcome->data = data;
        outcome->errorString = request->errorString();
    });
    return outcome;
}

QVariantMap token(const QByteArray &value)
{
    return QVariantMap{{QStringLiteral("access_token"), value}};
}

} // namespace

// A reply that the test finishes as the network thread finishes a real one: through a call queued
// to the reply, delivered when the event loop next runs.
class QueuedReply : public QNetworkReply
{
    Q_OBJECT

public:
    QueuedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
    }

    void finishLater(int status, const QByteArray &body)
    {
        m_status = status;
        m_body = body;
        QMetaObject::invokeMethod(this, "complete", Qt::QueuedConnection);
    }

    void abort() override {}
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = qMin<qint64>(maxSize, m_body.size() - m_read);
        memcpy(data, m_body.constData() + m_read, size_t(size));
        m_read += size;
        return size;
    }

private slots:
    void complete()
    {
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_status);
        if (m_status >= 400)
            setError(m_status == 429 ? QNetworkReply::UnknownContentError : QNetworkReply::InternalServerError,
                     QStringLiteral("status %1").arg(m_status));
        open(QIODevice::ReadOnly);
        setFinished(true);
        emit finished();
    }

private:
    int m_status = 0;
    QByteArray m_body;
    qint64 m_read = 0;
};

class QueuedManager : public QNetworkAccessManager
{
public:
    QPointer<QueuedReply> last;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *) override
    {
        last = new QueuedReply(operation, request, this);
        return last;
    }
};


class TestHttpApiRequester : public QObject
{
    Q_OBJECT

private slots:
    void methods_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("contentType");

        QTest::newRow("get") << -1 << QByteArray("GET") << QByteArray() << "application/json";
        QTest::newRow("post") << -2 << QByteArray("POST") << QByteArray("a=1&b=2") << "application/x-www-form-urlencoded";
        QTest::newRow("patch") << -3 << QByteArray("PATCH") << QByteArray("{\"x\":1}") << "application/json";
        QTest::newRow("exec put") << int(HttpApi::Put) << QByteArray("PUT") << QByteArray("{\"y\":2}") << "application/json";
    }

    void methods()
    {
        QFETCH(int, method);
        QFETCH(QByteArray, verb);
        QFETCH(QByteArray, body);
        QFETCH(QString, contentType);

        FakeBackend backend;
        backend.expect("*", "/m", FakeReply::json("{\"ok\":true}"));
        HttpApiRequester requester;
        const QUrl url = backend.url("/m");
        HttpApiRequest *request = method == -1 ? requester.get(url)
            : method == -2                     ? requester.post(url, body, contentType)
            : method == -3                     ? requester.patch(url, body, contentType)
                                               : requester.exec(HttpApi::Method(method), url, body, contentType);
        auto outcome = watch(request);
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(outcome->noErrors);
        QCOMPARE(outcome->status, 200);
        QCOMPARE(outcome->data, QByteArray("{\"ok\":true}"));

        const auto sent = backend.requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).method, verb);
        QCOMPARE(sent.at(0).body, body);
        QCOMPARE(sent.at(0).header("Content-Type"), contentType.toLatin1());
        QVERIFY(!sent.at(0).hasHeader("Authorization"));
    }

    void bearerTokenSetByAuthorized()
    {
        FakeBackend backend;
        backend.expect("GET", "/t", FakeReply::ok("x"));
        HttpApiRequester requester;
        requester.authorized(token("tok-1"));
        auto outcome = watch(requester.get(backend.url("/t")));
        QTRY_COMPARE(outcome->finished, 1);
        QCOMPARE(backend.requests().at(0).header("Authorization"), QByteArray("Bearer tok-1"));
    }

    // Two requests answered 403 start one cycle; `authorized` sends each again with the new
    // token, and each finishes once. A POST that was under way, and one that had finished and is
    // kept alive, are never sent again.
    void reauthorisationRestartsOnlyWaitingRequests()
    {
        FakeBackend backend;
        backend.expect("GET", "/a", {FakeReply::withStatus(403), FakeReply::ok("a-ok")});
        backend.expect("GET", "/b", {FakeReply::withStatus(403), FakeReply::ok("b-ok")});
        backend.expect("POST", "/done", FakeReply::ok("done"));
        backend.expect("POST", "/slow", FakeReply::ok("slow").delayed(1000));
        HttpApiRequester requester;
        requester.authorized(token("old"));
        QSignalSpy authorizationRequests(&requester, &HttpApiRequester::authorizationRequest);

        auto done = watch(requester.post(backend.url("/done"), "purchase=1", "application/json"));
        QTRY_COMPARE(done->finished, 1);
        auto slow = watch(requester.post(backend.url("/slow"), "purchase=2", "application/json"));
        HttpApiRequest *a = requester.get(backend.url("/a"));
        HttpApiRequest *b = requester.get(backend.url("/b"));
        auto outcomeA = watch(a);
        auto outcomeB = watch(b);
        QTRY_VERIFY(a->isWaitingForAuthorization() && b->isWaitingForAuthorization());
        QCOMPARE(authorizationRequests.size(), 1);

        requester.authorized(token("new"));
        QTRY_COMPARE(outcomeA->finished, 1);
        QTRY_COMPARE(outcomeB->finished, 1);
        QTRY_COMPARE(slow->finished, 1);
        QVERIFY(outcomeA->noErrors && outcomeB->noErrors && slow->noErrors);
        QCOMPARE(outcomeA->data, QByteArray("a-ok"));
        QCOMPARE(slow->data, QByteArray("slow"));
        QCOMPARE(backend.requests("GET", "/a").at(1).header("Authorization"), QByteArray("Bearer new"));
        QCOMPARE(backend.requests("GET", "/b").at(1).header("Authorization"), QByteArray("Bearer new"));
        QCOMPARE(backend.requests("POST", "/slow").size(), 1);
        QCOMPARE(backend.requests("POST", "/done").size(), 1);

        QTest::qWait(100); // nothing further may arrive
        QCOMPARE(outcomeA->finished, 1);
        QCOMPARE(done->finished, 1);
        QCOMPARE(authorizationRequests.size(), 1);
    }

    // A 403 for a request that was already restarted with a fresh token is final.
    void secondForbiddenDoesNotLoop()
    {
        FakeBackend backend;
        backend.expect("GET", "/deny", FakeReply::withStatus(403, "forbidden"));
        HttpApiRequester requester;
        int cycles = 0;
        connect(&requester, &HttpApiRequester::authorizationRequest, this, [&] {
            ++cycles;
            QMetaObject::invokeMethod(&requester, [&] { requester.authorized(token("fresh")); }, Qt::QueuedConnection);
        });
        auto outcome = watch(requester.get(backend.url("/deny")));
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->status, 403);
        QCOMPARE(outcome->data, QByteArray("forbidden"));
        QCOMPARE(cycles, 1);
        QCOMPARE(backend.requests("GET", "/deny").size(), 2);
    }

    // A missing "access_token" leaves the token empty: the restarted request says "Bearer " with
    // nothing after it, later requests carry no Authorization header.
    void authorizedWithoutToken()
    {
        FakeBackend backend;
        backend.expect("GET", "/r", {FakeReply::withStatus(403), FakeReply::ok("r")});
        backend.expect("GET", "/later", FakeReply::ok("later"));
        HttpApiRequester requester;
        requester.authorized(token("old"));
        connect(&requester, &HttpApiRequester::authorizationRequest, this, [] {});
        HttpApiRequest *request = requester.get(backend.url("/r"));
        auto outcome = watch(request);
        QTRY_VERIFY(request->isWaitingForAuthorization());
        requester.authorized(QVariantMap{{QStringLiteral("refresh_token"), QStringLiteral("x")}});
        QTRY_COMPARE(outcome->finished, 1);
        auto later = watch(requester.get(backend.url("/later")));
        QTRY_COMPARE(later->finished, 1);

        QCOMPARE(backend.requests("GET", "/r").at(1).header("Authorization"), QByteArray("Bearer"));
        QVERIFY(backend.requests("GET", "/r").at(1).hasHeader("Authorization"));
        QVERIFY(!backend.requests("GET", "/later").at(0).hasHeader("Authorization"));
    }

    // `authorizationError` ends the waiting requests without success; the next 403 starts a new
    // cycle.
    void authorizationErrorEndsCycle()
    {
        FakeBackend backend;
        backend.expect("GET", "/e", FakeReply::withStatus(403, "expired"));
        HttpApiRequester requester;
        QSignalSpy authorizationRequests(&requester, &HttpApiRequester::authorizationRequest);
        QSignalSpy stops(&requester, &HttpApiRequester::stopRequestsWithError);

        HttpApiRequest *first = requester.get(backend.url("/e"));
        auto outcome = watch(first);
        QTRY_VERIFY(first->isWaitingForAuthorization());
        requester.authorizationError(QStringLiteral("refresh failed"));
        QCOMPARE(outcome->finished, 1);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->status, 403);
        QCOMPARE(outcome->data, QByteArray("expired"));
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.at(0).at(0).toString(), QStringLiteral("refresh failed"));

        auto second = watch(requester.get(backend.url("/e")));
        QTRY_COMPARE(authorizationRequests.size(), 2);
        QCOMPARE(second->finished, 0);
    }

    // Nobody answers re-authorisation: the request ends at once with its 403 data, the text goes
    // out on stopRequestsWithError, and an unrelated request under way finishes normally.
    void noReauthorisationReceiver()
    {
        FakeBackend backend;
        backend.expect("GET", "/x", FakeReply::withStatus(403, "no token"));
        backend.expect("GET", "/other", FakeReply::ok("other").delayed(1000));
        HttpApiRequester requester;
        QSignalSpy stops(&requester, &HttpApiRequester::stopRequestsWithError);
        auto other = watch(requester.get(backend.url("/other")));
        auto outcome = watch(requester.get(backend.url("/x")));
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->data, QByteArray("no token"));
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.at(0).at(0).toString(), QStringLiteral("Authorization required!"));
        QTRY_COMPARE(other->finished, 1);
        QVERIFY(other->noErrors);
        QCOMPARE(other->data, QByteArray("other"));
    }

    void receiverGoesWithoutAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("deleted") << "delete";
        QTest::newRow("deleted later") << "deleteLater";
        QTest::newRow("disconnects") << "disconnect";
    }

    // The receiver that owes the answer to a re-authorisation goes without giving it: the
    // waiting requests end as without a receiver, and the next 403 asks again.
    void receiverGoesWithoutAnswer()
    {
        QFETCH(QString, how);
        FakeBackend backend;
        backend.expect("GET", "/a", FakeReply::withStatus(403, "a-denied"));
        backend.expect("POST", "/b", FakeReply::withStatus(403, "b-denied"));
        backend.expect("GET", "/c", {FakeReply::withStatus(403), FakeReply::ok("c-ok")});
        HttpApiRequester requester;
        QSignalSpy stops(&requester, &HttpApiRequester::stopRequestsWithError);
        auto *receiver = new QObject;
        int asked = 0;
        const QMetaObject::Connection connection =
            connect(&requester, &HttpApiRequester::authorizationRequest, receiver, [&asked] { ++asked; });

        HttpApiRequest *a = requester.get(backend.url("/a"));
        HttpApiRequest *b = requester.post(backend.url("/b"), "purchase=1", "application/json");
        auto outcomeA = watch(a);
        auto outcomeB = watch(b);
        QTRY_VERIFY(a->isWaitingForAuthorization() && b->isWaitingForAuthorization());
        QCOMPARE(asked, 1);
        if (how == QLatin1String("delete"))
            delete receiver;
        else if (how == QLatin1String("deleteLater"))
            receiver->deleteLater();
        else
            QVERIFY(disconnect(connection));

        QTRY_COMPARE(outcomeA->finished, 1);
        QTRY_COMPARE(outcomeB->finished, 1);
        QVERIFY(!outcomeA->noErrors && !outcomeB->noErrors);
        QCOMPARE(outcomeA->status, 403);
        QCOMPARE(outcomeA->data, QByteArray("a-denied"));
        QCOMPARE(outcomeB->data, QByteArray("b-denied"));
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.at(0).at(0).toString(), QStringLiteral("Authorization required!"));
        QCOMPARE(backend.requests("POST", "/b").size(), 1);
        if (how == QLatin1String("disconnect"))
            delete receiver;

        // The cycle is over: a new receiver is asked by the next 403, and its answer counts.
        QObject next;
        connect(&requester, &HttpApiRequester::authorizationRequest, &next, [&] {
            ++asked;
            QMetaObject::invokeMethod(&requester, [&] { requester.authorized(token("fresh")); }, Qt::QueuedConnection);
        });
        auto outcomeC = watch(requester.get(backend.url("/c")));
        QTRY_COMPARE(outcomeC->finished, 1);
        QVERIFY(outcomeC->noErrors);
        QCOMPARE(outcomeC->data, QByteArray("c-ok"));
        QCOMPARE(asked, 2);
        QCOMPARE(outcomeA->finished, 1);
    }

    // While another receiver is still connected, one that goes does not end the cycle: the
    // other may still answer.
    void remainingReceiverStillAnswers()
    {
        FakeBackend backend;
        backend.expect("GET", "/a", {FakeReply::withStatus(403), FakeReply::ok("a-ok")});
        HttpApiRequester requester;
        auto *leaving = new QObject;
        QObject staying;
        connect(&requester, &HttpApiRequester::authorizationRequest, leaving, [] {});
        connect(&requester, &HttpApiRequester::authorizationRequest, &staying, [] {});
        HttpApiRequest *a = requester.get(backend.url("/a"));
        auto outcome = watch(a);
        QTRY_VERIFY(a->isWaitingForAuthorization());

        delete leaving;
        QCoreApplication::sendPostedEvents(&requester); // the requester has looked at its receivers
        QVERIFY(a->isWaitingForAuthorization());
        QCOMPARE(outcome->finished, 0);

        requester.authorized(token("fresh"));
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(outcome->noErrors);
        QCOMPARE(backend.requests("GET", "/a").at(1).header("Authorization"), QByteArray("Bearer fresh"));
    }

    void rateLimitRepeatsSameRequest()
    {
        FakeBackend backend;
        backend.expect("POST", "/buy", {FakeReply::withStatus(429, "slow down"), FakeReply::ok("bought")});
        HttpApiRequester requester;
        requester.setRateLimitDelayFunction([] { return 250; });
        QElapsedTimer timer;
        timer.start();
        HttpApiRequest *request = requester.post(backend.url("/buy"), "{\"item\":7}", "application/json");
        QSignalSpy rateLimited(request, &HttpApiRequest::rateLimitError);
        auto outcome = watch(request);
        QTRY_COMPARE(outcome->finished, 1);
        // Not before the delay's timer, a coarse one, which may end up to 5 % early.
        QVERIFY2(timer.elapsed() >= 250 * 95 / 100, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(rateLimited.size(), 1);
        QVERIFY(outcome->noErrors);
        QCOMPARE(outcome->data, QByteArray("bought"));
        const auto sent = backend.requests("POST", "/buy");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(1).body, QByteArray("{\"item\":7}"));
    }

    // Beyond the connections to one host, requests wait their turn in order, not on the wire and
    // not timed; one deleted while it waits is never sent. Another host has connections of its own.
    void requestsBeyondTheConnectionsWait()
    {
        FakeBackend backend;
        backend.expect("GET", "/slow", FakeReply::ok("late").delayed(2000));
        FakeBackend other;
        other.expect("GET", "/quick", FakeReply::ok("now"));
        HttpApiRequester requester;
        QList<std::shared_ptr<Outcome>> first;
        for (int i = 0; i < HttpApiRequester::ConnectionsPerHost; ++i) {
            HttpApiRequest *request = requester.get(backend.url("/slow"));
            QVERIFY(request->isOnTheWire());
            first.append(watch(request));
        }
        QPointer<HttpApiRequest> dropped = requester.get(backend.url("/slow"));
        HttpApiRequest *waiting = requester.get(backend.url("/slow?last"));
        QVERIFY(!dropped->isOnTheWire() && !waiting->isOnTheWire());
        QTimer timeOut;
        waiting->timeOnTheWire(&timeOut, ZivivodeTest::EventTimeout);
        QVERIFY(!timeOut.isActive());
        bool firstAnswered = false;
        connect(waiting, &HttpApiRequest::sent, this, [&] {
            firstAnswered = std::any_of(first.begin(), first.end(), [](const std::shared_ptr<Outcome> &o) { return o->finished == 1; });
        });
        auto last = watch(waiting);
        delete dropped;

        auto elsewhere = watch(requester.get(other.url("/quick")));
        QTRY_COMPARE(elsewhere->finished, 1);
        QVERIFY(std::none_of(first.begin(), first.end(), [](const std::shared_ptr<Outcome> &o) { return o->finished == 1; }));

        QSignalSpy sent(waiting, &HttpApiRequest::sent);
        QVERIFY(sent.wait(ZivivodeTest::EventTimeout));
        QVERIFY(firstAnswered);
        QVERIFY(waiting->isOnTheWire());
        QVERIFY(timeOut.isActive());
        QTRY_COMPARE(last->finished, 1);
        QVERIFY(last->noErrors);
        QCOMPARE(backend.requests("GET", "/slow").size(), HttpApiRequester::ConnectionsPerHost + 1);
        QCOMPARE(backend.requests("GET", "/slow").last().query, QStringLiteral("last"));
    }

    // Requests dropped while they wait for a connection are never sent, not once the connections
    // free either; those on the wire are answered, and a later request is sent as before.
    void droppedWaitingRequestsAreNeverSent()
    {
        FakeBackend backend;
        backend.expect("GET", "/held", FakeReply::ok("late").delayed(ZivivodeTest::EventTimeout));
        backend.expect("GET", "/quick", FakeReply::ok("now"));
        HttpApiRequester requester;
        QList<std::shared_ptr<Outcome>> held;
        for (int i = 0; i < HttpApiRequester::ConnectionsPerHost; ++i)
            held.append(watch(requester.get(backend.url("/held"))));
        QVERIFY(backend.waitForRequests("GET", "/held", HttpApiRequester::ConnectionsPerHost));
        auto dropped = watch(requester.get(backend.url("/quick?dropped")));
        requester.dropWaiting();
        backend.answerDelayedNow();
        for (const std::shared_ptr<Outcome> &outcome : qAsConst(held))
            QTRY_COMPARE_WITH_TIMEOUT(outcome->finished, 1, ZivivodeTest::EventTimeout);
        // Sent after the dropped one would have been.
        auto later = watch(requester.get(backend.url("/quick?later")));
        QTRY_COMPARE_WITH_TIMEOUT(later->finished, 1, ZivivodeTest::EventTimeout);
        QVERIFY(later->noErrors);
        QCOMPARE(dropped->finished, 0);
        const QList<ZivivodeTest::FakeRequest> quick = backend.requests("GET", "/quick");
        QCOMPARE(quick.size(), 1);
        QCOMPARE(quick.first().query, QStringLiteral("later"));
    }

    void rateLimitDelayInRange()
    {
        QSet<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int delay = HttpApiRequester::rateLimitDelay();
            QVERIFY(delay >= 1000 && delay <= 10000);
            QCOMPARE(delay % 1000, 0);
            seen.insert(delay);
        }
        QCOMPARE(seen.size(), 10);
    }

    void requestDeletedDuringRateLimitPauseIsNotRepeated()
    {
        FakeBackend backend;
        backend.expect("GET", "/busy", FakeReply::withStatus(429));
        HttpApiRequester requester;
        requester.setRateLimitDelayFunction([] { return 100; });
        HttpApiRequest *request = requester.get(backend.url("/busy"));
        connect(request, &HttpApiRequest::rateLimitError, request, &QObject::deleteLater);
        QSignalSpy destroyed(request, &QObject::destroyed);
        QVERIFY(destroyed.wait(ZivivodeTest::EventTimeout));
        QTest::qWait(300);
        QCOMPARE(backend.requests("GET", "/busy").size(), 1);
    }

    void failures_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("data");
        // Only a server that never answers gets a short transfer time-out; the others get the
        // tests' whole wait, however busy the machine.
        QTest::addColumn<int>("transferTimeoutMs");

        QTest::newRow("server error") << FakeReply::withStatus(500, "oops").reason("Broken") << 500 << QByteArray("oops")
                                      << ZivivodeTest::EventTimeout;
        QTest::newRow("dropped") << FakeReply::dropConnection() << 0 << QByteArray() << ZivivodeTest::EventTimeout;
        QTest::newRow("never answered") << FakeReply::noAnswer() << 0 << QByteArray() << 300;
    }

    // Errors other than 403 and 429 end the request once; a server that never answers ends it
    // after the transfer time-out.
    void failures()
    {
        QFETCH(FakeReply, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, data);
        QFETCH(int, transferTimeoutMs);

        FakeBackend backend;
        backend.expect("GET", "/f", reply);
        HttpApiRequester requester;
        QCOMPARE(requester.transferTimeout(), HttpApiRequester::kDefaultTransferTimeoutMs);
        requester.setTransferTimeout(transferTimeoutMs);
        auto outcome = watch(requester.get(backend.url("/f")));
        QTRY_COMPARE_WITH_TIMEOUT(outcome->finished, 1, ZivivodeTest::EventTimeout);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->status, status);
        QCOMPARE(outcome->data, data);
        QVERIFY(!outcome->errorString.isEmpty());
    }

    void connectionRefused()
    {
        QUrl url;
        {
            FakeBackend gone;
            url = gone.url("/nothing");
        }
        HttpApiRequester requester;
        auto outcome = watch(requester.get(url));
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->status, 0);
    }

    // A server that takes the request and never answers, as one whose process has stopped, is given
    // up after the answer wait, long before the transfer time-out, and the request says so; it
    // ends as one refused: finished once, no status, no data. The wait is set for the requester's
    // requests or on one request already on the wire.
    void answerWaitEndsAServerThatSaysNothing_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("perRequest");
        QTest::addColumn<bool>("unanswered");
        QTest::newRow("refusing") << "refusing" << false << false;
        QTest::newRow("stopped") << "stopped" << false << true;
        QTest::newRow("stopped, wait set on the request") << "stopped" << true << true;
        QTest::newRow("route never answered") << "never" << false << true;
    }

    void answerWaitEndsAServerThatSaysNothing()
    {
        QFETCH(QString, server);
        QFETCH(bool, perRequest);
        QFETCH(bool, unanswered);

        FakeBackend backend;
        backend.expect("GET", "/conf", server == QLatin1String("never") ? FakeReply::noAnswer() : FakeReply::ok("{}"));
        if (server == QLatin1String("stopped"))
            backend.stopAnswering();
        else if (server == QLatin1String("refusing"))
            backend.refuseConnections();
        HttpApiRequester requester;
        QCOMPARE(requester.answerTimeout(), 0);
        // The transfer time-out is the tests' whole wait: only the answer wait can end it in time.
        requester.setTransferTimeout(ZivivodeTest::EventTimeout);
        if (!perRequest)
            requester.setAnswerTimeout(100);
        HttpApiRequest *request = requester.get(backend.url("/conf"));
        if (perRequest)
            request->setAnswerTimeout(100);
        auto outcome = watch(request);
        QTRY_COMPARE_WITH_TIMEOUT(outcome->finished, 1, ZivivodeTest::EventTimeout);
        QVERIFY(!outcome->noErrors);
        QCOMPARE(outcome->status, 0);
        QCOMPARE(outcome->data, QByteArray());
        QCOMPARE(request->wasUnanswered(), unanswered);
        QCOMPARE(outcome->errorString == QLatin1String("No answer within 100 ms"), unanswered);
        QTest::qWait(50);
        QCOMPARE(outcome->finished, 1);
        // A server that answers again answers the same request sent again.
        if (server == QLatin1String("stopped")) {
            QVERIFY(backend.resume());
            request->restart();
            QTRY_COMPARE_WITH_TIMEOUT(outcome->finished, 2, ZivivodeTest::EventTimeout);
            QVERIFY(outcome->noErrors);
            QVERIFY(!request->wasUnanswered());
        }
    }

    // The wait ends with the answer's first byte: an answer that then comes slowly arrives whole,
    // and one that then stalls is ended by the transfer time-out, not by the answer wait.
    void answerWaitEndsWithTheFirstByte_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("arrives");
        // 1200 bytes at 400 a second: three seconds, longer than the answer wait.
        QTest::newRow("slow body") << FakeReply::ok(QByteArray(1200, 'x')).paced(400) << true;
        QTest::newRow("stalled body") << FakeReply::ok(QByteArray(1200, 'x')).stallAfter(10) << false;
    }

    void answerWaitEndsWithTheFirstByte()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, arrives);

        FakeBackend backend;
        backend.expect("GET", "/page", reply);
        HttpApiRequester requester;
        requester.setAnswerTimeout(1500);
        requester.setTransferTimeout(arrives ? ZivivodeTest::EventTimeout : 3000);
        HttpApiRequest *request = requester.get(backend.url("/page"));
        auto outcome = watch(request);
        QTRY_COMPARE_WITH_TIMEOUT(outcome->finished, 1, ZivivodeTest::EventTimeout);
        QCOMPARE(outcome->noErrors, arrives);
        QCOMPARE(outcome->data.size(), arrives ? 1200 : 0);
        QVERIFY(!request->wasUnanswered());
        if (!arrives)
            QCOMPARE(request->httpReply()->error(), QNetworkReply::OperationCanceledError);
    }

    // A request restarted after its requester's own manager was replaced uses the new manager.
    void restartAfterManagerReplaced()
    {
        FakeBackend backend;
        backend.expect("GET", "/m", {FakeReply::withStatus(403), FakeReply::ok("again")});
        HttpApiRequester requester;
        connect(&requester, &HttpApiRequester::authorizationRequest, this, [] {});
        HttpApiRequest *request = requester.get(backend.url("/m"));
        auto outcome = watch(request);
        QTRY_VERIFY(request->isWaitingForAuthorization());
        VantelSDK::VNetworkAccessManager external;
        requester.setNetworkAccessManager(&external);
        QCOMPARE(requester.networkAccessManager(), &external);
        requester.authorized(token("t"));
        QTRY_COMPARE(outcome->finished, 1);
        QVERIFY(outcome->noErrors);
        QCOMPARE(outcome->data, QByteArray("again"));
    }

    // Redirects are not followed: the bearer token never travels to another address.
    void redirectNotFollowed()
    {
        FakeBackend backend;
        backend.expect("GET", "/r", FakeReply::redirect(302, "/elsewhere"));
        HttpApiRequester requester;
        requester.authorized(token("tok"));
        auto outcome = watch(requester.get(backend.url("/r")));
        QTRY_COMPARE(outcome->finished, 1);
        QCOMPARE(outcome->status, 302);
        QTest::qWait(50);
        QCOMPARE(backend.requestCount(), 1);
    }

    // Destroying a requester takes its requests with it, also one on the wire and one waiting
    // for its 429 pause; nothing is sent afterwards.
    void destroyedWithRequestsUnderWay()
    {
        FakeBackend backend;
        backend.expect("GET", "/hang", FakeReply::noAnswer());
        backend.expect("GET", "/busy", FakeReply::withStatus(429));
        auto *requester = new HttpApiRequester;
        requester->setRateLimitDelayFunction([] { return 100; });
        QPointer<HttpApiRequest> hanging = requester->get(backend.url("/hang"));
        QPointer<HttpApiRequest> limited = requester->get(backend.url("/busy"));
        QSignalSpy rateLimited(limited.data(), &HttpApiRequest::rateLimitError);
        QVERIFY(backend.waitForRequests(2));
        QVERIFY(rateLimited.wait(ZivivodeTest::EventTimeout));
        delete requester;
        QVERIFY(hanging.isNull() && limited.isNull());
        QTest::qWait(300);
        QCOMPARE(backend.requests("GET", "/busy").size(), 1);
    }

    // The body category writes its two lines, with no token, password or JWT in them.
    void bodyLogHidesSecrets()
    {
        const QByteArray jwt = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiI0MiJ9.U2lnbmF0dXJlWFla";
        FakeBackend backend;
        backend.expect("GET", "/games",
                       FakeReply::json("{\"access_token\":\"tok-SECRET1\",\"password\":\"pw-SECRET2\",\"id\":\"" + jwt + "\"}"));
        QLoggingCategory::setFilterRules(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body.debug=true"));
        ZivivodeTest::LogCapture log;
        HttpApiRequester requester;
        requester.authorized(token("tok-SECRET3"));
        auto outcome = watch(requester.get(backend.url("/games?jwt=" + QString::fromLatin1(jwt) + "&locale=en")));
        QTRY_COMPARE(outcome->finished, 1);
        QLoggingCategory::setFilterRules(QString());

        const QStringList lines = log.linesContaining(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body: Reply("));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).contains(QLatin1String(") status: NoError")));
        QVERIFY(lines.at(1).contains(QLatin1String(") body: {")));
        for (const QString &line : log.lines()) {
            QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
            QVERIFY2(!line.contains(QLatin1String("U2lnbmF0dXJlWFla")), qPrintable(line));
        }
    }

    // The time-out's timer event is delivered while the finished reply's call still waits in the
    // queue (a busy event loop): the reply is what the caller gets.
    void timeOutAfterQueuedReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("timesOut");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("rateLimited");

        QTest::newRow("nothing queued") << 0 << true << 0 << 0;
        QTest::newRow("answered") << 200 << false << 1 << 0;
        QTest::newRow("server error") << 500 << false << 1 << 0;
        QTest::newRow("rate limit") << 429 << false << 0 << 1;
    }

    void timeOutAfterQueuedReply()
    {
        QFETCH(int, status);
        QFETCH(bool, timesOut);
        QFETCH(int, finished);
        QFETCH(int, rateLimited);

        QueuedManager manager;
        HttpApiRequest request(HttpApi::Get, QUrl(QStringLiteral("http://127.0.0.1:1/news")), nullptr);
        request.run(&manager, false);
        QTimer timer;
        request.timeOnTheWire(&timer, ZivivodeTest::EventTimeout);
        QSignalSpy timeouts(&timer, &QTimer::timeout);
        QSignalSpy rateLimits(&request, &HttpApiRequest::rateLimitError);
        auto outcome = watch(&request);
        QVERIFY(manager.last && timer.isActive());

        if (status)
            manager.last->finishLater(status, "{\"news\":[]}");
        QTimerEvent event(timer.timerId());
        QCoreApplication::sendEvent(&timer, &event);

        QCOMPARE(timeouts.size(), timesOut ? 1 : 0);
        QCOMPARE(outcome->finished, finished);
        QCOMPARE(rateLimits.size(), rateLimited);
        QVERIFY(!timer.isActive());
        if (finished) {
            QCOMPARE(outcome->status, status);
            QCOMPARE(outcome->noErrors, status == 200);
            QCOMPARE(outcome->data, QByteArray("{\"news\":[]}"));
        }
        // Nothing is delivered twice once the loop runs.
        QCoreApplication::processEvents();
        QCOMPARE(outcome->finished, finished);
        QCOMPARE(timeouts.size(), timesOut ? 1 : 0);
    }

    void bodyLogOffByDefault()
    {
        QVERIFY(!HttpApiRequest::logC().isDebugEnabled());
        QCOMPARE(QLatin1String(HttpApiRequest::logC().categoryName()),
                 QLatin1String("VantelSDK.Core.HttpApiRequest.Body"));
    }
};

QTEST_GUILESS_MAIN(TestHttpApiRequester)
#include "tst_httpapirequester.moc"
