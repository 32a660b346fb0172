/*
 * Plays the ninth room by script, testing when its locks accept an answer, what a view shows on a
 * later visit and how the last door times its change of screen. Several tests leave a view through
 * backbtn and come back to see what has lasted.
 */
#include <gmock/gmock.h>

#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

using testing::Contains;
using testing::Not;

void type(Session& game, std::string_view digits) {
  for (const char digit : digits) game.run(std::string("tap bgClip.g") + digit);
}

TEST(Room9, TheLaptopTakesItsCodeOnlyOnceTheTelevisionHasShownIt) {
  RoomSession game(9);
  game.run("tap bgClip.hit6; tap hita3; tap hita4");
  type(game, "5248173");
  // Seven digits are tapped and the field keeps the first five. The first four are the right
  // answer, yet the view stays s12 as long as ph2 is not set.
  EXPECT_EQ(game.text("letter_txt"), "52481");
  EXPECT_EQ(game.view(), "s12");
  game.run("tap clr");
  EXPECT_EQ(game.text("letter_txt"), "");

  // The flag ph2 alone would not do: type needs the laptop's keys in front of the player, so the
  // view has to be s12 too.
  ASSERT_TRUE(game.player.playUntil([&] { return game.isSet("ph2") && game.view() == "s12"; }));
  type(game, "5248");
  EXPECT_EQ(game.view(), "s11");
  EXPECT_TRUE(game.reaches("symbols"));
  EXPECT_FALSE(game.reaches("hita4"));
}

TEST(Room9, TheWideViewShowsWhatWasOpenedAndTaken) {
  RoomSession game(9);
  game.run("tap bgClip.hit1; tap backbtn; tap bgClip.hit2; tap hita1; wait 300");
  game.run("tap z1; tap z2; tap z2; wait 300; tap backbtn");
  EXPECT_TRUE(game.object("cupboard.object1").shown());
  EXPECT_FALSE(game.object("cupboard.object1").isTarget());
  game.run("tap bgClip.hit2; tap object1; tap backbtn");
  EXPECT_FALSE(game.object("cupboard.object1").shown());
}

TEST(Room9, TheBookStartsOverUntilItIsSolvedAndLeavesOnceItIsEmpty) {
  constexpr int book = 5;
  RoomSession game(9);
  game.run("tap bgClip.hit6; tap object5; tap obj5; wait 500; tap green1; wait 300; tap z1");
  game.run("tap close4; wait 500; expect books frame 1");

  ASSERT_TRUE(game.player.reach("object9"));
  game.run("tap close4; wait 500; expect obj5 frame 2; tap obj5; wait 500; tap object9");
  // Taking the last object does not remove the book; closing it afterwards does.
  EXPECT_THAT(game.items(), Contains(book));
  game.run("tap close4");
  EXPECT_THAT(game.items(), Not(Contains(book)));
}

TEST(Room9, TheCoverIsSeenComingOffOnlyAsItIsUnscrewed) {
  RoomSession game(9);
  game.walkTo("# The screwdriver takes the cover off");
  game.run("tap bgClip.hit3; tap obj1; tap hitobj1; expect scrowcup frame 2");
  game.run("expect scrowcup.coveroff frame 2; expect stop_mc visible false; wait 1000");
  game.run("expect scrowcup.coveroff frame 46; tap backbtn; tap bgClip.hit3");
  // The cover stays off on the next visit without coming off again: scrowcup keeps frame 2 while
  // coveroff is back on 1.
  game.run("expect scrowcup frame 2; expect scrowcup.coveroff frame 1");
}

TEST(Room9, ClipsThatHaveRunShowTheirLastFrameOnTheNextVisit) {
  RoomSession game(9);
  game.walkTo("# The scissors open");
  game.run("tap bgClip.hit4; tap hita2; tap obj2; tap hitobj2; wait 1500; tap backbtn; tap hita2");
  game.run("expect speaker frame 7; expect stop_mc visible false; tap object3; tap backbtn");
  game.run("tap backbtn; tap bgClip.hit5; tap obj3; tap hitobj3; wait 1200; tap backbtn");
  game.run("tap bgClip.hit5; expect tv frame 6; tap tvon; expect stop_mc visible true; wait 300");
  game.run("expect stop_mc visible false; tap backbtn; tap bgClip.hit5; expect tv frame 8");
}

TEST(Room9, TheDoorOpensAndTheScoresFollowAtTheirPace) {
  RoomSession game(9);
  game.walkTo("# The star key");
  // The waits pin both delays to the millisecond: at 899 the view is still s20, at 900 the door is
  // open, and 500 later, not 499, the label turns to scorepage.
  game.run("tap bgClip.hit8; tap hita6; tap obj9; tap hitobj5; wait 899");
  EXPECT_EQ(game.view(), "s20");
  game.run("wait 1; expect escapeway frame 5; expect stop_mc visible true; wait 499");
  EXPECT_EQ(game.stage.root().label(), "addlevel");
  game.run("wait 1");
  EXPECT_EQ(game.stage.root().label(), "scorepage");
}

}  // namespace
}  // namespace kelvane::test
