#include "config/deploymentsettings.h"
#include "logcapture.h"
#include "testutils.h"
#include "utils/guilibrary.h"
#include "utils/zivivodeutils.h"

#include <QtTest>

#include <unistd.h>

using namespace ZivivodeUtils;

namespace {
int initCalls = 0;
int freeCalls = 0;
int initGui() { return ++initCalls; }
int freeGui() { return ++freeCalls; }
} // namespace

class TestZivivodeUtils : public QObject
{
    Q_OBJECT

private slots:
    void sanitize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("product name") << "  My Game: Deluxe!  " << "My Game Deluxe";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("numero sign") << QString::fromUtf8("\xe2\x84\x96" "1 Racer") << "1 Racer";
        QTest::newRow("every special character") << "a~`!@#$%^&*()+-={}|]\\:[\";',./<>?b" << "ab";
        QTest::newRow("only specials") << "!!! ???" << "";
        QTest::newRow("letters of other scripts kept") << QString::fromUtf8("\xd0\x98\xd0\xb3\xd1\x80\xd0\xb0 2")
                                                      << QString::fromUtf8("\xd0\x98\xd0\xb3\xd1\x80\xd0\xb0 2");
        QTest::newRow("underscore kept") << "my_game" << "my_game";
    }

    void sanitize()
    {
        QFETCH(QString, name);
        QTEST(sanitizeName(name), "expected");
    }

    void httpPrefix_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("https") << "https://host/x.png" << "https://host/x.png";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("scheme-relative") << "//host/x.png" << "http://host/x.png";
        QTest::newRow("three slashes") << "///a" << "http://a";
        QTest::newRow("relative") << "img/x.png" << "http://img/x.png";
        QTest::newRow("http anywhere") << "cdn/http-files/x" << "cdn/http-files/x";
    }

    void httpPrefix()
    {
        QFETCH(QString, url);
        QTEST(addHttpPrefix(url), "expected");
    }

    void cdnUrls_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("scheme-less") << QByteArray(R"({"icon":"\/\/cdn.test\/a.png","b":["\/\/cdn.test\/b"]})")
                                     << QByteArray(R"({"icon":"http:\/\/cdn.test\/a.png","b":["http:\/\/cdn.test\/b"]})");
        QTest::newRow("already has a scheme") << QByteArray(R"({"icon":"https:\/\/cdn.test\/a.png"})")
                                              << QByteArray(R"({"icon":"https:\/\/cdn.test\/a.png"})");
        QTest::newRow("other host") << QByteArray(R"({"icon":"\/\/other.test\/a.png"})")
                                    << QByteArray(R"({"icon":"\/\/other.test\/a.png"})");
        QTest::newRow("not at a string start") << QByteArray(R"({"t":"see \/\/cdn.test\/a"})")
                                               << QByteArray(R"({"t":"see \/\/cdn.test\/a"})");
    }

    void cdnUrls()
    {
        QFETCH(QByteArray, data);
        VantelSDK::DeploymentSettings::setValue("content_cdn_host", "cdn.test");
        QTEST(fixCdnUrls(data), "expected");
    }

    void colorName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half red") << "rgba(255,0,0,0.5)" << "#7fff0000";
        QTest::newRow("blanks") << " rgba(18, 52, 86, 1) " << "#ff123456";
        QTest::newRow("transparent") << "rgba(1,2,3,0)" << "#00010203";
        QTest::newRow("out of range clamped") << "rgba(300,-5,0,2)" << "#ffff0000";
        QTest::newRow("three parts unchanged") << "rgba(1,2,3)" << "rgba(1,2,3)";
        QTest::newRow("empty unchanged") << "" << "";
    }

    void colorName()
    {
        QFETCH(QString, text);
        QTEST(rgbaToColorName(text), "expected");
    }

    void jsonFiles()
    {
        const QJsonDocument document(QJsonObject{{"news", QJsonArray{1, 2}}, {"title", "x"}});
        QVERIFY(writeJsonFile(document, "cache/deep/news.json"));
        QCOMPARE(readJsonFile("cache/deep/news.json"), document);
        QCOMPARE(readJsonObject("cache/deep/news.json"), document.object());
        QVERIFY(ZivivodeTest::readFile("cache/deep/news.json").contains("\n    \"news\""));

        // A write that cannot happen is reported and leaves what was there.
        QVERIFY(ZivivodeTest::writeFile("blocker", "x"));
        QVERIFY(!writeJsonFile(document, "blocker/data.json"));
        QCOMPARE(ZivivodeTest::readFile("blocker"), QByteArray("x"));
        QVERIFY(QDir().mkpath("taken.json/inside"));
        QVERIFY(!writeJsonFile(document, "taken.json"));
        QVERIFY(QFileInfo("taken.json/inside").isDir());
        if (::geteuid() != 0) {
            QVERIFY(ZivivodeTest::writeFile("locked/data.json", "{\"kept\": true}"));
            QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner);
            QVERIFY(!writeJsonFile(document, "locked/data.json"));
            QFile::setPermissions("locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(ZivivodeTest::readFile("locked/data.json"), QByteArray("{\"kept\": true}"));
        }

        // Writes queued for a background thread land in order; a read waits for them.
        for (int i = 0; i < 20; ++i)
            writeJsonFileLater(QJsonDocument(QJsonObject{{"version", i}}), "cache/later.json");
        QCOMPARE(readJsonFile("cache/later.json").object().value("version").toInt(), 19);

        QVERIFY(ZivivodeTest::writeFile("broken.json", "{ nope"));
        QVERIFY(readJsonFile("broken.json").isNull());
        QVERIFY(readJsonObject("broken.json").isEmpty());
        QVERIFY(ZivivodeTest::writeFile("array.json", "[1]"));
        QVERIFY(readJsonObject("array.json").isEmpty());

        ZivivodeTest::LogCapture log;
        QVERIFY(readJsonFile("missing.json").isEmpty());
        QVERIFY(readJsonObject("missing.json").isEmpty());
        QVERIFY(log.contains("missing.json not opened"));
    }

    // Writes queued while the application ends all land, and none runs once the application object
    // has gone (the static objects are destroyed then): no writer thread outlives it.
    void queuedWritesEndWithTheApplication_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("queued, then main returns") << "destroy";
        QTest::newRow("queued after the event loop") << "after-end";
    }

    void queuedWritesEndWithTheApplication()
    {
        QFETCH(QString, mode);
        for (int run = 0; run < 5; ++run) {
            QFile::remove("probe/cache.json");
            QProcess probe;
            probe.start(QCoreApplication::applicationDirPath() + "/jsonwriteprobe", {mode, "probe/cache.json"});
            QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
            QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
            QCOMPARE(probe.exitCode(), 0);
            const QByteArray out = probe.readAllStandardOutput();
            QVERIFY2(out.startsWith("threads after the application: ") && !out.contains("Thread (pooled)")
                         && !out.contains("jsonwriteprobe"),
                     out.constData());
            QCOMPARE(readJsonObject("probe/cache.json").value("version").toInt(-1), 49);
        }
    }

    void guiLibrary()
    {
        {
            GuiLibrary library(&initGui, &freeGui);
            QVERIFY(library.isLoaded());
            QCOMPARE(initCalls, 1);
            QCOMPARE(freeCalls, 0);
        }
        QCOMPARE(freeCalls, 1);

        ZivivodeTest::LogCapture log;
        {
            GuiLibrary library(nullptr, &freeGui);
            QVERIFY(!library.isLoaded());
            QCOMPARE(initCalls, 1);
        }
        QCOMPARE(freeCalls, 2);
        QVERIFY(log.contains("Fail resolve InitGui"));
        {
            GuiLibrary library(&initGui, nullptr);
            QVERIFY(!library.isLoaded());
        }
        QCOMPARE(initCalls, 2);
        QCOMPARE(freeCalls, 2);
        QVERIFY(log.contains("Fail resolve FreeGui"));
    }
};

QTEST_GUILESS_MAIN(TestZivivodeUtils)
#include "tst_zivivodeutils.moc"
