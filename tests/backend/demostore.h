#pragma once

namespace ZivivodeTest {

class FakeBackend;

// The demo project's store API and payment host: store and game-key tokens, purchase tokens,
// virtual items of Pocket Orbit, entitlement, the payment page, and key redemption. The demo key
// unlocks Lantern Keep's package for the signed-in user; the backend remembers that until it ends.
//
// | store call          | demo answer                                                           |
// | token               | a store token for the body's project; 400 in the store's error layout |
// |                     | without a user                                                        |
// | virtual items       | one group of items for Pocket Orbit, none for other projects          |
// | entitlement         | the packages the bearer's user has redeemed                           |
// | redeem key          | DemoKey for Lantern Keep's package: accepted once per user, then      |
// |                     | "already activated" (2000-0006); any other key: invalid (2000-0004)   |
namespace DemoStore {

constexpr const char *DemoKey = "LKEEP-DEMO-0043-ZIVI";
constexpr const char *LanternKeepPackage = "lantern-keep-standard";
constexpr int LanternKeepProject = 43;
// The project whose virtual items the store sells.
constexpr int ItemsProject = 42;

void installRoutes(FakeBackend *backend);

} // namespace DemoStore

} // namespace ZivivodeTest
