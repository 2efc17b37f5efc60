#pragma once

#include "zivivodeapp_export.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <vector>

class UserModel;

// The signed-in user's friends from linked social networks who are not friends here yet, per
// provider (in name order), each with whether a friend request to them is pending. The rows are
// those of the current provider. Entries are found by user id in a hash, and an entry's row by a
// binary search. Changes to a provider other than the current one reach no view. Fed by
// UserManager; GUI thread only.
class ZIVIVODEAPP_EXPORT SocialFriendModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { UserIdRole = Qt::UserRole + 1, NameRole, AvatarRole, RequestedRole };

    explicit SocialFriendModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString currentProvider() const { return m_currentProvider; }
    // The entries of a provider as maps {"user_id", "name", "avatar", "requested"}.
    QVariantList entries(const QString &provider) const;

    // Entries from the relationship items, leaving out friends and marking the users who have a
    // request pending. An empty list changes nothing.
    void rebuild(const QVariantList &relationships, const UserModel *friends, const UserModel *requested);
    // {"provider", "index"} of every entry of the user, in provider-name and then index order.
    QVariantList findEntries(const QString &userId) const;
    // Out-of-range indexes and unknown providers change nothing.
    void removeEntry(const QString &provider, int index);
    void setRequested(const QString &provider, int index, bool requested);
    // Empties the model and shows no provider (log-out).
    void reset();

public slots:
    void currentCosialProviderChanged(QString provider);

private:
    struct Entry
    {
        quint64 order;
        QString userId;
        QString name;
        QString avatar;
        bool requested;
    };
    using Entries = std::vector<Entry>;

    // The index of the entry with this order number in the provider's list, or -1.
    int indexOf(const Entries &entries, quint64 order) const;

    QMap<QString, Entries> m_entries;
    QHash<QString, QVector<QPair<QString, quint64>>> m_byUser; // user id -> (provider, order number)
    QString m_currentProvider;
    quint64 m_nextOrder = 0;
};
