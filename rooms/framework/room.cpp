// A room's life, its flags and its views. What it does with items is in room_items.cpp.

#include "rooms/framework/room.h"

#include <algorithm>
#include <utility>

#include "stage/stage.h"

namespace kelvane {
namespace {

constexpr int lastRoom = 9;
constexpr Time leavingMs = 500;

// Drops holders that went away with their view, so a clip that was never released does not block
// for good.
bool anyLeft(std::vector<Ref<Clip>>& holders) {
  std::erase_if(holders, [](const Ref<Clip>& holder) { return !holder; });
  return !holders.empty();
}

}  // namespace

Room::Room(RoomHost& shell, const RoomPlan& plan) : shell_(shell), plan_(plan) {
  // Declares the taken flags up front, so that taken() finds one for each item from 1 to the
  // plan's count.
  for (int item = 1; item <= plan_.items; ++item)
    flag(numbered(plan_.variant.names.takenFlag, item));
}

Flag Room::flag(std::string_view name) {
  // The same name gives the same state. Map entries stay where they are as others are added, so
  // the handle's pointer remains good.
  return Flag(flags_[std::string(name)]);
}

Flag Room::flagNamed(std::string_view name) {
  if (const auto found = flags_.find(name); found != flags_.end()) return Flag(found->second);
  stage().fault(*this, "has no flag " + std::string(name));
  return {};
}

Flag Room::taken(int item) {
  return flagNamed(numbered(plan_.variant.names.takenFlag, item));
}

void Room::view(std::string_view label, View view, Action script) {
  views_.push_back({label, 0, view, std::move(script)});
}

void Room::view(int frame, View view, Action script) {
  views_.push_back({{}, frame, view, std::move(script)});
}

void Room::created() {
  for (const DeclaredView& each : views_) {
    for (const std::string_view label : {each.label, each.view.back}) {
      if (!label.empty() && !symbol().frameOf(label))
        stage().fault(*this, "has no view " + std::string(label));
    }
    // The handler refers to the entry in views_, so no view may be declared after this. A frame of
    // 0 means that the label decides.
    onFrame(each.frame ? each.frame : symbol().frameOf(each.label),
            [this, &each] { enterView(each); });
  }
  if (std::ssize(views_) != frameCount())
    stage().fault(*this, "does not declare one view for each frame");
  bar_.prepare();
  const auto goBack = [this] { backfun(); };
  child(plan_.variant.names.backButton).wire("backfun", goBack, plan_.variant.navigation.backOn);
}

void Room::frameBuilt() {
  // The clips of the view just left are gone by now, which makes their debts due.
  owed_.settleOrphans();
  // The new view's furniture says where it leads as its scripts run, before the view's own.
  viewsAhead_.clear();
}

void Room::enterView(const DeclaredView& declared) {
  hasWayBack_ = !declared.view.back.empty();
  if (hasWayBack_) {
    // Pushed on every entry, so the last label belongs to the view shown. Going from main to A to
    // B leaves {main, A}; a step back takes A off, and entering A adds main again.
    backArray_.push_back(declared.view.back);
    // The way back moves to the front without appearing twice: {desk, hall} with hall as the way
    // back becomes {hall, desk}.
    std::erase(viewsAhead_, declared.view.back);
    viewsAhead_.insert(viewsAhead_.begin(), declared.view.back);
  }
  if (frame() == 1) after(plan_.variant.startMs, [this] { startGame(); });
  updateControls();

  const int entered = frame();
  restoreScene();
  // A restored clip may have moved the room on already.
  if (declared.script && frame() == entered) declared.script();
}

void Room::startGame() {
  if (plan_.startClearsGlow) bar_.fillnull();
  // Each entry to frame 1 schedules this call, but what follows runs once. A room that took its
  // steps from another counts as started and stops here, leaving the shell's clock alone.
  if (std::exchange(started_, true)) return;
  shell_.startClock(plan_.number);
  bar_.start([this](int item) { selectfn(item); });
  updateControls();
  started();
}

void Room::showView(std::string_view label) {
  if (!ended_) gotoAndStop(label);
}

void Room::mayLeadTo(std::string_view label) {
  if (std::find(viewsAhead_.begin(), viewsAhead_.end(), label) == viewsAhead_.end()) {
    viewsAhead_.push_back(label);
  }
}

Room::Spot Room::hotspot(Clip& spot, std::string_view label) {
  viewsAhead_.push_back(label);
  spot.wire("hitfun", [this, label] { showView(label); });
  return {spot};
}

void Room::hotspots(std::string_view prefix, std::vector<std::string_view> labels) {
  const Variant::Navigation& navigation = plan_.variant.navigation;
  int number = 0;
  for (const std::string_view label : labels) {
    viewsAhead_.push_back(label);
    Clip& spot = child(prefix, ++number);
    const auto wireSpot = [this, &spot, label, event = navigation.hotspotsOn] {
      spot.wire(
          "hitfun", [this, label] { showView(label); }, event);
    };
    // In frame 1 some variants wire the spots only after the start delay. Their labels are already
    // listed above, so viewsAhead() is complete during the wait.
    if (navigation.hotspotsWait && frame() == 1) {
      spot.after(plan_.variant.startMs, wireSpot);
    } else {
      wireSpot();
    }
  }
}

void Room::backfun() {
  const Time ms = plan_.variant.navigation.backMs;
  if (ms == 0) return stepBack();
  // Further presses during the delay are dropped, so that one wait makes one step.
  if (!pendingBack_) pendingBack_ = after(ms, [this] { stepBack(); });
}

void Room::stepBack() {
  pendingBack_ = 0;
  // The view may have changed during the delay. The array can still hold labels of earlier views,
  // so it cannot answer this.
  if (!hasWayBack_) return;
  goingBack();
  const std::string_view label = backArray_.back();
  // Has to come before showView(), since entering the next view may push a label of its own.
  backArray_.pop_back();
  showView(label);
}

Clip* Room::findInView(std::string_view path) {
  Clip* clip = find(path);
  // A path that some other view holds is merely absent here; one that no view holds is reported.
  if (!clip && !symbol().everHolds(path))
    stage().fault(*this, "has in no view " + std::string(path));
  return clip;
}

void Room::restore(std::string_view path, std::initializer_list<FrameOnce> frames) {
  // Looked up even when no flag is set, so a wrong path is reported at the first restore. Where
  // several flags are set, the last one's frame stays.
  Clip* clip = findInView(path);
  for (const FrameOnce& each : frames) {
    if (clip && each.flag) clip->gotoAndStop(each.frame);
  }
}

void Room::hideOnce(std::string_view path, Flag flag) {
  if (Clip* clip = findInView(path)) flag.hides(*clip);
}

void Room::fillOnce(std::string_view path, Flag flag) {
  if (Clip* clip = findInView(path); clip && flag) clip->setAlpha(1);
}

void Room::blockInput(Clip& holder) {
  blocking_.emplace_back(holder);
  updateControls();
}

void Room::hideBackButton(Clip& holder) {
  hidingBack_.emplace_back(holder);
  updateControls();
}

void Room::release(const Clip& holder) {
  const auto isHolder = [&](const Ref<Clip>& each) { return each.get() == &holder; };
  // Removes every entry of the holder, so a clip that blocked twice needs one release.
  std::erase_if(blocking_, isHolder);
  std::erase_if(hidingBack_, isHolder);
  updateControls();
}

void Room::updateControls() {
  const Variant::Names& names = plan_.variant.names;
  const bool panelOpen = openPanel() != nullptr;
  const bool blocked = anyLeft(blocking_) || !started_;
  // When one clip serves as both, its two reasons have to be joined in a single call, or the
  // second would undo the first.
  if (names.blocker == names.backdrop) {
    child(names.blocker).setVisible(blocked || panelOpen);
  } else {
    if (!names.blocker.empty()) child(names.blocker).setVisible(blocked || ended_);
    if (!names.backdrop.empty()) child(names.backdrop).setVisible(panelOpen);
  }
  child(names.backButton).setVisible(!anyLeft(hidingBack_) && hasWayBack_ && !ended_);
  shell_.showOphide(panelOpen || !started_);
}

void Room::endRoom() {
  if (std::exchange(ended_, true)) return;
  updateControls();
  const bool last = plan_.number == lastRoom;
  shell_.hideOptions();
  if (!last) shell_.incFunc();
  shell_.scoreFunc(plan_.number);
  // The clock stops after endStepMs and the screen changes leavingMs later, so an endStepMs of
  // 1000 makes 1500 ms in all.
  const auto tweeningFunc = [this, last] {
    shell_.stopClock(plan_.number);
    after(leavingMs, [this, last] { shell_.showScreen(last ? "scorepage" : "escapepage"); });
  };
  after(plan_.endStepMs, tweeningFunc);
}

int Room::stepsDone() const {
  return static_cast<int>(std::count_if(flags_.begin(), flags_.end(),
                                        [](const auto& each) { return each.second.isSet; }));
}

void Room::takeStepsOf(const Room& room) {
  // Copies only whether each flag is set. The objects waiting to be hidden belong to the other
  // room; this room's own are hidden as its views ask, which is why the flags must be in place
  // first.
  for (const auto& [name, state] : room.flags_) flags_[name].isSet = state.isSet;
  started_ = true;
}

}  // namespace kelvane
