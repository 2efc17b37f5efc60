#pragma once

#include "zivivodeapp_export.h"

#include "news/bannergroup.h"

#include <QAbstractListModel>
#include <QVector>

// The banner groups of the game page in display order.
class ZIVIVODEAPP_EXPORT BannersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int groupscount READ rowCount NOTIFY BgCountChanged)

public:
    enum Roles { IdRole = Qt::UserRole + 1, SizeRole, OrderRole, BannersRole };

    explicit BannersModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVector<BannerGroup> &groups() const { return m_groups; }

public slots:
    void Add(BannerGroup bn, bool toFirst = false);
    void clearModel();

signals:
    void BgCountChanged();
    void bannersLoaded(bool success);

private:
    QVector<BannerGroup> m_groups;
};
