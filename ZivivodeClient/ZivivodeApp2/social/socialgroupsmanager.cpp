/*
 * Reads the links document from the application's resources and splits its groups between two
 * models, one for the visible row and one for the rest. loadSocialGroupsList() gets the bytes and
 * fillModels() empties both models before parsing and distributing them.
 */
#include "socialgroupsmanager.h"

#include "social/socialgroupsmodel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSocialGroupsManager, "SocialGroupsManager")

namespace {

const char *const LinksResource = ":/social_networks_links.json";
// fillModels() writes this title into the extra entry and later compares against it, so both uses
// must share one value.
const char *const MoreTitle = "more";

} // namespace

SocialGroupsManager::SocialGroupsManager(QObject *parent)
    : QObject(parent)
    , m_shown(new SocialGroupsModel(this))
    , m_hidden(new SocialGroupsModel(this))
{
}

void SocialGroupsManager::loadSocialGroupsList()
{
    qCInfo(lcSocialGroupsManager) << "Start loading social links";
    QFile file{QString::fromLatin1(LinksResource)};
    // Returning before fillModels() leaves the models with what they held.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(lcSocialGroupsManager) << "Social links loading failed.";
        return;
    }
    fillModels(file.readAll());
    qCInfo(lcSocialGroupsManager) << "Social links loading finished!";
}

void SocialGroupsManager::fillModels(const QByteArray &document)
{
    m_shown->clear();
    m_hidden->clear();
    // Malformed JSON or a missing "social_groups" ends as an empty array, so both models stay
    // empty.
    QJsonArray groups = QJsonDocument::fromJson(document).object().value(QStringLiteral("social_groups")).toArray();
    if (groups.size() > ShownLimit) {
        // With six groups the extra entry goes in at position 3: the row gets groups 0, 1, 2 and
        // "more", the hidden model groups 3, 4 and 5. Exactly four groups get no extra entry.
        groups.insert(ShownLimit - 1, QJsonObject{{QStringLiteral("name"), QLatin1String(MoreTitle)},
                                                  {QStringLiteral("image"), QStringLiteral("false")}});
    }
    bool moreAdded = false;
    for (const QJsonValue &value : qAsConst(groups)) {
        const QJsonObject group = value.toObject();
        SocialLinks links;
        links.title = group.value(QStringLiteral("name")).toString();
        links.link = group.value(QStringLiteral("url_social_group")).toString();
        links.image = group.value(QStringLiteral("icon_svg")).toString();
        (moreAdded ? m_hidden : m_shown)->Add(links);
        // Tested after the entry is added, so "more" itself still lands in the visible row.
        if (links.title == QLatin1String(MoreTitle))
            moreAdded = true;
    }
}
