#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/display_list.h"
#include "stage/object.h"
#include "stage/text_field.h"

namespace kelvane {

/// An instance of a symbol: a timeline of frames, and the children that the frame shown holds.
class Clip : public Object {
 public:
  using Factory = std::function<std::shared_ptr<Clip>()>;
  using Script = std::function<void(Clip&)>;

  using Object::asClip;
  const Clip* asClip() const override { return this; }
  Rect localBox() const override;
  const art::Symbol& symbol() const { return *symbol_; }

  // Timeline

  int frame() const { return frame_; }
  int frameCount() const { return symbol_->frameCount; }
  /// Of the frame shown; empty if it has none.
  std::string_view label() const;
  /// The frame's children are built and its scripts have run when these return. Going to the
  /// frame already shown runs nothing.
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void play();
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  /// Runs each time the clip comes to `frame`, after the first scripts of new children.
  void onFrame(int frame, Action script);
  void onEveryFrame(Action script) { scripts_.emplace_back(anyFrame, std::move(script)); }

  // Children

  /// From the bottom up.
  const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
  /// The clip at a path of instance names joined by dots; null if there is none.
  Clip* find(std::string_view path);
  /// A child that must be there. If it is not, that is a fault, and a stand-in takes the calls.
  Clip& child(std::string_view path);
  Clip& child(std::string_view prefix, int number) { return child(numbered(prefix, number)); }
  TextField& field(std::string_view path);
  /// Whether any of its own spots stand in for its drawing.
  bool hasSpots() const;

  /// Builds `clip` from `symbol`, above the other children. It stays through frame changes.
  /// `name` has to outlive the clip.
  void add(const std::shared_ptr<Clip>& clip, const art::Symbol& symbol,
           std::string_view name = {});
  /// The same for a clip of the symbol's own class.
  Clip& add(const art::Symbol& symbol, std::string_view name = {});
  /// Destroys it, with all that it holds and owns.
  void remove();

  // Classes. A binding holds for everything that is built inside this clip from now on.

  /// Clips of this class are made by `factory`.
  void bindFactory(std::string_view className, Factory factory);
  /// `setUp` runs for each new clip of this class, before its first frame's script. A class may
  /// have any number of these.
  void bindClass(std::string_view className, Script setUp);

  // Line drawing, below the children

  void startLine(Point from, double width, std::uint32_t rgb);
  void lineTo(Point to);
  void clearLines() { strokes_.clear(); }
  const std::vector<Stroke>& strokes() const { return strokes_; }

 protected:
  /// Runs once, when the first frame is built and before any script, its children's included.
  /// Only from here on has the clip a stage, a parent and children.
  virtual void created() {}
  /// Runs when a later frame is built, before any script.
  virtual void frameBuilt() {}

 private:
  friend class Object;
  friend class Stage;

  static constexpr int anyFrame = -1;

  struct Binding {
    Factory factory;
    std::vector<Script> setUps;
  };

  Object* findObject(std::string_view path);
  const Binding* bindingOf(std::string_view className) const;
  std::shared_ptr<Clip> make(std::string_view className) const;
  std::shared_ptr<Object> place(const art::Placement& placement);
  void build(Stage& stage, Clip* parent, const art::Symbol& symbol, int frame);
  void start();
  void setUpTree();
  void runScripts();
  void showFrame(int frame);
  void destroy(const std::shared_ptr<Object>& child);
  static void markDestroyed(Object& object);

  const art::Symbol* symbol_ = nullptr;
  std::vector<std::shared_ptr<Object>> children_;
  std::vector<std::pair<int, Action>> scripts_;
  std::map<std::string, Binding, std::less<>> bindings_;
  std::vector<Stroke> strokes_;
  int frame_ = 1;
  /// Counts frame changes, so that a script can tell when another has moved the clip on.
  unsigned showing_ = 0;
  bool playing_ = false;
  bool setUp_ = false;
  bool scriptsDue_ = true;
};

}  // namespace kelvane
