#include "core/vapplication.h"
#include "demoengine.h"
#include "enginetestutils.h"
#include "facade/vanteldownloader.h"
#include "fakebackend.h"
#include "network/httpapirequester.h"
#include "os/updatejournal.h"
#include "testutils.h"
#include "transactor/gamefolderbackup.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"
#include "transactor/transactor.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using Vantel::VantelDownloader;
using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;

namespace {

// The game's files with their content; the installers' logs and the engine's records left out.
QMap<QString, QByteArray> gameFiles(const QString &game)
{
    QMap<QString, QByteArray> files = EngineTest::treeOf(game);
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().endsWith(QLatin1String(".log")) || it.key() == QLatin1String(Vantel::InstallRecord::FileName)
            || it.key() == QLatin1String(Vantel::InstallSteps::FileName))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// One load of the North American build through the engine facade, agreeing to its install steps:
// the error's text, empty after a success, "no end" when it did not end.
QString loadNorthAmerica(FakeBackend &backend, const QString &game, const QString &temp)
{
    QSharedPointer<VantelSDK::HttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    VantelDownloader engine(requester);
    QObject::connect(&engine, &VantelDownloader::answerChecked, &engine, [&engine](bool needed) {
        if (needed)
            emit engine.needStart();
    });
    QObject::connect(&engine, &VantelDownloader::installActionsStarted, &engine, &VantelDownloader::resume,
                     Qt::QueuedConnection);
    QSignalSpy success(&engine, &VantelDownloader::success);
    QSignalSpy error(&engine, &VantelDownloader::error);
    engine.setCredentials(game, temp, QLatin1String(DemoEngine::SplitRegion),
                          backend.url(QStringLiteral("/updates")).toString()
                              + QStringLiteral("?version=%1&project_id=%2&region=%3&gds_version=1&platform=%4"),
                          DemoEngine::ProjectId, QString());
    engine.start(false);
    if (!QTest::qWaitFor([&] { return !success.isEmpty() || !error.isEmpty(); }, 120000))
        return QStringLiteral("no end");
    return error.isEmpty() ? QString() : error.at(0).at(0).toString();
}

// The update document from build 60 to 61 as the facade hands it to the Transactor.
QByteArray preparedPatchDocument(const QString &game, const QString &temp, const QString &cdn)
{
    QString text = QString::fromUtf8(DemoEngine::splitPatchDocument());
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QStringLiteral("$game_path"), game);
    text.replace(QStringLiteral("$temp_path/"), temp + QLatin1Char('/'));
    text.replace(QStringLiteral("$cdn_url/"), cdn + QLatin1Char('/'));
    return text.toUtf8();
}

} // namespace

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

    // The update from 60 to 61 killed with SIGKILL at each of its stages; then the next start does
    // nothing but put the game back, or runs an update that fails, or one that succeeds. Each time
    // the version file and the files agree: build 60 until an update succeeds, then build 61.
    void killedUpdate_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("next");
        for (const char *stage : {"download", "patch", "patching", "permission", "installing", "version", "stamped"}) {
            for (const char *next : {"nothing", "fails", "succeeds"})
                QTest::addRow("killed at %s, then %s", stage, next) << stage << next;
        }
    }

    void killedUpdate()
    {
        QFETCH(QString, stage);
        QFETCH(QString, next);
        FakeBackend backend;
        DemoEngine demo(&backend);
        demo.setUpdatePublished(true);
        demo.install();
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("games/us/game"));
        const QString temp = root.filePath(QStringLiteral("games/us/update"));
        const QString base = root.filePath(QStringLiteral("base"));
        const QString cdn = backend.url(QStringLiteral("/cdn")).toString();
        EngineTest::configure(64 * 1024, ZivivodeTest::EventTimeout, 3);
        EngineTest::setBaseFolder(base);
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(cdn);
        QCOMPARE(loadNorthAmerica(backend, game, temp), QString());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const QMap<QString, QByteArray> before = gameFiles(game);

        const QString document = root.filePath(QStringLiteral("patch.xml"));
        QVERIFY(ZivivodeTest::writeFile(document, preparedPatchDocument(game, temp, cdn)));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/updatechild"),
                    {document, base, game, temp, stage});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 120000);
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Killed after its backup was written, the update left its journal.
        QCOMPARE(VantelSDK::UpdateJournal::exists(game), stage != QLatin1String("download"));

        if (next == QLatin1String("nothing")) {
            const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(game);
            QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
        } else {
            if (next == QLatin1String("fails"))
                demo.setVoiceInstallerExitCode(1);
            const QString error = loadNorthAmerica(backend, game, temp);
            QCOMPARE(error.isEmpty(), next == QLatin1String("succeeds"));
        }
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(game)));
        if (next == QLatin1String("succeeds")) {
            QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=61"));
            QCOMPARE(EngineTest::mismatches(game, [] {
                QByteArray list;
                const QMap<QString, QByteArray> files = DemoEngine::files61();
                for (auto it = files.cbegin(); it != files.cend(); ++it)
                    list += QCryptographicHash::hash(it.value(), QCryptographicHash::Sha512).toHex() + "  "
                        + it.key().toUtf8() + '\n';
                return list;
            }()), QStringList());
            return;
        }
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/.version")), QByteArray("&game=60"));
        const QMap<QString, QByteArray> after = gameFiles(game);
        QCOMPARE(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(TestEngineKill)
#include "tst_enginekill.moc"
