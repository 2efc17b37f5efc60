/*
 * Keeps the signed-in user's nickname, presence and relationships in memory, answers HTTP requests
 * from them and reports changes over a WebSocket. install() finds or creates the object, resets
 * its data and registers the routes. A client first posts to /connect, opens the address it gets
 * back and is greeted there. Later posts for presence and relationships store the new state, queue
 * a push for the next turn of the event loop and then reply. The handlers hold a pointer to this
 * object, which is why it is a child of the backend it serves.
 */
#include "demosocial.h"

#include "fakebackend.h"
#include "fakerealtimeserver.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

namespace ZivivodeTest {

namespace {

const char *const ObjectName = "demo-social";
// The access key is the next path segment, so the routes below end in a wildcard and their
// handlers check the key themselves.
const QString RelationshipsPrefix = QStringLiteral("/api/users/by_access_key/");

struct DemoUser
{
    const char *id;
    const char *nickname;
    const char *name;
};

// The signed-in user must stay first, because reset() takes the starting nickname from Users[0].
// An id missing here has no user object, even if it has a presence or a relationship.
const DemoUser Users[] = {
    {DemoSocial::UserId, "DemoPlayer", "Demo Player"},
    {DemoSocial::OnlineFriend, "Ada", "Ada Lindqvist"},
    {DemoSocial::InGameFriend, "Bram", "Bram Okafor"},
    {DemoSocial::LinkedFriend, "Cleo", "Cleo Marchetti"},
};

// A value that is neither array nor object comes out as "{}", because toObject() then yields an
// empty object.
QByteArray json(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

FakeReply error(int status, const QString &message)
{
    return FakeReply::json(json(QJsonObject{{QStringLiteral("error"), QJsonObject{{QStringLiteral("message"), message}}}}),
                           status);
}

// POST /presence accepts exactly these spellings, and reset() should use no others.
const QStringList PresenceNames = {QStringLiteral("offline"), QStringLiteral("online"), QStringLiteral("away"),
                                   QStringLiteral("in_game")};

} // namespace

DemoSocial::DemoSocial(FakeBackend *backend)
    : QObject(backend)
    , m_backend(backend)
    , m_realtime(new FakeRealtimeServer(this))
{
    // of() finds the object by this name, so it has to be set before a second install() can reuse
    // it.
    setObjectName(QLatin1String(ObjectName));
    // Every client hears "hello" and the start of its session at once.
    connect(m_realtime, &FakeRealtimeServer::clientConnected, this, [this](const QUrl &requestUrl) {
        const QUrlQuery query(requestUrl);
        const QString session = query.queryItemValue(QStringLiteral("session"));
        // The address from /connect carries only "session", so a "tag" in the query was added by
        // the client and marks a return to an earlier session.
        const bool resumed = query.hasQueryItem(QStringLiteral("tag"));
        emit realtimeEvent(QStringLiteral("session %1 %2").arg(session, resumed ? QStringLiteral("resumed") : QStringLiteral("connected")));
        // The greeting's order matters to a client that waits for "hello" before it takes up its
        // session.
        push({{QStringLiteral("update_type"), QStringLiteral("hello")}});
        push({{QStringLiteral("update_type"), QStringLiteral("session_connected")}, {QStringLiteral("session"), session}});
    });
    connect(m_realtime, &FakeRealtimeServer::clientDisconnected, this,
            [this] { emit realtimeEvent(QStringLiteral("session closed")); });
}

DemoSocial *DemoSocial::of(FakeBackend *backend)
{
    return backend->findChild<DemoSocial *>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly);
}

// A second call keeps the same object, so pointers from the first stay valid, as do the signal
// connections. The session and frame counters are not reset: after "demo-session-2" the next
// session is still "demo-session-3", and frame tags do not repeat.
DemoSocial *DemoSocial::install(FakeBackend *backend)
{
    DemoSocial *social = of(backend);
    if (!social)
        social = new DemoSocial(backend);
    social->reset();
    social->installRoutes();
    return social;
}

// Works on the data only and pushes nothing, so a client already connected has to ask again. The
// linked friend is entered as none/none rather than left out, because POST relationships refuses
// ids without an entry; the signed-in user has none for that reason.
void DemoSocial::reset()
{
    m_nickname = QLatin1String(Users[0].nickname);
    m_presence = {{QLatin1String(UserId), QStringLiteral("offline")},
                  {QLatin1String(OnlineFriend), QStringLiteral("online")},
                  {QLatin1String(InGameFriend), QStringLiteral("in_game")},
                  {QLatin1String(LinkedFriend), QStringLiteral("away")}};
    const QPair<QString, QString> friends(QStringLiteral("friend"), QStringLiteral("friend"));
    const QPair<QString, QString> none(QStringLiteral("none"), QStringLiteral("none"));
    m_relationships = {{QLatin1String(OnlineFriend), friends},
                       {QLatin1String(InGameFriend), friends},
                       {QLatin1String(LinkedFriend), none}};
}

// An empty id means the signed-in user, and an id without an entry reads as "offline".
QString DemoSocial::presenceOf(const QString &userId) const
{
    return m_presence.value(userId.isEmpty() ? QLatin1String(UserId) : userId, QStringLiteral("offline"));
}

// Gives "friend/friend" for demo-friend-1 after a reset, and "none/none" for an unknown id.
QString DemoSocial::relationshipWith(const QString &userId) const
{
    const auto relationship = m_relationships.value(userId, qMakePair(QStringLiteral("none"), QStringLiteral("none")));
    return relationship.first + QLatin1Char('/') + relationship.second;
}

// The signed-in user's nickname comes from m_nickname instead of the table, so a PATCH shows in
// every later answer. An unknown id gives an empty map.
QVariantMap DemoSocial::userObject(const QString &userId) const
{
    for (const DemoUser &user : Users) {
        if (userId == QLatin1String(user.id)) {
            const bool self = userId == QLatin1String(UserId);
            return {{QStringLiteral("id"), userId},
                    {QStringLiteral("picture"), m_backend->url(QStringLiteral("/cdn/avatars/%1.png").arg(userId)).toString()},
                    {QStringLiteral("nickname"), self ? m_nickname : QLatin1String(user.nickname)},
                    {QStringLiteral("name"), QLatin1String(user.name)}};
        }
    }
    return {};
}

// The counter is raised before use, so the first update is tagged "demo-1" and each later one gets
// a new tag.
void DemoSocial::push(const QVariantMap &update)
{
    ++m_frames;
    m_realtime->sendUpdate(update, QStringLiteral("demo-%1").arg(m_frames),
                           QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
}

// The handlers read the members when a request arrives, not when they are registered, so a change
// made by one route is seen by the next request to another.
void DemoSocial::installRoutes()
{
    m_backend->handle("POST", QStringLiteral("/connect"), [this](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // A body that is not valid JSON parses to an empty object, so its token is empty and it is
        // turned away here as well.
        if (body.value(QStringLiteral("auth_token")).toString() != QLatin1String(AccessKey)) {
            return FakeReply::json(json(QJsonObject{{QStringLiteral("error"),
                                                     QJsonObject{{QStringLiteral("code"), 401},
                                                                 {QStringLiteral("exception"), QStringLiteral("InvalidToken")},
                                                                 {QStringLiteral("message"), QStringLiteral("Unknown access key")}}}}));
        }
        // The first session is "demo-session-1" with an address ending in
        // "/rts?session=demo-session-1"; the constructor's clientConnected handler reads the name
        // back from that query.
        const QString session = QStringLiteral("demo-session-%1").arg(++m_sessions);
        const QString address = m_realtime->url(QStringLiteral("/rts?session=") + session).toString();
        return FakeReply::json(json(QJsonObject{{QStringLiteral("session"), session}, {QStringLiteral("connect_url"), address}}));
    });

    m_backend->handle("GET", QStringLiteral("/presence"), [this](const FakeRequest &request) {
        // Full decoding turns a percent-encoded id back into the form used as key in m_presence.
        // Without a "user" item the result is empty, which presenceOf() takes as the signed-in
        // user.
        const QString user = request.queryItems().queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
        return FakeReply::json(json(QJsonObject{{QStringLiteral("presence"), presenceOf(user)}}));
    });
    m_backend->handle("POST", QStringLiteral("/presence"), [this](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString presence = body.value(QStringLiteral("presence")).toString();
        if (!PresenceNames.contains(presence) || body.value(QStringLiteral("session")).toString().isEmpty())
            return error(400, QStringLiteral("A session and a presence name are needed"));
        // Stored before the reply goes out, so a GET that follows already sees the new presence.
        // The push below carries its own copy, so a second quick change cannot alter the first
        // one's message.
        m_presence.insert(QLatin1String(UserId), presence);
        // As the service does: the change comes back over the channel.
        QTimer::singleShot(0, this, [this, presence] {
            push({{QStringLiteral("update_type"), QStringLiteral("self_presence_changed")},
                  {QStringLiteral("presence_new"), presence}});
        });
        return FakeReply::json(json(QJsonObject{{QStringLiteral("presence"), presence}}));
    });

    m_backend->handle("GET", QStringLiteral("/api/users/me"),
                      [this](const FakeRequest &) { return FakeReply::json(json(QJsonObject::fromVariantMap(userObject(QLatin1String(UserId))))); });
    m_backend->handle("PATCH", QStringLiteral("/api/users/me"), [this](const FakeRequest &request) {
        // Trimming comes before the length check, so "  Ada  " counts as 3 characters and a
        // nickname of blanks alone is refused as empty.
        const QString nickname = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("nickname")).toString().trimmed();
        if (nickname.isEmpty() || nickname.size() > 32)
            return error(400, QStringLiteral("A nickname has 1 to 32 characters"));
        m_nickname = nickname;
        return FakeReply::json(json(QJsonObject::fromVariantMap(userObject(QLatin1String(UserId)))));
    });

    // The closing slash makes the key match as a whole segment: without it "demo-access-key-10"
    // would pass as "demo-access-key-1".
    const QString userPrefix = RelationshipsPrefix + QLatin1String(AccessKey) + QLatin1Char('/');
    const auto unknownKey = [userPrefix](const FakeRequest &request) { return !request.path.startsWith(userPrefix); };

    // Serves both relationship lists; the key is checked first, because the cut below assumes the
    // path starts with userPrefix.
    m_backend->handle("GET", RelationshipsPrefix + QLatin1Char('*'), [this, userPrefix, unknownKey](const FakeRequest &request) {
        if (unknownKey(request))
            return error(404, QStringLiteral("Unknown access key"));
        const QString resource = request.path.mid(userPrefix.size());
        if (resource == QLatin1String("social_relationships")) {
            // The linked network's friend, whatever the relationship here: the launcher leaves out friends.
            const QVariantMap user = userObject(QLatin1String(LinkedFriend));
            const QJsonArray relationships{QJsonObject{{QStringLiteral("provider"), QLatin1String(Provider)},
                                                       {QStringLiteral("user_id"), QLatin1String(LinkedFriend)},
                                                       {QStringLiteral("name"), user.value(QStringLiteral("name")).toString()},
                                                       {QStringLiteral("avatar"), user.value(QStringLiteral("picture")).toString()}}};
            return FakeReply::json(json(relationships));
        }
        if (resource != QLatin1String("relationships"))
            return error(404, QStringLiteral("No such resource"));
        // A missing or unknown type is no error: no user matches and the page stays empty.
        const QString type = request.queryItems().queryItemValue(QStringLiteral("type"));
        QJsonArray page;
        for (const DemoUser &demoUser : Users) {
            const QString id = QLatin1String(demoUser.id);
            // The signed-in user is in Users but has no relationship entry, so this gives a pair
            // of empty strings and the user is never listed.
            const auto relationship = m_relationships.value(id);
            // "first" is the signed-in user's side of the pair and "second" the other's. A request
            // just sent is friend_requested/none and is therefore listed under "friend_requested".
            const bool listed = (type == QLatin1String("friends") && relationship.first == QLatin1String("friend"))
                || (type == QLatin1String("friend_requested") && relationship.first == QLatin1String("friend_requested"))
                || (type == QLatin1String("friend_requested_by") && relationship.second == QLatin1String("friend_requested")
                    && relationship.first != QLatin1String("friend"))
                || (type == QLatin1String("blocked") && relationship.first == QLatin1String("blocked"))
                || (type == QLatin1String("blocked_by") && relationship.first == QLatin1String("blocked_by"));
            if (listed)
                page.append(QJsonObject{{QStringLiteral("user"), QJsonObject::fromVariantMap(userObject(id))}});
        }
        return FakeReply::json(json(QJsonObject{{QStringLiteral("next_url"), QString()}, {QStringLiteral("relationships"), page}}));
    });

    m_backend->handle("POST", RelationshipsPrefix + QLatin1Char('*'), [this, userPrefix, unknownKey](const FakeRequest &request) {
        if (unknownKey(request) || request.path.mid(userPrefix.size()) != QLatin1String("relationships"))
            return error(404, QStringLiteral("Unknown access key"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString action = body.value(QStringLiteral("action")).toString();
        const QString userId = body.value(QStringLiteral("user")).toString();
        // Only the three friends have entries, so an unknown id and the signed-in user's own id
        // both end here.
        if (!m_relationships.contains(userId))
            return error(404, QStringLiteral("No such user"));
        // The action changes a copy, so an unknown one returns its error with the stored pair
        // untouched.
        QPair<QString, QString> relationship = m_relationships.value(userId);
        const QString none = QStringLiteral("none");
        // Applies whatever the pair was before. For demo-friend-3 it turns none/none into
        // friend_requested/none, and "friend_request_cancel" then brings back none/none.
        if (action == QLatin1String("friend_request_add"))
            relationship = {QStringLiteral("friend_requested"), none};
        else if (action == QLatin1String("friend_request_approve") && relationship.second == QLatin1String("friend_requested"))
            relationship = {QStringLiteral("friend"), QStringLiteral("friend")};
        else if (action == QLatin1String("friend_request_cancel") || action == QLatin1String("friend_request_deny")
                 || action == QLatin1String("friend_remove") || action == QLatin1String("unblock"))
            relationship = {none, none};
        else if (action == QLatin1String("block"))
            relationship = {QStringLiteral("blocked"), none};
        else
            return error(400, QStringLiteral("Unknown action"));
        m_relationships.insert(userId, relationship);
        // The zero timer lets this handler return its reply before the push is sent. With "this"
        // as context the call is dropped if the object is destroyed first, and the captured pair
        // keeps the result of this very action.
        QTimer::singleShot(0, this, [this, userId, relationship] {
            push({{QStringLiteral("update_type"), QStringLiteral("relationship_changed")},
                  {QStringLiteral("relationship"),
                   QVariantMap{{QStringLiteral("status_outgoing"), relationship.first},
                               {QStringLiteral("status_incoming"), relationship.second},
                               {QStringLiteral("user"), userObject(userId)}}}});
        });
        // The reply says only that the action was taken; the new pair travels in the push.
        return FakeReply::json("{}");
    });
}

} // namespace ZivivodeTest
