#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QObject>

class SocialGroupsModel;

// The publisher's social-media links from the resource ":/social_networks_links.json"
// ({"social_groups": [{"name", "url_social_group", "icon_svg"}]}): up to four are shown in a row;
// with more, the row holds the first three and an entry titled "more" behind which the rest wait.
// Made by the QML (type "SocialGroupsManager"); GUI thread only.
class ZIVIVODEAPP_EXPORT SocialGroupsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SocialGroupsModel *socialgroupsmodel READ socialgroupsmodel CONSTANT)
    Q_PROPERTY(SocialGroupsModel *socialgroupshiddenmodel READ socialgroupshiddenmodel CONSTANT)

public:
    static constexpr int ShownLimit = 4;

    explicit SocialGroupsManager(QObject *parent = nullptr);

    SocialGroupsModel *socialgroupsmodel() const { return m_shown; }
    SocialGroupsModel *socialgroupshiddenmodel() const { return m_hidden; }

    // Loading again replaces what the models hold.
    Q_INVOKABLE void loadSocialGroupsList();
    // Distributes a links document over the two models.
    void fillModels(const QByteArray &document);

private:
    SocialGroupsModel *m_shown;
    SocialGroupsModel *m_hidden;
};
