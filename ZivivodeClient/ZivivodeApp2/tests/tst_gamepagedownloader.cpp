// Game pages: downloaded from a loopback backend or taken from a file, unpacked by the archive
// controller (archives made by the real 7-Zip program, hostile ones by libarchive).

#include "games/gamepagedownloader.h"

#include "app/startup.h"

#include "archivetestutils.h"
#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"
#include "testutils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;


class tst_GamePageDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void downloadUnpackAndReload();
    void addressWithSlashesOnly();
    void missingPageInfo();
    void httpErrors_data();
    void httpErrors();
    void indexInASubfolder();
    void hostileArchives_data();
    void hostileArchives();
    void oneLoadAtATime();
    void localArchive();
    void deletedWhileUnpacking();
    void folderCannotBeMade();
    void registeredForQml();

private:
    QString pageUrl() const { return m_demo.backend->url(DemoGames::pageArchivePath()).toString(); }
    static QString folderOf(int id) { return GamePageDownloader::pagesRoot() + QLatin1Char('/') + QString::number(id); }
    // Waits until the running load ends; false on time-out.
    static bool finish(GamePageDownloader &page) { return QTest::qWaitFor([&page] { return !page.inProgress(); }, ZivivodeTest::EventTimeout); }

    GamesFixture::DemoBackend m_demo;
    QTemporaryDir m_work;
};

void tst_GamePageDownloader::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("GamePageTest"));
    qRegisterMetaType<GamePageDownloader::Error>();
    QVERIFY(!DemoGames::pageArchive().isEmpty());
}

void tst_GamePageDownloader::init()
{
    m_demo.start();
    QDir(GamePageDownloader::pagesRoot()).removeRecursively();
}

void tst_GamePageDownloader::downloadUnpackAndReload()
{
    GamePageDownloader page;
    QSignalSpy exists(&page, &GamePageDownloader::isExistChanged);
    QSignalSpy errors(&page, &GamePageDownloader::error);
    page.setPageInfo(pageUrl(), DemoGames::TideRunnerProject);
    QCOMPARE(exists.count(), 1);
    QVERIFY(page.isExist());

    page.loadPage();
    QVERIFY(page.inProgress());
    QCOMPARE(page.lastError(), GamePageDownloader::NoError);
    QVERIFY(finish(page));
    QVERIFY(page.isReady());
    const QString index = folderOf(DemoGames::TideRunnerProject) + QStringLiteral("/index.html");
    QCOMPARE(page.path(), QFileInfo(index).absoluteFilePath());
    QVERIFY(ZivivodeTest::readFile(index).contains("Tide Runner"));
    QVERIFY(QFileInfo::exists(folderOf(DemoGames::TideRunnerProject) + QStringLiteral("/style.css")));
    const QString temp = QString::fromLatin1(QCryptographicHash::hash(pageUrl().toUtf8(), QCryptographicHash::Md4).toHex())
        + QStringLiteral("_temp");
    QVERIFY(QFileInfo::exists(folderOf(DemoGames::TideRunnerProject) + QLatin1Char('/') + temp));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().value<GamePageDownloader::Error>(), GamePageDownloader::NoError);
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 1);

    // Loaded again: the unpacked page, at once and without traffic.
    page.loadPage();
    QVERIFY(page.isReady());
    QVERIFY(!page.inProgress());
    QCOMPARE(page.path(), QFileInfo(index).absoluteFilePath());
    QTest::qWait(50);
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 1);

    // New page info (a new games list) empties the folder, so the next load downloads.
    page.setPageInfo(pageUrl(), DemoGames::TideRunnerProject);
    QCOMPARE(exists.count(), 2);
    QVERIFY(!QFileInfo::exists(folderOf(DemoGames::TideRunnerProject)));
    page.loadPage();
    QVERIFY(finish(page));
    QVERIFY(page.isReady());
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 2);
}

void tst_GamePageDownloader::addressWithSlashesOnly()
{
    GamePageDownloader page;
    page.setPageInfo(QStringLiteral("//127.0.0.1:%1").arg(m_demo.backend->port()) + DemoGames::pageArchivePath(), 44);
    page.loadPage();
    QVERIFY(finish(page));
    QVERIFY(page.isReady());
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 1);
}

void tst_GamePageDownloader::missingPageInfo()
{
    QVERIFY(ZivivodeTest::writeFile(folderOf(0) + QStringLiteral("/index.html"), "old"));
    GamePageDownloader page;
    QSignalSpy exists(&page, &GamePageDownloader::isExistChanged);
    page.setPageInfo(pageUrl(), 0);
    QCOMPARE(exists.count(), 1);
    QCOMPARE(exists.first().first().toBool(), false);
    QVERIFY(!QFileInfo::exists(folderOf(0)));

    ZivivodeTest::LogCapture log;
    page.loadPage();
    QCOMPARE(page.lastError(), GamePageDownloader::PubIdIsEmpty);
    QVERIFY(log.contains(QStringLiteral("Wrong publisher project id = 0")));
    page.setPageInfo(QString(), 44);
    QVERIFY(!page.isExist());
    page.loadPage();
    QCOMPARE(page.lastError(), GamePageDownloader::UrlIsEmpty);
    QVERIFY(log.contains(QStringLiteral("GamePage URL is empty")));
    QVERIFY(!page.inProgress());
    QVERIFY(m_demo.backend->requests().isEmpty() || m_demo.backend->requests("GET", DemoGames::pageArchivePath()).isEmpty());
}

void tst_GamePageDownloader::httpErrors_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::newRow("404") << FakeReply::withStatus(404, "no page");
    QTest::newRow("500") << FakeReply::withStatus(500, "broken");
    QTest::newRow("redirect") << FakeReply::redirect(302, "/cdn/pages/tide-runner.zip");
    QTest::newRow("dropped") << FakeReply::dropConnection();
}

void tst_GamePageDownloader::httpErrors()
{
    QFETCH(FakeReply, reply);
    m_demo.backend->expect("GET", QStringLiteral("/cdn/pages/missing.zip"), reply);
    ZivivodeTest::LogCapture log;
    GamePageDownloader page;
    page.setPageInfo(m_demo.backend->url(QStringLiteral("/cdn/pages/missing.zip")).toString(), 44);
    page.loadPage();
    QVERIFY(finish(page));
    QCOMPARE(page.lastError(), GamePageDownloader::NetworkError);
    QVERIFY(!page.isReady());
    QCOMPARE(page.path(), QString());
    QVERIFY(log.contains(QStringLiteral("Failed download page for game: 44. Error:")));
    // Nothing was unpacked and the failed download is gone.
    QCOMPARE(QDir(folderOf(44)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 0);
}

void tst_GamePageDownloader::indexInASubfolder()
{
    QVERIFY(ZivivodeTest::writeFile(m_work.filePath(QStringLiteral("tree/site/index.html")), "<html>deep</html>"));
    const QString archive = m_work.filePath(QStringLiteral("deep.zip"));
    QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-tzip"), archive, QStringLiteral("site")},
                               m_work.filePath(QStringLiteral("tree"))));
    m_demo.backend->expect("GET", QStringLiteral("/cdn/pages/deep.zip"), FakeReply::ok(ZivivodeTest::readFile(archive)));
    ZivivodeTest::LogCapture log;
    GamePageDownloader page;
    page.setPageInfo(m_demo.backend->url(QStringLiteral("/cdn/pages/deep.zip")).toString(), 45);
    page.loadPage();
    QVERIFY(finish(page));
    QCOMPARE(page.lastError(), GamePageDownloader::IndexHtmlNotFound);
    QVERIFY(!page.isReady());
    QVERIFY(QFileInfo::exists(folderOf(45) + QStringLiteral("/site/index.html")));
    QVERIFY(log.contains(QStringLiteral("Could not find index.html for game 45")));
}

void tst_GamePageDownloader::hostileArchives_data()
{
    using Item = ArchiveTest::Item;
    QTest::addColumn<QList<Item>>("items");
    const Item index{QStringLiteral("index.html"), Item::File, "<html>page</html>", {}, 0};
    QTest::newRow("traversal") << QList<Item>{index, {QStringLiteral("../outside/escaped.txt"), Item::File, "evil", {}, 0}};
    QTest::newRow("deep traversal") << QList<Item>{index, {QStringLiteral("a/../../../escaped.txt"), Item::File, "evil", {}, 0}};
    QTest::newRow("absolute path")
        << QList<Item>{index, {QDir::tempPath() + QStringLiteral("/zivivode-page-escaped.txt"), Item::File, "evil", {}, 0}};
    QTest::newRow("link out")
        << QList<Item>{index, {QStringLiteral("up"), Item::SymbolicLink, {}, QStringLiteral("../..")},
                       {QStringLiteral("up/escaped.txt"), Item::File, "evil", {}, 0}};
    QTest::newRow("index is a link out")
        << QList<Item>{{QStringLiteral("index.html"), Item::SymbolicLink, {}, QStringLiteral("../../../../etc/hostname")}};
}

void tst_GamePageDownloader::hostileArchives()
{
    QFETCH(QList<ArchiveTest::Item>, items);
    const QString archive = m_work.filePath(QStringLiteral("hostile.zip"));
    QFile::remove(archive);
    QVERIFY(ArchiveTest::writeArchive(archive, QStringLiteral("zip"), items));
    m_demo.backend->expect("GET", QStringLiteral("/cdn/pages/hostile.zip"), FakeReply::ok(ZivivodeTest::readFile(archive)));

    GamePageDownloader page;
    page.setPageInfo(m_demo.backend->url(QStringLiteral("/cdn/pages/hostile.zip")).toString(), 46);
    page.loadPage();
    QVERIFY(finish(page));

    // Nothing above the page folder, and no link in it that leads out.
    const QString root = QFileInfo(GamePageDownloader::pagesRoot()).absolutePath();
    QDirIterator everything(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    const QString folder = QFileInfo(folderOf(46)).absoluteFilePath();
    while (everything.hasNext()) {
        everything.next();
        const QFileInfo info = everything.fileInfo();
        QVERIFY2(info.fileName() != QLatin1String("escaped.txt") || info.absoluteFilePath().startsWith(folder + QLatin1Char('/')),
                 qPrintable(info.absoluteFilePath()));
        if (info.isSymLink()) {
            const QString target = QFileInfo(info.symLinkTarget()).absoluteFilePath();
            QVERIFY2(target.startsWith(folder + QLatin1Char('/')), qPrintable(info.absoluteFilePath() + " -> " + target));
        }
    }
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/zivivode-page-escaped.txt")));
    if (page.isReady())
        QVERIFY(QFileInfo(page.path()).canonicalFilePath().startsWith(QFileInfo(folder).canonicalFilePath() + QLatin1Char('/')));
}

void tst_GamePageDownloader::oneLoadAtATime()
{
    m_demo.backend->expect("GET", DemoGames::pageArchivePath(), FakeReply::ok(DemoGames::pageArchive()).delayed(300));
    GamePageDownloader page;
    page.setPageInfo(pageUrl(), 44);
    QSignalSpy errors(&page, &GamePageDownloader::error);
    QSignalSpy progress(&page, &GamePageDownloader::inProgressChanged);
    page.loadPage();
    page.loadPage();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(progress.count(), 1);
    QVERIFY(finish(page));
    QVERIFY(page.isReady());
    QCOMPARE(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).size(), 1);
}

void tst_GamePageDownloader::localArchive()
{
    const QString archive = m_work.filePath(QStringLiteral("local.zip"));
    QVERIFY(ZivivodeTest::writeFile(archive, DemoGames::pageArchive()));
    GamePageDownloader page;
    page.setPageInfo(archive, 48);
    page.loadPage();
    QVERIFY(finish(page));
    QVERIFY(page.isReady());
    QVERIFY(m_demo.backend->requests("GET", DemoGames::pageArchivePath()).isEmpty());
    QVERIFY(QFileInfo::exists(archive));
}

void tst_GamePageDownloader::deletedWhileUnpacking()
{
    const QString archive = m_work.filePath(QStringLiteral("local.zip"));
    QVERIFY(ZivivodeTest::writeFile(archive, DemoGames::pageArchive()));
    ZivivodeTest::LogCapture log;
    auto *page = new GamePageDownloader;
    page->setPageInfo(archive, 49);
    page->loadPage();
    QVERIFY(page->inProgress());
    // The game goes (a new games list, a log-out) before the unpack on the pool ends.
    delete page;
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(50);
    QVERIFY(QFileInfo::exists(folderOf(49) + QStringLiteral("/index.html")));
    QVERIFY(!log.contains(QStringLiteral("Could not find index.html")));
}

void tst_GamePageDownloader::folderCannotBeMade()
{
    // A file where the pages' folder goes; one in the place of the page's own folder is replaced.
    QVERIFY(ZivivodeTest::writeFile(GamePageDownloader::pagesRoot(), "a file where the folder goes"));
    const auto removeFile = qScopeGuard([] { QFile::remove(GamePageDownloader::pagesRoot()); });
    GamePageDownloader page;
    page.setPageInfo(pageUrl(), 47);
    page.loadPage();
    QCOMPARE(page.lastError(), GamePageDownloader::CantCreateFile);
    QVERIFY(!page.inProgress());
    QVERIFY(!page.isReady());
}

void tst_GamePageDownloader::registeredForQml()
{
    Startup::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import Vantel.ui 1.0\nGamePageDownloader {}\n", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *page = qobject_cast<GamePageDownloader *>(object.get());
    QVERIFY(page);
    QCOMPARE(page->property("lastError").value<GamePageDownloader::Error>(), GamePageDownloader::NoError);
    QCOMPARE(page->property("isExist").toBool(), false);
}

QTEST_MAIN(tst_GamePageDownloader)
#include "tst_gamepagedownloader.moc"
