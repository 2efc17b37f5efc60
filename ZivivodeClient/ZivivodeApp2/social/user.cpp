/*
 * Holds one account's data and reads its presence over HTTP. The reply's text is turned into a
 * status by a name table, passed through acceptedStatus() and stored by the setter, which signals
 * real changes. A subclass can replace the step in takeServiceStatus(), and networkStatusInited()
 * marks the end of a read whether it succeeded or failed.
 */
#include "user.h"

#include "social/socialurls.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRandomGenerator>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUser, "User")

namespace {

struct StatusName
{
    User::NetworkStatus status;
    const char *name;
};

// Both directions of the name conversion search this table, so a new status needs one entry here.
const StatusName StatusNames[] = {
    {User::NS_OFFLINE, "offline"},
    {User::NS_ONLINE, "online"},
    {User::NS_AWAY, "away"},
    {User::NS_IN_GAME, "in_game"},
};

} // namespace

const QStringList &User::palette()
{
    // Built on the first call and then shared, which makes returning a reference valid.
    static const QStringList colours = {
        QStringLiteral("#4D7EA8"), QStringLiteral("#19647E"), QStringLiteral("#34344A"), QStringLiteral("#9A5C67"),
        QStringLiteral("#504746"), QStringLiteral("#756D54"), QStringLiteral("#462255"), QStringLiteral("#A63A50"),
        QStringLiteral("#7C7287"), QStringLiteral("#708B75"), QStringLiteral("#6D545D"), QStringLiteral("#8B9556"),
        QStringLiteral("#3C493F"), QStringLiteral("#0B3C49"), QStringLiteral("#485845"),
    };
    return colours;
}

// The colour index is drawn from 0 to 14 for the 15 colours, as bounded() excludes its upper
// limit. An empty id sends no read; a subclass that sets the id later has to call
// requestPresence() itself, since setId() does not.
User::User(const QString &id, QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_requester(std::move(requester))
    , m_color(palette().at(int(QRandomGenerator::global()->bounded(quint32(palette().size())))))
{
    if (!m_id.isEmpty())
        requestPresence();
}

User::~User() = default;

QString User::networkStatusName(int status)
{
    for (const StatusName &entry : StatusNames) {
        if (entry.status == status)
            return QLatin1String(entry.name);
    }
    return QString();
}

User::NetworkStatus User::networkStatusFromName(const QString &name)
{
    for (const StatusName &entry : StatusNames) {
        if (name == QLatin1String(entry.name))
            return entry.status;
    }
    return NS_OFFLINE;
}

User::NetworkStatus User::acceptedStatus(NetworkStatus status) const
{
    if (status == NS_IN_GAME
        && VantelSDK::VApplication::instance().configManager()->multipleInstancesGameOnSameAccountEnabled())
        return m_networkStatus;
    return status;
}

void User::requestPresence()
{
    const QString address = Social::withQueryItems(VantelSDK::VApplication::instance().urlsManager()->presenceUrl(),
                                                   {{QStringLiteral("user"), m_id}});
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(address));
    m_pending.add(request);
    // With this as the context object, the connection ends when the user is destroyed, so the
    // handler does not run on a dead object.
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        m_pending.release(request);
        if (request->noErrors()) {
            // A successful reply that is not valid JSON or has no "presence" text yields an empty
            // name and therefore offline, unlike a failed read, which leaves the status alone.
            const QString presence = QJsonDocument::fromJson(data).object().value(QStringLiteral("presence")).toString();
            takeServiceStatus(networkStatusFromName(presence));
        } else {
            qCDebug(lcUser).noquote() << "Presence read failed, the status stays:" << request->httpStatusCode()
                                      << request->errorForLog();
        }
        emit networkStatusInited();
    });
}

// The in-game rule is applied on this path; a direct call of setNetworkStatus() stores its value
// without it.
void User::takeServiceStatus(NetworkStatus status)
{
    setNetworkStatus(acceptedStatus(status));
}

void User::setNetworkStatus(User::NetworkStatus networkStatus)
{
    // A new user starts offline, so a first read that says offline sends no
    // networkStatusChanged(), and networkStatusInited() is what tells that the answer came.
    if (m_networkStatus == networkStatus)
        return;
    // Stored before the signal, so a handler that reads the property gets the new value. The other
    // setters keep the same order.
    m_networkStatus = networkStatus;
    emit networkStatusChanged(m_networkStatus);
}

void User::setNickName(const QString &nickName)
{
    if (m_nickName == nickName)
        return;
    m_nickName = nickName;
    emit nickNameChanged(m_nickName);
}

void User::setAvatar(const QString &avatar)
{
    if (m_avatar == avatar)
        return;
    m_avatar = avatar;
    emit avatarChanged(m_avatar);
}

void User::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged(m_name);
}

QString User::getId() const
{
    return m_id;
}

void User::printAllData() const
{
    // Logs the enum key, such as NS_ONLINE, and not the service's name for the status.
    qCDebug(lcUser).noquote() << "User" << m_id << QMetaEnum::fromType<NetworkStatus>().valueToKey(m_networkStatus)
                              << m_nickName << m_avatar;
}
