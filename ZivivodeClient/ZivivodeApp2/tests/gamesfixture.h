#pragma once

#include <QSharedPointer>
#include <QString>

#include <memory>

namespace ZivivodeTest {
class DemoProject;
class FakeBackend;
} // namespace ZivivodeTest

namespace VantelSDK {
class HttpApiRequester;
}

namespace GamesFixture {

// Sets the core up for the games tests against the demo project: config.json and the URL table in
// the working folder read, the project configuration applied (bundled game paths, game links),
// the content host and log uploads at the backend, no current game stored.
void initCore(ZivivodeTest::DemoProject &project, ZivivodeTest::FakeBackend &backend);

// The demo project on a loopback backend of its own, the core pointed at it, and a REST client.
struct DemoBackend
{
    DemoBackend();
    ~DemoBackend();

    // A new backend each time; the client sends `bearerToken` when one is given.
    void start(const QString &bearerToken = QString());

    std::unique_ptr<ZivivodeTest::FakeBackend> backend;
    std::unique_ptr<ZivivodeTest::DemoProject> project;
    QSharedPointer<VantelSDK::HttpApiRequester> requester;
};

} // namespace GamesFixture
