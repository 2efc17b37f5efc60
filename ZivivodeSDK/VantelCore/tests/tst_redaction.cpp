#include "logging/redaction.h"
#include "logstatementtexts.h"

#include <QtTest>

namespace {

// What a log statement writes for `write`.
template<typename Write>
QString debugText(Write write)
{
    QString text;
    write(QDebug(&text));
    return text.trimmed();
}

} // namespace

class TestRedaction : public QObject
{
    Q_OBJECT

private slots:
    void redacts_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("secret");

        const QString jwt = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjMifQ.c2lnbmF0dXJl");
        QTest::newRow("bearer header") << QStringLiteral("Authorization: Bearer abc.def-123") << QStringLiteral("abc.def-123");
        QTest::newRow("bearer text") << QStringLiteral("token is Bearer s3cr3tT0ken now") << QStringLiteral("s3cr3tT0ken");
        QTest::newRow("jwt in query") << QStringLiteral("GET https://h/games?locale=en&jwt=%1&platform=w").arg(jwt) << jwt;
        QTest::newRow("bare jwt") << QStringLiteral("claims of %1 parsed").arg(jwt) << jwt;
        QTest::newRow("json password") << QStringLiteral("{\"login\":\"a@b.c\",\"password\":\"hunter\\\"2\"}") << QStringLiteral("hunter");
        QTest::newRow("json access token") << QStringLiteral("{\"access_token\": \"tok-987\", \"expires\": 5}") << QStringLiteral("tok-987");
        QTest::newRow("form body") << QStringLiteral("grant_type=refresh_token&refresh_token=rt-555&client_id=3") << QStringLiteral("rt-555");
        QTest::newRow("session ticket") << QStringLiteral("cross_auth?app_id=1&session_ticket=14000000AB") << QStringLiteral("14000000AB");
        QTest::newRow("ticket") << QStringLiteral("GET https://h/login?ticket=ST-4711-abc&lang=en") << QStringLiteral("ST-4711-abc");
        QTest::newRow("mail.ru hash") << QStringLiteral("GET https://h/api/social/mailru/cross_auth?uid=42&hash=mr-h4sh-77") << QStringLiteral("mr-h4sh-77");
        QTest::newRow("authorization code") << QStringLiteral("http://localhost:4711/?code=c0de-X1&state=abc") << QStringLiteral("c0de-X1");
        QTest::newRow("access key") << QStringLiteral("https://h/api/social/3/login_redirect?projectId=2&access_key=ak-9f8e7d") << QStringLiteral("ak-9f8e7d");
        QTest::newRow("game key in json") << QStringLiteral("{\"digital_content_sku\":\"pack\",\"key\":\"ABCD-1234\"}") << QStringLiteral("ABCD-1234");
        QTest::newRow("auth token in json") << QStringLiteral("{\n    \"auth_token\": \"ak-5c4b3a\",\n    \"client\": \"zivivode\"\n}") << QStringLiteral("ak-5c4b3a");
        QTest::newRow("access key in path") << QStringLiteral("Reply(https://h/api/users/by_access_key/ak-1f2e3d/relationships?type=friends)") << QStringLiteral("ak-1f2e3d");
        QTest::newRow("sentry header") << QStringLiteral("X-Sentry-Auth: Sentry sentry_key=k1, sentry_secret=s1") << QStringLiteral("s1");

        // Forms that log statements write.
        QTest::newRow("list in a streamed map")
            << debugText([](QDebug d) { d << QVariantMap{{"access_token", QVariantList{"at-1", "at-2"}}, {"user", 5}}; })
            << QStringLiteral("at-2");
        QTest::newRow("list in a list in a streamed hash")
            << debugText([](QDebug d) { d << QVariantHash{{"api_key", QVariantList{QVariantList{"ak-(1"}, "ak-2"}}}; })
            << QStringLiteral("ak-(1");
        QTest::newRow("map in a streamed map")
            << debugText([](QDebug d) { d << QVariantMap{{"secret", QVariantMap{{"seed", "sd-77"}}}}; }) << QStringLiteral("sd-77");
        QTest::newRow("string list in a streamed map")
            << debugText([](QDebug d) { d << QMap<QString, QStringList>{{"session_ticket", {"st-1", "st-2"}}}; })
            << QStringLiteral("st-1");
        QTest::newRow("json array and object")
            << QStringLiteral("{\"jwt\":[\"jw-1\",\"jw-2\"],\"secret\":{\"seed\":\"sd-5\"}}") << QStringLiteral("jw-2");
        QTest::newRow("json body quoted by QDebug")
            << debugText([](QDebug d) { d << QByteArray("{\"access_token\":\"at-33\",\"expires_in\":60}"); }) << QStringLiteral("at-33");
        QTest::newRow("indented json body quoted by QDebug")
            << debugText([](QDebug d) { d << QStringLiteral("{\n    \"password\": \"pw\\\"34\"\n}"); }) << QStringLiteral("34");
        QTest::newRow("number in a json body quoted by QDebug")
            << debugText([](QDebug d) { d << QByteArray("{\"otp\":98765416}"); }) << QStringLiteral("98765416");
        QTest::newRow("name and value quoted by QDebug inside a quoted text")
            << debugText([](QDebug d) { d << QStringLiteral("reply \"refresh_token\" \"rt-35\""); }) << QStringLiteral("rt-35");
        QTest::newRow("json inside a json string")
            << QStringLiteral("{\"state\":\"{\\\"refresh_token\\\":\\\"rt-36\\\"}\"}") << QStringLiteral("rt-36");
        QTest::newRow("name and value as two unquoted items")
            << debugText([](QDebug d) { d.noquote() << "token" << QStringLiteral("tk-37") << "for" << QStringLiteral("u1"); })
            << QStringLiteral("tk-37");
        QTest::newRow("password as two unquoted items")
            << debugText([](QDebug d) { d.noquote() << "password" << QStringLiteral("hunter2"); }) << QStringLiteral("hunter2");
        QTest::newRow("value that begins with a brace") << QStringLiteral("password=}x9 sent") << QStringLiteral("x9");
        QTest::newRow("value with a bracket inside") << QStringLiteral("{password=ab]cd}") << QStringLiteral("cd");
        QTest::newRow("quoted value that runs past its quote") << QStringLiteral("password=\"ab\"cd kept") << QStringLiteral("cd");
        QTest::newRow("sign-in key of a login_url")
            << QStringLiteral("https://h/social/vk?projectId=2&login_url=http%3A%2F%2Flocalhost%3A4711%2FQk7fZ0aLmP3xR9sT2vW5yB8n")
            << QStringLiteral("Qk7fZ0aLmP3xR9sT2vW5yB8n");
        QTest::newRow("sign-in key of a decoded login_url")
            << QStringLiteral("login_url=http://localhost:4711/Qk7fZ0aLmP3xR9sT2vW5yB8n") << QStringLiteral("Qk7fZ0aLmP3xR9sT2vW5yB8n");
        QTest::newRow("password as two unquoted items, an ordinary word")
            << debugText([](QDebug d) { d.noquote() << "password" << QStringLiteral("sunshine"); }) << QStringLiteral("sunshine");
        QTest::newRow("password and an ordinary word after a tab") << QStringLiteral("password\tsunshine") << QStringLiteral("sunshine");
        QTest::newRow("password of several words") << QStringLiteral("password=my secret phrase") << QStringLiteral("phrase");
        QTest::newRow("password in a streamed pair")
            << debugText([](QDebug d) { d << qMakePair(QStringLiteral("password"), QStringLiteral("sunshine")); })
            << QStringLiteral("sunshine");
        QTest::newRow("number in a streamed pair")
            << debugText([](QDebug d) { d << qMakePair(QStringLiteral("otp"), 98765416); }) << QStringLiteral("98765416");
        QTest::newRow("user and password of a URL")
            << QStringLiteral("proxy http://bob:hunter2@127.0.0.1:3128 refused") << QStringLiteral("bob:hunter2");
        QTest::newRow("api key header") << QStringLiteral("X-Api-Key: ak-71e3") << QStringLiteral("ak-71e3");
        QTest::newRow("private key") << QStringLiteral("private_key=pk-5d2c") << QStringLiteral("pk-5d2c");
        QTest::newRow("value that begins with a bracket and a parenthesis") << QStringLiteral("password=])x7 sent") << QStringLiteral("x7");
        QTest::newRow("value that begins with a brace and a parenthesis") << QStringLiteral("{\"password\": })x6}") << QStringLiteral("x6");
        QTest::newRow("oauth state")
            << QStringLiteral("https://h/api/oauth2/social/google/login_redirect?client_id=7&response_type=code&state=Ab3dE6gH9jK1"
                              "&redirect_uri=http%3A%2F%2Flocalhost%3A4711&scope=offline")
            << QStringLiteral("Ab3dE6gH9jK1");

        // Any run of blanks stands between a name and its value.
        QTest::newRow("password after two blanks") << QStringLiteral("password  sunshine") << QStringLiteral("sunshine");
        QTest::newRow("password after a line break") << QStringLiteral("password\nsunshine") << QStringLiteral("sunshine");
        QTest::newRow("token after two blanks") << QStringLiteral("token  tk-38 for u1") << QStringLiteral("tk-38");
        QTest::newRow("token after a line break and a tab") << QStringLiteral("token\n\ttk-39") << QStringLiteral("tk-39");
        QTest::newRow("quoted value after a line break") << QStringLiteral("\"password\"\n\"pw-40\"") << QStringLiteral("pw-40");
        // A name repeated before the value belongs to the value.
        QTest::newRow("repeated name") << QStringLiteral("password=password=])secret") << QStringLiteral("])secret");
        QTest::newRow("repeated names with blanks and a colon") << QStringLiteral("password = token: ])x8 sent") << QStringLiteral("x8");
        QTest::newRow("passphrase after a colon") << QStringLiteral("Password: correct horse battery staple") << QStringLiteral("staple");
        // "key" after a word of a sentence: names of two words, and values that hold a digit.
        QTest::newRow("game key after a colon") << QStringLiteral("Game key: ABCD-1234") << QStringLiteral("ABCD-1234");
        QTest::newRow("api key as two items") << QStringLiteral("API key ak-72e4 refused") << QStringLiteral("ak-72e4");
        QTest::newRow("key streamed after a word")
            << debugText([](QDebug d) { d << "Redeeming key" << QStringLiteral("EFGH-5678"); }) << QStringLiteral("EFGH-5678");
        // Only a sentence after a name and a colon is text; a single word is a value.
        QTest::newRow("token of letters after a colon") << QStringLiteral("token: qwfpgjluyarstdhn") << QStringLiteral("qwfpgjluyarstdhn");
        // Closing brackets inside a value, before more of it: they belong to the value.
        QTest::newRow("name inside a value, then a bracket and a parenthesis")
            << QStringLiteral("new_password=a%b_password=])secret") << QStringLiteral("secret");
        QTest::newRow("name after a colon inside a value") << QStringLiteral("password=x:y_password=])secret") << QStringLiteral("secret");
        QTest::newRow("name inside a value, then a brace and a parenthesis")
            << QStringLiteral("password=a%b_password=})secret") << QStringLiteral("secret");
        QTest::newRow("bracket and parenthesis inside a value") << QStringLiteral("password=a])secret") << QStringLiteral("secret");
        QTest::newRow("brackets and parentheses inside a token") << QStringLiteral("token=tk])}])x41") << QStringLiteral("x41");
        QTest::newRow("bracket and parenthesis inside a json value")
            << QStringLiteral("{\"password\": a])x42}") << QStringLiteral("x42");
        QTest::newRow("bracket and parenthesis inside a header value") << QStringLiteral("api_key: k1])x43") << QStringLiteral("x43");
        QTest::newRow("bracket and parenthesis inside a passphrase")
            << QStringLiteral("password: correct])x44 horse") << QStringLiteral("x44");
        QTest::newRow("bracket and parenthesis inside a query value")
            << QStringLiteral("GET https://h/a?session_ticket=14])x45&lang=en") << QStringLiteral("x45");
    }

    void redacts()
    {
        QFETCH(QString, input);
        QFETCH(QString, secret);
        const QString output = VantelSDK::redactSecrets(input);
        QVERIFY2(!output.contains(secret), qPrintable(output));
        QVERIFY(output.contains(QLatin1String("***")));
    }

    // Only the value goes: the text around it, and the line's other fields, stay.
    void masksOnlyTheValue_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("password field and a sentence in the next field")
            << QStringLiteral("user\tu1\tpassword sunshine\tpassword is wrong") << QStringLiteral("user\tu1\tpassword ***\tpassword is wrong");
        QTest::newRow("token after two blanks") << QStringLiteral("token  tk-37 for u1") << QStringLiteral("token  *** for u1");
        QTest::newRow("repeated name") << QStringLiteral("password=password=])secret sent") << QStringLiteral("password=*** sent");
        QTest::newRow("parameter after a question mark in a value")
            << QStringLiteral("token=a%2Fb?password=])secret") << QStringLiteral("token=***?password=***");
        QTest::newRow("passphrase up to a separator")
            << QStringLiteral("Password: correct horse battery staple, user u1") << QStringLiteral("Password: ***, user u1");
        QTest::newRow("password that is not a word, then text")
            << QStringLiteral("password: Hunter2 is wrong") << QStringLiteral("password: *** is wrong");
        QTest::newRow("value on the next line") << QStringLiteral("password:\n  sunshine\nnext") << QStringLiteral("password:\n  ***\nnext");
        QTest::newRow("game key in a sentence")
            << QStringLiteral("Game key: ABCD-1234 redeemed") << QStringLiteral("Game key: *** redeemed");
        QTest::newRow("name inside a value") << QStringLiteral("new_password=a%b_password=])secret sent")
                                             << QStringLiteral("new_password=*** sent");
        QTest::newRow("closing brackets at the end of a value")
            << QStringLiteral("(password=a]) [token=b}] next") << QStringLiteral("(password=***]) [token=***}] next");
    }

    void masksOnlyTheValue()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(VantelSDK::redactSecrets(input), output);
    }

    // Text that only holds a secret name, and structure around masked values, stay as they are.
    void keepsOrdinaryText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("url") << QStringLiteral("GET https://h/projects/7/news?limit=10&locale=en_US answered 200 in 12 ms");
        QTest::newRow("secret name in a sentence") << QStringLiteral("Token is invalid: the access token was refused.");
        QTest::newRow("secret name before a capitalised word") << QStringLiteral("The session ticket Expired");
        QTest::newRow("secret name before a number") << QStringLiteral("Key prefix: zivivode/Failed 2/; ticket at 140");
        QTest::newRow("secret name at the end") << QStringLiteral("Failed to refresh the token");
        QTest::newRow("name ending in key before a value") << QStringLiteral("hotkey F5 pressed");
        QTest::newRow("loopback address without a path") << QStringLiteral("redirect_uri=http%3A%2F%2Flocalhost%3A4711&scope=offline");
        QTest::newRow("loopback page not handed out") << QStringLiteral("GET http://localhost:4711/favicon.ico answered 404");
        QTest::newRow("password in a sentence") << QStringLiteral("Login or password is incorrect");
        QTest::newRow("password before a verb form") << QStringLiteral("The saved password changed; password missing");
        QTest::newRow("state in a sentence") << QStringLiteral("Connection state: connected, state Reading");
        QTest::newRow("e-mail address") << QStringLiteral("Signed in as demo@example.test via https://h/login");
        QTest::newRow("quoted json without secrets")
            << debugText([](QDebug d) { d << QByteArray("{\"user\":\"u-1\",\"list\":[1,2]}"); });
        // A secret's name used as a word of a sentence is followed by no value.
        QTest::newRow("password and two words") << QStringLiteral("password too short");
        QTest::newRow("capitalised password and two words") << QStringLiteral("Password reset requested");
        QTest::newRow("password manager") << QStringLiteral("The password manager is not available");
        QTest::newRow("one-time password and a verb")
            << QStringLiteral("The one-time password gave OAuth 2.0 tokens, but OAuth 2.0 is not configured");
        QTest::newRow("password at the start of a line of a sentence")
            << QStringLiteral("Sign-in failed:\npassword too short, try again");
        // Tokens, keys and tickets are generated: a sentence after such a name and a colon is text.
        QTest::newRow("name and an ordinary word after a colon") << QStringLiteral("setMerchantIdFromJwt: the token is not a readable JWT");
        QTest::newRow("jwt and an ordinary word after a colon") << QStringLiteral("Can't validate JWT: no answer within 30 s");
        // "key" and "hash" after a word of a sentence name something else.
        QTest::newRow("default key") << QStringLiteral("Using default key: logs_collector/");
        QTest::newRow("setting name streamed after key")
            << debugText([](QDebug d) { d << "Deployment key" << QStringLiteral("awsSecretAccessKey") << "is not a string"; });
        QTest::newRow("quoted name after key") << QStringLiteral("config.json: custom game page key \"news\" is not a game id; skipped");
    }

    void keepsOrdinaryText()
    {
        QFETCH(QString, text);
        QCOMPARE(VantelSDK::redactSecrets(text), text);
    }

    void readsLogTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("qml");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("streamed literals") << QStringLiteral("qCWarning(lc).noquote() << \"Cannot write\" << path\n  << \"now\";")
                                           << false << QStringList{"Cannot write", "now"};
        QTest::newRow("comments, strings and directives")
            << QStringLiteral("// qDebug() << \"a\";\n/* qWarning() << \"b\"; */ s = \"qInfo() << \\\"c\\\"\";\n"
                              "#define LOG(x) qDebug() << \"d\" \\\n  << x\nqInfo() << \"e\";")
            << false << QStringList{"e"};
        QTest::newRow("adjacent literals, escapes and a raw string")
            << QStringLiteral("int n = 1'000; char q = '\"'; qInfo() << \"a \" \"b\\tc\" << R\"x(raw \"d\")x\";") << false
            << QStringList{"a b\tc", "raw \"d\""};
        QTest::newRow("wrappers, groups and other calls")
            << QStringLiteral("qDebug() << QStringLiteral(\"one %1 two\").arg(map.value(\"token\")) + \" three\"\n"
                              "  << (ok ? \"four\" : tr(\"five\")) << [] { return \"six\"; }() << list[\"seven\"];")
            << false << QStringList{"one ", " two", " three", "four", "five"};
        QTest::newRow("printf format")
            << QStringLiteral("qCritical(\"Cannot write %s (%d%%)\", name, 5); qCDebug(lc, \"%1 key %2\");") << false
            << QStringList{"Cannot write ", " key "};
        QTest::newRow("fragments that name the value after them")
            << QStringLiteral("qCDebug(lc) << \"token:\" << t << \"access_token = \" + t\n"
                              "  << QStringLiteral(\"No token for sku: %1, page key \\\"%2\\\" unknown\");")
            << false << QStringList{"No token for ", ", page ", "\" unknown"};
        QTest::newRow("member functions of the same name") << QStringLiteral("logger.qDebug(\"a\"); p->qWarning(\"b\");") << false
                                                          << QStringList();
        QTest::newRow("console calls")
            << QStringLiteral("console.log(\"Error\", c.errorString()); console.warn('one ' + x + \"two\")\n"
                              "console.info(`three ${a + `x`} four`); log(\"five\")")
            << true << QStringList{"Error", "one ", "two", "three ", " four"};
    }

    void readsLogTexts()
    {
        QFETCH(QString, code);
        QFETCH(bool, qml);
        QFETCH(QStringList, texts);
        QStringList found;
        for (const auto &text :
             LogStatementTexts::ofCode(code, qml ? LogStatementTexts::Language::Qml : LogStatementTexts::Language::Cpp))
            found << text.text;
        QCOMPARE(found, texts);
    }

    // Every text that the launcher's own log statements write, read from the source tree at run
    // time (so the list is never stale), passes the masker unchanged: a secret's name in a message
    // is prose. Not only the texts that hold "password", "token" or "key" are checked: the masker
    // keys on more names ("JWT: no answer"). The values written between the texts are not part of
    // them, and a name that only introduces such a value ("token:" << token) is cut off the end of
    // its text (see logstatementtexts.h).
    void keepsTheLaunchersLogTexts()
    {
        static const QRegularExpression askedFor(QStringLiteral("password|token|key"), QRegularExpression::CaseInsensitiveOption);
        const QString root = qEnvironmentVariable("ZIVIVODE_SOURCE_DIR");
        for (const QString &folder : LogStatementTexts::sourceFolders())
            QVERIFY2(QDir(root).exists(folder), qPrintable(root + QLatin1Char('/') + folder));
        QStringList unreadable;
        const auto texts = LogStatementTexts::ofSourceTree(root, &unreadable);
        QCOMPARE(unreadable, QStringList());
        QVERIFY(!texts.isEmpty());
        QStringList changed;
        int named = 0;
        for (const auto &text : texts) {
            const QString masked = VantelSDK::redactSecrets(text.text);
            if (masked != text.text)
                changed << QStringLiteral("%1:%2: \"%3\" -> \"%4\"").arg(text.file).arg(text.line).arg(text.text, masked);
            if (text.text.contains(askedFor))
                ++named;
        }
        QVERIFY(named > 0);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestRedaction)
#include "tst_redaction.moc"
