#include "rooms/framework/inventory_bar.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr int slotsOnPage = 5;
/// Above the bar, out of sight: where the slots of earlier pages wait.
constexpr Point parked{0.45, -428.6};
constexpr double dim = 0.5;
constexpr double lessDim = 0.58;

}  // namespace

void InventoryBar::prepare() {
  const int slots = plan_.unpagedSlots ? plan_.unpagedSlots : plan_.variant.slots;
  for (int i = 1; i <= slots; ++i) homes_.push_back(bar().child("pos", i).position());
  if (plan_.unpagedSlots) return;
  room_.child("next_inv").wire("movenext_inv", [this] { turnPage(+1); });
  room_.child("prev_inv").wire("moveprev_inv", [this] { turnPage(-1); });
}

void InventoryBar::start(const std::function<void(int)>& select) {
  const Variant::Names& names = plan_.variant.names;
  setNextArrow(false, plan_.variant.startArrowAlpha);
  setArrow("prev_inv", names.prevBlocker, false, plan_.variant.startArrowAlpha);
  if (!names.barCover.empty()) room_.child(names.barCover).hide();
  for (int item = 1; item <= plan_.items; ++item) {
    icon(item).wire("selectfn", [select, item] { select(item); });
    if (names.itemName.empty()) continue;
    icon(item).on(On::Out, "hideName", [this, name = names.itemName] { room_.field(name).hide(); });
  }
}

bool InventoryBar::has(int item) const {
  return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void InventoryBar::add(int item) {
  if (has(item) || gone_.contains(item) || std::ssize(items_) == slotCount()) return;
  items_.push_back(item);
  layOut();
  updateNextArrow(true);
}

void InventoryBar::remove(int item) {
  if (!std::erase(items_, item)) return;
  gone_.insert(item);
  icon(item).hide();
  layOut();
  updateNextArrow(false);
  // The glow belongs to an item, not to the slot that it has just moved out of.
  const auto glowing =
      std::find_if(items_.begin(), items_.end(), [this](int each) { return icon(each).glowing(); });
  glowing == items_.end() ? fillnull() : glow(*glowing);
}

void InventoryBar::showIcon(int item) const {
  if (has(item)) icon(item).show();
}

void InventoryBar::showCount(int item, std::string_view field, int count) const {
  icon(item).field(field).setText(std::to_string(count));
}

void InventoryBar::glow(int item) const {
  fillnull();
  const auto slot = std::find(items_.begin(), items_.end(), item) - items_.begin();
  icon(item).setGlowing(true);
  bar().child("pos", static_cast<int>(slot) + 1).setGlowing(true);
}

void InventoryBar::fillnull() const {
  for (const auto& slotOrIcon : bar().children()) slotOrIcon->setGlowing(false);
}

void InventoryBar::hide() const {
  const Variant::Names& names = plan_.variant.names;
  const std::string_view parts[] = {names.bar, "next_inv", "prev_inv", names.nextBlocker,
                                    names.prevBlocker};
  for (const std::string_view part : parts) room_.child(part).hide();
}

int InventoryBar::lastPage() const {
  return slotCount() / slotsOnPage - 1;
}

int InventoryBar::countBeyondPage() const {
  return static_cast<int>(items_.size()) - (page_ + 1) * slotsOnPage;
}

void InventoryBar::turnPage(int by) {
  page_ = std::clamp(page_ + by, 0, lastPage());
  layOut();
  setArrow("prev_inv", plan_.variant.names.prevBlocker, page_ > 0, dim);
  setNextArrow(countBeyondPage() > 0, by > 0 && page_ >= 2 ? lessDim : dim);
}

void InventoryBar::layOut() const {
  const int first = page_ * slotsOnPage;
  for (int slot = 0; slot < slotCount(); ++slot) {
    const Point place = slot < first ? parked : homes_[slot - first];
    bar().child("pos", slot + 1).moveTo(place);
    if (slot < std::ssize(items_)) icon(items_[slot]).moveTo(place);
  }
}

void InventoryBar::updateNextArrow(bool pickedUp) {
  if (plan_.unpagedSlots || (pickedUp && plan_.variant.pickUpSetsNextArrow)) {
    setNextArrow(std::ssize(items_) > slotsOnPage, lessDim);
  } else if (const int beyond = countBeyondPage(); (beyond > 0) != nextIsOn_) {
    // Where a pick-up lights the arrow, a removal looks only at the slot just past the page shown,
    // and on the last page at nothing: an arrow that a pick-up lit there stays lit.
    if (!plan_.variant.pickUpSetsNextArrow || (page_ != lastPage() && beyond >= 0))
      setNextArrow(beyond > 0, dim);
  }
}

void InventoryBar::setNextArrow(bool on, double offAlpha) {
  nextIsOn_ = on;
  setArrow("next_inv", plan_.variant.names.nextBlocker, on, offAlpha);
}

void InventoryBar::setArrow(std::string_view arrow, std::string_view blocker, bool on,
                            double offAlpha) const {
  room_.child(arrow).setAlpha(on ? 1 : offAlpha);
  room_.child(blocker).setVisible(!on);
}

}  // namespace kelvane
