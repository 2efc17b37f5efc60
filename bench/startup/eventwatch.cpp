// A library to preload into the launcher (LD_PRELOAD) to see what wakes its GUI thread: once the
// file EVENTWATCH_FILE.start exists, every timer event, queued call, socket notification, deferred
// delete, update request and custom event delivered on that thread is written to EVENTWATCH_FILE,
//     <seconds since the epoch> <event> <receiver's class(object name)> [interval of a QTimer] <- <parents>
// one line each, at once. Summed by kind (cut off the time and the timer id) it tells which timers
// and objects an idle window keeps waking for. The launcher's children do not inherit the preload.

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

namespace {

FILE *output = nullptr;
char startFile[4096];

double epochSeconds()
{
    timespec time;
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Before main, while only one thread runs: children start without the preload.
__attribute__((constructor)) void prepare()
{
    const char *file = std::getenv("EVENTWATCH_FILE");
    if (file && *file) {
        output = std::fopen(file, "w");
        std::snprintf(startFile, sizeof startFile, "%s.start", file);
    }
    unsetenv("LD_PRELOAD");
    unsetenv("EVENTWATCH_FILE");
}

QString describe(const QObject *object)
{
    QString text = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        text += QLatin1Char('(') + object->objectName() + QLatin1Char(')');
    if (const auto *timer = qobject_cast<const QTimer *>(object))
        text += QStringLiteral(" interval=%1%2").arg(timer->interval()).arg(timer->isSingleShot() ? " single" : "");
    int depth = 0;
    for (const QObject *parent = object->parent(); parent && depth < 4; parent = parent->parent(), ++depth) {
        text += QStringLiteral(" <- ") + QString::fromLatin1(parent->metaObject()->className());
        if (!parent->objectName().isEmpty())
            text += QLatin1Char('(') + parent->objectName() + QLatin1Char(')');
    }
    return text;
}

class EventWatch : public QObject
{
public:
    explicit EventWatch(QObject *parent)
        : QObject(parent)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (QThread::currentThread() != thread())
            return false;
        if (!m_started) {
            struct stat info;
            if (stat(startFile, &info) != 0)
                return false;
            m_started = true;
        }
        const int type = event->type();
        if (type == QEvent::Timer) {
            std::fprintf(output, "%.3f timer id=%d %s\n", epochSeconds(), static_cast<QTimerEvent *>(event)->timerId(),
                         qPrintable(describe(object)));
        } else if (type == QEvent::MetaCall || type == QEvent::SockAct || type == QEvent::DeferredDelete
                   || type == QEvent::UpdateRequest || type == QEvent::UpdateLater || type == QEvent::Expose
                   || type >= QEvent::User) {
            std::fprintf(output, "%.3f event=%d %s\n", epochSeconds(), type, qPrintable(describe(object)));
        } else {
            return false;
        }
        std::fflush(output);
        return false;
    }

private:
    bool m_started = false;
};

void start()
{
    if (output)
        new EventWatch(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
