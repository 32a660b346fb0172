/*
 * Counts the seconds spent in each room, turns them into scores and keeps the first results in the
 * record. The seconds live in memory until scoreFunc stores them; restore then puts stored values
 * over counted ones, so a replay can't change a result.
 */
#include "shell/progress.h"

#include <algorithm>
#include <cstdint>

#include "stage/object.h"

namespace kelvane {
namespace {

constexpr int openAtFirst = 8;
constexpr int scoreForOneSecond = 5'000'000;

std::string twoDigits(std::int64_t number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

Progress::Progress(Host& host, Record& record)
    : host_(host),
      record_(record),
      selectCnt_(record.number("selectCnt", openAtFirst, roomCount).value_or(openAtFirst)) {
  final_refresh();
}

void Progress::timerFunc(int room) {
  int& seconds = results_[room - 1].timeCount;
  if (seconds < Record::largest) ++seconds;
}

void Progress::incFunc(int finished) {
  host_.trace(numbered("selectCnt", selectCnt_));
  // Never locks a room again and never passes the last one: with 8 open, finishing room 3 leaves
  // 8, and finishing room 9 gives 10, cut to 9.
  selectCnt_ = std::clamp(finished + 1, selectCnt_, roomCount);
  record_.set("selectCnt", selectCnt_);
  final_refresh();
  record_.flush();
}

void Progress::scoreFunc(int room) {
  // An earlier stored time replaces the new count before the score is worked out from it.
  restore(room);
  Result& result = results_[room - 1];
  // Whole division: 120 seconds give 41666. A time of 0 scores 0, which storeFirst doesn't store.
  result.gameScore = result.timeCount > 0 ? scoreForOneSecond / result.timeCount : 0;
  host_.trace(numbered("Game score", room) + numbered(":", result.gameScore));

  storeFirst(numbered("gameScore", room), result.gameScore);
  storeFirst(numbered("timeCount", room), result.timeCount);
  record_.flush();
}

void Progress::final_refresh() {
  for (int room = 1; room <= roomCount; ++room) restore(room);
}

RoomHost::Totals Progress::totalScrCalculation() const {
  // Nine int values can add up to more than an int holds.
  std::int64_t overallScore = 0;
  std::int64_t overallTime = 0;
  for (const Result& result : results_) {
    overallScore += result.gameScore;
    overallTime += result.timeCount;
  }
  host_.trace("OVerall score:" + std::to_string(overallScore));
  // 125 seconds read "02:05"; from 100 minutes on, the minutes take more digits.
  return {.time = twoDigits(overallTime / 60) + ':' + twoDigits(overallTime % 60),
          .score = std::to_string(overallScore)};
}

void Progress::restore(int room) {
  Result& result = results_[room - 1];
  result.gameScore = record_.number(numbered("gameScore", room), 1).value_or(result.gameScore);
  result.timeCount = record_.number(numbered("timeCount", room), 1).value_or(result.timeCount);
}

void Progress::storeFirst(const std::string& key, int value) {
  if (value > 0 && !record_.number(key, 1)) record_.set(key, value);
}

}  // namespace kelvane
