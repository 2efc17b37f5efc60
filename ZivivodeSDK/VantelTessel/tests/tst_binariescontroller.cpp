/*
 * Runs a BinariesController on small folder trees in a temporary directory and compares the
 * resulting game folder, end signals and error texts with what each case expects. Where a real
 * patch is needed, makePatch turns an old and a new tree into signatures and then a patch folder;
 * other tests write patchRules.json by hand. A run has two stages: applying writes rebuilt files
 * beside the old ones as ".temp" and carries out copies and deletes, and verifying then checks the
 * rebuilt files and puts them in place, so the order matters. The apply and verify helpers spin
 * the event loop until the end signal arrives, while a Recorder gathers signals and progress.
 */
#include "patching/binariescontroller.h"
#include "patching/deltacontroller.h"
#include "patching/signaturescontroller.h"

#include "os/faultpoints.h"
#include "patchingfixture.h"
#include "testutils.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Vantel;
using namespace PatchingFixture;
using ZivivodeTest::readFile;
using ZivivodeTest::writeFile;

namespace {

using Progress = QVector<QPair<qint64, qint64>>;

// Signals of one controller, with progress taken the way the installer takes it: through a
// blocking queued connection into the test's thread.
struct Recorder
{
    // The context must live in the thread that runs the event loop. The lambdas capture this and
    // stay connected while controller and context exist, so a recorder must keep its address and
    // outlive the run it records.
    explicit Recorder(BinariesController *controller, QObject *context)
        : finished(controller, &BinariesController::finished)
        , verifyFinished(controller, &BinariesController::verifyFinished)
        , applyErrors(controller, &BinariesController::applyPatchError)
        , verifyErrors(controller, &BinariesController::verifyError)
    {
        // The emitting thread stops until the test's thread has appended the pair, so the list
        // needs no lock and keeps the order of emission. It also means that a run cannot get past
        // a progress signal unless the test processes events, and that emitting from the test's
        // own thread would deadlock.
        QObject::connect(controller, &BinariesController::patchProgress, context,
                         [this](qint64 done, qint64 total) { patch.append({done, total}); },
                         Qt::BlockingQueuedConnection);
        QObject::connect(controller, &BinariesController::verifyProgress, context,
                         [this](qint64 done, qint64 total) { verify.append({done, total}); },
                         Qt::BlockingQueuedConnection);
    }

    QSignalSpy finished;
    QSignalSpy verifyFinished;
    QSignalSpy applyErrors;
    QSignalSpy verifyErrors;
    // Pairs of done and total in order of arrival. They pile up over several runs, so a test that
    // applies twice must clear the list before it checks growth.
    Progress patch;
    Progress verify;
};

// Accepts equal neighbours but no step back, and requires the last pair to be (total, total). With
// a total of 10, the pairs (4,10), (4,10), (10,10) pass, while (4,10), (3,10), (10,10) fail at i =
// 1. An empty list fails, so a run that reported nothing is not taken for a good one.
bool growsToEnd(const Progress &progress, qint64 total)
{
    for (int i = 1; i < progress.size(); ++i) {
        if (progress[i].first < progress[i - 1].first)
            return false;
    }
    return !progress.isEmpty() && progress.last() == qMakePair(total, total);
}

// Rules built here carry no "sha512", so a copy made from them has no recorded digest to be
// compared with. The order of the pairs is the order in the file.
QByteArray rulesJson(const QVector<QPair<QString, QString>> &rules)
{
    QJsonArray array;
    for (const auto &rule : rules)
        array.append(QJsonObject{{"relative_path", rule.first}, {"rule", rule.second}});
    return QJsonDocument(array).toJson();
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in "_data" fills the table for the slot
// of the same name, which then runs once per row and reads the columns with QFETCH by name and
// exact type.
class BinariesControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void ruleKinds_data();
    void ruleKinds();
    void badRulesFile_data();
    void badRulesFile();
    void emptyGameFolder();
    void brokenPatch_data();
    void brokenPatch();
    void destroyedDuringRun();
    void digestTakenWhileWriting_data();
    void digestTakenWhileWriting();
    void appliedAgainAfterAFailedRun_data();
    void appliedAgainAfterAFailedRun();
    void copyCountsOnlyWithItsDigest_data();
    void copyCountsOnlyWithItsDigest();
    void linkInAFoldersPlace_data();
    void linkInAFoldersPlace();
    void fullDiskIsTold_data();
    void fullDiskIsTold();

private:
    // Only joins the name to the temporary folder's path; nothing is created or checked, so it
    // also serves for files that must not exist.
    QString dir(const QString &name) const { return m_dir->filePath(name); }
    // Old tree into "old" and "game", new tree into "new", then a patch folder "patch" made by
    // the builders.
    bool makePatch(const Tree &oldTree, const Tree &newTree);
    // Starts a run and waits for its end signal; false when it did not start.
    bool apply(BinariesController &controller, Recorder &recorder);
    // Puts the files rebuilt by an earlier apply in place, so calling it without one is itself a
    // test case in brokenPatch.
    bool verify(BinariesController &controller, Recorder &recorder);

    // Replacing the pointer deletes the former folder with its contents, so no test or row sees
    // files of the one before.
    QScopedPointer<QTemporaryDir> m_dir;
};

// QtTest calls this before every test function and again before every data row. If the check
// fails, the test function itself is not run.
void BinariesControllerTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// The signatures come from "old", which the runs never touch, so a test may change "game"
// afterwards without changing what the patch was made for.
bool BinariesControllerTest::makePatch(const Tree &oldTree, const Tree &newTree)
{
    if (!writeTree(dir("old"), oldTree) || !writeTree(dir("game"), oldTree)
        || !writeTree(dir("new"), newTree)) {
        return false;
    }
    // The delta step reads the signatures folder, so the signatures have to be written first.
    SignaturesController signatures;
    signatures.createSignatures(dir("old"), dir("signatures"));
    return DeltaController().createPatch(dir("new"), dir("signatures"), dir("patch"));
}

bool BinariesControllerTest::apply(BinariesController &controller, Recorder &recorder)
{
    // Counting from the present number lets one controller and recorder serve several runs: on the
    // second pass of roundTrip the wait is for signal 2, not for the one already there.
    const int before = recorder.finished.count();
    if (!controller.applyPatch(dir("game"), dir("patch")))
        return false;
    // The wait processes events, which also releases the controller's blocked progress signals.
    // The result is false on a timeout too, not only when the run was refused.
    return QTest::qWaitFor([&] { return recorder.finished.count() == before + 1; }, ZivivodeTest::EventTimeout);
}

bool BinariesControllerTest::verify(BinariesController &controller, Recorder &recorder)
{
    const int before = recorder.verifyFinished.count();
    if (!controller.verifyPatchedFiles(dir("game"), dir("patch")))
        return false;
    return QTest::qWaitFor([&] { return recorder.verifyFinished.count() == before + 1; }, ZivivodeTest::EventTimeout);
}

// Old build -> signatures -> patch folder -> apply -> verify gives the new build byte for byte.
void BinariesControllerTest::roundTrip()
{
    // The second argument of randomBytes is a seed; different seeds keep the files from sharing
    // content.
    const QByteArray exe = randomBytes(2 * 1024 * 1024, 1);
    const Tree oldTree{
        {"/bin/game.exe", exe},
        {"/data/same.pak", randomBytes(70000, 2)},
        {"/data/old.pak", randomBytes(5000, 3)},
        {"/empty.txt", QByteArray()},
        {"/readme.txt", "old text"},
        {"/ünï código/ß.txt", randomBytes(9000, 4)},
    };
    // One file is left as it was, one is removed, one is added, and the two text files go from
    // empty to filled and from filled to empty, so a delta is made both for an empty basis and for
    // an empty result.
    Tree newTree = oldTree;
    newTree.remove("/data/old.pak");
    newTree["/bin/game.exe"] = edited(exe, 30, 5, 50000);
    newTree["/data/new/level.pak"] = randomBytes(300000, 6);
    newTree["/empty.txt"] = randomBytes(4000, 7);
    newTree["/readme.txt"] = QByteArray();
    newTree["/ünï código/ß.txt"] = edited(oldTree["/ünï código/ß.txt"], 2, 8);
    QVERIFY(makePatch(oldTree, newTree));

    // Comparing the whole map also shows that "/data/same.pak", which did not change, got no rule.
    QMap<QString, QString> kinds;
    const QJsonArray rules = QJsonDocument::fromJson(readFile(dir("patch/patchRules.json"))).array();
    for (const QJsonValue &rule : rules)
        kinds.insert(rule["relative_path"].toString(), rule["rule"].toString());
    const QMap<QString, QString> expectedKinds{
        {"/bin/game.exe", "patch"},      {"/data/old.pak", "delete"},
        {"/data/new/level.pak", "copy"}, {"/empty.txt", "patch"},
        {"/readme.txt", "patch"},        {"/ünï código/ß.txt", "patch"}};
    QCOMPARE(kinds, expectedKinds);
    // The deltas are plain librsync deltas: rdiff applies them as well.
    QVERIFY(run("rdiff", {"patch", dir("old/bin/game.exe"), dir("patch/bin/game.exe"),
                          dir("rdiff-game.exe")}));
    QCOMPARE(readFile(dir("rdiff-game.exe")), newTree["/bin/game.exe"]);

    BinariesController controller;
    Recorder recorder(&controller, this);
    // Applying twice rebuilds every ".temp" from the unchanged old file.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass starts counting from the beginning again, which growsToEnd would see as
        // a step back if the first pass's pairs were still there.
        recorder.patch.clear();
        QVERIFY(apply(controller, recorder));
        QCOMPARE(recorder.finished.last().at(0).toBool(), true);
        // The total is the size of the new content, copied files included: 300000 for level.pak,
        // 4000 for empty.txt and 0 for readme.txt, plus the sizes of the two edited files. The
        // deleted file adds nothing.
        qint64 total = 0;
        for (const char *path : {"/bin/game.exe", "/data/new/level.pak", "/empty.txt",
                                    "/readme.txt", "/ünï código/ß.txt"}) {
            total += newTree[path].size();
        }
        QVERIFY2(growsToEnd(recorder.patch, total), "progress must only grow and end at the total");
    }
    QCOMPARE(recorder.applyErrors.count(), 0);

    // Applying alone changes no old file: each rebuilt one waits beside it.
    const Tree applied = readTree(dir("game"));
    QCOMPARE(applied["/bin/game.exe"], oldTree["/bin/game.exe"]);
    QCOMPARE(applied["/bin/game.exe.temp"], newTree["/bin/game.exe"]);
    QCOMPARE(applied["/readme.txt.temp"], QByteArray());
    // A delete rule is carried out while applying; it does not wait for the verification.
    QVERIFY(!applied.contains("/data/old.pak"));

    QVERIFY(verify(controller, recorder));
    QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), true);
    QCOMPARE(recorder.verifyErrors.count(), 0);
    // Verify progress counts rules rather than bytes, so with the five rules of this patch the
    // last pair has to be (5, 5).
    QVERIFY(growsToEnd(recorder.verify, rules.size()));
    // Comparing the whole tree also shows that no ".temp" file is left behind.
    QCOMPARE(readTree(dir("game")), newTree);
}

// A sizeLimit of -1 means no limit, "errors" is the number of applyPatchError signals, and "after"
// is the complete game tree, so a stray file fails the row as surely as a wrong one.
void BinariesControllerTest::ruleKinds_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<Tree>("game");
    QTest::addColumn<Tree>("patch");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("errors");
    QTest::addColumn<Tree>("after");

    const Tree game{{"/keep.bin", "keep"}, {"/a/file.bin", "old content"}};
    Tree replaced = game;
    replaced["/a/file.bin"] = "new content";
    Tree created = game;
    created["/new/deep/file.bin"] = "fresh";
    Tree deleted = game;
    deleted.remove("/a/file.bin");

    QTest::newRow("copy over an existing file")
        << rulesJson({{"/a/file.bin", "copy"}}) << game << Tree{{"/a/file.bin", "new content"}}
        << qint64(-1) << true << 0 << replaced;
    QTest::newRow("copy into a folder that does not exist")
        << rulesJson({{"/new/deep/file.bin", "copy"}}) << game
        << Tree{{"/new/deep/file.bin", "fresh"}} << qint64(-1) << true << 0 << created;
    QTest::newRow("delete")
        << rulesJson({{"/a/file.bin", "delete"}}) << game << Tree() << qint64(-1) << true << 0
        << deleted;
    QTest::newRow("delete of a file already gone")
        << rulesJson({{"/gone.bin", "delete"}}) << game << Tree() << qint64(-1) << true << 0
        << game;
    QTest::newRow("empty rules array") << QByteArray("[]") << game << Tree() << qint64(-1) << true
                                       << 0 << game;
    // The run ends with false but sends no error text, hence 0 errors beside a failed run.
    QTest::newRow("rule \"none\" fails") << rulesJson({{"/a/file.bin", "none"}}) << game << Tree()
                                         << qint64(-1) << false << 0 << game;
    // The failed copy does not stop the run: "/keep.bin" is still deleted by the other rule, so
    // only the old "/a/file.bin" remains.
    QTest::newRow("copy without its source keeps the old file")
        << rulesJson({{"/a/file.bin", "copy"}, {"/keep.bin", "delete"}}) << game << Tree()
        << qint64(-1) << false << 1 << Tree{{"/a/file.bin", "old content"}};
    // 300000 bytes against a limit of 100000 make the write break off partway. The old content
    // must survive and no partial file may remain in the tree.
    const QByteArray big = randomBytes(300000, 9);
    QTest::newRow("copy on a full disk keeps the old file")
        << rulesJson({{"/a/file.bin", "copy"}}) << game << Tree{{"/a/file.bin", big}}
        << qint64(100000) << false << 1 << game;
}

// Copy and delete rules; none of them reports patch progress.
void BinariesControllerTest::ruleKinds()
{
    QFETCH(QByteArray, rules);
    QFETCH(Tree, game);
    QFETCH(Tree, patch);
    QFETCH(qint64, sizeLimit);
    QFETCH(bool, success);
    QFETCH(int, errors);
    QFETCH(Tree, after);
    QVERIFY(writeTree(dir("game"), game));
    QVERIFY(writeTree(dir("patch"), patch));
    QVERIFY(writeFile(dir("patch/patchRules.json"), rules));

    BinariesController controller;
    Recorder recorder(&controller, this);
    {
        // The limit is lifted at the end of this block, before the tree is read and the
        // verification runs. The pointer is null when the row sets no limit.
        QScopedPointer<FileSizeLimit> full(sizeLimit > 0 ? new FileSizeLimit(sizeLimit) : nullptr);
        QVERIFY(apply(controller, recorder));
    }
    QCOMPARE(recorder.finished.last().at(0).toBool(), success);
    QCOMPARE(recorder.applyErrors.count(), errors);
    QVERIFY(recorder.patch.isEmpty());
    QCOMPARE(readTree(dir("game")), after);

    // The verification succeeds in every row, also after a failed apply, because these rules
    // rebuild no file and record no digest to compare.
    QVERIFY(verify(controller, recorder));
    QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), true);
}

// In "error", %1 stands for the path of the rules file, which is known only once the temporary
// folder exists.
void BinariesControllerTest::badRulesFile_data()
{
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QString>("error");

    // Empty rules mean that no rules file is written at all; an empty array is a valid file and
    // has its own row in ruleKinds.
    QTest::newRow("missing") << QByteArray() << "Can't open %1";
    QTest::newRow("not JSON") << QByteArray("[{\"rule\": ") << "Can't parse %1: ";
    QTest::newRow("not an array") << QByteArray("{\"relative_path\": \"/victim.txt\"}")
                                  << "Can't parse %1: not an array";
    // Joined to the game folder, this path leads to "victim.txt" right beside it.
    QTest::newRow("parent folder") << rulesJson({{"/../victim.txt", "delete"}})
                                   << "Wrong path in %1: ";
    // Without the slash the joined path reads ".../game_sibling/victim.txt", which still starts
    // with ".../game", so comparing bare prefixes would accept it. The valid delete of "/keep.bin"
    // comes first, and that file must survive: every path is checked before the first rule acts.
    QTest::newRow("no leading slash reaches a sibling")
        << rulesJson({{"/keep.bin", "delete"}, {"_sibling/victim.txt", "delete"}})
        << "Wrong path in %1: ";
    // "game/link" points to the temporary folder itself, so this path looks as if it were inside
    // the game but ends at the outer "victim.txt".
    QTest::newRow("through a symbolic link") << rulesJson({{"/link/victim.txt", "delete"}})
                                             << "Wrong path in %1: ";
    // An empty path joined to the game folder names the folder itself.
    QTest::newRow("empty path") << rulesJson({{"", "delete"}}) << "Wrong path in %1: ";
}

// A broken or hostile rules file starts no run and touches nothing, in either run.
void BinariesControllerTest::badRulesFile()
{
    QFETCH(QByteArray, rules);
    QFETCH(QString, error);
    const Tree game{{"/keep.bin", "keep"}};
    QVERIFY(writeTree(dir("game"), game));
    QVERIFY(writeFile(dir("victim.txt"), "outside"));
    QVERIFY(writeFile(dir("game_sibling/victim.txt"), "outside"));
    QVERIFY(QFile::link(dir("."), dir("game/link")));
    QDir().mkpath(dir("patch"));
    if (!rules.isEmpty())
        QVERIFY(writeFile(dir("patch/patchRules.json"), rules));
    // The error texts carry absolute paths, so the expected ones are built the same way.
    const QString patchPath = QDir(dir("patch")).absolutePath();
    const QString rulesPath = patchPath + "/patchRules.json";

    // Each direction gets a new controller and recorder, so the counts below belong to one refused
    // start alone.
    for (const bool verifying : {false, true}) {
        BinariesController controller;
        Recorder recorder(&controller, this);
        const bool started = verifying ? controller.verifyPatchedFiles(dir("game"), dir("patch"))
                                       : controller.applyPatch(dir("game"), dir("patch"));
        QVERIFY(!started);
        QSignalSpy &errors = verifying ? recorder.verifyErrors : recorder.applyErrors;
        // The error has already been sent when the call returns; no event loop has run yet.
        QCOMPARE(errors.count(), 1);
        const QString head = (verifying ? "Failed verify %1\n " : "Failed patch %1\n ");
        // Only the beginning is compared, since the parser's message or the offending path may
        // follow it.
        QVERIFY2(errors.at(0).at(0).toString().startsWith(head.arg(patchPath) + error.arg(rulesPath)),
                 qPrintable(errors.at(0).at(0).toString()));
        // An end signal still queued would be delivered here, so the zero below also covers a late
        // one.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.finished.count() + recorder.verifyFinished.count(), 0);
    }
    QCOMPARE(readFile(dir("victim.txt")), QByteArray("outside"));
    QCOMPARE(readFile(dir("game_sibling/victim.txt")), QByteArray("outside"));
    QCOMPARE(readFile(dir("game/keep.bin")), QByteArray("keep"));
}

// A game folder that holds only a hidden file counts as empty, and a missing one is treated alike:
// both runs are refused with no signal at all, unlike a bad rules file, which sends an error. The
// rules file is valid, so the refusal comes from the folder.
void BinariesControllerTest::emptyGameFolder()
{
    QVERIFY(writeFile(dir("game/.hidden"), "x"));
    QVERIFY(writeFile(dir("patch/patchRules.json"), rulesJson({{"/.hidden", "delete"}})));
    BinariesController controller;
    Recorder recorder(&controller, this);
    QVERIFY(!controller.applyPatch(dir("game"), dir("patch")));
    QVERIFY(!controller.verifyPatchedFiles(dir("game"), dir("patch")));
    QVERIFY(!controller.applyPatch(dir("missing"), dir("patch")));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.finished.count() + recorder.verifyFinished.count()
                 + recorder.applyErrors.count() + recorder.verifyErrors.count(),
             0);
    QVERIFY(QFileInfo::exists(dir("game/.hidden")));
}

// "applies" says which run has to fail: false means the apply run with its error, true means that
// applying gets through and the verification finds the damage.
void BinariesControllerTest::brokenPatch_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<QString>("error");

    QTest::newRow("truncated delta") << "truncated delta" << false << "Can't apply patch: \n";
    QTest::newRow("missing delta") << "missing delta" << false << "Can't apply patch: \n";
    QTest::newRow("delta for a shorter basis") << "shorter basis" << false << "Can't apply patch: \n";
    QTest::newRow("disk full") << "disk full" << false << "Can't apply patch: \n";
    // A delta copies ranges of its basis by offset and does not check their content, so a basis of
    // the right size lets it run to the end. Only the digest of the result shows that the bytes
    // are wrong.
    QTest::newRow("delta for another basis of the same size")
        << "same-size basis" << true << "Can't verify file: \nChecksum's are not matched\nexpect ";
    QTest::newRow("digest that does not match")
        << "wrong digest" << true << "Can't verify file: \nChecksum's are not matched\nexpect ";
    // Here "applies" is true though no apply runs, which sends the row to the verification part.
    // %1 becomes the path of the ".temp" file that was never written.
    QTest::newRow("verify without apply") << "no apply" << true << "Can't verify file: \n%1 - not found";
}

// Every broken patch fails its run with its error, and the game file stays as it was.
void BinariesControllerTest::brokenPatch()
{
    QFETCH(QString, fault);
    QFETCH(bool, applies);
    QFETCH(QString, error);
    // The same seeds and arguments give the same bytes again; the "wrong digest" branch counts on
    // this when it rebuilds the new content.
    const QByteArray exe = randomBytes(600000, 10);
    QVERIFY(makePatch({{"/bin/game.exe", exe}}, {{"/bin/game.exe", edited(exe, 8, 11, 5000)}}));
    const QString target = dir("game/bin/game.exe");
    const QString delta = dir("patch/bin/game.exe");

    QByteArray before = exe;
    qint64 limit = -1;
    if (fault == "truncated delta") {
        // Dropping the last 700 bytes leaves the delta without its end.
        const QByteArray bytes = readFile(delta);
        QVERIFY(writeFile(delta, bytes.left(bytes.size() - 700)));
    } else if (fault == "missing delta") {
        QVERIFY(QFile::remove(delta));
    } else if (fault == "shorter basis") {
        // The delta was made for 600000 bytes, so its copy ranges reach past the end of a basis of
        // 3000.
        before = exe.left(3000);
    } else if (fault == "same-size basis") {
        before = randomBytes(exe.size(), 12);
    } else if (fault == "disk full") {
        // The limit is lower than the size of the rebuilt file, so writing the ".temp" file breaks
        // off.
        limit = 200000;
    } else if (fault == "wrong digest") {
        // The digest of the new content is computed again and replaced as text by that of other
        // content. It must match the recorded one byte for byte, otherwise the replacement changes
        // nothing and the verification would succeed.
        QByteArray rules = readFile(dir("patch/patchRules.json"));
        const QByteArray digest = sha512Hex(edited(exe, 8, 11, 5000));
        rules.replace(digest, sha512Hex("something else"));
        QVERIFY(writeFile(dir("patch/patchRules.json"), rules));
    }
    // Written after the patch was made, so the patch still describes exe while the game may hold
    // another basis. In the other rows this writes back the same content.
    QVERIFY(writeFile(target, before));

    BinariesController controller;
    Recorder recorder(&controller, this);
    if (fault != "no apply") {
        QScopedPointer<FileSizeLimit> full(limit > 0 ? new FileSizeLimit(limit) : nullptr);
        QVERIFY(apply(controller, recorder));
        QCOMPARE(recorder.finished.last().at(0).toBool(), applies);
        if (!applies) {
            QCOMPARE(recorder.applyErrors.count(), 1);
            QVERIFY2(recorder.applyErrors.at(0).at(0).toString().startsWith(error),
                     qPrintable(recorder.applyErrors.at(0).at(0).toString()));
        }
    }
    if (applies) {
        QVERIFY(verify(controller, recorder));
        QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), false);
        QCOMPARE(recorder.verifyErrors.count(), 1);
        const QString message = recorder.verifyErrors.at(0).at(0).toString();
        // Only the "no apply" row has the placeholder.
        if (error.contains("%1"))
            error = error.arg(QFileInfo(target).absoluteFilePath() + ".temp");
        QVERIFY2(message.startsWith(error),
                 qPrintable(message));
    }
    // The tree must hold the one game file and nothing else, so a failed run also has to remove
    // its ".temp" file.
    QCOMPARE(readTree(dir("game")), Tree({{"/bin/game.exe", before}}));
}

// Destroying a controller mid-run skips the rules not yet started and leaves no half-written file.
void BinariesControllerTest::destroyedDuringRun()
{
    // 300 copies of 20000 bytes make 6000000 bytes of work. How many are done when the controller
    // goes is left open; the check below holds for any number.
    Tree patch;
    QVector<QPair<QString, QString>> rules;
    for (int i = 0; i < 300; ++i) {
        const QString path = QStringLiteral("/files/%1.bin").arg(i);
        patch.insert(path, randomBytes(20000, quint32(100 + i)));
        rules.append({path, "copy"});
    }
    QVERIFY(writeTree(dir("game"), {{"/keep.bin", "keep"}}));
    QVERIFY(writeTree(dir("patch"), patch));
    QVERIFY(writeFile(dir("patch/patchRules.json"), rulesJson(rules)));

    auto *controller = new BinariesController;
    // A plain spy stands in for Recorder, whose blocking progress connections need the event loop,
    // and the test does not run it before the delete.
    QSignalSpy finished(controller, &BinariesController::finished);
    QVERIFY(controller->applyPatch(dir("game"), dir("patch")));
    delete controller;
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);

    const Tree after = readTree(dir("game"));
    // A file under a name the patch does not have is compared with empty content, so a leftover
    // partial file fails here just as a cut one does.
    for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
        if (it.key() != "/keep.bin")
            QCOMPARE(it.value(), patch.value(it.key()));
    }
}

// Supplies a main with a QCoreApplication, which gives the tests an event loop without a display.
// The moc output is included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BinariesControllerTest)
#include "tst_binariescontroller.moc"

void BinariesControllerTest::digestTakenWhileWriting_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sameController");
    QTest::addColumn<bool>("tamper");
    // Large files are hashed on a thread of their own.
    for (int size : {300000, 9 << 20}) {
        // 9 << 20 is 9437184 bytes, above the bound of 8 << 20, which is 8388608, so the second
        // size is "large" and 300000 is "small".
        const char *kind = size > (8 << 20) ? "large" : "small";
        QTest::addRow("%s, verified by the controller that wrote it", kind) << size << true << false;
        QTest::addRow("%s, verified by another controller", kind) << size << false << false;
        // Tampering is tried with the writing controller, since it is the one that could still
        // hold a digest taken while writing.
        QTest::addRow("%s, changed after writing, size and time kept", kind) << size << true << true;
    }
}

// Verifying uses the digest taken while the ".temp" file was written only while the file is
// still the one written; any other file is read and hashed.
void BinariesControllerTest::digestTakenWhileWriting()
{
    QFETCH(int, size);
    QFETCH(bool, sameController);
    QFETCH(bool, tamper);
    const QByteArray old = randomBytes(size, 11);
    const QByteArray fresh = edited(old, 5, 12);
    QVERIFY(makePatch({{"/a.bin", old}}, {{"/a.bin", fresh}}));

    BinariesController writer;
    Recorder applied(&writer, this);
    QVERIFY(apply(writer, applied));
    QCOMPARE(applied.finished.last().at(0).toBool(), true);
    // The system calls below take the path as bytes in the file system's encoding, not as a
    // QString.
    const QByteArray temp = QFile::encodeName(dir("game/a.bin.temp"));
    if (tamper) {
        struct stat before;
        QCOMPARE(::stat(temp.constData(), &before), 0);
        // In place: same file, same size.
        QFile file(dir("game/a.bin.temp"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(1000));
        // Flipping the lowest bit of one byte always gives a different value, so the digest has to
        // differ while the size stays the same.
        QVERIFY(file.putChar(char(fresh[1000] ^ 1)));
        file.close();
        // Both times go back to their old values, to the nanosecond. What still tells of the write
        // is the inode's change time, which utimensat cannot set and itself moves forward, so
        // comparing size and modification time alone would accept the old digest.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, temp.constData(), times, 0), 0);
    }

    BinariesController other;
    // The other controller did not write the file, so it has no digest of its own from the
    // writing.
    BinariesController &verifier = sameController ? writer : other;
    Recorder verified(&verifier, this);
    QVERIFY(verify(verifier, verified));
    QCOMPARE(verified.verifyFinished.last().at(0).toBool(), !tamper);
    // After tampering the old file must stay in place, as the rebuilt one is refused.
    QCOMPARE(readFile(dir("game/a.bin")), tamper ? old : fresh);
    if (tamper)
        QVERIFY(verified.verifyErrors.last().at(0).toString().contains("Checksum's are not matched"));
}

void BinariesControllerTest::appliedAgainAfterAFailedRun_data()
{
    QTest::addColumn<QStringList>("atTarget"); // files the failed run already brought to the new build
    QTest::addColumn<QString>("neither"); // a file at neither build, if any
    QTest::addColumn<bool>("applies");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing patched yet") << QStringList() << QString() << true << QString();
    QTest::newRow("some files patched, the new file copied, the old one deleted")
        << QStringList{"/bin/game.exe", "/redist/voice.sh", "/data/old.pak"} << QString() << true
        << QString();
    // "/data/old.pak" is listed too, because for a file the new build lacks, being at the target
    // means being gone.
    QTest::newRow("every file patched")
        << QStringList{"/bin/game.exe", "/data/world.pak", "/readme.txt", "/redist/voice.sh",
                       "/data/old.pak"}
        << QString() << true << QString();
    // With the old size kept, the delta runs through and the digest fails; with the file cut short
    // in the next row, the delta itself fails. The error therefore comes from a different run in
    // each.
    QTest::newRow("some files patched, one damaged to the old size")
        << QStringList{"/bin/game.exe"} << "/data/world.pak" << true
        << "Can't verify file: \nChecksum's are not matched\nexpect ";
    QTest::newRow("some files patched, one cut short")
        << QStringList{"/bin/game.exe"} << "/readme.txt" << false << "Can't apply patch: \n";
}

// A run that failed after some files were committed leaves a game between the two builds;
// applying the same patch again brings every file to the new build. A file at neither build
// fails as it always did, and keeps its content.
void BinariesControllerTest::appliedAgainAfterAFailedRun()
{
    QFETCH(QStringList, atTarget);
    QFETCH(QString, neither);
    QFETCH(bool, applies);
    QFETCH(QString, error);
    const QByteArray exe = randomBytes(600000, 21);
    const QByteArray world = randomBytes(400000, 22);
    const QByteArray readme = randomBytes(90000, 23);
    const Tree oldTree{{"/bin/game.exe", exe},
                       {"/data/world.pak", world},
                       {"/data/old.pak", randomBytes(5000, 24)},
                       {"/readme.txt", readme}};
    // Changes that move data (same size, larger, smaller), so that a delta applied to the new
    // build rebuilds no file of it; a new file; a removed one.
    const Tree newTree{{"/bin/game.exe", exe.mid(300000) + exe.left(300000)},
                       {"/data/world.pak", world.left(100000) + randomBytes(5000, 25) + world.mid(100000)},
                       {"/readme.txt", readme.left(30000) + readme.mid(60000)},
                       {"/redist/voice.sh", "#!/bin/sh\nexit 0\n"}};
    QVERIFY(makePatch(oldTree, newTree));
    const QJsonArray rules = QJsonDocument::fromJson(readFile(dir("patch/patchRules.json"))).array();
    // Three rebuilt files, one copied and one deleted.
    QCOMPARE(rules.size(), 5);

    Tree game = oldTree;
    for (const QString &path : atTarget) {
        if (newTree.contains(path))
            game[path] = newTree[path];
        else
            game.remove(path);
    }
    if (!neither.isEmpty()) {
        game[neither] = neither == "/readme.txt" ? readme.left(3000)
                                                 : randomBytes(oldTree[neither].size(), 27);
    }
    // makePatch has already filled "game" with the old build. Without emptying it, a file the
    // failed run had deleted would still be there.
    QDir(dir("game")).removeRecursively();
    QVERIFY(writeTree(dir("game"), game));

    BinariesController controller;
    Recorder recorder(&controller, this);
    QVERIFY(apply(controller, recorder));
    QCOMPARE(recorder.finished.last().at(0).toBool(), applies);
    QCOMPARE(recorder.applyErrors.count(), applies ? 0 : 1);
    if (applies)
        QVERIFY(verify(controller, recorder));

    if (neither.isEmpty()) {
        QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), true);
        QCOMPARE(recorder.verifyErrors.count(), 0);
        QCOMPARE(readTree(dir("game")), newTree);
        // The whole new build counts, also the files that were already at it: 600000 + 405000 +
        // 60000 + 17 = 1065017 bytes, the same in each of these rows.
        qint64 total = 0;
        for (const QByteArray &content : newTree)
            total += content.size();
        QVERIFY2(growsToEnd(recorder.patch, total), "progress must only grow and end at the total");
        // Every file of the new build counts as put in place, also one that already was.
        QStringList placed = controller.takePlacedFiles();
        // Both lists are sorted, so the order in which files were placed does not matter.
        placed.sort();
        QStringList targets;
        for (auto it = newTree.cbegin(); it != newTree.cend(); ++it)
            targets << QFileInfo(dir("game") + it.key()).absoluteFilePath();
        targets.sort();
        QCOMPARE(placed, targets);
        return;
    }
    // The damaged file is reported once, by the run that found it, and the other kind of run adds
    // no error to this list.
    QSignalSpy &errors = applies ? recorder.verifyErrors : recorder.applyErrors;
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.at(0).at(0).toString().startsWith(error), qPrintable(errors.at(0).at(0).toString()));
    if (applies)
        QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), false);
    const Tree after = readTree(dir("game"));
    QCOMPARE(after[neither], game[neither]);
    QVERIFY(!after.contains(neither + ".temp"));
    // Files that had reached the new build stay at it although the run failed because of another
    // file.
    for (const QString &path : atTarget)
        QCOMPARE(after[path], newTree[path]);
}

// "replaced" is both the result of the run and whether the new content is in place; "counted" is
// whether takePlacedFiles names the file. The last row sets them apart: without a digest the copy
// is made but not counted.
void BinariesControllerTest::copyCountsOnlyWithItsDigest_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("counted");

    QTest::newRow("the digest the patch recorded") << sha512Hex("new content") << true << true;
    QTest::newRow("another digest") << sha512Hex("other content") << false << false;
    QTest::newRow("no digest") << QByteArray() << true << false;
}

// A file a "copy" rule puts in place counts as placed (and so as installed) only when its content
// is what the patch recorded for it; with another content it is not put in place at all.
void BinariesControllerTest::copyCountsOnlyWithItsDigest()
{
    QFETCH(QByteArray, digest);
    QFETCH(bool, replaced);
    QFETCH(bool, counted);
    QVERIFY(writeTree(dir("game"), {{"/redist/setup.sh", "old content"}}));
    QVERIFY(writeTree(dir("patch"), {{"/redist/setup.sh", "new content"}}));
    // The rule is written by hand because rulesJson cannot add a digest.
    QJsonObject rule{{"relative_path", "/redist/setup.sh"}, {"rule", "copy"}};
    if (!digest.isEmpty())
        rule.insert("sha512", QString::fromLatin1(digest));
    QVERIFY(writeFile(dir("patch/patchRules.json"), QJsonDocument(QJsonArray{rule}).toJson()));

    BinariesController controller;
    Recorder recorder(&controller, this);
    QVERIFY(apply(controller, recorder));
    QCOMPARE(recorder.finished.last().at(0).toBool(), replaced);
    QCOMPARE(readFile(dir("game/redist/setup.sh")), QByteArray(replaced ? "new content" : "old content"));
    // Asked right after applying, with no verification: a copied file is in place as soon as its
    // rule is done.
    QCOMPARE(controller.takePlacedFiles(),
             counted ? QStringList{QFileInfo(dir("game/redist/setup.sh")).absoluteFilePath()} : QStringList());
    if (!replaced)
        QVERIFY(recorder.applyErrors.at(0).at(0).toString().contains("Checksum's are not matched"));
    // The folder must hold this one file, so neither outcome may leave a temporary copy beside it.
    QCOMPARE(readTree(dir("game")).keys(), QStringList{"/redist/setup.sh"});
}

// With "whilePlacing" the folder is swapped during the verification, after a normal apply;
// otherwise just before the rule runs.
void BinariesControllerTest::linkInAFoldersPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("whilePlacing");

    QTest::newRow("a copy") << "/data/new.pak" << false;
    QTest::newRow("a delete") << "/data/gone.pak" << false;
    QTest::newRow("a rebuilt file") << "/data/world.pak" << false;
    QTest::newRow("a rebuilt file put in place") << "/data/world.pak" << true;
}

// The folder of a rule's file moved away and a link to a copy of it put in its place just before
// the rule touches the file (or the verification puts it in place): nothing is written, renamed or
// removed through the link, the rule fails, and the folder is named as one a link stood in.
void BinariesControllerTest::linkInAFoldersPlace()
{
    QFETCH(QString, file);
    QFETCH(bool, whilePlacing);
    const QByteArray world = randomBytes(40000, 11);
    const Tree oldTree{{"/data/world.pak", world}, {"/data/gone.pak", "gone"}, {"/readme.txt", "read me"}};
    Tree newTree = oldTree;
    newTree.remove("/data/gone.pak");
    newTree["/data/world.pak"] = edited(world, 3, 12);
    newTree["/data/new.pak"] = "new";
    QVERIFY(makePatch(oldTree, newTree));
    // The patch of this one file alone.
    QJsonArray rules;
    // With a single rule left, the result of the run and the reported link can come only from the
    // file under test.
    for (const QJsonValue &rule : QJsonDocument::fromJson(readFile(dir("patch/patchRules.json"))).array()) {
        if (rule["relative_path"].toString() == file)
            rules.append(rule);
    }
    QCOMPARE(rules.size(), 1);
    QVERIFY(writeFile(dir("patch/patchRules.json"), QJsonDocument(rules).toJson()));

    // The game folder is resolved but "/data" is appended as text, because that name itself
    // becomes the link and resolving it later would lead to "lure".
    const QString data = QFileInfo(dir("game")).canonicalFilePath() + "/data";
    Tree lureBefore;
    bool swapped = false;
    // The hooks may be called more than once, but the swap must happen once. The content is copied
    // first, while the folder is still at its name, then the folder is moved and the link takes
    // its place. If a step fails, the rest is skipped and "swapped" stays false, which the check
    // after the run catches.
    const auto swap = [&] {
        if (swapped)
            return;
        swapped = writeTree(dir("lure"), readTree(data)) && QDir().rename(data, dir("game/data.moved"))
            && QFile::link(dir("lure"), data);
        // Read after the copy, so any later difference in "lure" comes from the run having gone
        // through the link.
        lureBefore = readTree(dir("lure"));
    };
    // Both hooks are static and capture locals by reference, so they have to be gone before those
    // locals are. The guard is declared after them and is thus destroyed first, also when a failed
    // check returns early.
    const auto clearHooks = qScopeGuard([] {
        BinariesController::setRuleHook({});
        VantelSDK::FaultPoints::setHoldHandler({});
    });
    BinariesController controller;
    Recorder recorder(&controller, this);
    if (whilePlacing) {
        QVERIFY(apply(controller, recorder));
        QCOMPARE(recorder.finished.last().at(0).toBool(), true);
        // Other points and other files pass through without a swap, so the folder is exchanged
        // just when this file is about to be put in place.
        VantelSDK::FaultPoints::setHoldHandler([&](const QString &point, const QString &subject) {
            if (point == "verify.place" && subject.endsWith(file))
                swap();
        });
        QVERIFY(verify(controller, recorder));
        QCOMPARE(recorder.verifyFinished.last().at(0).toBool(), false);
    } else {
        BinariesController::setRuleHook([&](const QString &) { swap(); });
        QVERIFY(apply(controller, recorder));
        QCOMPARE(recorder.finished.last().at(0).toBool(), false);
    }
    QVERIFY(swapped);
    QCOMPARE(readTree(dir("lure")), lureBefore);
    // The link is reported by the folder's own path, not by the file's path or by what the link
    // points to.
    QCOMPARE(controller.takeLinksInWay(), QStringList{data});
    // The moved folder holds its files as they were, and whatever the run wrote before the swap.
    Tree moved = readTree(dir("game/data.moved"));
    // The apply run had written the rebuilt file before the swap, so it moved along with the
    // folder. In the other rows nothing may have been written.
    if (whilePlacing)
        moved.remove("/world.pak.temp");
    QCOMPARE(moved, (Tree{{"/world.pak", world}, {"/gone.pak", "gone"}}));
}

// A rule whose write finds the disk full fails the run, and the controller tells so with the game
// file it could not write and what the run writes beside the old files; the old file stays, and
// nothing is left at the failing name.
void BinariesControllerTest::fullDiskIsTold_data()
{
    // The name whose write fails: the ".temp" file for a rebuilt file, the final name for a copied
    // one. "named" is the game file to be reported, without the ".temp" ending.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("named"); // empty: not a full disk
    QTest::newRow("a patched file, no space") << "/bin/game.exe.temp" << ENOSPC << "/bin/game.exe";
    // An exhausted quota counts as a full disk, just as ENOSPC does; EIO in the last row fails the
    // run but does not.
    QTest::newRow("a patched file, the quota") << "/bin/game.exe.temp" << EDQUOT << "/bin/game.exe";
    QTest::newRow("a copied file, no space") << "/data/new.pak" << ENOSPC << "/data/new.pak";
    QTest::newRow("a patched file, an input/output error") << "/bin/game.exe.temp" << EIO << "";
}

void BinariesControllerTest::fullDiskIsTold()
{
    QFETCH(QString, failing);
    QFETCH(int, error);
    QFETCH(QString, named);
    const QByteArray exe = randomBytes(600000, 21);
    const Tree newTree{{"/bin/game.exe", edited(exe, 8, 22, 5000)}, {"/data/new.pak", randomBytes(300000, 23)}};
    QVERIFY(makePatch({{"/bin/game.exe", exe}}, newTree));
    // Made absolute because the handler compares whole paths; one in another form would never
    // match and the write would go through.
    const QString failingPath = QFileInfo(dir("game") + failing).absoluteFilePath();
    using Operation = VantelSDK::FaultPoints::Operation;
    // The returned number is the error the write meets, and 0 lets the operation go on. Only
    // writes to this one path fail, and the values are captured by copy.
    VantelSDK::FaultPoints::setFaultHandler([failingPath, error](Operation operation, const QString &path) {
        return operation == Operation::Write && path == failingPath ? error : 0;
    });
    // The handler is global, so it is taken away even when a check returns early; otherwise it
    // would stay installed for later tests.
    const auto restore = qScopeGuard([] { VantelSDK::FaultPoints::setFaultHandler({}); });

    BinariesController controller;
    Recorder recorder(&controller, this);
    QVERIFY(apply(controller, recorder));
    QCOMPARE(recorder.finished.last().at(0).toBool(), false);
    QString file;
    // The name is filled in only for a full disk; after EIO the string has to stay empty.
    QCOMPARE(controller.ranOutOfSpace(&file), !named.isEmpty());
    QCOMPARE(file, named.isEmpty() ? QString() : QFileInfo(dir("game") + named).absoluteFilePath());
    // The sum covers the whole patch, not just the file that failed: 300000 bytes for the copied
    // file plus the new size of the rebuilt one, whichever row runs.
    QCOMPARE(controller.bytesToWrite(), qint64(newTree["/bin/game.exe"].size() + newTree["/data/new.pak"].size()));
    QCOMPARE(readFile(dir("game/bin/game.exe")), exe);
    QVERIFY(!QFileInfo::exists(failingPath));
}
