#pragma once

#include "zivivodeapp_export.h"

#include "news/bannersnews.h"

#include <QAbstractListModel>
#include <QVector>

// The news carousel's banners in arrival order.
class ZIVIVODEAPP_EXPORT BannersNewsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY CountChanged)

public:
    enum Roles { IdRole = Qt::UserRole + 1, DateRole, ActionRole, TitleRole, ImageRole };

    explicit BannersNewsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void addBanner(BannersNews ban);
    void clear();

signals:
    void CountChanged();

private:
    QVector<BannersNews> m_banners;
};
