#include "patching/deltacontroller.h"
#include "patching/rsyncfilelayer.h"
#include "patching/signaturescontroller.h"

#include "patchingfixture.h"
#include "testutils.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <mutex>

using namespace Vantel;
using namespace PatchingFixture;
using ZivivodeTest::readFile;
using ZivivodeTest::writeFile;

namespace {

using Rules = QMap<QString, QString>; // relative path -> rule

QJsonArray readArray(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).array();
}

Rules rulesOf(const QString &path)
{
    Rules rules;
    for (const QJsonValue &rule : readArray(path))
        rules.insert(rule["relative_path"].toString(), rule["rule"].toString());
    return rules;
}

} // namespace

class DeltaBuildingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signaturesIndex_data();
    void signaturesIndex();
    void signingAgainReplacesSignatures();
    void rulesPerChange_data();
    void rulesPerChange();
    void fileChangedBetweenPasses();
    void secondPatchIntoSameFolderFails();
    void unusableIndex_data();
    void unusableIndex();

private:
    QString dir(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void DeltaBuildingTest::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void DeltaBuildingTest::signaturesIndex_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("absolute folder") << "absolute";
    QTest::newRow("with a trailing separator") << "trailing";
    QTest::newRow("relative to the working folder") << "relative";
}

// One entry per file, whatever form the folder argument takes; one rdiff-compatible signature per
// file; progress from 0 up to 100.
void DeltaBuildingTest::signaturesIndex()
{
    QFETCH(QString, argument);
    const Tree build{{"/bin/game.exe", randomBytes(100000, 1)},
                     {"/data/archive.tar.gz", randomBytes(3000, 2)},
                     {"/LICENSE", "text"},
                     {"/.hidden", "skipped"}};
    QVERIFY(writeTree(dir("build"), build));
    QString folder = dir("build");
    if (argument == "trailing")
        folder += "/";
    else if (argument == "relative")
        folder = QDir::current().relativeFilePath(folder);

    SignaturesController controller;
    QSignalSpy finished(&controller, &SignaturesController::finished);
    QSignalSpy errors(&controller, &SignaturesController::createSignError);
    QVector<double> progress;
    controller.createSignatures(folder, dir("sigs"), [&](double value) { progress.append(value); });
    QCOMPARE(finished.count(), 1);
    QCOMPARE(errors.count(), 0);
    QCOMPARE(progress, (QVector<double>{0.0, 1.0 / 3 * 100, 2.0 / 3 * 100, 100.0}));

    QMap<QString, QJsonObject> entries;
    for (const QJsonValue &entry : readArray(dir("sigs/signatures.json")))
        entries.insert(entry["relative_path"].toString(), entry.toObject());
    QCOMPARE(entries.keys(), (QStringList{"/LICENSE", "/bin/game.exe", "/data/archive.tar.gz"}));
    QCOMPARE(entries["/data/archive.tar.gz"]["suffix"].toString(), QString("gz"));
    QCOMPARE(entries["/LICENSE"]["suffix"].toString(), QString());
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        QCOMPARE(it.value()["sha512"].toString().toLatin1(), sha512Hex(build[it.key()]));
        QVERIFY(rdiffSignature(dir("build") + it.key(), dir("expected.sig")));
        QCOMPARE(readFile(dir("sigs") + it.key()), readFile(dir("expected.sig")));
        QVERIFY(QFile::remove(dir("expected.sig")));
    }
}

// Signing a changed build into the same folder must not keep signatures of the old one: deltas
// made against them would fail on every player's machine.
void DeltaBuildingTest::signingAgainReplacesSignatures()
{
    QVERIFY(writeFile(dir("build/file.bin"), randomBytes(50000, 3)));
    SignaturesController controller;
    controller.createSignatures(dir("build"), dir("sigs"));
    const QByteArray changed = randomBytes(50000, 4);
    QVERIFY(writeFile(dir("build/file.bin"), changed));
    controller.createSignatures(dir("build"), dir("sigs"));

    QVERIFY(rsyncSignatureFile(dir("build/file.bin"), dir("fresh.sig")));
    QCOMPARE(readFile(dir("sigs/file.bin")), readFile(dir("fresh.sig")));
    QCOMPARE(readArray(dir("sigs/signatures.json")).at(0)["sha512"].toString().toLatin1(),
             sha512Hex(changed));
}

void DeltaBuildingTest::rulesPerChange_data()
{
    QTest::addColumn<Tree>("oldBuild");
    QTest::addColumn<Tree>("newBuild");
    QTest::addColumn<Rules>("rules");
    QTest::addColumn<double>("firstProgress");
    QTest::addColumn<double>("lastProgress");

    const Tree build{{"/a.bin", randomBytes(9000, 5)}, {"/sub/b.bin", randomBytes(4000, 6)}};
    Tree moved = build;
    moved["/other/b.bin"] = moved.take("/sub/b.bin");
    Tree changed = build;
    changed["/a.bin"] = edited(build["/a.bin"], 3, 7);

    QTest::newRow("identical builds") << build << build << Rules() << 25.0 << 50.0;
    QTest::newRow("file moved") << build << moved
                                << Rules{{"/other/b.bin", "copy"}, {"/sub/b.bin", "delete"}}
                                << 25.0 << 100.0;
    QTest::newRow("file changed") << build << changed << Rules{{"/a.bin", "patch"}} << 25.0
                                  << 100.0;
    QTest::newRow("new build empty")
        << build << Tree() << Rules{{"/a.bin", "delete"}, {"/sub/b.bin", "delete"}} << 75.0
        << 100.0;
}

void DeltaBuildingTest::rulesPerChange()
{
    QFETCH(Tree, oldBuild);
    QFETCH(Tree, newBuild);
    QFETCH(Rules, rules);
    QFETCH(double, firstProgress);
    QFETCH(double, lastProgress);
    QVERIFY(writeTree(dir("old"), oldBuild));
    QVERIFY(writeTree(dir("new"), newBuild));
    SignaturesController().createSignatures(dir("old"), dir("sigs"));

    DeltaController controller;
    QSignalSpy errors(&controller, &DeltaController::createPatchError);
    std::mutex mutex;
    QVector<double> progress;
    QVERIFY(controller.createPatch(dir("new"), dir("sigs"), dir("patch"), [&](double value) {
        std::lock_guard<std::mutex> lock(mutex);
        progress.append(value);
    }));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(rulesOf(dir("patch/patchRules.json")), rules);
    // The changes are reported from worker threads, in any order: the least and the greatest value.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(*std::min_element(progress.begin(), progress.end()), firstProgress);
    QCOMPARE(*std::max_element(progress.begin(), progress.end()), lastProgress);

    for (const QJsonValue &rule : readArray(dir("patch/patchRules.json"))) {
        const QString path = rule["relative_path"].toString();
        if (rule["rule"] == "copy") {
            QCOMPARE(readFile(dir("patch") + path), newBuild[path]);
        } else if (rule["rule"] == "patch") {
            QCOMPARE(rule["sha512"].toString().toLatin1(), sha512Hex(newBuild[path]));
            QCOMPARE(qint64(rule["file_size"].toDouble()), qint64(newBuild[path].size()));
            QVERIFY(run("rdiff", {"patch", dir("old") + path, dir("patch") + path, dir("out")}));
            QCOMPARE(readFile(dir("out")), newBuild[path]);
        }
    }
}

void DeltaBuildingTest::fileChangedBetweenPasses()
{
    QVERIFY(writeFile(dir("old/a.bin"), randomBytes(9000, 8)));
    QVERIFY(writeFile(dir("new/a.bin"), randomBytes(9000, 9)));
    SignaturesController().createSignatures(dir("old"), dir("sigs"));

    DeltaController controller;
    QSignalSpy errors(&controller, &DeltaController::createPatchError);
    const bool written = controller.createPatch(dir("new"), dir("sigs"), dir("patch"),
                                                [&](double value) {
        if (value > 50.0) // the rule pass has begun
            writeFile(dir("new/a.bin"), "changed meanwhile");
    });
    QVERIFY(!written);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             "Failed create patch rules file in folder " + QDir(dir("patch")).absolutePath());
    QVERIFY(!QFileInfo::exists(dir("patch/patchRules.json")));
}

// Existing outputs are never overwritten: a second patch into the same folder fails.
void DeltaBuildingTest::secondPatchIntoSameFolderFails()
{
    QVERIFY(writeFile(dir("old/a.bin"), randomBytes(9000, 10)));
    QVERIFY(writeFile(dir("new/a.bin"), randomBytes(9000, 11)));
    SignaturesController().createSignatures(dir("old"), dir("sigs"));
    DeltaController controller;
    QVERIFY(controller.createPatch(dir("new"), dir("sigs"), dir("patch")));
    QSignalSpy errors(&controller, &DeltaController::createPatchError);
    QVERIFY(!controller.createPatch(dir("new"), dir("sigs"), dir("patch")));
    QCOMPARE(errors.count(), 1);
}

void DeltaBuildingTest::unusableIndex_data()
{
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << QByteArray() << "Can't open signatures.json from %1";
    QTest::newRow("not JSON") << QByteArray("[{") << "Can't parse signatures.json from %1";
    QTest::newRow("path leaving the build")
        << QByteArray(R"([{"relative_path": "/../x", "sha512": null}])")
        << "Can't parse signatures.json from %1";
}

void DeltaBuildingTest::unusableIndex()
{
    QFETCH(QByteArray, index);
    QFETCH(QString, error);
    QVERIFY(writeFile(dir("new/a.bin"), "data"));
    QDir().mkpath(dir("sigs"));
    if (!index.isEmpty())
        QVERIFY(writeFile(dir("sigs/signatures.json"), index));
    DeltaController controller;
    QSignalSpy errors(&controller, &DeltaController::createPatchError);
    QVERIFY(!controller.createPatch(dir("new"), dir("sigs"), dir("patch")));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), error.arg(dir("sigs")));
    QVERIFY(!QFileInfo::exists(dir("patch/patchRules.json")));
}

QTEST_GUILESS_MAIN(DeltaBuildingTest)
#include "tst_deltabuilding.moc"
