#include "logging/logsink.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::LogSink;

namespace {

qint64 g_now = 0;
qint64 fakeClock()
{
    return g_now;
}

qint64 localSecs(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::LocalTime).toSecsSinceEpoch();
}

// Writes `text` as one stamped line.
void writeLine(LogSink &sink, const QByteArray &text)
{
    QByteArray line = QByteArray(LogSink::kStampLength, ' ') + '\t' + text + '\n';
    sink.write(line.data(), std::size_t(line.size()));
}

} // namespace

class TestLogSink : public QObject
{
    Q_OBJECT

private slots:
    void stampAndDailyName_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0);
        QTest::newRow("afternoon") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
        QTest::newRow("last second of a century") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::LocalTime);
        QTest::newRow("far future") << QDateTime(QDate(2041, 11, 30), QTime(0, 0, 1), Qt::LocalTime);
    }

    // The stamp is Qt's ISO date of the local time; the daily name is its "dd.MM.yy.txt".
    void stampAndDailyName()
    {
        QFETCH(QDateTime, time);
        char stamp[LogSink::kStampLength];
        LogSink::formatStamp(time.toSecsSinceEpoch(), stamp);
        QCOMPARE(QString::fromLatin1(stamp, LogSink::kStampLength), time.toLocalTime().toString(Qt::ISODate));
        QCOMPARE(LogSink::dailyFileName(time.toSecsSinceEpoch()),
                 time.toLocalTime().toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(".txt"));
    }

    // The first line after midnight closes the old day's file; later lines go to the new day's
    // file, appended to what it already held.
    void dailyFileFollowsMidnight()
    {
        const QDate day(2024, 3, 5);
        const QString folder = QStringLiteral("daily");
        QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/06.03.24.txt"), "existing\n"));

        g_now = localSecs(day, QTime(23, 59, 59));
        LogSink sink(folder, QString(), LogSink::Mode::Daily, fakeClock);
        QVERIFY(sink.isOpen());
        QCOMPARE(sink.fileName(), QStringLiteral("05.03.24.txt"));
        writeLine(sink, "before midnight");
        g_now = localSecs(day.addDays(1), QTime(0, 0, 0));
        writeLine(sink, "first after midnight");
        QCOMPARE(sink.fileName(), QStringLiteral("06.03.24.txt"));
        g_now += 5;
        writeLine(sink, "second after midnight");

        QCOMPARE(ZivivodeTest::readFile(folder + QStringLiteral("/05.03.24.txt")),
                 QByteArray("2024-03-05T23:59:59\tbefore midnight\n"
                            "2024-03-06T00:00:00\tfirst after midnight\n"));
        QCOMPARE(ZivivodeTest::readFile(folder + QStringLiteral("/06.03.24.txt")),
                 QByteArray("existing\n2024-03-06T00:00:05\tsecond after midnight\n"));
    }

    // A running process holds its file: a second sink on it appends instead of emptying it, and
    // the two never overwrite each other's lines. Once both are gone, the next one empties it.
    void truncationOnlyWhenNobodyHoldsTheFile()
    {
        const QString folder = QStringLiteral("shared");
        const QString path = folder + QStringLiteral("/zivivode_log.txt");
        QVERIFY(ZivivodeTest::writeFile(path, "previous run\n"));
        g_now = localSecs(QDate(2024, 1, 2), QTime(3, 4, 5));
        {
            LogSink first(folder, QStringLiteral("zivivode_log.txt"), LogSink::Mode::Truncate, fakeClock);
            QVERIFY(first.isOpen());
            QVERIFY(!first.sharesFileWithAnotherProcess());
            QCOMPARE(QFileInfo(path).size(), 0);
            writeLine(first, "first 1");
            {
                LogSink second(folder, QStringLiteral("zivivode_log.txt"), LogSink::Mode::Truncate, fakeClock);
                QVERIFY(second.sharesFileWithAnotherProcess());
                writeLine(second, "second 1");
                writeLine(first, "first 2");
                writeLine(second, "second 2");
            }
            writeLine(first, "first 3");
            QCOMPARE(ZivivodeTest::readFile(path),
                     QByteArray("2024-01-02T03:04:05\tfirst 1\n2024-01-02T03:04:05\tsecond 1\n"
                                "2024-01-02T03:04:05\tfirst 2\n2024-01-02T03:04:05\tsecond 2\n"
                                "2024-01-02T03:04:05\tfirst 3\n"));
        }
        LogSink next(folder, QStringLiteral("zivivode_log.txt"), LogSink::Mode::Truncate, fakeClock);
        QVERIFY(!next.sharesFileWithAnotherProcess());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // A file that reaches its cap becomes its previous part, replacing the older one; the sink goes
    // on in a new file of its name, which a later start of the same kind still finds and locks.
    void cappedFileIsCutIntoTwoParts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("previousName");
        QTest::newRow("launcher file") << int(LogSink::Mode::Truncate) << QStringLiteral("zivivode_log.txt")
                                       << QStringLiteral("zivivode_log.1.txt");
        QTest::newRow("daily file") << int(LogSink::Mode::Daily) << QStringLiteral("05.03.24.txt")
                                    << QStringLiteral("05.03.24.1.txt");
    }

    void cappedFileIsCutIntoTwoParts()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, previousName);
        const QString folder = QStringLiteral("capped-%1").arg(mode);
        g_now = localSecs(QDate(2024, 3, 5), QTime(10, 0, 0));
        // Lines of 19 + 1 + 9 + 1 = 30 bytes; a cap of 100 bytes cuts after every fourth line.
        LogSink sink(folder, mode == int(LogSink::Mode::Daily) ? QString() : name, LogSink::Mode(mode), fakeClock);
        int rotations = 0;
        sink.setMaxFileSize(100, [&rotations] { ++rotations; });
        for (int i = 0; i < 10; ++i)
            writeLine(sink, QByteArray("line ") + QByteArray::number(i).rightJustified(4, '0'));
        QCOMPARE(rotations, 2);
        QCOMPARE(sink.fileName(), name);
        QCOMPARE(ZivivodeTest::readFile(folder + QLatin1Char('/') + previousName),
                 QByteArray("2024-03-05T10:00:00\tline 0004\n2024-03-05T10:00:00\tline 0005\n"
                            "2024-03-05T10:00:00\tline 0006\n2024-03-05T10:00:00\tline 0007\n"));
        QCOMPARE(ZivivodeTest::readFile(folder + QLatin1Char('/') + name),
                 QByteArray("2024-03-05T10:00:00\tline 0008\n2024-03-05T10:00:00\tline 0009\n"));
        if (mode == int(LogSink::Mode::Truncate)) {
            LogSink second(folder, name, LogSink::Mode::Truncate, fakeClock);
            QVERIFY(second.sharesFileWithAnotherProcess());
        }
    }

    // A folder that cannot be made leaves the sink failed; writing to it is harmless.
    void unopenableFileLosesLinesQuietly()
    {
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("blocker"), "a file where the folder should be"));
        LogSink sink(QStringLiteral("blocker/logs"), QStringLiteral("zivivode_log.txt"), LogSink::Mode::Truncate);
        QVERIFY(!sink.isOpen());
        writeLine(sink, "lost");
        QCOMPARE(ZivivodeTest::readFile(QStringLiteral("blocker")), QByteArray("a file where the folder should be"));
    }
};

QTEST_GUILESS_MAIN(TestLogSink)
#include "tst_logsink.moc"
