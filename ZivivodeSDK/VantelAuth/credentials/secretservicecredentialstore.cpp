/*
 * Makes blocking store calls out of asynchronous keychain jobs. read, write and remove each build
 * a job with makeJob and hand it to run, which spins an event loop, records the outcome with
 * setLastError and releases the job. write packs user name and secret into one JSON text, and read
 * unpacks it.
 */
#include "secretservicecredentialstore.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace VantelSDK {

namespace {

const QString ItemKey = QStringLiteral("credential");
const QString UserKey = QStringLiteral("user");
const QString SecretKey = QStringLiteral("secret");

// Not one of qtkeychain's codes: the job did not finish in time.
const int TimedOut = 1000;

template <typename Job>
Job *makeJob(const QString &target)
{
    auto *job = new Job(target);
    // A job that deleted itself on finishing would be gone before run reads its error and read
    // takes its text.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(ItemKey);
    return job;
}

} // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(int timeoutMs)
    : m_timeoutMs(timeoutMs)
{
}

bool SecretServiceCredentialStore::run(QKeychain::Job *job)
{
    bool finished = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
        finished = true;
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    job->start();
    timer.start(m_timeoutMs);
    // A job that finished inside start() has already called quit on a loop that was not running,
    // which has no effect; entering the loop then would wait for the whole time-out.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!finished) {
        // The job may still be waiting for the service: it releases itself when it ends.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        job->setAutoDelete(true);
        setLastError(TimedOut, QStringLiteral("The Secret Service did not answer within %1 ms").arg(m_timeoutMs));
        return false;
    }
    // Deferred, not immediate: read still takes the text from the job after run has returned.
    job->deleteLater();
    if (job->error() == QKeychain::NoError) {
        setLastError(0, QString());
        return true;
    }
    setLastError(job->error(), job->errorString(), job->error() == QKeychain::EntryNotFound);
    return false;
}

bool SecretServiceCredentialStore::read(const QString &target, CredentialRecord &record)
{
    record = CredentialRecord();
    auto *job = makeJob<QKeychain::ReadPasswordJob>(target);
    if (!run(job))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(job->textData().toUtf8());
    if (!document.isObject()) {
        // run has just recorded a success, so the error must be set here or a false result would
        // come with code 0.
        setLastError(QKeychain::OtherError, QStringLiteral("The saved credential is not in the expected form"));
        return false;
    }
    const QJsonObject item = document.object();
    record.target = target;
    record.userName = item.value(UserKey).toString();
    record.secret = item.value(SecretKey).toString();
    return true;
}

bool SecretServiceCredentialStore::write(const CredentialRecord &record)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(record.target);
    job->setTextData(QString::fromUtf8(
        QJsonDocument(QJsonObject{{UserKey, record.userName}, {SecretKey, record.secret}}).toJson(QJsonDocument::Compact)));
    return run(job);
}

bool SecretServiceCredentialStore::remove(const QString &target)
{
    return run(makeJob<QKeychain::DeletePasswordJob>(target));
}

} // namespace VantelSDK
