#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stage/artwork.h"
#include "stage/clip.h"
#include "stage/display_list.h"
#include "stage/host.h"
#include "stage/pointer.h"
#include "stage/scheduler.h"
#include "stage/stage_listeners.h"
#include "stage/tweens.h"

namespace kelvane {

/// The display tree with its clock. A host feeds it time and input, and draws what it lists.
class Stage {
 public:
  Stage(Host& host, std::span<const art::Book* const> books);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // For the game

  Host& host() const { return host_; }
  Time now() const { return now_; }
  Point pointer() const { return pointer_.position(); }
  /// By id or class name, in any book; null if there is none.
  const art::Symbol* findSymbol(std::string_view idOrClass) const;
  /// Builds `root` from `symbol` and runs its first scripts.
  void setRoot(std::shared_ptr<Clip> root, const art::Symbol& symbol);
  Clip& root() const { return *root_; }
  /// Reports that code and artwork disagree. The game carries on; a test fails.
  void fault(const Object& where, std::string_view what) const;

  // For the host

  /// Runs, in order, all that falls due up to `time`.
  void advanceTo(Time time);
  /// When advanceTo() next has something to do or to show; never, if only input can change things.
  std::optional<Time> nextWake();

  void pointerMove(Point at);
  void pointerDown(Point at);
  void pointerUp(Point at);
  /// The Back key, activate or deactivate.
  void notify(On event);

  DisplayList displayList() const { return makeDisplayList(*root_); }
  bool showsHandCursor() const { return pointer_.isOverButton(*root_); }

 private:
  friend class Clip;
  friend class Object;

  void addPlaying(Clip& clip);
  std::optional<Time> nextTick();
  void tick();
  void bury(std::shared_ptr<Object> object) { destroyed_.push_back(std::move(object)); }
  Clip& standInClip();
  TextField& standInField();

  Host& host_;
  std::span<const art::Book* const> books_;
  Time now_ = 0;
  /// Ticks are counted from the moment when something began to need them.
  bool ticking_ = false;
  Time tickOrigin_ = 0;
  long long ticks_ = 0;

  Scheduler scheduler_;
  Tweens tweens_{scheduler_};
  StageListeners listeners_;
  Pointer pointer_{listeners_};
  std::vector<Ref<Clip>> playing_;

  std::shared_ptr<Clip> root_;
  /// Kept until the end of the event in which they were destroyed.
  std::vector<std::shared_ptr<Object>> destroyed_;
};

}  // namespace kelvane
