#pragma once

#include <QJsonArray>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The regions the demo project's games are published in, as the update service lists them:
// Pocket Orbit (project 42) in "eu" Europe and "us" North America, each also named in the
// launcher's other interface languages ("names": {"de": "Nordamerika", ...}); Lantern Keep (43) and
// Tide Runner (44) in none (a single region with an empty code).
class DemoRegions
{
public:
    explicit DemoRegions(FakeBackend *backend);

    // Routes GET /projects/{42,43,44}/regions_with_builds.
    void install();

    static QString regionsPath(int publisherProjectId);
    static QJsonArray regions(int publisherProjectId);

private:
    FakeBackend *m_backend;
};

} // namespace ZivivodeTest
