#include "news/bannersmodel.h"

BannersModel::BannersModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BannersModel::rowCount(const QModelIndex &) const
{
    return m_groups.size();
}

QVariant BannersModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_groups.size())
        return QVariant();
    const BannerGroup &group = m_groups.at(index.row());
    switch (role) {
    case IdRole: return QString::number(group.id);
    case SizeRole: return group.size;
    case OrderRole: return group.order;
    case BannersRole: return group.banners;
    default: return QVariant();
    }
}

QHash<int, QByteArray> BannersModel::roleNames() const
{
    return {{IdRole, "id"}, {SizeRole, "size"}, {OrderRole, "order"}, {BannersRole, "banners"}};
}

void BannersModel::Add(BannerGroup bn, bool toFirst)
{
    const int row = toFirst ? 0 : m_groups.size();
    beginInsertRows(QModelIndex(), row, row);
    m_groups.insert(row, bn);
    endInsertRows();
    emit BgCountChanged();
}

void BannersModel::clearModel()
{
    beginResetModel();
    m_groups.clear();
    endResetModel();
    emit BgCountChanged();
}
