#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "rooms/framework/room.h"

namespace kelvane::puzzles {

/// Children named by a prefix and a number from 1. The prefix may begin with a path: "puz.s".
struct Pieces {
  std::string_view prefix;
  int count;
};

/// Names of room flags, all of which have to be set.
using Needs = std::vector<std::string_view>;

/// Where a solve leads: to a frame of a clip, to a view, or both.
struct Then {
  std::string_view view;
  /// A path from the room; empty for the clip that holds the puzzle.
  std::string_view clip;
  int frame = 0;
};

inline Then showView(std::string_view label) {
  return {.view = label};
}
inline Then showFrame(std::string_view clip, int frame) {
  return {.clip = clip, .frame = frame};
}
inline Then showContainerFrame(int frame) {
  return {.frame = frame};
}

/// What a solve gives.
struct Reward {
  /// A room flag.
  std::string_view sets;
  /// An item that has done its work; 0 for none.
  int removes = 0;
  Then then;
  /// Asks for an advert once the puzzle has moved on, or has been left. Most puzzles have asked at
  /// the solving press instead.
  bool advert = false;
};

/// A puzzle clip. It is built anew each time its frame is shown, so only room flags outlive it.
class Puzzle : public Clip {
 public:
  explicit Puzzle(Room& room) : room_(room) {}

 protected:
  Room& room() const { return room_; }
  void interAdFun() const { room_.shell().interAdFun(); }
  /// Read at this moment, never remembered.
  bool roomHas(const Needs& flags) const;

  Clip& piece(const Pieces& pieces, int number) { return child(pieces.prefix, number); }
  /// `pressed` gets the piece's number.
  void wirePieces(const Pieces& pieces, const std::function<void(int)>& pressed);
  void unwirePieces(const Pieces& pieces);
  void showFrames(const Pieces& pieces, const std::vector<int>& frames);
  bool showsFrames(const Pieces& pieces, const std::vector<int>& frames);

  /// Gives the reward in `ms`, or with 0 at once. If the puzzle is left before that, all is given
  /// but the move.
  void solve(Time ms, const Reward& reward);

 private:
  Room& room_;
};

/// Each of the two shows what the other showed.
void exchangeFrames(Clip& a, Clip& b);

/// Makes `name` a class of `room`, whose clips are a `Kind`.
template <class Kind>
void bindPuzzle(Room& room, std::string_view name) {
  room.bindFactory(name, [&room] { return std::make_shared<Kind>(room); });
}

/// Makes each row's name a class of `room`, whose clips are a `Family` made from that row.
template <class Family, class Row>
void bindRows(Room& room, std::span<const Row> rows) {
  for (const Row& row : rows) {
    room.bindFactory(row.name, [&room, &row] { return std::make_shared<Family>(room, row); });
  }
}

}  // namespace kelvane::puzzles
