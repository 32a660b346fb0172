#pragma once

#include "tests/support/session.h"
#include "tools/driver/temp_folder.h"

namespace kelvane::test {

/// The shell, with a small room in place of each of the nine. The room starts 200 ms after it is
/// entered; a press on its `step` asks for an advert, and one on its `exit` ends it as rooms do.
/// `score` ends it without leaving the screen, and `more` opens the more-games panel.
class ShellSession : public Session {
 public:
  /// Starts at the preloader.
  explicit ShellSession(const std::filesystem::path& data = {});

  void toTitle() { run("wait 3000"); }
  void toLevelSelect() { run("wait 3000; tap play_btn"); }
  /// From the level select to the moment when the room's clock starts.
  void enter(int room);
  /// From the room to the screen that follows it.
  void finishAfter(int seconds);
  /// From the level select to the screen that follows the room.
  void play(int room, int seconds);
  void openOptions() { run("tap options; wait 500"); }
  void chooseLanguage(int index);

  std::string_view screen() const { return stage.root().label(); }
  /// The trace lines since the last look that begin with `start`.
  std::vector<std::string> lines(std::string_view start);
};

/// Calls `look` with a name for each screen, panel and dialog that follows the title, while it is
/// shown. Starts at the title.
void tour(ShellSession& game, const std::function<void(const std::string&)>& look);

}  // namespace kelvane::test
