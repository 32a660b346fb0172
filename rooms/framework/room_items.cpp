// What a room does with items: picking up, holding, looking closely and using.

#include "rooms/framework/room.h"

namespace kelvane {

// With no item given, the clip's own number decides both the item and its taken flag. The flag is
// set before `then` runs, so a callback such as the pail's already finds the item taken.
void Room::offer(Clip& object, PickUp pickUp) {
  if (pickUp.item == 0) {
    pickUp.item = object.number();
    pickUp.taken = taken(pickUp.item);
  }
  pickUp.taken.hides(object);
  object.wire("addfun", [this, pickUp] {
    pickUp.taken.set();
    bar_.add(pickUp.item);
    if (pickUp.then) pickUp.then();
  });
}

bool Room::isHeld(int item) const {
  return bar_.has(item) && (held_ == item || heldPanelItems_.contains(item));
}

void Room::letGo(int item) {
  if (held_ == item) held_ = 0;
  heldPanelItems_.erase(item);
  bar_.fillnull();
}

void Room::selectfn(int item) {
  const Variant::Holding& holding = plan_.variant.holding;
  const bool hasPanel = panels_.hasPanel(item);
  bar_.glow(item);
  // Under keepsPanelItems an item with a panel is held through heldPanelItems_, not held_, and
  // enters that set when its panel really opens: first chosen while another panel is open, it just
  // glows.
  held_ = hasPanel && holding.keepsPanelItems ? 0 : item;
  if (!hasPanel || openPanel()) return;

  if (holding.keepsPanelItems) heldPanelItems_.insert(item);
  if (holding.dropsReadily) held_ = 0;
  panels_.open(item, [this] { closePanel(); });
  updateControls();
}

void Room::closePanel() {
  // The close rules have to see a solve that is still on its way.
  owed_.settleInside(*openPanel());
  if (plan_.variant.holding.dropsReadily) held_ = 0;
  panels_.close();
  updateControls();
}

Room::Spot Room::useSpot(Clip& spot, Use use) {
  spot.wire("hitfunction", [this, use = std::move(use)] { hitfunction(use); });
  return {spot};
}

void Room::hitfunction(const Use& use) {
  const Variant::Holding& holding = plan_.variant.holding;
  if (holding.dropsReadily && held_ == 0) return;
  if (!isHeld(use.item) || use.sets || !use.needs.allows() || (use.onlyIf && !use.onlyIf())) {
    if (holding.dropsReadily) held_ = 0;
    if (holding.missClearsGlow) bar_.fillnull();
    return;
  }

  // Set before `then` runs, because room 2's callbacks test the very flag that this press sets.
  use.sets.set();
  if (!use.keepsItem) bar_.remove(use.item);
  // Leaving held_ alone does not keep a removed item in use, since isHeld asks the bar as well.
  holding.keepsUsedItem ? bar_.fillnull() : letGo(use.item);
  if (use.sends.frame) child(use.sends.path).gotoAndStop(use.sends.frame);
  if (use.then) use.then();
  if (use.advert) shell_.interAdFun();
}

}  // namespace kelvane
