/*
 * Drives the display tree by one clock. Input runs its handlers at once and then goes through
 * advanceTo(), which takes timers and ticks one by one in order of time and brings the tweens up
 * to date before each. Objects destroyed on the way stay in `destroyed_` until the next pass of
 * that loop, so a handler's own clip outlives it.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

#include "stage/check_box.h"
#include "stage/text_field.h"

namespace kelvane {
namespace {

/// Timelines that play out of view are caught up with this rarely.
constexpr Time unseenWakeMs = 250;

// Worked out from the count, not summed, so rounding doesn't build up: tick 3 comes at 50 ms.
Time timeOfTick(long long tick) {
  return static_cast<Time>(tick) * 1000 / 60;
}

std::optional<Time> earlier(std::optional<Time> a, std::optional<Time> b) {
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

}  // namespace

Stage::Stage(Host& host, std::span<const art::Book* const> books) : host_(host), books_(books) {}

const art::Symbol* Stage::findSymbol(std::string_view idOrClass) const {
  for (const art::Book* book : books_) {
    if (const art::Symbol* symbol = book->find(idOrClass)) return symbol;
  }
  return nullptr;
}

void Stage::setRoot(std::shared_ptr<Clip> root, const art::Symbol& symbol) {
  if (root_) Clip::markDestroyed(*root_);
  root_ = std::move(root);
  root_->className_ = symbol.className;
  root_->bindFactory("CheckBox", [] { return std::make_shared<CheckBox>(); });
  root_->build(*this, nullptr, symbol, 1);
  root_->start();
  advanceTo(now_);
}

void Stage::fault(const Object& where, std::string_view what) const {
  const std::string path = where.path();
  host_.trace("fault: " + (path.empty() ? "the root" : path) + " " + std::string(what));
}

void Stage::advanceTo(Time time) {
  for (;;) {
    destroyed_.clear();
    const std::optional<Time> timer = scheduler_.nextDue();
    const std::optional<Time> next = earlier(timer, nextTick());
    if (!next || *next > time) break;
    // A timer whose due time is already past must not set the clock back.
    now_ = std::max(now_, *next);
    tweens_.update(now_);
    // When both are due at once the timer goes first, and the tick waits for a later pass.
    if (next == timer) {
      scheduler_.runNext();
    } else {
      tick();
    }
  }
  now_ = std::max(now_, time);
  tweens_.update(now_);
}

std::optional<Time> Stage::nextWake() {
  if (tweens_.anyInView()) return now_;
  // This also drops dead clips, which the search below dereferences unchecked.
  std::optional<Time> tick = nextTick();
  const bool seen = std::any_of(playing_.begin(), playing_.end(),
                                [](const Ref<Clip>& clip) { return clip->inView(); });
  // Nobody sees these ticks, so about 15 of them are left to run in one advanceTo() call.
  if (tick && !seen && !listeners_.any(On::Tick)) tick = now_ + unseenWakeMs;
  return earlier(scheduler_.nextDue(), tick);
}

void Stage::pointerMove(Point at) {
  pointer_.move(*root_, at);
  advanceTo(now_);
}

void Stage::pointerDown(Point at) {
  pointer_.press(*root_, at);
  advanceTo(now_);
}

void Stage::pointerUp(Point at) {
  pointer_.release(*root_, at);
  advanceTo(now_);
}

void Stage::notify(On event) {
  listeners_.notify(event, {pointer()});
  advanceTo(now_);
}

// A clip listed twice would move two frames in a tick.
void Stage::addPlaying(Clip& clip) {
  const auto same = [&](const Ref<Clip>& each) { return each.get() == &clip; };
  if (std::none_of(playing_.begin(), playing_.end(), same)) playing_.emplace_back(clip);
}

std::optional<Time> Stage::nextTick() {
  std::erase_if(playing_, [](const Ref<Clip>& clip) { return !clip || !clip->playing(); });
  if (playing_.empty() && !listeners_.any(On::Tick)) {
    ticking_ = false;
    return std::nullopt;
  }
  // The first frame of a run gets its full time on screen.
  if (!std::exchange(ticking_, true)) {
    tickOrigin_ = now_;
    ticks_ = 0;
  }
  return tickOrigin_ + timeOfTick(ticks_ + 1);
}

void Stage::tick() {
  ++ticks_;
  // A copy, so that clips added meanwhile wait for the next tick and don't upset the loop.
  for (const Ref<Clip>& clip : std::vector(playing_)) {
    // Frames count from 1: with 10 frames, 3 leads to 4 and 10 back to 1.
    if (clip && clip->playing()) clip->showFrame(clip->frame() % clip->frameCount() + 1);
  }
  listeners_.notify(On::Tick, {pointer()});
}

Clip& Stage::standInClip() {
  static constexpr art::Symbol blank;
  const auto clip = std::make_shared<Clip>();
  clip->stage_ = this;
  clip->symbol_ = &blank;
  bury(clip);
  return *clip;
}

TextField& Stage::standInField() {
  const auto field = std::make_shared<TextField>();
  field->stage_ = this;
  bury(field);
  return *field;
}

}  // namespace kelvane
