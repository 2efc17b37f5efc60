#pragma once

#include "zivivodeapp_export.h"

#include "social/pendingrequests.h"
#include "social/socialfriendmodel.h"
#include "social/socialnetworkmodel.h"
#include "social/user.h"
#include "social/usermodel.h"

#include <QLoggingCategory>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>

namespace VantelSDK {
class IHttpApiRequester;
}

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcUserManager)

// The signed-in user's relationships: five paged lists (friends, friend requests sent and
// received, blocked, blocked by), the relationship actions (POST {"action", "user"} to
// "change_relationships_url" with the access key), the "relationship_changed" updates of the
// real-time channel, and the friends from linked social networks ("social_relationships_url",
// reloaded every two hours while signed in) who are not friends here yet.
//
// load() takes the access key of the sign-in; reset() (log-out) empties every list, stops the
// reload and forgets the key, so nothing of one user reaches the next. GUI thread only.
class ZIVIVODEAPP_EXPORT UserManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserModel *friendsList READ friendsList CONSTANT)
    Q_PROPERTY(UserModel *friendRequestedList READ friendRequestedList CONSTANT)
    Q_PROPERTY(UserModel *friendRequestedByList READ friendRequestedByList CONSTANT)
    Q_PROPERTY(UserModel *friendBlockedList READ friendBlockedList CONSTANT)
    Q_PROPERTY(UserModel *friendBlockedByList READ friendBlockedByList CONSTANT)
    Q_PROPERTY(SocialNetworkModel *socialNetworkList READ socialNetworkList CONSTANT)
    Q_PROPERTY(SocialFriendModel *socialFriendList READ socialFriendList CONSTANT)

public:
    static constexpr int SocialReloadIntervalMs = 7200000;

    explicit UserManager(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~UserManager() override;

    UserModel *friendsList() const { return m_friends; }
    UserModel *friendRequestedList() const { return m_friendRequested; }
    UserModel *friendRequestedByList() const { return m_friendRequestedBy; }
    UserModel *friendBlockedList() const { return m_blocked; }
    UserModel *friendBlockedByList() const { return m_blockedBy; }
    SocialNetworkModel *socialNetworkList() const { return m_socialNetworks; }
    SocialFriendModel *socialFriendList() const { return m_socialFriends; }

    QString accessKey() const { return m_accessKey; }
    QVariantList socialRelationships() const { return m_socialRelationships; }
    bool isSocialReloadActive() const { return m_socialTimer.isActive(); }

    // Loads the five lists and the social relationships with the sign-in's access key, and starts
    // the two-hourly reload.
    void load();
    void changeRelationship(const QString &userId, const QString &action);
    // The user with this id from the first list that holds it (friends, requests sent, requests
    // received, blocked, blocked by); null when none.
    User_ptr findUser(const QString &id) const;
    void onRelationshipChanged(const QVariant &update);

    // Subscribes "relationship_changed" on the real-time channel (again after a reset).
    void subscribe();
    void reset();

    Q_INVOKABLE void getSocialFriends();

public slots:
    void sendRequest(QString userId);
    void aproveRequest(QString userId);
    void cancelRequest(QString userId);
    void denyRequest(QString userId);
    void deleteUser(QString userId);
    void blockUser(QString userId);
    void unblockUser(QString userId);
    void updateSocialFriendsAndNetworks(bool resultLoadingFriendsOrRequestList);

private:
    QList<UserModel *> lists() const;
    void rebuildSocialModels();

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    QString m_accessKey;
    UserModel *m_friends = nullptr;
    UserModel *m_friendRequested = nullptr;
    UserModel *m_friendRequestedBy = nullptr;
    UserModel *m_blocked = nullptr;
    UserModel *m_blockedBy = nullptr;
    QVariantList m_socialRelationships;
    SocialNetworkModel *m_socialNetworks = nullptr;
    SocialFriendModel *m_socialFriends = nullptr;
    QTimer m_socialTimer;
    PendingRequests m_pending;
};
