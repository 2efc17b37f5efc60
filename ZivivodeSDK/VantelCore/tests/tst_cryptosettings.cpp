/*
 * Checks a settings store that keeps its values on disk as enciphered JSON. The openssl() helper
 * stands on the other side: with true it deciphers what a store wrote, with false it enciphers a
 * file for a store to read. Stores live in inner scopes where their file is read or reopened
 * afterwards, so that they are destroyed first. Every test uses file names of its own in
 * configFolder(), so none sees values left by another.
 */
#include "crypto/cryptosettings.h"
#include "cryptotestutils.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::CryptoSettings;
using CryptoTest::configFolder;
using CryptoTest::openssl;

class TestCryptoSettings : public QObject
{
    Q_OBJECT

private slots:
    // There is no sync() here, so the values must reach the file when the store goes out of scope.
    // They are set out of order and come out sorted, and the group becomes part of a flat key,
    // "group/key", instead of a nested object.
    void writtenFileMatchesReferenceCipher()
    {
        {
            CryptoSettings store("UserSettings");
            store.setValue("name", "Ivan");
            store.setValue("flag", true);
            store.setValue("count", 42);
            store.setValue("list", QStringList{"a", "b"});
            store.beginGroup("group");
            store.setValue("key", "v");
            store.endGroup();
        }
        const QByteArray file = ZivivodeTest::readFile(configFolder() + "UserSettings");
        bool ok = false;
        const QByteArray plain = openssl(true, file, &ok);
        QVERIFY(ok);
        QCOMPARE(plain, QByteArray(R"({
    "count": 42,
    "flag": true,
    "group/key": "v",
    "list": [
        "a",
        "b"
    ],
    "name": "Ivan"
}
)"));
        // No header, no padding: the file is as long as its text.
        QCOMPARE(file.size(), plain.size());
    }

    // The text is compact and nested, unlike what a store writes, so reading must not depend on
    // the layout. The object under "map" comes back as one map value.
    void referenceFileReadsBack()
    {
        bool ok = false;
        const QByteArray cipher = openssl(false, R"({"text": "Привет", "on": false, "n": 3.5, "map": {"a": 1}})", &ok);
        QVERIFY(ok);
        QVERIFY(ZivivodeTest::writeFile(configFolder() + "External", cipher));
        CryptoSettings store("External");
        QCOMPARE(store.value("text").toString(), QString("Привет"));
        QCOMPARE(store.value("on").toBool(), false);
        QCOMPARE(store.value("n").toDouble(), 3.5);
        QCOMPARE(store.value("map").toMap().value("a").toInt(), 1);
        QCOMPARE(store.status(), QSettings::NoError);
    }

    void roundTripAndEmptyFile()
    {
        {
            CryptoSettings store("RoundTrip");
            store.setValue("12.eu.play_time", 3600);
            store.setValue("last", "2024-01-01");
        }
        {
            // The dots in "12.eu.play_time" do not split it: two values were set, so exactly two
            // keys are found.
            CryptoSettings store("RoundTrip");
            QCOMPARE(store.allKeys().size(), 2);
            QCOMPARE(store.value("12.eu.play_time").toInt(), 3600);
            QCOMPARE(store.value("last").toString(), QString("2024-01-01"));
        }
        QVERIFY(ZivivodeTest::writeFile(configFolder() + "Empty", QByteArray()));
        // A file of zero bytes counts as a store without values, not as a broken one, so there is
        // no error and no ".bad" copy.
        CryptoSettings empty("Empty");
        QVERIFY(empty.allKeys().isEmpty());
        QCOMPARE(empty.status(), QSettings::NoError);
        QVERIFY(!QFile::exists(configFolder() + "Empty.bad"));
    }

    void manyStoresKeepPersisting()
    {
        // More stores than QSettings has custom format slots (16).
        for (int i = 0; i < 24; ++i) {
            CryptoSettings store(QString("user%1").arg(i));
            store.setValue("index", i);
            store.sync();
            QCOMPARE(store.status(), QSettings::NoError);
        }
        // Read back through the helper, so the values are proved to be on disk. The default of -1
        // tells a missing "index" from the 0 stored for user0.
        for (int i = 0; i < 24; ++i) {
            bool ok = false;
            const QByteArray plain = openssl(true, ZivivodeTest::readFile(configFolder() + QString("user%1").arg(i)), &ok);
            QVERIFY(ok);
            QCOMPARE(QJsonDocument::fromJson(plain).object().value("index").toInt(-1), i);
        }
    }

    void unreadableFileIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        bool ok = false;
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a settings file \xff", 24);
        // Without a header there is nothing to reject a wrong key: deciphering yields noise, which
        // then fails as JSON.
        QTest::newRow("other key") << openssl(false, R"({"a": 1})", &ok, QByteArray(32, 'a'));
        // This one deciphers to valid JSON, but an array has no keys to offer.
        QTest::newRow("not an object") << openssl(false, "[1, 2, 3]\n", &ok);
    }
    void unreadableFileIsKept()
    {
        QFETCH(QByteArray, content);
        // Each row gets its own file, for instance "Broken-other-key", so one row's ".bad" copy
        // cannot satisfy another.
        const QString name = QString("Broken-%1").arg(QTest::currentDataTag()).replace(' ', '-');
        const QString path = configFolder() + name;
        QVERIFY(ZivivodeTest::writeFile(path, content));
        // Opening without writing must leave the broken file in place, so the second round meets
        // the same content and reports the same error.
        for (int round = 0; round < 2; ++round) {
            CryptoSettings store(name);
            QVERIFY(store.allKeys().isEmpty());
            // The caller learns that the stored values were set aside.
            QCOMPARE(store.status(), QSettings::FormatError);
        }
        {
            // The error stays with this store even after a successful write; only the store opened
            // afterwards reports NoError.
            CryptoSettings store(name);
            store.setValue("fresh", 1);
            store.sync();
            QCOMPARE(store.status(), QSettings::FormatError);
        }
        // The store starts over, and the old bytes are kept once beside it.
        QCOMPARE(ZivivodeTest::readFile(path + ".bad"), content);
        // Three stores met the broken content, yet there is a single copy of it.
        QVERIFY(!QFile::exists(path + ".bad.1"));
        CryptoSettings reopened(name);
        QCOMPARE(reopened.value("fresh").toInt(), 1);
        QCOMPARE(reopened.status(), QSettings::NoError);
    }
};

QTEST_GUILESS_MAIN(TestCryptoSettings)
#include "tst_cryptosettings.moc"
