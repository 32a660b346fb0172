/*
 * Solves a pairs game and a puzzle of three wheels that trade gems. The pairs trick turns over all
 * 32 cards, remembers what each showed, then turns equal ones together. The wheels trick reads the
 * gems into a small model, searches that for a route of buttons and only then taps it out.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>

#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

/// Plays pairs with a perfect memory.
void findPairs(Player& player, const Ref<Clip>& table) {
  std::map<int, int> seen;
  const auto face = [&](int card) { return table->child("puz.s", card).frame(); };
  const auto turn = [&](int card) {
    if (!table) return;
    player.tap(table->child("puz.s", card));
    // Read before the wait, since a wrong pair lies face down again after it.
    seen[card] = face(card);
    player.wait(100);
  };
  player.wait(100);
  for (int card = 1; card <= 32; ++card) turn(card);
  if (!table) return;
  // An odd number face up means that one of them waits for its partner.
  const auto faceDown = [&](const auto& card) { return face(card.first) == 1; };
  if (std::count_if(seen.begin(), seen.end(), faceDown) % 2)
    turn(std::find_if(seen.begin(), seen.end(), faceDown)->first);
  for (int a = 1; a <= 32; ++a) {
    // A matched pair stays up, so face(a) leaves 1 and ends the search for its partner.
    for (int b = a + 1; table && b <= 32 && face(a) == 1; ++b) {
      if (seen[a] != seen[b]) continue;
      turn(a);
      turn(b);
    }
  }
}

/// Which places of each wheel hold a ruby, clockwise from the right; and which have been turned.
struct Wheels {
  std::array<std::array<bool, 6>, 3> ruby{};
  std::array<bool, 3> turned{};

  bool operator<(const Wheels& other) const {
    return std::tie(ruby, turned) < std::tie(other.ruby, other.turned);
  }
  Wheels after(int button) const {
    Wheels next = *this;
    const int wheel = (button - 1) / 2;
    auto& gems = next.ruby[wheel];
    // Odd buttons move each gem one place clockwise, 0 to 1 and 5 to 0; even ones move it the
    // other way.
    std::rotate(gems.begin(), gems.begin() + (button % 2 ? 5 : 1), gems.end());
    const int left = wheel == 0 ? 0 : 1;
    // Neighbouring wheels touch at place 0 of the left one and place 3 of the right one. Buttons 1
    // and 2 trade between the first two wheels, 3 to 6 between the last two.
    std::swap(next.ruby[left][0], next.ruby[left + 1][3]);
    next.turned[left] = next.turned[left] || wheel < 2;
    return next;
  }
  bool solved() const {
    return turned[0] && turned[1] && ruby[0][5] && ruby[1][1] && ruby[1][2] && ruby[1][5];
  }
};

Wheels look(Clip& puzzle) {
  Wheels wheels;
  for (int w = 0; w < 3; ++w) {
    const std::string name = numbered("puzz", w + 1);
    Clip& wheel = puzzle.child(name);
    for (int k = 1; k <= 6; ++k) {
      const Clip& pocket = wheel.child(name).child("s", k);
      const Matrix at = pocket.toStage();
      const double angle = std::atan2(at.f - wheel.toStage().f, at.e - wheel.toStage().e);
      // Sixths of a turn, wrapped to 0 to 5: -60 degrees gives -1 and so place 5, while 180 and
      // -180 both give 3.
      wheels.ruby[w][(std::lround(angle * 3 / std::numbers::pi) + 6) % 6] = pocket.frame() == 3;
    }
  }
  return wheels;
}

void turnWheels(Player& player, const Ref<Clip>& puzzle) {
  player.wait(1300);
  if (!puzzle) return;
  std::deque<Wheels> open{look(*puzzle)};
  std::map<Wheels, std::vector<int>> routes{{open.front(), {}}};
  for (; !open.front().solved(); open.pop_front()) {
    for (int button = 1; button <= 6; ++button) {
      // The search is breadth first, so the first route to a state is a shortest one; emplace
      // leaves it alone when the state comes up again.
      const auto [next, isNew] = routes.emplace(open.front().after(button), routes[open.front()]);
      if (!isNew) continue;
      next->second.push_back(button);
      open.push_back(next->first);
    }
  }
  for (const int button : routes[open.front()]) {
    if (puzzle) player.tap(puzzle->child("r", button));
    player.wait(1000);
  }
}

const bool taught = teach({.name = "puzzlefmatch", .play = findPairs}) &&
                    teach({.name = "puzzlefrotation", .play = turnWheels});

}  // namespace
}  // namespace kelvane::test
