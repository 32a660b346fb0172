#pragma once

#include <functional>
#include <set>
#include <vector>

#include "rooms/framework/variant.h"
#include "stage/clip.h"

namespace kelvane {

/// The slots `pos<i>`, the item icons `obj<N>` and the paging arrows. The items lie in the first
/// slots, in the order in which they came.
class InventoryBar {
 public:
  InventoryBar(Clip& room, const RoomPlan& plan) : room_(room), plan_(plan) {}

  /// Notes the slots' home positions and wires the arrows.
  void prepare();
  /// From now on a press on an icon calls `select` with its item.
  void start(const std::function<void(int)>& select);

  const std::vector<int>& items() const { return items_; }
  bool has(int item) const;
  /// Does nothing if the item is in the bar, as a stack's second piece finds it, or has left it.
  void add(int item);
  /// For good. Does nothing unless the item is in the bar.
  void remove(int item);

  Clip& icon(int item) const { return bar().child("obj", item); }
  /// Brings back an icon that was hidden for a while, unless its item has left meanwhile.
  void showIcon(int item) const;
  /// Writes how many pieces of a stack are held into the icon's text field `field`.
  void showCount(int item, std::string_view field, int count) const;
  /// On the icon and its slot, and on nothing else.
  void glow(int item) const;
  /// Takes every glow away.
  void fillnull() const;
  /// With its arrows.
  void hide() const;

 private:
  Clip& bar() const { return room_.child(plan_.variant.names.bar); }
  int slotCount() const { return static_cast<int>(homes_.size()); }
  int lastPage() const;
  int countBeyondPage() const;
  void turnPage(int by);
  void layOut() const;
  bool secondPageFilled() const;
  /// By whether there are items beyond the page shown.
  void updateNextArrow();
  /// Room 5's bar sets its next arrow only as it seeks a free slot for a pick-up and as it closes
  /// a gap, slot by slot: these two do that, before the item is stored and after any change.
  void seekFreeSlot();
  void closeGaps(std::vector<int> slots);
  void setNextArrow(bool on, double offAlpha);
  void setArrow(std::string_view arrow, std::string_view blocker, bool on, double offAlpha) const;

  Clip& room_;
  const RoomPlan& plan_;
  std::vector<Point> homes_;
  std::vector<int> items_;
  std::set<int> gone_;
  int page_ = 0;
  bool nextIsOn_ = false;
  // What room 5's bar last saw of the first slots of its second and third pages.
  bool secondPageFilled_ = false;
  bool thirdPageFilled_ = false;
};

}  // namespace kelvane
