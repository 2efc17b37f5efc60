// The goods list and payment pages against the fake web shop, over HTTP and over TLS.

#include "fakebackend.h"
#include "launch.h"
#include "platform/registrystore.h"
#include "shop/shopclient.h"
#include "testutils.h"

#include "fakeplatformclientprocess.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QtTest>

#include <atomic>
#include <mutex>

using namespace PelkoZivivodeSDK;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// The goods callback is a plain function without a context argument, so its results have to go
// into globals. The mutex covers g_text and g_value.
std::mutex g_mutex;
// Atomic, so that a waiting test can poll it without taking the mutex.
std::atomic<int> g_calls {0};
QByteArray g_text;
int32_t g_value = 0;

void recordGoods(const char *text, int32_t value)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The text is copied, as the pointer need not stay valid after the callback. A null pointer is
    // recorded as a visible marker, distinct from an empty text.
    g_text = text ? QByteArray(text) : QByteArray("<null>");
    g_value = value;
    // Raised last: a test that sees the new count can rely on the text and value of that call
    // being stored already.
    ++g_calls;
}

// The key is also spelled out in the signature check of goodsListRequest(), so the two have to
// change together.
SdkSettings settingsFor(const QUrl &origin)
{
    SdkSettings s;
    s.shopOrigin = origin.toString(QUrl::RemovePath).toStdString();
    s.goodsKey = "0123456789abcdef";
    s.shopTimeoutSeconds = 5;
    return s;
}

// Runs the blocking fetch on a thread while this thread serves the fake shop.
ShopClient::GoodsList fetchWhileServing(const SdkSettings &settings, const PaymentParams &params)
{
    ShopClient::GoodsList list;
    std::atomic<bool> done {false};
    // The fetch blocks its thread, while the fake shop needs the event loop of this one to answer.
    // Called directly, the fetch would wait for a reply that nobody sends.
    std::thread worker([&] {
        list = ShopClient(settings).FetchGoodsList(params, "en");
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done.load(); }, ZivivodeTest::EventTimeout);
    // Joining before the return keeps the captured references valid and makes the list complete,
    // even if the wait above ran out first.
    worker.join();
    return list;
}

} // namespace

// Some tests call ShopClient directly and look at the returned list; the others go through Launch,
// where errors in the arguments are returned at once and the outcome of a fetch arrives in the
// callback.
class TestShopClient : public QObject
{
    Q_OBJECT

private slots:
    void goodsListRequest()
    {
        FakeBackend shop;
        shop.expect("POST", "/goods/getGoodsListForSDK", FakeReply::json(R"({"msgcode":0,"msg":"ok","list":[]})"));
        PaymentParams p;
        p.gameIdText = "7";
        // The space, "&", "=", "#" and the non-ASCII letter would each damage the form data if
        // sent without encoding.
        p.userId = "u 1&b=#ü";
        const ShopClient::GoodsList list = fetchWhileServing(settingsFor(shop.url()), p);
        QCOMPARE(list.code, 0);
        // The reply's "list" is wrapped again under the name "goodslist", and its msgcode is
        // returned separately as the code.
        QCOMPARE(QByteArray::fromStdString(list.text), QByteArray("{\"goodslist\":[]\n}"));

        // The values travel encoded; the signature covers the raw ones.
        const ZivivodeTest::FakeRequest request = shop.requests().at(0);
        const QUrlQuery query(request.query);
        QCOMPARE(query.queryItemValue("userId", QUrl::FullyDecoded), QStringLiteral("u 1&b=#ü"));
        QCOMPARE(query.queryItemValue("gameId"), QStringLiteral("7"));
        QCOMPARE(query.queryItemValue("sdkGoodsType"), QStringLiteral("1"));
        QCOMPARE(query.queryItemValue("lang"), QStringLiteral("en"));
        // Names in alphabetical order, each followed directly by its raw value, with the key at
        // the end. The literal is split because the hex escape would otherwise take the digits of
        // the key as its own.
        const QByteArray signedText = "gameId7langensdkGoodsType1userIdu 1&b=#\xC3\xBC" "0123456789abcdef";
        QCOMPARE(query.queryItemValue("sign"),
                 QString::fromLatin1(QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex().toUpper()));
        // A form body with the same fields.
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(QString::fromLatin1(request.body), request.query);
    }

    void goodsListThroughTheInterface()
    {
        FakeBackend shop;
        // Two replies in order: a proper list for the first accepted request and a page that is
        // not JSON for the second.
        shop.expect("POST", "/goods/getGoodsListForSDK",
                    {FakeReply::json(R"({"msgcode":0,"msg":"ok","list":[{"id":1}]})"), FakeReply::ok("<html>")});
        Launch launch(settingsFor(shop.url()), RegistryStore());
        QCOMPARE(launch.RequestGoodsList("en", nullptr), 20001);
        QCOMPARE(launch.RequestGoodsList(nullptr, &recordGoods), 20001);

        // The counter is global and may hold calls from an earlier test.
        g_calls = 0;
        // Zero means just that the request was started. The wait that follows runs the event loop,
        // which lets the shop answer.
        QCOMPARE(launch.RequestGoodsList("en", &recordGoods), 0);
        QTRY_COMPARE(g_calls.load(), 1);
        {
            // The lock ends with this block, before the next request, because recordGoods() needs
            // it to store the second result.
            std::lock_guard<std::mutex> lock(g_mutex);
            QVERIFY(g_text.startsWith("{\"goodslist\":[\n"));
            // On success the value is the length of the text in bytes; on failure it is an error
            // code, as in the next check.
            QCOMPARE(g_value, int32_t(g_text.size()));
        }
        QCOMPARE(launch.RequestGoodsList("en", &recordGoods), 0);
        QTRY_COMPARE(g_calls.load(), 2);
        QCOMPARE(g_value, 19996); // not JSON, official mode
    }

    void unreachableShop()
    {
        quint16 port;
        {
            // Takes a free port and gives it up at the end of the block, so that the connection
            // attempt finds nobody listening.
            FakeBackend closed;
            port = closed.port();
        }
        Launch launch(settingsFor(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port))), RegistryStore());
        g_calls = 0;
        // Starting the request still succeeds; the failed connection is reported through the
        // callback.
        QCOMPARE(launch.RequestGoodsList("en", &recordGoods), 0);
        QTRY_COMPARE_WITH_TIMEOUT(g_calls.load(), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(g_value, 19999);
    }

    void tlsIsVerified()
    {
        // A shop whose certificate is not trusted is not talked to; once its authority is
        // configured, it is.
        const QString dir = QDir::current().filePath(QStringLiteral("tls"));
        QDir().mkpath(dir);
        // The certificate signs itself, so the same file can later serve as the authority. It
        // names the address as a subject alternative name because that is where a client looks
        // when it checks an IP address.
        const int rc = QProcess::execute(QStringLiteral("openssl"),
            {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
             "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir + "/key.pem", "-out", dir + "/cert.pem"});
        // A negative result would mean that openssl could not be started or crashed.
        QCOMPARE(rc, 0);
        QFile certFile(dir + "/cert.pem");
        QFile keyFile(dir + "/key.pem");
        QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        FakeBackend shop;
        shop.enableTls(QSslCertificate(certFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Rsa));
        shop.expect("POST", "/goods/getGoodsListForSDK", FakeReply::json(R"({"msgcode":0,"msg":"ok","list":[]})"));
        QVERIFY(shop.url().scheme() == QLatin1String("https"));

        SdkSettings settings = settingsFor(shop.url());
        QCOMPARE(fetchWhileServing(settings, PaymentParams()).code, -1);
        // The handshake fails before any HTTP is sent, so the queued reply is still there for the
        // second attempt.
        QCOMPARE(shop.requestCount(), 0);

        // This setting is the only difference between the refused fetch and the accepted one.
        settings.caFile = (dir + "/cert.pem").toStdString();
        QCOMPARE(fetchWhileServing(settings, PaymentParams()).code, 0);
        QCOMPARE(shop.requestCount(), 1);
    }

    void paymentPageNeedsTheLogin()
    {
        Launch launch(settingsFor(QUrl(QStringLiteral("http://127.0.0.1:9"))), RegistryStore());
        // Arguments are checked before the login: a null pointer gives 20001 even though nobody is
        // logged in, and complete arguments get as far as 20004.
        QCOMPARE(launch.OpenPaymentPage(nullptr, 1, "r", "s"), 20001);
        QCOMPARE(launch.OpenPaymentPage("g", 1, "r", "s"), 20004);
        QCOMPARE(launch.OpenPaymentPage2("en", "USD", "o", "{}", nullptr), 20001);
        QCOMPARE(launch.OpenPaymentPage2("en", "USD", "o", "{}", "s"), 20004);
    }

    void paymentPageWithoutTheWindowProgram()
    {
        // No browser window program: the page goes to the user's browser through xdg-open.
        const QString bin = QDir::current().filePath(QStringLiteral("bin"));
        const QString opened = QDir::current().filePath(QStringLiteral("opened.txt"));
        // The script writes its arguments to a temporary file and then renames it. The test waits
        // for the final name to exist, so it cannot read a half-written file.
        ZivivodeTest::writeFile(bin + "/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + opened.toUtf8() + ".tmp\"\n"
                                                   "mv \"" + opened.toUtf8() + ".tmp\" \"" + opened.toUtf8() + "\"\n");
        QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Placed in front of the old search path, so this xdg-open is found first while the script
        // can still find mv.
        qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));

        RegistryStore().write("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall", {{"InstallDir", "/x"}});
        ZivivodeTest::FakePlatformClientProcess platform({"--login", "Ann,u1,3,T"});
        QVERIFY(platform.start());
        SdkSettings settings = settingsFor(QUrl(QStringLiteral("https://shop.test")));
        // A path that does not exist, so starting the window fails and the fallback is used.
        settings.browserProgram = "/nonexistent/pelko-browser-window";
        Launch launch(settings, RegistryStore());
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), 0);
        // Starts at -1 so that the 0 checked below must have come from GetLoginInfo().
        int32_t error = -1;
        launch.GetLoginInfo(&error);
        QCOMPARE(error, 0);
        QCOMPARE(launch.OpenPaymentPage("g&1", 5, "r", "s"), 0);
        QTRY_VERIFY(QFile::exists(opened));
        // Trimming removes the line end that printf adds after the address.
        const QUrl url(QString::fromUtf8(ZivivodeTest::readFile(opened).trimmed()));
        QCOMPARE(url.host(), QStringLiteral("shop.test"));
        QCOMPARE(url.path(), QStringLiteral("/dravo/sdk.html"));
        const QUrlQuery query(url);
        // Without encoding, the "&" would end the value and leave the goods id as "g".
        QCOMPARE(query.queryItemValue("goodsId", QUrl::FullyDecoded), QStringLiteral("g&1"));
        QCOMPARE(query.queryItemValue("userName"), QStringLiteral("Ann"));
        QCOMPARE(query.queryItemValue("serverId"), QStringLiteral("s"));
        launch.Release();
    }
};

QTEST_MAIN(TestShopClient)
#include "tst_shopclient.moc"
