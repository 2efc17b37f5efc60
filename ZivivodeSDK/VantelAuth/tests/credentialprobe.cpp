// credentialprobe: the credential helpers in a process of their own.
//
//   credentialprobe read <target>                 prints "result <json {found, user, secret}>"
//   credentialprobe write <target> <user> <secret> prints "result true|false"
//   credentialprobe delete <target>               prints "result true|false"
//   credentialprobe queue-write <target> <user> <secret>
//       writes through the credential queue while the main thread's event loop runs: prints
//       "call_ms <ms>" (how long the call held the main thread), "nested 0|1" (whether an event ran
//       inside the call), "max_gap_ms <ms>" (the longest the event loop stood still while waiting)
//       and "result true|false"
//   credentialprobe held-end <target> <user> <secret>
//       holds the credential queue (as the launcher does until its first window), asks it for a
//       read and then a write of <target>, and ends without releasing it, the queue ended before
//       the application object goes, as the launcher ends it: prints "result asked"
//
// Each run also prints "elapsed <ms>", the time the call took, and "within_limit 0|1" and
// "within_twice_limit 0|1": whether it ended while a wait of the store's time limit, or of twice
// that, started beside it was still pending (a measure of this machine's pace during the call).

#include "credentials/credentialqueue.h"
#include "credentials/credentials.h"
#include "credentials/secretservicecredentialstore.h"
#include "testutils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const auto credentialsEnd = qScopeGuard(&VantelSDK::CredentialQueue::end);
    const QStringList arguments = application.arguments();
    QTextStream out(stdout);
    if (arguments.size() < 3)
        return 2;
    const QString command = arguments.at(1);
    const QString target = arguments.at(2);
    // A direct call waits for the service on this thread's timers: it ends before these fire when
    // it keeps to its limit (or does not wait at all).
    const ZivivodeTest::LoopTimeout limit(VantelSDK::SecretServiceCredentialStore::DefaultTimeoutMs);
    const ZivivodeTest::LoopTimeout twiceLimit(2 * VantelSDK::SecretServiceCredentialStore::DefaultTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    QString result;
    if (command == QLatin1String("read")) {
        const VantelSDK::CredentialRecord record = VantelSDK::readCredential(target);
        const QJsonObject object{{QStringLiteral("found"), !record.target.isEmpty()},
                                 {QStringLiteral("user"), record.userName},
                                 {QStringLiteral("secret"), record.secret}};
        result = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    } else if (command == QLatin1String("write") && arguments.size() == 5) {
        result = VantelSDK::writeCredential(target, arguments.at(3), arguments.at(4)) ? QStringLiteral("true") : QStringLiteral("false");
    } else if (command == QLatin1String("queue-write") && arguments.size() == 5) {
        bool eventRan = false;
        QTimer::singleShot(0, &application, [&eventRan] { eventRan = true; });
        QEventLoop loop;
        bool ok = false;
        bool done = false;
        bool laterEventRan = false;
        bool laterEventBeforeDone = false;
        QElapsedTimer call;
        call.start();
        VantelSDK::CredentialQueue::instance()->write({target, arguments.at(3), arguments.at(4)}, &loop,
                                                      [&](const VantelSDK::CredentialQueue::Result &written) {
                                                          ok = written.ok;
                                                          done = true;
                                                          laterEventBeforeDone = laterEventRan;
                                                          loop.quit();
                                                      });
        out << "call_ms " << call.elapsed() << '\n' << "nested " << (eventRan ? 1 : 0) << '\n';
        // The order of events: the call returned before the write was done, and an event that
        // came after the call was handled while the write still waited.
        out << "done_at_return " << (done ? 1 : 0) << '\n';
        QTimer::singleShot(0, &loop, [&laterEventRan] { laterEventRan = true; });
        // The event loop ticks every 10 ms while the write is under way.
        QElapsedTimer sinceTick;
        sinceTick.start();
        qint64 maxGap = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] { maxGap = qMax(maxGap, sinceTick.restart()); });
        ticker.start(10);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        out << "max_gap_ms " << maxGap << '\n' << "event_before_done " << (laterEventBeforeDone ? 1 : 0) << '\n';
        result = ok ? QStringLiteral("true") : QStringLiteral("false");
    } else if (command == QLatin1String("held-end") && arguments.size() == 5) {
        VantelSDK::CredentialQueue *queue = VantelSDK::CredentialQueue::instance();
        queue->hold();
        queue->read(target, nullptr, {});
        queue->write({target, arguments.at(3), arguments.at(4)});
        result = QStringLiteral("asked");
    } else if (command == QLatin1String("delete")) {
        result = VantelSDK::deleteCredential(target) ? QStringLiteral("true") : QStringLiteral("false");
    } else {
        return 2;
    }
    const bool withinLimit = limit.pending();
    const bool withinTwiceLimit = twiceLimit.pending();
    out << "elapsed " << clock.elapsed() << '\n' << "within_limit " << (withinLimit ? 1 : 0) << '\n'
        << "within_twice_limit " << (withinTwiceLimit ? 1 : 0) << '\n' << "result " << result << '\n';
    return 0;
}
