// Texts, play-time states, bitmaps, shop signatures and answers, download addresses.

#include "common/textconv.h"
#include "download/inetdownload.h"
#include "download/inetmanager.h"
#include "download/md5.h"
#include "platform/platformprotocol.h"
#include "screenshot/bmpimage.h"
#include "screenshot/screenshottaker.h"
#include "shop/shopclient.h"

#include <QtTest>

using namespace PelkoZivivodeSDK;

// These tests feed fixed input to converters, builders and parsers and compare the exact result;
// none of them needs a server or a second process.
class TestPartnerFormats : public QObject
{
    Q_OBJECT

private slots:
    void textConversion()
    {
        // One character each of one, two, three and four UTF-8 bytes, 10 bytes in all. They become
        // 5 UTF-16 units, because the last one needs a surrogate pair.
        const std::string utf8 = "a\xC3\xA9\xE2\x9C\x93\xF0\x9F\x98\x80";
        const std::u16string wide = TextConv::toUtf16(utf8);
        QCOMPARE(wide, std::u16string(u"a\u00E9\u2713\U0001F600"));
        QCOMPARE(TextConv::toUtf8(wide), utf8);
        QCOMPARE(TextConv::toUtf16("\xEF\xBB\xBFx"), std::u16string(u"x")); // byte-order mark dropped
        // A byte that cannot occur in UTF-8 becomes the replacement character, and decoding goes
        // on with the next byte.
        QCOMPARE(TextConv::toUtf16("\xFFx"), std::u16string(u"\uFFFDx"));
        // The cast picks the overload for C strings, where null counts as empty text.
        QVERIFY(TextConv::toUtf16(static_cast<const char *>(nullptr)).empty());

        // Fields are cut at a character boundary and always terminated.
        char field[4];
        // Four bytes leave room for three and the terminator. "ab" and the two-byte letter need
        // four, so the letter is dropped whole and not split.
        TextConv::copyToField(field, sizeof field, "ab\xC3\xA9");
        QCOMPARE(QByteArray(field), QByteArray("ab"));
        // A full field has no terminator, so reading must stop at the given size.
        const char full[4] = {'a', 'b', 'c', 'd'};
        QCOMPARE(TextConv::fromField(full, sizeof full), std::string("abcd"));
    }

    void playTimeStates()
    {
        // seconds, limit flag, state after each reply, in one process.
        const struct { int seconds; int limit; int state; } steps[] = {
            {100, 0, 5}, {3599, 0, 5}, {3600, 0, 1}, {5000, 0, 5}, {-1, 0, 0}, {10, 0, 0},
            {7200, 0, 2}, {7300, 0, 5}, {10800, 0, 3}, {20000, 0, 4}, {3600, 0, 5}, {100, 1, 4}, {-5, 0, 4},
        };
        // One object takes all the steps in order, because the answer depends on what came before:
        // 3600 seconds give 1 the first time, but 5 after 20000 have been seen. Reordering the
        // rows changes the expected states.
        PlayTimeState state;
        QCOMPARE(state.state(), 5);
        for (const auto &s : steps)
            QCOMPARE(state.evaluate(s.seconds, s.limit), s.state);
    }

    void requestLayouts()
    {
        RequestContext c;
        c.gameId = 7;
        c.callerPid = 1234;
        c.steamMode = true;
        // Longer than the field it goes into, to test the cut.
        c.steamUserId = std::string(80, 's');
        const std::vector<uint8_t> bind = PlatformProtocol::buildRequest(100, c);
        QCOMPARE(bind.size(), std::size_t(72));
        // The user id starts at offset 8 and takes 64 bytes, which makes the 72 of the whole
        // request. Offset 71 is its last byte and must stay the terminator.
        QCOMPARE(bind[8 + 63], uint8_t(0)); // the user id is cut to 63 characters
        QCOMPARE(PlatformProtocol::buildRequest(102, c).size(), std::size_t(80));
        QCOMPARE(PlatformProtocol::buildRequest(104, c).size(), std::size_t(80));
        QCOMPARE(PlatformProtocol::buildRequest(106, c).size(), std::size_t(12));
        QCOMPARE(PlatformProtocol::buildRequest(112, c).size(), std::size_t(8));
        QCOMPARE(PlatformProtocol::buildRequest(116, c).size(), std::size_t(2100));
        // A request number that has no layout gives an empty buffer.
        QVERIFY(PlatformProtocol::buildRequest(101, c).empty());
        c.steamMode = false;
        const std::vector<uint8_t> login = PlatformProtocol::buildRequest(102, c);
        // The context still holds the 80-character id, yet outside Steam mode none of it may reach
        // the request: the 68 bytes after the first 12 are zero.
        QVERIFY(std::all_of(login.begin() + 12, login.end(), [](uint8_t b) { return b == 0; }));
    }

    void bitmapOfOddWidth()
    {
        // 3 x 2 pixels at 24 bits: rows of 9 bytes padded to 12, written bottom row first.
        PixelImage image;
        image.width = 3;
        image.height = 2;
        image.bitsPerPixel = 24;
        image.stride = 10; // the source's own row length
        // One byte more than the 9 bytes of pixels in a row. The 0xEE fillers stand in that spare
        // byte and must not appear in the file.
        image.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0xEE};
        // Two rows of 12 bytes make 24 (0x18), and with 54 bytes of headers the file has 78
        // (0x4e). The row starting with 11 (0x0b) is the lower one and so comes first.
        const std::string bmp = encodeBmp(image);
        const QByteArray expected = QByteArray::fromHex(
            "424d" "4e000000" "00000000" "36000000"           // "BM", 78 bytes, pixels at 54
            "28000000" "03000000" "02000000" "0100" "1800"     // 40-byte header, 3 x 2, 1 plane, 24 bpp
            "00000000" "18000000" "00000000000000000000000000000000"
            "0b0c0d0e0f10111213000000" "010203040506070809000000");
        QCOMPARE(QByteArray::fromStdString(bmp).toHex(), expected.toHex());

        image.bitsPerPixel = 32;
        image.stride = 12;
        image.pixels.assign(24, 0x7F);
        // At 32 bits a row has 12 bytes, already a multiple of four, so no padding is added.
        QCOMPARE(encodeBmp(image).size(), std::size_t(54 + 24));
        // 10 bytes are fewer than the 24 that two rows need; the encoder must answer with nothing
        // and not read past the end.
        image.pixels.resize(10); // shorter than the rows it claims
        QVERIFY(encodeBmp(image).empty());
    }

    void screenshotNames()
    {
        // std::tm counts years from 1900 and months from 0, so month 1 is February and appears as
        // "02" in the name. The second argument is padded to three digits: 7 becomes "007".
        std::tm t {};
        t.tm_year = 2026 - 1900;
        t.tm_mon = 1;
        t.tm_mday = 3;
        t.tm_hour = 4;
        t.tm_min = 5;
        t.tm_sec = 6;
        QCOMPARE(ScreenshotTaker::fileName(t, 7), std::string("20260203040506007.jpg"));
        // The last part of the program's path is replaced by "screenshot/"; with an empty path the
        // result is a relative folder.
        QCOMPARE(ScreenshotTaker::platformDirectory("/opt/pelko/DravoZivivode"), std::string("/opt/pelko/screenshot/"));
        QCOMPARE(ScreenshotTaker::platformDirectory(""), std::string("screenshot/"));
    }

    void signatures()
    {
        // The goods list's signed text: names and values in ascending name order, then the key.
        const std::string key = "0123456789abcdef";
        const std::string signedText = "gameId7langensdkGoodsType1userIdu1" + key;
        // 7 + 6 + 13 + 8 characters for the four pairs, then 16 for the key.
        QCOMPARE(signedText.size(), std::size_t(34 + 16));
        // The expected digest comes from Qt, so the SDK's own MD5 code is compared with a separate
        // implementation.
        const QByteArray md5 = QCryptographicHash::hash(QByteArray::fromStdString(signedText), QCryptographicHash::Md5);
        QCOMPARE(ShopClient::signature({{"gameId", "7"}, {"lang", "en"}, {"sdkGoodsType", "1"}, {"userId", "u1"}}, key),
                 md5.toHex().toUpper().toStdString());
        QCOMPARE(Md5::ofText(""), std::string("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(Md5::ofText("The quick brown fox jumps over the lazy dog"), std::string("9e107d9d372bb6826bd81d3542a419d6"));
    }

    void firstPage()
    {
        SdkSettings settings;
        settings.shopOrigin = "https://shop.test";
        settings.paymentKey = "fifteen-chars-k";
        ShopClient shop(settings);
        PaymentParams p;
        p.gameIdText = "7";
        // Unescaped, the "&" here would start a new query item and the "#" in the name would begin
        // the fragment, cutting off the rest of the address.
        p.userId = "u 1&x";
        p.userName = "Ann#é";
        p.serverId = "3";
        p.roleId = "r";
        p.goodsId = "g";
        p.amount = 5;
        const QUrl url(QString::fromStdString(shop.firstPageAddress(p, "zh_tw")));
        QCOMPARE(url.path(), QStringLiteral("/dravo/sdk.html"));
        const QUrlQuery query(url);
        // Without FullyDecoded, QUrlQuery may leave some characters percent-encoded, and the
        // comparison with the raw value would fail.
        QCOMPARE(query.queryItemValue("userId", QUrl::FullyDecoded), QStringLiteral("u 1&x"));
        QCOMPARE(query.queryItemValue("userName", QUrl::FullyDecoded), QStringLiteral("Ann#é"));
        QCOMPARE(query.queryItemValue("lang"), QStringLiteral("zh-TW"));
        QCOMPARE(query.queryItemValue("amount"), QStringLiteral("5"));
        // The key stands in a literal of its own because its first letter, "f", is a hexadecimal
        // digit and would otherwise be read as part of the \xA9 escape.
        const QByteArray signedText = "gameId7goodsIdglangzh-TWrequestSourcesdkroleIdrserverId3userIdu 1&xuserNameAnn#\xC3\xA9"
                                      "fifteen-chars-k";
        QCOMPARE(query.queryItemValue("nudSign"),
                 QString::fromLatin1(QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex().toUpper()));
        // The amount is not signed; only the exact "zh_tw" is rewritten.
        const QString sign = query.queryItemValue("nudSign");
        p.amount = 500;
        QCOMPARE(QUrlQuery(QUrl(QString::fromStdString(shop.firstPageAddress(p, "zh_tw")))).queryItemValue("nudSign"), sign);
        QCOMPARE(QUrlQuery(QUrl(QString::fromStdString(shop.firstPageAddress(p, "ZH_TW")))).queryItemValue("lang"),
                 QStringLiteral("ZH_TW"));

        // The values follow the member order of SecondPageParams, so moving a member there
        // silently changes what is tested here.
        SecondPageParams second{"u1", "7", "zh_tw", "USD", "o#1", "s", "{\"a\":1}"};
        const QUrlQuery q2(QUrl(QString::fromStdString(shop.secondPageAddress(second))));
        // Unlike the first page, the second one passes "zh_tw" on unchanged.
        QCOMPARE(q2.queryItemValue("lang"), QStringLiteral("zh_tw"));
        QCOMPARE(q2.queryItemValue("orderID", QUrl::FullyDecoded), QStringLiteral("o#1"));
        QCOMPARE(q2.queryItemValue("goodsData", QUrl::FullyDecoded), QStringLiteral("{\"a\":1}"));
    }

    void goodsListAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("text");

        // The line break before the closing brace comes from the JSON writer, which ends its
        // output with one.
        QTest::newRow("list") << QByteArray(R"({"msgcode":0,"msg":"ok","list":[]})") << 0
                              << QByteArray("{\"goodslist\":[]\n}");
        // msgcode is 1 here and the code is still 0: what counts is that the members are present,
        // not their values.
        QTest::newRow("list of goods") << QByteArray(R"({"msgcode":1,"msg":"x","list":[{"id":1}]})") << 0
                                       << QByteArray("{\"goodslist\":[\n   {\n      \"id\" : 1\n   }\n]\n}");
        // Valid JSON without one of the required members gives code 0 and no text, as does an
        // array.
        QTest::newRow("no msg") << QByteArray(R"({"msgcode":0,"list":[]})") << 0 << QByteArray();
        QTest::newRow("array root") << QByteArray("[1]") << 0 << QByteArray();
        // A bare number is turned down like text that is not JSON at all.
        QTest::newRow("scalar root") << QByteArray("5") << -4 << QByteArray();
        QTest::newRow("html") << QByteArray("<html>busy</html>") << -4 << QByteArray();
        QTest::newRow("comment") << QByteArray("{} // x") << -4 << QByteArray();
    }

    void goodsListAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QByteArray, text);
        const ShopClient::GoodsList list = ShopClient::ParseGoodsList(body.toStdString());
        QCOMPARE(list.code, code);
        QCOMPARE(QByteArray::fromStdString(list.text), text);
    }

    void downloadAddresses()
    {
        QCOMPARE(InetDownload::buildUrl("host/a/b", 0), std::string("http://host/a/b"));
        QCOMPARE(InetDownload::buildUrl("http://host/a", 8080, "2026123"), std::string("http://host:8080/a?2026123"));
        // A port already in the address wins over the one passed in: 4443 stays and 80 is ignored.
        QCOMPARE(InetDownload::buildUrl("https://127.0.0.1:4443/x", 80), std::string("https://127.0.0.1:4443/x"));
        QCOMPARE(InetManager::normalizeUrl("http://h/a b"), std::string("http://h/a b"));
        // Backslashes become slashes, and the accented letter is percent-encoded byte by byte from
        // its UTF-8 form. The space in the case above stays as it is.
        QCOMPARE(InetManager::normalizeUrl("http://h\\d\\\xC3\xA9"), std::string("http://h/d/%C3%A9"));
    }
};

QTEST_GUILESS_MAIN(TestPartnerFormats)
#include "tst_partnerformats.moc"
