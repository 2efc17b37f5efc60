/*
 * Checks how the deployment settings are built from built-in defaults and the "deployment" object
 * of a config file. load() reads the file and value() then answers by key, both without an
 * instance, so the result of one load() is still there when the next test starts. Each test
 * therefore calls load() before it asks for a value.
 */
#include "config/deploymentsettings.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::DeploymentSettings;

class TestDeploymentSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutConfigFile()
    {
        // A missing file is no error: load() succeeds and the defaults apply.
        QVERIFY(DeploymentSettings::load(QStringLiteral("missing/config.json")));
        QCOMPARE(DeploymentSettings::value(QStringLiteral("login_host")), QStringLiteral("auth.vantel.example"));
    }

    void configOverridesKnownStringKeysOnly()
    {
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), R"({
            "zivivode_project_id": "7",
            "deployment": {"login_host": "127.0.0.1:8080", "default_cdn_link": 5, "bogus": "x"}
        })"));
        QVERIFY(DeploymentSettings::load(QStringLiteral("config.json")));
        QCOMPARE(DeploymentSettings::value(QStringLiteral("login_host")), QStringLiteral("127.0.0.1:8080"));
        // A value of the wrong type keeps the default; an unknown key is ignored.
        QVERIFY(DeploymentSettings::value(QStringLiteral("default_cdn_link")).startsWith(QLatin1String("https://")));
        // An unknown key gives an empty string, even though the file supplied a value for it.
        QVERIFY(DeploymentSettings::value(QStringLiteral("bogus")).isEmpty());
    }

    void corruptConfigKeepsDefaults()
    {
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("bad.json"), "{ not json"));
        // A file that cannot be parsed makes load() fail, yet the defaults still answer. The host
        // set by the test before must be gone too.
        QVERIFY(!DeploymentSettings::load(QStringLiteral("bad.json")));
        QCOMPARE(DeploymentSettings::value(QStringLiteral("login_host")), QStringLiteral("auth.vantel.example"));
    }

    // A "deployment" entry of another type is not silently replaced by the built-in hosts.
    void deploymentThatIsNotAnObjectIsReported_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("array") << QByteArray(R"([{"login_host": "127.0.0.1:8080"}])");
        QTest::newRow("text") << QByteArray(R"("login_host=127.0.0.1:8080")");
        QTest::newRow("null") << QByteArray("null");
    }

    void deploymentThatIsNotAnObjectIsReported()
    {
        QFETCH(QByteArray, entry);
        // The entry is inserted as raw JSON, so the file as a whole parses and only the type of
        // "deployment" is wrong.
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), R"({"zivivode_project_id": "7", "deployment": )" + entry + "}"));
        // The expected warning must be announced before load(); if it does not come, Qt Test fails
        // the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^The \"deployment\" entry of config\\.json is not an object; the built-in hosts, keys and secrets are used$")));
        QVERIFY(!DeploymentSettings::load(QStringLiteral("config.json")));
        QCOMPARE(DeploymentSettings::value(QStringLiteral("login_host")), QStringLiteral("auth.vantel.example"));
    }
};

QTEST_GUILESS_MAIN(TestDeploymentSettings)
#include "tst_deploymentsettings.moc"
