#include "app/launcherend.h"

#include "app/quitsignalwatcher.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <utility>

LauncherEnd *LauncherEnd::instance()
{
    static LauncherEnd *const end = [] {
        auto *made = new LauncherEnd;
        // Its connections to the application and to contexts run on the GUI thread, whichever
        // thread asked first.
        if (QCoreApplication *application = QCoreApplication::instance())
            made->moveToThread(application->thread());
        return made;
    }();
    return end;
}

LauncherEnd::LauncherEnd(QObject *parent)
    : QObject(parent)
{
}

LauncherEnd::~LauncherEnd() = default;

void LauncherEnd::watch(QCoreApplication *application)
{
    connect(application, &QCoreApplication::aboutToQuit, this, [this] { begin(Cause::ApplicationQuit); });
    // The application then quits at its next turn; work queued meanwhile must not start.
    if (auto *gui = qobject_cast<QGuiApplication *>(application)) {
        connect(gui, &QGuiApplication::lastWindowClosed, this, [this] {
            if (QGuiApplication::quitOnLastWindowClosed())
                begin(Cause::LastWindowClosed);
        });
    }
}

void LauncherEnd::quit()
{
    instance()->begin(Cause::ApplicationQuit);
    QCoreApplication::quit();
}

bool LauncherEnd::begun() const
{
    return m_begun.load() || QuitSignalWatcher::hasQuitRequest();
}

bool LauncherEnd::beginIfBegun()
{
    if (!begun())
        return false;
    begin(Cause::Signal);
    return true;
}

void LauncherEnd::begin(Cause cause)
{
    if (m_ended)
        return;
    m_ended = true;
    m_begun = true;
    for (const QMetaObject::Connection &connection : qAsConst(m_contexts))
        disconnect(connection);
    m_contexts.clear();
    const QHash<quint64, Piece> waiting = std::exchange(m_waiting, {});
    const QVector<Piece> stops = std::exchange(m_stops, {});

    QString line = QStringLiteral("Quit requested ");
    switch (cause) {
    case Cause::Signal:
        line += QStringLiteral("by signal %1").arg(QuitSignalWatcher::requestSignal());
        break;
    case Cause::LastWindowClosed:
        line += QStringLiteral("by closing the last window");
        break;
    case Cause::ApplicationQuit:
        line += QStringLiteral("by the application");
        break;
    }
    const auto alive = [](const Piece &piece) { return !piece.hasContext || piece.context; };
    // Each name once, with the number of its pieces when there are several.
    const auto names = [&alive](const auto &pieces) {
        QMap<QByteArray, int> counts;
        for (const Piece &piece : pieces) {
            if (alive(piece))
                ++counts[piece.what];
        }
        QStringList list;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            list << QString::fromLatin1(it.key())
                    + (it.value() > 1 ? QStringLiteral(" (%1)").arg(it.value()) : QString());
        return list.join(QStringLiteral(", "));
    };
    const QString dropped = names(waiting);
    const QString stopped = names(stops);
    if (!dropped.isEmpty())
        line += QStringLiteral("; dropped: ") + dropped;
    if (!stopped.isEmpty())
        line += QStringLiteral("; stopped: ") + stopped;
    qCInfo(lcMain).noquote() << line;

    for (const Piece &piece : stops) {
        if (alive(piece))
            piece.work();
    }
}

std::function<void()> LauncherEnd::later(QObject *context, const char *what, std::function<void()> work)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (beginIfBegun()) {
        qCInfo(lcMain) << "Dropped, the launcher is ending:" << what;
        return [] {};
    }
    const quint64 id = ++m_nextId;
    watchContext(context);
    m_waiting.insert(id, Piece{context, context, context != nullptr, what, std::move(work)});
    return [self = QPointer<LauncherEnd>(this), id] {
        if (self)
            self->run(id);
    };
}

void LauncherEnd::run(quint64 id)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (beginIfBegun())
        return;
    const Piece piece = m_waiting.take(id);
    if (piece.work && (!piece.hasContext || piece.context))
        piece.work();
}

bool LauncherEnd::track(QObject *context, const char *what, std::function<void()> stop)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (beginIfBegun()) {
        qCInfo(lcMain) << "Not started, the launcher is ending:" << what;
        return false;
    }
    for (Piece &piece : m_stops) {
        if (piece.key == context && piece.what == what) {
            piece.work = std::move(stop);
            return true;
        }
    }
    watchContext(context);
    m_stops.append(Piece{context, context, context != nullptr, what, std::move(stop)});
    return true;
}

void LauncherEnd::watchContext(QObject *context)
{
    if (!context || m_contexts.contains(context))
        return;
    m_contexts.insert(context, connect(context, &QObject::destroyed, this, [this, context] { forget(context); },
                                       Qt::DirectConnection));
}

void LauncherEnd::forget(QObject *context)
{
    m_contexts.remove(context);
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        if (it.value().key == context)
            it = m_waiting.erase(it);
        else
            ++it;
    }
    const auto ofContext = [context](const Piece &piece) { return piece.key == context; };
    m_stops.erase(std::remove_if(m_stops.begin(), m_stops.end(), ofContext), m_stops.end());
}
