// The player gets past whatever the shell lays over a room.

#include <gtest/gtest.h>

#include <functional>

#include "tests/player/player.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {
namespace {

struct Cover {
  std::string_view what;
  std::function<void(Session&, Player&)> lay;
};

// The rating prompt comes over a room only on a phone, and the more-games panel never does.
const Cover covers[] = {
    {"the quit dialog", [](Session& game, Player&) { game.run("back"); }},
    {"the options panel", [](Session& game, Player&) { game.run("tap options"); }},
    {"an interstitial",
     [](Session&, Player& player) {
       // The room's own steps ask for one; the second request finds one ready.
       player.playUntil([&player] { return !player.covers().empty(); });
     }},
    {"an interstitial after half a minute untouched",
     [](Session& game, Player&) { game.run("wait 30000"); }},
};

TEST(CoveredRoom, ThePlayerClosesWhateverTheShellLaysOverTheRoom) {
  for (const Cover& cover : covers) {
    SCOPED_TRACE(cover.what);
    // With adverts, which also come by themselves after the room's steps.
    const TempFolder data;
    data.write("Kelvane.json", R"({"selectCnt": 9})");
    data.write("settings.json", R"({"ads.bannerUnit": "any-prefix-1111222233334444/5555666677",
        "ads.interstitialUnit": "any-prefix-1111222233334444/8888999900",
        "ads.publisherKey": "5ec2e7ab-0000-4000-8000-00000000c0de"})");
    Session game({.data = data.path()});
    Player player(game);
    player.enter(4);
    cover.lay(game, player);
    game.run("wait 800");
    ASSERT_FALSE(player.covers().empty());
    EXPECT_TRUE(player.finish()) << player.whereabouts();
  }
}

}  // namespace
}  // namespace kelvane::test
