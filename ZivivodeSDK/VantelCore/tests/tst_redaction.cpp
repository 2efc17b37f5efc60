#include "logging/redaction.h"

#include <QtTest>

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
    }

    void redacts()
    {
        QFETCH(QString, input);
        QFETCH(QString, secret);
        const QString output = VantelSDK::redactSecrets(input);
        QVERIFY2(!output.contains(secret), qPrintable(output));
        QVERIFY(output.contains(QLatin1String("***")));
    }

    void keepsOrdinaryText()
    {
        const QString text = QStringLiteral("GET https://h/projects/7/news?limit=10&locale=en_US answered 200 in 12 ms");
        QCOMPARE(VantelSDK::redactSecrets(text), text);
    }
};

QTEST_GUILESS_MAIN(TestRedaction)
#include "tst_redaction.moc"
