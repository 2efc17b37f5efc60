/*
 * Groups relationship items by provider into rows with a count, and tracks which row is selected.
 * After a rebuild or a decrement the selection is announced again, so that a listener to
 * selectedSocProviderChanged learns which provider the index now stands for. The count property is
 * the number of rows, kept apart from the number of friends in each row.
 */
#include "socialnetworkmodel.h"

#include "social/usermodel.h"

#include <QHash>
#include <QVariantMap>

SocialNetworkModel::SocialNetworkModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SocialNetworkModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_providers.size();
}

QVariant SocialNetworkModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_providers.size())
        return QVariant();
    const Provider &provider = m_providers.at(index.row());
    if (role == ProviderRole)
        return provider.name;
    if (role == CountRole)
        return provider.count;
    return QVariant();
}

QHash<int, QByteArray> SocialNetworkModel::roleNames() const
{
    return {{ProviderRole, "provider"}, {CountRole, "count"}};
}

QVariantList SocialNetworkModel::providers() const
{
    QVariantList list;
    for (const Provider &provider : m_providers)
        list.append(QVariantMap{{QStringLiteral("provider"), provider.name}, {QStringLiteral("count"), provider.count}});
    return list;
}

void SocialNetworkModel::setCount(int count)
{
    m_count = count;
    emit countChanged();
}

void SocialNetworkModel::reselect()
{
    if (m_providers.isEmpty())
        return;
    // An index past the end falls back to 0: with two rows left, index 2 becomes 0 and index 1
    // stays. Going through the setter announces even an unchanged index, since another provider
    // may now be in that row.
    setSelectedSocProvIndex(m_selectedSocProvIndex >= m_providers.size() ? 0 : m_selectedSocProvIndex);
}

void SocialNetworkModel::rebuild(const QVariantList &relationships, const UserModel *friends)
{
    if (relationships.isEmpty())
        return;
    beginResetModel();
    m_providers.clear();
    // Remembers each provider's row so that repeats are added to it. Items for A, B, A, none of
    // them friends, give A with 2 and B with 1, and a row count of 2.
    QHash<QString, int> rowByName;
    for (const QVariant &item : relationships) {
        const QVariantMap relationship = item.toMap();
        if (friends && friends->userExists(relationship.value(QStringLiteral("user_id")).toString()))
            continue;
        const QString name = relationship.value(QStringLiteral("provider")).toString();
        const auto row = rowByName.constFind(name);
        if (row == rowByName.constEnd()) {
            rowByName.insert(name, m_providers.size());
            m_providers.append(Provider{name, 1});
        } else {
            ++m_providers[row.value()].count;
        }
    }
    endResetModel();
    setCount(m_providers.size());
    reselect();
}

// Provider names are unique after rebuild(), so the first match is the one to change. An unknown
// provider changes nothing and sends no signal.
void SocialNetworkModel::decrementProvider(const QString &provider)
{
    for (int row = 0; row < m_providers.size(); ++row) {
        if (m_providers.at(row).name != provider)
            continue;
        // A count of 1 means this was the last friend, so the row goes instead of showing 0.
        if (m_providers.at(row).count <= 1) {
            beginRemoveRows(QModelIndex(), row, row);
            m_providers.removeAt(row);
            m_count = m_providers.size();
            emit countChanged();
            endRemoveRows();
            reselect();
        } else {
            --m_providers[row].count;
            const QModelIndex changed = index(row);
            emit dataChanged(changed, changed, {CountRole});
            // The index is the same, but setting it again repeats the selection signals after the
            // count has changed.
            setSelectedSocProvIndex(m_selectedSocProvIndex);
        }
        return;
    }
}

// There is no check for an equal value, because reselect() and decrementProvider() count on the
// signals being sent each time.
void SocialNetworkModel::setSelectedSocProvIndex(int index)
{
    m_selectedSocProvIndex = index;
    emit selectedSocProvIndexChanged();
    if (index >= 0 && index < m_providers.size())
        emit selectedSocProviderChanged(m_providers.at(index).name);
}

void SocialNetworkModel::reset()
{
    beginResetModel();
    m_providers.clear();
    endResetModel();
    // Sent after the model reset has ended, so a listener that looks at the rows finds them
    // already empty.
    setCount(0);
    m_selectedSocProvIndex = 0;
    emit selectedSocProvIndexChanged();
}
