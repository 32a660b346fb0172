/*
 * Walks one symbol's elements in drawing order and turns them into placements. visit() chooses the
 * way: plain drawing joins the current run, an element with a timeline becomes a child placement,
 * and the rest is opened up in place. A Context goes down by value, so what a group changes
 * reaches its contents but not its siblings. The run stays open until drawing with other settings
 * or another placement comes. addPlacement() closes it first, which keeps placements_ in drawing
 * order, and build() closes the last one.
 */
#include "tools/artwork/symbol_builder.h"

#include <algorithm>
#include <utility>

#include "tools/artwork/lettering.h"
#include "tools/artwork/values.h"

namespace kelvane::artwork {
namespace {

bool isGroup(Node node) {
  return is(node, "g") || is(node, "symbol") || is(node, "svg");
}

bool isSpot(Node node) {
  return valueOf(node, "class") == "spot";
}

bool isDefinition(Node node) {
  return is(node, "defs") || is(node, "symbol") || is(node, "linearGradient") ||
         is(node, "radialGradient") || is(node, "clipPath") || is(node, "pattern");
}

double number(Node node, const char* attribute) {
  // A missing attribute counts as 0, but one that is there and can't be read throws.
  return has(node, attribute) ? readNumber(valueOf(node, attribute)) : 0;
}

int frameCountOf(Node node) {
  // A missing or unreadable count reads as 0 and becomes 1, so lists with one entry for each frame
  // are never empty.
  return std::max(1, node.attribute("data-frames").as_int());
}

/// "x y width": the part of the drawing that is to fill the scene.
Matrix zoomOf(Node node) {
  // On a scene 800 wide, "100 50 400" scales by 2 and brings the point 100, 50 to the origin; the
  // right-hand factor of a product applies first.
  const std::vector<double> n = readNumbers(valueOf(node, "data-zoom"));
  if (n.size() != 3) throw Error(node, "data-zoom is not of the form x y width");
  return Matrix::scaling(sceneRect.w / n[2], sceneRect.w / n[2]) *
         Matrix::translation(-n[0], -n[1]);
}

std::vector<art::FrameRange> rangesOf(const std::vector<bool>& frames) {
  std::vector<art::FrameRange> ranges;
  for (int frame = 1; frame <= std::ssize(frames); ++frame) {
    if (!frames[frame - 1]) continue;
    // Frames 1, 2, 3 and 6 give {1, 3} and {6, 6}: at 6 the last range ends at 3, not at 5, so a
    // new one starts.
    if (ranges.empty() || ranges.back().last != frame - 1) ranges.push_back({frame, frame});
    ranges.back().last = frame;
  }
  return ranges;
}

}  // namespace

art::Symbol Compiler::SymbolBuilder::build(bool bare, const Heritage& heritage) {
  frameCount_ = frameCountOf(root_);
  Context context;
  context.heritage = heritage;
  context.frames.assign(frameCount_, true);
  context.motion = std::make_shared<std::vector<art::Pose>>(1);
  at(root_, [&] {
    // A bare root isn't entered, so its own transform, opacity and data-on have no effect here.
    // addChild() asks for that when the element is itself the child, because visit() has already
    // applied them to the placement.
    if (bare || enter(root_, context)) visitContent(root_, true, context);
  });
  finishDrawing();
  return {.id = valueOf(root_, "id"),
          .className = valueOf(root_, "data-class"),
          .frameCount = frameCount_,
          .plays = has(root_, "data-play"),
          .labels = compiler_.keep(std::move(labels_)),
          .placements = compiler_.keep(std::move(placements_))};
}

bool Compiler::SymbolBuilder::hasTimeline(Node node) const {
  // A <use> whose target has a data-name of its own doesn't count. visitContent() hands a target
  // that isn't plain back to visit(), where that name makes the target the child.
  return has(node, "data-name") || has(node, "data-class") || has(node, "data-frames") ||
         (is(node, "use") && hasTimeline(compiler_.source_.targetOf(node)) &&
          !has(compiler_.source_.targetOf(node), "data-name"));
}

void Compiler::SymbolBuilder::visit(Node node, Context context) {
  // The innermost at() turns an unreadable value into an Error, which the outer ones let through,
  // so the blame stays with the nearest element.
  at(node, [&] {
    // Plain drawing is taken before enter(), since it is drawn together with its own attributes;
    // entering it would apply its transform twice.
    if (compiler_.isPlain(node)) return addDrawing(node, false, context);
    if (!enter(node, context)) return;
    if (!hasTimeline(node) && !has(node, "data-still")) return visitContent(node, true, context);
    if (!context.stillFrame && !has(node, "data-still")) return addChild(node, context);

    const Node symbol = is(node, "use") ? compiler_.source_.targetOf(node) : node;
    const char* choice = has(node, "data-still") ? "data-still" : "data-frame";
    // enter() has read the node's own data-on and keys against the timeline around it. From here
    // on, frames count in the symbol's timeline.
    context.stillFrame = node.attribute(choice).as_int(1);
    context.stillFrameCount = frameCountOf(symbol);
    // Called for its range check alone: it throws for a frame below 1 or past the symbol's last.
    // That leaves 0 free to mean "not still".
    readFrames(std::to_string(context.stillFrame), context.stillFrameCount);
    if (has(node, "data-name"))
      context.heritage = context.heritage.inside(valueOf(node, "data-name"));
    if (symbol == node || enter(symbol, context)) visitContent(symbol, true, context);
  });
}

void Compiler::SymbolBuilder::visitContent(Node node, bool bare, Context context) {
  if (isGroup(node)) {
    if (has(node, "clip-path") || has(node, "mask")) {
      const std::vector<Node> children = elementsOf(node);
      // A clip path or mask has to act on the group as a whole, so the group can't be split into
      // placements and must fit into one drawing.
      if (std::all_of(children.begin(), children.end(),
                      [&](Node n) { return compiler_.isPlain(n); })) {
        return addDrawing(node, bare, context);
      }
      throw Error(node, "a clip path can only hold plain drawing; data-crop holds anything");
    }
    for (const Node child : elementsOf(node)) {
      // Definitions aren't drawn where they stand, only where something refers to them.
      if (!isDefinition(child)) visit(child, context);
    }
  } else if (is(node, "use") && !compiler_.isPlain(compiler_.source_.targetOf(node))) {
    visit(compiler_.source_.targetOf(node), context);
  } else if (isSpot(node)) {
    if (!is(node, "rect")) throw Error(node, "a spot has to be a <rect>");
    // A still picture keeps no spots.
    if (context.stillFrame) return;
    addPlacement(context, context.matrix).spot =
        Rect{number(node, "x"), number(node, "y"), number(node, "width"), number(node, "height")};
  } else if (!has(node, "data-box")) {
    // enter() has moved a <use> by its x and y, which the drawing is about to do again.
    if (is(node, "use")) {
      context.matrix = context.matrix * Matrix::translation(-number(node, "x"), -number(node, "y"));
    }
    addDrawing(node, bare, context);
  }
}

bool Compiler::SymbolBuilder::enter(Node node, Context& context) {
  if (context.heritage.omitted.contains(std::string(valueOf(node, "data-name")))) return false;
  if (context.stillFrame) {
    if (has(node, "data-hidden")) return false;
    if (has(node, "data-on") &&
        !readFrames(valueOf(node, "data-on"), context.stillFrameCount)[context.stillFrame - 1]) {
      return false;
    }
  } else if (has(node, "data-on")) {
    const std::vector<bool> own = readFrames(valueOf(node, "data-on"), frameCount_);
    // The frames can only shrink on the way down: a group on 1-4 that holds an element on 3-6
    // leaves it 3-4.
    for (int i = 0; i < frameCount_; ++i) context.frames[i] = context.frames[i] && own[i];
  }
  const auto first = std::find(context.frames.begin(), context.frames.end(), true);
  // Whatever is let through is on for at least one frame. addPlacement() relies on this when it
  // takes the first and last range.
  if (first == context.frames.end()) return false;

  if (const std::string_view label = valueOf(node, "data-label");
      !label.empty() && !context.stillFrame) {
    // A label marks the first frame on which its element shows, so frames 3-6 put it on 3.
    const int frame = static_cast<int>(first - context.frames.begin()) + 1;
    for (const art::Label& other : labels_) {
      if (other.name == label || other.frame == frame) {
        throw Error(node,
                    "doubled label " + std::string(label) + " on frame " + std::to_string(frame));
      }
    }
    labels_.push_back({label, frame});
  }

  context.heritage.addFrom(node);
  if (has(node, "data-pointer")) context.ignoresPointer = valueOf(node, "data-pointer") == "none";
  context.matrix = context.matrix * readTransform(valueOf(node, "transform"));
  if (has(node, "data-crop") || has(node, "data-zoom")) {
    if (context.moving) throw Error(node, "a crop can't move; give the moving group a name");
    const Rect own = has(node, "data-crop") ? readRect(valueOf(node, "data-crop")) : sceneRect;
    // The matrix doesn't hold the zoom yet, so a zoom is cropped to the scene as it stands outside
    // the zoom. Line order matters here: zoomOf() is applied only after the crop is fixed.
    const Rect crop = context.matrix.map(own);
    // Stays true only while all crops so far come from zooms; a single data-crop turns it off for
    // everything inside.
    context.cropByBox = !has(node, "data-crop") && (!context.crop || context.cropByBox);
    context.crop = context.crop ? context.crop->intersected(crop) : crop;
  }
  if (has(node, "data-zoom")) context.matrix = context.matrix * zoomOf(node);
  applyMotion(node, context);
  if (is(node, "use")) {
    // Comes last, so that x and y act inside the transform and the keys, and visitContent() can
    // take them back by a plain move the other way.
    context.matrix = context.matrix * Matrix::translation(number(node, "x"), number(node, "y"));
  }
  return true;
}

void Compiler::SymbolBuilder::applyMotion(Node node, Context& context) const {
  const bool keyed = has(node, "data-keys");
  const bool fades = has(node, "data-fade");
  if (!keyed && !fades && !has(node, "opacity")) return;

  const int count = context.stillFrame ? context.stillFrameCount : frameCount_;
  const bool smooth = valueOf(node, "data-ease") == "smooth";
  std::vector<Matrix> keys(1);
  std::vector<double> alphas{has(node, "opacity") ? number(node, "opacity") : 1};
  if (keyed) keys = readKeys(valueOf(node, "data-keys"), count, smooth);
  // A fade replaces the element's opacity and isn't multiplied with it.
  if (fades) alphas = readFade(valueOf(node, "data-fade"), count);
  // A list with one value serves all frames.
  const auto on = [](const auto& values, size_t i) {
    return values[std::min(i, values.size() - 1)];
  };
  if (context.stillFrame) {
    // A still needs one pose, so the key of its frame goes into the matrix and gets drawn in,
    // while the opacity stays in the motion.
    context.matrix = context.matrix * on(keys, context.stillFrame - 1);
    keys = {Matrix{}};
    alphas = {on(alphas, context.stillFrame - 1)};
  }

  const bool moves = keyed && !context.stillFrame;
  std::vector<art::Pose> motion(std::max({context.motion->size(), keys.size(), alphas.size()}));
  for (size_t i = 0; i < motion.size(); ++i) {
    motion[i] = on(*context.motion, i);
    motion[i].alpha *= on(alphas, i);
    // From the outside in: the motion so far, the transforms gathered since, then this element's
    // key. The matrix is part of the motion now and is reset below, or it would count twice.
    if (moves) motion[i].matrix = motion[i].matrix * context.matrix * on(keys, i);
  }
  // The old list is shared with the contexts of other elements, so a new one is made instead of
  // changing it.
  context.motion = std::make_shared<std::vector<art::Pose>>(std::move(motion));
  if (moves) {
    context.matrix = {};
    context.moving = true;
  }
}

void Compiler::SymbolBuilder::addDrawing(Node node, bool bare, const Context& context) {
  const auto run = [](const Context& c) {
    // The matrix isn't compared, since it is drawn into the piece. Motions are compared by
    // pointer: elements under the same fading group can share a run, but two groups with equal
    // fades can't.
    return std::tie(c.frames, c.motion, c.crop, c.ignoresPointer);
  };
  if (!run_.svg.empty() && run(context) != run(runContext_)) finishDrawing();
  if (run_.svg.empty()) {
    runContext_ = context;
    runStart_ = node;
  }
  compiler_.draughtsman_.draw(node, bare, context.matrix, context.heritage.style, run_);
}

void Compiler::SymbolBuilder::finishDrawing() {
  // Emptying run_ first ends the recursion: addPlacement() below calls this method again, which
  // then finds nothing to do.
  Drawing drawing = std::exchange(run_, {});
  if (drawing.svg.empty()) return;
  Context& context = runContext_;
  std::optional<Rect> crop;
  // A piece that stands still can be cut once and for all, so the crop leaves the context. Under a
  // moving piece the crop has to stay put, so it goes to the placement.
  if (!context.moving) crop = std::exchange(context.crop, std::nullopt);
  if (crop && !context.cropByBox) compiler_.draughtsman_.clip(drawing, *crop);
  if (const art::Piece* piece = compiler_.draughtsman_.finish(drawing, crop, runStart_)) {
    addPlacement(context, {}).piece = piece;
  }
}

void Compiler::SymbolBuilder::addChild(Node node, const Context& context) {
  const std::string_view name = valueOf(node, "data-name");
  checkName(node, context.frames);
  // This points into placements_, so no other placement may be added while it is in use.
  art::Placement& child = addPlacement(context, context.matrix);
  child.name = name;
  child.hidden = has(node, "data-hidden");

  if (has(node, "data-box")) {
    art::Field field{styleOf(node), node.child_value()};
    field.style.box = readRect(valueOf(node, "data-box"));
    child.field = &compiler_.keep(field);
    return;
  }
  // Its own data-classes and data-omit were read as its holder's, so they must reach into it.
  for (const char* attribute : {"data-classes", "data-omit"}) {
    // For a child named door, "door.knob" is accepted and "knob" is refused.
    for (const std::string& path : split(valueOf(node, attribute), " \n")) {
      if (!path.starts_with(std::string(name) + '.'))
        throw Error(node, std::string(attribute) + " on " + std::string(name) +
                              " has no effect unless its paths begin with " + std::string(name) +
                              ".; or put it on a group around it");
    }
  }
  const bool used = is(node, "use");
  const Heritage heritage = context.heritage.inside(name);
  child.symbol =
      &compiler_.symbolOf(used ? compiler_.source_.targetOf(node) : node, !used, heritage);
  // A class set from further out, looked up next, wins over the element's data-class, which wins
  // over the symbol's own.
  child.className = has(node, "data-class") ? valueOf(node, "data-class") : child.symbol->className;
  if (const auto other = context.heritage.classes.find(std::string(name));
      other != context.heritage.classes.end()) {
    child.className = compiler_.keep(other->second);
  }
  child.startFrame = node.attribute("data-frame").as_int(1);
  // The start frame counts in the child's timeline, so the check has to wait until child.symbol is
  // known.
  readFrames(std::to_string(child.startFrame), child.symbol->frameCount);
}

art::Placement& Compiler::SymbolBuilder::addPlacement(const Context& context, const Matrix& inner) {
  // Closes the run before the new entry is made, so that earlier drawing comes earlier in the
  // list.
  finishDrawing();
  const auto& frames = compiler_.keep(rangesOf(context.frames));
  std::vector<art::Pose> poses = *context.motion;
  if (poses.size() > 1) {
    // With ranges 3-4 and 7-7, the poses of frames 3 to 7 are kept, gap included, so that a
    // frame's pose is found at frame - firstPose.
    poses = {poses.begin() + frames.front().first - 1, poses.begin() + frames.back().last};
  }
  for (art::Pose& pose : poses) pose.matrix = pose.matrix * inner;

  art::Placement& placement = placements_.emplace_back();
  placement.frames = frames;
  placement.poses = compiler_.keep(std::move(poses));
  placement.firstPose = frames.front().first;
  placement.crop = context.crop;
  placement.ignoresPointer = context.ignoresPointer;
  return placement;
}

void Compiler::SymbolBuilder::checkName(Node node, const std::vector<bool>& frames) {
  const std::string_view name = valueOf(node, "data-name");
  if (name.empty()) return;
  std::vector<bool>& taken = namesTaken_[name];
  taken.resize(frameCount_);
  for (int i = 0; i < frameCount_; ++i) {
    // A name may come back on other frames: 1-3 and 4-6 go together, while 1-3 and 3-5 clash on
    // frame 3.
    if (taken[i] && frames[i]) {
      throw Error(node, "doubled name " + std::string(name) + " on frame " + std::to_string(i + 1));
    }
    taken[i] = taken[i] || frames[i];
  }
}

}  // namespace kelvane::artwork
