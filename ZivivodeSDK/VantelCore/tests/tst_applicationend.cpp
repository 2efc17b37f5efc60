#include "testutils.h"

#include <QTcpServer>
#include <QtTest>

namespace {

// A log of 8 MiB, large enough that its copy and its upload take a while.
QString largeLog()
{
    const QString path = QStringLiteral("logs/large.txt");
    if (QFileInfo(path).size() == 8 << 20)
        return path;
    QDir().mkpath(QStringLiteral("logs"));
    const QByteArray line = QByteArray(127, 'x') + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 0; i < (8 << 20) / line.size(); ++i)
        file.write(line);
    return file.error() == QFile::NoError ? path : QString();
}

bool startProbe(QProcess &probe, const QString &work, const QString &mode, quint16 port)
{
    QDir().mkpath(QStringLiteral("copies"));
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/endprobe"),
                {work, mode, QString::number(port), largeLog(), QStringLiteral("copies")});
    return probe.waitForStarted();
}

} // namespace

// Objects that are never deleted, as the launcher's process-wide ones, with network work under
// way while the program ends (endprobe.cpp). The servers take the requests and never answer.
class TestApplicationEnd : public QObject
{
    Q_OBJECT

private slots:
    // The program ends cleanly, the work ends with the application and none of its threads
    // outlives the application object, over and over; an upload leaves no copy behind.
    void workEndsWithTheApplication_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("runs");
        QTest::newRow("log upload, main returns at once") << "upload" << "at-once" << 12;
        QTest::newRow("log upload, application destroyed") << "upload" << "destroy" << 12;
        QTest::newRow("log upload, event loop quits") << "upload" << "quit" << 12;
        QTest::newRow("error report, application destroyed") << "report" << "destroy" << 4;
        QTest::newRow("error report, event loop quits") << "report" << "quit" << 4;
        QTest::newRow("request, application destroyed") << "request" << "destroy" << 4;
        QTest::newRow("request, event loop quits") << "request" << "quit" << 4;
        // Sent by the clean-up after the event loop: ended when the application's destructor begins.
        QTest::newRow("error report after the event loop") << "report" << "after-quit" << 4;
        QTest::newRow("request after the event loop") << "request" << "after-quit" << 4;
    }

    void workEndsWithTheApplication()
    {
        QFETCH(QString, work);
        QFETCH(QString, mode);
        QFETCH(int, runs);
        for (int run = 0; run < runs; ++run) {
            QTcpServer server;
            QVERIFY(server.listen(QHostAddress::LocalHost));
            QProcess probe;
            QVERIFY(startProbe(probe, work, mode, server.serverPort()));
            if (mode != QLatin1String("at-once")) {
                QVERIFY(server.waitForNewConnection(ZivivodeTest::EventTimeout));
                probe.write("end\n");
            }
            QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
            const QByteArray out = probe.readAllStandardOutput();
            QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(QString::fromLocal8Bit(probe.readAllStandardError()))));
            QVERIFY2(out.startsWith("threads after the application: "), out.constData());
            const QStringList threads = QString::fromUtf8(out).section(QLatin1Char(':'), 1).trimmed().split(QLatin1Char(','));
            for (const char *name : {"LogsCollector", "QNetworkAccessM", "endprobe"})
                QVERIFY2(!threads.contains(QLatin1String(name)), out.constData());
            QCOMPARE(QDir(QStringLiteral("copies")).entryList(QDir::Files), QStringList());
        }
    }

    // A request sent again as the application ends (its connection dropped) needs the
    // application's thread while that thread waits for the network thread to end: the end takes
    // less time than the run before it, over and over.
    void endDoesNotWaitForTheNetworkThread()
    {
        for (int run = 0; run < 6; ++run) {
            QProcess probe;
            probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/endprobe"), {QStringLiteral("server-gone")});
            QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
            QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
            QCOMPARE(probe.exitCode(), 0);
            const QByteArray out = probe.readAllStandardOutput().trimmed();
            const QList<QByteArray> words = out.split(' ');
            QVERIFY2(words.size() == 4 && words.at(0) == "ran" && words.at(2) == "ended", out.constData());
            QVERIFY2(words.at(3).toLongLong() < words.at(1).toLongLong(),
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(QString::fromUtf8(out))));
        }
    }

    // An upload asked for once the application has begun to end does nothing: no copy, no request.
    void uploadAskedForAtTheEndIsDropped()
    {
        QTcpServer storage;
        QVERIFY(storage.listen(QHostAddress::LocalHost));
        QProcess probe;
        QVERIFY(startProbe(probe, QStringLiteral("upload"), QStringLiteral("after-end"), storage.serverPort()));
        QVERIFY(probe.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        const QByteArray errors = probe.readAllStandardError();
        QVERIFY2(errors.contains("The application is ending: the log is not uploaded"), errors.constData());
        QVERIFY(probe.readAllStandardOutput().startsWith("threads after the application: "));
        QVERIFY(!storage.waitForNewConnection(0));
        QCOMPARE(QDir(QStringLiteral("copies")).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestApplicationEnd)
#include "tst_applicationend.moc"
