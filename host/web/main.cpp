#include <emscripten/bind.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/content.h"
#include "host/web/picture_encoder.h"
#include "host/web/web_host.h"
#include "rooms/framework/room.h"
#include "shell/game.h"

namespace kelvane {
namespace {

/// The game as the page sees it: time and input go in, pictures come out.
class Game {
 public:
  explicit Game(emscripten::val platform) : host_(std::move(platform)) { startGame(stage_); }

  void advanceTo(Time time) { stage_.advanceTo(time); }
  Time nextWake() { return stage_.nextWake().value_or(std::numeric_limits<Time>::infinity()); }

  void pointerMove(double x, double y) { stage_.pointerMove({x, y}); }
  void pointerDown(double x, double y) { stage_.pointerDown({x, y}); }
  void pointerUp(double x, double y) { stage_.pointerUp({x, y}); }
  void back() { stage_.notify(On::BackKey); }
  void setActive(bool active) { stage_.notify(active ? On::Activate : On::Deactivate); }
  bool showsHandCursor() const { return stage_.showsHandCursor(); }

  /// Empty if the picture is the one that was taken last.
  std::string takePicture() {
    DisplayList list = stage_.displayList();
    if (list == taken_) return {};
    taken_ = std::move(list);
    return encoder_.encode(taken_);
  }

  /// Whether there are views to foresee that one press can lead to from the room's view, which
  /// `nextForeseen` then gives one at a time: `{"more": false, "count": N}` once for each view
  /// shown. While it stays, `more` is true and `count` counts those that have come since, as when a
  /// button has appeared; they go first. Empty if none have. Views that have not been shown yet
  /// come first, in the room's order, as the likeliest to be wanted next; then those shown, the
  /// latest first. They are drawn from the artwork alone, so they lack what the flags change, but
  /// share most pieces with the views that the player will see.
  std::string foresee() {
    auto* room = dynamic_cast<Room*>(roomInPlay(stage_));
    if (!room) return foreseeRoomOfPage();
    foreseenPage_ = 0;
    pagePicture_.clear();
    const bool more = room == foreseen_.get() && room->frame() == foreseenFrame_;
    const std::vector<std::string_view>& ahead = room->viewsAhead();
    const std::size_t from = more ? std::min(foreseenViews_, ahead.size()) : 0;
    if (more && from == ahead.size()) return {};
    foreseen_ = Ref<Clip>(*room);
    foreseenFrame_ = room->frame();
    foreseenViews_ = ahead.size();
    const art::Symbol& symbol = room->symbol();
    if (!more) viewsShown_[{&symbol, room->frame()}] = ++viewsShownCount_;
    const auto shownAt = [&](std::string_view label) {
      const auto shown = viewsShown_.find({&symbol, symbol.frameOf(label)});
      return shown == viewsShown_.end() ? 0 : shown->second;
    };
    std::vector<std::string_view> labels(ahead.begin() + from, ahead.end());
    std::stable_sort(labels.begin(), labels.end(),
                     [&](std::string_view one, std::string_view other) {
                       const int oneShownAt = shownAt(one);
                       const int otherShownAt = shownAt(other);
                       if (!otherShownAt) return false;
                       return !oneShownAt || oneShownAt > otherShownAt;
                     });
    if (!more) {
      viewsToForesee_.clear();
      preview_ = std::make_unique<Stage>(host_, content::books());
      preview_->setRoot(std::make_shared<Clip>(), symbol);
    }
    viewsToForesee_.insert(viewsToForesee_.begin(), labels.begin(), labels.end());
    shownInRoom_.clear();
    for (const auto& child : room->children()) {
      if (child->visible()) shownInRoom_.insert(std::string(child->name()));
    }
    return std::string(more ? R"({"more":true,"count":)" : R"({"more":false,"count":)") +
           std::to_string(labels.size()) + "}";
  }

  /// The picture of the next view that `foresee` has found, or empty if there are no more, or if
  /// the view that they were foreseen from has gone. Each takes a moment, which the page can find
  /// between frames.
  std::string nextForeseen() {
    if (!pagePicture_.empty()) return std::exchange(pagePicture_, {});
    auto* room = dynamic_cast<Room*>(roomInPlay(stage_));
    if (!room || room != foreseen_.get() || room->frame() != foreseenFrame_ || !preview_)
      viewsToForesee_.clear();
    if (viewsToForesee_.empty()) return {};
    const std::string label = std::move(viewsToForesee_.front());
    viewsToForesee_.erase(viewsToForesee_.begin());
    Clip& copy = preview_->root();
    copy.gotoAndStop(label);
    // What lasts from view to view and shows, such as the bar, is on the screen already. What the
    // room hides there, such as the back button of its wide view, may show in the next.
    for (const art::Placement& placement : room->symbol().placements) {
      if (placement.name.empty() || !placement.isOn(room->frame()) ||
          !placement.isOn(copy.frame()) || !shownInRoom_.contains(placement.name))
        continue;
      for (const auto& child : copy.children()) {
        if (child->name() == placement.name) child->hide();
      }
    }
    return encoder_.encode(preview_->displayList());
  }

  /// On the level select, the first view of the room that its page shows: the tap on its tile
  /// brings the slowest picture of all.
  std::string foreseeRoomOfPage() {
    const int room = roomOnShownPage(stage_);
    if (!room || room == foreseenPage_) return {};
    const art::Symbol* symbol = stage_.findSymbol(numbered("level", room));
    if (!symbol) return {};
    foreseenPage_ = room;
    foreseen_ = {};
    viewsToForesee_.clear();

    Stage preview(host_, content::books());
    preview.setRoot(std::make_shared<Clip>(), stage_.root().symbol());
    preview.root().gotoAndStop("addlevel");
    Clip* container = preview.root().find("cont_mc");
    if (!container) return {};
    container->add(std::make_shared<Clip>(), *symbol);
    pagePicture_ = encoder_.encode(preview.displayList());
    return R"({"more":false,"count":1})";
  }

  std::string pieceDocument(int piece, Matrix view, int width, int height) const {
    return encoder_.piece(piece).document(view, width, height);
  }

 private:
  WebHost host_;
  Stage stage_{host_, content::books()};
  PictureEncoder encoder_;
  DisplayList taken_;
  Ref<Clip> foreseen_;
  int foreseenFrame_ = 0;
  /// How many views ahead of it there were.
  std::size_t foreseenViews_ = 0;
  /// For each view shown, a room's symbol and its frame, when it was last shown, counted in views.
  std::map<std::pair<const art::Symbol*, int>, int> viewsShown_;
  int viewsShownCount_ = 0;
  /// The room whose first view was foreseen last from the level select, and its picture until it
  /// is taken.
  int foreseenPage_ = 0;
  std::string pagePicture_;
  /// The labels of the views still to foresee, the next first, and where they are drawn.
  std::vector<std::string> viewsToForesee_;
  std::unique_ptr<Stage> preview_;
  /// The names of the room's children that show in the view that they are foreseen from.
  std::set<std::string, std::less<>> shownInRoom_;
};

EMSCRIPTEN_BINDINGS(kelvane) {
  emscripten::constant("stageWidth", stageRect.w);
  emscripten::constant("stageHeight", stageRect.h);
  emscripten::value_array<Matrix>("Matrix")
      .element(&Matrix::a)
      .element(&Matrix::b)
      .element(&Matrix::c)
      .element(&Matrix::d)
      .element(&Matrix::e)
      .element(&Matrix::f);
  emscripten::class_<Game>("Game")
      .constructor<emscripten::val>()
      .function("advanceTo", &Game::advanceTo)
      .function("nextWake", &Game::nextWake)
      .function("pointerMove", &Game::pointerMove)
      .function("pointerDown", &Game::pointerDown)
      .function("pointerUp", &Game::pointerUp)
      .function("back", &Game::back)
      .function("setActive", &Game::setActive)
      .function("showsHandCursor", &Game::showsHandCursor)
      .function("takePicture", &Game::takePicture)
      .function("foresee", &Game::foresee)
      .function("nextForeseen", &Game::nextForeseen)
      .function("pieceDocument", &Game::pieceDocument);
}

}  // namespace
}  // namespace kelvane
