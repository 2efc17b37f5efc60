/*
 * Turns timer ticks into play time kept in the user's settings and moves that time to the server
 * attribute by a get followed by an update. A tick adds the milliseconds since m_startMark, and
 * stop() adds the last part before it asks for an exchange. The signals of m_userAttributes then
 * carry the exchange on: _onGetFinished() sends the sum, _onUpdateFinished() takes the sent amount
 * off the local time, and _endExchange() starts an exchange that was asked for meanwhile.
 */
#include "games/ingametimetracker.h"

#include "games/iuserattributes.h"
#include "games/usersettings.h"

#include <QLoggingCategory>

#include <limits>

Q_LOGGING_CATEGORY(lcInGameTimeTracker, "InGameTimeTracker")

InGameTimeTracker::InGameTimeTracker(qint64 gameId, std::shared_ptr<UserSettings> userSettings,
                                     IUserAttributes *userAttributes, QObject *parent)
    : QObject(parent)
    , m_userAttributes(userAttributes)
    , m_userSettings(std::move(userSettings))
    , m_gameId(gameId)
{
    // The key and the connections must be in place before _startUpdate() below, which may send the
    // first get() from inside the constructor.
    m_userAttributes->setKey(key());
    m_timer.setInterval(static_cast<int>(m_interval));
    connect(&m_timer, &QTimer::timeout, this, &InGameTimeTracker::_onTimerTimeout);
    connect(m_userAttributes, &IUserAttributes::getFinished, this, &InGameTimeTracker::_onGetFinished);
    connect(m_userAttributes, &IUserAttributes::updateFinished, this, &InGameTimeTracker::_onUpdateFinished);
    // Time left over from earlier runs.
    _startUpdate();
}

// Time since the last tick of a running timer is not counted.
InGameTimeTracker::~InGameTimeTracker() = default;

QString InGameTimeTracker::key() const
{
    return QStringLiteral("in_game_time_%1").arg(m_gameId);
}

void InGameTimeTracker::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QDateTime InGameTimeTracker::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
}

void InGameTimeTracker::setInterval(qlonglong interval)
{
    if (m_interval == interval)
        return;
    m_interval = interval;
    // QTimer takes an int, and an interval of 0 would fire on every pass of the event loop, so 0
    // or less becomes 1 ms.
    m_timer.setInterval(static_cast<int>(qBound<qlonglong>(1, interval, std::numeric_limits<int>::max())));
    emit intervalChanged(interval);
}

void InGameTimeTracker::start()
{
    if (m_timer.isActive()) {
        qCWarning(lcInGameTimeTracker) << "timer already started. Abort";
        return;
    }
    m_timer.start();
    m_startMark = now();
}

void InGameTimeTracker::stop()
{
    if (!m_timer.isActive()) {
        qCWarning(lcInGameTimeTracker) << "timer not started. Abort";
        return;
    }
    m_timer.stop();
    _onTimerTimeout();
    _startUpdate();
}

void InGameTimeTracker::_onTimerTimeout()
{
    const QDateTime current = now();
    qint64 elapsed = m_startMark.msecsTo(current);
    // The clock was set back since the mark. One interval stands in for the unknown time: mark
    // 12:00:00 and now 11:59:00 give -60000, so 120000 is added at the default interval.
    if (elapsed < 0) {
        qCWarning(lcInGameTimeTracker) << "player has played" << elapsed << "msecs";
        elapsed = m_interval;
    }
    m_startMark = current;
    m_userSettings->setInGameTime(m_gameId, m_userSettings->inGameTime(m_gameId) + elapsed);
}

void InGameTimeTracker::_startUpdate()
{
    // The running exchange keeps its own amount in m_uploading, so a second one must wait;
    // _endExchange() looks at the flag.
    if (m_exchangeRunning) {
        m_uploadPending = true;
        return;
    }
    if (m_userSettings->inGameTime(m_gameId) <= 0) {
        qCWarning(lcInGameTimeTracker) << "nothing to update skip";
        return;
    }
    m_exchangeRunning = true;
    m_userAttributes->get();
}

void InGameTimeTracker::_onGetFinished(int code, const QString &message)
{
    if (!m_exchangeRunning)
        return;
    if (code != 0) {
        qCWarning(lcInGameTimeTracker).noquote() << "failed getting game attribute for" << m_gameId << "skip update"
                                                 << message;
        _endExchange();
        return;
    }
    const qint64 local = m_userSettings->inGameTime(m_gameId);
    bool valid = false;
    qint64 stored = m_userAttributes->value(key()).toLongLong(&valid);
    // An attribute that is missing or not a number counts as 0.
    if (!valid)
        stored = 0;
    const qint64 total = local + stored;
    qCInfo(lcInGameTimeTracker) << "Total in game time" << total << "for game with id" << m_gameId;
    // With 5000 local and 60000 stored, 65000 is sent. If a tick adds 120000 before the answer,
    // 125000 - 5000 leaves 120000 for the next exchange.
    m_uploading = local;
    m_userAttributes->setValue(key(), QString::number(total));
    m_userAttributes->update();
}

void InGameTimeTracker::_onUpdateFinished(int code, const QString &message)
{
    if (!m_exchangeRunning)
        return;
    if (code == 0) {
        const qint64 remaining = m_userSettings->inGameTime(m_gameId) - m_uploading;
        m_userSettings->setInGameTime(m_gameId, qMax<qint64>(0, remaining));
    } else {
        qCWarning(lcInGameTimeTracker).noquote() << "failed updating game attribute for" << m_gameId << "skip update"
                                                 << message;
    }
    _endExchange();
}

void InGameTimeTracker::_endExchange()
{
    // Cleared before _startUpdate(), which would otherwise only mark itself as waiting again.
    m_exchangeRunning = false;
    m_uploading = 0;
    if (m_uploadPending) {
        m_uploadPending = false;
        _startUpdate();
    }
}
