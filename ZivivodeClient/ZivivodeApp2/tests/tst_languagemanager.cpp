#include "actions/installaction.h"
#include "language/languagemanager.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "logging/errorlogger.h"
#include "logging/loggederror.h"
#include "logging/logmanager.h"
#include "testutils.h"
#include "transactor/transactor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

const char *const kConnectionError =
    "Could not connect to the server. Please check your internet connection and try again.";

QString coreText()
{
    return QCoreApplication::translate("ZivivodeManager", kConnectionError);
}

QString guiText(const char *source)
{
    return QCoreApplication::translate("LoginWindow", source);
}

QStringList codes(const QVariantList &languages)
{
    QStringList result;
    for (const QVariant &language : languages)
        result.append(language.toMap().value(QStringLiteral("code")).toString());
    return result;
}

QVariantList variants(const QStringList &list)
{
    QVariantList result;
    for (const QString &item : list)
        result.append(item);
    return result;
}

} // namespace

class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The translation files live in the working folder, as beside the program.
        const QDir source(QStringLiteral(TRANSLATIONS_DIR));
        for (const QString &kind : {QStringLiteral("core"), QStringLiteral("gui")}) {
            QVERIFY(QDir().mkpath(QStringLiteral("translations/") + kind));
            const QStringList qmFiles = QDir(source.filePath(kind)).entryList({QStringLiteral("*.qm")}, QDir::Files);
            QCOMPARE(qmFiles.size(), 2);
            for (const QString &file : qmFiles)
                QVERIFY(QFile::copy(source.filePath(kind + QLatin1Char('/') + file),
                                    QStringLiteral("translations/%1/%2").arg(kind, file)));
        }
        // The log as the launcher writes it.
        VantelSDK::LogManager::instance(false);
        qInstallMessageHandler(VantelSDK::messageHandler);
    }

    void table_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("localeName");

        QTest::newRow("first") << 0 << "en" << "en_EN";
        QTest::newRow("russian") << 1 << "ru" << "ru_RU";
        QTest::newRow("simplified chinese") << 2 << "cn" << "zh_CN";
        QTest::newRow("czech") << 10 << "cs" << "cs_CS";
        QTest::newRow("arabic") << 12 << "ar" << "ar_AE";
        QTest::newRow("japanese") << 15 << "ja" << "ja_JA";
        QTest::newRow("last") << 19 << "ro" << "ro_RO";
        QTest::newRow("past the table") << 20 << "" << "en_EN";
        QTest::newRow("negative") << -1 << "" << "en_EN";
    }

    void table()
    {
        QFETCH(int, index);
        QFETCH(QString, code);
        LanguageManager manager;
        QCOMPARE(manager.codeAt(index), code);
        QTEST(LanguageManager::localeName(code), "localeName");
    }

    void unknownCodeLocale()
    {
        QCOMPARE(LanguageManager::localeName(QStringLiteral("xx")), QStringLiteral("en_EN"));
        QCOMPARE(LanguageManager::localeName(QStringLiteral("RU")), QStringLiteral("en_EN"));
    }

    void offeredLanguages_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("firstName");

        QTest::newRow("by native name") << QStringList{"ru", "en", "de"} << QStringList{"de", "en", "ru"} << "Deutsch";
        QTest::newRow("unknown code first, unnamed") << QStringList{"en", "xx"} << QStringList{"xx", "en"} << "";
        QTest::newRow("equal names by code") << QStringList{"zz", "xx"} << QStringList{"xx", "zz"} << "";
        QTest::newRow("scripts by code units") << QStringList{"ja", "ko", "ar", "fr"} << QStringList{"fr", "ar", "ja", "ko"}
                                               << QString::fromUtf8("Français");
        QTest::newRow("traditional chinese by its own name") << QStringList{"tw"} << QStringList{"tw"} << QString::fromUtf8("繁體中文");
        QTest::newRow("chinese scripts") << QStringList{"tw", "cn"} << QStringList{"cn", "tw"} << QString::fromUtf8("简体中文");
        QTest::newRow("none") << QStringList() << QStringList() << "";
    }

    void offeredLanguages()
    {
        QFETCH(QStringList, offered);
        QFETCH(QStringList, listed);
        QFETCH(QString, firstName);

        LanguageManager manager;
        manager.setLanguages({QStringLiteral("it")});
        manager.setLanguages(variants(offered));
        const QVariantList list = manager.languageList();
        QCOMPARE(codes(list), listed);
        if (!list.isEmpty())
            QCOMPARE(list.first().toMap().value(QStringLiteral("name")).toString(), firstName);
        for (const QString &code : offered)
            QVERIFY(manager.isLanguageAvailable(code));
        QVERIFY(!manager.isLanguageAvailable(QStringLiteral("it")));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("expected");

        const QStringList many{"en", "ru", "cn", "tw", "de", "pt", "ja", "cs", "ko"};
        QTest::newRow("simplified chinese") << "zh_CN" << many << "cn";
        QTest::newRow("traditional chinese") << "zh_TW" << many << "tw";
        QTest::newRow("german") << "de_AT" << many << "de";
        QTest::newRow("brazilian portuguese") << "pt_BR" << many << "pt";
        QTest::newRow("czech") << "cs_CZ" << many << "cs";
        QTest::newRow("korean") << "ko_KR" << many << "ko";
        QTest::newRow("japanese is never chosen") << "ja_JP" << many << "en";
        QTest::newRow("not offered") << "ru_RU" << QStringList{"en", "de"} << "en";
        QTest::newRow("C locale") << "C" << many << "en";
    }

    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, offered);
        LanguageManager manager;
        manager.setLanguages(variants(offered));
        QTEST(manager.systemLanguage(QLocale(locale)), "expected");
    }

    void setLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("signIn");

        QTest::newRow("offered") << "ru" << "ru" << false << QString::fromUtf8("Войти");
        QTest::newRow("right to left") << "ar" << "ar" << true << "Sign in";
        QTest::newRow("never offered") << "fr" << "en" << false << "Sign in";
        QTest::newRow("empty") << "" << "en" << false << "Sign in";
    }

    void setLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, current);
        QFETCH(bool, rtl);

        LanguageManager manager;
        manager.setLanguages({QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("ar")});
        QStringList order;
        connect(&manager, &LanguageManager::codeChanged, this, [&order](const QString &c) { order << "code:" + c; });
        connect(&manager, &LanguageManager::rtlChanged, this, [&order](bool r) { order << QStringLiteral("rtl:%1").arg(r); });
        connect(&manager, &LanguageManager::emptyStringChanged, this, [&order](const QString &s) { order << "empty:" + s; });

        ZivivodeTest::LogCapture log;
        manager.setLanguage(code);
        QCOMPARE(manager.code(), current);
        QCOMPARE(manager.rtl(), rtl);
        QCOMPARE(order, (QStringList{"code:" + current, QStringLiteral("rtl:%1").arg(rtl), "empty:"}));
        QTEST(guiText("Sign in"), "signIn");
        QVERIFY(log.contains("LanguageManager: Set application language: " + code));
        const QString loaded = code == QLatin1String("ru") ? QStringLiteral("1") : QStringLiteral("0");
        QVERIFY(log.contains("LanguageManager: Load gui translations " + loaded));
        QVERIFY(log.contains("LanguageManager: Load core translations " + loaded));
        QCOMPARE(log.contains(QStringLiteral("LanguageManager: Use default language: en")), current != code);
    }

    void switchingLeavesNothingOfTheOldLanguage()
    {
        LanguageManager manager;
        manager.setLanguages({QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de")});

        manager.setLanguage(QStringLiteral("ru"));
        QVERIFY(coreText().startsWith(QString::fromUtf8("Не удалось")));
        QCOMPARE(guiText("Forgot password?"), QString::fromUtf8("Забыли пароль?"));

        // German lacks one text: it falls back to the source, not to Russian.
        manager.setLanguage(QStringLiteral("de"));
        QVERIFY(coreText().startsWith(QStringLiteral("Keine Verbindung")));
        QCOMPARE(guiText("Sign in"), QStringLiteral("Anmelden"));
        QCOMPARE(guiText("Forgot password?"), QStringLiteral("Forgot password?"));

        manager.setLanguage(QStringLiteral("en"));
        QCOMPARE(coreText(), QString::fromLatin1(kConnectionError));
        QCOMPARE(guiText("Sign in"), QStringLiteral("Sign in"));

        // Choosing a language again does not stack its translators.
        manager.setLanguage(QStringLiteral("ru"));
        manager.setLanguage(QStringLiteral("ru"));
        manager.setLanguage(QStringLiteral("en"));
        QCOMPARE(guiText("Sign in"), QStringLiteral("Sign in"));
    }

    void refusalShownTranslatedLoggedInEnglish_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<QString>("afterPath"); // what the language's sentence puts after it
        QTest::newRow("Arabic") << "ar" << true << ": ";
        QTest::newRow("Hebrew") << "he" << true << " ";
        QTest::newRow("French") << "fr" << false << " ";
    }

    // The engine's refusal of an installer, as the game page shows it and as the log writes it.
    // Shown in the user's language, the path isolated left to right with the colon after the
    // isolate, so that a right-to-left sentence keeps the path whole and the colon and the reason
    // after it; logged in English, the language support searches in, whatever the user's.
    void refusalShownTranslatedLoggedInEnglish()
    {
        QFETCH(QString, code);
        QFETCH(bool, rtl);
        QFETCH(QString, afterPath);
        // The language's translations as the build ships them.
        for (const QString &kind : {QStringLiteral("core"), QStringLiteral("gui")}) {
            const QString file = QStringLiteral("%1/zivivode_%2.qm").arg(kind, code);
            QVERIFY(QFile::copy(QStringLiteral(SHIPPED_TRANSLATIONS_DIR "/") + file, QStringLiteral("translations/") + file));
        }
        const auto removeFiles = qScopeGuard([&code] {
            QFile::remove(QStringLiteral("translations/core/zivivode_%1.qm").arg(code));
            QFile::remove(QStringLiteral("translations/gui/zivivode_%1.qm").arg(code));
        });
        LanguageManager manager;
        manager.setLanguages({QStringLiteral("en"), code});
        manager.setLanguage(code);
        QCOMPARE(manager.code(), code);

        const QString path = QStringLiteral("/home/player/Games/Pocket Orbit %1/redist/setup.sh").arg(code);
        const char *changed = "it has changed since the launcher installed it";
        const QString why = QCoreApplication::translate("Vantel::InstallAction", changed);
        QVERIFY(why != QLatin1String(changed));
        const QString refusal = Vantel::InstallAction::refusalText(path, why);
        const QString isolated = QChar(0x2066) + path + QChar(0x2069);
        QCOMPARE(refusal.count(isolated), 1);
        QCOMPARE(refusal.count(QChar(0x2066)), 1);
        QCOMPARE(refusal.count(QChar(0x2069)), 1);
        QCOMPARE(refusal.mid(refusal.indexOf(isolated) + isolated.size(), afterPath.size()), afterPath);
        QVERIFY(refusal.contains(why));
        QCOMPARE(refusal.isRightToLeft(), rtl);
        const QString shown = QCoreApplication::translate(
            "MainWindow", "The launcher did not run an installer of the game:\n%1\nThe game keeps the build it had. "
                          "Trying again will not help: click REPAIR. The repair restores the game's files and runs "
                          "the installers that have not run yet.").arg(refusal);
        QVERIFY(shown.contains(refusal) && !shown.startsWith(QLatin1String("The launcher")));

        qCritical().noquote() << "have error:" << refusal;
        qWarning().noquote() << "shown:" << shown;
        // A folder's name stays as it is, whatever it holds.
        const QString folder = QStringLiteral("/home/player/") + why + QStringLiteral("/saves");
        qInfo().noquote() << "folder:" << folder;
        const QString english = QStringLiteral("Refused to run %1: %2.").arg(path, QLatin1String(changed));
        const QByteArray log = ZivivodeTest::readFile(VantelSDK::LogManager::instance().getCurrentLogFileName());
        QVERIFY2(log.contains(("have error: " + english + '\n').toUtf8()), log.constData());
        QVERIFY2(log.contains(("shown: The launcher did not run an installer of the game:\n\t| " + english
                               + "\n\t| The game keeps the build it had. Trying again will not help: click REPAIR.")
                                  .toUtf8()),
                 log.constData());
        QVERIFY2(log.contains(("folder: " + folder + '\n').toUtf8()), log.constData());

        // An error report says it in English too.
        ZivivodeTest::FakeBackend service;
        service.expect("*", "/*", ZivivodeTest::FakeReply::ok("{\"id\":\"5f1e\"}"));
        VantelSDK::ErrorLoggerSettings settings;
        settings.dsn = QStringLiteral("http://0c1e5d2a9b7f4e3c:b3e07c91d5a24f68@127.0.0.1:%1/34").arg(service.port());
        VantelSDK::ErrorLogger reporter(settings);
        reporter.logError({QStringLiteral("Failed install game"), refusal, {}, QStringLiteral("distribution")});
        QVERIFY(service.waitForRequests(1));
        const QJsonObject extra = QJsonDocument::fromJson(service.requests().first().body).object().value("extra").toObject();
        QCOMPARE(extra.value("detailed_message").toString(), english);
    }

    void qtErrorShownTranslatedLoggedInEnglish_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }

    // Qt's own words for an error (a refused connection) are the interface language's on the
    // screen; the log writes the error's code by name and Qt's English words.
    void qtErrorShownTranslatedLoggedInEnglish()
    {
        QFETCH(QString, code);
        // The language's translations as the build ships them, beside those the test case put there.
        QStringList copied;
        const auto removeFiles = qScopeGuard([&copied] {
            for (const QString &file : copied)
                QFile::remove(file);
        });
        for (const QString &kind : {QStringLiteral("core"), QStringLiteral("gui")}) {
            const QString file = QStringLiteral("%1/zivivode_%2.qm").arg(kind, code);
            if (QFile::exists(QStringLiteral("translations/") + file))
                continue;
            QVERIFY(QFile::copy(QStringLiteral(SHIPPED_TRANSLATIONS_DIR "/") + file, QStringLiteral("translations/") + file));
            copied << QStringLiteral("translations/") + file;
        }
        LanguageManager manager;
        manager.setLanguages({QStringLiteral("en"), code});
        manager.setLanguage(code);
        QCOMPARE(manager.code(), code);

        // A port that nothing listens on any more.
        QTcpServer gone;
        QVERIFY(gone.listen(QHostAddress::LocalHost));
        const quint16 port = gone.serverPort();
        gone.close();
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(reply->error(), QNetworkReply::ConnectionRefusedError);
        const QString shown = reply->errorString();
        QVERIFY2(!shown.contains(QLatin1String("Connection refused")), qPrintable(shown));

        QCOMPARE(VantelSDK::loggedError(reply.get()), QStringLiteral("ConnectionRefusedError (Connection refused)"));
        // A line that carries the screen's words writes them in English too.
        qWarning().noquote() << "request failed:" << shown;
        const QByteArray log = ZivivodeTest::readFile(VantelSDK::LogManager::instance().getCurrentLogFileName());
        QVERIFY2(log.contains("request failed: Connection refused\n"), log.right(2000).constData());
    }
};

QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_languagemanager.moc"
