#include "config/configmanager.h"
#include "core/vapplication.h"
#include "games/gameshortcut.h"
#include "logcapture.h"
#include "testutils.h"
#include "utils/urlschemeregistrar.h"

#include <QTemporaryDir>
#include <QtTest>

// The URL scheme is registered as an XDG desktop entry made the default handler with xdg-mime.
// The games' menu entries start the launcher program with their link the same way.
class TestUrlScheme : public QObject
{
    Q_OBJECT

private:
    QString m_path;
    QTemporaryDir m_dir;

    // A stand-in launcher in `folder` (below the test's folder) that writes its arguments, one a
    // line, to the file "arguments" of the test's folder.
    QString standInLauncher(const QString &folder)
    {
        const QString program = m_dir.filePath(folder + QStringLiteral("/zivivode"));
        const QByteArray out = QFile::encodeName(m_dir.filePath(QStringLiteral("arguments")));
        if (!ZivivodeTest::writeFile(program, "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > '" + out + ".part'\n"
                                              "/bin/mv '" + out + ".part' '" + out + "'\n")
            || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QString();
        QFile::remove(m_dir.filePath(QStringLiteral("arguments")));
        return program;
    }

    // Starts the desktop entry as a desktop does (GLib's launcher), with no xdg-open to be found:
    // the arguments the stand-in launcher got; empty when the entry started nothing.
    QStringList launch(const QString &entryPath)
    {
        const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
        if (gio.isEmpty()) {
            qWarning("gio (libglib2.0-bin) is missing");
            return {QStringLiteral("no gio")};
        }
        QProcess desktop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), m_dir.filePath(QStringLiteral("no programs")));
        desktop.setProcessEnvironment(environment);
        desktop.start(gio, {QStringLiteral("launch"), entryPath});
        if (!desktop.waitForFinished(ZivivodeTest::EventTimeout) || desktop.exitCode() != 0)
            return {};
        const QString out = m_dir.filePath(QStringLiteral("arguments"));
        if (!QTest::qWaitFor([&out] { return QFileInfo::exists(out); }, ZivivodeTest::EventTimeout))
            return {};
        return QString::fromUtf8(ZivivodeTest::readFile(out)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A stand-in xdg-mime on PATH that records its arguments, one a line.
    void installFakeXdgMime(int exitCode)
    {
        QVERIFY(ZivivodeTest::writeFile("bin/xdg-mime",
                                        QByteArray("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/xdg-mime.args\"\nexit ")
                                            + QByteArray::number(exitCode) + "\n"));
        QFile::setPermissions("bin/xdg-mime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QDir::current().absoluteFilePath("bin").toLocal8Bit() + ":" + m_path.toLocal8Bit());
    }

private slots:
    void initTestCase()
    {
        m_path = qEnvironmentVariable("PATH");
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("no programs")));
        QCoreApplication::setOrganizationName("ZivivodeTest");
        QCoreApplication::setApplicationName("tst_urlscheme");
    }

    void cleanup()
    {
        qputenv("PATH", m_path.toLocal8Bit());
        QFile::remove("bin/xdg-mime.args");
    }

    void execLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/zivivode/zivivode" << "\"/opt/zivivode/zivivode\" --scheme %u";
        QTest::newRow("blanks") << "/home/a b/My Games/zivivode" << "\"/home/a b/My Games/zivivode\" --scheme %u";
        // '"', '`', '$' and '\' take a backslash inside the quotes, and every backslash is doubled
        // by the value's own escaping; '%' is doubled so that it is not a field code.
        QTest::newRow("characters to escape") << "/x/\"q\"/`c`/$HOME/back\\slash/100%"
                                              << "\"/x/\\\\\"q\\\\\"/\\\\`c\\\\`/\\\\$HOME/back\\\\\\\\slash/100%%\" --scheme %u";
    }

    void execLine()
    {
        QFETCH(QString, program);
        QTEST(UrlSchemeRegistrar::execLine(program), "exec");
    }

    void schemeNames_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("valid");
        QTest::newRow("v and digits") << "v123" << true;
        QTest::newRow("letters, plus, dot, dash") << "v1a+b.c-d" << true;
        QTest::newRow("empty id") << "v" << true;
        QTest::newRow("blank") << "v1 2" << false;
        QTest::newRow("new line") << "v1\nExec=evil" << false;
        QTest::newRow("slash") << "v1/x" << false;
        QTest::newRow("digit first") << "1v" << false;
    }

    void schemeNames()
    {
        QFETCH(QString, scheme);
        QTEST(UrlSchemeRegistrar::isValidScheme(scheme), "valid");
    }

    void registersDesktopEntryAndDefaultHandler()
    {
        installFakeXdgMime(0);
        const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
        QVERIFY(applications.startsWith(qEnvironmentVariable("HOME")));

        UrlSchemeRegistrar registrar("v42", "/opt/my launcher/zivivode");
        QCOMPARE(registrar.desktopEntryPath(), applications + "/zivivode-v42.desktop");
        QVERIFY(registrar.registerScheme());

        const QByteArray entry = ZivivodeTest::readFile(applications + "/zivivode-v42.desktop");
        QCOMPARE(entry, QByteArray("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=URL:v42 Protocol\n"
                                   "Exec=\"/opt/my launcher/zivivode\" --scheme %u\n"
                                   "MimeType=x-scheme-handler/v42;\n"
                                   "NoDisplay=true\n"
                                   "Terminal=false\n"));
        QTRY_VERIFY(QFileInfo::exists("bin/xdg-mime.args"));
        QTRY_COMPARE(ZivivodeTest::readFile("bin/xdg-mime.args"),
                     QByteArray("default\nzivivode-v42.desktop\nx-scheme-handler/v42\n"));
    }

    void failuresOfXdgMimeAreLoggedNotFatal_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("logged");
        QTest::newRow("missing") << false << "xdg-mime cannot be started";
        QTest::newRow("fails") << true << "xdg-mime failed to set the default handler of \"x-scheme-handler/v7\"";
    }

    void failuresOfXdgMimeAreLoggedNotFatal()
    {
        QFETCH(bool, installed);
        QFETCH(QString, logged);
        if (installed) {
            installFakeXdgMime(2);
        } else {
            QVERIFY(QDir().mkpath("empty"));
            qputenv("PATH", QDir::current().absoluteFilePath("empty").toLocal8Bit());
        }
        ZivivodeTest::LogCapture log;
        UrlSchemeRegistrar registrar("v7", "/opt/zivivode/zivivode");
        QVERIFY(registrar.registerScheme());
        QVERIFY(QFileInfo::exists(registrar.desktopEntryPath()));
        QTRY_VERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    }

    void refusesWhatCannotGoIntoAnEntry()
    {
        installFakeXdgMime(0);
        UrlSchemeRegistrar badScheme("v1\nExec=/bin/evil", "/opt/zivivode/zivivode");
        QVERIFY(!badScheme.registerScheme());
        UrlSchemeRegistrar badPath("v1", "/opt/zivivode\nExec=/bin/evil");
        QVERIFY(!badPath.registerScheme());
        QVERIFY(!QFileInfo::exists(badPath.desktopEntryPath()));
        QTest::qWait(100);
        QVERIFY(!QFileInfo::exists("bin/xdg-mime.args"));
    }

    void schemeOfTheLauncherProject()
    {
        installFakeXdgMime(0);
        QVERIFY(ZivivodeTest::writeFile("config.json", R"({"zivivode_project_id": "315", "login_project_id": "abc",
                                                          "use_local_config": false})"));
        VantelSDK::VApplication::instance().configManager()->init("config.json");
        QCOMPARE(VantelSDK::VApplication::instance().configManager()->zivivodeProjectId(), QString("315"));

        QVERIFY(ZivivodeUtils::registerUrlScheme());
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                              + "/applications/zivivode-v315.desktop";
        const QByteArray text = ZivivodeTest::readFile(entry);
        QVERIFY2(text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" --scheme %u\n"), text);
        QVERIFY(text.contains("MimeType=x-scheme-handler/v315;\n"));
        QTRY_COMPARE(ZivivodeTest::readFile("bin/xdg-mime.args"),
                     QByteArray("default\nzivivode-v315.desktop\nx-scheme-handler/v315\n"));
    }

    // A game's menu entry starts the launcher with "--scheme" and the game's link, with no URL
    // opener: the program path and the link quoted by the Desktop Entry rules, whatever folder
    // the launcher is in.
    void menuEntryStartsTheLauncher_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("link");
        QTest::newRow("plain") << "bin" << "v1001:--link--game_window--101--us";
        // No '%' (written "%%"): GLib's launcher looks for the program before it reads that.
        QTest::newRow("blanks and reserved characters")
            << "my games/a$b`c\"d\\e'f;g&h|i*j?k#l(m)n<o>p~q\\\\r s" << "v1001:--link--game_window--101";
    }

    void menuEntryStartsTheLauncher()
    {
        QFETCH(QString, folder);
        QFETCH(QString, link);
        const QString program = standInLauncher(folder);
        QVERIFY(!program.isEmpty());
        const QString entry = m_dir.filePath(QStringLiteral("Pocket Orbit.desktop"));
        QVERIFY(GameShortcut::writeFile(entry, GameShortcut::desktopEntry(QStringLiteral("Pocket Orbit"), link,
                                                                          QStringLiteral("/icons/orbit.png"), 42, program)));
        QCOMPARE(launch(entry), (QStringList{QStringLiteral("--scheme"), link}));
        QVERIFY(GameShortcut::opensLink(QString::fromUtf8(ZivivodeTest::readFile(entry)), link));
    }

    // The entries of an earlier launcher ran xdg-open, which a desktop without a URL opener for
    // the scheme cannot follow, and those of a launcher elsewhere start a program that is gone:
    // the next registration has them start this program; other entries stay as they are.
    void menuEntriesOfAnEarlierLauncher()
    {
        installFakeXdgMime(0);
        QVERIFY(ZivivodeTest::writeFile("config.json", R"({"zivivode_project_id": "315", "login_project_id": "abc",
                                                          "product_name": "Zivivode Test", "use_local_config": false})"));
        VantelSDK::VApplication::instance().configManager()->init("config.json");
        const QString folder = GameShortcut::shortcutFolder(QStringLiteral("Zivivode Test"));
        QVERIFY(QDir(folder).removeRecursively());
        const QString head = QStringLiteral("[Desktop Entry]\nType=Application\nName=Orbit\nIcon=/icons/orbit.png\n");
        const QMap<QString, QString> before{
            {QStringLiteral("Orbit.desktop"), head + "Exec=xdg-open \"v315:--link--game_window--101--us\"\nTerminal=false\n"},
            {QStringLiteral("Moved.desktop"), head + "Exec=\"/gone/zivivode\" --scheme \"v315:--link--game_window--7\"\n"},
            {QStringLiteral("Other project.desktop"), head + "Exec=xdg-open \"v999:--link--game_window--5\"\n"},
            {QStringLiteral("Own.desktop"), head + "Exec=/usr/bin/true --scheme \"v315:--home\"\n"},
            {QStringLiteral("notes.txt"), "Exec=xdg-open \"v315:--link--game_window--1\"\n"}};
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY(ZivivodeTest::writeFile(folder + it.key(), it.value().toUtf8()));
        const QString orbit = folder + QStringLiteral("Orbit.desktop");
        QCOMPARE(launch(orbit), QStringList());

        QVERIFY(ZivivodeUtils::registerUrlScheme());
        const QString exec = QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\" --scheme ");
        QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(orbit)),
                 head + exec + "\"v315:--link--game_window--101--us\"\nTerminal=false\n");
        QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(folder + QStringLiteral("Moved.desktop"))),
                 head + exec + "\"v315:--link--game_window--7\"\n");
        for (const QString &kept : {QStringLiteral("Other project.desktop"), QStringLiteral("Own.desktop"), QStringLiteral("notes.txt")})
            QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(folder + kept)), before.value(kept));
        // Written once: an entry in the current form stays untouched.
        QCOMPARE(GameShortcut::updateEntries(folder, QStringLiteral("v315"), ZivivodeUtils::launcherProgram()), 0);

        // Brought to a launcher program that the test can run, the entry starts it on its link.
        const QString program = standInLauncher(QStringLiteral("launcher"));
        QCOMPARE(GameShortcut::updateEntries(folder, QStringLiteral("v315"), program), 2);
        QCOMPARE(launch(orbit), (QStringList{QStringLiteral("--scheme"), QStringLiteral("v315:--link--game_window--101--us")}));
    }
};

QTEST_GUILESS_MAIN(TestUrlScheme)
#include "tst_urlscheme.moc"
