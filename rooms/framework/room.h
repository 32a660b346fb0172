#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rooms/framework/flag.h"
#include "rooms/framework/inventory_bar.h"
#include "rooms/framework/item_panels.h"
#include "rooms/framework/owed_steps.h"
#include "rooms/framework/room_host.h"
#include "rooms/framework/variant.h"
#include "stage/clip.h"

namespace kelvane {

/// What the nine rooms share. A room's frames are its views, and frame 1 is the main one. Its
/// constructor declares its flags, views, item panels and clips; the rest happens in their scripts.
///
/// Paths are instance names from the room, joined by dots.
class Room : public Clip {
 public:
  Room(RoomHost& shell, const RoomPlan& plan);

  RoomHost& shell() const { return shell_; }
  const RoomPlan& plan() const { return plan_; }
  InventoryBar& bar() { return bar_; }
  /// The item panel that is open, if any.
  Clip* openPanel() const { return panels_.openClip(); }

  // Flags

  /// A flag that the room has declared; any other name is a fault.
  Flag flagNamed(std::string_view name);
  /// `n<item>` or `temp<item>`: the item has been picked up.
  Flag taken(int item);

  // Views

  /// Does nothing for the view that is shown, nor once the room has ended.
  void showView(std::string_view label);

  /// A wired child.
  struct Spot {
    Clip& clip;

    /// Hidden from the moment the flag is set.
    Spot hiddenOnce(Flag flag) const {
      flag.hides(clip);
      return *this;
    }
  };

  /// A press shows the view `label`.
  Spot hotspot(Clip& spot, std::string_view label);
  Spot hotspot(std::string_view path, std::string_view label) {
    return hotspot(child(path), label);
  }
  /// `<prefix>1` leads to the first label, and so on: the ways out of a wide view.
  void hotspots(std::string_view prefix, std::vector<std::string_view> labels);
  /// Something in the view shown leads to the view `label` at a press, though not as a hotspot.
  void mayLeadTo(std::string_view label);
  /// The views that one press can lead to from the one shown: its hotspots', those that something
  /// else in it leads to, and its way back.
  /// A host may get their pictures ready while the player looks.
  const std::vector<std::string_view>& viewsAhead() const { return viewsAhead_; }

  // Restoring a view from the flags. These skip what the view does not hold, but a path that no
  // view of the room holds is a fault.

  /// Sends the clip to each frame whose flag is set, in this order.
  void restore(std::string_view path, std::initializer_list<FrameOnce> frames);
  void hideOnce(std::string_view path, Flag flag);
  /// For a missing part that is drawn faint or unseen: makes it opaque if the flag is set.
  void fillOnce(std::string_view path, Flag flag);
  /// Null if the view does not hold it.
  Clip* findInView(std::string_view path);

  // Items

  /// For a scene object that is not simply the item of its number, such as a piece of a stack.
  struct PickUp {
    int item = 0;
    Flag taken;
    Action then;
  };

  /// A press puts the object's item into the bar; once that has happened the object is hidden.
  void offer(Clip& object, PickUp pickUp);
  void offer(Clip& object) { offer(object, {0}); }
  void offer(std::string_view path) { offer(child(path)); }

  struct Send {
    std::string_view path;
    int frame = 0;
  };

  /// What a use spot wants, and what it then does, in this order.
  struct Use {
    int item;
    Flag needs;
    std::function<bool()> onlyIf;
    /// The spot works only while this is not set.
    Flag sets;
    bool keepsItem = false;
    Send sends;
    Action then;
    bool advert = false;
  };

  Spot useSpot(Clip& spot, Use use);
  Spot useSpot(std::string_view path, Use use) { return useSpot(child(path), std::move(use)); }
  bool isHeld(int item) const;
  /// The item is held no longer, and nothing glows.
  void letGo(int item);

  // Steps that take time

  /// Gives the player what `clip` has earned, in `ms`. If its view is left or its panel closed
  /// before that, it is given at once; `moveOn` is dropped if the clip is gone.
  void earn(Clip& clip, Time ms, Action give, Action moveOn = {}) {
    owed_.after(clip, ms, {std::move(give), std::move(moveOn)});
  }
  OwedSteps& owedSteps() { return owed_; }
  /// The blocker is shown, or the back button hidden, until release(holder) or until the room
  /// leaves the holder's view.
  void blockInput(Clip& holder);
  void hideBackButton(Clip& holder);
  void release(const Clip& holder);

  /// Stores progress, scores the room and leaves it. Only the first call counts.
  void endRoom();

  // For a host that draws views ahead of the player

  /// How many of the room's flags are set. It grows with every step done.
  int stepsDone() const;
  /// Before this room is built: takes the flags of `room`, a room of its class, and counts as
  /// started without starting, so that each view shows as `room` would show it now, but for what
  /// the player holds.
  void takeStepsOf(const Room& room);

 protected:
  struct View {
    /// Where the back button leads; a view without one has no back button.
    std::string_view back;
  };

  Flag flag(std::string_view name);
  /// `script` runs on each entry, after restoreScene(). Every frame needs one of these.
  void view(std::string_view label, View view, Action script = {});
  /// For a frame that has no label.
  void view(int frame, View view, Action script = {});
  void itemPanel(ItemPanel panel) { panels_.add(std::move(panel)); }

  /// Runs on each entry of any view: the restores that hold wherever their clips appear.
  virtual void restoreScene() {}
  /// Runs once, when the clock starts.
  virtual void started() {}
  /// Runs on a back step, before the view changes.
  virtual void goingBack() {}

  void created() override;
  void frameBuilt() override;

 private:
  struct DeclaredView {
    std::string_view label;
    int frame;
    View view;
    Action script;
  };

  void enterView(const DeclaredView& declared);
  void startGame();
  void backfun();
  void stepBack();
  void selectfn(int item);
  void closePanel();
  void hitfunction(const Use& use);
  /// Shows or hides the blocker, the backdrop, the back button and the shell's `ophide`.
  void updateControls();

  RoomHost& shell_;
  const RoomPlan plan_;
  InventoryBar bar_{*this, plan_};
  ItemPanels panels_{*this, plan_, bar_};
  OwedSteps owed_{*this};
  std::map<std::string, Flag::State, std::less<>> flags_;

  std::vector<DeclaredView> views_;
  std::vector<std::string_view> backArray_;
  std::vector<std::string_view> viewsAhead_;
  bool hasWayBack_ = false;
  TimerId pendingBack_ = 0;

  /// 0 for nothing.
  int held_ = 0;
  /// Held besides, in variant B.
  std::set<int> heldPanelItems_;

  std::vector<Ref<Clip>> blocking_;
  std::vector<Ref<Clip>> hidingBack_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace kelvane
