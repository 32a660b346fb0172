/*
 * Plays a game of pairs on 32 cards whose faces come from a MemoryDeal. The deal has to be drawn
 * first, as the puzzle copies the faces out of it when built; the same deal then gives the same
 * layout again. Every second card turned up is compared with the one left open.
 */
#include "puzzles/memory_game.h"

#include <array>
#include <utility>

#include "puzzles/random_number.h"

namespace kelvane::puzzles {
namespace {

constexpr Pieces cards{"puz.s", 2 * MemoryDeal::pairs};
constexpr int faceDown = 1;

std::string listed(const std::vector<int>& numbers) {
  std::string list;
  for (const int number : numbers) list += numbered(list.empty() ? "" : ",", number);
  return list;
}

class puzzlefmatch : public Puzzle {
 public:
  puzzlefmatch(Room& room, const MemoryDeal& deal) : Puzzle(room) {
    for (size_t j = 0; j < deal.genarr1.size(); ++j)
      prob_[deal.genarr1[j]] = deal.genarr[j % MemoryDeal::pairs];
  }

 private:
  void created() override {
    wirePieces(cards, [this](int card) { press(card); });
  }

  void press(int card) {
    // Cards already up are ignored, so an open card cannot be matched with itself and found pairs
    // stay out of play.
    if (piece(cards, card).frame() != faceDown) return;
    piece(cards, card).gotoAndStop(prob_[card]);
    // With none open, a press on 5 gives 0 and leaves 5 waiting; a press on 9 then gives 5 and
    // leaves 0.
    const int partner = std::exchange(open_, open_ ? 0 : card);
    if (!partner) return;
    if (prob_[partner] != prob_[card]) return turnBackSoon(partner, card);
    if (++found_ < MemoryDeal::pairs) return;
    interAdFun();
    solve(300, {.sets = "openboxx", .then = showView("s7")});
  }

  void turnBackSoon(int first, int second) {
    room().blockInput(*this);
    after(100, [this, first, second] {
      room().release(*this);
      for (const int card : {first, second}) piece(cards, card).gotoAndStop(faceDown);
    });
  }

  /// The face of each card, by its number.
  std::array<int, cards.count + 1> prob_{};
  /// The card that waits for its partner; 0 for none.
  int open_ = 0;
  int found_ = 0;
};

}  // namespace

void MemoryDeal::draw(Host& host) {
  // Frame 1 is the back, so the 16 faces take frames 2 to 17.
  genarr = randomNumber::generateRandom(host, faceDown + 1, faceDown + pairs);
  genarr1 = randomNumber::generateRandom(host, 1, cards.count);
  host.trace("check=====>" + listed(genarr));
  host.trace(listed(genarr1));
}

void bindMemoryGame(Room& room, const MemoryDeal& deal) {
  room.bindFactory("puzzlefmatch",
                   [&room, &deal] { return std::make_shared<puzzlefmatch>(room, deal); });
}

}  // namespace kelvane::puzzles
