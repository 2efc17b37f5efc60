#include "demoengine.h"
#include "enginetestutils.h"
#include "fakebackend.h"
#include "testutils.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;

class TestEngineKill : public QObject
{
    Q_OBJECT

private slots:
    // An engine killed with SIGKILL mid-transfer, then run again: what it had verified is not
    // fetched again, and the result is whole.
    void killedAndRestarted()
    {
        constexpr int kBlock = 64 * 1024;
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.install();
        demo.setCdnRate(256 * 1024);
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("game"));
        const QString temp = root.filePath(QStringLiteral("update"));
        const QString partial = temp + QStringLiteral("/game.7z_download");
        const QStringList arguments{
            backend.url(QStringLiteral("/updates")).toString()
                + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4"),
            backend.url(QStringLiteral("/cdn/")).toString(), root.filePath(QStringLiteral("base")), game, temp};
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/enginechild");

        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.setStandardOutputFile(QProcess::nullDevice());
        first.start(program, arguments);
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() >= 4 * kBlock, ZivivodeTest::EventTimeout);
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        const qint64 verifiedAtKill = QFileInfo(partial).size() / kBlock * kBlock;
        QVERIFY(verifiedAtKill >= 4 * kBlock);

        demo.setCdnRate(0);
        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(program, arguments);
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        const auto requests = backend.requests("GET", demo.cdnPath(QStringLiteral("game.7z")));
        QCOMPARE(requests.size(), 2);
        const QByteArray range = requests.at(1).header("Range");
        QVERIFY2(range.startsWith("bytes="), range.constData());
        const qint64 resumedAt = range.mid(6, range.indexOf('-') - 6).toLongLong();
        QVERIFY2(resumedAt >= verifiedAtKill - kBlock, range.constData());
        QCOMPARE(resumedAt % kBlock, 0);
        QCOMPARE(EngineTest::mismatches(game, DemoEngine::sha512List()), QStringList());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=57"));
    }
};

QTEST_GUILESS_MAIN(TestEngineKill)
#include "tst_enginekill.moc"
