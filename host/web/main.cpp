#include <emscripten/bind.h>

#include <limits>
#include <utility>

#include "content/content.h"
#include "host/web/picture_encoder.h"
#include "host/web/web_host.h"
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

  std::string pieceDocument(int piece, Matrix view, int width, int height) const {
    return encoder_.piece(piece).document(view, width, height);
  }

 private:
  WebHost host_;
  Stage stage_{host_, content::books()};
  PictureEncoder encoder_;
  DisplayList taken_;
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
      .function("pieceDocument", &Game::pieceDocument);
}

}  // namespace
}  // namespace kelvane
