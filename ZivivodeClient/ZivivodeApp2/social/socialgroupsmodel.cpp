/*
 * Holds the links in a vector and serves one row per link, one role per field. Links are appended
 * singly or removed all together, with the row signals around each change so that attached views
 * stay in step.
 */
#include "socialgroupsmodel.h"

SocialGroupsModel::SocialGroupsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int SocialGroupsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_links.size();
}

QVariant SocialGroupsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_links.size())
        return QVariant();
    const SocialLinks &links = m_links.at(index.row());
    switch (role) {
    case TitleRole:
        return links.title;
    case LinkRole:
        return links.link;
    case ImageRole:
        return links.image;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SocialGroupsModel::roleNames() const
{
    return {{TitleRole, "title"}, {LinkRole, "link"}, {ImageRole, "image"}};
}

void SocialGroupsModel::Add(SocialLinks socGroups)
{
    // First and last row are the same because one link is added: with three links present, the new
    // one is row 3.
    beginInsertRows(QModelIndex(), m_links.size(), m_links.size());
    m_links.append(socGroups);
    endInsertRows();
}

void SocialGroupsModel::clear()
{
    // An empty list would give the row range 0 to -1, which beginRemoveRows() does not accept.
    if (m_links.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_links.size() - 1);
    m_links.clear();
    endRemoveRows();
}
