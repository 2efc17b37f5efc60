#pragma once

#include "zivivodeapp_export.h"

#include "social/pendingrequests.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace VantelSDK {
class IHttpApiRequester;
}

// One account as the social layer shows it: id, nickname, avatar, name, presence and a display
// colour. A user made with an id reads its presence at once (GET "presence_url?user=<id>", the id
// percent-encoded). A read that fails keeps the status the user has; a read that succeeds sets
// it from "presence" (any text but the four presence names reads as offline). GUI thread only.
class ZIVIVODEAPP_EXPORT User : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NetworkStatus networkStatus READ networkStatus WRITE setNetworkStatus NOTIFY networkStatusChanged)
    Q_PROPERTY(QString nickName READ nickName WRITE setNickName NOTIFY nickNameChanged)
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString color READ color CONSTANT)

public:
    enum NetworkStatus { NS_OFFLINE = 0, NS_ONLINE = 1, NS_AWAY = 2, NS_IN_GAME = 3 };
    Q_ENUM(NetworkStatus)

    // The display colours; a user takes one at random.
    static const QStringList &palette();

    User(const QString &id, QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~User() override;

    // "offline", "online", "away", "in_game"; empty for any other value.
    static QString networkStatusName(int status);
    // Exact, case-sensitive; NS_OFFLINE when the name is none of the four.
    static NetworkStatus networkStatusFromName(const QString &name);

    NetworkStatus networkStatus() const { return m_networkStatus; }
    QString nickName() const { return m_nickName; }
    QString avatar() const { return m_avatar; }
    QString name() const { return m_name; }
    QString color() const { return m_color; }

    // Presence read; ends in networkStatusInited().
    void requestPresence();

public slots:
    void setNetworkStatus(User::NetworkStatus networkStatus);
    void setNickName(const QString &nickName);
    void setAvatar(const QString &avatar);
    void setName(const QString &name);
    QString getId() const;
    void printAllData() const;

signals:
    void networkStatusChanged(User::NetworkStatus networkStatus);
    void nickNameChanged(QString nickName);
    void avatarChanged(QString avatar);
    void nameChanged(QString name);
    // After every presence read, whether or not the status changed.
    void networkStatusInited();

protected:
    // An in-game status is not taken from the service while the project lets one account play
    // in several places at once: the current status stays.
    NetworkStatus acceptedStatus(NetworkStatus status) const;
    // Takes a status the service holds for this user (a read): the accepted status becomes the
    // user's.
    virtual void takeServiceStatus(NetworkStatus status);
    void setId(const QString &id) { m_id = id; }
    QSharedPointer<VantelSDK::IHttpApiRequester> requester() const { return m_requester; }
    PendingRequests &pendingRequests() { return m_pending; }

private:
    QString m_id;
    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    NetworkStatus m_networkStatus = NS_OFFLINE;
    QString m_nickName;
    QString m_avatar;
    QString m_name;
    QString m_color;
    PendingRequests m_pending;
};

using User_ptr = QSharedPointer<User>;
using UserList = QList<User_ptr>;

Q_DECLARE_METATYPE(User_ptr)
