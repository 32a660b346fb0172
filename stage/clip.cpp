/*
 * Builds a clip's children from its symbol's placements, swaps them as the frame changes and runs
 * the scripts of the frame shown. A new clip passes through build, which makes its whole subtree
 * without calling any script, and then start, which sets the tree up and runs scripts. showFrame
 * does the same for a later frame but keeps children whose placement is on both frames. Scripts
 * can change the tree under the code that runs them, so those walks go over copies of the child
 * lists and use alive() and showing_ to tell when to stop.
 */
#include "stage/clip.h"

#include <algorithm>
#include <utility>

#include "stage/path.h"
#include "stage/stage.h"
#include "stage/text_field.h"

namespace kelvane {

// Once one child is a spot, only spots count among the children; strokes count either way.
Rect Clip::localBox() const {
  const bool spots = hasSpots();
  Rect all;
  for (const auto& child : children_) {
    if (!spots || child->isSpot()) all = all.united(child->boxInParent());
  }
  for (const Stroke& stroke : strokes_) all = all.united(stroke.box());
  return all;
}

bool Clip::hasSpots() const {
  return std::any_of(children_.begin(), children_.end(),
                     [](const auto& child) { return child->isSpot(); });
}

std::string_view Clip::label() const {
  for (const art::Label& each : symbol_->labels) {
    if (each.frame == frame_) return each.name;
  }
  return {};
}

void Clip::gotoAndStop(int frame) {
  stop();
  showFrame(frame);
}

void Clip::gotoAndStop(std::string_view label) {
  // Frames count from 1, so 0 can stand for a label that was not found.
  if (const int frame = symbol_->frameOf(label)) {
    gotoAndStop(frame);
  } else if (alive()) {
    stage().fault(*this, "has no label " + std::string(label));
  }
}

void Clip::gotoAndPlay(int frame) {
  // Set before the frame is shown, so that a stop() in one of its scripts has the last word.
  // gotoAndStop keeps the same order for the sake of a play().
  play();
  showFrame(frame);
}

void Clip::play() {
  if (!alive() || frameCount() == 1) return;
  playing_ = true;
  stage().addPlaying(*this);
}

void Clip::onFrame(int frame, Action script) {
  if (frame < 1 || frame > frameCount()) stage().fault(*this, numbered("has no frame ", frame));
  // Adding a script does not run it, even for the frame shown. One added in created() or in a
  // set-up still runs for the first frame, because runScripts comes after both.
  scripts_.emplace_back(frame, std::move(script));
}

Object* Clip::findObject(std::string_view path) {
  const std::string_view name = takeName(path);
  for (const auto& child : children_) {
    // The first child from the bottom with this name decides. For "door.knob", if that door is no
    // clip or holds no knob, the answer is null, and a second door higher up is not tried.
    if (child->name() != name) continue;
    if (path.empty()) return child.get();
    return child->asClip() ? child->asClip()->findObject(path) : nullptr;
  }
  return nullptr;
}

Clip* Clip::find(std::string_view path) {
  Object* found = findObject(path);
  return found ? found->asClip() : nullptr;
}

Clip& Clip::child(std::string_view path) {
  if (Clip* found = find(path)) return *found;
  if (alive()) stage().fault(*this, "has no child " + std::string(path));
  return stage().standInClip();
}

TextField& Clip::field(std::string_view path) {
  if (Object* found = findObject(path); found && found->asTextField()) {
    return static_cast<TextField&>(*found);
  }
  if (alive()) stage().fault(*this, "has no text field " + std::string(path));
  return stage().standInField();
}

void Clip::add(const std::shared_ptr<Clip>& clip, const art::Symbol& symbol,
               std::string_view name) {
  clip->name_ = name;
  clip->className_ = symbol.className;
  children_.push_back(clip);
  clip->build(stage(), this, symbol, 1);
  // build marks the new subtree alive even when this clip is already destroyed. Marking it dead
  // again makes start() do nothing.
  if (!alive()) markDestroyed(*clip);
  clip->start();
}

Clip& Clip::add(const art::Symbol& symbol, std::string_view name) {
  const std::shared_ptr<Clip> clip = make(symbol.className);
  add(clip, symbol, name);
  return *clip;
}

void Clip::remove() {
  if (!alive() || !parent_) return;
  // The list may hold the last reference, so this one keeps the clip in being between the erase
  // and destroy.
  const auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_->destroy(self);
}

void Clip::bindFactory(std::string_view className, Factory factory) {
  bindings_[std::string(className)].factory = std::move(factory);
}

void Clip::bindClass(std::string_view className, Script setUp) {
  // Set-ups add up and run in the order they were bound, while a second factory for a class
  // replaces the first.
  bindings_[std::string(className)].setUps.push_back(std::move(setUp));
}

void Clip::startLine(Point from, double width, std::uint32_t rgb) {
  strokes_.push_back({width, rgb, {from}});
}

void Clip::lineTo(Point to) {
  if (!strokes_.empty()) strokes_.back().points.push_back(to);
}

// Searches from this clip outwards, and the nearest entry wins whole: one that holds only set-ups
// hides a factory bound further out. Both make and setUpTree ask the container, so what a clip
// binds affects what is inside it, not itself.
const Clip::Binding* Clip::bindingOf(std::string_view className) const {
  if (className.empty()) return nullptr;
  if (const auto found = bindings_.find(className); found != bindings_.end()) return &found->second;
  return parent_ ? parent_->bindingOf(className) : nullptr;
}

std::shared_ptr<Clip> Clip::make(std::string_view className) const {
  const Binding* binding = bindingOf(className);
  return binding && binding->factory ? binding->factory() : std::make_shared<Clip>();
}

std::shared_ptr<Object> Clip::place(const art::Placement& placement) {
  std::shared_ptr<Object> object;
  if (placement.symbol) {
    object = make(placement.className);
  } else if (placement.field) {
    object = std::make_shared<TextField>(*placement.field);
  } else {
    object = std::make_shared<Object>();
  }
  object->stage_ = stage_;
  object->parent_ = this;
  object->alive_ = true;
  // Ties the child to its placement: showFrame uses the address to decide whether the child stays
  // and where new ones go between the old. Clips given to add() get none.
  object->placement_ = &placement;
  object->name_ = placement.name;
  object->className_ = placement.className;
  object->visible_ = !placement.hidden;
  object->ignoresPointer_ = placement.ignoresPointer;
  // Reads this clip's frame_, so build and showFrame set that before they place anything.
  object->setPose(placement.poseOn(frame_));
  if (Clip* clip = object->asClip()) {
    clip->build(stage(), this, *placement.symbol, placement.startFrame);
  }
  return object;
}

void Clip::build(Stage& stage, Clip* parent, const art::Symbol& symbol, int frame) {
  stage_ = &stage;
  parent_ = parent;
  alive_ = true;
  symbol_ = &symbol;
  frame_ = frame;
  for (const art::Placement& placement : symbol.placements) {
    if (placement.isOn(frame)) children_.push_back(place(placement));
  }
  // Comes before any script has run, so a script of the first frame can still stop the clip.
  if (symbol.plays) play();
}

// The whole tree is built, then set up, and only then scripted, so that any script finds its
// neighbours and its containers ready.
void Clip::start() {
  setUpTree();
  runScripts();
}

void Clip::setUpTree() {
  if (!alive()) return;
  // The flag is set before the calls, so that a created() or set-up that leads back here does not
  // run them twice.
  if (!std::exchange(setUp_, true)) {
    created();
    if (const Binding* binding = parent_ ? parent_->bindingOf(className_) : nullptr) {
      for (const Script& setUp : binding->setUps) setUp(*this);
    }
  }
  // A set-up may add or remove children, hence the copy. Children already set up are passed over,
  // so after a frame change only the new ones are entered.
  for (const auto& child : std::vector(children_)) {
    if (Clip* clip = child->asClip(); clip && !clip->setUp_) clip->setUpTree();
  }
}

void Clip::runScripts() {
  // Each clip's scripts are due once per frame change. A child that stayed through its container's
  // change has none due and returns at once.
  if (!alive() || !std::exchange(scriptsDue_, false)) return;
  const unsigned showing = showing_;
  // If a script on frame 1 goes to frame 5, showing_ moves from 0 to 1 and the inner call runs
  // frame 5's scripts; the outer loops then see the difference and drop the rest of frame 1's.
  const auto stillShown = [&] { return alive() && showing_ == showing; };
  for (const auto& child : std::vector(children_)) {
    if (Clip* clip = child->asClip(); clip && stillShown()) clip->runScripts();
  }
  for (size_t i = 0; i < scripts_.size() && stillShown(); ++i) {
    // Runs a copy, since the script may add others, and growth of scripts_ would move the function
    // while it runs.
    if (scripts_[i].first == frame_ || scripts_[i].first == anyFrame) Action(scripts_[i].second)();
  }
}

void Clip::showFrame(int frame) {
  if (!alive() || frame == frame_) return;
  if (frame < 1 || frame > frameCount()) {
    stage().fault(*this, numbered("has no frame ", frame));
    return;
  }
  const int previous = std::exchange(frame_, frame);
  const unsigned showing = ++showing_;
  scriptsDue_ = true;

  std::erase_if(children_, [&](const std::shared_ptr<Object>& child) {
    const art::Placement* placement = child->placement_;
    if (!placement) return false;
    if (!placement->isOn(frame)) {
      destroy(child);
      return true;
    }
    // A child with a single pose is left alone, so a position that a script gave it survives the
    // change.
    if (placement->poses.size() > 1) child->setPose(placement->poseOn(frame));
    return false;
  });
  for (const art::Placement& placement : symbol_->placements) {
    // A child that a script removed is therefore not rebuilt while its placement lasts from one
    // frame to the next.
    if (!placement.isOn(frame) || placement.isOn(previous)) continue;
    // Addresses stand for the placements' order in the symbol. With the first, second and fourth
    // shown, the third goes in before the fourth, and below any child without a placement.
    const auto above = std::find_if(children_.begin(), children_.end(), [&](const auto& child) {
      return !child->placement_ || child->placement_ > &placement;
    });
    children_.insert(above, place(placement));
  }

  setUpTree();
  frameBuilt();
  // A set-up or frameBuilt may have moved the clip on already; the inner call has then dealt with
  // the scripts.
  if (showing_ == showing) runScripts();
}

// Leaves children_ as it is: the callers take the child off the list themselves.
void Clip::destroy(const std::shared_ptr<Object>& child) {
  markDestroyed(*child);
  stage().bury(child);
}

void Clip::markDestroyed(Object& object) {
  object.alive_ = false;
  if (const Clip* clip = object.asClip()) {
    for (const auto& child : clip->children_) markDestroyed(*child);
  }
}

}  // namespace kelvane
