/*
 * Checks two parts of the launcher core without a GUI: the license texts shown through
 * LicensesModel, and the account links and sign-in choices kept by LoginInfo. The model is read
 * first from the list built into the resources, then from lists written to a temporary folder.
 * LoginInfo builds its links from the config and settings managers of VApplication, so
 * initTestCase has to set up the core first. Those managers are shared by the whole process;
 * accountLinks therefore sets the links, the callback and the language anew for each row.
 */
#include "config/configmanager.h"
#include "core/vapplication.h"
#include "licenses/licensesmodel.h"
#include "licenses/logininfo.h"
#include "logcapture.h"
#include "settings/sdksettings.h"
#include "startupfixture.h"
#include "testutils.h"

#include <QtTest>

class TestLicenses : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before the other cases. The port 8080 given here comes back in the
    // addresses that accountLinks expects.
    void initTestCase()
    {
        StartupFixture::nameApplication();
        StartupFixture::initCore(StartupFixture::launcherConfig(), 8080);
    }

    void builtInList()
    {
        QFile listFile(QStringLiteral(":/licenses/list.json"));
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        // A broken file or a missing key raises no error in this chain; it ends in an empty array,
        // which the size check below turns into a failure.
        const QJsonArray entries = QJsonDocument::fromJson(listFile.readAll()).object().value(QStringLiteral("licenses_list")).toArray();
        QVERIFY(entries.size() >= 10);

        LicensesModel model;
        QCOMPARE(model.rowCount(), entries.size());
        // The roles are checked by number as well as by name, because data() below asks for them
        // by number.
        QCOMPARE(model.roleNames().value(Qt::UserRole + 1), QByteArray("head"));
        QCOMPARE(model.roleNames().value(Qt::UserRole + 2), QByteArray("body"));
        QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
        for (int row = 0; row < entries.size(); ++row) {
            const QString name = entries.at(row).toObject().value(QStringLiteral("name")).toString();
            const QModelIndex index = model.index(row);
            QCOMPARE(model.data(index, Qt::UserRole + 1).toString(), "<div class='caption'>" + name + "</div>");
            const QString body = model.data(index, Qt::UserRole + 2).toString();
            QVERIFY(body.startsWith("<div class='header'>" + name + "</div><p>"));
            // Each row is named after the component as its text names it, in its spelling.
            const QRegularExpression component("^<div class='header'>[^<]*</div><p>" + QRegularExpression::escape(name) + "\\b");
            // The name is escaped, so a dot or plus in it matches only itself, and \b ends it at a
            // word boundary: "7-Zip" matches before a space, but not inside "7-Zipper".
            QVERIFY2(component.match(body).hasMatch(), qPrintable(name + QStringLiteral(": ") + body.left(80)));
            // A text that came out empty would leave little more than the header, far below 500
            // characters.
            QVERIFY2(body.size() > 500, qPrintable(name));
            // Plain HTML text: no JSON-style escapes such as "and\/or".
            QVERIFY2(!body.contains(QLatin1String("\\/")), qPrintable(name));
        }
        QCOMPARE(entries.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("7-Zip"));
        QVERIFY(model.data(model.index(0), Qt::UserRole + 2).toString().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    }

    void data_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("valid");

        QTest::newRow("header") << 0 << int(Qt::UserRole + 1) << true;
        QTest::newRow("body") << 0 << int(Qt::UserRole + 2) << true;
        // The display role has a name in roleNames(), yet data() gives no value for it.
        QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << false;
        QTest::newRow("next role") << 0 << int(Qt::UserRole + 3) << false;
        // Row 1000 is past the end only while the built-in list has at most 1000 entries.
        QTest::newRow("past the end") << 1000 << int(Qt::UserRole + 1) << false;
    }

    void data()
    {
        QFETCH(int, row);
        QFETCH(int, role);
        LicensesModel model;
        QTEST(model.data(model.index(row), role).isValid(), "valid");
    }

    void listFiles_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("warning");

        // An empty array stands for no file: listFiles() then writes no list.json, and the warning
        // is about reading, not about an empty list.
        QTest::newRow("missing list") << QByteArray() << QStringList() << "LicensesModel: Can't read licenses.";
        QTest::newRow("not JSON") << QByteArray("licenses") << QStringList() << "LicensesModel: Licenses list is empty.";
        QTest::newRow("no licenses_list") << QByteArray("{\"list\": []}") << QStringList() << "LicensesModel: Licenses list is empty.";
        // The middle entry names a file that listFiles() does not create. A and B become rows 0
        // and 1, and no warning of the model is expected.
        QTest::newRow("a missing text is skipped")
            << QByteArray("{\"licenses_list\": [{\"name\": \"A\", \"path\": \"a.txt\"}, {\"name\": \"Gone\", \"path\": \"gone.txt\"},"
                          " {\"name\": \"B\", \"path\": \"b.txt\"}]}")
            << QStringList{"<div class='caption'>A</div>", "<div class='caption'>B</div>"} << "";
    }

    void listFiles()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, headers);
        QFETCH(QString, warning);

        QTemporaryDir folder;
        // The umlaut takes two bytes in UTF-8, so a model that read the text as Latin-1 would show
        // two characters in its place.
        QVERIFY(ZivivodeTest::writeFile(folder.filePath(QStringLiteral("a.txt")), QString::fromUtf8("Äpfel").toUtf8()));
        QVERIFY(ZivivodeTest::writeFile(folder.filePath(QStringLiteral("b.txt")), "bee"));
        if (!list.isEmpty())
            QVERIFY(ZivivodeTest::writeFile(folder.filePath(QStringLiteral("list.json")), list));

        // Capturing starts before the model exists, so that a warning logged by its constructor is
        // caught too.
        ZivivodeTest::LogCapture log;
        // QTemporaryDir::path() has no slash at its end, so one is added to the folder given to
        // the model.
        LicensesModel model(folder.path() + QLatin1Char('/'), nullptr);
        QStringList seen;
        for (int row = 0; row < model.rowCount(); ++row)
            seen << model.data(model.index(row), LicensesModel::HeaderRole).toString();
        QCOMPARE(seen, headers);
        const QStringList warnings = log.linesContaining(QStringLiteral("LicensesModel:"));
        // An empty expected warning means no line at all, not a list holding one empty string.
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
        // Without headers there is no row 0 to read. The rows that have headers start with entry
        // A, which is why one fixed body serves them.
        if (!headers.isEmpty())
            QCOMPARE(model.data(model.index(0), LicensesModel::BodyRole).toString(),
                     QString::fromUtf8("<div class='header'>A</div>Äpfel"));
    }

    void accountLinks_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("configured without a scheme") << "accounts/new" << "ru" << "http://accounts/new";
        QTest::newRow("configured, http anywhere") << "shop.test/http/new" << "ru" << "shop.test/http/new";
        QTest::newRow("configured with a scheme") << "https://accounts.test/new" << "ru" << "https://accounts.test/new";
        // The "=" and "&" of the callback's query are escaped, so its x=1 does not become a
        // parameter of the outer link. An empty configured link is what selects the URL table.
        QTest::newRow("from the URL table, russian")
            << "" << "ru" << "%1?projectId=abc&redirectUrl=&locale=ru_RU&login_url=http://callback.test/done?from%3Dlauncher%26x%3D1";
        QTest::newRow("from the URL table, czech") << "" << "cs" << "%1?projectId=abc&redirectUrl=&locale=cs_CS&login_url=http://callback.test/done?from%3Dlauncher%26x%3D1";
        // A language code without a locale of its own falls back to en_EN.
        QTest::newRow("from the URL table, unknown code") << "" << "xx" << "%1?projectId=abc&redirectUrl=&locale=en_EN&login_url=http://callback.test/done?from%3Dlauncher%26x%3D1";
    }

    void accountLinks()
    {
        QFETCH(QString, configured);
        QFETCH(QString, language);
        QFETCH(QString, expected);

        VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
        config->setCallBackUrl(QStringLiteral("http://callback.test/done?from=launcher&x=1"));
        config->setLinkCreateAccount(configured);
        config->setLinkRestorePassword(configured);
        // The managers are set before LoginInfo is created, so the result does not depend on when
        // it reads them.
        VantelSDK::VApplication::instance().settingsManager()->setLanguageCode(language);

        LoginInfo login;
        // arg() replaces only the lowest-numbered marker, here %1. The escapes %3D and %26 also
        // look like markers, numbers 3 and 26, and stay for that reason. A configured row has no
        // marker and is compared as it stands, so both links must equal it.
        QCOMPARE(login.createAccountUrl(), expected.arg(QStringLiteral("http://127.0.0.1:8080/registration")));
        QCOMPARE(login.restorePasswordUrl(), expected.arg(QStringLiteral("http://127.0.0.1:8080/reset-password")));
    }

    void autoLoginChoices()
    {
        LoginInfo login;
        QVERIFY(!login.steamAutoLogin() && !login.dravoAutoLogin() && !login.mailRuAutoLogin());
        QVERIFY(login.mailRuUID().isEmpty() && login.mailRuToken().isEmpty());
        login.setMailRuAutoLogin(true);
        login.setMailRuUID(QStringLiteral("42"));
        login.setMailRuToken(QStringLiteral("t0k"));
        login.setDravoAutoLogin(true);
        // Two choices were switched on and the third still reads false: the flags do not affect
        // one another.
        QVERIFY(login.mailRuAutoLogin() && login.dravoAutoLogin() && !login.steamAutoLogin());
        QCOMPARE(login.mailRuUID(), QStringLiteral("42"));
        QCOMPARE(login.mailRuToken(), QStringLiteral("t0k"));
    }
};

QTEST_GUILESS_MAIN(TestLicenses)
#include "tst_licenses.moc"
