/*
 * Serves the region lists of the demo games from fixed tables. install() builds the answers
 * through regions() and serializes them right then, so a route is given finished JSON and no list
 * is worked out per request. Both static functions depend only on the project id, so they can be
 * called without a backend or an install().
 */
#include "demoregions.h"

#include "demogames.h"
#include "fakebackend.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>

namespace ZivivodeTest {

namespace {

struct RegionName
{
    const char *code;
    const char *name; // UTF-8
};

// The regions' names in the launcher's other interface languages.
const RegionName Europe[] = {
    {"ru", "Европа"}, {"cn", "欧洲"}, {"tw", "歐洲"}, {"fr", "Europe"}, {"de", "Europa"},
    {"it", "Europa"}, {"pt", "Europa"}, {"es", "Europa"}, {"pl", "Europa"}, {"cs", "Evropa"},
    {"ko", "유럽"}, {"ar", "أوروبا"}, {"bg", "Европа"}, {"he", "אירופה"}, {"ja", "ヨーロッパ"},
    {"tr", "Avrupa"}, {"th", "ยุโรป"}, {"vi", "Châu Âu"}, {"ro", "Europa"},
};
const RegionName NorthAmerica[] = {
    {"ru", "Северная Америка"}, {"cn", "北美"}, {"tw", "北美"}, {"fr", "Amérique du Nord"},
    {"de", "Nordamerika"}, {"it", "America del Nord"}, {"pt", "América do Norte"},
    {"es", "América del Norte"}, {"pl", "Ameryka Północna"}, {"cs", "Severní Amerika"}, {"ko", "북미"},
    {"ar", "أمريكا الشمالية"}, {"bg", "Северна Америка"}, {"he", "צפון אמריקה"}, {"ja", "北米"},
    {"tr", "Kuzey Amerika"}, {"th", "อเมริกาเหนือ"}, {"vi", "Bắc Mỹ"}, {"ro", "America de Nord"},
};

// Taking the table by reference lets N be deduced, so the loop covers a table of whatever length.
// Were a code listed twice, the later entry would win, since insert() replaces. Names go through
// fromUtf8() because reading them as Latin-1 would garble them, while the codes are plain ASCII.
template<std::size_t N>
QJsonObject names(const RegionName (&table)[N])
{
    QJsonObject object;
    for (const RegionName &entry : table)
        object.insert(QLatin1String(entry.code), QString::fromUtf8(entry.name));
    return object;
}

} // namespace

DemoRegions::DemoRegions(FakeBackend *backend)
    : m_backend(backend)
{
}

QString DemoRegions::regionsPath(int publisherProjectId)
{
    return QStringLiteral("/projects/%1/regions_with_builds").arg(publisherProjectId);
}

// Any id other than Pocket Orbit's, an unknown one included, gets the single-entry list at the
// end.
QJsonArray DemoRegions::regions(int publisherProjectId)
{
    if (publisherProjectId == DemoGames::PocketOrbitProject) {
        return QJsonArray{
            QJsonObject{{QStringLiteral("code"), QStringLiteral("eu")},
                        {QStringLiteral("name"), QStringLiteral("Europe")},
                        {QStringLiteral("names"), names(Europe)}},
            QJsonObject{{QStringLiteral("code"), QStringLiteral("us")},
                        {QStringLiteral("name"), QStringLiteral("North America")},
                        {QStringLiteral("names"), names(NorthAmerica)}},
        };
    }
    return QJsonArray{QJsonObject{{QStringLiteral("code"), QString()}}};
}

void DemoRegions::install()
{
    // A further game needs its id here to be routed at all, even if regions() already knows it.
    for (int project : {DemoGames::PocketOrbitProject, DemoGames::LanternKeepProject, DemoGames::TideRunnerProject}) {
        m_backend->expect("GET", regionsPath(project),
                          FakeReply::json(QJsonDocument(regions(project)).toJson(QJsonDocument::Compact)));
    }
}

} // namespace ZivivodeTest
