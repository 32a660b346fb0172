#pragma once

#include <vector>

#include "rooms/framework/room.h"

namespace kelvane {

/// A room that knows the families of room clips. Each call is a row that gives a class of the
/// artwork some behaviour; a class may have any number of rows, which act in the order given.
/// Names are paths from the clip.
class FurnishedRoom : public Room {
 public:
  using Room::Room;

 protected:
  /// `script` runs each time a clip of the class comes to `frame`.
  void clipScript(std::string_view className, int frame, Script script);

  /// A place that has opened, and holds something.
  struct Reveal {
    int frame;
    std::string_view offers;
    /// Set when the frame is reached.
    Flag sets;
    /// Only if the object is not the item of its number.
    PickUp as;
  };
  void reveal(std::string_view className, Reveal row);

  /// The same place seen from further away, where nothing can be taken.
  struct ViewCopy {
    int frame;
    std::string_view mirrors;
    /// Only if the object is not the item of its number.
    std::optional<Flag> taken;
  };
  void viewCopy(std::string_view className, ViewCopy row);

  /// A reveal and its view copy in one row.
  struct Place {
    std::string_view live;
    std::string_view copy;
    int frame;
    std::string_view object;
  };
  void places(std::initializer_list<Place> rows);

  /// Something on the clip that is pressed without an item: a switch, a clue, a way to look closer.
  struct Button {
    int frame = 1;
    std::string_view name;
    Flag sets;
    /// A frame of the clip.
    int shows = 0;
    /// A view of the room.
    std::string_view leadsTo;
  };
  void button(std::string_view className, Button row);

  /// A run through frames, which starts when the clip is sent to the first of them. What it sets
  /// and does at its end happens even if its view is left before that.
  struct Steps {
    std::vector<int> frames;
    /// On each frame but the last; 0 plays the timeline from the first to the last.
    Time ms = 0;
    /// While it runs.
    bool blocks = false;
    bool hidesBack = false;
    /// Set on the last frame.
    Flag sets;
    /// On the last frame, before `then` and `leadsTo`.
    Time lingerMs = 0;
    /// The blocker goes at the last frame, so the player may act during `lingerMs`.
    bool freesAtEnd = false;
    /// The clip and its view may be gone when this runs.
    Action then;
    /// A view of the room; dropped if the clip is gone.
    std::string_view leadsTo;
  };
  void steps(std::string_view className, Steps row);
  /// The frames from `first` to `last`.
  static std::vector<int> through(int first, int last);

  /// The room ends when the clip comes to `frame`.
  void exitClip(std::string_view className, int frame);
};

}  // namespace kelvane
