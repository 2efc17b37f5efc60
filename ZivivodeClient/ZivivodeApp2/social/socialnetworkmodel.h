#pragma once

#include "zivivodeapp_export.h"

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <QVector>

class UserModel;

// The linked social networks in which the signed-in user has friends who are not friends here
// yet, with their number, in order of first appearance, and the selected one. Fed by UserManager.
// GUI thread only.
class ZIVIVODEAPP_EXPORT SocialNetworkModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int selectedSocProvIndex READ selectedSocProvIndex WRITE setSelectedSocProvIndex NOTIFY selectedSocProvIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { ProviderRole = Qt::UserRole + 1, CountRole };

    explicit SocialNetworkModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedSocProvIndex() const { return m_selectedSocProvIndex; }
    int count() const { return m_count; }
    // The rows as maps {"provider", "count"}.
    QVariantList providers() const;

    // Counts, per provider, the relationship items whose "user_id" is not among `friends`. An
    // empty list changes nothing.
    void rebuild(const QVariantList &relationships, const UserModel *friends);
    // One friend less for the provider; its row goes with its last friend.
    void decrementProvider(const QString &provider);
    // Empties the model and selects row 0 (log-out).
    void reset();

public slots:
    // Stores the index and announces it; a row that exists also announces its provider.
    void setSelectedSocProvIndex(int index);

signals:
    void selectedSocProvIndexChanged();
    void countChanged();
    void selectedSocProviderChanged(QString provider);

private:
    struct Provider
    {
        QString name;
        int count;
    };

    void setCount(int count);
    // Keeps the selection on an existing row, row 0 when it is beyond the last.
    void reselect();

    QVector<Provider> m_providers;
    int m_selectedSocProvIndex = 0;
    int m_count = 0;
};
