// Registry keys as INI files under the user's config folder.

#include "os/registrykey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using VantelSDK::RegistryKey;

namespace {

// A missing or unreadable file gives an empty array, so a comparison with expected text fails
// instead of the helper reporting an error.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folder first, because QFile does not make folders. A short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// The first two cases only look at computed names and paths; the later ones write below a
// temporary root of their own, so nothing outside it is touched.
class TestRegistryKey : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data();
    void mapping();
    void root();
    void writeReadRemove();
    void readsFilesWrittenByOthers();
    void refusals();
};

// Each row gives a key path and where it must land. Hive and Software fall away, the next name is
// the folder, the one after it the file, and what remains is the group, joined with slashes.
void TestRegistryKey::mapping_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file"); // below the root; empty: no file
    QTest::addColumn<QString>("group");
    QTest::newRow("product key") << QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL\\Zivivode Demo_Zivivode")
                                 << QStringLiteral("VANTEL/Zivivode Demo_Zivivode.conf") << QString();
    // With a single name left there is no folder level, so the file lies directly below the root.
    QTest::newRow("vendor only") << QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL") << QStringLiteral("VANTEL.conf")
                                 << QString();
    // Hive and Software match in any case, and Wow6432Node is dropped as well: V is the folder, P
    // the file and Sub\Key the group.
    QTest::newRow("short hive, sub-keys") << QStringLiteral("hkcu\\software\\Wow6432Node\\V\\P\\Sub\\Key")
                                          << QStringLiteral("V/P.conf") << QStringLiteral("Sub/Key");
    // The machine hive is not kept apart: this lands in the same V/P.conf as the user hive would.
    QTest::newRow("machine hive") << QStringLiteral("HKLM\\Software\\V\\P") << QStringLiteral("V/P.conf") << QString();
    QTest::newRow("no hive") << QStringLiteral("V\\P\\S") << QStringLiteral("V/P.conf") << QStringLiteral("S");
    // Empty parts from doubled or trailing separators are skipped, not taken as names.
    QTest::newRow("doubled separators") << QStringLiteral("HKCU\\\\Software\\V\\\\P\\") << QStringLiteral("V/P.conf")
                                        << QString();
    // Only a whole name of one or two dots is refused; one that merely begins with dots is an
    // ordinary file name.
    QTest::newRow("dots inside a name") << QStringLiteral("HKCU\\Software\\VANTEL\\.._Zivivode")
                                        << QStringLiteral("VANTEL/.._Zivivode.conf") << QString();
    // A slash inside a name would act as a folder separator on disk: joined below /root/VANTEL,
    // this product would climb out to /etc. Such a key is invalid as a whole.
    QTest::newRow("slash in the product") << QStringLiteral("HKCU\\Software\\VANTEL\\../../etc/x_Zivivode") << QString()
                                          << QString();
    QTest::newRow("product ..") << QStringLiteral("HKCU\\Software\\VANTEL\\..\\x") << QString() << QString();
    QTest::newRow("vendor ..") << QStringLiteral("HKCU\\Software\\..\\P") << QString() << QString();
    QTest::newRow("vendor .") << QStringLiteral("HKCU\\Software\\.") << QString() << QString();
    QTest::newRow("slash in a sub-key") << QStringLiteral("HKCU\\Software\\V\\P\\a/b") << QString() << QString();
    // Nothing is left to name a file once hive and Software are gone.
    QTest::newRow("no vendor") << QStringLiteral("HKCU\\Software") << QString() << QString();
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestRegistryKey::mapping()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    QFETCH(QString, group);
    const RegistryKey key(path, QStringLiteral("/root"));
    // An empty file column stands for a refused key, which must also report an empty path instead
    // of a partial one.
    QCOMPARE(key.isValid(), !file.isEmpty());
    QCOMPARE(key.filePath(), file.isEmpty() ? QString() : QStringLiteral("/root/") + file);
    if (key.isValid())
        QCOMPARE(key.group(), group);
}

void TestRegistryKey::root()
{
    // The order of precedence is checked by taking sources away one by one:
    // ZIVIVODE_REGISTRY_ROOT, then an absolute XDG_CONFIG_HOME, then .config in the home folder.
    const QByteArray savedRoot = qgetenv("ZIVIVODE_REGISTRY_ROOT");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("ZIVIVODE_REGISTRY_ROOT", "/registry");
    qputenv("XDG_CONFIG_HOME", "/config");
    QCOMPARE(RegistryKey::defaultRoot(), QStringLiteral("/registry"));
    QCOMPARE(RegistryKey(QStringLiteral("HKCU\\Software\\VANTEL")).filePath(), QStringLiteral("/registry/VANTEL.conf"));
    qunsetenv("ZIVIVODE_REGISTRY_ROOT");
    QCOMPARE(RegistryKey::defaultRoot(), QStringLiteral("/config"));
    // A relative XDG_CONFIG_HOME is ignored, as the XDG rules say.
    qputenv("XDG_CONFIG_HOME", "relative");
    QCOMPARE(RegistryKey::defaultRoot(), QDir::homePath() + QStringLiteral("/.config"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(RegistryKey::defaultRoot(), QDir::homePath() + QStringLiteral("/.config"));
    // qgetenv gives an empty array for an unset variable, so an empty saved root is unset again
    // below.
    qputenv("ZIVIVODE_REGISTRY_ROOT", savedRoot);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    if (savedRoot.isEmpty())
        qunsetenv("ZIVIVODE_REGISTRY_ROOT");
}

void TestRegistryKey::writeReadRemove()
{
    QTemporaryDir root;
    RegistryKey key(QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL\\Zivivode Demo_Zivivode"), root.path());
    // Starts as true so that the check below proves value() clears it for an absent name.
    bool found = true;
    QCOMPARE(key.value(QStringLiteral("otp"), &found), QString());
    QVERIFY(!found);

    // The slash, hash, comma and equals sign can carry meaning in INI text, so this value shows
    // that escaping and reading back agree.
    QVERIFY(key.setValue(QStringLiteral("otp"), QStringLiteral("a/b?c#d,e=f")));
    QVERIFY(key.setValue(QStringLiteral("other"), QStringLiteral("kept")));
    const QString file = root.path() + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf");
    QCOMPARE(key.filePath(), file);
    const QByteArray text = readFile(file);
    QVERIFY2(text.startsWith("[General]\n"), text.constData());
    QCOMPARE(key.value(QStringLiteral("otp"), &found), QStringLiteral("a/b?c#d,e=f"));
    QVERIFY(found);

    // A sub-key of the same product shares the file.
    RegistryKey sub(QStringLiteral("HKCU\\Software\\VANTEL\\Zivivode Demo_Zivivode\\Games\\7"), root.path());
    QVERIFY(sub.setValue(QStringLiteral("path"), QStringLiteral("/games/7")));
    QCOMPARE(sub.filePath(), file);
    // Sharing the file does not mix the names: the sub-key's value sits in its own group and is
    // not seen from the product key.
    QCOMPARE(key.value(QStringLiteral("path")), QString());

    QVERIFY(key.removeValue(QStringLiteral("otp")));
    QCOMPARE(key.value(QStringLiteral("otp"), &found), QString());
    QVERIFY(!found);
    // Removing a name that is already gone counts as success.
    QVERIFY(key.removeValue(QStringLiteral("otp")));
    QCOMPARE(key.value(QStringLiteral("other")), QStringLiteral("kept"));
    QCOMPARE(sub.value(QStringLiteral("path")), QStringLiteral("/games/7"));
    // Written in place by rename: no temporary or lock file is left behind.
    QCOMPARE(QDir(root.path() + QStringLiteral("/VANTEL")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Zivivode Demo_Zivivode.conf")});
}

void TestRegistryKey::readsFilesWrittenByOthers()
{
    QTemporaryDir root;
    QVERIFY(writeFile(root.path() + QStringLiteral("/VANTEL.conf"), "[General]\notp=demo-otp\n"));
    // The section Sub with the entry Key\value is how QSettings writes nested groups, so the value
    // belongs to the group Sub/Key.
    QVERIFY(writeFile(root.path() + QStringLiteral("/V/P.conf"), "[General]\nlist=a,b\n\n[Sub]\nKey\\value=x y\n"));
    QCOMPARE(RegistryKey(QStringLiteral("HKCU\\Software\\VANTEL"), root.path()).value(QStringLiteral("otp")),
             QStringLiteral("demo-otp"));
    // QSettings would split an unquoted comma into a list; the key must still give back the whole
    // text.
    QCOMPARE(RegistryKey(QStringLiteral("V\\P"), root.path()).value(QStringLiteral("list")), QStringLiteral("a,b"));
    QCOMPARE(RegistryKey(QStringLiteral("V\\P\\Sub\\Key"), root.path()).value(QStringLiteral("value")),
             QStringLiteral("x y"));
}

void TestRegistryKey::refusals()
{
    QTemporaryDir root;
    RegistryKey outside(QStringLiteral("HKCU\\Software\\VANTEL\\../x_Zivivode"), root.path());
    QVERIFY(!outside.setValue(QStringLiteral("otp"), QStringLiteral("1")));
    QVERIFY(!outside.removeValue(QStringLiteral("otp")));
    QCOMPARE(outside.value(QStringLiteral("otp")), QString());
    RegistryKey key(QStringLiteral("HKCU\\Software\\V\\P"), root.path());
    // Both separators are refused in a value name, since they would turn part of the name into a
    // group.
    QVERIFY(!key.setValue(QStringLiteral("a/b"), QStringLiteral("1")));
    QVERIFY(!key.setValue(QStringLiteral("a\\b"), QStringLiteral("1")));
    QVERIFY(!key.setValue(QString(), QStringLiteral("1")));
    // Nothing was created anywhere.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // A root that cannot hold folders: the write fails and says so.
    QVERIFY(writeFile(root.path() + QStringLiteral("/file"), "x"));
    // The root is a regular file here, so the folder V cannot be made below it. This fails for the
    // root user too, unlike a test with permission bits.
    RegistryKey blocked(QStringLiteral("HKCU\\Software\\V\\P"), root.path() + QStringLiteral("/file"));
    QVERIFY(!blocked.setValue(QStringLiteral("otp"), QStringLiteral("1")));
    QCOMPARE(readFile(root.path() + QStringLiteral("/file")), QByteArray("x"));
}

QTEST_GUILESS_MAIN(TestRegistryKey)

#include "tst_registrykey.moc"
