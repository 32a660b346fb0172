/*
 * Keeps tricks by name and finds the one for a clip. Both lists live inside functions, so they
 * exist as soon as another file's initialiser adds to them, whichever file starts first.
 */
#include "tests/player/tricks.h"

namespace kelvane::test {
namespace {

std::multimap<std::string, Trick, std::less<>>& known() {
  static std::multimap<std::string, Trick, std::less<>> tricks;
  return tricks;
}

std::vector<Action>& lessons() {
  static std::vector<Action> waiting;
  return waiting;
}

}  // namespace

bool teachLater(Action lesson) {
  lessons().push_back(std::move(lesson));
  return true;
}

bool teach(Trick trick) {
  known().emplace(trick.name, trick);
  return true;
}

const Trick* trickFor(const Clip& clip, int room) {
  // The list is emptied before the waiting lessons run, so none is taught twice.
  for (const Action& lesson : std::exchange(lessons(), {})) lesson();
  for (const std::string_view name : {clip.className(), clip.name()}) {
    for (auto [each, end] = known().equal_range(name); each != end; ++each) {
      if (each->second.room == 0 || each->second.room == room) return &each->second;
    }
  }
  return nullptr;
}

}  // namespace kelvane::test
