#include <gmock/gmock.h>

#include "puzzles/random_number.h"
#include "tests/player/room_session.h"

namespace kelvane::test {
namespace {

std::vector<int> framesOf(const Session& game, const std::string& prefix, int count) {
  std::vector<int> frames;
  for (int k = 1; k <= count; ++k) frames.push_back(game.clip(numbered(prefix, k)).frame());
  return frames;
}

TEST(SwapPuzzle, IsDealtAnewAtEachEntryAndExchangesTwoPickedTiles) {
  RoomSession game(9);
  ASSERT_TRUE(game.player.reach("puzzleiswap"));
  std::vector<int> dealt = framesOf(game, "puzzleiswap.s", 9);
  EXPECT_THAT(dealt, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

  game.run("tap puzzleiswap.s4; tap puzzleiswap.s4; tap puzzleiswap.s1; tap puzzleiswap.s9");
  std::swap(dealt[0], dealt[8]);
  EXPECT_EQ(framesOf(game, "puzzleiswap.s", 9), dealt);

  game.run("tap backbtn; tap swapzoom; wait 1");
  EXPECT_NE(framesOf(game, "puzzleiswap.s", 9), dealt);
}

TEST(SwapPuzzle, IsNeverDealtWhole) {
  // The triptych's three panels would come whole one time in four.
  RoomSession game(7);
  ASSERT_TRUE(game.player.reach("puzzleg1swap"));
  for (int entry = 0; entry < 30; ++entry) {
    EXPECT_NE(framesOf(game, "puzzleg1swap.s", 3), (std::vector<int>{2, 3, 1}));
    game.run("tap backbtn; tap bgClip.hit3; wait 1");
  }
}

TEST(SwapPuzzle, LinkedTilesExchangeWithTheirNeighboursOnly) {
  RoomSession game(9);
  game.run("tap bgClip.hit7; tap hita5");
  std::vector<int> frames = framesOf(game, "puz.s", 13);
  game.run("tap puz.s2; tap puz.s8; tap puz.s1; tap puz.s3");
  EXPECT_EQ(framesOf(game, "puz.s", 13), frames);

  game.run("tap puz.s7; tap puz.s1; tap puz.s3; tap puz.s13");
  std::swap(frames[6], frames[0]);
  std::swap(frames[2], frames[12]);
  EXPECT_EQ(framesOf(game, "puz.s", 13), frames);
}

TEST(Shuffle, DrawsTheEndsHalfAsOftenAndDropsAnEmptyFirstEntry) {
  HeadlessHost host;
  std::array<int, 4> firsts{};
  for (int i = 0; i < 4000; ++i) ++firsts[randomNumber::generateRandom(host, 1, 3).front()];
  EXPECT_NEAR(firsts[1], 1000, 120);
  EXPECT_NEAR(firsts[2], 2000, 120);
  EXPECT_THAT(randomNumber::randomize<int>(host, {0, 5, 6, 7}),
              testing::UnorderedElementsAre(5, 6, 7));
}

}  // namespace
}  // namespace kelvane::test
