/*
 * Plays room 6, whose things are seen from several views that must agree: the safe, the trolley,
 * the casket and the mosaic. Most tests walk to a step, leave or act out of the usual order, and
 * then compare frames, items and views. One sweeps the wide views point by point for gaps between
 * spots.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Room6, TheDoorThatIsLookedAtCloserIsAmongTheViewsAhead) {
  RoomSession game(6);
  ASSERT_TRUE(game.player.reach("zoomdoor"));
  EXPECT_THAT(game.room().viewsAhead(), Contains("s1")) << game.view();
}

TEST(Room6, NeighboursInTheWideViewsLeaveNoStripBetweenTheirSpots) {
  // A run of points to press in one view: it starts at x, y, moves by dx, dy, and covers as many
  // points as given. The first line below presses x from 24 to 208 at y 440.
  struct Line {
    std::string_view view;
    int x, y, dx, dy, points;
    std::vector<std::string_view> leadsTo;
  };
  const Line lines[] = {
      {"bg1", 24, 440, 1, 0, 185, {"s2", "s38"}},   // the sideboard's two doors
      {"bg1", 740, 370, 1, 0, 40, {"s17", "s7"}},   // the button's plate and the cocktail cabinet
      {"s1", 960, 340, 0, 1, 100, {"s16", "s26"}},  // the glass case on the dressing table
  };
  for (const Line& line : lines) {
    RoomSession game(6);
    // The other lines begin in the view the room opens with.
    if (line.view == "s1") game.walkTo("hitj1");
    for (int i = 0; i < line.points; ++i) {
      const int x = line.x + i * line.dx;
      const int y = line.y + i * line.dy;
      // The inner call gives "tap 24" and the outer one adds the second number, for "tap 24 440".
      game.run(numbered(numbered("tap ", x) + " ", y));
      // A press that falls into a gap leaves the wide view showing, which is not in the list.
      EXPECT_THAT(line.leadsTo, Contains(game.view())) << "at " << x << ", " << y;
      if (game.view() != line.view) game.run("tap backbtn");
    }
  }
}

// The crank is left lying, yet it is in the bar on the return. A second copy would show as a
// leftover once the crank is used.
TEST(Room6, TheCrankComesAlongOnceIfItIsLeftInTheEmbers) {
  RoomSession game(6);
  game.walkTo("object3");
  game.run("tap backbtn; tap bgClip.hit3");
  EXPECT_THAT(game.items(), ElementsAre(3));
  EXPECT_FALSE(game.object("object3").shown());
  game.run("tap backbtn; tap bgClip.hit4; tap obj3; tap hitobj2; wait 300; tap backbtn");
  EXPECT_THAT(game.items(), IsEmpty());
}

TEST(Room6, TheMosaicAlsoOpensWhenItIsSolvedFromFurtherAway) {
  RoomSession game(6);
  game.walkTo("# puzzlefswap as");
  game.run("tap backbtn; wait 1");
  // Looks the tile up again at each call, so the loop below sees what the last swap did.
  const auto frameOf = [&](int tile) { return game.clip("puzzlefswap").child("s", tile).frame(); };
  for (int tile = 1; tile <= 16; ++tile) {
    // Each swap brings the piece shown here to its own place: if tile 1 shows 5, tiles 1 and 5
    // change over, and 5 is then right. This ends because the sixteen frames are all different,
    // and tiles already set right are not touched again.
    while (frameOf(tile) != tile)
      game.run(numbered("tap tiles.s", tile) + numbered("; tap tiles.s", frameOf(tile)));
  }
  game.run("wait 300");
  EXPECT_EQ(game.view(), "s14");
  EXPECT_TRUE(game.reaches("object8"));
  EXPECT_FALSE(game.reaches("hita4"));
}

TEST(Room6, TheSofaStopsPressesOnlyWhileItStandsOnTheHatch) {
  RoomSession game(6);
  EXPECT_TRUE(game.reaches("soffa"));
  game.walkTo("zoombed");
  EXPECT_FALSE(game.reaches("soffa"));
  EXPECT_TRUE(game.object("soffa").ignoresPointer());
  game.run("tap bgClip.zoombed");
  EXPECT_EQ(game.view(), "s18");
  EXPECT_TRUE(game.object("soffa.emptys").ignoresPointer());
  game.run("tap backbtn");
  EXPECT_TRUE(game.object("soffa").ignoresPointer());
}

// With one key found, the hole takes nothing and the count stays. With all three, each use lowers
// it by one, and obj11 has to be chosen again for the next hole.
TEST(Room6, TheSmallKeysShareASlotAndWorkOnlyOnceAllAreFound) {
  RoomSession early(6);
  early.walkTo("# The fan");
  early.run("tap bgClip.hit8; tap obj11; tap hitobj7");
  EXPECT_FALSE(early.isSet("use7"));
  EXPECT_EQ(early.text("key_txt"), "1");

  RoomSession game(6);
  game.walkTo("hitobj7");
  EXPECT_THAT(game.items(), ElementsAre(11));
  EXPECT_EQ(game.text("key_txt"), "3");
  game.run("tap hitobj9; wait 900; tap obj11; tap hitobj7; wait 900");
  EXPECT_EQ(game.text("key_txt"), "1");
  // The salon and the sliding panel's view see the safe and its turned keys.
  const std::string turned = "expect locker.hole1 frame 5; expect locker.hole2 frame 1";
  game.run("tap backbtn; " + turned + "; tap bgClip.hit7; " + turned);
  game.run("tap backbtn; tap bgClip.hit8");
  // The result is dropped on purpose: reading the count here leaves the later check with what the
  // last key brings.
  game.adverts();
  game.run("tap obj11; tap hitobj8; wait 599; expect locker frame 1; wait 1");
  EXPECT_THAT(game.items(), IsEmpty());
  EXPECT_EQ(game.adverts(), 1);
  EXPECT_TRUE(game.reaches("object5"));
  game.run("tap backbtn; expect locker frame 2; tap bgClip.hit7; expect locker frame 2");
}

// The icon follows the casket: one inlay set, then frame 3 once it is solved. With its content
// taken, the casket itself leaves the bar.
TEST(Room6, TheCasketShowsItsInlaysOnItsIconAndOpensThoughItIsClosedAtOnce) {
  RoomSession game(6);
  game.walkTo("obj16");
  game.run("tap close6; expect obj13.arrow1 frame 2; expect obj13.romsym frame 1; wait 1000");
  game.run("tap obj13; wait 1000; tap obj16; tap hitobj14; tap close6; expect obj13 frame 3");
  game.run("wait 1000; tap obj13; wait 1000; tap object14; tap close6");
  EXPECT_THAT(game.items(), ElementsAre(14));
}

TEST(Room6, TheSwitchLeadsToItsSignOnlyWhenItIsPressed) {
  RoomSession game(6);
  game.walkTo("zoomsy");
  EXPECT_EQ(game.view(), "s33");
  game.run("tap backbtn; wait 500; expect tubelight frame 2; tap hitj7; wait 500");
  EXPECT_EQ(game.view(), "s32");
}

TEST(Room6, TheCoversAreSeenGoingDownToTheShelfOnlyOnTheFirstLookAtTheTrolley) {
  RoomSession game(6);
  game.walkTo("# The trolley's sweets");
  // From frame 2 to 26 in 400 ms is 60 frames a second. The remaining five take less than the next
  // 200 ms, so the covers are at rest on frame 31.
  game.run("expect trolley frame 1; tap hitj9; expect coverslift frame 2; wait 400");
  game.run("expect coverslift frame 26; wait 200; expect coverslift frame 31; tap backbtn");
  // On the second look they do not move at all, even after the full 600 ms.
  game.run("expect trolley frame 2; tap hitj9; wait 600; expect coverslift frame 1");
}

// The same glass is seen from three places, and the outline belongs to the one reached by hitj3.
TEST(Room6, TheHammersOutlineShowsOnTheGlassOnlyWhereTheHammerWorks) {
  RoomSession game(6);
  game.walkTo("# The hammer frees the push button");
  game.run("expect buttoncups.hammerplace visible false; tap hitj5");
  game.run("expect buttoncups.hammerplace visible false; tap backbtn; tap hitj3");
  game.run("expect buttoncups.hammerplace visible true; tap obj8; tap hitobj5; wait 500");
  game.run("expect buttoncups frame 2");
}

}  // namespace
}  // namespace kelvane::test
