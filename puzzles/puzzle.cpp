/*
 * Holds what the puzzles share: checks on room flags, handling of numbered pieces, and the payout
 * of a solve. Pieces count from 1, while the lists of frames count from 0. A solve is split into
 * what is given even after the puzzle has been left, and the move, which needs the puzzle.
 */
#include "puzzles/puzzle.h"

#include <algorithm>

namespace kelvane::puzzles {

void exchangeFrames(Clip& a, Clip& b) {
  // Kept aside, because the next line overwrites what a shows.
  const int frame = a.frame();
  a.gotoAndStop(b.frame());
  b.gotoAndStop(frame);
}

bool Puzzle::roomHas(const Needs& flags) const {
  // An empty list counts as met, so a puzzle without needs passes.
  return std::all_of(flags.begin(), flags.end(),
                     [this](std::string_view name) { return bool(room_.flagNamed(name)); });
}

void Puzzle::wirePieces(const Pieces& pieces, const std::function<void(int)>& pressed) {
  for (int k = 1; k <= pieces.count; ++k)
    piece(pieces, k).wire("click_fun", [pressed, k] { pressed(k); });
}

void Puzzle::unwirePieces(const Pieces& pieces) {
  for (int k = 1; k <= pieces.count; ++k) piece(pieces, k).unwire();
}

void Puzzle::showFrames(const Pieces& pieces, const std::vector<int>& frames) {
  for (int k = 1; k <= pieces.count; ++k) piece(pieces, k).gotoAndStop(frames[k - 1]);
}

bool Puzzle::showsFrames(const Pieces& pieces, const std::vector<int>& frames) {
  for (int k = 1; k <= pieces.count; ++k) {
    if (piece(pieces, k).frame() != frames[k - 1]) return false;
  }
  return true;
}

void Puzzle::solve(Time ms, const Reward& reward) {
  // The advert follows the move, so that the opened place is what shows behind it; it is not
  // lost when the puzzle has been left and there is no move.
  const auto give = [&room = room_, reward, puzzle = Ref<Clip>(*this)] {
    room.flagNamed(reward.sets).set();
    if (reward.removes) room.bar().remove(reward.removes);
    if (reward.advert && !puzzle) room.shell().interAdFun();
  };
  const auto moveOn = [this, then = reward.then, advert = reward.advert] {
    if (then.frame)
      (then.clip.empty() ? *parent() : room_.child(then.clip)).gotoAndStop(then.frame);
    if (!then.view.empty()) room_.showView(then.view);
    if (advert) room_.shell().interAdFun();
  };
  if (ms > 0) return room_.earn(*this, ms, give, moveOn);
  // With no delay the puzzle still exists when give runs, so the advert is left to moveOn and is
  // asked for once.
  give();
  moveOn();
}

}  // namespace kelvane::puzzles
