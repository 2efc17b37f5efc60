/*
 * Checks the SDKSettings store from setter to disk: values go in through its setters and are
 * compared through its getters, a second store, a plain QSettings or the raw text of
 * zivivode_settings.ini. The helpers find that file through XDG_CONFIG_HOME and the application
 * names, so initTestCase() and init() must have run before they are used. Several cases also
 * depend on the working folder, where the store looks for an old settings file to merge. The
 * executable doubles as its own child process: main() takes a special argument that changes
 * settings and ends at once, to check saving at exit.
 */
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "settings/settingskeys.h"
#include "steam_api/steamapitesting.h"
#include "testutils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using VantelSDK::SDKSettings;
namespace Keys = VantelSDK::SettingsKeys;

using SettingsWrite = std::function<void(SDKSettings &)>;

// main() compares its first argument with this text, and pendingChangesSavedAtExit() passes it, so
// both sides must use this one constant.
const char *const ChangeAndEnd = "--change-and-end";
using SettingsRead = std::function<QVariant(const SDKSettings &)>;
// Test data columns keep their cells as QVariant, which can hold these function types only once
// they are declared as metatypes. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SettingsWrite)
Q_DECLARE_METATYPE(SettingsRead)

namespace {

// Worked out anew on each call from XDG_CONFIG_HOME and the organization and application names, so
// it follows a case that changes the variable. Here it ends in /VantelTest/SettingsStore.
QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString settingsFile()
{
    return configFolder() + QStringLiteral("/zivivode_settings.ini");
}

// What another reader of the file sees now.
QVariant storedValue(const QString &key)
{
    // An absent key gives an invalid QVariant, which the cases use to tell "not stored" from a
    // stored false or empty value.
    QSettings file(settingsFile(), QSettings::IniFormat);
    return file.value(key);
}

// Removes the old file first, so that the result holds exactly the given values and nothing from
// an earlier write.
bool writeIni(const QString &path, const QMap<QString, QVariant> &values)
{
    QFile::remove(path);
    QSettings file(path, QSettings::IniFormat);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        file.setValue(it.key(), it.value());
    // Writing is delayed until sync(), so status() would not yet show a failed write without it.
    file.sync();
    return file.status() == QSettings::NoError;
}

// Makes `folder` read-only for this thread: a read-only bind mount in a private mount namespace
// when running as root (who may write anything), else permission bits.
bool makeReadOnly(const QString &folder, QString *why)
{
    const QByteArray path = QFile::encodeName(folder);
    if (geteuid() != 0) {
        // Both are needed: the file's bits stop writing into it, while the folder's bits stop a
        // new copy from being created there or renamed onto it.
        const bool ok = chmod((path + "/zivivode_settings.ini").constData(), 0444) == 0
            && chmod(path.constData(), 0555) == 0;
        *why = QStringLiteral("chmod failed");
        // The reason is filled in before the result is known, so it means something only when the
        // function returns false.
        return ok;
    }
    // The order matters. The private namespace and MS_PRIVATE keep the mounts from spreading to
    // the rest of the system; then the folder is bound onto itself, and only a second remount
    // makes it read-only, since the first bind call ignores MS_RDONLY. The chain stops at the
    // first failure, so errno below belongs to that call.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
        || mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        *why = QStringLiteral("no read-only bind mount: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

// Counts the saves of the settings file: each one puts a new copy in its place (renamed onto it,
// or linked there when it did not exist).
class SaveCounter
{
public:
    // Non-blocking, so that saves() can empty the queue and return instead of waiting for the next
    // event.
    SaveCounter()
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // A watch needs an existing folder and reports only what happens from now on, so a store
        // has to have saved once before the counter is made.
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(configFolder()).constData(), IN_MOVED_TO | IN_CREATE);
    }
    // Closing the descriptor also drops its watch.
    ~SaveCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    // The saves seen so far.
    int saves()
    {
        // The buffer is read as inotify_event structures, so it needs their alignment.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        // One read may return several events. With the queue empty, read() gives -1 on the
        // non-blocking descriptor and the loop ends.
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *p = buffer; p < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // Events without a name have a length of zero. Temporary and lock files in the
                // same folder come with other names and do not count.
                if (event->len > 0 && qstrcmp(event->name, "zivivode_settings.ini") == 0)
                    ++m_saves;
                // Events differ in size: the fixed header is followed by len bytes of name,
                // padding included.
                p += sizeof(inotify_event) + event->len;
            }
        }
        // A running total since construction, not the number since the last call.
        return m_saves;
    }

private:
    int m_fd;
    int m_saves = 0;
};

// The file as a reader outside this process sees it (QSettings objects of one process share
// their unsaved changes).
QByteArray fileText()
{
    return ZivivodeTest::readFile(settingsFile());
}

// Undoes makeReadOnly(), choosing its way by the same user test. MNT_DETACH lets go of the mount
// even while something still uses it. Without this the temporary folder could not be deleted
// afterwards.
void makeWritable(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (geteuid() != 0) {
        chmod(path.constData(), 0755);
        chmod((path + "/zivivode_settings.ini").constData(), 0644);
    } else {
        umount2(path.constData(), MNT_DETACH);
    }
}

} // namespace

// Qt Test runs initTestCase() once and init() before each case or data row, so no case may count
// on settings left by the one before.
class TestSDKSettings : public QObject
{
    Q_OBJECT

private slots:
    // The two names become part of the settings path, and changeAndEnd() sets the same ones so
    // that the child process reaches the same file.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VantelTest"));
        QCoreApplication::setApplicationName(QStringLiteral("SettingsStore"));
        m_workFolder = QDir::currentPath();
    }

    // Each case has a settings folder of its own: Qt keeps a settings file's content, with changes
    // it could not write, for the next store of the same path in the process.
    void init()
    {
        // Leaves the previous case's folder before the next line deletes it: giving m_configHome a
        // new object destroys the old one together with its files.
        QDir::setCurrent(m_workFolder);
        m_configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(m_configHome->isValid());
        // Has to come before any use of configFolder(), which is derived from this variable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome->path()));
        QDir(configFolder()).removeRecursively();
        // A store merges a file of this name from the working folder. One left behind, as
        // failedMergeKeepsOldFile() does on purpose, would leak into the next case.
        QFile::remove(QStringLiteral("zivivode_settings.ini"));
        SteamApiTesting::reset();
    }

    // Pins what a store reports when nothing was ever written. The has...Option() checks matter
    // most: they tell an option that was never chosen from one that was set to false.
    void freshFileDefaults()
    {
        SDKSettings settings;
        QCOMPARE(settings.rootPath(), configFolder() + QLatin1Char('/'));
        QVERIFY(settings.isFirstLaunch());
        QCOMPARE(settings.port(), 6881);
        QCOMPARE(settings.currentGameId(), -1LL);
        QCOMPARE(settings.publisherProjectId(), -1LL);
        QVERIFY(!settings.p2pEnabled());
        QVERIFY(!settings.hasAutoupdateEnabledOption());
        QVERIFY(!settings.hasHardwareAccelerationOption());
        QVERIFY(!settings.hasHideEmailOption());
        QVERIFY(!settings.hasp2pEnabledOption());
        QVERIFY(settings.hideZivivodeIsEmpty());
        QVERIFY(!settings.getRegionInfo().isValid());
        QVERIFY(!settings.getUserManagedSettingsChangeDateTime().isValid());
        QCOMPARE(settings.platform(), QStringLiteral("default"));
        QVERIFY(settings.isOpacityEnabled());
        QVERIFY(settings.cdnLink().isEmpty());
        // The folder is new in this case, so tempPath() must not only name the folder but the
        // store must also have made it.
        QCOMPARE(settings.tempPath(), configFolder() + QStringLiteral("/tmp"));
        QVERIFY(QFileInfo(settings.tempPath()).isDir());
    }

    // Each row carries its own setter and getter calls as functions, with the key expected in the
    // file, so a new setting needs only a new row.
    void persistedValues_data()
    {
        QTest::addColumn<SettingsWrite>("write");
        QTest::addColumn<SettingsRead>("read");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");

        // Here -1 asks for the default and reads back as 6881; the next row makes sure that 0 is
        // not treated the same way.
        QTest::newRow("port -1 is the default port")
            << SettingsWrite([](SDKSettings &s) { s.setPort(-1); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.port()); }) << Keys::PORT << QVariant(6881);
        QTest::newRow("port 0 stays 0")
            << SettingsWrite([](SDKSettings &s) { s.setPort(0); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.port()); }) << Keys::PORT << QVariant(0);
        // Does not fit in 32 bits: cut to them, 5000000001 would come back as 705032705.
        QTest::newRow("64-bit current game id")
            << SettingsWrite([](SDKSettings &s) { s.setCurrentGameId(5000000001LL); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.currentGameId()); }) << Keys::GAME_ID
            << QVariant(5000000001LL);
        // This is 2 to the power of 32, whose low 32 bits are all zero, so any narrowing on the
        // way would turn the id into 0.
        QTest::newRow("64-bit publisher project id")
            << SettingsWrite([](SDKSettings &s) { s.setPublisherProjectId(4294967296LL); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.publisherProjectId()); })
            << Keys::PUBLISHER_PID << QVariant(4294967296LL);
        // A region holding %1 would spoil a key built by successive arg() calls, as the next call
        // would fill in the region's own marker. The path also checks a letter outside ASCII.
        QTest::newRow("game path with a percent region")
            << SettingsWrite([](SDKSettings &s) { s.setGamePath(12, QStringLiteral("x%1"), QStringLiteral("/g/ü")); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.gamePath(12, QStringLiteral("x%1"))); })
            << QStringLiteral("12.x%1.GAME_PATH") << QVariant(QStringLiteral("/g/ü"));
        QTest::newRow("region code")
            << SettingsWrite([](SDKSettings &s) { s.setRegionCode(7, QStringLiteral("eu")); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.regionCode(7)); })
            << QStringLiteral("7.REGION_CODE") << QVariant(QStringLiteral("eu"));
        QTest::newRow("language")
            << SettingsWrite([](SDKSettings &s) { s.setLanguageCode(QStringLiteral("ru")); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.languageCode()); }) << Keys::LANGUAGE
            << QVariant(QStringLiteral("ru"));
        QTest::newRow("e-mail")
            << SettingsWrite([](SDKSettings &s) { s.setLogin(QStringLiteral("a@b.c")); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.login()); }) << Keys::USER_EMAIL
            << QVariant(QStringLiteral("a@b.c"));
        QTest::newRow("first launch done")
            << SettingsWrite([](SDKSettings &s) { s.setZivivodeFirstLaunch(false); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.isFirstLaunch()); }) << Keys::IS_FIRST_LAUNCH
            << QVariant(false);
        QTest::newRow("social window flag")
            << SettingsWrite([](SDKSettings &s) { s.setNeverShowSocialLinkingWindow(true); })
            << SettingsRead([](const SDKSettings &s) { return QVariant(s.neverShowSocialLinkingWindow()); })
            << Keys::NEVER_SHOW_SOCIAL_LINK_WINDOW << QVariant(true);
        // The setter below captures this map by value, because the rows are used after this
        // function has returned.
        const QVariantMap region{{QStringLiteral("code"), QStringLiteral("eu")}, {QStringLiteral("ping"), 42}};
        QTest::newRow("region info")
            << SettingsWrite([region](SDKSettings &s) { s.setRegionInfo(region); })
            << SettingsRead([](const SDKSettings &s) { return s.getRegionInfo(); }) << Keys::REGION_INFO
            << QVariant(region);
    }

    // Each setter reaches the file at once under its key, and a new store reads it back.
    void persistedValues()
    {
        QFETCH(SettingsWrite, write);
        QFETCH(SettingsRead, read);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        {
            // The inner block ends the first store before the second one opens, so the value read
            // below has to come from what was stored and not from the first object's members.
            SDKSettings settings;
            write(settings);
            QVERIFY(storedValue(key).isValid());
        }
        SDKSettings reopened;
        QCOMPARE(read(reopened), expected);
    }

    // The spies count from the start of the case, so each expected number includes the signals
    // before it: 1 after autoupdate, 2 after p2p, 4 after the e-mail option and 5 after the tray
    // option.
    void userManagedSettingSignals()
    {
        SDKSettings settings;
        QSignalSpy changed(&settings, &SDKSettings::userManagedSettingChanged);
        QSignalSpy autoupdate(&settings, &SDKSettings::autoupdateEnabledChanged);

        settings.setAutoupdateEnabled(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(autoupdate.count(), 1);
        QCOMPARE(autoupdate.at(0).at(0).toBool(), false);
        QVERIFY(settings.hasAutoupdateEnabledOption());
        // Setting the value already held is no change and signals nothing.
        settings.setAutoupdateEnabled(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(autoupdate.count(), 1);

        settings.setP2pEnabled(true);
        QCOMPARE(changed.count(), 2);
        settings.setP2pEnabled(true);
        QCOMPARE(changed.count(), 2);

        // Unlike the two setters above, this one signals on every call, same value or not: 2 + 2 =
        // 4.
        settings.setHideEmail(true);
        settings.setHideEmail(true);
        QCOMPARE(changed.count(), 4);
        settings.setHideZivivodeInTray(false);
        QCOMPARE(changed.count(), 5);
        // An option set to false still counts as chosen, so it is no longer empty.
        QVERIFY(!settings.hideZivivodeIsEmpty());
    }

    // Changes made before Init() leave no time stamp; those made after it do. Code that loads or
    // prepares settings before Init() therefore does not look like a change by the user.
    void changeTimeRecordedAfterInit()
    {
        SDKSettings settings;
        settings.setHideEmail(true);
        QVERIFY(!storedValue(Keys::USER_MANAGED_SETTING_UPDATED).isValid());

        settings.Init();
        // The second of slack on either side allows for a stored time without milliseconds: a
        // change at 5.7 s kept as 5 s still lies after the lower bound of 4.7 s.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        // The option names differ from the keys in the file, and hide_email turns back the true
        // set above, so the check below shows that stored values are replaced.
        settings.resetUserManagedSettings({{QStringLiteral("hide_email"), false},
                                           {QStringLiteral("hide_zivivode_in_tray"), true},
                                           {QStringLiteral("default_p2p_enabled"), true},
                                           {QStringLiteral("game_autoupdate"), true}});
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);
        QVERIFY(!settings.hideEmail());
        QVERIFY(settings.hideZivivodeInTray());
        QVERIFY(settings.p2pEnabled());
        QVERIFY(settings.autoupdateEnabled());

        const QDateTime changedAt = settings.getUserManagedSettingsChangeDateTime();
        QVERIFY(changedAt.isValid());
        QCOMPARE(changedAt.timeSpec(), Qt::UTC);
        QVERIFY(changedAt >= before && changedAt <= after);
        // The trailing Z marks the text as UTC. Without it, the time would be read back as local
        // time.
        QVERIFY(storedValue(Keys::USER_MANAGED_SETTING_UPDATED).toString().endsWith(QLatin1Char('Z')));
    }

    void sessionValueSignals()
    {
        SDKSettings settings;
        QSignalSpy loginForm(&settings, &SDKSettings::loginFormEnabledChanged);
        QSignalSpy platform(&settings, &SDKSettings::platformChanged);
        QSignalSpy userId(&settings, &SDKSettings::userIdChanged);

        // The form is off at the start, so switching it off is no change.
        settings.setLoginFormEnabled(false);
        QCOMPARE(loginForm.count(), 0);
        settings.setLoginFormEnabled(true);
        QCOMPARE(loginForm.count(), 1);
        QVERIFY(settings.property("loginFormEnabled").toBool());

        // This signals although a fresh store already has the platform "default": here the call
        // itself counts, not a difference in value.
        settings.setPlatform(QStringLiteral("default"));
        settings.setUserId(QString());
        QCOMPARE(platform.count(), 1);
        QCOMPARE(userId.count(), 1);

        // An empty link selects the one from the deployment settings. That differs from never
        // calling the setter, when cdnLink() stays empty.
        settings.setCDNLink(QString());
        QCOMPARE(settings.cdnLink(), VantelSDK::DeploymentSettings::value(QStringLiteral("default_cdn_link")));
        QVERIFY(settings.cdnLink().startsWith(QLatin1String("https://")));
        settings.setCDNLink(QStringLiteral("https://cdn.example/x/"));
        QCOMPARE(settings.cdnLink(), QStringLiteral("https://cdn.example/x/"));
    }

    // Entries are kept per game id and region, so the key for game 1 in eu is 1.eu.GAME_PATH. The
    // lists over all games gather every entry of their kind, whatever the game or region.
    void gameEntries()
    {
        SDKSettings settings;
        settings.setGamePath(1, QStringLiteral("eu"), QStringLiteral("/games/a"));
        settings.setGameTempPath(1, QStringLiteral("eu"), QStringLiteral("/tmp/a"));
        settings.setGamePath(2, QStringLiteral("us"), QStringLiteral("/games/b"));
        QCOMPARE(settings.getPathsForAllInstalledGames(), QStringList({QStringLiteral("/games/a"), QStringLiteral("/games/b")}));
        QCOMPARE(settings.getAllGameTempPaths(), QStringList{QStringLiteral("/tmp/a")});

        // Removals are saved like every other change.
        settings.removeGamePath(1, QStringLiteral("eu"));
        settings.removeGameTempPath(1, QStringLiteral("eu"));
        QVERIFY(!storedValue(QStringLiteral("1.eu.GAME_PATH")).isValid());
        QVERIFY(!storedValue(QStringLiteral("1.eu.GAME_TEMP_PATH")).isValid());
        QCOMPARE(settings.getPathsForAllInstalledGames(), QStringList{QStringLiteral("/games/b")});

        settings.setPublisherProjectId(7);
        settings.setRegionCode(7, QStringLiteral("eu"));
        // The current game is the publisher project with its stored region code, here 7 in eu.
        // Both are set, but the installed flag is still missing.
        QVERIFY(!settings.currentGameInstalled());
        settings.setGameInstalled(7, QStringLiteral("eu"), true);
        QVERIFY(settings.currentGameInstalled());
        // A flag for another region of the same project must not change the answer for eu.
        settings.setGameInstalled(7, QStringLiteral("us"), false);
        QVERIFY(settings.currentGameInstalled());
        // A game's installed regions; not those of a project whose id begins the same.
        settings.setGameInstalled(7, QString(), true);
        // The dot also separates the parts of a key, so the region has to be taken as all that
        // lies between the id and the last part; cutting at each dot would give only "a".
        settings.setGameInstalled(7, QStringLiteral("a.b"), true);
        settings.setGameInstalled(77, QStringLiteral("cn"), true);
        // The region us has an entry too, but its flag is false, so it is left out. The empty
        // region is a valid one.
        QCOMPARE(settings.installedRegions(7), (QStringList{QString(), QStringLiteral("a.b"), QStringLiteral("eu")}));
        QCOMPARE(settings.installedRegions(77), QStringList{QStringLiteral("cn")});
        QVERIFY(settings.installedRegions(8).isEmpty());
        // A repair need belongs to one region of the game; none is no key at all.
        settings.setGameRepairNeed(7, QStringLiteral("eu"), 2);
        QCOMPARE(settings.gameRepairNeed(7, QStringLiteral("eu")), 2);
        QCOMPARE(settings.gameRepairNeed(7, QStringLiteral("us")), 0);
        // The text on disk changes only when the event loop saves it, so the check is repeated
        // until then.
        QTRY_VERIFY(fileText().contains("7.eu.GAME_REPAIR_NEED=2"));
        // Zero removes the key instead of storing 0, which is also what an unknown region reports.
        settings.setGameRepairNeed(7, QStringLiteral("eu"), 0);
        QVERIFY(!storedValue(QStringLiteral("7.eu.GAME_REPAIR_NEED")).isValid());

        // Unlike currentGameInstalled(), this question goes by the current game id and not by the
        // publisher project.
        settings.setCurrentGameId(5000000001LL);
        QVERIFY(!settings.hasUserCurrentGame());
        settings.setHasUserGame(5000000001LL, true);
        QVERIFY(settings.hasUserCurrentGame());
        QVERIFY(!settings.hasUserGame(1));
    }

    void mergeOldSettings_data()
    {
        QTest::addColumn<bool>("storeExists");
        QTest::newRow("into an existing store") << true;
        QTest::newRow("no store yet: the old file is taken over") << false;
    }

    // The old file lies in the working folder, hence the relative name, and the constructor does
    // the merge. Project 3 is in both files, to show which side wins; project 6 has a path but no
    // installed flag, to show what is left behind.
    void mergeOldSettings()
    {
        QFETCH(bool, storeExists);
        if (storeExists) {
            QVERIFY(writeIni(settingsFile(), {{QStringLiteral("LANGUAGE"), QStringLiteral("de")},
                                              {QStringLiteral("3.eu.GAME_PATH"), QStringLiteral("/mine")},
                                              {QStringLiteral("3.eu.GAME_INSTALLED"), true}}));
        }
        QVERIFY(writeIni(QStringLiteral("zivivode_settings.ini"),
                         {{QStringLiteral("12.eu.GAME_PATH"), QStringLiteral("/g/eu")},
                          {QStringLiteral("12.eu.GAME_TEMP_PATH"), QStringLiteral("/t/eu")},
                          {QStringLiteral("12.eu.GAME_INSTALLED"), true},
                          {QStringLiteral("12.us.GAME_PATH"), QStringLiteral("/g/us")},
                          {QStringLiteral("12.us.GAME_INSTALLED"), true},
                          {QStringLiteral("5.asia.GAME_PATH"), QStringLiteral("/g/asia")},
                          {QStringLiteral("5.asia.GAME_INSTALLED"), true},
                          {QStringLiteral("6.eu.GAME_PATH"), QStringLiteral("/g/not-installed")},
                          {QStringLiteral("3.eu.GAME_PATH"), QStringLiteral("/old")},
                          {QStringLiteral("3.eu.GAME_INSTALLED"), true}}));

        SDKSettings settings;
        // A successful merge uses up the old file, so the next start does not merge it again.
        QVERIFY(!QFile::exists(QStringLiteral("zivivode_settings.ini")));
        QCOMPARE(settings.gamePath(12, QStringLiteral("eu")), QStringLiteral("/g/eu"));
        QCOMPARE(settings.gameTempPath(12, QStringLiteral("eu")), QStringLiteral("/t/eu"));
        QVERIFY(settings.gameInstalled(12, QStringLiteral("eu")));
        QCOMPARE(settings.gamePath(12, QStringLiteral("us")), QStringLiteral("/g/us"));
        QCOMPARE(settings.gamePath(5, QStringLiteral("asia")), QStringLiteral("/g/asia"));
        // With a store present, its own language and its path for project 3 win, and project 6 is
        // not taken because it is not installed. Without one the whole old file is taken over, so
        // these checks do not apply.
        if (storeExists) {
            QCOMPARE(settings.languageCode(), QStringLiteral("de"));
            QCOMPARE(settings.gamePath(3, QStringLiteral("eu")), QStringLiteral("/mine"));
            QVERIFY(settings.gamePath(6, QStringLiteral("eu")).isEmpty());
            QCOMPARE(storedValue(QStringLiteral("12.us.GAME_PATH")).toString(), QStringLiteral("/g/us"));
        }
    }

    // The old file may go only after its content has been saved elsewhere; otherwise a failed
    // write would lose the user's game paths.
    void failedMergeKeepsOldFile()
    {
        // A store file that cannot be written (here: a folder in its place).
        QVERIFY(QDir().mkpath(settingsFile()));
        QVERIFY(writeIni(QStringLiteral("zivivode_settings.ini"), {{QStringLiteral("12.us.GAME_PATH"), QStringLiteral("/g")},
                                                                   {QStringLiteral("12.us.GAME_INSTALLED"), true}}));
        // Both expectations have to be set before the store is built, because its constructor
        // prints the warnings. They are also demands: the case fails if either message does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the settings file")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("old settings file .* is kept")));
        SDKSettings settings;
        QVERIFY(QFile::exists(QStringLiteral("zivivode_settings.ini")));
        // The merged values are still usable in this session, although they could not be written.
        QCOMPARE(settings.gamePath(12, QStringLiteral("us")), QStringLiteral("/g"));
    }

    // A working folder that is the settings folder itself, by its own or another name, holds the
    // store's own file: it is never merged into itself (and so never deleted).
    void workingFolderReachingTheStoreIsNotMerged()
    {
        {
            SDKSettings settings;
            settings.setLanguageCode(QStringLiteral("fr"));
        }
        // From here the relative name of the old file and the path of the store's file lead to the
        // same file.
        QVERIFY(QDir::setCurrent(configFolder()));
        {
            SDKSettings settings;
            QCOMPARE(settings.languageCode(), QStringLiteral("fr"));
        }

        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        const QString link = m_workFolder + QStringLiteral("/config-link");
        // A link left by an earlier run would make the creation below fail, as QFile::link() does
        // not replace an existing name.
        QFile::remove(link);
        QVERIFY(QFile::link(QString::fromLocal8Bit(configHome), link));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(link));
        QVERIFY(QDir::setCurrent(configFolder()));
        // The current path comes back with links resolved while configFolder() keeps the link's
        // name. The two texts differ for one and the same folder, so a plain comparison of paths
        // would not notice it.
        QVERIFY(QDir::currentPath() != configFolder());
        {
            SDKSettings settings;
            QCOMPARE(settings.rootPath(), link + QStringLiteral("/VantelTest/SettingsStore/"));
            QVERIFY(QFile::exists(settingsFile()));
            QCOMPARE(settings.languageCode(), QStringLiteral("fr"));
        }
        qputenv("XDG_CONFIG_HOME", configHome);
    }

    void corruptFileKeepsItsValues()
    {
        // The data holds a zero byte, so the length is taken from the array, less the closing
        // zero, and not from a search for the end of the string.
        static const char raw[] = "[General]\nLANGUAGE=pl\nPORT=7000\n\x00\xff\n[[[broken\n";
        const QByteArray corrupt(raw, sizeof(raw) - 1);
        QVERIFY(ZivivodeTest::writeFile(settingsFile(), corrupt));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is corrupt; its readable values are used")));
        {
            SDKSettings settings;
            QCOMPARE(settings.languageCode(), QStringLiteral("pl"));
            QCOMPARE(settings.port(), 7000);
            // The copy is compared before anything is set, since the next save replaces the
            // damaged file and only the .bad copy then keeps the original bytes.
            QCOMPARE(ZivivodeTest::readFile(settingsFile() + QStringLiteral(".bad")), corrupt);
            settings.setPort(7001);
        }
        // The save must have left a file that parses without error, with the language rescued from
        // the damaged one beside the new port.
        QSettings reread(settingsFile(), QSettings::IniFormat);
        QCOMPARE(reread.status(), QSettings::NoError);
        QCOMPARE(reread.value(Keys::LANGUAGE).toString(), QStringLiteral("pl"));
        QCOMPARE(reread.value(Keys::PORT).toInt(), 7001);
    }

    void readOnlyFileKeepsStoredValues()
    {
        QVERIFY(writeIni(settingsFile(), {{Keys::LANGUAGE, QStringLiteral("it")}, {Keys::PORT, 7100}}));
        const QByteArray before = ZivivodeTest::readFile(settingsFile());
        QString why;
        // Where neither permission bits nor a mount can be used, as in some containers, the case
        // is skipped, not failed.
        if (!makeReadOnly(configFolder(), &why))
            QSKIP(qPrintable(why));
        {
            SDKSettings settings;
            QCOMPARE(settings.languageCode(), QStringLiteral("it"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the settings file")));
            settings.setPort(7200);
            // The session goes on with the new value; the file keeps what it had.
            QCOMPARE(settings.port(), 7200);
            QCOMPARE(ZivivodeTest::readFile(settingsFile()), before);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write the settings file")));
            // The result is the caller's only direct sign that changes did not reach the disk.
            QVERIFY(!settings.settingsSync());
        }
        // The folder has to be writable again before init() replaces it for the next case.
        makeWritable(configFolder());
        QCOMPARE(ZivivodeTest::readFile(settingsFile()), before);
    }

    // The overlay counts as active only if it is enabled, the client runs and init() has
    // succeeded. The steps add these one at a time, then take the overlay away again.
    void steamOverlayQuery()
    {
        SDKSettings settings;
        QVERIFY(!settings.isSteamOverlayActivated());

        SteamApiTesting::setOverlayEnabled(true);
        // Enabling the overlay is not enough: init() fails as long as no client is running.
        QVERIFY(!SteamApi::init());
        QVERIFY(!settings.isSteamOverlayActivated());

        SteamApiTesting::setClientRunning(true);
        QVERIFY(SteamApi::init());
        QVERIFY(settings.isSteamOverlayActivated());
        // An interface version that is not supported gives null even after a successful init().
        QVERIFY(!SteamApi::utils("SteamUtils008"));
        // The answer follows the change at once, so it is asked for anew and not remembered from
        // init().
        SteamApiTesting::setOverlayEnabled(false);
        QVERIFY(!settings.isSteamOverlayActivated());
        SteamApi::shutdown();
        QVERIFY(!SteamApi::utils());
    }

    // Changes made in one go are saved once, when the event loop turns; a value a key already
    // holds writes nothing; settingsSync() saves at once.
    void changesSavedOncePerBatch()
    {
        SDKSettings settings;
        settings.setLanguageCode(QStringLiteral("de"));
        // Saves before the counter starts, so that the folder exists for the watch and this first
        // save is not counted.
        QVERIFY(settings.settingsSync());
        SaveCounter counter;
        QVERIFY(counter.isValid());

        settings.setLanguageCode(QStringLiteral("fr"));
        settings.setPort(7300);
        settings.setCurrentGameId(12);
        settings.setGamePath(12, QStringLiteral("eu"), QStringLiteral("/games/twelve"));
        settings.setGameInstalled(12, QStringLiteral("eu"), true);
        settings.setRegionCode(12, QStringLiteral("eu"));
        settings.setZivivodeFirstLaunch(false);
        settings.setHideEmail(true);
        // Set a second time within the batch: only the last value may reach the file, and fr is
        // never seen there.
        settings.setLanguageCode(QStringLiteral("it"));
        QVERIFY(settings.hasPendingChanges());
        // Nothing has run the event loop yet, so the disk still holds the language from before the
        // batch.
        QVERIFY(fileText().contains("LANGUAGE=de"));
        // QTRY_VERIFY runs the event loop while it waits, which is what lets the delayed save
        // happen.
        QTRY_VERIFY(!settings.hasPendingChanges());
        const QByteArray text = fileText();
        for (const char *line : {"LANGUAGE=it", "PORT=7300", "GAME_ID=12", "12.eu.GAME_PATH=/games/twelve",
                                 "12.eu.GAME_INSTALLED=true", "12.REGION_CODE=eu", "IS_FIRST_LAUNCH=false",
                                 "HIDE_EMAIL=true"})
            QVERIFY2(text.contains(line), line);
        // Nine setter calls, one save.
        QCOMPARE(counter.saves(), 1);

        // The same values again, also as the text a new store reads back: nothing to save.
        SDKSettings reopened;
        reopened.setLanguageCode(QStringLiteral("it"));
        reopened.setPort(7300);
        reopened.setCurrentGameId(12);
        reopened.setGameInstalled(12, QStringLiteral("eu"), true);
        reopened.setZivivodeFirstLaunch(false);
        QVERIFY(!reopened.hasPendingChanges());
        // Would deliver a save that had been queued, so the unchanged count below shows that there
        // was none.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(counter.saves(), 1);

        // settingsSync() saves without the event loop, and it must also clear the pending state,
        // or the same change would be saved again later.
        settings.setPort(7400);
        QVERIFY(settings.settingsSync());
        QVERIFY(!settings.hasPendingChanges());
        QVERIFY(fileText().contains("PORT=7400"));
        QCOMPARE(counter.saves(), 2);
    }

    // A process that ends normally before its event loop turns (returning from main, or through
    // exit()) still saves its changes.
    void pendingChangesSavedAtExit_data()
    {
        // The word has two uses in the child: it picks the way to end and is stored as the
        // language, so the file shows which run wrote it.
        QTest::addColumn<QString>("ending");
        QTest::newRow("return from main") << QStringLiteral("return");
        QTest::newRow("exit()") << QStringLiteral("exit");
    }

    void pendingChangesSavedAtExit()
    {
        QFETCH(QString, ending);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same executable. The child inherits XDG_CONFIG_HOME from init(), so it
        // writes the file that is read below.
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(ChangeAndEnd), ending});
        QVERIFY(child.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // The child returns 2 if its changes were not pending at the end, so zero also proves that
        // the save was left to the exit.
        QCOMPARE(child.exitCode(), 0);
        const QByteArray text = fileText();
        QVERIFY2(text.contains("LANGUAGE=" + ending.toLatin1()), text.constData());
        QVERIFY2(text.contains("PORT=7500"), text.constData());
    }

    // One store is used by four threads at once without a lock in the caller, so SDKSettings has
    // to guard its own state.
    void concurrentUse()
    {
        SDKSettings settings;
        constexpr int threads = 4;
        constexpr int perThread = 10;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // The thread number is captured by value, because the loop goes on changing it while
            // the thread runs.
            workers.emplace_back([&settings, t] {
                for (int i = 0; i < perThread; ++i) {
                    // Gives each thread a range of its own: thread 3 uses 3000 to 3009. No two
                    // threads write the same key, so all 40 paths must be there at the end.
                    const qlonglong game = t * 1000 + i;
                    settings.setGamePath(game, QStringLiteral("eu"), QStringLiteral("/g/%1").arg(game));
                    settings.setToken(QStringLiteral("token-%1").arg(game));
                    settings.setHasUserGame(game, true);
                    QString token = settings.token();
                    Q_UNUSED(token)
                }
            });
        }
        // The checks below need all writes to be finished, and a std::thread that is still
        // joinable when destroyed ends the program.
        for (std::thread &worker : workers)
            worker.join();

        SDKSettings reopened;
        QCOMPARE(reopened.getPathsForAllInstalledGames().size(), threads * perThread);
        QCOMPARE(reopened.gamePath(3009, QStringLiteral("eu")), QStringLiteral("/g/3009"));
        QVERIFY(settings.hasUserGame(2005));
        // The threads overwrite one token in an unknown order, so only its form can be checked:
        // whole, but from any of them.
        QVERIFY(settings.token().startsWith(QLatin1String("token-")));
    }

private:
    // The folder the test was started in; init() returns to it because some cases move elsewhere.
    QString m_workFolder;
    // Owns the current case's config folder, which is deleted when the pointer is replaced or the
    // test object ends.
    std::unique_ptr<QTemporaryDir> m_configHome;
};

// The child of pendingChangesSavedAtExit: changes the launcher's own store and ends at once.
int changeAndEnd(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VantelTest"));
    QCoreApplication::setApplicationName(QStringLiteral("SettingsStore"));
    const QString ending = QString::fromLatin1(argv[2]);
    // Uses the store held by the application object and not a local one, since std::exit() does
    // not destroy local objects.
    SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLanguageCode(ending);
    settings->setPort(7500);
    // Guards the meaning of the case: had the changes been saved already, the exit would have
    // nothing left to prove.
    if (!settings->hasPendingChanges())
        return 2;
    // std::exit() runs exit handlers and static destructors but leaves the local QCoreApplication
    // alone, while a return destroys it first. Saving has to work in both orders.
    if (ending == QLatin1String("exit"))
        std::exit(0);
    return 0;
}

int main(int argc, char **argv)
{
    // Decided before the QCoreApplication below is made, as changeAndEnd() creates its own and a
    // process may have only one. The count of three ensures that the ending is there to read.
    if (argc == 3 && qstrcmp(argv[1], ChangeAndEnd) == 0)
        return changeAndEnd(argc, argv);
    QCoreApplication application(argc, argv);
    TestSDKSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sdksettings.moc"
