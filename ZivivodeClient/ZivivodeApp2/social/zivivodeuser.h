#pragma once

#include "zivivodeapp_export.h"

#include "social/user.h"

#include <QByteArray>
#include <QLoggingCategory>

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcZivivodeUser)

// The signed-in user: reads its own account ("me_info_url"), reports its presence under the
// real-time session ("presence_url", POST {"session", "presence"}) and follows the presence the
// channel pushes ("self_presence_changed"), shows in game while a game of the launcher runs and
// changes its nickname (PATCH "me_info_url").
//
// A presence report never blocks: it ends with its reply or after ReportTimeoutMs of event-loop
// time (a stretch in which the GUI thread is held up does not use the wait up). A report that
// fails or times out stores the user's own session id as the corrupted-session marker of the
// settings; after the next presence read (normally in the next run) that session is reported
// online and the marker cleared. The status itself changes when the service pushes it.
//
// Reports go one at a time, in the order they were made: the next leaves once the one before has
// its reply or has failed, so that the service never applies them in another order; of the own
// session's reports only the latest waiting one is sent. A report that has no reply yet, or failed,
// may still be applied by the service late (a stalled service works off what it had received).
// A status the service then pushes or reads back that is such a report's, while the launcher has
// asked for another status since, is that late report, not news about the account: it is not
// taken (a late "in_game" would have the launcher say that the game runs elsewhere), and the
// status asked for is reported again.
//
// reset() (log-out) forgets the account, the session and the subscriptions; subscribe() makes the
// subscriptions again for the next sign-in. GUI thread only.
class ZIVIVODEAPP_EXPORT ZivivodeUser : public User
{
    Q_OBJECT
    Q_PROPERTY(PropertyState nickNameState READ nickNameState NOTIFY nickNameStateChanged)

public:
    enum PropertyState { PS_UPDATED = 0, PS_UPDATING = 1, PS_ERROR = 2 };
    Q_ENUM(PropertyState)

    // How long a report waits for its reply, counted in ticks of the event loop.
    static constexpr int ReportTimeoutMs = 1300;
    static constexpr int ReportTickMs = 100;

    explicit ZivivodeUser(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~ZivivodeUser() override;

    PropertyState nickNameState() const { return m_nickNameState; }
    QString sessionId() const { return m_sessionId; }
    // Presence reports still waiting to be sent or for their reply.
    int pendingReports() const { return (m_reporting ? 1 : 0) + int(m_queuedReports.size()); }

    void requestMeInfo();
    void applyMeInfo(const QByteArray &data);

    // Subscribes "session_connected" and "self_presence_changed" on the real-time channel (again
    // after a reset).
    void subscribe();
    // Back to a user nobody signed in as: no id, account data, session or subscriptions, offline;
    // requests in flight are dropped.
    void reset();

public slots:
    void updateStatus(User::NetworkStatus status, QString session = QString());
    void changeNickName(QString nickName);
    void onGameProcessIsActiveChanged(bool processIsActive);

signals:
    void nickNameStateChanged(ZivivodeUser::PropertyState nickNameState);
    // Once per me-info read: true when it succeeded.
    void inited(bool success);

protected:
    void takeServiceStatus(NetworkStatus status) override;

private:
    struct QueuedReport
    {
        NetworkStatus status;
        QString session; // empty: the user's own
    };

    void setNickNameState(PropertyState state);
    void onSessionConnected(const QVariant &update);
    void onSelfPresenceChanged(const QVariant &update);
    void onPresenceRead();
    void markCorruptedSession();
    void sendNextReport();

    QString m_sessionId;
    PropertyState m_nickNameState = PS_UPDATED;
    NetworkStatus m_statusBeforeGame = NS_OFFLINE;
    bool m_inGame = false;
    bool m_reporting = false;
    QList<QueuedReport> m_queuedReports;
    // The status last asked for under the own session, once one was.
    bool m_hasAskedStatus = false;
    NetworkStatus m_askedStatus = NS_OFFLINE;
    // Statuses of own reports that have no reply yet or failed: the service may apply them late.
    QList<NetworkStatus> m_unconfirmedReports;
};
