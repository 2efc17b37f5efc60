#pragma once

#include "zivivodeapp_export.h"

#include <QMetaType>
#include <QString>

// One of the publisher's social-media links: its title, address and style image name.
class ZIVIVODEAPP_EXPORT SocialLinks
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString link MEMBER link)
    Q_PROPERTY(QString image MEMBER image)

public:
    QString title;
    QString link;
    QString image;

    bool operator==(const SocialLinks &other) const
    {
        return title == other.title && link == other.link && image == other.image;
    }
};

Q_DECLARE_METATYPE(SocialLinks)
