#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/content.h"
#include "host/web/picture_encoder.h"
#include "host/web/web_host.h"
#include "rooms/framework/room.h"
#include "rooms/rooms.h"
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
  /// shown. While it stays, `more` is true and `count` counts those to foresee since, which go
  /// first: views that have come, as when a button has appeared, and after a step done there, the
  /// views ahead that have been seen, which may show it. Empty if there are none. Views that have
  /// not been shown yet come first, in the room's order, as the likeliest to be wanted next; then
  /// those shown, the latest first.
  std::string foresee() {
    auto* room = dynamic_cast<Room*>(roomInPlay(stage_));
    if (!room) return foreseeRoomOfPage();
    foreseenPage_ = 0;
    pagePicture_.clear();
    const bool sameView = room == foreseen_.get() && room->frame() == foreseenFrame_;
    const art::Symbol& symbol = room->symbol();
    if (!sameView) viewsShown_[{&symbol, room->frame()}] = ++viewsShownCount_;
    const auto shownAt = [&](std::string_view label) {
      const auto shown = viewsShown_.find({&symbol, symbol.frameOf(label)});
      return shown == viewsShown_.end() ? 0 : shown->second;
    };
    const std::vector<std::string_view>& ahead = room->viewsAhead();
    const std::size_t from = sameView ? std::min(foreseenViews_, ahead.size()) : 0;
    std::vector<std::string_view> labels(ahead.begin() + from, ahead.end());
    if (sameView && room->stepsDone() != foreseenSteps_) {
      std::copy_if(ahead.begin(), ahead.begin() + from, std::back_inserter(labels), shownAt);
    }
    foreseenSteps_ = room->stepsDone();
    if (sameView && labels.empty()) return {};
    foreseen_ = Ref<Clip>(*room);
    foreseenFrame_ = room->frame();
    foreseenViews_ = ahead.size();
    std::stable_sort(labels.begin(), labels.end(),
                     [&](std::string_view one, std::string_view other) {
                       const int oneShownAt = shownAt(one);
                       const int otherShownAt = shownAt(other);
                       if (!otherShownAt) return false;
                       return !oneShownAt || oneShownAt > otherShownAt;
                     });
    if (!sameView) viewsToForesee_.clear();
    std::erase_if(viewsToForesee_, [&](const std::string& label) {
      return std::find(labels.begin(), labels.end(), label) != labels.end();
    });
    viewsToForesee_.insert(viewsToForesee_.begin(), labels.begin(), labels.end());
    shownInRoom_.clear();
    for (const auto& child : room->children()) {
      if (child->visible()) shownInRoom_.insert(std::string(child->name()));
    }
    return std::string(sameView ? R"({"more":true,"count":)" : R"({"more":false,"count":)") +
           std::to_string(labels.size()) + "}";
  }

  /// The picture of the next view that `foresee` has found, or empty if there are no more, or if
  /// the view that they were foreseen from has gone. It is drawn from a likeness of the room, so
  /// it shows what the player has done there, but not what they hold. Each takes a moment, which
  /// the page can find between frames.
  std::string nextForeseen() {
    if (!pagePicture_.empty()) return std::exchange(pagePicture_, {});
    auto* room = dynamic_cast<Room*>(roomInPlay(stage_));
    const bool fromPage = !room && foreseenPage_ && roomOnShownPage(stage_) == foreseenPage_;
    if (!fromPage && (!room || room != foreseen_.get() || room->frame() != foreseenFrame_))
      viewsToForesee_.clear();
    while (!viewsToForesee_.empty()) {
      const std::string label = std::move(viewsToForesee_.front());
      viewsToForesee_.erase(viewsToForesee_.begin());
      Room& likeness = likenessOf(room);
      likeness.showView(label);
      // Its scripts may move it on at once, to a view that is no more likely than any other.
      if (likeness.frame() != likeness.symbol().frameOf(label)) continue;
      if (room) hideWhatShows(*room, likeness);
      return encoder_.encode(likeness_->displayList());
    }
    return {};
  }

  /// On the level select, the first view of the room that its page shows, as the tap on its tile
  /// brings the slowest picture of all, and then the views that its first view leads to: once in
  /// the room, a second is too little to paint them all.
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
    const std::vector<std::string_view>& ahead = likenessOf(nullptr).viewsAhead();
    viewsToForesee_.assign(ahead.begin(), ahead.end());
    return R"({"more":false,"count":)" + std::to_string(1 + ahead.size()) + "}";
  }

  std::string pieceDocument(int piece, Matrix view, int width, int height) const {
    return encoder_.piece(piece).document(view, width, height);
  }

 private:
  /// For a likeness of the room: chances of its own, and nothing stored, played or opened.
  class QuietHost final : public Host {
   public:
    explicit QuietHost(Host& host) : host_(host) {}
    void trace(std::string_view line) override { host_.trace(line); }
    double random() override { return std::ldexp(chance_(), -32); }
    StoredValues loadStore(std::string_view) override { return {}; }
    void flushStore(std::string_view, const StoredValues&) override {}
    const Settings& settings() const override { return host_.settings(); }
    void playMusic() override {}
    void stopAllSounds() override {}
    void openLink(std::string_view) override {}
    void keepAwake() override {}
    void exit() override {}
    std::string processor() const override { return host_.processor(); }

   private:
    Host& host_;
    std::mt19937 chance_;
  };

  /// What lasts from view to view and shows, such as the bar, is on the screen already. What the
  /// room hides there, such as the back button of its wide view, may show in the next.
  void hideWhatShows(const Room& room, Room& likeness) const {
    for (const art::Placement& placement : room.symbol().placements) {
      if (placement.name.empty() || !placement.isOn(room.frame()) ||
          !placement.isOn(likeness.frame()) || !shownInRoom_.contains(placement.name))
        continue;
      for (const auto& child : likeness.children()) {
        if (child->name() == placement.name) child->hide();
      }
    }
  }

  /// Of `room`, or with none, of the room on the level select's page, just entered. Made again
  /// once the room has done a step since, or the likeness one of its own.
  Room& likenessOf(Room* room) {
    const int steps = room ? room->stepsDone() : 0;
    const int page = room ? 0 : foreseenPage_;
    auto* likeness = likeness_ ? dynamic_cast<Room*>(&likeness_->root()) : nullptr;
    if (!likeness || likenessOf_.get() != room || likenessPage_ != page ||
        likenessSteps_ != steps || likeness->stepsDone() != steps) {
      likeness_ = std::make_unique<Stage>(quietHost_, content::books());
      if (room) {
        likeness_->setRoot(makeLikeness(*room), room->symbol());
      } else {
        const std::string className = numbered("level", page);
        likeness_->setRoot(makeLikeness(className), *stage_.findSymbol(className));
      }
      likenessOf_ = room ? Ref<Clip>(*room) : Ref<Clip>();
      likenessPage_ = page;
      likenessSteps_ = steps;
    }
    return dynamic_cast<Room&>(likeness_->root());
  }

  WebHost host_;
  QuietHost quietHost_{host_};
  Stage stage_{host_, content::books()};
  PictureEncoder encoder_;
  DisplayList taken_;
  Ref<Clip> foreseen_;
  int foreseenFrame_ = 0;
  /// How many views ahead of it there were, and how many steps the room had done.
  std::size_t foreseenViews_ = 0;
  int foreseenSteps_ = 0;
  /// For each view shown, a room's symbol and its frame, when it was last shown, counted in views.
  std::map<std::pair<const art::Symbol*, int>, int> viewsShown_;
  int viewsShownCount_ = 0;
  /// The room whose first view was foreseen last from the level select, and its picture until it
  /// is taken.
  int foreseenPage_ = 0;
  std::string pagePicture_;
  /// The labels of the views still to foresee, the next first.
  std::vector<std::string> viewsToForesee_;
  /// Where they are drawn: a likeness of the room, made when it had done that many steps.
  std::unique_ptr<Stage> likeness_;
  Ref<Clip> likenessOf_;
  int likenessPage_ = 0;
  int likenessSteps_ = 0;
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
