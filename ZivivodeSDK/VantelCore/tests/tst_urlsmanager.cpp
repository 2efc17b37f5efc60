/*
 * Checks how UrlsManager loads a table of URL templates and turns its entries into finished URLs.
 * The getter tests load the built-in table into a fresh UrlsManager, set the project ids and
 * compare what the getters return; other values, such as language, access key and callback, come
 * from the shared VApplication facade. The fillUrl tests call the static filler directly, once or
 * in the two stages that a getter and its caller form. The remaining tests load rejected, partial
 * or host-shifted tables. Since the facade outlives each test, init() puts its configuration
 * values back before the next one.
 */
#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "testutils.h"

#include <QtTest>

#include <functional>

using VantelSDK::DeploymentSettings;
using VantelSDK::UrlsManager;
using VantelSDK::VApplication;

using UrlGetter = std::function<QString(const UrlsManager &)>;
// QTest keeps data cells as QVariant, so the std::function type has to be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(UrlGetter)

namespace {

// The leading colon makes this a Qt resource path, so the table is read from the binary and not
// from the working directory.
const QString BuiltInTable = QStringLiteral(":api_constants.json");
// Has no character that a query value must escape, so it shows up unchanged in the expected URLs.
const QString Callback = QStringLiteral("https://auth.vantel.example/api/blank");

} // namespace

class TestUrlsManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, and gives the facade the values that the UrlsManager
    // objects created later read from it.
    void initTestCase()
    {
        // Both names are part of the standard configuration path, so they are set before the
        // facade is first asked for.
        QCoreApplication::setOrganizationName(QStringLiteral("VantelTest"));
        QCoreApplication::setApplicationName(QStringLiteral("UrlTable"));
        VApplication &app = VApplication::instance();
        app.settingsManager()->setLanguageCode(QStringLiteral("en"));
        // The slash is deliberate: the key is used as a path segment, and the rows below expect it
        // as key%2F1.
        app.settingsManager()->setAccessKey(QStringLiteral("key/1"));
        app.configManager()->setCallBackUrl(Callback);
    }

    // QTest calls this before each test function and each data row, which undoes the callback and
    // fields that gettersReadCurrentValues() sets.
    void init()
    {
        // With auth_fields empty, the login URLs carry no "&fields=" part, which the expected
        // values in getters_data() rely on.
        VApplication::instance().configManager()->initConfigurationValues(
            {{"callback_url", Callback}, {"auth_fields", ""}},
            {{"check_update_interval", 60000}, {"cdn_block_size", 1}, {"cdn_network_timeout", 1}, {"cdn_try_load_count", 1}});
    }

    void builtInTable()
    {
        // Reads the resource directly, without UrlsManager, so the raw table is checked and not
        // what the loader makes of it.
        QFile file(BuiltInTable);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
        // Pins the number of entries: adding or removing a key in the table means changing this
        // number too.
        QCOMPARE(table.size(), 62);
        for (auto it = table.begin(); it != table.end(); ++it) {
            QVERIFY2(it.value().isString(), qPrintable(it.key()));
            const QString url = it.value().toString();
            // The one key that must be empty; a value given to it fails here, and its row in
            // getters_data() expects an empty URL as well.
            if (it.key() == QLatin1String("social_networks_groups_url"))
                QVERIFY(url.isEmpty());
            else
                QVERIFY2(url.startsWith(QLatin1String("https://")), qPrintable(it.key()));
        }
    }

    // Each row pairs a getter with the URL it must return after setProjectId("lp", "abc", "PF1",
    // 7). A %N in an expected value is a placeholder that the getter leaves for its caller.
    void getters_data()
    {
        QTest::addColumn<UrlGetter>("getter");
        QTest::addColumn<QString>("expected");
        const QString launcher = QStringLiteral("https://launcher-api.vantel.example");
        const QString login = QStringLiteral("https://auth.vantel.example");
        const QString callback = QStringLiteral("https://auth.vantel.example/api/blank");

        // Only the project id is filled in; callerFillsTheRest() supplies the three remaining
        // values in this same order.
        QTest::newRow("games list leaves locale, JWT, platform")
            << UrlGetter([](const UrlsManager &u) { return u.gamesListUrl(); })
            << launcher + QStringLiteral("/projects/abc/games?locale=%2&jwt=%3&platform=%4");
        QTest::newRow("one news")
            << UrlGetter([](const UrlsManager &u) { return u.oneNewsUrl(QStringLiteral("42")); })
            << launcher + QStringLiteral("/projects/abc/news/42?locale=en");
        // An id cannot add a path segment or start the query early: the slash in 4/2?x becomes %2F
        // and the question mark %3F.
        QTest::newRow("news id is a path segment")
            << UrlGetter([](const UrlsManager &u) { return u.oneNewsUrl(QStringLiteral("4/2?x")); })
            << launcher + QStringLiteral("/projects/abc/news/4%2F2%3Fx?locale=en");
        // The 7 is the last argument of setProjectId(). The callback keeps its colon and slashes,
        // since a query value may hold them.
        QTest::newRow("oauth login leaves state")
            << UrlGetter([](const UrlsManager &u) { return u.oauthLoginUrl(); })
            << login + QStringLiteral("/api/oauth2/login?client_id=7&redirect_uri=") + callback
                   + QStringLiteral("&scope=offline&response_type=code&state=%3");
        // The language code en set in initTestCase() is expected here as en_XX, while the news
        // URLs use it as plain en.
        QTest::newRow("social list locale")
            << UrlGetter([](const UrlsManager &u) { return u.socialNetworksListUrl(); })
            << login + QStringLiteral("/api/widget/settings?projectId=lp&locale=en_XX&login_url=") + callback;
        // Ends right after %4 because init() leaves auth_fields empty; gettersReadCurrentValues()
        // covers the same URL with a field set.
        QTest::newRow("mail.ru login without fields")
            << UrlGetter([](const UrlsManager &u) { return u.mailruLoginUrl(); })
            << login + QStringLiteral("/api/social/mailru/cross_auth?projectId=lp&login_url=") + callback
                   + QStringLiteral("&uid=%3&hash=%4");
        // Here the id PF1 lands in the host name, whereas the next row has it as a query value.
        QTest::newRow("playfab host")
            << UrlGetter([](const UrlsManager &u) { return u.playfabLoginUrl(); })
            << QStringLiteral("https://PF1.title-api.example/Client/LoginWithEmailAddress");
        QTest::newRow("playfab cross auth")
            << UrlGetter([](const UrlsManager &u) { return u.playfabCrossAuthUrl(); })
            << login + QStringLiteral("/api/social/playfab/cross_auth?projectId=lp&app_id=PF1&login_url=") + callback
                   + QStringLiteral("&playfab_id=%4&session_ticket=%5");
        QTest::newRow("update with platform")
            << UrlGetter([](const UrlsManager &u) { return u.zivivodeUpdateUrl(QStringLiteral("windows")); })
            << launcher + QStringLiteral("/projects/abc/zivivode_releases/latest?platform=windows");
        QTest::newRow("access key in path")
            << UrlGetter([](const UrlsManager &u) { return u.loadLinkedSocialNetworksUrl(); })
            << login + QStringLiteral("/api/user/by_access_key/key%2F1/social");
        QTest::newRow("unlink leaves network")
            << UrlGetter([](const UrlsManager &u) { return u.unlinkSocialNetworkUrl(); })
            << login + QStringLiteral("/api/user/by_access_key/key%2F1/social/%2");
        // Locale and callback stay open here, unlike in the other login URLs, so the caller has to
        // supply them together with the redirect address.
        QTest::newRow("create account leaves three")
            << UrlGetter([](const UrlsManager &u) { return u.linkCreateAccount(); })
            << QStringLiteral("https://login.vantel.example/registration?projectId=lp&redirectUrl=%2&fields=email&theme=&locale=%3&login_url=%4");
        QTest::newRow("captcha over https")
            << UrlGetter([](const UrlsManager &u) { return u.captchaUrl(); })
            << QStringLiteral("https://login.vantel.example/?projectId=lp&login_url=") + callback;
        // Nothing is filled in, not even the project id that is already known, so the caller's
        // values start at %1.
        QTest::newRow("update service as stored")
            << UrlGetter([](const UrlsManager &u) { return u.tesselUrl(); })
            << QStringLiteral("https://tessel.vantel.example/updates?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4");
        QTest::newRow("purchase token keeps its trailing slash")
            << UrlGetter([](const UrlsManager &u) { return u.purchaseTokenUrl(); })
            << QStringLiteral("https://store-api.vantel.example/api/v1/payment/token/");
        QTest::newRow("payment page on the payment host")
            << UrlGetter([](const UrlsManager &u) { return u.coinloftUrl(); })
            << QStringLiteral("https://pay.vantel.example/coinloft3");
        // Keys that the built-in table lacks, and its one empty value.
        const QList<QPair<const char *, UrlGetter>> empty = {
            {"game access", [](const UrlsManager &u) { return u.gameAccessUrl(); }},
            {"notifications", [](const UrlsManager &u) { return u.notificationsListUrl(); }},
            {"refresh token", [](const UrlsManager &u) { return u.refreshTokenUrl(); }},
            {"store token", [](const UrlsManager &u) { return u.getStoreTokenUrl(); }},
            {"store items", [](const UrlsManager &u) { return u.storeItemsListUrl(); }},
            {"store payment", [](const UrlsManager &u) { return u.storePaymentUrl(); }},
            {"store purchase", [](const UrlsManager &u) { return u.storePurchaseUrl(); }},
            {"store", [](const UrlsManager &u) { return u.storeUrl(); }},
            {"social groups", [](const UrlsManager &u) { return u.socialNetworksGroupsUrl(); }},
        };
        // QCOMPARE treats a null and an empty QString as equal, so a getter may return either.
        for (const auto &entry : empty)
            QTest::newRow(entry.first) << entry.second << QString();
    }

    // Every row gets its own UrlsManager, so no row depends on ids or a table left by another.
    void getters()
    {
        QFETCH(UrlGetter, getter);
        QFETCH(QString, expected);
        UrlsManager urls;
        QVERIFY(urls.init(BuiltInTable));
        urls.setProjectId(QStringLiteral("lp"), QStringLiteral("abc"), QStringLiteral("PF1"), 7);
        QCOMPARE(getter(urls), expected);
    }

    // Getters build their URL at the moment of the call: ids and configuration changed after
    // init() appear in the next result without loading the table again.
    void gettersReadCurrentValues()
    {
        UrlsManager urls;
        QVERIFY(urls.init(BuiltInTable));
        // Before the project ids are known: empty ids and client id 0.
        QVERIFY(urls.oauthLoginUrl().contains(QLatin1String("client_id=0&redirect_uri=https://auth.vantel.example/api/blank&")));
        // An empty project id still uses up its placeholder, which leaves two slashes in a row and
        // not a stray %1.
        QCOMPARE(urls.gamesMaintenance(), QStringLiteral("https://launcher-api.vantel.example/projects//maintenance"));

        // Changes the shared configuration while urls already holds its table. In the callback, =
        // becomes %3D, & becomes %26 and the percent sign of %3A becomes %25, giving %253A, while
        // the colon, slashes and question mark stay as they are.
        VApplication::instance().configManager()->initConfigurationValues(
            {{"callback_url", "https://cb.example/r?a=1&b=%3A"}, {"auth_fields", "email"}},
            {{"check_update_interval", 60000}, {"cdn_block_size", 1}, {"cdn_network_timeout", 1}, {"cdn_try_load_count", 1}});
        urls.setProjectId(QStringLiteral("lp"), QStringLiteral("abc"), QString(), 0);
        // The callback goes in as one query value; the fields come after the unfilled placeholders.
        QCOMPARE(urls.steamLoginUrl(),
                 QStringLiteral("https://auth.vantel.example/api/social/steam/cross_auth?projectId=lp"
                                "&login_url=https://cb.example/r?a%3D1%26b%3D%253A&app_id=%3&session_ticket=%4&fields=email"));
        // The fields are appended behind %3 and %4, so the numbers that the caller fills stay the
        // same with or without them.
        QVERIFY(urls.mailruLoginUrl().endsWith(QLatin1String("&uid=%3&hash=%4&fields=email")));
    }

    // Covers the second stage: fillUrl() on a getter's result gives its first value to the lowest
    // number still open, here %2, and not to %1.
    void callerFillsTheRest()
    {
        UrlsManager urls;
        QVERIFY(urls.init(BuiltInTable));
        urls.setProjectId(QStringLiteral("lp"), QStringLiteral("abc"), QString(), 0);
        QCOMPARE(UrlsManager::fillUrl(urls.gamesListUrl(), {QStringLiteral("en"), QStringLiteral("h.p.s"), QStringLiteral("windows")}),
                 QStringLiteral("https://launcher-api.vantel.example/projects/abc/games?locale=en&jwt=h.p.s&platform=windows"));
        // The expected text is the getter's own result with %3 swapped for the encoded state, so
        // only the encoding of s&t=1 is under test.
        QCOMPARE(UrlsManager::fillUrl(urls.oauthLoginUrl(), {QStringLiteral("s&t=1")}),
                 urls.oauthLoginUrl().replace(QLatin1String("%3"), QLatin1String("s%26t%3D1")));
    }

    // Values go to the distinct placeholder numbers in ascending order, wherever these stand in
    // the template, and are encoded by the part of the URL they land in.
    void fillUrl_data()
    {
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");

        QTest::newRow("lowest number first") << QStringLiteral("https://h/p?a=%2&b=%1") << QStringList{"A", "B"}
                                             << QStringLiteral("https://h/p?a=B&b=A");
        // The lowest number present is %3, so it takes x; %4 gets no value and stays for a later
        // call.
        QTest::newRow("lowest remaining, not first") << QStringLiteral("https://h/p?a=%3&b=%4") << QStringList{"x"}
                                                     << QStringLiteral("https://h/p?a=x&b=%4");
        // One value serves every occurrence of its number: a fills both %1, and b goes on to %2.
        QTest::newRow("repeated placeholder") << QStringLiteral("https://h/%1/%1?q=%2") << QStringList{"a", "b"}
                                              << QStringLiteral("https://h/a/a?q=b");
        // Filling is a single pass: the %2 that arrives inside the first value stays as text, and
        // v goes only to the template's own %2.
        QTest::newRow("inserted text is not filled again") << QStringLiteral("https://%1.h/p?a=%2") << QStringList{"x%2", "v"}
                                                           << QStringLiteral("https://x%2.h/p?a=v");
        // A percent sign with two digits or hex characters after it, as in %3A, %2F or %10, is
        // left alone; only %1 takes the value.
        QTest::newRow("percent escapes are not placeholders")
            << QStringLiteral("https://h/cb?u=https%3A%2F%2Fx&p=%1&n=%10") << QStringList{"v"}
            << QStringLiteral("https://h/cb?u=https%3A%2F%2Fx&p=v&n=%10");
        // Characters that would end or split a query value are escaped, & to %26, = to %3D, # to
        // %23 and + to %2B, while a question mark may stay. A literal percent sign becomes %25.
        QTest::newRow("query values encoded")
            << QStringLiteral("https://h/p?a=%1&b=%2") << QStringList{"a&b=c?d", "50% #1+2 x"}
            << QStringLiteral("https://h/p?a=a%26b%3Dc?d&b=50%25%20%231%2B2%20x");
        QTest::newRow("query keeps URL characters") << QStringLiteral("https://h/p?cb=%1") << QStringList{"https://u@x:8/a"}
                                                    << QStringLiteral("https://h/p?cb=https://u@x:8/a");
        // Non-ASCII text is escaped byte by byte in UTF-8, in path and query alike: ü is the two
        // bytes C3 BC.
        QTest::newRow("non-ASCII") << QStringLiteral("https://h/s/%1?q=%2") << QStringList{"ü", "Привет"}
                                   << QStringLiteral("https://h/s/%C3%BC?q=%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82");
        // The slash becomes %2F and the question mark %3F, so ../x?y remains one segment between a
        // and b; the dots are not escaped.
        QTest::newRow("path value cannot add segments") << QStringLiteral("https://h/a/%1/b") << QStringList{"../x?y"}
                                                        << QStringLiteral("https://h/a/..%2Fx%3Fy/b");
        QTest::newRow("fragment counts as query") << QStringLiteral("https://h/p#k=%1") << QStringList{"a b"}
                                                  << QStringLiteral("https://h/p#k=a%20b");
        QTest::newRow("no values") << QStringLiteral("https://h/%1") << QStringList() << QStringLiteral("https://h/%1");
        QTest::newRow("empty template") << QString() << QStringList{"x"} << QString();
        // Only a scheme at the start ends in "://"; one inside a query value does not make the text
        // before it a host.
        QTest::newRow("URL inside the query") << QStringLiteral("/login?user=%1&return=https://site/cb")
                                              << QStringList{"a&admin=1"}
                                              << QStringLiteral("/login?user=a%26admin%3D1&return=https://site/cb");
        QTest::newRow("relative path") << QStringLiteral("/users/%1?next=x://y") << QStringList{"a/b?c"}
                                       << QStringLiteral("/users/a%2Fb%3Fc?next=x://y");
        // A scheme must begin with a letter, so the text before this "://" does not count as one
        // and the value is encoded as a path segment.
        QTest::newRow("not a scheme") << QStringLiteral("1http://h/%1") << QStringList{"a/b"}
                                      << QStringLiteral("1http://h/a%2Fb");
    }

    // A getter fills the lowest placeholders and the caller the rest: a value that lands right after
    // a placeholder left for the caller, also across empty values, must not hide it.
    void twoStageFill_data()
    {
        // The column first holds what a getter would fill and second what its caller adds. The
        // result is compared decoded, so a row does not fix how the two values are kept apart in
        // between.
        QTest::addColumn<QString>("urlTemplate");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QString>("decodedQuery");
        // Plain insertion would give x=%2A, which reads as an escaped asterisk, and the second
        // call would find no placeholder for B.
        QTest::newRow("hex letter") << QStringLiteral("https://h/p?x=%2%1") << QStringList{"A"} << QStringList{"B"} << "x=BA";
        // The same clash with a digit: %2 followed by 5 would read as %25, an escaped percent
        // sign.
        QTest::newRow("digit") << QStringLiteral("https://h/p?x=%2%1") << QStringList{"5"} << QStringList{"B"} << "x=B5";
        QTest::newRow("not hex") << QStringLiteral("https://h/p?x=%2%1") << QStringList{"G"} << QStringList{"B"} << "x=BG";
        QTest::newRow("apart") << QStringLiteral("https://h/p?x=%2-%1") << QStringList{"A"} << QStringList{"B"} << "x=B-A";
        // Here %2 followed by f would read as an escaped slash. The query is the bare q, so
        // twoStageFill() checks the path of this row separately.
        QTest::newRow("in the path") << QStringLiteral("https://h/%2%1?q") << QStringList{"f"} << QStringList{"e"} << "q";
        // The empty value for %2 vanishes and brings B right behind %3, where %3B would read as an
        // escaped semicolon.
        QTest::newRow("empty value between") << QStringLiteral("https://h/p?x=%3%2%1") << QStringList{"B", ""}
                                             << QStringList{"v"} << "x=vB";
        QTest::newRow("empty value first") << QStringLiteral("https://h/p?x=%3%1%2") << QStringList{"", "A"}
                                           << QStringList{"v"} << "x=vA";
        QTest::newRow("only empty values") << QStringLiteral("https://h/p?x=%3%2%1") << QStringList{"", ""}
                                           << QStringList{"v"} << "x=v";
        // The first call leaves %4 and %3 in front of C. The second empties %3 and puts D into %4,
        // giving DC.
        QTest::newRow("two left, one empty") << QStringLiteral("https://h/p?x=%4%3%2%1") << QStringList{"C", ""}
                                             << QStringList{"", "D"} << "x=DC";
        QTest::newRow("empty caller value") << QStringLiteral("https://h/p?x=%3%2%1&y=1") << QStringList{"E", ""}
                                            << QStringList{""} << "x=E&y=1";
    }

    // Runs fillUrl() twice, as a getter and its caller do, and reads the result back through QUrl.
    void twoStageFill()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, decodedQuery);
        const QString half = UrlsManager::fillUrl(urlTemplate, first);
        // Strict mode rejects malformed input instead of repairing it, so a stray percent sign
        // left by the two passes makes the URL invalid.
        const QUrl url(UrlsManager::fillUrl(half, second), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(half));
        QCOMPARE(url.query(QUrl::FullyDecoded), decodedQuery);
        // Only the "in the path" row has this text in its template; the second call's e must come
        // out before the first call's f.
        if (urlTemplate.contains(QLatin1String("/%2%1")))
            QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("/ef"));
    }

    void fillUrl()
    {
        QFETCH(QString, urlTemplate);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QCOMPARE(UrlsManager::fillUrl(urlTemplate, values), expected);
    }

    // More values than placeholders is not fatal: a fills %1, b is dropped and a warning gives
    // both counts.
    void fillUrlWarnsAboutSurplusValues()
    {
        // Has to come before the call. It also makes the test fail if the warning is never logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("fillUrl: 2 values for 1 placeholders")));
        QCOMPARE(UrlsManager::fillUrl(QStringLiteral("https://h/%1"), {"a", "b"}), QStringLiteral("https://h/a"));
    }

    // Each row is a file that init() must refuse, with a piece of the critical message it logs. An
    // object without entries is refused too, although it is valid JSON.
    void badTableKeepsTheCurrentOne_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Can't open");
        QTest::newRow("empty object") << QByteArray("{}") << QStringLiteral("Input json file is empty. Abort!");
        QTest::newRow("not JSON") << QByteArray("{\"login_url\": ") << QStringLiteral("is not JSON");
        QTest::newRow("array") << QByteArray("[\"x\"]") << QStringLiteral("does not hold a JSON object");
    }

    // A failed init() must leave the table loaded earlier in use, so the same getter is read
    // before and after it.
    void badTableKeepsTheCurrentOne()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        UrlsManager urls;
        QVERIFY(urls.init(BuiltInTable));
        const QString before = urls.meInfoUrl();
        QVERIFY(!before.isEmpty());
        // Tests for null, not for empty, since only the "missing" row has a null array. That row
        // deletes urls.json, because a file left by another test would be loaded instead.
        if (!content.isNull())
            QVERIFY(ZivivodeTest::writeFile(QStringLiteral("urls.json"), content));
        else
            QFile::remove(QStringLiteral("urls.json"));

        // The text is escaped because it is a literal and contains dots, which a regular
        // expression would take as wildcards.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QRegularExpression::escape(message)));
        QVERIFY(!urls.init(QStringLiteral("urls.json")));
        QCOMPARE(urls.meInfoUrl(), before);
    }

    void replacementTable()
    {
        // Mixes a usable entry, a number where a string is expected and a template with two
        // placeholders, and leaves out the other keys.
        const QJsonObject table{{"me_info_url", "http://127.0.0.1:8080/api/users/me"},
                                {"login_url", 5},
                                {"check_game_access_url", "http://127.0.0.1:8080/access/%1/%2"}};
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("urls.json"), QJsonDocument(table).toJson()));
        UrlsManager urls;
        // One bad entry costs only itself: init() logs a warning, still returns true, and
        // loginUrl() reads as empty.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"login_url\" is not a string")));
        QVERIFY(urls.init(QStringLiteral("urls.json")));
        QCOMPARE(urls.meInfoUrl(), QStringLiteral("http://127.0.0.1:8080/api/users/me"));
        QVERIFY(urls.loginUrl().isEmpty());
        // A key that the loaded table does not have gives an empty URL too.
        QVERIFY(urls.validateJWTUrl().isEmpty());

        VantelSDK::SDKSettings *settings = VApplication::instance().settingsManager();
        settings->setUserId(QStringLiteral("u1"));
        settings->setExternalUserId(QString());
        // With no external user id, the user id u1 fills both placeholders; once one is set it
        // takes the second, with its space written as %20.
        QCOMPARE(urls.gameAccessUrl(), QStringLiteral("http://127.0.0.1:8080/access/u1/u1"));
        settings->setExternalUserId(QStringLiteral("ext 2"));
        QCOMPARE(urls.gameAccessUrl(), QStringLiteral("http://127.0.0.1:8080/access/u1/ext%202"));
    }

    // A host from the deployment settings replaces the launcher API host in the loaded table,
    // while the URLs on the auth host stay as they were.
    void deploymentMovesServiceHosts()
    {
        const QString key = QStringLiteral("launcher_api_host");
        DeploymentSettings::setValue(key, QStringLiteral("127.0.0.1:8443"));
        UrlsManager urls;
        // The result is kept and checked later, because a failing QVERIFY returns at once and
        // would leave the changed host in the settings for whatever runs next.
        const bool loaded = urls.init(BuiltInTable);
        DeploymentSettings::setValue(key, DeploymentSettings::defaultValue(key));
        QVERIFY(loaded);
        urls.setProjectId(QString(), QStringLiteral("abc"), QString(), 0);
        // The setting is back at its default by now, yet the URL has the changed host: it was put
        // in during init(), not when the getter is called.
        QCOMPARE(urls.projectLocalesUrl(), QStringLiteral("https://127.0.0.1:8443/projects/abc"));
        QCOMPARE(urls.meInfoUrl(), QStringLiteral("https://auth.vantel.example/api/users/me"));
    }
};

// Creates a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUrlsManager)
#include "tst_urlsmanager.moc"
