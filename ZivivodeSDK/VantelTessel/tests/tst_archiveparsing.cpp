/*
 * Feeds fixed text and item lists to the archive code and compares what comes back, without
 * starting a console program. The tests are mostly pairs: Qt Test runs the slot ending in _data
 * first, and each row it adds becomes one run of the slot with the matching name. Console text
 * goes through streaming parsers that take bytes in pieces and need a closing finish() call.
 * Archive items go through a check that looks at both the item list and what is already on disk.
 * The rest are plain input and output tables for paths, exit results and volume sizes.
 */
#include "archive/compressor.h"
#include "archive/consolelisting.h"
#include "archive/consoleoutputparser.h"
#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/extractioncheck.h"

#include "testutils.h"

#include <QTemporaryDir>

#include <QtTest>

using Vantel::ConsoleOutputParser;

class TestArchiveParsing : public QObject
{
    Q_OBJECT

private slots:
    // Expected error texts are in upper case because the parser hands back errors upper-cased. An
    // empty firstError means that no chunk may report an error.
    void consoleOutput_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("progress"); // the last percentage of each chunk
        QTest::addColumn<QString>("firstError");
        QTest::addColumn<bool>("success");

        // The first chunk shows 0% and then 35%, so only 35 is expected. The second has no
        // percentage and adds nothing to the list. The success text follows spaces and backspaces
        // on the same line and must still be found.
        QTest::newRow("progress redrawn with backspaces, success on the same line")
            << QList<QByteArray>{"  0%\b\b\b\b    \b\b\b\b 35% 3 - data/noise.bin\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b",
                                 "                         \b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bEverything is Ok\n"}
            << QList<int>{35} << QString() << true;
        // A line that begins with a percentage is progress, even when the file name after it
        // contains "ERROR:". No success text comes, so success stays false.
        QTest::newRow("file names holding error are progress")
            << QList<QByteArray>{" 12% 4 - logs/error_log.txt\b\b\b\b", " 60% 9 - ERROR: not.txt\b\b\b\n"}
            << QList<int>{12, 60} << QString() << false;
        // The error collects the lines that follow it, joined by a newline, but the progress line
        // between them is left out. Both 0% values sit in one chunk, so 0 is expected once.
        QTest::newRow("error line with the lines after it")
            << QList<QByteArray>{"  0%\b\b\b\b    \b\b\b\bERROR: Data Error : e/b.txt\n  0% 1 T e/a\b\b\b\b\nSub items Errors: 1\n"}
            << QList<int>{0} << QStringLiteral("ERROR: DATA ERROR : E/B.TXT\nSUB ITEMS ERRORS: 1") << false;
        // "ER" and "RORS:" only form a label when joined, so the parser has to keep an unfinished
        // line until the next feed().
        QTest::newRow("error label cut between chunks")
            << QList<QByteArray>{"\nER", "RORS:\nUnexpected end of archive\n"}
            << QList<int>{} << QStringLiteral("ERRORS:\nUNEXPECTED END OF ARCHIVE") << false;
        QTest::newRow("system error") << QList<QByteArray>{"\n\nSystem ERROR:\nerrno=28 : No space left on device\n"}
                                      << QList<int>{} << QStringLiteral("SYSTEM ERROR:\nERRNO=28 : NO SPACE LEFT ON DEVICE") << false;
        // "Error:" in the middle of a line is part of a path here; the line starts with other text
        // and must not count as an error.
        QTest::newRow("archive path holding error is no error")
            << QList<QByteArray>{"Extracting archive: /games/Error: 1/x.7z\nPath = /games/error.7z\n"}
            << QList<int>{} << QString() << false;
        QTest::newRow("success in other spacing and case") << QList<QByteArray>{"everything  IS OK\n"} << QList<int>{}
                                                          << QString() << true;
        // Upper-casing the Cyrillic name works only after the bytes are decoded as UTF-8, so this
        // row also covers the decoding.
        QTest::newRow("utf-8 name in an error") << QList<QByteArray>{QByteArray("ERROR: CRC Failed : данные.txt\n")}
                                                << QList<int>{} << QStringLiteral("ERROR: CRC FAILED : ДАННЫЕ.TXT") << false;
    }

    void consoleOutput()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, progress);
        QFETCH(QString, firstError);
        QFETCH(bool, success);

        ConsoleOutputParser parser;
        QList<int> seen;
        QString error;
        bool done = false;
        QList<ConsoleOutputParser::Chunk> results;
        for (const QByteArray &bytes : chunks)
            results << parser.feed(bytes);
        // finish() returns a chunk of its own, which can carry text that no later newline
        // completed, so it is checked like the others.
        results << parser.finish();
        for (const ConsoleOutputParser::Chunk &chunk : results) {
            // A negative progress marks a chunk without a percentage. Zero is a real value and has
            // to be kept.
            if (chunk.progress >= 0)
                seen << chunk.progress;
            // Chunks are visited in feed order, so this keeps the first error that is not empty
            // and ignores later ones.
            if (error.isEmpty())
                error = chunk.errorText;
            done = done || chunk.success;
        }
        QCOMPARE(seen, progress);
        QCOMPARE(error, firstError);
        QCOMPARE(done, success);
        // The parser's own memory of success must agree with the flags gathered from the single
        // chunks.
        QCOMPARE(parser.successSeen(), success);
    }

    // An empty problem means a good ending. Neither sign is enough alone: exit code 0 without the
    // success message is a problem, and so is exit code 2 with it. After a crash the code is left
    // out of the text, as the row with 9 shows.
    void endingProblem_data()
    {
        QTest::addColumn<bool>("successSeen");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("problem");
        QTest::newRow("clean") << true << false << 0 << QString();
        QTest::newRow("no success line") << false << false << 0 << QStringLiteral("7-Zip exited with code 0 without its success message");
        QTest::newRow("fatal exit") << true << false << 2 << QStringLiteral("7-Zip exited with code 2");
        QTest::newRow("signal") << false << true << 9 << QStringLiteral("7-Zip was stopped by a signal");
    }

    void endingProblem()
    {
        QFETCH(bool, successSeen);
        QFETCH(bool, crashed);
        QFETCH(int, exitCode);
        QFETCH(QString, problem);
        QCOMPARE(ConsoleOutputParser::endingProblem(successSeen, crashed, exitCode), problem);
    }

    void listing_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QStringList>("items"); // kind:path[=>target], "?" for a target still to read

        // This listing has no field for a link target, so the link is expected as "?" until its
        // data is read. The mode string after the attribute letters is what marks it as a link.
        QTest::newRow("7z: folder, file, link whose target is its data")
            << QByteArray("Path = lib\nSize = 0\nAttributes = D drwxr-xr-x\n\n"
                          "Path = lib/libx.so.1\nSize = 2\nAttributes = A -rw-r--r--\n\n"
                          "Path = lib/up\nSize = 16\nAttributes = A lrwxrwxrwx\n\n")
            << QStringList{"d:lib", "f:lib/libx.so.1", "l:lib/up=>?"};
        // Here a/l has no attribute letter, only a mode string, and b has no Folder field at all.
        // The last block ends without a blank line, so finish() has to close it.
        QTest::newRow("zip: folder flag, no letters")
            << QByteArray("Path = a\nFolder = +\nAttributes = D drwxr-xr-x\n\nPath = a/l\nFolder = -\n"
                          "Attributes =  lrwxrwxrwx\n\nPath = b\nAttributes = A\n")
            << QStringList{"d:a", "l:a/l=>?", "f:b"};
        // Mode takes the place of Attributes. An empty link field means no link, while a filled
        // Hard Link field outweighs the mode of an ordinary file, giving "h". The setuid letter in
        // the last mode still leaves a plain file.
        QTest::newRow("tar: targets listed, hard link, fifo")
            << QByteArray("Path = up\nMode = lrwxrwxrwx\nSymbolic Link = ../x\nHard Link = \n\n"
                          "Path = h\nMode = -rw-r--r--\nSymbolic Link = \nHard Link = a/b\n\n"
                          "Path = pipe\nMode = prw-r--r--\n\nPath = s\nMode = -rwsr-xr-x\n")
            << QStringList{"l:up=>../x", "h:h=>a/b", "p:pipe", "f:s"};
        QTest::newRow("reparse point") << QByteArray("Path = j\nAttributes = DL\n") << QStringList{"r:j"};
    }

    void listing()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QStringList, items);
        // Cut the listing at awkward places.
        Vantel::ConsoleListing parsed;
        // Steps of seven bytes split field names, values and blank lines. mid() shortens the last
        // piece when fewer bytes remain.
        for (int i = 0; i < listing.size(); i += 7)
            parsed.feed(listing.mid(i, 7));
        parsed.finish();
        QStringList seen;
        for (const Vantel::ConsoleListing::Entry &entry : parsed.entries()) {
            // The letters are indexed by the numeric value of the kind, so they must follow the
            // order of the enum: file, directory, symbolic link, hard link, special. Reordering
            // the enum breaks this lookup.
            const char *kinds = "fdlhp";
            // The reparse flag is looked at first, so such an entry shows as "r" whatever kind it
            // was given.
            QString text = entry.reparsePoint ? QStringLiteral("r") : QString(QLatin1Char(kinds[int(entry.item.kind)]));
            text += QLatin1Char(':') + entry.item.path;
            if (!entry.item.linkTarget.isEmpty() || !entry.targetListed)
                text += QStringLiteral("=>") + (entry.targetListed ? entry.item.linkTarget : QStringLiteral("?"));
            seen << text;
        }
        QCOMPARE(seen, items);
    }

    // Covers links whose target is stored as their data: find them, work out how many bytes to
    // expect, then cut the byte stream into targets.
    void linkTargetsFromData()
    {
        Vantel::ConsoleListing parsed;
        // "x -so" writes the data of every item named or below a named folder, in archive order.
        parsed.feed("Path = d\nSize = 4\nAttributes = A lrwxrwxrwx\n\nPath = d/f\nSize = 3\nAttributes = A -rw-r--r--\n\n"
                    "Path = e\nSize = 0\nAttributes = D drwxr-xr-x\n\nPath = l\nSize = 2\nAttributes = A lrwxrwxrwx\n");
        parsed.finish();
        const QStringList names = parsed.unlistedTargets();
        QCOMPARE(names, (QStringList{"d", "l"}));
        // Naming d also brings in d/f below it, so the total is 4 + 3 + 2 = 9 bytes. The folder e
        // is not named and adds nothing.
        QCOMPARE(parsed.dataSize(names), quint64(9));
        QString problem;
        // Copied before the failing call, so that the second attempt starts from a listing that
        // call has not touched.
        Vantel::ConsoleListing copy = parsed;
        // Eight bytes where nine are expected: the data must be refused as a whole, with the
        // reason stored in problem.
        QVERIFY(!parsed.assignTargets(names, "sub/xyz.", &problem));
        QCOMPARE(problem, QStringLiteral("Could not read the link targets of the archive"));
        // The nine bytes split by size into "sub/" for d, "xyz" for d/f and ".." for l. The middle
        // part belongs to a file and must be skipped, or l would get the wrong bytes.
        QVERIFY(copy.assignTargets(names, "sub/xyz..", &problem));
        QCOMPARE(copy.entries().at(0).item.linkTarget, QStringLiteral("sub/"));
        QCOMPARE(copy.entries().at(3).item.linkTarget, QStringLiteral(".."));
    }

    // "Unsafe path" reports where an item would be written, "Unsafe link" where a link leads.
    // Symbolic targets count from the folder of the link, hard link targets from the top folder.
    // Rows can also use kept/f and the outward link old, which the test puts on disk first.
    void extractionCheck_data()
    {
        QTest::addColumn<QStringList>("items"); // f:file d:folder l:link=>target h:hard=>target p:fifo
        QTest::addColumn<QString>("problem");

        QTest::newRow("plain tree") << QStringList{"f:a.txt", "d:dir", "f:dir/b", "d:.", "f:./c"} << QString();
        QTest::newRow("link climbing to a sibling folder")
            << QStringList{"f:lib/libx.so.1", "l:lib/up=>../lib/libx.so.1"} << QString();
        // The target does not exist yet when the link is added, so a missing target alone must not
        // be refused.
        QTest::newRow("link to an item that comes later")
            << QStringList{"l:docs/latest=>../readme.txt", "f:readme.txt"} << QString();
        // A backslash separates names too: sub//./x\..\y comes down to sub/y, and sub/../a to a.
        QTest::newRow("climbing after a folder name that stays inside")
            << QStringList{"d:sub", "l:l=>sub/../a", "l:m=>sub//./x\\..\\y"} << QString();
        QTest::newRow("file replacing a link inside") << QStringList{"f:g", "l:f=>g", "f:f"} << QString();
        QTest::newRow("hard link to a file") << QStringList{"f:a", "h:b=>a", "h:c=>./a"} << QString();

        // The link a points to the top folder and is accepted by itself. The next item is refused
        // because its path passes through that link, although the text a/b looks harmless.
        QTest::newRow("link to the folder, then through it")
            << QStringList{"l:a=>.", "l:a/b=>.."} << QStringLiteral("Unsafe path in archive: a/b (through the link a)");
        QTest::newRow("link named like the folder") << QStringList{"l:.=>.."} << QStringLiteral("Unsafe path in archive: .");
        QTest::newRow("file named like the folder") << QStringList{"f:./"} << QStringLiteral("Unsafe path in archive: ./");
        // Both links lead out, but the message names a, the first in the list. Links therefore
        // have to be followed through each other, not judged by their own text.
        QTest::newRow("chain of links") << QStringList{"l:a=>b", "l:b=>.."} << QStringLiteral("Unsafe link in archive: a -> b");
        // x looks fine until sub/y arrives. From sub, ../.. ends one level above the top folder,
        // so the verdict on x depends on a later item.
        QTest::newRow("target that a later link turns outside")
            << QStringList{"l:x=>sub/y", "d:sub", "l:sub/y=>../.."} << QStringLiteral("Unsafe link in archive: x -> sub/y");
        QTest::newRow("climbing past the folder after a name")
            << QStringList{"d:sub", "l:l=>sub/../../x"} << QStringLiteral("Unsafe link in archive: l -> sub/../../x");
        QTest::newRow("climbing with backslashes") << QStringList{"l:l=>..\\x"} << QStringLiteral("Unsafe link in archive: l -> ..\\x");
        QTest::newRow("absolute target") << QStringList{"l:l=>/etc"} << QStringLiteral("Unsafe link in archive: l -> /etc");
        QTest::newRow("drive target") << QStringList{"l:l=>C:/x"} << QStringLiteral("Unsafe link in archive: l -> C:/x");
        QTest::newRow("loop") << QStringList{"l:a=>b", "l:b=>a"} << QStringLiteral("Unsafe link in archive: a -> b");
        // sub/up with target .. only reaches the top folder and is accepted. The same link under
        // the name h would sit in the top folder, where .. leads outside.
        QTest::newRow("hard link to a link")
            << QStringList{"d:sub", "l:sub/up=>..", "h:h=>sub/up"} << QStringLiteral("Unsafe link in archive: h -> sub/up");
        // e/a ends at d/a, which is inside, yet a hard link target may not pass through a link at
        // all.
        QTest::newRow("hard link through a link")
            << QStringList{"f:d/a", "l:e=>d", "h:h=>e/a"} << QStringLiteral("Unsafe link in archive: h -> e/a");
        QTest::newRow("hard link up") << QStringList{"h:h=>../x"} << QStringLiteral("Unsafe link in archive: h -> ../x");
        // dir/a makes dir a folder without an entry of its own, and a link may not take its place.
        QTest::newRow("link in place of a folder")
            << QStringList{"f:dir/a", "l:dir=>."} << QStringLiteral("Unsafe link in archive: dir -> . (in place of a folder)");
        QTest::newRow("folder in place of a link")
            << QStringList{"l:l=>sub", "d:l"} << QStringLiteral("Unsafe path in archive: l (a folder in place of a link)");
        // Replacing the link with a file later does not excuse it; compare the accepted row where
        // the replaced link stays inside.
        QTest::newRow("file over a link that leads out")
            << QStringList{"l:f=>..", "f:f"} << QStringLiteral("Unsafe link in archive: f -> ..");
        QTest::newRow("through a link already on disk")
            << QStringList{"f:old/x"} << QStringLiteral("Unsafe path in archive: old/x (through the link old)");
        QTest::newRow("link through a link already on disk")
            << QStringList{"l:l=>old/x"} << QStringLiteral("Unsafe link in archive: l -> old/x");
        QTest::newRow("link through a folder already on disk") << QStringList{"l:l=>kept/../kept/f"} << QString();
    }

    void extractionCheck()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, problem);
        // The folder already holds a folder and a link that leads out.
        QTemporaryDir root;
        QVERIFY(ZivivodeTest::writeFile(root.filePath(QStringLiteral("kept/f")), "f"));
        // The link is relative to the temporary folder, so ../.. ends two levels above it. It must
        // exist before items are added, since some rows expect it to be found on disk.
        QVERIFY(QFile::link(QStringLiteral("../.."), root.filePath(QStringLiteral("old"))));

        Lib7z::ExtractionCheck check(root.path());
        bool accepted = true;
        for (const QString &spec : items) {
            Lib7z::ArchiveItem item;
            // Drops the kind letter and the colon. From "l:a/b=>.." the path becomes "a/b" and the
            // target ".."; without "=>" the target is empty.
            const QString rest = spec.mid(2);
            item.path = rest.section(QStringLiteral("=>"), 0, 0);
            item.linkTarget = rest.section(QStringLiteral("=>"), 1);
            switch (spec.at(0).toLatin1()) {
            case 'd': item.kind = Lib7z::ArchiveItem::Kind::Directory; break;
            case 'l': item.kind = Lib7z::ArchiveItem::Kind::SymbolicLink; break;
            case 'h': item.kind = Lib7z::ArchiveItem::Kind::HardLink; break;
            case 'p': item.kind = Lib7z::ArchiveItem::Kind::Special; break;
            default: item.kind = Lib7z::ArchiveItem::Kind::File; break;
            }
            if (!check.add(item)) {
                accepted = false;
                break;
            }
        }
        // finish() stands on the left of && so that it also runs after add() has refused an item.
        // Swapped, it would be skipped in that case.
        accepted = check.finish() && accepted;
        QCOMPARE(check.problem(), problem);
        QCOMPARE(accepted, problem.isEmpty());
    }

    // The relative column is compared only for accepted rows. Item paths are held to a stricter
    // rule than link targets: a/../b is refused although it would stay inside. Only a whole part
    // equal to .. counts, so ..b and c.. pass. A path of dots alone is accepted and gives an empty
    // result.
    void entryPath_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("relative");
        QTest::newRow("nested") << QStringLiteral("a/b/c.txt") << true << QStringLiteral("a/b/c.txt");
        QTest::newRow("backslashes") << QStringLiteral("a\\b\\c.txt") << true << QStringLiteral("a/b/c.txt");
        QTest::newRow("dots and doubled separators") << QStringLiteral("./a//./b/") << true << QStringLiteral("a/b");
        QTest::newRow("only dots") << QStringLiteral("./") << true << QString();
        QTest::newRow("dots inside a name") << QStringLiteral("a/..b/c..") << true << QStringLiteral("a/..b/c..");
        QTest::newRow("parent") << QStringLiteral("../x") << false << QString();
        QTest::newRow("parent in the middle") << QStringLiteral("a/../../x") << false << QString();
        QTest::newRow("harmless-looking parent") << QStringLiteral("a/../b") << false << QString();
        QTest::newRow("backslash parent") << QStringLiteral("a\\..\\..\\x") << false << QString();
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false << QString();
        QTest::newRow("absolute with backslash") << QStringLiteral("\\etc\\passwd") << false << QString();
        QTest::newRow("drive") << QStringLiteral("C:/Windows/x.dll") << false << QString();
    }

    void entryPath()
    {
        QFETCH(QString, item);
        QFETCH(bool, accepted);
        QFETCH(QString, relative);
        QString result;
        QCOMPARE(Lib7z::EntryPath::relative(item, &result), accepted);
        if (accepted)
            QCOMPARE(result, relative);
    }

    // Above 1 GiB the size is given in whole GiB, rounded down: 5368709120 / 1073741824 = 5 gives
    // -v5g, and 1.5 GiB gives -v1g. At exactly 1 GiB and below, the exact byte count is used.
    void volumeSwitch_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("option");
        QTest::newRow("default") << qint64(5368709120LL) << QStringLiteral("-v5g");
        QTest::newRow("exactly 1 GiB") << qint64(1073741824LL) << QStringLiteral("-v1073741824b");
        QTest::newRow("one byte more") << qint64(1073741825LL) << QStringLiteral("-v1g");
        QTest::newRow("1.5 GiB") << qint64(1610612736LL) << QStringLiteral("-v1g");
        QTest::newRow("small") << qint64(65536) << QStringLiteral("-v65536b");
    }

    void volumeSwitch()
    {
        QFETCH(qint64, size);
        QFETCH(QString, option);
        QCOMPARE(Vantel::Compressor::volumeSwitch(size), option);
    }
};

// Creates a main() without a GUI, so the tests run without a display. The moc file is included
// below because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestArchiveParsing)
#include "tst_archiveparsing.moc"
