#pragma once

#include "stage/clip.h"

namespace kelvane {

class Mainclass;

/// The screen "levelpage": a strip of nine tiles, one to a page. It opens on the page last shown.
class LevelSelect {
 public:
  explicit LevelSelect(Mainclass& shell) : shell_(shell) {}

  void enter();
  /// The room on the page shown, once the page has stopped turning, if it is open; 0 otherwise.
  int openRoomAtRest() const;

 private:
  void unlock(Clip& tile);
  /// Wires the two page buttons.
  void bigf();
  void turnPage(int by);
  void showPageButtons();

  Mainclass& shell_;
  /// The page, from 0.
  int cc_ = 0;
  bool turning_ = false;
};

}  // namespace kelvane
