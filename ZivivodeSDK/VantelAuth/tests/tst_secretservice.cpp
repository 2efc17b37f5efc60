// The credential helpers over a real Secret Service: the test runs on a private session bus with
// its own unlocked gnome-keyring (label "keyring").

#include "credentials/credentials.h"
#include "credentials/nativesecurejsonobjectstorage.h"
#include "credentials/secretservicecredentialstore.h"

#include "logcapture.h"

#include <qt5keychain/keychain.h>

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using namespace VantelSDK;

namespace {

const QString Probe = QStringLiteral(CREDENTIAL_PROBE);
const QString Password = QStringLiteral("p\u00e4ssw\u00f6rd\u2713");

struct ProbeRun
{
    bool ran = false;
    QString result;
    qint64 elapsedMs = -1;
    QString errorOutput;
    QMap<QString, qint64> figures; // the other "<name> <number>" lines
};

ProbeRun runProbe(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    ProbeRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Probe, arguments);
    if (!process.waitForFinished(ZivivodeTest::EventTimeout) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return run;
    run.ran = true;
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("result ")))
            run.result = line.mid(7);
        else if (line.startsWith(QLatin1String("elapsed ")))
            run.elapsedMs = line.mid(8).toLongLong();
        else if (line.count(QLatin1Char(' ')) == 1)
            run.figures.insert(line.section(QLatin1Char(' '), 0, 0), line.section(QLatin1Char(' '), 1).toLongLong());
    }
    return run;
}

// Writes a raw item as another program could have left it.
bool writeRawItem(const QString &target, const QString &text)
{
    QKeychain::WritePasswordJob job(target);
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("credential"));
    job.setTextData(text);
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    return (finished.count() > 0 || finished.wait(ZivivodeTest::EventTimeout)) && job.error() == QKeychain::NoError;
}

} // namespace

class TestSecretService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run through isolated-run --keyring");
    }

    // A password outside ASCII written by one process reads back whole in another, and a removal
    // in one is seen by the other.
    void roundTripAcrossProcesses()
    {
        const QString target = QStringLiteral("VantelZivivode_1001/Account");
        const ProbeRun written = runProbe({QStringLiteral("write"), target, QStringLiteral("demo@example.test"), Password});
        QVERIFY(written.ran);
        QCOMPARE(written.result, QStringLiteral("true"));

        const CredentialRecord record = readCredential(target);
        QCOMPARE(record.target, target);
        QCOMPARE(record.userName, QStringLiteral("demo@example.test"));
        QCOMPARE(record.secret, Password);

        QVERIFY(writeCredential(target, QStringLiteral("other@example.test"), QStringLiteral("second")));
        const ProbeRun read = runProbe({QStringLiteral("read"), target});
        QVERIFY(read.ran);
        const QJsonObject seen = QJsonDocument::fromJson(read.result.toUtf8()).object();
        QCOMPARE(seen.value(QStringLiteral("user")).toString(), QStringLiteral("other@example.test"));
        QCOMPARE(seen.value(QStringLiteral("secret")).toString(), QStringLiteral("second"));

        QVERIFY(deleteCredential(target));
        const ProbeRun gone = runProbe({QStringLiteral("read"), target});
        QCOMPARE(QJsonDocument::fromJson(gone.result.toUtf8()).object().value(QStringLiteral("found")).toBool(), false);
    }

    // A write asked for while the queue is held (before the launcher's first window) is made when
    // the program ends instead, while the store still works; a read held with it is dropped.
    void heldWriteMadeAtTheEnd()
    {
        const QString target = QStringLiteral("VantelZivivode_77/Account");
        const ProbeRun ended = runProbe({QStringLiteral("held-end"), target, QStringLiteral("end@example.test"), Password});
        QVERIFY(ended.ran);
        QCOMPARE(ended.result, QStringLiteral("asked"));
        QVERIFY2(!ended.errorOutput.contains(QLatin1String("credentials")), qPrintable(ended.errorOutput));
        const CredentialRecord record = readCredential(target);
        QCOMPARE(record.userName, QStringLiteral("end@example.test"));
        QCOMPARE(record.secret, Password);
        QVERIFY(deleteCredential(target));
    }

    void missingTargetIsSilent()
    {
        ZivivodeTest::LogCapture log;
        const CredentialRecord record = readCredential(QStringLiteral("VantelZivivode_404/Account"));
        QCOMPARE(record.target, QString());
        QCOMPARE(record.userName, QString());
        QCOMPARE(record.secret, QString());
        deleteCredential(QStringLiteral("VantelZivivode_404/Account"));
        QVERIFY2(log.linesContaining(QStringLiteral("credentials")).isEmpty(), qPrintable(log.lines().join('\n')));
    }

    void jsonStorage()
    {
        NativeSecureJsonObjectStorage storage(QStringLiteral("VantelZivivode_1001/AccountSession"));
        const QJsonObject state{{QStringLiteral("type"), QStringLiteral("OAuth2")},
                                {QStringLiteral("provider"), QStringLiteral("google")},
                                {QStringLiteral("state"), QJsonObject{{QStringLiteral("refresh_token"), Password}}}};
        QVERIFY(storage.save(state));
        QCOMPARE(storage.read(), state);
        // Kept as indented JSON with an empty user name.
        const CredentialRecord record = readCredential(QStringLiteral("VantelZivivode_1001/AccountSession"));
        QCOMPARE(record.userName, QString());
        QCOMPARE(record.secret, QString::fromUtf8(QJsonDocument(state).toJson(QJsonDocument::Indented)));
        storage.remove();
        QCOMPARE(storage.read(), QJsonObject());
    }

    // Items that are not what the helpers write read as nothing.
    void foreignItemsReadEmpty_data()
    {
        QTest::addColumn<QString>("itemText");
        QTest::newRow("not JSON") << QStringLiteral("hunter2");
        QTest::newRow("JSON array") << QStringLiteral("[\"user\", \"secret\"]");
        QTest::newRow("empty") << QString();
    }

    void foreignItemsReadEmpty()
    {
        QFETCH(QString, itemText);
        const QString target = QStringLiteral("VantelZivivode_7/Account");
        QVERIFY(writeRawItem(target, itemText));
        const CredentialRecord record = readCredential(target);
        QCOMPARE(record.userName, QString());
        QCOMPARE(record.secret, QString());
        QCOMPARE(NativeSecureJsonObjectStorage(target).read(), QJsonObject());
        QVERIFY(deleteCredential(target));
    }

    // Without a session bus the Secret Service is not available: nothing read, a write fails with
    // its two warnings, all well within the time limit of a call.
    void noSessionBus()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const QString target = QStringLiteral("VantelZivivode_1001/Account");

        const ProbeRun write = runProbe({QStringLiteral("write"), target, QStringLiteral("u"), Password}, environment);
        QVERIFY(write.ran);
        QCOMPARE(write.result, QStringLiteral("false"));
        QCOMPARE(write.figures.value(QStringLiteral("within_limit"), -1), 1);
        QVERIFY2(write.errorOutput.contains(QStringLiteral("Error while saving credentials: code ")), qPrintable(write.errorOutput));
        QVERIFY(!write.errorOutput.contains(Password));

        const ProbeRun read = runProbe({QStringLiteral("read"), target}, environment);
        QVERIFY(read.ran);
        QCOMPARE(QJsonDocument::fromJson(read.result.toUtf8()).object().value(QStringLiteral("found")).toBool(), false);
        QCOMPARE(read.figures.value(QStringLiteral("within_limit"), -1), 1);
    }

    // The launcher's calls go through the credential queue: on this Secret Service a write through
    // it round-trips like a direct one, and with a Secret Service that never answers the caller's
    // thread is not held up at all while the write waits out its time limit elsewhere.
    void queueNeverHoldsTheCaller_data()
    {
        QTest::addColumn<bool>("answering");
        QTest::newRow("this keyring") << true;
        QTest::newRow("a Secret Service that never answers") << false;
    }

    void queueNeverHoldsTheCaller()
    {
        QFETCH(bool, answering);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QTcpServer silent;
        if (!answering) {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                               QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(silent.serverPort()));
        }
        const QString target = QStringLiteral("VantelZivivode_1001/Account");
        const ProbeRun run = runProbe({QStringLiteral("queue-write"), target, QStringLiteral("demo@example.test"), Password}, environment);
        QVERIFY2(run.ran, qPrintable(run.errorOutput));
        QCOMPARE(run.result, answering ? QStringLiteral("true") : QStringLiteral("false"));
        // The call runs no event loop inside, and holds this thread for none of the write: with a
        // Secret Service that never answers, the write waits for an answer elsewhere, the call
        // returns before it is done, and the event loop handles what comes meanwhile.
        const qint64 callMs = run.figures.value(QStringLiteral("call_ms"), -1);
        const qint64 maxGapMs = run.figures.value(QStringLiteral("max_gap_ms"), -1);
        QVERIFY(callMs >= 0 && maxGapMs >= 0);
        QCOMPARE(run.figures.value(QStringLiteral("nested"), -1), 0);
        if (!answering) {
            QVERIFY2(run.figures.value(QStringLiteral("done_at_return"), -1) == 0 && run.figures.value(QStringLiteral("event_before_done"), -1) == 1,
                     qPrintable(QStringLiteral("call %1 ms, event loop still for %2 ms, write %3 ms").arg(callMs).arg(maxGapMs).arg(run.elapsedMs)));
        }
        if (answering) {
            const CredentialRecord record = readCredential(target);
            QCOMPARE(record.userName, QStringLiteral("demo@example.test"));
            QCOMPARE(record.secret, Password);
            QVERIFY(deleteCredential(target));
        } else {
            QVERIFY(run.errorOutput.contains(QStringLiteral("Error while saving credentials: code ")));
            QVERIFY(!run.errorOutput.contains(Password));
        }
    }

    // A Secret Service that never answers: the call gives up after its time limit.
    void unansweredCallEndsInTime()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A bus address where something accepts connections but never speaks.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("tcp:host=127.0.0.1,port=%1").arg(silent.serverPort()));
        QElapsedTimer clock;
        clock.start();
        const ProbeRun read = runProbe({QStringLiteral("read"), QStringLiteral("VantelZivivode_1001/Account")}, environment);
        QVERIFY(read.ran);
        QCOMPARE(QJsonDocument::fromJson(read.result.toUtf8()).object().value(QStringLiteral("found")).toBool(), false);
        // Its limit once, not twice or for good.
        QVERIFY2(read.figures.value(QStringLiteral("within_twice_limit"), -1) == 1, qPrintable(QString::number(read.elapsedMs)));
    }
};

QTEST_GUILESS_MAIN(TestSecretService)

#include "tst_secretservice.moc"
