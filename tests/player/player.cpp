/*
 * Chooses and makes moves until a goal is met or the room ends. move() lists what can be pressed
 * now, takes what was done longest ago at this place, and stamps it with a growing number; when
 * the list is empty, it clears away what the shell has laid over the room. Hit maps are built anew
 * for each look, as a press or a wait may change what can be reached. room() is null off the room
 * screen, and move() needs it to be set.
 */
#include "tests/player/player.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "shell/game.h"
#include "stage/hit_map.h"
#include "tests/player/tricks.h"
#include "tools/driver/choose_room.h"

namespace kelvane::test {
namespace {

// At 1500 ms a move, this allows at least 60,000 seconds of game time, or 16 hours 40 minutes.
constexpr int patience = 40'000;
/// Longer than any slide, and than most of what a move sets going.
constexpr Time pauseMs = 1500;

void forEachShown(Clip& clip, const std::function<void(Clip&)>& visit) {
  for (const auto& child : clip.children()) {
    if (!child->asClip() || !child->visible()) continue;
    visit(*child->asClip());
    forEachShown(*child->asClip(), visit);
  }
}

Object* closeButtonOf(Clip& panel) {
  Object* found = nullptr;
  forEachShown(panel, [&](Clip& each) { found = each.hasHandler("closefunc") ? &each : found; });
  return found;
}

}  // namespace

Room* Player::room() const {
  return dynamic_cast<Room*>(roomInPlay(session.stage));
}

void Player::enter(int number) {
  wait(3000);
  if (session.reaches("play_btn")) session.run("tap play_btn");
  chooseRoom(session.driver, number);
  wait(500);
}

bool Player::playUntil(const std::function<bool()>& done) {
  for (int i = 0; i < patience && room() && session.host.faults().empty(); ++i) {
    // Asked before the first move too, so a goal already met costs none. If the move that meets
    // the goal also ends the room, the answer is still false.
    if (done()) return true;
    move();
    wait(pauseMs);
  }
  return false;
}

bool Player::reach(std::string_view path) {
  return playUntil([&] { return session.reaches(path); });
}

bool Player::finish() {
  // This goal never holds, so play ends with the room, on a fault or when patience runs out. The
  // screen then shown tells whether the room was finished.
  playUntil([] { return false; });
  const std::string_view screen = session.stage.root().label();
  return screen == "escapepage" || screen == "scorepage";
}

void Player::uncoverRoom() {
  // One cover may lie on another.
  for (int covers = 0; covers < 4 && closeACover(); ++covers) {
  }
}

std::vector<std::string> Player::covers() const {
  std::vector<std::string> found;
  Room* scene = room();
  if (!scene) return found;
  const HitMap map(session.stage.root());
  // Tries 11 by 7 points, x from 40 to 1040 and y from 40 to 640. Each hit outside the room is
  // traced up to the root's child that holds it, so a panel counts once however many of its parts
  // are hit.
  for (double x = 40; x < 1088; x += 100) {
    for (double y = 40; y < 720; y += 100) {
      Object* cover = map.objectAt({x, y});
      if (!cover || cover->isInside(*scene)) continue;
      while (cover->parent() && cover->parent() != &session.stage.root()) cover = cover->parent();
      if (std::find(found.begin(), found.end(), cover->path()) == found.end())
        found.push_back(cover->path());
    }
  }
  return found;
}

bool Player::closeACover() {
  if (covers().empty()) return false;
  // What each of the shell's controls does to a cover, by its path.
  static std::map<std::string, bool> closes;
  for (Object* control : HitMap(session.stage.root()).targets()) {
    if (control->isInside(*room())) continue;
    // A path is tried on a replay the first time it is met, and that answer stands for all later
    // players in this program.
    const auto [known, isNew] = closes.try_emplace(control->path(), false);
    if (isNew) known->second = closesACover(*control);
    if (known->second) {
      tap(*control);
      wait(pauseMs);
      return room() != nullptr;
    }
  }
  return false;
}

bool Player::closesACover(const Object& control) const {
  const std::optional<Point> at = HitMap(session.stage.root()).pointOn(control);
  if (!at) return false;
  // The press is tried on a second session, so a control that quits the game or leaves the room
  // doesn't do so in this one.
  const std::unique_ptr<Session> replay = session.replay();
  const Player there(*replay);
  const std::vector<std::string> here = covers();
  // Something not given as an input, such as a test's own call, would show nothing there.
  if (there.covers() != here) throw Driver::Failure("the replay stands elsewhere than the game");
  replay->driver.tap(*at);
  replay->driver.wait(pauseMs);
  return there.room() && !replay->host.exitRequested() && there.covers().size() < here.size();
}

void Player::move() {
  const std::vector<Move> open = moves();
  if (open.empty()) return uncoverRoom();
  const std::string here = place();
  const auto rank = [&](const Move& each) {
    // A move never made here reads as 0 and goes before those already made, and "leaves" decides
    // only among such new ones: (0, false) comes before (0, true), and that before (7, false).
    return std::tuple(lastMade_[here + each.name], each.leaves);
  };
  const Move& next = *std::min_element(
      open.begin(), open.end(), [&](const Move& a, const Move& b) { return rank(a) < rank(b); });
  lastMade_[here + next.name] = ++movesMade_;
  next.make();
}

std::vector<Player::Move> Player::moves() {
  Room& scene = *room();
  const HitMap map(session.stage.root());
  std::vector<Move> open;

  std::vector<Clip*> tricky;
  forEachShown(scene, [&](Clip& clip) {
    const Trick* trick = trickFor(clip, scene.plan().number);
    if (!trick || !map.pointOn(clip)) return;
    tricky.push_back(&clip);
    // The moves hold plain references to objects on the stage, so one has to be made before
    // anything else is pressed or time passes.
    open.push_back({trick->name, [this, trick, &clip] {
                      played.insert(trick->name);
                      trick->play(*this, clip);
                    }});
  });

  bool barAnswers = false;
  for (Object* target : map.targets()) {
    const auto holds = [target](const Clip* clip) { return target->isInside(*clip); };
    if (!target->isInside(scene) || std::any_of(tricky.begin(), tricky.end(), holds)) continue;
    // The bar's own buttons are not listed as moves here; they only show that the bar can be
    // pressed.
    if (target->hasHandler("selectfn") || target->hasHandler("moveprev_inv") ||
        target->hasHandler("movenext_inv")) {
      barAnswers = true;
    } else if (!target->hasHandler("hitfunction")) {
      const bool leaves = target->hasHandler("backfun") || target->hasHandler("closefunc");
      open.push_back({target->path(), [this, target] { tap(*target); }, leaves});
    } else {
      for (const int item : scene.bar().items()) {
        // One move for each pair of spot and item: two spots and three items give six. The spot is
        // kept as a Ref because hold() may wait, and the spot can be gone afterwards.
        open.push_back({numbered(target->path() + '+', item), [this, item, spot = Ref(*target)] {
                          if (hold(item) && spot) tap(*spot);
                        }});
      }
    }
  }

  // Items are looked at in the main view; elsewhere that would only make the rounds longer.
  if (barAnswers && scene.frame() == 1 && !scene.openPanel()) {
    for (const int item : scene.bar().items()) {
      open.push_back({numbered("item", item), [this, item] { tapIcon(item); }});
    }
  }
  // What the shell leaves uncovered may lead nowhere.
  if (!covers().empty()) open.clear();
  return open;
}

// Part of the key in lastMade_, so the same target is ranked separately for each view and each
// open panel.
std::string Player::place() const {
  const Clip* panel = room()->openPanel();
  return (panel ? std::string(panel->name()) : std::to_string(room()->frame())) + ' ';
}

std::string Player::whereabouts() const {
  if (!room()) return "on the screen " + std::string(session.stage.root().label());
  std::string words = "at " + place() + std::string(room()->label()) + " with items";
  for (const int item : room()->bar().items()) words += numbered(" ", item);
  words += "; never found:";
  for (int item = 1; item <= room()->plan().items; ++item) {
    if (!room()->taken(item)) words += numbered(" ", item);
  }
  const std::vector<std::string> covering = covers();
  if (!covering.empty()) words += "; the presses are taken by";
  for (const std::string& cover : covering) words += ' ' + cover;
  return words;
}

bool Player::tap(Object& object) {
  const std::optional<Point> at = HitMap(session.stage.root()).pointOn(object);
  if (at) session.driver.tap(*at);
  return at.has_value();
}

bool Player::tapIcon(int item) {
  Room& scene = *room();
  Clip& icon = scene.bar().icon(item);
  // Pages back while that arrow can be pressed, then forward, trying the icon before each turn of
  // the page.
  for (const char* arrow : {"prev_inv", "next_inv"}) {
    for (int pages = 0; pages < 6; ++pages) {
      if (tap(icon)) return true;
      if (!tap(scene.child(arrow))) break;
    }
  }
  return false;
}

bool Player::hold(int item) {
  const bool panelWasOpen = room()->openPanel() != nullptr;
  if (!tapIcon(item)) return false;
  // Only a panel that this press has opened is closed again; one that was open before stays.
  if (panelWasOpen || !room()->openPanel()) return true;
  wait(pauseMs);
  if (!room() || !room()->openPanel()) return false;
  if (Object* close = closeButtonOf(*room()->openPanel())) tap(*close);
  wait(pauseMs);
  return room() != nullptr;
}

}  // namespace kelvane::test
