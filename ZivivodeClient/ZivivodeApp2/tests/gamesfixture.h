#pragma once

namespace ZivivodeTest {
class DemoProject;
class FakeBackend;
} // namespace ZivivodeTest

// The core set up for the games tests against the demo project: config.json and the URL table in
// the working folder read, the project configuration applied (bundled game paths, game links),
// the content host and log uploads at the backend, no current game stored.
namespace GamesFixture {

void initCore(ZivivodeTest::DemoProject &project, ZivivodeTest::FakeBackend &backend);

} // namespace GamesFixture
