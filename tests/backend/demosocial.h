#pragma once

namespace ZivivodeTest {

class FakeBackend;

// The demo account's linked social networks: one network ("google", "Demo Player") is linked
// when the backend starts; the list and the unlinking of a network answer as the login service
// does. The backend remembers an unlinking until it ends.
namespace DemoSocial {

constexpr const char *LinkedProvider = "google";
constexpr const char *LinkedName = "Demo Player";

void installRoutes(FakeBackend *backend);

} // namespace DemoSocial

} // namespace ZivivodeTest
