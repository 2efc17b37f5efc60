/*
 * Sends relationship actions to the service and applies the results when they come back as pushed
 * updates, so a list changes on the push and not on the click. load() fills the lists and starts
 * the social reload, and reset() undoes both. The raw list of social relationships is kept here
 * because the two social models are computed from it together with the friends and sent requests,
 * and must be rebuilt when any of these is loaded again. Actions and social loads need the access
 * key that load() stores.
 */
#include "usermanager.h"

#include "social/rtscontroller.h"
#include "social/socialfriendmodel.h"
#include "social/socialnetworkmodel.h"
#include "social/usermodel.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUserManager, "UserManager")

namespace {

VantelSDK::UrlsManager *urls()
{
    return VantelSDK::VApplication::instance().urlsManager();
}

} // namespace

// The models are children of this object and live as long as it does, so reset() empties them
// instead of replacing them.
UserManager::UserManager(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    m_friends = new UserModel(m_requester, this);
    m_friendRequested = new UserModel(m_requester, this);
    m_friendRequestedBy = new UserModel(m_requester, this);
    m_blocked = new UserModel(m_requester, this);
    m_blockedBy = new UserModel(m_requester, this);
    m_socialFriends = new SocialFriendModel(this);
    m_socialNetworks = new SocialNetworkModel(this);

    m_socialTimer.setInterval(SocialReloadIntervalMs);
    connect(&m_socialTimer, &QTimer::timeout, this, &UserManager::getSocialFriends);
    connect(m_socialNetworks, &SocialNetworkModel::selectedSocProviderChanged, m_socialFriends,
            &SocialFriendModel::currentCosialProviderChanged);
    // Only these two lists are watched because the social models are built from them; the other
    // three have no part in rebuildSocialModels().
    connect(m_friends, &UserModel::loadingChanged, this, &UserManager::updateSocialFriendsAndNetworks);
    connect(m_friendRequested, &UserModel::loadingChanged, this, &UserManager::updateSocialFriendsAndNetworks);
    subscribe();
}

UserManager::~UserManager() = default;

// The order is a contract: load() pairs it by index with its type names, and findUser() searches
// in it.
QList<UserModel *> UserManager::lists() const
{
    return {m_friends, m_friendRequested, m_friendRequestedBy, m_blocked, m_blockedBy};
}

void UserManager::subscribe()
{
    RTSController *channel = RTSController::instance();
    // Dropping this object's subscriptions first lets subscribe() run repeatedly without
    // registering the handler twice. load() does not subscribe, so after reset() this must be
    // called again for updates to arrive.
    channel->unsubscribe(this);
    channel->subscribeToUpdate(QStringLiteral("relationship_changed"), this,
                               [this](const QVariant &update) { onRelationshipChanged(update); });
}

void UserManager::reset()
{
    RTSController::instance()->unsubscribe(this);
    m_socialTimer.stop();
    m_pending.cancelAll();
    m_accessKey.clear();
    // Cleared before the lists are reset: a list that was still loading emits
    // loadingChanged(false) from its reset(), which can lead straight into rebuildSocialModels(),
    // and that must not find the old relationships.
    m_socialRelationships.clear();
    for (UserModel *list : lists())
        list->reset();
    m_socialFriends->reset();
    m_socialNetworks->reset();
}

void UserManager::load()
{
    // This is a copy for the actions and the social reload; a key changed in the settings later is
    // not used here until the next load(). The lists read the settings themselves in initModel().
    m_accessKey = VantelSDK::VApplication::instance().settingsManager()->accessKey();
    // Matched by position with lists(): index 0 loads "friends" into m_friends, index 4
    // "blocked_by" into m_blockedBy. Changing one order without the other fills lists with the
    // wrong people.
    const QStringList types = {QStringLiteral("friends"), QStringLiteral("friend_requested"),
                               QStringLiteral("friend_requested_by"), QStringLiteral("blocked"),
                               QStringLiteral("blocked_by")};
    const QList<UserModel *> models = lists();
    for (int i = 0; i < models.size(); ++i)
        models.at(i)->initModel(types.at(i), UserModel::ST_BY_NAME, UserModel::SO_ASC);
    // The timer first fires after a whole interval, so the first load is started by hand.
    getSocialFriends();
    m_socialTimer.start();
}

void UserManager::changeRelationship(const QString &userId, const QString &action)
{
    if (m_accessKey.isEmpty()) {
        qCWarning(lcUserManager).noquote() << "Relationship action" << action << "refused: nobody is signed in";
        return;
    }
    const QString address = VantelSDK::UrlsManager::fillUrl(urls()->changeRelationshipsUrl(), {m_accessKey});
    const QJsonObject body{{QStringLiteral("action"), action}, {QStringLiteral("user"), userId}};
    VantelSDK::HttpApiRequest *request = m_requester->post(QUrl(address), QJsonDocument(body).toJson(QJsonDocument::Indented),
                                                           QStringLiteral("application/json"));
    // Registered so that reset() can cancel it; the handler releases it once it has finished.
    m_pending.add(request);
    // The change comes back as a pushed update; the reply is only logged.
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request, action] {
        m_pending.release(request);
        if (!request->noErrors())
            qCDebug(lcUserManager).noquote() << "Relationship action" << action << "failed:" << request->httpStatusCode()
                                             << request->errorForLog();
    });
}

// These slots only supply the action word. sendRequest("u1") posts action "friend_request_add"
// with user "u1" and touches no list itself.
void UserManager::sendRequest(QString userId) { changeRelationship(userId, QStringLiteral("friend_request_add")); }
void UserManager::aproveRequest(QString userId) { changeRelationship(userId, QStringLiteral("friend_request_approve")); }
void UserManager::cancelRequest(QString userId) { changeRelationship(userId, QStringLiteral("friend_request_cancel")); }
void UserManager::denyRequest(QString userId) { changeRelationship(userId, QStringLiteral("friend_request_deny")); }
void UserManager::deleteUser(QString userId) { changeRelationship(userId, QStringLiteral("friend_remove")); }
void UserManager::blockUser(QString userId) { changeRelationship(userId, QStringLiteral("block")); }
void UserManager::unblockUser(QString userId) { changeRelationship(userId, QStringLiteral("unblock")); }

void UserManager::getSocialFriends()
{
    // Without a key there is nothing to load for, so a call after reset() sends nothing.
    if (m_accessKey.isEmpty())
        return;
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(urls()->socialRelationshipsUrl()));
    m_pending.add(request);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        m_pending.release(request);
        if (!request->noErrors()) {
            qCDebug(lcUserManager).noquote() << "Loading social relationships failed: " + request->errorForLog();
            // The relationships of the last successful load stay in use until a later one
            // succeeds.
            return;
        }
        qCDebug(lcUserManager) << "Loading social relationships finished";
        m_socialRelationships = QJsonDocument::fromJson(data).array().toVariantList();
        rebuildSocialModels();
    });
}

void UserManager::rebuildSocialModels()
{
    m_socialNetworks->rebuild(m_socialRelationships, m_friends);
    m_socialFriends->rebuild(m_socialRelationships, m_friends, m_friendRequested);
}

void UserManager::updateSocialFriendsAndNetworks(bool resultLoadingFriendsOrRequestList)
{
    // The argument is true when a list starts loading. If friends finish while sent requests are
    // still loading, nothing happens yet; the end of the second load does the rebuild, so the
    // social models are not computed from half-loaded lists.
    if (resultLoadingFriendsOrRequestList || m_friends->loading() || m_friendRequested->loading())
        return;
    rebuildSocialModels();
}

User_ptr UserManager::findUser(const QString &id) const
{
    for (UserModel *list : lists()) {
        if (User_ptr user = list->getUser(id))
            return user;
    }
    return User_ptr();
}

void UserManager::onRelationshipChanged(const QVariant &update)
{
    // toMap() and toString() give empty values for missing or mistyped parts, so a malformed
    // update ends at the check for an empty id.
    const QVariantMap relationship = update.toMap().value(QStringLiteral("relationship")).toMap();
    const QString outgoing = relationship.value(QStringLiteral("status_outgoing")).toString();
    const QString incoming = relationship.value(QStringLiteral("status_incoming")).toString();
    const QVariantMap user = relationship.value(QStringLiteral("user")).toMap();
    const QString id = user.value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        qCDebug(lcUserManager) << "Relationship change without a user id ignored";
        return;
    }

    // The user leaves every list before the new state puts them into at most one. Without this,
    // addUser() would ignore an id its list already holds and keep the old name and picture.
    if (findUser(id)) {
        for (UserModel *list : lists())
            list->rmUser(id);
    }
    // Last entry first, so that removing one leaves the indexes of the others valid.
    QVariantList entries = m_socialFriends->findEntries(id);
    // With entries at indexes 2 and 5 of one provider, 5 goes first and 2 still fits; the other
    // way round, the entry at 5 would have moved to 4.
    std::reverse(entries.begin(), entries.end());
    const auto forEachEntry = [&entries](const std::function<void(const QString &, int)> &apply) {
        for (const QVariant &entry : qAsConst(entries)) {
            const QVariantMap pair = entry.toMap();
            apply(pair.value(QStringLiteral("provider")).toString(), pair.value(QStringLiteral("index")).toInt());
        }
    };

    const QString none = QStringLiteral("none");
    // The first match wins, so outgoing is tested before incoming for requests: if both say
    // "friend_requested", the user appears among the sent requests only.
    if (outgoing == QLatin1String("friend")) {
        m_friends->addUser(user);
        // A new friend no longer belongs among the social suggestions, and the provider's count
        // drops by one for each entry removed.
        forEachEntry([this](const QString &provider, int index) {
            m_socialFriends->removeEntry(provider, index);
            m_socialNetworks->decrementProvider(provider);
        });
    } else if (outgoing == QLatin1String("friend_requested")) {
        m_friendRequested->addUser(user);
        forEachEntry([this](const QString &provider, int index) { m_socialFriends->setRequested(provider, index, true); });
    } else if (incoming == QLatin1String("friend_requested")) {
        m_friendRequestedBy->addUser(user);
    } else if (outgoing == QLatin1String("blocked")) {
        m_blocked->addUser(user);
    } else if (outgoing == QLatin1String("blocked_by")) {
        m_blockedBy->addUser(user);
    } else if (outgoing == none && incoming == none) {
        // With no relationship left the user stays out of all five lists, and the social models
        // are rebuilt from a fresh load.
        getSocialFriends();
    } else {
        // For the remaining states the entries stay where they are and only lose their requested
        // mark, without a reload.
        forEachEntry([this](const QString &provider, int index) { m_socialFriends->setRequested(provider, index, false); });
    }
}
