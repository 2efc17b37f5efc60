#include "os/heldfolder.h"

#include "testutils.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using VantelSDK::HeldFolder;

class TestHeldFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_moved;
    QString m_lure;
    int m_fd = -1;

    // Renames the game folder and puts a link to an empty folder in its place.
    bool swap() const { return QDir().rename(m_game, m_moved) && QFile::link(m_lure, m_game); }

    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        m_game = m_root->filePath(QStringLiteral("game"));
        m_moved = m_root->filePath(QStringLiteral("moved"));
        m_lure = m_root->filePath(QStringLiteral("lure"));
        QVERIFY(QDir().mkpath(m_game + QStringLiteral("/data")) && QDir().mkpath(m_lure));
        m_fd = ::open(QFile::encodeName(m_game).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(m_fd >= 0);
    }

    void cleanup()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        delete m_root;
        m_root = nullptr;
    }

    // Written through the held folder after its name was given to a link: the file lands in the
    // folder held, from this process and from a program it starts, and nothing where the link leads.
    void writesReachTheHeldFolder_data()
    {
        QTest::addColumn<bool>("child");
        QTest::newRow("this process") << false;
        QTest::newRow("a program it starts") << true;
    }

    void writesReachTheHeldFolder()
    {
        QFETCH(bool, child);
        HeldFolder held;
        held.hold(m_fd, m_game);
        const QString folder = held.below(m_game + QStringLiteral("/data/new"));
        QVERIFY(folder != m_game + QStringLiteral("/data/new"));
        QVERIFY(swap());
        if (child) {
            QProcess shell;
            shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("mkdir -p \"$0\" && printf x > \"$0/file\""), folder});
            QVERIFY(shell.waitForFinished(ZivivodeTest::EventTimeout));
            QCOMPARE(shell.exitCode(), 0);
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/file"), "x"));
        }
        QCOMPARE(ZivivodeTest::readFile(m_moved + QStringLiteral("/data/new/file")), QByteArray("x"));
        QCOMPARE(entries(m_lure), QStringList());
        // Its canonical form still leads through the descriptor; one through a link below it is refused.
        QCOMPARE(HeldFolder::canonical(folder + QStringLiteral("/./file")), folder + QStringLiteral("/file"));
        QVERIFY(QFile::link(m_lure, m_moved + QStringLiteral("/data/link")));
        QCOMPARE(HeldFolder::canonical(held.below(m_game + QStringLiteral("/data/link"))), QString());
        QCOMPARE(HeldFolder::canonical(m_game), QFileInfo(m_lure).canonicalFilePath());
    }

    // Texts name the folder as it was given, never its descriptor; paths outside it stay as they are,
    // and so does all once it is released.
    void pathsShownByTheFoldersName()
    {
        HeldFolder held;
        QVERIFY(!held.isHeld());
        QCOMPARE(held.below(m_game + QStringLiteral("/a")), m_game + QStringLiteral("/a"));
        held.hold(m_fd, m_game + QLatin1Char('/'));
        const QString inside = held.below(m_game + QStringLiteral("/data/a.pak"));
        QVERIFY(inside.startsWith(QStringLiteral("/proc/%1/fd/%2/").arg(::getpid()).arg(m_fd)));
        QCOMPARE(held.below(m_root->path() + QStringLiteral("/gamer/a")), m_root->path() + QStringLiteral("/gamer/a"));
        QCOMPARE(held.below(m_game), QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(m_fd));
        QCOMPARE(HeldFolder::shown(QStringLiteral("Can't write %1, nor %2").arg(inside, held.below(m_game))),
                 QStringLiteral("Can't write %1/data/a.pak, nor %1").arg(m_game));
        const QString otherFd = QStringLiteral("/proc/%1/fd/%2%3/x").arg(::getpid()).arg(m_fd).arg(7);
        QCOMPARE(HeldFolder::shown(otherFd), otherFd);
        held.release();
        QCOMPARE(HeldFolder::shown(inside), inside);
    }
};

QTEST_GUILESS_MAIN(TestHeldFolder)
#include "tst_heldfolder.moc"
