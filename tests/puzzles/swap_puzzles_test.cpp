/*
 * Checks the swap puzzles through their rooms and the random shuffle directly. A board is read as
 * the frames of its tiles, with tile k at index k - 1, and compared before and after presses. The
 * shuffle is tried at the limits of int and for how often each value comes first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <limits>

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

  // The second tap on s4 drops it again; otherwise s4 would trade with s1 and s9 would be left
  // over.
  game.run("tap puzzleiswap.s4; tap puzzleiswap.s4; tap puzzleiswap.s1; tap puzzleiswap.s9");
  std::swap(dealt[0], dealt[8]);
  EXPECT_EQ(framesOf(game, "puzzleiswap.s", 9), dealt);

  game.run("tap backbtn; tap swapzoom; wait 1");
  EXPECT_NE(framesOf(game, "puzzleiswap.s", 9), dealt);
}

TEST(SwapPuzzle, ADealThatComesWholeIsSolvedByTheFirstPressOnAnyTile) {
  // The triptych's three panels come whole one deal in four.
  RoomSession game(7);
  ASSERT_TRUE(game.player.reach("puzzleg1swap"));
  int entries = 0;
  // At one chance in four, 40 deals without a whole one happen about once in 100 000 runs.
  while (framesOf(game, "puzzleg1swap.s", 3) != std::vector<int>{2, 3, 1}) {
    ASSERT_LT(++entries, 40) << "no deal came whole";
    game.run("tap backbtn; tap bgClip.hit3; wait 1");
  }
  game.run("tap puzzleg1swap.s3; wait 300; expect phframe frame 3");
  EXPECT_TRUE(game.isSet("openframe"));
}

TEST(SwapPuzzle, LinkedTilesExchangeWithTheirNeighboursOnly) {
  RoomSession game(9);
  game.run("tap bgClip.hit7; tap hita5");
  std::vector<int> frames = framesOf(game, "puz.s", 13);
  // Neither s2 and s8 nor s1 and s3 are linked, so no frame changes, and no pick may be left to
  // disturb the next taps.
  game.run("tap puz.s2; tap puz.s8; tap puz.s1; tap puz.s3");
  EXPECT_EQ(framesOf(game, "puz.s", 13), frames);

  game.run("tap puz.s7; tap puz.s1; tap puz.s3; tap puz.s13");
  std::swap(frames[6], frames[0]);
  std::swap(frames[2], frames[12]);
  EXPECT_EQ(framesOf(game, "puz.s", 13), frames);
}

TEST(Shuffle, DealsEachValueOnceToTheEndsOfTheRange) {
  constexpr int least = std::numeric_limits<int>::min();
  constexpr int most = std::numeric_limits<int>::max();
  const std::pair<int, int> ranges[] = {
      {1, 16}, {2, 17}, {5, 5}, {-3, 3}, {most - 2, most}, {most, most}, {least, least + 2}};
  HeadlessHost host;
  for (const auto& [low, high] : ranges) {
    std::vector<int> dealt = randomNumber::generateRandom(host, low, high);
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> each;
    // Counted in 64 bits, since an int could not step past most to end the loop.
    for (std::int64_t value = low; value <= high; ++value) each.push_back(static_cast<int>(value));
    EXPECT_EQ(dealt, each) << low << " to " << high;
  }
  // A range whose low end is above its high end deals nothing, even when they differ by one.
  for (const auto& [low, high] : {std::pair{3, 2}, {most, least}, {most, most - 1}}) {
    EXPECT_THAT(randomNumber::generateRandom(host, low, high), testing::IsEmpty());
  }
}

TEST(Shuffle, DrawsTheEndsHalfAsOftenAndDropsAnEmptyFirstEntry) {
  HeadlessHost host;
  std::array<int, 4> firsts{};
  for (int i = 0; i < 4000; ++i) ++firsts[randomNumber::generateRandom(host, 1, 3).front()];
  // Of 4000 deals a quarter should start with 1 and half with 2; the margin of 120 is nearly four
  // standard deviations, so chance seldom breaks it.
  EXPECT_NEAR(firsts[1], 1000, 120);
  EXPECT_NEAR(firsts[2], 2000, 120);
  EXPECT_THAT(randomNumber::randomize<int>(host, {0, 5, 6, 7}),
              testing::UnorderedElementsAre(5, 6, 7));
}

}  // namespace
}  // namespace kelvane::test
