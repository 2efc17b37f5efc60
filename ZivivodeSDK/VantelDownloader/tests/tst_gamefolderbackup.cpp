#include "enginetestutils.h"
#include "folderlockholder.h"
#include "os/updatejournal.h"
#include "testutils.h"
#include "transactor/gamefolderbackup.h"
#include "transactor/installrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using Vantel::GameFolderBackup;

namespace {

QJsonObject rule(const char *name, const QString &path)
{
    return QJsonObject{{QStringLiteral("rule"), QLatin1String(name)}, {QStringLiteral("relative_path"), path}};
}

bool isLink(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

// The backup of what a patch changes in a game folder, and the way back: after a failure, after a
// kill (the journal on disk), across file systems, with links planted in the launcher's own folder.
class TestGameFolderBackup : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_patch;
    QString m_outside;
    QMap<QString, QByteArray> m_before;

    // The game as a patch finds it: a file it rebuilds, one it deletes, one it leaves alone, the
    // player's own ".temp" beside a file it does not touch, and the version file.
    void makeGame()
    {
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/world.pak"), "world 60"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/music.pak"), "music"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/music.pak.temp"), "the player's"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/old.txt"), "old"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=60"));
        QVERIFY(ZivivodeTest::writeFile(m_outside + QStringLiteral("/keep.me"), "outside"));
        const QJsonArray rules{rule("patch", QStringLiteral("data/world.pak")),
                               rule("copy", QStringLiteral("redist/voice/setup.sh")),
                               rule("delete", QStringLiteral("old.txt"))};
        QVERIFY(ZivivodeTest::writeFile(m_patch + QStringLiteral("/patchRules.json"), QJsonDocument(rules).toJson()));
        m_before = EngineTest::treeOf(m_game);
    }

    bool keep(GameFolderBackup &backup, QString *error)
    {
        return backup.keepForPatch(
            m_game, m_patch, [](const QString &path) { return path; },
            [this](const QString &path) { return path.endsWith(QLatin1String("world.pak")); }, error);
    }

    // What the patch of makeGame() does, up to `steps` of its changes.
    void patch(int steps = 5)
    {
        const QString world = m_game + QStringLiteral("/data/world.pak");
        if (steps > 0)
            QVERIFY(ZivivodeTest::writeFile(world + QStringLiteral(".temp"), "world 61"));
        if (steps > 1)
            QCOMPARE(::rename(QFile::encodeName(world + QStringLiteral(".temp")).constData(),
                              QFile::encodeName(world).constData()),
                     0);
        if (steps > 2)
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/redist/voice/setup.sh"), "voice"));
        if (steps > 3)
            QVERIFY(QFile::remove(m_game + QStringLiteral("/old.txt")));
        if (steps > 4)
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=61"));
    }

    void checkAsBefore()
    {
        QCOMPARE(EngineTest::treeOf(m_game), m_before);
        QVERIFY(!QFileInfo::exists(m_game + QStringLiteral("/redist")));
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)) && !isLink(VantelSDK::UpdateJournal::folderOf(m_game)));
        QCOMPARE(EngineTest::treeOf(m_outside), (QMap<QString, QByteArray>{{QStringLiteral("keep.me"), "outside"}}));
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir;
        m_game = m_root->filePath(QStringLiteral("game"));
        m_patch = m_root->filePath(QStringLiteral("update/patch"));
        m_outside = m_root->filePath(QStringLiteral("outside"));
        makeGame();
    }

    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
    }

    // Whatever the patch got done, restore() and, after a kill, recover() from the journal put the
    // game back as it was; a player's ".temp" file stays, the one the patch made goes.
    void putBack_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("killed");
        for (int steps = 0; steps <= 5; ++steps) {
            QTest::addRow("%d changes, restored", steps) << steps << false;
            QTest::addRow("%d changes, killed and recovered", steps) << steps << true;
        }
    }

    void putBack()
    {
        QFETCH(int, steps);
        QFETCH(bool, killed);
        GameFolderBackup::Outcome outcome;
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
            patch(steps);
            if (!killed)
                outcome = backup.restore();
        }
        if (killed) {
            QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
            outcome = GameFolderBackup::recover(m_game);
            QVERIFY(outcome.journalFound);
        }
        QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
        checkAsBefore();
        // Kept: the version file, world.pak and old.txt; added: world.pak.temp and setup.sh.
        QCOMPARE(outcome.putBack, 3);
        // The rebuilt ".temp" is there only until it replaces world.pak.
        QCOMPARE(outcome.removed, (steps == 1 ? 1 : 0) + (steps >= 3 ? 1 : 0));
        QCOMPARE(outcome.restoredInstalled, QStringList{m_game + QStringLiteral("/data/world.pak")});
        QVERIFY(!VantelSDK::UpdateJournal::exists(m_game));
        QVERIFY(!GameFolderBackup::recover(m_game).journalFound);
    }

    void dropForgetsEverything()
    {
        GameFolderBackup backup(m_game);
        QString error;
        QVERIFY2(keep(backup, &error), qPrintable(error));
        patch();
        backup.drop();
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 61"));
        QVERIFY(!GameFolderBackup::recover(m_game).journalFound);
    }

    // The mark of a transaction that writes the whole game: it makes void a journal left before it,
    // takes the place of a link planted for the journal folder, and stays through every keep, put
    // back, drop and recovery of other transactions until dropRepairMark().
    void repairMarkStaysUntilDropped()
    {
        const QString kept = VantelSDK::UpdateJournal::folderOf(m_game);
        const QString mark = kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName);
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        QVERIFY(!VantelSDK::UpdateJournal::repairRequired(m_game));
        QString error;
        QVERIFY2(GameFolderBackup::markRepairRequired(m_game, &error), qPrintable(error));
        QVERIFY(VantelSDK::UpdateJournal::repairRequired(m_game));
        // The old journal would put build 60's files back over what the transaction writes.
        const GameFolderBackup::Outcome recovered = GameFolderBackup::recover(m_game);
        QVERIFY(!recovered.journalFound);
        QCOMPARE(recovered.putBack, 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 61"));
        QCOMPARE(QDir(kept).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QLatin1String(VantelSDK::UpdateJournal::RepairMarkName)});

        for (const char *end : {"restore", "drop", "killed"}) {
            {
                GameFolderBackup backup(m_game);
                QVERIFY2(keep(backup, &error), qPrintable(error));
                if (qstrcmp(end, "restore") == 0)
                    QVERIFY(backup.restore().isComplete());
                else if (qstrcmp(end, "drop") == 0)
                    backup.drop();
            }
            if (qstrcmp(end, "killed") == 0)
                QVERIFY(GameFolderBackup::recover(m_game).isComplete());
            QVERIFY2(VantelSDK::UpdateJournal::repairRequired(m_game), end);
            QCOMPARE(QDir(kept).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList{QLatin1String(VantelSDK::UpdateJournal::RepairMarkName)});
        }
        GameFolderBackup::dropRepairMark(m_game);
        QVERIFY(!QFileInfo::exists(kept));
        QVERIFY(!VantelSDK::UpdateJournal::repairRequired(m_game));

        // A link in the place of the journal folder is not written through.
        QVERIFY(QFile::link(m_outside, kept));
        QVERIFY2(GameFolderBackup::markRepairRequired(m_game, &error), qPrintable(error));
        QVERIFY(!isLink(kept));
        QVERIFY(QFileInfo(mark).isFile());
        QCOMPARE(EngineTest::treeOf(m_outside), (QMap<QString, QByteArray>{{QStringLiteral("keep.me"), "outside"}}));
    }

    // The backup folder of an update that ended while it was being removed (its journal gone
    // first) holds nothing to put back: the next recovery removes it and touches no game file.
    void leftoverWithoutJournalIsRemoved()
    {
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        QVERIFY(QFile::remove(VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json")));
        const QMap<QString, QByteArray> patched = EngineTest::treeOf(m_game);
        QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(!outcome.journalFound);
        QVERIFY(outcome.isComplete());
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
        QMap<QString, QByteArray> now = EngineTest::treeOf(m_game);
        for (auto it = patched.cbegin(); it != patched.cend(); ++it) {
            if (!it.key().startsWith(QLatin1String(".zivivode-journal/")))
                QCOMPARE(now.value(it.key()), it.value());
        }
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
    }

    // A link planted where the launcher keeps its backup, or below it, is removed as a link:
    // nothing is written or deleted where it pointed.
    void linksInTheBackupFolderAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::newRow("the folder to an outside folder") << ".zivivode-journal" << "outside";
        QTest::newRow("the folder to the game's data") << ".zivivode-journal" << "game/data";
        QTest::newRow("files to the game's data") << ".zivivode-journal/files" << "game/data";
        QTest::newRow("files/data to an outside folder") << ".zivivode-journal/files/data" << "outside";
    }

    void linksInTheBackupFolderAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        const QString linkPath = m_game + QLatin1Char('/') + link;
        QVERIFY(QDir().mkpath(QFileInfo(linkPath).path()));
        QVERIFY(QFile::link(m_root->filePath(target), linkPath));

        // Planted before an update, and found by the next start's recovery.
        if (link == QLatin1String(VantelSDK::UpdateJournal::FolderName)) {
            QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
            QVERIFY(GameFolderBackup::recover(m_game).isComplete());
            QVERIFY(!isLink(linkPath));
            QVERIFY(QFileInfo::exists(m_root->filePath(target)));
            QVERIFY(QFile::link(m_root->filePath(target), linkPath));
        }
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            QVERIFY(!isLink(linkPath));
            patch();
            QVERIFY(backup.restore().isComplete());
        }
        checkAsBefore();
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 60"));
    }

    // A file that cannot go back (a link now stands where its folder was) stays kept and named in
    // the journal; the others go back. Once the way is free, the next recovery puts it back.
    void whatCannotGoBackStaysKept()
    {
        GameFolderBackup::Outcome outcome;
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
            const QString data = m_game + QStringLiteral("/data");
            QVERIFY(QDir(data).rename(data, m_root->filePath(QStringLiteral("moved-data"))));
            QVERIFY(QFile::link(m_outside, data));
            outcome = backup.restore();
        }
        // Nor can the rebuilt file be looked for there; it stays in the journal, named (once) by
        // the file it was to replace.
        QCOMPARE(outcome.failures, (QStringList{m_game + QStringLiteral("/data/world.pak")}));
        QCOMPARE(outcome.putBack, 2);
        QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=60"));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/old.txt")), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(m_outside + QStringLiteral("/world.pak")));

        QVERIFY(QFile::remove(m_game + QStringLiteral("/data")));
        QVERIFY(QDir().rename(m_root->filePath(QStringLiteral("moved-data")), m_game + QStringLiteral("/data")));
        outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.journalFound);
        QVERIFY(outcome.isComplete());
        QCOMPARE(outcome.putBack, 1);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/music.pak.temp")), QByteArray("the player's"));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 60"));
        QVERIFY(!QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game)));
    }

    // A journal that names a path outside the game folder is not trusted: nothing is put back or
    // removed, the journal stays, and the refusal (no file of the game) is what is reported.
    void forgedJournalTouchesNothing()
    {
        QVERIFY(ZivivodeTest::writeFile(m_outside + QStringLiteral("/victim"), "mine"));
        const QJsonObject journal{
            {QStringLiteral("entries"),
             QJsonArray{QJsonObject{{QStringLiteral("path"), QStringLiteral("../outside/victim")},
                                    {QStringLiteral("kind"), QStringLiteral("added")}}}}};
        QVERIFY(ZivivodeTest::writeFile(VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json"),
                                        QJsonDocument(journal).toJson()));
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.journalFound);
        QVERIFY(!outcome.refused.isEmpty());
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(ZivivodeTest::readFile(m_outside + QStringLiteral("/victim")), QByteArray("mine"));
        QVERIFY(QFileInfo::exists(VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json")));
    }

    // The game's data folder on another file system: what cannot be linked is copied, what cannot
    // be renamed back is copied back, and nothing is lost on the way.
    void dataOnAnotherFileSystem_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("restored") << false;
        QTest::newRow("killed and recovered") << true;
    }

    void dataOnAnotherFileSystem()
    {
        QFETCH(bool, killed);
        const QString data = m_game + QStringLiteral("/data");
        const QString saved = m_root->filePath(QStringLiteral("saved-data"));
        QVERIFY(QDir().rename(data, saved));
        QVERIFY(QDir().mkpath(data));
        if (::mount("zivivode-test", QFile::encodeName(data).constData(), "tmpfs", 0, "size=16m") != 0)
            QSKIP(qPrintable(QStringLiteral("Cannot mount a file system here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
        const auto unmount = qScopeGuard([data] { ::umount2(QFile::encodeName(data).constData(), MNT_DETACH); });
        for (const QString &name : QDir(saved).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::copy(saved + QLatin1Char('/') + name, data + QLatin1Char('/') + name));
        QVERIFY(QFile::setPermissions(data + QStringLiteral("/world.pak"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_before = EngineTest::treeOf(m_game);

        GameFolderBackup::Outcome outcome;
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
            if (!killed)
                outcome = backup.restore();
        }
        if (killed)
            outcome = GameFolderBackup::recover(m_game);
        QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
        QCOMPARE(outcome.putBack, 3);
        checkAsBefore();
        QVERIFY(QFileInfo(data + QStringLiteral("/world.pak")).permissions() & QFile::ExeOwner);
    }

    // Another process holds the game folder (a launcher whose update is under way): its journal is
    // its own, and nothing is put back until it lets go.
    void heldFolderIsLeftAlone()
    {
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        const QMap<QString, QByteArray> patched = EngineTest::treeOf(m_game);
        ZivivodeTest::FolderLockHolder holder(m_game);
        QVERIFY(holder.isHeld());
        GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.busy);
        QVERIFY(outcome.isComplete());
        QCOMPARE(EngineTest::treeOf(m_game), patched);

        holder.release();
        outcome = GameFolderBackup::recover(m_game);
        QVERIFY(!outcome.busy);
        QVERIFY(outcome.journalFound);
        QVERIFY(outcome.isComplete());
        checkAsBefore();
    }

    // ".kept" is an earlier launcher's journal folder only when it holds a journal: a game's own
    // ".kept" stays as it is, a journal there is put back.
    void legacyJournalFolder_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::newRow("a game's folder") << "folder";
        QTest::newRow("a game's file") << "file";
        QTest::newRow("a game's folder with a file named as the journal in a subfolder") << "nested";
        QTest::newRow("an earlier launcher's journal") << "journal";
        QTest::newRow("an earlier launcher's journal, without a digest") << "journal without a digest";
    }

    void legacyJournalFolder()
    {
        QFETCH(QString, kept);
        const QString legacy = m_game + QStringLiteral("/.kept");
        const bool journal = kept.startsWith(QLatin1String("journal"));
        if (journal) {
            {
                GameFolderBackup backup(m_game);
                QString error;
                QVERIFY2(keep(backup, &error), qPrintable(error));
                patch();
            }
            QVERIFY(QDir().rename(VantelSDK::UpdateJournal::folderOf(m_game), legacy));
            if (kept.endsWith(QLatin1String("digest"))) {
                // As earlier launchers wrote it.
                QJsonObject document = QJsonDocument::fromJson(ZivivodeTest::readFile(legacy + QStringLiteral("/journal.json"))).object();
                QVERIFY(document.contains(QStringLiteral("mac")));
                document.remove(QStringLiteral("mac"));
                QVERIFY(ZivivodeTest::writeFile(legacy + QStringLiteral("/journal.json"), QJsonDocument(document).toJson()));
            }
        } else if (kept == QLatin1String("file")) {
            QVERIFY(ZivivodeTest::writeFile(legacy, "the game's"));
        } else {
            const QString name = kept == QLatin1String("nested") ? QStringLiteral("/files/journal.json") : QStringLiteral("/save.dat");
            QVERIFY(ZivivodeTest::writeFile(legacy + name, "the game's"));
        }
        const QMap<QString, QByteArray> before = EngineTest::treeOf(m_game);
        QCOMPARE(VantelSDK::UpdateJournal::exists(m_game), journal);
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.isComplete());
        QCOMPARE(outcome.journalFound, journal);
        if (journal) {
            QVERIFY(!QFileInfo::exists(legacy));
            checkAsBefore();
        } else {
            QCOMPARE(EngineTest::treeOf(m_game), before);
        }
    }

    // Only regular files go back: a link or a pipe where a kept copy was is refused (the game
    // needs a repair), and the game file is left as it is.
    void keptEntryThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a link to an outside file") << "link";
        QTest::newRow("a named pipe") << "pipe";
    }

    void keptEntryThatIsNoFileIsRefused()
    {
        QFETCH(QString, entry);
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        const QString kept = VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/files/data/world.pak");
        QVERIFY(QFile::remove(kept));
        if (entry == QLatin1String("link"))
            QVERIFY(QFile::link(m_outside + QStringLiteral("/keep.me"), kept));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(kept).constData(), 0600), 0);
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QCOMPARE(outcome.failures, QStringList{m_game + QStringLiteral("/data/world.pak")});
        QVERIFY(!isLink(m_game + QStringLiteral("/data/world.pak")));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 61"));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/old.txt")), QByteArray("old"));
        QCOMPARE(EngineTest::treeOf(m_outside), (QMap<QString, QByteArray>{{QStringLiteral("keep.me"), "outside"}}));
    }

    // A journal larger than any transaction writes is refused before anything goes back.
    void oversizedJournalIsRefused_data()
    {
        QTest::addColumn<QString>("excess");
        QTest::newRow("more than 200 000 entries") << "entries";
        QTest::newRow("more than 32 MiB") << "size";
    }

    void oversizedJournalIsRefused()
    {
        QFETCH(QString, excess);
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        const QString journal = VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json");
        QByteArray data = "{\"entries\":[{\"path\":\"data/world.pak\",\"kind\":\"kept\",\"installed\":false}";
        if (excess == QLatin1String("entries")) {
            for (int i = 0; i < 200000; ++i)
                data += ",{\"path\":\"added/" + QByteArray::number(i) + "\",\"kind\":\"added\"}";
            data += "]}";
        } else {
            data += "]}" + QByteArray(33 * 1024 * 1024, ' ');
        }
        QVERIFY(ZivivodeTest::writeFile(journal, data));
        const QMap<QString, QByteArray> patched = EngineTest::treeOf(m_game);
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.journalFound);
        // Refused, not a file that could not be put back: nothing was tried.
        QVERIFY(!outcome.refused.isEmpty());
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.putBack, 0);
        QCOMPARE(EngineTest::treeOf(m_game), patched);
    }

    // What the game itself holds is never taken for the launcher's: a ".kept" with the game's saves
    // beside a "journal.json", or whose "journal.json" notes nothing; a journal the game shipped in
    // the journal folder; one the launcher wrote for another game folder. Neither the put-back at
    // the next start nor the end of a transaction (an update, a repair) reads, follows or removes
    // them.
    void gamesOwnEntriesAreLeftAlone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("refused"); // reported as a journal that is not trusted
        QTest::newRow(".kept with the game's saves and a journal") << "kept saves" << false;
        QTest::newRow(".kept whose journal notes nothing") << "kept empty" << false;
        // In an earlier launcher's form, but installed by the build: the game's own.
        QTest::newRow(".kept journal the build installed, adding") << "kept installed added" << false;
        QTest::newRow(".kept journal the build installed, keeping") << "kept installed kept" << false;
        QTest::newRow("a journal the game shipped") << "shipped" << true;
        QTest::newRow("a journal of another game folder") << "another folder" << true;
    }

    void gamesOwnEntriesAreLeftAlone()
    {
        QFETCH(QString, entry);
        QFETCH(bool, refused);
        const QJsonObject addsReadme{
            {QStringLiteral("entries"), QJsonArray{QJsonObject{{QStringLiteral("path"), QStringLiteral("readme.txt")},
                                                               {QStringLiteral("kind"), QStringLiteral("added")}}}}};
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/readme.txt"), "read me"));
        const QString journal = VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/journal.json");
        if (entry == QLatin1String("kept saves")) {
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.kept/saves/slot1.sav"), "slot 1"));
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.kept/journal.json"), QJsonDocument(addsReadme).toJson()));
        } else if (entry == QLatin1String("kept empty")) {
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.kept/journal.json"), "{}"));
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.kept/files/slot2.sav"), "slot 2"));
        } else if (entry.startsWith(QLatin1String("kept installed"))) {
            const bool keeps = entry.endsWith(QLatin1String("kept"));
            const QJsonObject legacy{
                {QStringLiteral("entries"),
                 QJsonArray{QJsonObject{{QStringLiteral("path"), keeps ? QStringLiteral("data/music.pak") : QStringLiteral("readme.txt")},
                                        {QStringLiteral("kind"), keeps ? QStringLiteral("kept") : QStringLiteral("added")}}}},
                {QStringLiteral("made_folders"), QJsonArray()}};
            QStringList installed{m_game + QStringLiteral("/.kept/journal.json"), m_game + QStringLiteral("/readme.txt"),
                                  m_game + QStringLiteral("/data/music.pak")};
            QVERIFY(ZivivodeTest::writeFile(installed.first(), QJsonDocument(legacy).toJson()));
            if (keeps) {
                installed << m_game + QStringLiteral("/.kept/files/data/music.pak");
                QVERIFY(ZivivodeTest::writeFile(installed.last(), "the build's sample"));
            }
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            record.add(installed);
            QVERIFY(record.save());
        } else if (entry == QLatin1String("shipped")) {
            QVERIFY(ZivivodeTest::writeFile(journal, QJsonDocument(addsReadme).toJson()));
        } else {
            // The launcher's own journal, written for a game folder beside this one.
            const QString other = m_root->filePath(QStringLiteral("other"));
            QVERIFY(ZivivodeTest::writeFile(other + QStringLiteral("/readme.txt"), "read me"));
            const QJsonArray rules{rule("copy", QStringLiteral("readme.txt"))};
            QVERIFY(ZivivodeTest::writeFile(m_patch + QStringLiteral("/patchRules.json"), QJsonDocument(rules).toJson()));
            {
                GameFolderBackup backup(other);
                QString error;
                QVERIFY2(backup.keepForPatch(other, m_patch, [](const QString &path) { return path; }, {}, &error),
                         qPrintable(error));
            }
            QVERIFY(ZivivodeTest::writeFile(journal, ZivivodeTest::readFile(VantelSDK::UpdateJournal::folderOf(other)
                                                                           + QStringLiteral("/journal.json"))));
            QVERIFY(ZivivodeTest::readFile(journal).contains("\"mac\""));
            // Trusted, it would put this over the game's readme and remove the game's version file.
            QVERIFY(ZivivodeTest::writeFile(VantelSDK::UpdateJournal::folderOf(m_game) + QStringLiteral("/files/readme.txt"),
                                            "theirs"));
        }
        const QMap<QString, QByteArray> before = EngineTest::treeOf(m_game);

        // The next start.
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QCOMPARE(outcome.journalFound, refused);
        QCOMPARE(!outcome.refused.isEmpty(), refused);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.putBack + outcome.removed, 0);
        QCOMPARE(EngineTest::treeOf(m_game), before);
        if (refused)
            return; // the game needs a repair; what that does is the next test's

        // An update that succeeds, and one that fails.
        for (const bool fails : {false, true}) {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            if (fails)
                QVERIFY(backup.restore().isComplete());
            else
                backup.drop();
        }
        // A repair that succeeds.
        QString error;
        QVERIFY2(GameFolderBackup::markRepairRequired(m_game, &error), qPrintable(error));
        GameFolderBackup::dropRepairMark(m_game);
        QCOMPARE(EngineTest::treeOf(m_game), before);
    }

    // A file of the game's named as the journal folder is the game's: it stays through the next
    // start and every transaction, and a transaction that would keep its journal there says why it
    // cannot.
    void gamesFileInThePlaceOfTheJournalFolder()
    {
        const QString place = VantelSDK::UpdateJournal::folderOf(m_game);
        QVERIFY(ZivivodeTest::writeFile(place, "the game's"));
        QVERIFY(VantelSDK::UpdateJournal::isBlocked(m_game));
        QVERIFY(!VantelSDK::UpdateJournal::exists(m_game));
        const QMap<QString, QByteArray> before = EngineTest::treeOf(m_game);
        QVERIFY(GameFolderBackup::recover(m_game).isComplete());
        QString error;
        {
            GameFolderBackup backup(m_game);
            QVERIFY(!keep(backup, &error));
            QVERIFY2(error.contains(QLatin1String("holds a file named .zivivode-journal")), qPrintable(error));
            backup.drop();
        }
        error.clear();
        QVERIFY(!GameFolderBackup::markRepairRequired(m_game, &error));
        QVERIFY2(error.contains(QLatin1String("holds a file named .zivivode-journal")), qPrintable(error));
        GameFolderBackup::dropRepairMark(m_game);
        QCOMPARE(EngineTest::treeOf(m_game), before);
        QCOMPARE(ZivivodeTest::readFile(place), QByteArray("the game's"));
    }

    // The game folder renamed and a link put in its place while a transaction works on it: the
    // journal and the files put back go to the folder the transaction opened, nothing to where the
    // link points.
    void gameFolderSwappedForALink_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("restored") << false;
        QTest::newRow("killed, then recovered in the moved folder") << true;
    }

    void gameFolderSwappedForALink()
    {
        QFETCH(bool, killed);
        const QString moved = m_root->filePath(QStringLiteral("moved"));
        const QString lure = m_root->filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(lure));
        GameFolderBackup::Outcome outcome;
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
            QVERIFY(QDir().rename(m_game, moved));
            QVERIFY(QFile::link(lure, m_game));
            // A later patch of the same transaction notes its files in the journal.
            const QJsonArray rules{rule("copy", QStringLiteral("data/extra.pak"))};
            QVERIFY(ZivivodeTest::writeFile(m_patch + QStringLiteral("/patchRules.json"), QJsonDocument(rules).toJson()));
            QVERIFY2(keep(backup, &error), qPrintable(error));
            if (!killed)
                outcome = backup.restore();
        }
        QCOMPARE(EngineTest::treeOf(lure), (QMap<QString, QByteArray>()));
        QCOMPARE(QDir(lure).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QString folder = moved;
        if (killed) {
            // The journal is bound to the game folder's place: it is put back once the folder is
            // there again.
            QVERIFY(QFileInfo::exists(moved + QStringLiteral("/.zivivode-journal/journal.json")));
            QVERIFY(QFile::remove(m_game));
            QVERIFY(QDir().rename(moved, m_game));
            folder = m_game;
            outcome = GameFolderBackup::recover(m_game);
            QVERIFY(outcome.journalFound);
        }
        QVERIFY2(outcome.isComplete(), qPrintable(outcome.failures.join(QLatin1Char(' '))));
        QCOMPARE(outcome.putBack, 3);
        QCOMPARE(EngineTest::treeOf(folder), m_before);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/.zivivode-journal")));
    }

    // A transaction that brings the whole game leaves a repair mark: nothing is put back, and the
    // mark outlives recovery and drop() until a repair clears it.
    void repairMarkIsKept()
    {
        {
            GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(keep(backup, &error), qPrintable(error));
            patch();
        }
        const QString folder = VantelSDK::UpdateJournal::folderOf(m_game);
        const QString mark = folder + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName);
        QVERIFY(ZivivodeTest::writeFile(mark, ""));
        const GameFolderBackup::Outcome outcome = GameFolderBackup::recover(m_game);
        QVERIFY(outcome.journalFound);
        QVERIFY(outcome.repairRequired);
        // No file failed to go back: the game needs a repair, not a list of files.
        QVERIFY(outcome.failures.isEmpty());
        QCOMPARE(outcome.putBack, 0);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 61"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QLatin1String(VantelSDK::UpdateJournal::RepairMarkName)});
        GameFolderBackup(m_game).drop();
        QVERIFY(QFileInfo::exists(mark));
        QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
    }
};

QTEST_GUILESS_MAIN(TestGameFolderBackup)
#include "tst_gamefolderbackup.moc"
