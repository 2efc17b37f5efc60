#pragma once

#include "zivivodeapp_export.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class IUserAttributes;
class UserSettings;

// Measures how long the user plays one game and adds it to the user attribute
// "in_game_time_<game id>" (milliseconds, decimal text) on the server.
//
// Time played is first added to the user's enciphered settings, once per tick of the timer and at
// stop(), so that it survives a failed upload or a launcher that ends while the game runs. It goes
// to the server at construction and at every stop(): get the stored value, add the local time,
// update. One such exchange runs at a time (a request for another waits for it), and a confirmed
// update subtracts the amount it uploaded from the local time, so time counted during the exchange
// stays for the next one and no time is counted twice. GUI thread only.
class ZIVIVODEAPP_EXPORT InGameTimeTracker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    static constexpr qint64 DefaultIntervalMs = 120000;
    using Clock = std::function<QDateTime()>;

    // `userAttributes` is not owned (a child of the same game) and already knows the game's
    // publisher project and the user.
    InGameTimeTracker(qint64 gameId, std::shared_ptr<UserSettings> userSettings, IUserAttributes *userAttributes,
                      QObject *parent = nullptr);
    ~InGameTimeTracker() override;

    qint64 interval() const { return m_interval; }
    qint64 gameId() const { return m_gameId; }
    bool isRunning() const { return m_timer.isActive(); }
    // An upload (get, then update) is under way.
    bool isUploading() const { return m_exchangeRunning; }
    std::shared_ptr<UserSettings> userSettings() const { return m_userSettings; }
    // The attribute key of the game.
    QString key() const;

    // The time source; the current UTC time by default.
    void setClock(Clock clock);

public slots:
    void setInterval(qlonglong interval);
    void start();
    void stop();

signals:
    void intervalChanged(qlonglong interval);

private slots:
    void _onTimerTimeout();
    void _startUpdate();
    void _onGetFinished(int code, const QString &message);
    void _onUpdateFinished(int code, const QString &message);

private:
    void _endExchange();
    QDateTime now() const;

    IUserAttributes *m_userAttributes = nullptr;
    std::shared_ptr<UserSettings> m_userSettings;
    QDateTime m_startMark;
    QTimer m_timer;
    qint64 m_interval = DefaultIntervalMs;
    qint64 m_gameId = 0;
    Clock m_clock;
    bool m_exchangeRunning = false;
    bool m_uploadPending = false;
    // The local time the running exchange sends; subtracted once the server has it.
    qint64 m_uploading = 0;
};
