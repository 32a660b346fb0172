#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/render/renderer.h"
#include "tools/bench/samples.h"
#include "tools/driver/driver.h"

namespace kelvane {

/// Plays driver commands, draws every picture that the window would at 1920 x 1080 and 60 Hz, and
/// times each from its cause to its last pixel. A view is a screen, or a frame of a room.
class Replay {
 public:
  /// Every picture is in exactly one of these.
  struct Timings {
    Samples coldViews;
    /// One of the last few views again.
    Samples warmViews;
    /// A view that was last shown longer ago.
    Samples oldViews;
    /// Any other answer to a press or a key.
    Samples presses;
    /// Any other picture: drags, slides and animations.
    Samples frames;
  };

  /// With `verbose`, every picture is listed on standard error.
  Replay(const std::filesystem::path& dataFolder, bool verbose);

  /// These throw a Driver::Failure.
  void run(const std::string& line);
  /// Goes into the room from the level select and out again, drawing only those two pictures.
  void visit(int room);
  /// A new game at its level select, with the renderer as it is.
  void restartAtLevelSelect();

  const Timings& timings() const { return timings_; }

 private:
  void wait(Time ms);
  /// Times `cause` and the picture that follows; `usual` takes it unless the view has changed.
  void picture(Samples& usual, const std::function<void()>& cause);
  Samples* samplesOfNewView();

  HeadlessHost host_;
  Stage stage_;
  Driver driver_{stage_, host_};
  Renderer renderer_;
  Image canvas_{1920, 1080};
  /// The latest last.
  std::vector<std::string> viewsSeen_;
  Timings timings_;
  std::string line_;
  bool verbose_;
};

}  // namespace kelvane
