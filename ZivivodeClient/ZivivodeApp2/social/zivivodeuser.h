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
    // Presence reports still waiting for their reply.
    int pendingReports() const { return m_reports; }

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

private:
    void setNickNameState(PropertyState state);
    void onSessionConnected(const QVariant &update);
    void onSelfPresenceChanged(const QVariant &update);
    void onPresenceRead();
    void markCorruptedSession();

    QString m_sessionId;
    PropertyState m_nickNameState = PS_UPDATED;
    NetworkStatus m_statusBeforeGame = NS_OFFLINE;
    bool m_inGame = false;
    int m_reports = 0;
};
