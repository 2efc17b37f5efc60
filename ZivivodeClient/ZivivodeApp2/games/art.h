#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// One artwork or media item of a game, as the games list describes it. Two items are the same
// item when their ids are equal.
struct ZIVIVODEAPP_EXPORT Art
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString locale MEMBER locale)
    Q_PROPERTY(qint64 date MEMBER date)
    Q_PROPERTY(bool is_draft MEMBER is_draft)
    Q_PROPERTY(int ordering MEMBER ordering)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString link MEMBER link)

public:
    int id = 0;
    QString locale;
    qint64 date = 0;
    bool is_draft = false;
    int ordering = 0;
    QString type;
    QString title;
    QString description;
    QString link;

    // An "arts" element of a games-list entry; "link" normalised with addHttpPrefix.
    static Art fromEntry(const QVariantMap &entry);
    // The plain-map form the home page receives.
    QVariantMap toVariantMap() const;

    bool operator==(const Art &other) const { return id == other.id; }
    bool operator!=(const Art &other) const { return !(*this == other); }
};

// Equal lists hold the same ids in the same order.
using ArtList = QList<Art>;

Q_DECLARE_METATYPE(Art)
Q_DECLARE_METATYPE(ArtList)
