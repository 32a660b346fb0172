#pragma once

#include "shell/links.h"
#include "stage/clip.h"

namespace kelvane {

/// The more-games panel: a list of the maker's other titles that scrolls a row at a time.
class GamesPanel : public Clip {
 public:
  explicit GamesPanel(const Links& links) : links_(links) {}

  /// Slides the shell's panel in.
  static void slideIn(Clip& shell);

 private:
  void created() override;
  void upFun();
  void downFun();
  /// Moves the list, unless it is moving already, and shows the button that leads back.
  void step(double by, std::string_view opposite);

  const Links& links_;
  bool movePanVar_ = false;
};

}  // namespace kelvane
