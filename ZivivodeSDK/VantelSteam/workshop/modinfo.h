#pragma once

#include "vantelsteam_export.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// One Workshop item with its details.
struct VANTELSTEAM_EXPORT ModInfo
{
    Q_GADGET
    Q_PROPERTY(quint64 publishedFileId MEMBER publishedFileId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString tags MEMBER tags)
    Q_PROPERTY(quint32 state MEMBER state)

public:
    quint64 publishedFileId = 0; // the item's id
    QString title;
    QString shortDescription;    // never filled: the details query asks for the long form
    QString description;         // the long form
    QString tags;                // comma-separated, as the client gives them
    QString reserved;            // never filled
    quint32 state = 0;           // state flags from the client's item-state query
};

inline bool operator==(const ModInfo &a, const ModInfo &b)
{
    return a.publishedFileId == b.publishedFileId && a.title == b.title && a.shortDescription == b.shortDescription
        && a.description == b.description && a.tags == b.tags && a.reserved == b.reserved && a.state == b.state;
}

inline bool operator!=(const ModInfo &a, const ModInfo &b)
{
    return !(a == b);
}

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::ModInfo)
