#pragma once

#include "zivivodeapp_export.h"

#include "social/pendingrequests.h"
#include "social/user.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace VantelSDK {
class IHttpApiRequester;
}

// One relationship list of the signed-in user (friends, requests sent or received, blocked,
// blocked by), loaded in pages from the login service: GET "change_relationships_url" with the
// access key, "?type=&sort_by=&sort_order=", later pages at the reply's "next_url". Users keep the
// order in which they came, at most one per id; each new user reads its presence.
//
// A user is found by id in a hash and its row by a binary search over insertion numbers, so
// adding, finding and removing cost no scan of the list. A page that fails adds nothing and keeps
// the next page's address (pageLoadFailed tells why). GUI thread only.
class ZIVIVODEAPP_EXPORT UserModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum SortType { ST_BY_NAME = 0, ST_BY_UPDATED = 1 };
    Q_ENUM(SortType)
    enum SortOrder { SO_ASC = 0, SO_DESC = 1 };
    Q_ENUM(SortOrder)
    enum Roles { IdRole = Qt::UserRole + 1, NickNameRole, AvatarRole, NetworkStatusRole, ColorRole };

    explicit UserModel(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~UserModel() override;

    static QString sortTypeKey(SortType type);
    static QString sortOrderKey(SortOrder order);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool loading() const { return !m_pending.isEmpty(); }
    int count() const { return int(m_rows.size()); }
    QString nextUrl() const { return m_nextUrl; }

    // First page of one relationship type, addressed with the access key of this moment.
    void initModel(const QString &type, SortType sortType, SortOrder sortOrder);
    virtual void loadPage(const QString &url);

    // The row of the user with this id, or -1.
    int rowOf(const QString &id) const;
    // Drops the users, the next page's address and the pages in flight.
    void reset();

public slots:
    // The next page, when there is one and no page is loading.
    void uploadNext();
    void addUser(User_ptr usr);
    void addUser(const QVariantMap &usrMap);
    void rmUser(const QString &usrId);
    bool userExists(const QString &userId) const;
    User_ptr getUser(const QString &id) const;
    UserList getUserList() const;
    void clear();

signals:
    void loadingChanged(bool loading);
    void countChanged(int count);
    void pageLoadFailed(QString error);

private:
    struct Row
    {
        quint64 order;
        User_ptr user;
    };

    void append(const User_ptr &user);
    void onUserChanged(const QString &id, int role);

    QString m_nextUrl;
    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    std::vector<Row> m_rows;            // ascending order numbers
    QHash<QString, quint64> m_orderById; // id -> order number of its row
    quint64 m_nextOrder = 0;
    PendingRequests m_pending;
};
