#include "archive/archivecontroller.h"
#include "archive/lib7z/lockholder.h"
#include "archive/lib7z/qiodeviceoutstream.h"
#include "archive/progressimpdecompress.h"
#include "archive/sevenzipprogram.h"

#include "archivetestutils.h"
#include "logcapture.h"
#include "os/heldfolder.h"
#include "os/faultpoints.h"
#include "testutils.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using ArchiveTest::Item;
using Vantel::ArchiveController;

class TestArchiveController : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_source;
    QMap<QString, QString> m_archives; // name -> path of the archive (first volume when split)

    QString archivePath(const QString &name) const { return m_archives.value(name); }

    struct Outcome
    {
        bool result = false;
        QList<double> progress;
        int successSignals = 0;
        int errorSignals = 0;
        QStringList errors;
        qint64 elapsedMs = 0;
    };

    static Outcome extract(const QString &archive, const QString &outDir, const QString &stages,
                           ArchiveController *controller = nullptr)
    {
        ArchiveController local;
        ArchiveController *c = controller ? controller : &local;
        QSignalSpy success(c, &ArchiveController::extractSuccess);
        QSignalSpy error(c, &ArchiveController::extractError);
        Outcome outcome;
        QElapsedTimer timer;
        timer.start();
        outcome.result = c->extractArchive(archive, outDir, stages, [&](double p) { outcome.progress << p; });
        outcome.elapsedMs = timer.elapsed();
        outcome.successSignals = success.count();
        outcome.errorSignals = error.count();
        if (!error.isEmpty())
            outcome.errors = error.constFirst().constFirst().toStringList();
        return outcome;
    }

    // Every link below `folder` must resolve inside it.
    static void verifyNoEscapingLinks(const QString &folder)
    {
        const QString root = QFileInfo(folder).canonicalFilePath();
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            if (!it.fileInfo().isSymLink())
                continue;
            const QString resolved = it.fileInfo().canonicalFilePath();
            QVERIFY2(resolved.isEmpty() || resolved == root || resolved.startsWith(root + QLatin1Char('/')),
                     qPrintable(it.filePath() + QStringLiteral(" -> ") + resolved));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!Vantel::SevenZipProgram::path().isEmpty(), "the 7-Zip console program (p7zip-full) is needed");
        m_source = m_root.filePath(QStringLiteral("src"));
        ArchiveTest::makeSampleTree(m_source);

        const struct
        {
            const char *name;
            const char *file;
            QStringList switches;
        } archives[] = {
            {"7z", "single7z/game.7z", {QStringLiteral("-t7z"), QStringLiteral("-m0=lzma2"), QStringLiteral("-mx1")}},
            {"7z split", "split7z/game.7z", {QStringLiteral("-t7z"), QStringLiteral("-mx1"), QStringLiteral("-v64k")}},
            {"zip", "singlezip/game.zip", {QStringLiteral("-tzip")}},
            {"zip split", "splitzip/game.zip", {QStringLiteral("-tzip"), QStringLiteral("-v64k")}},
            {"zip deflate64", "deflate64/game.zip", {QStringLiteral("-tzip"), QStringLiteral("-mm=Deflate64")}},
        };
        for (const auto &a : archives) {
            const QString path = m_root.filePath(QLatin1String(a.file));
            QDir().mkpath(QFileInfo(path).path());
            QStringList arguments{QStringLiteral("a"), QStringLiteral("-bd")};
            arguments << a.switches << QStringLiteral("--") << path << m_source + QStringLiteral("/*");
            QVERIFY(ArchiveTest::run7z(arguments, m_root.path()));
            const bool split = a.switches.contains(QStringLiteral("-v64k"));
            m_archives.insert(QLatin1String(a.name), split ? path + QStringLiteral(".001") : path);
            if (split)
                QVERIFY2(QFileInfo::exists(path + QStringLiteral(".003")), "the split archive needs several volumes");
        }
    }

    void cleanup()
    {
        Vantel::SevenZipProgram::setPath(QString());
        Lib7z::QIODeviceOutStream::setFaultInjector({});
    }

    void extractsThroughEachStage_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("stages");
        for (const char *name : {"7z", "7z split", "zip", "zip split"}) {
            for (const char *stage : {"wrapper", "process"})
                QTest::addRow("%s by %s", name, stage) << QString::fromLatin1(name) << QString::fromLatin1(stage);
        }
    }

    void extractsThroughEachStage()
    {
        QFETCH(QString, archive);
        QFETCH(QString, stages);
        QTemporaryDir work;
        // The parents of the output folder are missing too.
        const QString out = work.filePath(QStringLiteral("games/new/game"));

        const Outcome outcome = extract(archivePath(archive), out, stages);
        QVERIFY2(outcome.result, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        QCOMPARE(outcome.successSignals, 1);
        QCOMPARE(outcome.errorSignals, 0);
        QCOMPARE(ArchiveTest::treeOf(out), ArchiveTest::treeOf(m_source));
        QVERIFY(!outcome.progress.isEmpty());
        for (double p : outcome.progress)
            QVERIFY2(p >= 0.0 && p <= 100.0, qPrintable(QString::number(p)));
        if (stages == QLatin1String("wrapper")) {
            QCOMPARE(outcome.progress.constLast(), 100.0);
            QVERIFY(std::is_sorted(outcome.progress.cbegin(), outcome.progress.cend()));
        }
    }

    void fallsBackToTheConsoleStage_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("name");
        QTest::newRow("method the library lacks") << QStringLiteral("zip deflate64") << QStringLiteral("game.zip");
        QTest::newRow("suffix not in the format table") << QStringLiteral("zip") << QStringLiteral("GAME.ZIP");
    }

    void fallsBackToTheConsoleStage()
    {
        QFETCH(QString, archive);
        QFETCH(QString, name);
        QTemporaryDir work;
        const QString copy = work.filePath(name);
        QVERIFY(QFile::copy(archivePath(archive), copy));

        const Outcome alone = extract(copy, work.filePath(QStringLiteral("alone")), QStringLiteral("wrapper"));
        QVERIFY(!alone.result);
        QCOMPARE(alone.errorSignals, 1);

        const Outcome both = extract(copy, work.filePath(QStringLiteral("both")), QString());
        QVERIFY2(both.result, qPrintable(both.errors.join(QLatin1Char('|'))));
        QCOMPARE(both.successSignals, 1);
        QCOMPARE(both.errorSignals, 0);
        QCOMPARE(ArchiveTest::treeOf(work.filePath(QStringLiteral("both"))), ArchiveTest::treeOf(m_source));
    }

    void failsBeforeAnyStage()
    {
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(work.path(), QStringLiteral("exit 0"), log));

        const Outcome outcome = extract(archivePath(QStringLiteral("7z")), work.filePath(QStringLiteral("out")),
                                        QStringLiteral("wrapper,process"));
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.errors, QStringList{QStringLiteral("Empty stages wrapper,process")});
        QVERIFY(!QFileInfo::exists(log));
        QVERIFY(QDir(work.filePath(QStringLiteral("out"))).isEmpty());

        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("file")), "x"));
        const Outcome blocked = extract(archivePath(QStringLiteral("7z")), work.filePath(QStringLiteral("file/sub/out")), QString());
        QVERIFY(!blocked.result);
        QCOMPARE(blocked.errors, QStringList{QStringLiteral("Create dst dir fail!")});
        QVERIFY(!QFileInfo::exists(log));
    }

    void hostileArchivesStayInside_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<QString>("stages");
        QTest::addColumn<bool>("safe");

        // "%OUTSIDE%" stands for a folder beside the output folder.
        const QList<QPair<const char *, QPair<QString, QList<Item>>>> cases = {
            {"traversal", {QStringLiteral("zip"), {{QStringLiteral("ok.txt"), Item::File, "ok", {}},
                                                   {QStringLiteral("../outside/escaped.txt"), Item::File, "evil", {}}}}},
            {"backslash traversal", {QStringLiteral("zip"), {{QStringLiteral("..\\outside\\escaped.txt"), Item::File, "evil", {}}}}},
            {"absolute path", {QStringLiteral("zip"), {{QStringLiteral("%OUTSIDE%/escaped.txt"), Item::File, "evil", {}}}}},
            {"link out, then a file through it",
             {QStringLiteral("tar"), {{QStringLiteral("link"), Item::SymbolicLink, {}, QStringLiteral("%OUTSIDE%")},
                                      {QStringLiteral("link/escaped.txt"), Item::File, "evil", {}}}}},
            {"relative link climbing out",
             {QStringLiteral("tar"), {{QStringLiteral("sub/up"), Item::SymbolicLink, {}, QStringLiteral("../../outside")},
                                      {QStringLiteral("sub/up/escaped.txt"), Item::File, "evil", {}}}}},
            {"zip link out", {QStringLiteral("zip"), {{QStringLiteral("link"), Item::SymbolicLink, {}, QStringLiteral("%OUTSIDE%")},
                                                      {QStringLiteral("link/escaped.txt"), Item::File, "evil", {}}}}},
            {"hard link out", {QStringLiteral("tar"), {{QStringLiteral("hard"), Item::HardLink, {}, QStringLiteral("../outside/keep.txt")}}}},
            {"link to the folder, then a link through it",
             {QStringLiteral("tar"), {{QStringLiteral("ok.txt"), Item::File, "ok", {}},
                                      {QStringLiteral("a"), Item::SymbolicLink, {}, QStringLiteral(".")},
                                      {QStringLiteral("a/b"), Item::SymbolicLink, {}, QStringLiteral("..")},
                                      {QStringLiteral("a/b/outside/escaped.txt"), Item::File, "evil", {}}}}},
            {"link named like the folder",
             {QStringLiteral("tar"), {{QStringLiteral("ok.txt"), Item::File, "ok", {}},
                                      {QStringLiteral("."), Item::SymbolicLink, {}, QStringLiteral("..")}}}},
            {"hard link to a link",
             {QStringLiteral("tar"), {{QStringLiteral("sub/ok.txt"), Item::File, "ok", {}},
                                      {QStringLiteral("sub/up"), Item::SymbolicLink, {}, QStringLiteral("..")},
                                      {QStringLiteral("up"), Item::HardLink, {}, QStringLiteral("sub/up")}}}},
            {"file written where a link leads out",
             {QStringLiteral("tar"), {{QStringLiteral("f"), Item::SymbolicLink, {}, QStringLiteral("../outside/keep.txt")},
                                      {QStringLiteral("f"), Item::File, "evil", {}}}}},
        };
        for (const auto &c : cases) {
            for (const char *stage : {"wrapper", "process", ""})
                QTest::addRow("%s by '%s'", c.first, stage) << c.second.first << c.second.second << QString::fromLatin1(stage) << false;
        }
        const QList<Item> inside = {{QStringLiteral("dir/ok.txt"), Item::File, "ok", {}},
                                    {QStringLiteral("dir/alias"), Item::SymbolicLink, {}, QStringLiteral("ok.txt")},
                                    {QStringLiteral("top"), Item::SymbolicLink, {}, QStringLiteral("dir/ok.txt")},
                                    {QStringLiteral("lib/up"), Item::SymbolicLink, {}, QStringLiteral("../dir/ok.txt")},
                                    {QStringLiteral("here"), Item::SymbolicLink, {}, QStringLiteral("lib/../dir")},
                                    {QStringLiteral("copy"), Item::HardLink, {}, QStringLiteral("dir/ok.txt")}};
        for (const char *stage : {"wrapper", "process", ""})
            QTest::addRow("links inside are kept by '%s'", stage) << QStringLiteral("tar") << inside << QString::fromLatin1(stage) << true;
    }

    void hostileArchivesStayInside()
    {
        QFETCH(QString, format);
        QFETCH(QList<Item>, items);
        QFETCH(QString, stages);
        QFETCH(bool, safe);
        QTemporaryDir work;
        const QString outside = work.filePath(QStringLiteral("outside"));
        QVERIFY(ZivivodeTest::writeFile(outside + QStringLiteral("/keep.txt"), "keep"));
        for (Item &item : items) {
            item.name.replace(QStringLiteral("%OUTSIDE%"), outside);
            item.target.replace(QStringLiteral("%OUTSIDE%"), outside);
        }
        const QString archive = work.filePath(QStringLiteral("hostile.") + format);
        QVERIFY(ArchiveTest::writeArchive(archive, format, items));
        const QString out = work.filePath(QStringLiteral("out"));

        const Outcome outcome = extract(archive, out, stages);
        QCOMPARE(ArchiveTest::treeOf(outside).keys(), QStringList{QStringLiteral("keep.txt")});
        QCOMPARE(ZivivodeTest::readFile(outside + QStringLiteral("/keep.txt")), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("escaped.txt"))));
        verifyNoEscapingLinks(out);
        QVERIFY2(outcome.result == safe, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        if (safe) {
            for (const char *path : {"/dir/alias", "/top", "/lib/up", "/here/ok.txt", "/copy"})
                QCOMPARE(ZivivodeTest::readFile(out + QLatin1String(path)), QByteArray("ok"));
        } else {
            // Every item is checked before the first one is written.
            QCOMPARE(ArchiveTest::treeOf(out), (QMap<QString, QByteArray>()));
            if (stages == QLatin1String("process"))
                QVERIFY2(!outcome.errors.isEmpty(), "the console stage says why");
        }
    }

    void workerSignalsAreItsOwn()
    {
        // The in-process stage's own started() is declared apart from the thread's start
        // notification and never emitted; its finished() is the stage's outcome.
        QTemporaryDir work;
        Vantel::ProgressImpDecompress worker({archivePath(QStringLiteral("zip"))}, work.path());
        QSignalSpy own(&worker, &Vantel::ProgressImpDecompress::started);
        QSignalSpy threadStarted(&worker, &QThread::started);
        QSignalSpy done(&worker, &Vantel::ProgressImpDecompress::finished);
        worker.start();
        QVERIFY(worker.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(done.count(), 1);
        QCOMPARE(threadStarted.count(), 1);
        QCOMPARE(own.count(), 0);
        QCOMPARE(ArchiveTest::treeOf(work.path()), ArchiveTest::treeOf(m_source));
    }

    void corruptItemFails_data()
    {
        QTest::addColumn<QString>("stages");
        QTest::newRow("wrapper") << QStringLiteral("wrapper");
        QTest::newRow("process") << QStringLiteral("process");
        QTest::newRow("both") << QString();
    }

    void corruptItemFails()
    {
        QFETCH(QString, stages);
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("corrupt.7z"));
        QVERIFY(QFile::copy(archivePath(QStringLiteral("7z")), archive));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Inside the packed data, far from the headers at both ends.
        file.seek(file.size() / 3);
        char byte = 0;
        file.getChar(&byte);
        file.seek(file.size() / 3);
        file.putChar(char(byte ^ 0x55));
        file.close();

        const Outcome outcome = extract(archive, work.filePath(QStringLiteral("out")), stages);
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.successSignals, 0);
        QCOMPARE(outcome.errorSignals, 1);
        if (stages != QLatin1String("wrapper"))
            QVERIFY2(outcome.errors.join(QLatin1Char('\n')).contains(QLatin1String("ERROR")),
                     qPrintable(outcome.errors.join(QLatin1Char('|'))));
    }

    void consoleEndings_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("lastError");
        QTest::addColumn<QList<double>>("progress");

        QTest::newRow("file names with error in progress lines")
            << QStringLiteral("printf '  5%% 1 - logs/error_log.txt\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b'\n"
                              "sleep 0.2\n"
                              "printf '                         \\b\\b\\b 50%% 2 - ERROR: odd.txt\\b\\b\\b\\b'\n"
                              "printf '\\n\\nEverything is Ok\\n'; exit 0")
            << true << QString() << QList<double>{5, 50};
        QTest::newRow("success text in other spacing")
            << QStringLiteral("printf 'everything  IS ok\\n'; exit 0") << true << QString() << QList<double>{};
        QTest::newRow("error line")
            << QStringLiteral("printf 'ERROR: Data Error : a.bin\\n\\nSub items Errors: 1\\n'; exit 2")
            << false << QStringLiteral("ERROR: DATA ERROR : A.BIN\nSUB ITEMS ERRORS: 1") << QList<double>{};
        QTest::newRow("no success text")
            << QStringLiteral("printf '  7%%'; exit 0") << false
            << QStringLiteral("7-Zip exited with code 0 without its success message") << QList<double>{7};
        QTest::newRow("success text but a failing exit")
            << QStringLiteral("printf 'Everything is Ok\\n'; exit 2") << false << QStringLiteral("7-Zip exited with code 2")
            << QList<double>{};
        QTest::newRow("killed") << QStringLiteral("printf ' 10%%'; kill -9 $$") << false
                                << QStringLiteral("7-Zip was stopped by a signal") << QList<double>{10};
        QTest::newRow("silent for too long") << QStringLiteral("exec sleep 30") << false
                                             << QStringLiteral("7-Zip stopped responding") << QList<double>{};
    }

    void consoleEndings()
    {
        QFETCH(QString, body);
        QFETCH(bool, result);
        QFETCH(QString, lastError);
        QFETCH(QList<double>, progress);
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(work.path(), body, log));

        ArchiveController controller;
        controller.setConsoleTimeout(1500);
        const QString out = work.filePath(QStringLiteral("out"));
        const Outcome outcome = extract(QStringLiteral("-game.7z"), out, QStringLiteral("process"), &controller);
        QCOMPARE(outcome.result, result);
        // Only the time-out set here ends a silent program, with its own error; the others end
        // with the program.
        QCOMPARE(outcome.successSignals + outcome.errorSignals, 1);
        QCOMPARE(outcome.progress, progress);
        if (!result)
            QCOMPARE(outcome.errors.value(outcome.errors.size() - 1), lastError);

        // A listing, then the extraction; the archive is absolute and behind "--", so a name
        // starting with "-" is never a switch.
        const QString archive = QDir::current().absoluteFilePath(QStringLiteral("-game.7z"));
        const QStringList expected = QStringList{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                                                 QStringLiteral("-sccUTF-8"), QStringLiteral("--"), archive,
                                                 QStringLiteral("---"), QStringLiteral("x"), QStringLiteral("-y"),
                                                 QStringLiteral("-bse1"), QStringLiteral("-bso1"), QStringLiteral("-bsp1"),
                                                 QStringLiteral("-sccUTF-8"), QStringLiteral("-o") + out,
                                                 QStringLiteral("--"), archive, QStringLiteral("---")};
        QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }

    void linksOfPackedArchives_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stages");
        for (const char *type : {"7z", "zip"}) {
            for (const char *stage : {"wrapper", "process"})
                QTest::addRow("%s by %s", type, stage) << QString::fromLatin1(type) << QString::fromLatin1(stage);
        }
    }

    // 7z and zip keep a link's target as its data, which the console listing does not show: it
    // is read before anything is unpacked.
    void linksOfPackedArchives()
    {
        QFETCH(QString, type);
        QFETCH(QString, stages);
        QTemporaryDir work;
        const QString safe = work.filePath(QStringLiteral("safe"));
        QVERIFY(ZivivodeTest::writeFile(safe + QStringLiteral("/lib/libx.so.1"), "x"));
        QVERIFY(QFile::link(QStringLiteral("../lib/libx.so.1"), safe + QStringLiteral("/lib/up")));
        QVERIFY(QFile::link(QStringLiteral("lib/up"), safe + QStringLiteral("/top")));
        const QString hostile = work.filePath(QStringLiteral("hostile"));
        QVERIFY(ZivivodeTest::writeFile(hostile + QStringLiteral("/a.txt"), "a"));
        QVERIFY(QFile::link(QStringLiteral("../outside"), hostile + QStringLiteral("/up")));
        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("outside/keep.txt")), "keep"));
        for (const QString &tree : {safe, hostile}) {
            QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-snl"),
                                        QStringLiteral("-t") + type, QStringLiteral("--"), tree + QLatin1Char('.') + type,
                                        tree + QStringLiteral("/*")},
                                       work.path()));
        }

        const QString out = work.filePath(QStringLiteral("out"));
        const Outcome good = extract(safe + QLatin1Char('.') + type, out, stages);
        QVERIFY2(good.result, qPrintable(good.errors.join(QLatin1Char('|'))));
        QCOMPARE(QFileInfo(out + QStringLiteral("/lib/up")).symLinkTarget(), out + QStringLiteral("/lib/libx.so.1"));
        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral("/top")), QByteArray("x"));

        const QString refused = work.filePath(QStringLiteral("refused"));
        const Outcome bad = extract(hostile + QLatin1Char('.') + type, refused, stages);
        QVERIFY(!bad.result);
        QCOMPARE(ArchiveTest::treeOf(refused), (QMap<QString, QByteArray>()));
        QCOMPARE(ArchiveTest::treeOf(work.filePath(QStringLiteral("outside"))).keys(), QStringList{QStringLiteral("keep.txt")});
        if (stages == QLatin1String("process"))
            QCOMPARE(bad.errors, QStringList{QStringLiteral("Unsafe link in archive: up -> ../outside")});
    }

    void consoleStageIntoAHeldFolder_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("as it is") << false;
        QTest::newRow("a folder swapped for a link while the program runs") << true;
    }

    // Into a held folder (reached through its descriptor, as the engine reaches the game folder)
    // the console program writes into a fresh folder of its own, whose entries then go into place
    // below the held folder's descriptor: a folder swapped for a link before the program writes
    // receives nothing through the link, the stage fails naming that folder, and nothing of the
    // stage's own is left. Without a swap the held folder gets the archive's tree.
    void consoleStageIntoAHeldFolder()
    {
        QFETCH(bool, swapped);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        const QString lure = work.filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(out + QStringLiteral("/data")) && QDir().mkpath(lure));
        const int fd = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        VantelSDK::HeldFolder held;
        held.hold(fd, out);
        const auto release = qScopeGuard([&] {
            VantelSDK::FaultPoints::setHoldHandler({});
            held.release();
            ::close(fd);
        });
        bool didSwap = false;
        VantelSDK::FaultPoints::setHoldHandler([&](const QString &point, const QString &) {
            if (swapped && point == QLatin1String("console.extract"))
                didSwap = QDir().rename(out + QStringLiteral("/data"), work.filePath(QStringLiteral("data.moved")))
                    && QFile::link(lure, out + QStringLiteral("/data"));
        });
        const Outcome outcome = extract(archivePath(QStringLiteral("7z")), held.below(out), QStringLiteral("process"));
        QCOMPARE(didSwap, swapped);
        QCOMPARE(outcome.result, !swapped);
        QCOMPARE(ArchiveTest::treeOf(lure), (QMap<QString, QByteArray>()));
        QMap<QString, QByteArray> tree = ArchiveTest::treeOf(out);
        if (swapped) {
            const int marker = outcome.errors.indexOf(QLatin1String(ArchiveController::LinkInWayMarker));
            QVERIFY2(marker >= 0, qPrintable(outcome.errors.join(QLatin1Char('|'))));
            QCOMPARE(VantelSDK::HeldFolder::shown(outcome.errors.value(marker + 1)), out + QStringLiteral("/data"));
            QCOMPARE(tree.take(QStringLiteral("data")), QByteArray("-> ") + QFile::encodeName(lure));
            for (const QString &entry : tree.keys())
                QVERIFY2(!entry.startsWith(QLatin1String("data/")) && !entry.startsWith(QLatin1String(".zivivode")),
                         qPrintable(entry));
        } else {
            QCOMPARE(tree, ArchiveTest::treeOf(m_source));
        }
    }

    void linkTheConsoleMadeOtherwiseIsRemoved()
    {
        // The program is trusted to unpack what the check passed; a link it leaves that the
        // check did not plan is taken away and fails the stage.
        QTemporaryDir work;
        const QString outside = work.filePath(QStringLiteral("outside"));
        QDir().mkpath(outside);
        // It knows "-snld" but not "-snld20", as 7-Zip before 25 does.
        const QString body = QStringLiteral("if [ \"$2\" = -so ]; then printf datadata; exit 0; fi\n"
                                            "case \" $* \" in *\" -snld20 \"*) printf 'Command Line Error:\\n"
                                            "Incorrect switch postfix:\\n-snld20\\n'; exit 7;; esac\n"
                                            "ln -s '%1' link; ln -s data inside; printf 'Everything is Ok\\n'; exit 0")
                                 .arg(outside);
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(
            work.path(), body, log,
            "Path = data\nAttributes = D drwxr-xr-x\n\nPath = inside\nSize = 4\nAttributes = A lrwxrwxrwx\n\n"
            "Path = link\nSize = 4\nAttributes = A lrwxrwxrwx\n\n"));
        const QString out = work.filePath(QStringLiteral("out"));

        const Outcome outcome = extract(QStringLiteral("links.7z"), out, QStringLiteral("process"));
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.errors, QStringList{QStringLiteral("Unsafe link in archive: link -> ") + outside});
        QVERIFY(!QFileInfo(out + QStringLiteral("/link")).isSymLink());
        QVERIFY(QFileInfo(out + QStringLiteral("/inside")).isSymLink());
        // The targets were read in one run over the link names, and 7-Zip was told to keep links
        // that its own rules would drop, with the switch this program knows.
        const QString archive = QDir::current().absoluteFilePath(QStringLiteral("links.7z"));
        const QStringList runs = QString::fromUtf8(ZivivodeTest::readFile(log)).split(QStringLiteral("---\n"), Qt::SkipEmptyParts);
        QCOMPARE(runs.size(), 4);
        QCOMPARE(runs.at(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("-spd"), QStringLiteral("--"),
                              archive, QStringLiteral("inside"), QStringLiteral("link")}));
        QVERIFY(runs.at(2).split(QLatin1Char('\n')).contains(QStringLiteral("-snld20")));
        QVERIFY(runs.at(3).split(QLatin1Char('\n')).contains(QStringLiteral("-snld")));
    }

    // stop() and cancel() from another thread end a stage that runs; cancel() before the call
    // keeps it from starting at all.
    void stoppedFromAnotherThread_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("beforeTheCall");
        QTest::newRow("stop while it runs") << false << false;
        QTest::newRow("cancel while it runs") << true << false;
        QTest::newRow("cancel before the call") << true << true;
    }

    void stoppedFromAnotherThread()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, beforeTheCall);
        QTemporaryDir work;
        const QString mark = work.filePath(QStringLiteral("extracting"));
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(
            work.path(), QStringLiteral("touch '%1'; exec sleep 600").arg(mark), log,
            "Path = data\nSize = 8\nAttributes = A -rw-r--r--\n\n"));
        ArchiveController controller;
        const auto end = [&controller, cancel] {
            if (cancel)
                controller.cancel();
            else
                controller.stop();
        };
        if (beforeTheCall)
            end();
        std::unique_ptr<QThread> stopper(QThread::create([&mark, &end, beforeTheCall] {
            if (beforeTheCall)
                return;
            while (!QFile::exists(mark))
                QThread::msleep(10);
            end();
        }));
        stopper->start();
        ZivivodeTest::writeFile(work.filePath(QStringLiteral("some.7z")), "7z");
        const Outcome outcome = extract(work.filePath(QStringLiteral("some.7z")), work.filePath(QStringLiteral("out")),
                                        QStringLiteral("process"), &controller);
        stopper->wait();
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.errorSignals, 1);
        QCOMPARE(outcome.errors, QStringList{QStringLiteral("Extraction stopped")});
        QCOMPARE(QFile::exists(mark), !beforeTheCall);
        if (beforeTheCall)
            QVERIFY(!QFile::exists(log));
    }

    void missingConsoleProgram()
    {
        QTemporaryDir work;
        Vantel::SevenZipProgram::setPath(work.filePath(QStringLiteral("no-such-7za")));
        const Outcome outcome = extract(archivePath(QStringLiteral("7z")), work.filePath(QStringLiteral("out")),
                                        QStringLiteral("process"));
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.errors, QStringList{QStringLiteral("Failed to start. Check is 7z exist")});
    }

    void namesStartingWithDash_data()
    {
        QTest::addColumn<QString>("stages");
        QTest::newRow("wrapper") << QStringLiteral("wrapper");
        QTest::newRow("process") << QStringLiteral("process");
    }

    void namesStartingWithDash()
    {
        QFETCH(QString, stages);
        QTemporaryDir work;
        QVERIFY(QFile::copy(archivePath(QStringLiteral("7z")), work.filePath(QStringLiteral("-o.7z"))));
        const QString previous = QDir::currentPath();
        QDir::setCurrent(work.path());
        const Outcome outcome = extract(QStringLiteral("-o.7z"), QStringLiteral("-y"), stages);
        QDir::setCurrent(previous);
        QVERIFY2(outcome.result, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        QCOMPARE(ArchiveTest::treeOf(work.filePath(QStringLiteral("-y"))), ArchiveTest::treeOf(m_source));
    }

    void missingVolumeFails_data()
    {
        QTest::addColumn<QString>("stages");
        QTest::addColumn<QString>("removed");
        QTest::newRow("wrapper, middle volume") << QStringLiteral("wrapper") << QStringLiteral("002");
        QTest::newRow("wrapper, first volume") << QStringLiteral("wrapper") << QStringLiteral("001");
        QTest::newRow("process, middle volume") << QStringLiteral("process") << QStringLiteral("002");
    }

    void missingVolumeFails()
    {
        QFETCH(QString, stages);
        QFETCH(QString, removed);
        QTemporaryDir work;
        const QString source = archivePath(QStringLiteral("7z split"));
        const QString base = source.left(source.size() - 4);
        for (int i = 1; QFileInfo::exists(base + QStringLiteral(".%1").arg(i, 3, 10, QLatin1Char('0'))); ++i) {
            const QString suffix = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            if (suffix != removed)
                QVERIFY(QFile::copy(base + QLatin1Char('.') + suffix, work.filePath(QStringLiteral("game.7z.") + suffix)));
        }
        const QString named = work.filePath(removed == QLatin1String("001") ? QStringLiteral("game.7z.003")
                                                                             : QStringLiteral("game.7z.001"));
        const Outcome outcome = extract(named, work.filePath(QStringLiteral("out")), stages);
        QVERIFY(!outcome.result);
        QVERIFY(!outcome.errors.isEmpty());
        if (stages == QLatin1String("wrapper"))
            QCOMPARE(outcome.errors.constFirst(), QStringLiteral("Missing volume: ") + work.filePath(QStringLiteral("game.7z.")) + removed);
    }

    // A volume that is a link, even to a copy of the right volume, is refused by every stage:
    // nothing is unpacked and the console program never reads it.
    void linkedVolumeIsRefused_data()
    {
        QTest::addColumn<QString>("stages");
        QTest::newRow("both stages") << QString();
        QTest::newRow("process") << QStringLiteral("process");
        QTest::newRow("wrapper") << QStringLiteral("wrapper");
    }

    void linkedVolumeIsRefused()
    {
        QFETCH(QString, stages);
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        const QString source = archivePath(QStringLiteral("7z split"));
        const QString base = source.left(source.size() - 4);
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("elsewhere"))));
        for (int i = 1; QFileInfo::exists(base + QStringLiteral(".%1").arg(i, 3, 10, QLatin1Char('0'))); ++i) {
            const QString suffix = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString volume = work.filePath(QStringLiteral("game.7z.") + suffix);
            if (suffix != QLatin1String("002")) {
                QVERIFY(QFile::copy(base + QLatin1Char('.') + suffix, volume));
                continue;
            }
            const QString copy = work.filePath(QStringLiteral("elsewhere/game.7z.002"));
            QVERIFY(QFile::copy(base + QLatin1Char('.') + suffix, copy));
            QVERIFY(QFile::link(copy, volume));
        }
        // The real program would read the link; this one logs whether it was started at all.
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(work.path(), QStringLiteral("exit 0"), log));
        const QString out = work.filePath(QStringLiteral("out"));
        const Outcome outcome = extract(work.filePath(QStringLiteral("game.7z.001")), out, stages);
        QVERIFY(!outcome.result);
        QCOMPARE(outcome.errors, QStringList{QStringLiteral("Volume is not a regular file: ")
                                             + work.filePath(QStringLiteral("game.7z.002"))});
        QVERIFY(!QFileInfo::exists(log));
        QVERIFY(!QFileInfo::exists(out) || QDir(out).isEmpty());

        ArchiveController controller;
        QVector<Lib7z::ArchiveItem> items;
        QString problem;
        QVERIFY(!controller.listArchive(work.filePath(QStringLiteral("game.7z.003")), &items, &problem));
        QCOMPARE(problem, QStringLiteral("Volume is not a regular file: ") + work.filePath(QStringLiteral("game.7z.002")));
        QVERIFY(!QFileInfo::exists(log));
    }

    // The listing names every item of the sample tree, in process or, for an archive the
    // library cannot read, through the console program; it fails when neither can read it.
    void listsArchives_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("name");
        QTest::newRow("split 7z, in process") << QStringLiteral("7z split") << QString();
        QTest::newRow("zip, in process") << QStringLiteral("zip") << QString();
        QTest::newRow("Deflate64 zip, through the console") << QStringLiteral("zip deflate64") << QString();
        QTest::newRow("suffix not in the table, through the console") << QStringLiteral("zip") << QStringLiteral("GAME.ZIP");
    }

    void listsArchives()
    {
        QFETCH(QString, archive);
        QFETCH(QString, name);
        QTemporaryDir work;
        QString path = archivePath(archive);
        if (!name.isEmpty()) {
            QVERIFY(QFile::copy(path, work.filePath(name)));
            path = work.filePath(name);
        }
        ArchiveController controller;
        QVector<Lib7z::ArchiveItem> items;
        QString problem;
        QVERIFY2(controller.listArchive(path, &items, &problem), qPrintable(problem));
        QMap<QString, QByteArray> listed;
        for (const Lib7z::ArchiveItem &item : qAsConst(items)) {
            QString itemPath = item.path;
            itemPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
            while (itemPath.endsWith(QLatin1Char('/')))
                itemPath.chop(1);
            listed.insert(itemPath, item.kind == Lib7z::ArchiveItem::Kind::Directory ? QByteArray("<dir>")
                                                                                     : QByteArray::number(item.size));
        }
        QMap<QString, QByteArray> expected;
        const QMap<QString, QByteArray> tree = ArchiveTest::treeOf(m_source);
        for (auto it = tree.cbegin(); it != tree.cend(); ++it)
            expected.insert(it.key(), it.value() == "<dir>" ? it.value() : QByteArray::number(it.value().size()));
        QCOMPARE(listed, expected);
    }

    void listingFailsForWhatNothingCanRead()
    {
        QTemporaryDir work;
        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("game.7z")), QByteArray(4096, 'x')));
        ArchiveController controller;
        QVector<Lib7z::ArchiveItem> items;
        QString problem;
        QVERIFY(!controller.listArchive(work.filePath(QStringLiteral("game.7z")), &items, &problem));
        QVERIFY2(problem.startsWith(QLatin1String("7-Zip could not list the archive")), qPrintable(problem));
        QVERIFY(items.isEmpty());

        Vantel::SevenZipProgram::setPath(work.filePath(QStringLiteral("no-such-7za")));
        QVERIFY(!controller.listArchive(work.filePath(QStringLiteral("game.7z")), &items, &problem));
        QCOMPARE(problem, QStringLiteral("Failed to start. Check is 7z exist"));
    }

    void lockedFileIsWaitedForThenReported()
    {
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        const QString locked = out + QStringLiteral("/readme.txt");
        QVERIFY(ZivivodeTest::writeFile(locked, "old"));
        QProcess holder;
        ArchiveTest::startLockHolder(holder, locked);
        QList<Lib7z::LockHolder> holders;
        QTRY_VERIFY((holders.clear(), Lib7z::lockHolders(locked, holders), holders.size() == 1 && holders.constFirst().appName == QLatin1String("sleep")));

        ZivivodeTest::LogCapture log;
        const Outcome outcome = extract(archivePath(QStringLiteral("7z")), out, QStringLiteral("wrapper"));
        holder.kill();
        holder.waitForFinished();
        QVERIFY(!outcome.result);
        QVERIFY2(outcome.elapsedMs >= 12000, "four waits of three seconds");
        QCOMPARE(log.linesContaining(QStringLiteral("File is locked, waiting")).size(), 4);
        QCOMPARE(outcome.errors.at(0), QStringLiteral("##$$##"));
        QCOMPARE(outcome.errors.at(1), locked);
        QCOMPARE(outcome.errors.mid(2), QStringList{QStringLiteral("sleep:/usr/bin/sleep")});
        QCOMPARE(ZivivodeTest::readFile(locked), QByteArray("old"));
    }

    void runningProgramIsWaitedFor()
    {
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        const QString program = out + QStringLiteral("/game.bin");
        QDir().mkpath(out);
        QVERIFY(QFile::copy(QStringLiteral("/usr/bin/sleep"), program));
        QVERIFY(ArchiveTest::writeArchive(work.filePath(QStringLiteral("update.zip")), QStringLiteral("zip"),
                                          {{QStringLiteral("game.bin"), Item::File, "new build", {}}}));
        QProcess game;
        game.start(program, {QStringLiteral("4")});
        QVERIFY(game.waitForStarted());

        const Outcome outcome = extract(work.filePath(QStringLiteral("update.zip")), out, QStringLiteral("wrapper"));
        QVERIFY2(outcome.result, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        QVERIFY(outcome.elapsedMs >= 2500);
        QCOMPARE(ZivivodeTest::readFile(program), QByteArray("new build"));
        game.waitForFinished();
    }

    void unwritableTarget_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("reportsSpace");
        QTest::newRow("full disk") << int(Lib7z::QIODeviceOutStream::FaultPoint::Write) << ENOSPC << true;
        QTest::newRow("read-only disk") << int(Lib7z::QIODeviceOutStream::FaultPoint::Open) << EROFS << false;
    }

    void unwritableTarget()
    {
        QFETCH(int, point);
        QFETCH(int, error);
        QFETCH(bool, reportsSpace);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        QString failedPath;
        Lib7z::QIODeviceOutStream::setFaultInjector([&](Lib7z::QIODeviceOutStream::FaultPoint p, const QString &path) {
            if (int(p) != point)
                return 0;
            if (failedPath.isEmpty())
                failedPath = path;
            return error;
        });

        // No waiting for a disk that cannot take the data, as for a locked file: the waits for a
        // locked file are logged.
        ZivivodeTest::LogCapture log;
        const Outcome outcome = extract(archivePath(QStringLiteral("zip")), out, QStringLiteral("wrapper"));
        QVERIFY2(!log.contains(QStringLiteral("File is locked, waiting")), qPrintable(log.lines().join('\n')));
        QVERIFY(!outcome.result);
        if (reportsSpace)
            QCOMPARE(outcome.errors, (QStringList{QStringLiteral("##$$##"), failedPath,
                                                  QStringLiteral("Not enough disk space then write to file")}));
        else
            QCOMPARE(outcome.errors, QStringList{QStringLiteral("Can't write the file ") + failedPath});
    }

    // Memory runs out while the in-process stage writes: the error list names that cause (never an
    // empty list), at once, for the 7z reader on one thread or on several (an archive in parts) as
    // for the zip reader; with both stages the console program, a process of its own, unpacks the
    // archive whole instead.
    void outOfMemoryIsNamed_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("stages");
        for (const char *name : {"7z", "7z in parts", "zip"}) {
            for (const char *stage : {"wrapper", ""})
                QTest::addRow("%s by '%s'", name, stage) << QString::fromLatin1(name) << QString::fromLatin1(stage);
        }
    }

    void outOfMemoryIsNamed()
    {
        QFETCH(QString, archive);
        QFETCH(QString, stages);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        QString path = archivePath(archive);
        if (archive == QLatin1String("7z in parts")) {
            path = work.filePath(QStringLiteral("parts.7z"));
            QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-t7z"),
                                        QStringLiteral("-ms=off"), QStringLiteral("-mx1"), QStringLiteral("--"), path,
                                        m_source + QStringLiteral("/*")},
                                       m_root.path()));
        }
        // One file fails, whichever thread writes it first.
        QMutex mutex;
        QString failedPath;
        Lib7z::QIODeviceOutStream::setFaultInjector([&](Lib7z::QIODeviceOutStream::FaultPoint p, const QString &path) {
            if (p != Lib7z::QIODeviceOutStream::FaultPoint::Write)
                return 0;
            QMutexLocker lock(&mutex);
            if (failedPath.isEmpty())
                failedPath = path;
            return path == failedPath ? ENOMEM : 0;
        });
        const Outcome outcome = extract(path, out, stages);
        if (!stages.isEmpty()) {
            QVERIFY(!outcome.result);
            QCOMPARE(outcome.errors.mid(0, 3), (QStringList{QStringLiteral("##$$##"), failedPath,
                                                          QLatin1String(ArchiveController::OutOfMemoryText)}));
            return;
        }
        QVERIFY2(outcome.result, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        QCOMPARE(ArchiveTest::treeOf(out), ArchiveTest::treeOf(m_source));
    }

    // A build that turns a file into a folder of the same name: the old file, which lies in the
    // folder being unpacked into, makes way for the folder, whichever stage unpacks.
    void fileBecomesAFolder_data()
    {
        QTest::addColumn<QString>("stages");
        for (const char *stage : {"wrapper", "process", ""})
            QTest::addRow("by '%s'", stage) << QString::fromLatin1(stage);
    }

    void fileBecomesAFolder()
    {
        QFETCH(QString, stages);
        QTemporaryDir work;
        const QString tree = work.filePath(QStringLiteral("tree"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/data/levels/one.pak"), "one"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/data/levels/deep/two.pak"), "two"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/maps/empty/.keep"), ""));
        const QString archive = work.filePath(QStringLiteral("build.7z"));
        QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-t7z"), QStringLiteral("--"),
                                    archive, QStringLiteral(".")},
                                   tree));
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(ZivivodeTest::writeFile(out + QStringLiteral("/data/levels"), "the earlier build's file"));
        QVERIFY(ZivivodeTest::writeFile(out + QStringLiteral("/maps"), "the earlier build's file"));
        QVERIFY(ZivivodeTest::writeFile(out + QStringLiteral("/readme.txt"), "kept"));

        const Outcome outcome = extract(archive, out, stages);
        QVERIFY2(outcome.result, qPrintable(outcome.errors.join(QLatin1Char('|'))));
        QMap<QString, QByteArray> expected = ArchiveTest::treeOf(tree);
        expected.insert(QStringLiteral("readme.txt"), "kept");
        QCOMPARE(ArchiveTest::treeOf(out), expected);
    }

    void createsSplitArchives_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("7z") << QStringLiteral("build.7z");
        QTest::newRow("zip") << QStringLiteral("build.zip");
    }

    void createsSplitArchives()
    {
        QFETCH(QString, name);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("volumes"));
        ArchiveController controller;
        controller.setChunkSize(65536);
        QSignalSpy success(&controller, &ArchiveController::createArchiveSuccess);
        QList<double> progress;
        QVERIFY(controller.createArchive(folder, name, m_source, [&](double p) { progress << p; }));
        QCOMPARE(success.count(), 1);
        QCOMPARE(progress.constLast(), 100.0);

        const QFileInfoList volumes = QDir(folder).entryInfoList({name + QStringLiteral(".*")}, QDir::Files, QDir::Name);
        QVERIFY(volumes.size() >= 3);
        for (const QFileInfo &volume : volumes)
            QVERIFY(volume.size() <= 65536);
        const Outcome back = extract(volumes.constFirst().filePath(), work.filePath(QStringLiteral("back")), QString());
        QVERIFY(back.result);
        QCOMPARE(ArchiveTest::treeOf(work.filePath(QStringLiteral("back"))), ArchiveTest::treeOf(m_source));
    }

    void creationCommandAndFailure()
    {
        QTemporaryDir work;
        const QString log = work.filePath(QStringLiteral("arguments.log"));
        Vantel::SevenZipProgram::setPath(ArchiveTest::writeFakeConsole(work.path(), QStringLiteral("printf 'WARNING: No more files\\n'; exit 1"), log));
        ArchiveController controller;
        QSignalSpy error(&controller, &ArchiveController::createArchiveError);
        QList<double> progress;
        QVERIFY(!controller.createArchive(work.path(), QStringLiteral("-game.7z"), m_source, [&](double p) { progress << p; }));
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.constFirst().constFirst().toStringList(),
                 QStringList{QStringLiteral("7-Zip exited with code 1")});
        QCOMPARE(progress, QList<double>{100.0});
        const QStringList expected{QStringLiteral("a"),    QStringLiteral("-y"),    QStringLiteral("-ssw"),
                                   QStringLiteral("-bse1"), QStringLiteral("-bso1"), QStringLiteral("-bsp1"),
                                   QStringLiteral("-sccUTF-8"), QStringLiteral("-v5g"), QStringLiteral("--"),
                                   QStringLiteral("-game.7z"), m_source + QStringLiteral("/*"), QStringLiteral("---")};
        QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }
};

QTEST_GUILESS_MAIN(TestArchiveController)
#include "tst_archivecontroller.moc"
