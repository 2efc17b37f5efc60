/*
 * Keeps one copy of the process environment and hands it to programs started later. record fills
 * it once, and environment falls back to the current one until then; a mutex guards both the flag
 * and the copy, so calls may come from different threads.
 */
#include "os/startenvironment.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>

namespace VantelSDK {

namespace {

struct Record
{
    QMutex mutex;
    bool recorded = false;
    QProcessEnvironment environment;
};

Record &record()
{
    // Built on first use, which C++ does once even when threads race.
    static Record value;
    return value;
}

} // namespace

void StartEnvironment::record()
{
    Record &r = VantelSDK::record();
    QMutexLocker lock(&r.mutex);
    if (r.recorded)
        return;
    r.environment = QProcessEnvironment::systemEnvironment();
    r.recorded = true;
}

bool StartEnvironment::isRecorded()
{
    Record &r = VantelSDK::record();
    QMutexLocker lock(&r.mutex);
    return r.recorded;
}

QProcessEnvironment StartEnvironment::environment()
{
    Record &r = VantelSDK::record();
    QMutexLocker lock(&r.mutex);
    return r.recorded ? r.environment : QProcessEnvironment::systemEnvironment();
}

void StartEnvironment::applyTo(QProcess &process)
{
    process.setProcessEnvironment(environment());
}

void StartEnvironment::reset()
{
    Record &r = VantelSDK::record();
    QMutexLocker lock(&r.mutex);
    r.recorded = false;
    r.environment = QProcessEnvironment();
}

} // namespace VantelSDK
