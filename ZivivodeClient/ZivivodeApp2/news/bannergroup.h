#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>

// One group of the game page's banner row: its banners are banner maps in display order.
struct BannerGroup
{
    Q_GADGET
    Q_PROPERTY(quint32 id MEMBER id)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(quint32 order MEMBER order)
    Q_PROPERTY(QVariantList banners MEMBER banners)

public:
    quint32 id = 0;
    QString size;
    quint32 order = 0;
    QVariantList banners;
};
Q_DECLARE_METATYPE(BannerGroup)
