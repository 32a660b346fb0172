#pragma once

#include <vector>

#include "rooms/framework/flag.h"
#include "rooms/framework/inventory_bar.h"

namespace kelvane {

/// A close look at an item, which opens over the view when the item's icon is pressed.
struct ItemPanel {
  int item;
  std::string_view clip;
  std::string_view closeButton;
  /// What the icon shows after a close, in this order.
  std::vector<FrameOnce> icon;
  /// Once this is set the item has given all it had, and a close takes it out of the bar.
  Flag spentOnce;
  /// Whatever else a close does; runs after the icon has its frame.
  Action onClose;
  Point shownAt{544.15, 343.2};
  Point parkedAt{544.15, 1330.2};
};

/// A room's item panels, of which one at most is open.
class ItemPanels {
 public:
  ItemPanels(Clip& room, const RoomPlan& plan, InventoryBar& bar)
      : room_(room), plan_(plan), bar_(bar) {}

  void add(ItemPanel panel) { panels_.push_back(std::move(panel)); }
  bool hasPanel(int item) const { return panelOf(item) != nullptr; }
  /// Null while none is open.
  Clip* openClip() const { return open_ ? &room_.child(open_->clip) : nullptr; }

  /// `closePressed` is wired to the close button.
  void open(int item, Action closePressed);
  void close();

 private:
  const ItemPanel* panelOf(int item) const;
  void bring(Clip& clip, Point place) const;

  Clip& room_;
  const RoomPlan& plan_;
  InventoryBar& bar_;
  std::vector<ItemPanel> panels_;
  const ItemPanel* open_ = nullptr;
};

}  // namespace kelvane
