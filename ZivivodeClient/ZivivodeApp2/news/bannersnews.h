#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One banner of the news carousel.
struct BannersNews
{
    Q_GADGET
    Q_PROPERTY(quint32 id MEMBER id)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString image MEMBER image)

public:
    quint32 id = 0;
    QDateTime date;
    QString action;
    QString title;
    QString image;
};
Q_DECLARE_METATYPE(BannersNews)
