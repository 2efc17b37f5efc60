#include "jwt/qjsonwebtoken.h"

#include "testjwt.h"

#include <QJsonObject>
#include <QtTest>

namespace {

QString b64(const QByteArray &text)
{
    return QString::fromLatin1(text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString token(const QByteArray &header, const QByteArray &payload, const QString &signature = QStringLiteral("c2ln"))
{
    return b64(header) + QLatin1Char('.') + b64(payload) + QLatin1Char('.') + signature;
}

const QByteArray HS256 = R"({"alg":"HS256","typ":"JWT"})";
const QByteArray Claims = R"({"sub":"u1"})";

} // namespace

class TestQJsonWebToken : public QObject
{
    Q_OBJECT

private slots:
    void freshObject()
    {
        QJsonWebToken jwt;
        QCOMPARE(jwt.payloadDocument().object(), QJsonObject());
        QVERIFY(jwt.payloadDocument().isObject());
        QCOMPARE(jwt.algorithmName(), QStringLiteral("HS256"));
        QCOMPARE(jwt.headerDocument().object(),
                 (QJsonObject{{QStringLiteral("typ"), QStringLiteral("JWT")}, {QStringLiteral("alg"), QStringLiteral("HS256")}}));
        QVERIFY(jwt.signature().isEmpty());
    }

    void parseToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("algorithm");
        QTest::addColumn<QByteArray>("signature");

        const QString good = token(HS256, Claims);
        QTest::newRow("minted, signature not checked") << ZivivodeTest::mintJwt({{QStringLiteral("sub"), QStringLiteral("u1")}}, "any")
                                                      << true << "u1" << "HS256" << QByteArray();
        QTest::newRow("wrong signature accepted") << token(HS256, Claims, QStringLiteral("AAAA")) << true << "u1" << "HS256"
                                                  << QByteArray::fromBase64("AAAA");
        QTest::newRow("two parts") << good.section(QLatin1Char('.'), 0, 1) << false << "" << "" << QByteArray();
        QTest::newRow("four parts") << good + QStringLiteral(".x") << false << "" << "" << QByteArray();
        QTest::newRow("empty") << QString() << false << "" << "" << QByteArray();
        QTest::newRow("HS384") << token(R"({"alg":"HS384"})", Claims) << true << "u1" << "HS384" << QByteArray("sig");
        QTest::newRow("hs512 lower case") << token(R"({"alg":"hs512"})", Claims) << true << "u1" << "hs512" << QByteArray("sig");
        QTest::newRow("RS256 refused") << token(R"({"alg":"RS256"})", Claims) << false << "" << "" << QByteArray();
        QTest::newRow("none refused") << token(R"({"alg":"none"})", Claims) << false << "" << "" << QByteArray();
        QTest::newRow("no alg") << token(R"({"typ":"JWT"})", Claims) << false << "" << "" << QByteArray();
        QTest::newRow("header not JSON") << token("{alg", Claims) << false << "" << "" << QByteArray();
        QTest::newRow("payload an array") << token(HS256, R"(["sub","u1"])") << false << "" << "" << QByteArray();
        QTest::newRow("payload not JSON") << token(HS256, "sub=u1") << false << "" << "" << QByteArray();
        // Base64url with its own alphabet ("-", "_") and no "=" padding.
        QTest::newRow("url alphabet, no padding")
            << token(HS256, R"({"sub":"??>>~~ \u00ff"})") << true << QString::fromUtf8("?\?>>~~ \u00ff") << "HS256"
            << QByteArray("sig");
        QTest::newRow("plain JSON parts") << QStringLiteral(R"({"alg":"HS256"}.{"sub":"u2"}.raw sig)") << true << "u2"
                                          << "HS256" << QByteArray("raw sig");
    }

    void parseToken()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, subject);
        QFETCH(QString, algorithm);
        QFETCH(QByteArray, signature);

        QJsonWebToken jwt;
        QVERIFY(jwt.parseToken(token(HS256, R"({"sub":"before"})")));
        const QJsonObject before = jwt.payloadDocument().object();
        QCOMPARE(jwt.parseToken(text), accepted);
        if (!accepted) {
            QCOMPARE(jwt.payloadDocument().object(), before);
            QCOMPARE(jwt.algorithmName(), QStringLiteral("HS256"));
            return;
        }
        QCOMPARE(jwt.payloadDocument().object().value(QStringLiteral("sub")).toString(), subject);
        QCOMPARE(jwt.algorithmName(), algorithm);
        if (!signature.isEmpty())
            QCOMPARE(jwt.signature(), signature);
        else
            QCOMPARE(jwt.signature().size(), 32); // the HMAC-SHA256 of a minted token
    }

    void algorithmNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("HS256") << "HS256" << true;
        QTest::newRow("Hs384") << "Hs384" << true;
        QTest::newRow("hs512") << "hs512" << true;
        QTest::newRow("HS1") << "HS1" << false;
        QTest::newRow("ES256") << "ES256" << false;
        QTest::newRow("empty") << "" << false;
    }

    void algorithmNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, supported);
        QCOMPARE(QJsonWebToken::isSupportedAlgorithm(name), supported);
        QJsonWebToken jwt;
        QCOMPARE(jwt.setAlgorithmName(name), supported);
        const QString expected = supported ? name : QStringLiteral("HS256");
        QCOMPARE(jwt.algorithmName(), expected);
        QCOMPARE(jwt.headerDocument().object().value(QStringLiteral("alg")).toString(), expected);
    }
};

QTEST_GUILESS_MAIN(TestQJsonWebToken)

#include "tst_qjsonwebtoken.moc"
