#pragma once

#include "tests/support/session.h"

namespace kelvane::content {
extern const art::Book stagetestBook;
}

namespace kelvane::test {

/// The stage with a few blocks on it instead of the game.
class Workbench : public Session {
 public:
  /// `bind` gets the root before it is built.
  explicit Workbench(const Clip::Script& bind = [](Clip&) {})
      : Session({.book = &content::stagetestBook, .start = [&](Stage& empty) {
                   const auto clip = std::make_shared<Clip>();
                   bind(*clip);
                   empty.setRoot(clip, *empty.findSymbol("Workbench"));
                 }}) {}

  /// A handler that writes `word` into `notes`.
  auto note(const std::string& word) {
    return [this, word] { notes += notes.empty() ? word : ' ' + word; };
  }
  std::string takeNotes() { return std::exchange(notes, {}); }

  Clip& root = stage.root();
  std::string notes;
};

}  // namespace kelvane::test
