#include "regions/regionsmodel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRegionsModel, "logCat RegionsModel")

RegionsModel::RegionsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int RegionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_regions.size();
}

QVariant RegionsModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_regions.size())
        return QVariant();
    const Region &region = m_regions.at(index.row());
    switch (role) {
    case CodeRole: return region.regionCode();
    case NameRole: return region.regionName();
    default: return QVariant();
    }
}

QHash<int, QByteArray> RegionsModel::roleNames() const
{
    return {{CodeRole, "code"}, {NameRole, "name"}};
}

void RegionsModel::clear()
{
    beginResetModel();
    m_regions.clear();
    m_sources.clear();
    endResetModel();
    emit countChanged(0);
}

void RegionsModel::appendRegions(const QVariantList &regions)
{
    if (regions.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_regions.size(), m_regions.size() + regions.size() - 1);
    for (const QVariant &entry : regions) {
        const QVariantMap map = entry.toMap();
        m_regions.append(Region(-1, map.value(QStringLiteral("code")).toString(), regionName(map, m_language)));
        m_sources.append({{QStringLiteral("name"), map.value(QStringLiteral("name"))},
                          {QStringLiteral("names"), map.value(QStringLiteral("names"))}});
    }
    endInsertRows();
    emit countChanged(m_regions.size());
}

QString RegionsModel::regionName(const QVariantMap &region, const QString &code)
{
    const QVariant translated = region.value(QStringLiteral("names")).toMap().value(code);
    if (!code.isEmpty() && translated.userType() == QMetaType::QString && !translated.toString().isEmpty())
        return translated.toString();
    return region.value(QStringLiteral("name")).toString();
}

void RegionsModel::setLanguage(const QString &code)
{
    m_language = code;
    for (int row = 0; row < m_regions.size(); ++row) {
        const QString name = regionName(m_sources.at(row), code);
        if (name == m_regions.at(row).regionName())
            continue;
        m_regions[row].setRegionName(name);
        emit dataChanged(index(row), index(row), {NameRole});
    }
}

Region RegionsModel::regionAt(int index) const
{
    if (index < 0 || index >= m_regions.size()) {
        qCInfo(lcRegionsModel) << "Try get region by unaviable index";
        return Region();
    }
    return m_regions.at(index);
}

Region RegionsModel::regionByCode(const QString &code) const
{
    for (const Region &region : m_regions) {
        if (region.regionCode() == code)
            return region;
    }
    return Region();
}

bool RegionsModel::containsCode(const QString &code) const
{
    for (const Region &region : m_regions) {
        if (region.regionCode() == code)
            return true;
    }
    return false;
}
