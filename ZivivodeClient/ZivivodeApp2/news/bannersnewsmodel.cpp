#include "news/bannersnewsmodel.h"

BannersNewsModel::BannersNewsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BannersNewsModel::rowCount(const QModelIndex &) const
{
    return m_banners.size();
}

QVariant BannersNewsModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_banners.size())
        return QVariant();
    const BannersNews &banner = m_banners.at(index.row());
    switch (role) {
    case IdRole: return QString::number(banner.id);
    case DateRole: return banner.date;
    case ActionRole: return banner.action;
    case TitleRole: return banner.title;
    case ImageRole: return banner.image;
    default: return QVariant();
    }
}

QHash<int, QByteArray> BannersNewsModel::roleNames() const
{
    return {{IdRole, "id"}, {DateRole, "date"}, {ActionRole, "action"}, {TitleRole, "title"}, {ImageRole, "image"}};
}

void BannersNewsModel::addBanner(BannersNews ban)
{
    beginInsertRows(QModelIndex(), m_banners.size(), m_banners.size());
    m_banners.append(ban);
    endInsertRows();
    emit CountChanged();
}

void BannersNewsModel::clear()
{
    beginResetModel();
    m_banners.clear();
    endResetModel();
    emit CountChanged();
}
