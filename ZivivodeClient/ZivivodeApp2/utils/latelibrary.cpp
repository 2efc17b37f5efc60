#include "utils/latelibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcLateLibrary, "LateLibrary")

namespace {

QMutex openersMutex;
QList<QThread *> openers;

// Called as the application goes (QCoreApplication's destructor), before its objects do.
void waitForOpeners()
{
    const QList<QThread *> threads = [] {
        QMutexLocker locker(&openersMutex);
        return std::exchange(openers, {});
    }();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
}

} // namespace

void LateLibrary::openInBackground(std::function<void()> open)
{
    QThread *thread = QThread::create(std::move(open));
    thread->setObjectName(QStringLiteral("Late libraries"));
    {
        QMutexLocker locker(&openersMutex);
        if (openers.isEmpty())
            qAddPostRoutine(waitForOpeners);
        openers.append(thread);
    }
    thread->start();
}

LateLibrary::LateLibrary(const char *fileName, const char *entryPoint, const char *what)
    : m_fileName(fileName)
    , m_entryPoint(entryPoint)
    , m_what(what)
{
}

QString LateLibrary::path() const
{
    // Beside this library, wherever the program or a test loaded it from.
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void *>(&lcLateLibrary), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QLatin1Char('/') + QLatin1String(m_fileName);
}

void *LateLibrary::object()
{
    QMutexLocker locker(&m_mutex);
    if (m_object || !m_failure.isEmpty())
        return m_object;
    QElapsedTimer clock;
    clock.start();
    QLibrary library(path());
    using Entry = void *(*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(m_entryPoint));
    if (!entry) {
        m_failure = library.errorString();
        qCCritical(lcLateLibrary).noquote() << "Cannot open the" << m_what << library.fileName() << ':' << m_failure;
        return nullptr;
    }
    // Never unloaded: the QLibrary going out of scope leaves the library open.
    m_object = entry();
    QString what = QString::fromLatin1(m_what);
    what[0] = what[0].toUpper();
    const bool guiThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    qCInfo(lcLateLibrary).noquote() << what << "open:" << library.fileName()
                                    << QStringLiteral("(%1 ms, %2)").arg(clock.elapsed())
                                           .arg(guiThread ? QStringLiteral("on the GUI thread") : QStringLiteral("in the background"));
    return m_object;
}

bool LateLibrary::isOpen()
{
    QMutexLocker locker(&m_mutex);
    return m_object != nullptr;
}

QString LateLibrary::errorString()
{
    QMutexLocker locker(&m_mutex);
    return m_failure;
}
