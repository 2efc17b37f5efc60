#include "crypto/cryptosettings.h"
#include "logcapture.h"
#include "testutils.h"
#include "transactor/installsteps.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Vantel::InstallSteps;
using ZivivodeTest::LogCapture;

namespace {

using Step = InstallSteps::Step;

const Step kRuntime{QStringLiteral("redist/runtime-setup.sh"), QStringLiteral("--quiet")};
const Step kVoice{QStringLiteral("redist/voice-setup.sh"), QStringLiteral("--quiet")};
const QByteArray kDigest = QByteArrayLiteral("5d41402abc4b2a76b9719d911017c592aaaabbbbccccddddeeeeffff00001111");

QString describe(const QList<Step> &steps)
{
    QStringList texts;
    for (const Step &step : steps)
        texts << step.program + QLatin1Char(' ') + step.arguments;
    return texts.join(QLatin1String(", "));
}

QJsonObject readDocument(const QString &path)
{
    return QJsonDocument::fromJson(ZivivodeTest::readFile(path)).object();
}

bool writeDocument(const QString &path, const QJsonObject &document)
{
    return ZivivodeTest::writeFile(path, QJsonDocument(document).toJson());
}

// The entries of `build` in a document, and the document with them replaced.
QJsonArray entriesOf(const QJsonObject &document, int build)
{
    return document.value(QStringLiteral("builds")).toObject().value(QString::number(build)).toArray();
}

QJsonObject withEntries(QJsonObject document, int build, const QJsonArray &entries)
{
    QJsonObject builds = document.value(QStringLiteral("builds")).toObject();
    builds.insert(QString::number(build), entries);
    document.insert(QStringLiteral("builds"), builds);
    return document;
}

QJsonObject forgedEntry(const QString &mac = QString())
{
    QJsonObject entry{{QStringLiteral("program"), QStringLiteral("bin/pocket-orbit")},
                      {QStringLiteral("arguments"), QStringLiteral("--forged-argument")},
                      {QStringLiteral("completed"), QString()}};
    if (!mac.isNull())
        entry.insert(QStringLiteral("mac"), mac);
    return entry;
}

using Forgery = std::function<QJsonObject(const QJsonObject &)>;

} // namespace

Q_DECLARE_METATYPE(Forgery)

class TestInstallSteps : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_game;

    QString file() const { return m_game + QLatin1Char('/') + QLatin1String(InstallSteps::FileName); }

    // What the engine writes after an update to build 61 whose runtime installer has not run yet
    // and whose voice installer has, and an install of build 60 that ran the runtime installer.
    void writeHonestFile()
    {
        InstallSteps steps(m_game);
        steps.setSteps(60, {kRuntime});
        steps.setCompleted(60, kRuntime, kDigest);
        steps.setSteps(61, {kRuntime, kVoice});
        steps.setCompleted(61, kVoice, kDigest);
        QVERIFY(steps.save());
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        m_game = m_dir->filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(m_game));
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    // Entries the launcher did not write are dropped when the file is read, each with a warning,
    // and the file is written again without them: the next reader finds nothing to drop. The
    // entries it wrote stay as they were.
    void entriesTheLauncherDidNotWriteAreDropped_data()
    {
        QTest::addColumn<Forgery>("forge");
        QTest::addColumn<QStringList>("pending"); // the steps of build 61 still to run, as read
        QTest::addColumn<int>("dropped");

        const QStringList runtime{QStringLiteral("redist/runtime-setup.sh --quiet")};
        QTest::newRow("untouched") << Forgery([](const QJsonObject &d) { return d; }) << runtime << 0;
        QTest::newRow("an entry added") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            entries.append(forgedEntry(QString()));
            return withEntries(d, 61, entries);
        }) << runtime << 1;
        QTest::newRow("an entry added with a made-up digest") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            entries.append(forgedEntry(QString(64, QLatin1Char('0'))));
            return withEntries(d, 61, entries);
        }) << runtime << 1;
        QTest::newRow("a digest copied from another entry") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            entries.append(forgedEntry(entries.at(0).toObject().value(QStringLiteral("mac")).toString()));
            return withEntries(d, 61, entries);
        }) << runtime << 1;
        QTest::newRow("an entry's arguments changed") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            QJsonObject entry = entries.at(0).toObject();
            entry.insert(QStringLiteral("arguments"), QStringLiteral("--forged-argument"));
            entries.replace(0, entry);
            return withEntries(d, 61, entries);
        }) << QStringList() << 1;
        QTest::newRow("an entry's program changed") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            QJsonObject entry = entries.at(0).toObject();
            entry.insert(QStringLiteral("program"), QStringLiteral("bin/pocket-orbit"));
            entries.replace(0, entry);
            return withEntries(d, 61, entries);
        }) << QStringList() << 1;
        QTest::newRow("a completed step marked as not completed") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            QJsonObject entry = entries.at(1).toObject();
            entry.insert(QStringLiteral("completed"), QString());
            entries.replace(1, entry);
            return withEntries(d, 61, entries);
        }) << runtime << 1;
        QTest::newRow("the entries of a build swapped") << Forgery([](const QJsonObject &d) {
            const QJsonArray entries = entriesOf(d, 61);
            return withEntries(d, 61, QJsonArray{entries.at(1), entries.at(0)});
        }) << QStringList() << 2;
        QTest::newRow("a completed entry of build 60 copied to build 61") << Forgery([](const QJsonObject &d) {
            QJsonArray entries = entriesOf(d, 61);
            entries.append(entriesOf(d, 60).at(0));
            return withEntries(d, 61, entries);
        }) << runtime << 1;
        QTest::newRow("the entries of build 61 moved to build 62") << Forgery([](const QJsonObject &d) {
            QJsonObject builds = d.value(QStringLiteral("builds")).toObject();
            builds.insert(QStringLiteral("62"), builds.take(QStringLiteral("61")));
            QJsonObject moved = d;
            moved.insert(QStringLiteral("builds"), builds);
            return moved;
        }) << QStringList() << 2;
    }

    void entriesTheLauncherDidNotWriteAreDropped()
    {
        QFETCH(Forgery, forge);
        QFETCH(QStringList, pending);
        QFETCH(int, dropped);
        writeHonestFile();
        QVERIFY(writeDocument(file(), forge(readDocument(file()))));

        LogCapture log;
        {
            const InstallSteps steps(m_game);
            const QString read = describe(steps.notCompleted(61));
            QCOMPARE(read, pending.join(QLatin1String(", ")));
            QVERIFY(steps.notCompleted(62).isEmpty());
            // The completed step of build 60 is intact.
            QVERIFY(steps.hasRun(kRuntime, kDigest));
            // Entries the launcher wrote vouch for the file: nothing is unconfirmed.
            QVERIFY(!steps.isUnconfirmed());
        }
        QCOMPARE(log.linesContaining(QStringLiteral("that the launcher did not write")).size(), dropped);
        for (const QString &line : log.linesContaining(QStringLiteral("that the launcher did not write")))
            QVERIFY2(line.startsWith(QLatin1String("InstallSteps: ")), qPrintable(line));

        // Dropped once: the file now holds what was kept, and reads without a warning.
        log.clear();
        const InstallSteps again(m_game);
        QCOMPARE(describe(again.notCompleted(61)), pending.join(QLatin1String(", ")));
        QVERIFY(!log.contains(QStringLiteral("Dropped")));
        QVERIFY(!ZivivodeTest::readFile(file()).contains("--forged-argument"));
    }

    // A file that an earlier version wrote has no digests: all its entries are dropped, with one
    // warning, once; what is noted afterwards is trusted again.
    void fileOfAnEarlierVersion()
    {
        // As an earlier version wrote it after an update whose voice installer had run.
        QVERIFY(ZivivodeTest::writeFile(
            file(), R"({"builds":{"61":[{"arguments":"--quiet","completed":"","program":"redist/runtime-setup.sh"},)"
                    R"({"arguments":"--quiet","completed":")"
                + kDigest + R"(","program":"redist/voice-setup.sh"}]}})"));

        LogCapture log;
        {
            InstallSteps steps(m_game);
            QVERIFY(steps.notCompleted(61).isEmpty());
            QVERIFY(!steps.hasRun(kVoice, kDigest));
        }
        const QStringList warnings = log.linesContaining(QStringLiteral("Dropped"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.at(0).contains(QLatin1String("Dropped 2 install steps without a digest")),
                 qPrintable(warnings.at(0)));

        log.clear();
        {
            InstallSteps steps(m_game);
            QVERIFY(steps.notCompleted(61).isEmpty());
            steps.setSteps(61, {kRuntime, kVoice});
            steps.setCompleted(61, kVoice, kDigest);
            QVERIFY(steps.save());
        }
        const InstallSteps later(m_game);
        QCOMPARE(describe(later.notCompleted(61)), describe({kRuntime}));
        QVERIFY(later.hasRun(kVoice, kDigest));
        QVERIFY(!log.contains(QStringLiteral("Dropped")));
    }

    // A file none of whose entries can be authenticated leaves the builds it names unconfirmed,
    // through every later read, until a document names the steps of that build or a later one.
    void unconfirmedWhenNothingCanBeAuthenticated_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the launcher's key lost") << "key";
        QTest::newRow("an older file of the folder put back") << "older";
        QTest::newRow("the file of another game folder") << "copied";
    }

    void unconfirmedWhenNothingCanBeAuthenticated()
    {
        QFETCH(QString, how);
        writeHonestFile();
        QByteArray key = InstallSteps::launcherKey();
        if (how == QLatin1String("key")) {
            key[0] = char(key.at(0) ^ 1);
        } else if (how == QLatin1String("older")) {
            const QByteArray older = ZivivodeTest::readFile(file());
            {
                InstallSteps steps(m_game);
                steps.setCompleted(61, kRuntime, kDigest);
                QVERIFY(steps.save());
            }
            QVERIFY(ZivivodeTest::writeFile(file(), older));
        } else {
            const QString other = m_dir->filePath(QStringLiteral("other"));
            QVERIFY(QDir().mkpath(other));
            QVERIFY(QFile::copy(file(), other + QLatin1Char('/') + QLatin1String(InstallSteps::FileName)));
            m_game = other;
        }

        LogCapture log;
        {
            const InstallSteps steps(m_game, key);
            QVERIFY(steps.notCompleted(61).isEmpty());
            QVERIFY(!steps.hasRun(kRuntime, kDigest));
            QVERIFY(steps.isUnconfirmed(60) && steps.isUnconfirmed(61) && !steps.isUnconfirmed(62));
        }
        QCOMPARE(log.linesContaining(QStringLiteral("can be confirmed")).size(), 1);
        {
            // Still unconfirmed when read again; a document of build 60 confirms that build only.
            InstallSteps steps(m_game, key);
            QVERIFY(steps.isUnconfirmed(60) && steps.isUnconfirmed(61));
            steps.setSteps(60, {kRuntime});
            QVERIFY(steps.save());
        }
        {
            InstallSteps steps(m_game, key);
            QVERIFY(!steps.isUnconfirmed(60) && steps.isUnconfirmed(61));
            steps.setSteps(61, {kVoice});
            QVERIFY(steps.save());
        }
        const InstallSteps later(m_game, key);
        QVERIFY(!later.isUnconfirmed());
        QCOMPARE(describe(later.notCompleted(61)), describe({kVoice}));
    }

    // Entries of the previous form (digests without folder and generation) are trusted while the
    // folder has no save of this form, and written again in it at once; after that save, and in
    // any folder that has one, the previous form is refused.
    void entriesOfThePreviousFormAreTakenOver()
    {
        const QByteArray key = InstallSteps::launcherKey();
        const auto legacyMac = [&key](int build, int index, const Step &step, const QString &completed) {
            QByteArray message = "install-step/1";
            const auto number = [&message](quint32 n) {
                message.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
            };
            const auto text = [&message, &number](const QString &t) {
                number(quint32(t.size()));
                for (const QChar c : t)
                    message.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
            };
            number(quint32(build));
            number(quint32(index));
            text(step.program);
            text(step.arguments);
            text(completed);
            return QString::fromLatin1(QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
        };
        const auto entry = [&legacyMac](int build, int index, const Step &step, const QString &completed) {
            return QJsonObject{{QStringLiteral("program"), step.program}, {QStringLiteral("arguments"), step.arguments},
                               {QStringLiteral("completed"), completed},
                               {QStringLiteral("mac"), legacyMac(build, index, step, completed)}};
        };
        const QJsonObject previous{
            {QStringLiteral("builds"),
             QJsonObject{{QStringLiteral("61"), QJsonArray{entry(61, 0, kRuntime, QString()),
                                                           entry(61, 1, kVoice, QString::fromLatin1(kDigest))}}}}};
        QVERIFY(writeDocument(file(), previous));

        LogCapture log;
        {
            const InstallSteps steps(m_game);
            QCOMPARE(describe(steps.notCompleted(61)), describe({kRuntime}));
            QVERIFY(steps.hasRun(kVoice, kDigest));
            QVERIFY(!steps.isUnconfirmed());
        }
        QVERIFY(!log.contains(QStringLiteral("Dropped")));
        QVERIFY(!ZivivodeTest::readFile(file()).contains(legacyMac(61, 0, kRuntime, QString()).toLatin1()));
        // Written in this form: the previous form of the same entries is an older file now.
        QCOMPARE(describe(InstallSteps(m_game).notCompleted(61)), describe({kRuntime}));
        QVERIFY(writeDocument(file(), previous));
        QVERIFY(InstallSteps(m_game).isUnconfirmed(61));

        const QString other = m_dir->filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other) && writeDocument(other + QLatin1Char('/') + QLatin1String(InstallSteps::FileName),
                                                      QJsonObject{}));
        {
            InstallSteps steps(other);
            steps.setSteps(1, {kRuntime});
            QVERIFY(steps.save());
        }
        QVERIFY(writeDocument(other + QLatin1Char('/') + QLatin1String(InstallSteps::FileName), previous));
        QVERIFY(InstallSteps(other).notCompleted(61).isEmpty());
    }

    // What a reader takes as completed is written back as it was read, whatever its bytes: a
    // value that starts with a zero byte stays completed through every later save.
    void completedValueComesBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("completed");
        QTest::newRow("a SHA-256 hex digest") << kDigest;
        QTest::newRow("a zero byte first") << QByteArray("\0abc", 4);
        QTest::newRow("only zero bytes") << QByteArray(3, '\0');
        QTest::newRow("a zero byte inside") << QByteArray("ab\0c", 4);
        QTest::newRow("bytes above 127") << QByteArray("\xe9\xff\x80");
    }

    void completedValueComesBackAsWritten()
    {
        QFETCH(QByteArray, completed);
        {
            InstallSteps steps(m_game);
            steps.setSteps(61, {kRuntime, kVoice});
            steps.setCompleted(61, kRuntime, completed);
            QVERIFY(steps.save());
        }
        for (int save = 0; save < 2; ++save) {
            // Each reader changes something else and saves the whole file again.
            InstallSteps steps(m_game);
            QCOMPARE(describe(steps.notCompleted(61)), describe({kVoice}));
            QVERIFY(steps.hasRun(kRuntime, completed));
            QVERIFY(!steps.hasRun(kRuntime, completed + 'x'));
            steps.setSteps(62 + save, {kVoice});
            QVERIFY(steps.save());
        }
        const InstallSteps last(m_game);
        QCOMPARE(describe(last.notCompleted(61)), describe({kVoice}));
        QVERIFY(last.hasRun(kRuntime, completed));
    }

    // The key is the launcher's own: made once, kept in its enciphered settings and nowhere in
    // the game folder; entries made with another key are not trusted.
    void keyIsTheLaunchersOwn()
    {
        const QByteArray key = InstallSteps::launcherKey();
        QCOMPARE(key.size(), InstallSteps::KeySize);
        QCOMPARE(InstallSteps::launcherKey(), key);
        const QString encoded = QString::fromLatin1(key.toBase64());
        {
            const VantelSDK::CryptoSettings store{QString::fromLatin1(InstallSteps::KeyStore)};
            QCOMPARE(store.value(QLatin1String(InstallSteps::KeyName)).toString(), encoded);
            const QByteArray stored = ZivivodeTest::readFile(store.fileName());
            QVERIFY(!stored.isEmpty());
            QVERIFY(!stored.contains(encoded.toLatin1()) && !stored.contains(key));
            QVERIFY(!store.fileName().startsWith(m_game));
        }

        writeHonestFile();
        const QByteArray written = ZivivodeTest::readFile(file());
        QVERIFY(!written.contains(encoded.toLatin1()) && !written.contains(key) && !written.contains(key.toHex()));
        QCOMPARE(describe(InstallSteps(m_game, key).notCompleted(61)), describe({kRuntime}));

        LogCapture log;
        QByteArray other = key;
        other[0] = char(other.at(0) ^ 1);
        const InstallSteps stranger(m_game, other);
        QVERIFY(stranger.notCompleted(61).isEmpty());
        QVERIFY(!stranger.hasRun(kRuntime, kDigest));
        QCOMPARE(log.linesContaining(QStringLiteral("that the launcher did not write")).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestInstallSteps)
#include "tst_installsteps.moc"
