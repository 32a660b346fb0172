#include <emscripten/bind.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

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

  /// The pictures of the views that one press can lead to from the room's view, as
  /// `{"more": false, "pictures": [...]}` once for each view shown. While it stays, `more` is true
  /// and the list holds only those that have come since, as when a button has appeared; and if
  /// none have, it is empty. Views that have not been shown yet come first, in the room's order, as
  /// the likeliest to be wanted next; then those shown, the latest first. They are drawn from the
  /// artwork alone, so they lack what the flags change, but share most pieces with the views that
  /// the player will see.
  std::string foresee() {
    auto* room = dynamic_cast<Room*>(roomInPlay(stage_));
    if (!room) return foreseeRoomOfPage();
    foreseenPage_ = 0;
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

    Stage preview(host_, content::books());
    preview.setRoot(std::make_shared<Clip>(), room->symbol());
    Clip& copy = preview.root();
    std::string pictures = more ? R"({"more":true,"pictures":[)" : R"({"more":false,"pictures":[)";
    std::set<std::string_view> shownInRoom;
    for (const auto& child : room->children()) {
      if (child->visible()) shownInRoom.insert(child->name());
    }
    for (const std::string_view label : labels) {
      copy.gotoAndStop(label);
      // What lasts from view to view and shows, such as the bar, is on the screen already. What
      // the room hides there, such as the back button of its wide view, may show in the next.
      for (const art::Placement& placement : room->symbol().placements) {
        if (placement.name.empty() || !placement.isOn(room->frame()) ||
            !placement.isOn(copy.frame()) || !shownInRoom.contains(placement.name))
          continue;
        for (const auto& child : copy.children()) {
          if (child->name() == placement.name) child->hide();
        }
      }
      if (pictures.back() != '[') pictures += ',';
      pictures += encoder_.encode(preview.displayList());
    }
    return pictures + "]}";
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

    Stage preview(host_, content::books());
    preview.setRoot(std::make_shared<Clip>(), stage_.root().symbol());
    preview.root().gotoAndStop("addlevel");
    Clip* container = preview.root().find("cont_mc");
    if (!container) return {};
    container->add(std::make_shared<Clip>(), *symbol);
    return R"({"more":false,"pictures":[)" + encoder_.encode(preview.displayList()) + "]}";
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
  /// The room whose first view was foreseen last from the level select.
  int foreseenPage_ = 0;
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
      .function("pieceDocument", &Game::pieceDocument);
}

}  // namespace
}  // namespace kelvane
