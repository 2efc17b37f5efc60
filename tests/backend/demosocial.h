#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace ZivivodeTest {

class FakeBackend;
class FakeRealtimeServer;

// The demo project's real-time service and social data, served beside a FakeBackend:
//
// | call                      | demo answer                                                        |
// | POST /connect             | a new session and the address of its WebSocket, for the demo       |
// |                           | account's access key ("error" for any other key)                   |
// | WebSocket                 | "hello" and "session_connected" when a client connects             |
// | GET /presence?user=       | the presence of the signed-in user (empty id too) or a demo user   |
// | POST /presence            | takes the signed-in user's presence, answered by a                 |
// |                           | "self_presence_changed" push                                       |
// | GET, PATCH /api/users/me  | the account; a new nickname of 1 to 32 characters                  |
// | relationships             | two friends (one online, one in game); every action answered by    |
// |                           | its "relationship_changed" push                                    |
// | social relationships      | one friend of a linked network who is not a friend yet             |
//
// One per backend, its child; installing again sets the data back to the start.
class DemoSocial : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *UserId = "demo-user-1";
    static constexpr const char *AccessKey = "demo-access-key-1";
    static constexpr const char *OnlineFriend = "demo-friend-1";
    static constexpr const char *InGameFriend = "demo-friend-2";
    static constexpr const char *LinkedFriend = "demo-friend-3";
    static constexpr const char *Provider = "demo-network";

    // Routes the social endpoints of `backend` and starts its real-time server.
    static DemoSocial *install(FakeBackend *backend);
    // The one installed on `backend`, or null.
    static DemoSocial *of(FakeBackend *backend);

    FakeRealtimeServer *realtimeServer() const { return m_realtime; }
    QString presenceOf(const QString &userId) const;
    // "<outgoing>/<incoming>" of the signed-in user's relationship with `userId`.
    QString relationshipWith(const QString &userId) const;

signals:
    // A line about the real-time service for the demo backend's log.
    void realtimeEvent(const QString &line);

private:
    explicit DemoSocial(FakeBackend *backend);
    void reset();
    void installRoutes();
    void push(const QVariantMap &update);
    QVariantMap userObject(const QString &userId) const;

    FakeBackend *m_backend;
    FakeRealtimeServer *m_realtime;
    int m_sessions = 0;
    int m_frames = 0;
    QString m_nickname;
    QHash<QString, QString> m_presence;                       // user id -> presence name
    QHash<QString, QPair<QString, QString>> m_relationships; // user id -> (outgoing, incoming)
};

} // namespace ZivivodeTest
