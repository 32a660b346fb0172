/*
 * Plays at random from one seeded generator and checks the rules of the inventory bar after each
 * input. input() picks a press or a drag, aimed mostly at targets that the current hit map offers,
 * and pause() leaves a gap of random length, sometimes none. checkBar() remembers between calls
 * which items have been in the bar and which have left it, and starts afresh with each new room.
 */
#include "tests/player/monkey.h"

#include <algorithm>

#include "stage/hit_map.h"

namespace kelvane::test {

int Monkey::playInRoom(int inputs) {
  int given = 0;
  for (; given < inputs && player_.room(); ++given) {
    if (odds(sense_)) {
      player_.move();
    } else if (odds(0.01)) {
      session_.run(odds(0.5) || !session_.reaches("options") ? "back" : "tap options");
      session_.driver.wait(between(0, 900));
      // If Back has left the room, covers() finds nothing and no control is pressed.
      player_.uncoverRoom();
    } else {
      input(*player_.room());
    }
    // Checked before and after the wait, to catch both what the input does at once and what
    // follows from it.
    checkBar();
    pause();
    checkBar();
  }
  // One drag in ten ends without a release, so the pointer may still be down.
  session_.driver.up(session_.stage.pointer());
  return given;
}

int Monkey::playAnywhere(int inputs) {
  int given = 0;
  for (; given < inputs && !session_.host.exitRequested(); ++given) {
    if (odds(0.015)) {
      session_.run(odds(0.4) ? "back" : odds(0.5) ? "activate" : "deactivate");
    } else {
      input(session_.stage.root());
    }
    pause();
    checkBar();
  }
  return given;
}

void Monkey::input(const Object& within) {
  Room* room = player_.room();
  if (room && odds(0.1)) {
    player_.tap(room->child(room->plan().variant.names.backButton));
  } else if (odds(0.15)) {
    drag(onATarget(within));
  } else {
    const Point at = odds(0.85) ? onATarget(within) : anywhere();
    const Object* hit = HitMap(session_.stage.root()).objectAt(at);
    // A random point may hit something outside the given object. No press is made then, though it
    // still counts as an input.
    if (!hit || hit->isInside(within)) session_.driver.tap(at);
  }
}

Point Monkey::onATarget(const Object& within) {
  const HitMap map(session_.stage.root());
  std::vector<Object*> targets = map.targets();
  std::erase_if(targets, [&](const Object* target) { return !target->isInside(within); });
  return targets.empty() ? Point{0, 0} : *map.pointOn(*targets[chance_() % targets.size()]);
}

void Monkey::drag(Point at) {
  session_.driver.move(at);
  session_.driver.down(at);
  for (unsigned moves = chance_() % 12; moves > 0; --moves) {
    at = {std::clamp(at.x + between(-90, 90), 0.0, 1279.0),
          std::clamp(at.y + between(-90, 90), 0.0, 719.0)};
    session_.driver.move(at);
    session_.driver.wait(between(0, 40));
  }
  // A release can be lost, as when the finger slides off the glass.
  if (odds(0.9)) session_.driver.up(at);
}

void Monkey::pause() {
  // Of 100 inputs, about 20 are followed at once by the next, 48 by a wait of up to 100 ms and 32
  // by a longer one.
  if (odds(0.8)) session_.driver.wait(odds(0.6) ? between(0, 100) : between(100, 1200));
}

void Monkey::checkBar() {
  Room* room = player_.room();
  if (!room) return;
  // A Ref reads as null once its object is gone, so a new room is told apart even if it has the
  // old one's address.
  if (watched_.get() != room) {
    watched_ = *room;
    everInBar_.clear();
    gone_.clear();
  }
  const auto require = [&](bool holds, std::string_view what, int item) {
    if (holds) return;
    throw Driver::Failure(numbered("item ", item) + ' ' + std::string(what) + ", " +
                          player_.whereabouts());
  };

  InventoryBar& bar = room->bar();
  Clip& slots = room->child(room->plan().variant.names.bar);
  int hidden = 0;
  int glowing = 0;
  for (int item = 1; item <= room->plan().items; ++item) {
    Clip& icon = bar.icon(item);
    const auto slot = std::find(bar.items().begin(), bar.items().end(), item);
    if (slot == bar.items().end()) {
      // An item counts as gone from the first check that misses it after it was in the bar.
      if (everInBar_.contains(item)) gone_.insert(item);
      require(!icon.visible() || icon.y() < -100, "shows though it is not in the bar", item);
      continue;
    }
    everInBar_.insert(item);
    require(!gone_.contains(item), "has come back", item);
    require(std::count(slot, bar.items().end(), item) == 1, "has two slots", item);
    const int number = static_cast<int>(slot - bar.items().begin()) + 1;
    require(icon.position() == slots.child("pos", number).position(), "is off its slot", item);
    // Only an open panel's item, and one that is in use on it, may be out of sight.
    hidden += !icon.visible();
    // The count runs up over the items, so the item named is the first one beyond the limit.
    require(hidden <= (room->openPanel() ? 2 : 0), "is invisible", item);
    glowing += icon.glowing();
    require(glowing <= 1, "glows beside another", item);
  }
}

}  // namespace kelvane::test
