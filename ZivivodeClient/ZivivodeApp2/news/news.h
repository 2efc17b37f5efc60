#pragma once

#include "zivivodeapp_export.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One news item of a news list; gameId 0 marks news of all games.
struct ZIVIVODEAPP_EXPORT News
{
    Q_GADGET
    Q_PROPERTY(quint32 id MEMBER id)
    Q_PROPERTY(quint32 gameId MEMBER gameId)
    Q_PROPERTY(QDateTime date MEMBER date)
    Q_PROPERTY(QString text_short MEMBER text_short)
    Q_PROPERTY(QString text_long MEMBER text_long)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString image MEMBER image)

public:
    quint32 id = 0;
    quint32 gameId = 0;
    QDateTime date;
    QString text_short;
    QString text_long;
    QString title;
    QString image;

    QVariantMap toVariantMap() const;
};
Q_DECLARE_METATYPE(News)

// An image address of the launcher API: "http:" in front when it does not contain "http".
ZIVIVODEAPP_EXPORT QString newsImageUrl(const QString &image);
