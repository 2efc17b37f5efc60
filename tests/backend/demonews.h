#pragma once

namespace ZivivodeTest {

class FakeBackend;

// The demo project's news and banners:
//
// | call                 | demo answer                                                          |
// | news list            | two pages of news of all games (the first names the second in        |
// |                      | "next_url"); with "game_id" the game's news only                     |
// | banner news          | two carousel banners                                                 |
// | one news             | any id of the list; 404 with an error message otherwise              |
// | banners              | for Pocket Orbit: an article, a link, the game's package and an item |
// |                      | on sale that ends a day after the request                            |
namespace DemoNews {

void installRoutes(FakeBackend *backend);

} // namespace DemoNews

} // namespace ZivivodeTest
