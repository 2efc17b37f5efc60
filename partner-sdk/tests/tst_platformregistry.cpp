// The platform registry tree on its INI files, and the INI files' agreement with QSettings.

#include "common/inifile.h"
#include "platform/platformregistry.h"
#include "platform/registrystore.h"

#include "testutils.h"

#include <QtTest>

#include <future>
#include <thread>

#include <sys/stat.h>

using namespace PelkoZivivodeSDK;

namespace {

// Group of the channel that registry() selects. Tests write below this key directly and expect
// PlatformRegistry to see the result, so the last part has to stay equal to the name given to
// setRootAndChannel().
const std::string kOfficial = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall\\Official";

// The display name is derived from the id, so id 7 gives "Game 7". An omitted position stays an
// empty string.
GameEntry entry(const std::u16string &id, const std::u16string &path, const std::u16string &position = u"")
{
    return GameEntry{id, u"Game " + id, path, position};
}

// Runs `work` on a thread of its own; false when it has not returned within a minute (the thread
// is then left spinning until the test program ends).
bool returnsInTime(const std::function<void()> &work)
{
    // The promise is shared with the detached thread, which may still be running after this
    // function has returned on a timeout. A promise on the stack would be gone by then.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work, done] {
        work();
        done->set_value();
    }).detach();
    // A future taken from a promise does not wait in its destructor, as one from std::async would,
    // so a stuck thread cannot hold up the return here.
    return finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

// Keeps the order of the input, so a comparison with the result checks the sorting as well as
// which games are present.
std::vector<std::u16string> ids(const std::vector<GameEntry> &games)
{
    std::vector<std::u16string> list;
    for (const GameEntry &g : games)
        list.push_back(g.appId);
    return list;
}

} // namespace

// The tests look at one directory of files from several sides: through PlatformRegistry, through a
// separate RegistryStore on the same root, and through QSettings. What one side writes has to be
// visible to the others, which is why the stores are created freely in the middle of a test.
class TestPlatformRegistry : public QObject
{
    Q_OBJECT

private:
    QString root() const { return QDir::current().filePath(QStringLiteral("registry")); }
    // Uses the same root as the stores the tests create themselves, so both work on the same
    // files.
    std::unique_ptr<PlatformRegistry> registry() const
    {
        auto r = std::make_unique<PlatformRegistry>(RegistryStore(root().toStdString()));
        r->setRootAndChannel(PlatformRegistry::kPlatformRoot, u"Official");
        return r;
    }
    // Creates the file as well as naming it. ListGames() drops entries whose file is missing, so a
    // game that should stay listed needs a real file behind it.
    QString executable(const QString &name) const
    {
        const QString path = QDir::current().filePath(QStringLiteral("games/") + name);
        ZivivodeTest::writeFile(path, "#!/bin/sh\n");
        return path;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so rows that write to the
    // same key do not see each other's values.
    void init() { QDir(root()).removeRecursively(); }

    void mapping_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");  // empty: no file
        QTest::addColumn<QString>("group");

        // The hive, "SOFTWARE" and "Wow6432Node" leave no trace in the path. The next two parts
        // become the directory and the file name.
        QTest::newRow("partner tree") << "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall"
                                      << "PelkoGame/PelkoSkyhall.conf" << "";
        // Parts after the product turn into the INI group, joined with slashes: "Official\7"
        // becomes "Official/7" in the product's file.
        QTest::newRow("game key") << QString::fromStdString(kOfficial) + "\\7" << "PelkoGame/PelkoSkyhall.conf"
                                  << "Official/7";
        QTest::newRow("launcher values") << "HKCU\\Software\\VANTEL\\Zivivode Demo_Zivivode"
                                         << "VANTEL/Zivivode Demo_Zivivode.conf" << "";
        QTest::newRow("vendor only") << "HKCU\\Software\\VANTEL" << "VANTEL.conf" << "";
        // Key parts become path components, so a part that would change the path, such as ".." or
        // one holding a slash, makes the whole location invalid.
        QTest::newRow("dot-dot vendor") << "HKCU\\Software\\..\\x" << "" << "";
        QTest::newRow("slash in product") << "HKCU\\Software\\A\\b/c" << "" << "";
        QTest::newRow("nothing") << "HKCU\\Software" << "" << "";
    }

    void mapping()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        QFETCH(QString, group);
        const RegistryStore::Location location = RegistryStore("/r").locate(key.toStdString());
        // For rows without a file this is the whole check; the other fields of an invalid location
        // are not looked at.
        QCOMPARE(location.valid, !file.isEmpty());
        if (location.valid) {
            QCOMPARE(QString::fromStdString(location.file), "/r/" + file);
            QCOMPARE(QString::fromStdString(location.group), group);
        }
    }

    void sameFileAsQSettings()
    {
        // What the store writes, QSettings reads, and the other way round.
        RegistryStore store(root().toStdString());
        const std::string key = "HKCU\\Software\\VANTEL\\Demo_Zivivode";
        // Each character here has a meaning in an INI file or is easily lost: an unquoted comma
        // makes QSettings read a list, a semicolon can start a comment, and the space at the end
        // would be trimmed without quotes.
        const std::string tricky = "a;b,c=d \"q\" \\ é ✓ \t end ";
        // QSettings marks its typed values with a leading "@", so a plain text that starts with
        // one has to come back unchanged too.
        QVERIFY(store.write(key, {{"otp", tricky}, {"@at", "@x"}}));
        QVERIFY(store.write(key + "\\Sub Key\\7", {{"AppID", "7"}}));
        QSettings settings(root() + QStringLiteral("/VANTEL/Demo_Zivivode.conf"), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("otp")).toString(), QString::fromStdString(tricky));
        QCOMPARE(settings.value(QStringLiteral("@at")).toString(), QStringLiteral("@x"));
        QCOMPARE(settings.value(QStringLiteral("Sub Key/7/AppID")).toString(), QStringLiteral("7"));

        settings.setValue(QStringLiteral("fromQt"), QStringLiteral("ü, \"x\"\n%"));
        // QSettings keeps values without a group in a section called General, so a real group of
        // that name is written differently in the file. The store has to tell the two apart.
        settings.setValue(QStringLiteral("General/g"), QStringLiteral("in a group named General"));
        // Until the sync the new values may exist only in the memory of the QSettings object,
        // where the store cannot read them.
        settings.sync();
        QCOMPARE(store.read(key, "fromQt"), std::string("ü, \"x\"\n%"));
        QCOMPARE(store.read(key + "\\General", "g"), std::string("in a group named General"));
        QCOMPARE(store.read(key, "otp"), tricky);
        // Only direct children count: "Sub Key\7" shows up as "Sub Key", and the key's own values
        // add no entry.
        QCOMPARE(store.subKeys(key), (std::vector<std::string>{"General", "Sub Key"}));
    }

    // Key parts and values come back as written, also when they end in "%" or begin with U+FEFF,
    // and QSettings reads the same names from the file.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QString>("subKey"); // empty: a value of the key itself
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        // Built from its code because the character is invisible in source text.
        const QString bom(QChar(0xFEFF));
        QTest::newRow("name ends in %") << "" << "a%" << "1";
        QTest::newRow("name is %") << "" << "%" << "2";
        QTest::newRow("sub key ends in %") << "S%" << "b" << "3";
        QTest::newRow("sub key is %") << "%" << "c" << "4";
        // Percent signs introduce escapes in names in the file. Text that merely looks like one,
        // such as "%U12", has to be escaped itself when written, or it would be decoded into
        // something else on reading.
        QTest::newRow("escapes lookalikes") << "%U12" << "%4%zz%U00" << "5";
        QTest::newRow("name begins with U+FEFF") << "" << bom + "name" << "6";
        QTest::newRow("sub key begins with U+FEFF") << bom + "Sub" << bom + "n" << "7";
        QTest::newRow("U+FEFF inside and alone") << "" << "x" + bom + "y" + bom << bom;
        QTest::newRow("value begins with U+FEFF") << "" << "v" << bom + "value%";
        QTest::newRow("non-Latin") << "Пути%" << "名前%" << "✓";
    }

    void namesRoundTrip()
    {
        QFETCH(QString, subKey);
        QFETCH(QString, name);
        QFETCH(QString, value);
        RegistryStore store(root().toStdString());
        // Without a sub key no backslash is added, so the value belongs to the "Names" key itself.
        const std::string key = "HKCU\\Software\\VANTEL\\Names" + (subKey.isEmpty() ? std::string() : "\\" + subKey.toStdString());
        QVERIFY(store.write(key, {{name.toStdString(), value.toStdString()}}));
        bool found = false;
        // Compared as bytes: QString::fromUtf8 would drop a leading U+FEFF itself.
        QCOMPARE(store.read(key, name.toStdString(), &found), value.toStdString());
        QVERIFY(found);
        if (!subKey.isEmpty())
            QCOMPARE(store.subKeys("HKCU\\Software\\VANTEL\\Names"), std::vector<std::string>{subKey.toStdString()});
        QSettings settings(root() + QStringLiteral("/VANTEL/Names.conf"), QSettings::IniFormat);
        // QSettings separates groups with a slash where the registry key has a backslash: sub key
        // "S%" and name "b" become "S%/b".
        const QString qtKey = subKey.isEmpty() ? name : subKey + QLatin1Char('/') + name;
        // Comparing the full list also shows that the write left no second, differently spelled
        // entry behind.
        QCOMPARE(settings.allKeys(), QStringList{qtKey});
        QCOMPARE(settings.value(qtKey).toString(), value);
    }

    // Names that end in "%" in a file another program wrote: read as a literal "%".
    void trailingPercentInAFile()
    {
        QVERIFY(ZivivodeTest::writeFile(root() + QStringLiteral("/VANTEL/Hand.conf"),
                                        "a%=1\n[S%]\nb%=2\n[%]\nc=3\n[T%25%]\n%=4\n"));
        RegistryStore store(root().toStdString());
        const std::string key = "HKCU\\Software\\VANTEL\\Hand";
        std::vector<std::string> values;
        std::vector<std::string> keys;
        // Reading runs under a time limit so that a decoder that never gets past the lone "%"
        // fails the test instead of hanging the program.
        QVERIFY2(returnsInTime([&] {
                     values = {store.read(key, "a%"), store.read(key + "\\S%", "b%"), store.read(key + "\\%", "c"),
                               store.read(key + "\\T%%", "%")};
                     keys = store.subKeys(key);
                 }),
                 "reading the file does not return");
        QCOMPARE(values, (std::vector<std::string>{"1", "2", "3", "4"}));
        // "T%25%" mixes both cases: "%25" decodes to "%", the last "%" has no digits after it and
        // stays, which gives "T%%".
        QCOMPARE(keys, (std::vector<std::string>{"%", "S%", "T%%"}));
    }

    // A value of 1023 characters comes back whole, while one of 1024 yields an empty string and
    // not a shortened path. The same registry object sees both writes, so installDir() follows the
    // file.
    void valueOfTheBufferLength()
    {
        const auto r = registry();
        RegistryStore store(root().toStdString());
        const std::string rootKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall";
        store.write(rootKey, {{"InstallDir", std::string(1023, 'a')}});
        QCOMPARE(r->installDir().size(), std::size_t(1023));
        store.write(rootKey, {{"InstallDir", std::string(1024, 'a')}});
        QVERIFY(r->installDir().empty());
    }

    void registerListSortRemove()
    {
        const auto r = registry();
        // The pointer from utf16() belongs to a temporary QString that lives until the end of the
        // statement; the std::u16string has copied the text by then.
        const std::u16string a = u"" + std::u16string(reinterpret_cast<const char16_t *>(executable("a").utf16()));
        const std::u16string b = std::u16string(reinterpret_cast<const char16_t *>(executable("b").utf16()));
        const std::u16string c = std::u16string(reinterpret_cast<const char16_t *>(executable("c").utf16()));
        QVERIFY(r->RegisterGame(entry(u"3", a)));
        QVERIFY(r->RegisterGame(entry(u"1", b)));
        QVERIFY(r->RegisterGame(entry(u"2", c)));
        RegistryStore store(root().toStdString());
        // The positions run against the ids: game 3 gets 1, game 2 gets 2 and game 1 gets 3.
        // Listing by id and sorting by position therefore give opposite results.
        store.write(kOfficial + "\\3", {{"CurrentPosition", "1"}});
        store.write(kOfficial + "\\1", {{"CurrentPosition", "3"}});
        store.write(kOfficial + "\\2", {{"CurrentPosition", "2"}});
        // RegisterGame() set this value. It is still there after the write of CurrentPosition, so
        // a write changes just the named values and leaves the rest of the key.
        QCOMPARE(store.read(kOfficial + "\\2", "GameStatus"), std::string("1"));
        QCOMPARE(r->gameCount(), std::size_t(3));

        const std::vector<GameEntry> listed = r->ListGames();
        QCOMPARE(ids(listed), (std::vector<std::u16string>{u"1", u"2", u"3"}));
        QCOMPARE(ids(PlatformRegistry::SortGamesByPosition(listed)), (std::vector<std::u16string>{u"3", u"2", u"1"}));
        QCOMPARE(QString::fromStdString(r->FindGamePath(2)), QString::fromStdU16String(c));
        QVERIFY(r->FindGamePath(9).empty());
        // Changing a path works only for a registered game; for the unknown id 9 below it returns
        // false.
        QVERIFY(r->SetGamePath(2, QString::fromStdU16String(a).toUtf8().constData()));
        QCOMPARE(QString::fromStdString(r->FindGamePath(2)), QString::fromStdU16String(a));
        QVERIFY(!r->SetGamePath(9, "/x"));

        QVERIFY(r->RemoveGame(u"2"));
        QVERIFY(!r->RemoveGame(u"2"));
        QCOMPARE(ids(r->ListGames()), (std::vector<std::u16string>{u"1", u"3"}));
        // A key with sub-keys is not removed.
        store.write(kOfficial + "\\1\\extra", {{"x", "1"}});
        QVERIFY(!r->RemoveGame(u"1"));
    }

    void sortByPosition_data()
    {
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QStringList>("expectedOrder"); // the entries' indexes

        // Index 1 has position 1, index 2 has 2 and index 0 has 3, hence the order 1, 2, 0.
        QTest::newRow("plain") << QStringList{"3", "1", "2"} << QStringList{"1", "2", "0"};
        QTest::newRow("ties keep order") << QStringList{"5", "5", "1"} << QStringList{"2", "0", "1"};
        // The positions count as 2, 0 and -1, with the leading space skipped, so the order is
        // reversed.
        QTest::newRow("text counts as 0") << QStringList{"2", "abc", " -1"} << QStringList{"2", "1", "0"};
        // "10x" counts as 10 and follows 9. Compared as text it would come first.
        QTest::newRow("leading digits") << QStringList{"10x", "9"} << QStringList{"1", "0"};
    }

    void sortByPosition()
    {
        QFETCH(QStringList, positions);
        QFETCH(QStringList, expectedOrder);
        std::vector<GameEntry> games;
        // The id is the index in the input, so the sorted ids can be compared with expectedOrder
        // directly.
        for (int i = 0; i < positions.size(); ++i)
            games.push_back(entry(QString::number(i).toStdU16String(), u"", positions[i].toStdU16String()));
        QStringList order;
        for (const GameEntry &g : PlatformRegistry::SortGamesByPosition(games))
            order << QString::fromStdU16String(g.appId);
        QCOMPARE(order, expectedOrder);
    }

    void missingGameFiles()
    {
        const auto r = registry();
        const QString kept = executable("kept");
        const QString gone = QDir::current().filePath(QStringLiteral("games/gone"));     // its folder is there
        const QString unmounted = QStringLiteral("/media/not-mounted-drive/game");        // its folder is not
        QVERIFY(r->RegisterGame(entry(u"1", kept.toStdU16String())));
        QVERIFY(r->RegisterGame(entry(u"2", gone.toStdU16String())));
        QVERIFY(r->RegisterGame(entry(u"3", unmounted.toStdU16String())));
        QCOMPARE(ids(r->ListGames()), (std::vector<std::u16string>{u"1"}));
        // The definitely missing file lost its entry; the unreachable one keeps it.
        RegistryStore store(root().toStdString());
        QVERIFY(!store.keyExists(kOfficial + "\\2"));
        QVERIFY(store.keyExists(kOfficial + "\\3"));
        // gameCount() counts the stored entries, so the unreachable game is included although
        // ListGames() left it out.
        QCOMPARE(r->gameCount(), std::size_t(2));
    }

    void autostart()
    {
        const auto r = registry();
        QVERIFY(!r->AddToRun()); // no InstallDir: nothing written
        QVERIFY(!QFile::exists(QString::fromStdString(r->autostartFile())));
        // Written through another store and with the short hive name, yet the existing registry
        // object finds it.
        RegistryStore(root().toStdString())
            .write("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall", {{"InstallDir", "/opt/my \"pelko\"/Dravo$1"}});
        QVERIFY(r->AddToRun());
        const QByteArray desktop = ZivivodeTest::readFile(QString::fromStdString(r->autostartFile()));
        // The file holds two backslashes before each inner quote and before the dollar sign.
        // Desktop files are unescaped twice, first as a string value and then by the quoting rules
        // of Exec, and one backslash has to be left for the second pass.
        QVERIFY(desktop.contains("Exec=\"/opt/my \\\\\"pelko\\\\\"/Dravo\\\\$1\"\n"));
        QVERIFY(r->RemoveFromRun());
        QVERIFY(!r->RemoveFromRun());
    }

    void iniReading()
    {
        // The text combines a UTF-8 byte order mark, CRLF line ends, spaces around name and value,
        // a quoted value and a last line without a line end.
        const IniFile ini = IniFile::parse("\xEF\xBB\xBF; comment\r\n[main]\r\n PkgName = \"Setup.exe\" \r\nMD5=abc\n[Other]\nMD5=x");
        QCOMPARE(ini.lookup("Main", "pkgname", "-1"), std::string("Setup.exe"));
        // Section and key match in any case, and the value comes from [main], not from the later
        // section with the same key.
        QCOMPARE(ini.lookup("MAIN", "MD5", "-1"), std::string("abc"));
        QCOMPARE(ini.lookup("Main", "Missing", "-1"), std::string("-1"));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestPlatformRegistry)
#include "tst_platformregistry.moc"
