/*
 * Renders scores to sound and measures the samples, then breaks a small score in one place at a
 * time and checks the error. The theme is tested for length, loudness and a smooth seam, the small
 * score for a note that rings on past the end of the loop. The helpers reduce a run of samples to
 * one number that a test can compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "tools/music/score.h"
#include "tools/music/synth.h"

namespace kelvane::music {
namespace {

// At 120 beats a minute, two bars of 2 beats last 2 seconds. A4 starts at beat 3.5 and is held
// until the very end, so its release of 1 second can sound only at the start of the loop.
constexpr char kSmallScore[] = R"({
  "tempo": 120, "beatsPerBar": 2, "reverb": {"seconds": 1, "level": 0.3},
  "instruments": {"bell": {"partials": [[1, 1]], "release": 1}},
  "sections": [{"bars": [{"bell": "-:2"}, {"bell": "-:1.5 A4:0.5"}]}]
})";

// Replaces the first place where `from` stands. `from` has to be in the score, or replace() throws
// std::out_of_range.
std::string smallScoreWith(const std::string& from, const std::string& to) {
  std::string text = kSmallScore;
  return text.replace(text.find(from), from.size(), to);
}

float peak(std::span<const float> samples) {
  float largest = 0;
  for (float sample : samples) largest = std::max(largest, std::abs(sample));
  return largest;
}

// A click is a jump between two neighbouring samples, which the peak alone doesn't show.
float largestStep(std::span<const float> samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

TEST(Music, ThemeIsALongLoopWithHeadroomAndNoClickAtTheSeam) {
  const Sound sound = renderLoop(loadScore(KELVANE_SOURCE_DIR "/content/music/theme.json"));
  for (std::span<const float> samples : sound) {
    // ASSERT and not EXPECT, since last() below needs samples enough to take its twentieth of a
    // second from.
    ASSERT_GE(samples.size(), 60U * kSampleRate);
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.5F; }));
    EXPECT_GT(peak(samples), 0.2F);
    // Only the steps just before the seam count as ordinary: a loud passage could hide a click.
    EXPECT_LE(std::abs(samples.front() - samples.back()),
              largestStep(samples.last(kSampleRate / 20)));
  }
}

TEST(Music, LastNoteRingsOnInTuneAtTheStartOfTheLoop) {
  const Sound sound = renderLoop(parseScore(kSmallScore));
  ASSERT_EQ(sound[0].size(), 2U * kSampleRate);
  const auto opening = std::span(sound[0]).first(kSampleRate / 10);
  EXPECT_GT(peak(opening), 0.1F);
  int cycles = 0;
  // Counts the passages from below zero to zero or above, one for every cycle. A4 is 440 Hz, so a
  // tenth of a second holds 44.
  for (std::size_t i = 1; i < opening.size(); ++i) cycles += opening[i - 1] < 0 && opening[i] >= 0;
  EXPECT_NEAR(cycles, 44, 1);
}

TEST(Music, BadScoreGivesAnErrorNamingTheMistake) {
  // A pitch without a length lasts one beat, which is how "-:1.5 A4" comes to 2.5 beats.
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"A4", "H4", "section 1: bar 2: bell: 'H4' is not a pitch"},
      {"A4", "A4+", "'' is not a pitch"},
      {"A4:0.5", "A4:half", "'half' is not a length"},
      {"A4:0.5", "A4", "bar 2: bell: the notes last 2.5 beats, but a bar has 2"},
      {R"("bell": "-:2")", R"("harp": "-:2")", "bar 1: unknown instrument 'harp'"},
      {"release", "relaese", "instrument 'bell': unknown key 'relaese'"},
      {"120", "0", "'tempo' must be a number from 20 to 300"},
      {R"("tempo": 120,)", "", "'tempo' is missing"},
      {"120,", "120", "line 2"},
  };
  for (const auto& mistake : cases) {
    try {
      parseScore(smallScoreWith(mistake.from, mistake.to));
      // Reached only if parseScore() accepted the mistake; it records a failure and the loop goes
      // on.
      ADD_FAILURE() << "no error for: " << mistake.message;
    } catch (const ScoreError& error) {
      EXPECT_PRED_FORMAT2(testing::IsSubstring, mistake.message, error.what());
    }
  }
}

}  // namespace
}  // namespace kelvane::music
