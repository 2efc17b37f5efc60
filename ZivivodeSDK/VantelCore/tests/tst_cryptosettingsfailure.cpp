#include "crypto/cryptosettings.h"
#include "cryptotestutils.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::CryptoSettings;

// Runs with OPENSSL_MODULES pointing at an empty folder: the legacy provider, and with it
// Blowfish, is missing, so every cipher call fails.
class TestCryptoSettingsFailure : public QObject
{
    Q_OBJECT

private slots:
    void cipherFailureKeepsFiles()
    {
        const QString existing = CryptoTest::configFolder() + "UserSettings";
        const QByteArray original("enciphered bytes of an earlier run");
        QVERIFY(ZivivodeTest::writeFile(existing, original));
        {
            // The file cannot be read (set aside), then not written: the first error stands.
            CryptoSettings store("UserSettings");
            QCOMPARE(store.status(), QSettings::FormatError);
            store.setValue("play_time", 10);
            store.sync();
            QCOMPARE(store.status(), QSettings::FormatError);
        }
        QCOMPARE(ZivivodeTest::readFile(existing), original);

        {
            CryptoSettings store("NewStore");
            store.setValue("k", "v");
            store.sync();
            QCOMPARE(store.status(), QSettings::AccessError);
        }
        QVERIFY(!QFile::exists(CryptoTest::configFolder() + "NewStore"));
    }
};

QTEST_GUILESS_MAIN(TestCryptoSettingsFailure)
#include "tst_cryptosettingsfailure.moc"
