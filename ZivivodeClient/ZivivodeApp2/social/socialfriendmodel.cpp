/*
 * Keeps one list of entries per provider and shows the list of the current provider as rows. Each
 * entry gets a rising order number when rebuild() makes it, and a second table maps a user id to
 * pairs of provider and order number. findEntries() turns those pairs back into rows by binary
 * search, and removeEntry() and setRequested() then take such a provider and index. The two tables
 * must change together, and row signals are sent when the changed provider is the one on view.
 */
#include "socialfriendmodel.h"

#include "social/usermodel.h"

#include <QVariantMap>

#include <algorithm>

SocialFriendModel::SocialFriendModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SocialFriendModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is one of the rows, and rows of a flat list have no children.
    if (parent.isValid() || m_currentProvider.isEmpty())
        return 0;
    // constFind adds no empty list for a provider without entries, as operator[] would.
    const auto it = m_entries.constFind(m_currentProvider);
    return it == m_entries.constEnd() ? 0 : int(it->size());
}

QVariant SocialFriendModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || m_currentProvider.isEmpty())
        return QVariant();
    const auto it = m_entries.constFind(m_currentProvider);
    if (it == m_entries.constEnd() || index.row() < 0 || index.row() >= int(it->size()))
        return QVariant();
    const Entry &entry = it->at(std::size_t(index.row()));
    switch (role) {
    case UserIdRole:
        return entry.userId;
    case NameRole:
        return entry.name;
    case AvatarRole:
        return entry.avatar;
    case RequestedRole:
        return entry.requested;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SocialFriendModel::roleNames() const
{
    return {{UserIdRole, "user_id"}, {NameRole, "name"}, {AvatarRole, "avatar"}, {RequestedRole, "requested"}};
}

QVariantList SocialFriendModel::entries(const QString &provider) const
{
    QVariantList list;
    for (const Entry &entry : m_entries.value(provider)) {
        list.append(QVariantMap{{QStringLiteral("user_id"), entry.userId},
                                {QStringLiteral("name"), entry.name},
                                {QStringLiteral("avatar"), entry.avatar},
                                {QStringLiteral("requested"), entry.requested}});
    }
    return list;
}

int SocialFriendModel::indexOf(const Entries &entries, quint64 order) const
{
    // The search needs order numbers that ascend within the list: rebuild() appends them rising
    // and removeEntry() closes gaps without reordering. With orders 4, 7, 9, looking for 7 gives
    // index 1; looking for 8 lands on 9, which differs, so the result is -1.
    const auto it = std::lower_bound(entries.cbegin(), entries.cend(), order,
                                     [](const Entry &entry, quint64 value) { return entry.order < value; });
    return it != entries.cend() && it->order == order ? int(it - entries.cbegin()) : -1;
}

void SocialFriendModel::rebuild(const QVariantList &relationships, const UserModel *friends, const UserModel *requested)
{
    // The old rows stay for an empty list. A list that holds nothing but friends does pass here
    // and leaves the model without entries.
    if (relationships.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    m_byUser.clear();
    for (const QVariant &item : relationships) {
        const QVariantMap relationship = item.toMap();
        const QString provider = relationship.value(QStringLiteral("provider")).toString();
        Entries &list = m_entries[provider];
        const QString userId = relationship.value(QStringLiteral("user_id")).toString();
        if (friends && friends->userExists(userId))
            continue;
        // The counter runs on across rebuilds and reset(), so an order number from an earlier
        // build matches no later entry.
        const quint64 order = m_nextOrder++;
        list.push_back(Entry{order, userId, relationship.value(QStringLiteral("name")).toString(),
                             relationship.value(QStringLiteral("avatar")).toString(),
                             requested && requested->userExists(userId)});
        // The order number is stored instead of the row, because removing an earlier entry shifts
        // rows but leaves order numbers as they are.
        m_byUser[userId].append(qMakePair(provider, order));
    }
    endResetModel();
}

// The indexes hold until the next removal. If a user has rows 2 and 5 in one provider, removing
// row 2 first moves the other to row 4, so several removals in one provider must go from the
// highest index down.
QVariantList SocialFriendModel::findEntries(const QString &userId) const
{
    QVector<QPair<QString, int>> found;
    for (const auto &place : m_byUser.value(userId)) {
        const int index = indexOf(m_entries.value(place.first), place.second);
        if (index >= 0)
            found.append(qMakePair(place.first, index));
    }
    std::sort(found.begin(), found.end());
    QVariantList list;
    for (const auto &place : found)
        list.append(QVariantMap{{QStringLiteral("provider"), place.first}, {QStringLiteral("index"), place.second}});
    return list;
}

void SocialFriendModel::removeEntry(const QString &provider, int index)
{
    const auto it = m_entries.find(provider);
    if (it == m_entries.end() || index < 0 || index >= int(it->size()))
        return;
    const bool shown = provider == m_currentProvider;
    if (shown)
        beginRemoveRows(QModelIndex(), index, index);
    // A copy, since the erase below destroys the element while its user id and order number are
    // still needed for the second table.
    const Entry entry = it->at(std::size_t(index));
    it->erase(it->begin() + index);
    auto places = m_byUser.find(entry.userId);
    if (places != m_byUser.end()) {
        places->removeAll(qMakePair(provider, entry.order));
        // Dropping the user with the last place keeps empty vectors from piling up in the hash.
        if (places->isEmpty())
            m_byUser.erase(places);
    }
    if (shown)
        endRemoveRows();
}

void SocialFriendModel::setRequested(const QString &provider, int index, bool requested)
{
    const auto it = m_entries.find(provider);
    if (it == m_entries.end() || index < 0 || index >= int(it->size()))
        return;
    (*it)[std::size_t(index)].requested = requested;
    if (provider == m_currentProvider) {
        // The parameter hides QAbstractItemModel's index(), hence the explicit this.
        const QModelIndex changed = this->index(index);
        emit dataChanged(changed, changed, {RequestedRole});
    }
}

// All rows are replaced at once, so views are told of a reset. A provider without entries is
// accepted and shows zero rows.
void SocialFriendModel::currentCosialProviderChanged(QString provider)
{
    beginResetModel();
    m_currentProvider = provider;
    endResetModel();
}

void SocialFriendModel::reset()
{
    beginResetModel();
    m_entries.clear();
    m_byUser.clear();
    m_currentProvider.clear();
    endResetModel();
}
