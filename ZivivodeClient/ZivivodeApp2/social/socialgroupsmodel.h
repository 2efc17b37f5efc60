#pragma once

#include "zivivodeapp_export.h"

#include "social/sociallinks.h"

#include <QAbstractListModel>
#include <QVector>

// A list of social-media links for the QML (roles "title", "link", "image"). GUI thread only.
class ZIVIVODEAPP_EXPORT SocialGroupsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { TitleRole = Qt::UserRole + 1, LinkRole, ImageRole };

    explicit SocialGroupsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVector<SocialLinks> links() const { return m_links; }
    void clear();

public slots:
    void Add(SocialLinks socGroups);

private:
    QVector<SocialLinks> m_links;
};
