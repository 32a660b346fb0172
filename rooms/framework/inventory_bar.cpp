/*
 * Keeps the held items in one gapless list and derives from it where slots and icons lie, which of
 * them glow and how the paging arrows look. An item's index in the list is its slot, so adding,
 * removing and turning a page all end in a fresh layout. prepare() has to come first, since the
 * homes it notes fix the slot count. The next arrow follows one of two schemes: the plain one asks
 * whether items lie beyond the page shown, while arrowFollowsSlots replays the moves slot by slot
 * against remembered page states.
 */
#include "rooms/framework/inventory_bar.h"

#include <algorithm>

namespace kelvane {
namespace {

constexpr int slotsOnPage = 5;
/// Above the bar, out of sight: where the slots of earlier pages wait.
constexpr Point parked{0.45, -428.6};
// The two opacities an arrow may take while it is off, apart from the variant's own at the start.
constexpr double dim = 0.5;
constexpr double lessDim = 0.58;

}  // namespace

void InventoryBar::prepare() {
  const int slots = plan_.unpagedSlots ? plan_.unpagedSlots : plan_.variant.slots;
  for (int i = 1; i <= slots; ++i) homes_.push_back(bar().child("pos", i).position());
  // With its arrows left unwired, an unpaged bar stays on page 0.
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
  const bool stored = !has(item) && !gone_.contains(item) && std::ssize(items_) < slotCount();
  if (stored) {
    // Has to run before the item is stored, because it judges by the number of items held until
    // now.
    if (plan_.variant.arrowFollowsSlots) seekFreeSlot();
    items_.push_back(item);
    layOut();
  }
  // This runs even if nothing was stored, since the passes may still bring the arrow up to date.
  if (plan_.variant.arrowFollowsSlots) return closeGaps(items_);
  if (stored) updateNextArrow();
}

void InventoryBar::remove(int item) {
  const auto slot = std::find(items_.begin(), items_.end(), item);
  if (slot == items_.end()) return;
  std::vector<int> emptied = items_;
  // Keeps the hole that the erased item leaves, which closeGaps() needs in order to replay the
  // shift; items_ itself closes up at once.
  emptied[slot - items_.begin()] = 0;
  items_.erase(slot);
  // From here on add() refuses the item.
  gone_.insert(item);
  icon(item).hide();
  layOut();
  plan_.variant.arrowFollowsSlots ? closeGaps(std::move(emptied)) : updateNextArrow();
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
  // The index picks the slot, so the item must be in the bar: the third item lights pos3.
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
  // Ten slots give last page 1, fifteen give 2.
  return slotCount() / slotsOnPage - 1;
}

int InventoryBar::countBeyondPage() const {
  // With seven items, page 0 gives 2 and page 1 gives -3; only a positive result means that there
  // is more to see.
  return static_cast<int>(items_.size()) - (page_ + 1) * slotsOnPage;
}

void InventoryBar::turnPage(int by) {
  // A forward press on the last page leaves the remembered states alone; any other press refreshes
  // them for closeGaps().
  if (by < 0 || page_ < lastPage()) {
    secondPageFilled_ = secondPageFilled();
    thirdPageFilled_ = std::ssize(items_) > 2 * slotsOnPage;
  }
  page_ = std::clamp(page_ + by, 0, lastPage());
  layOut();
  setArrow("prev_inv", plan_.variant.names.prevBlocker, page_ > 0, dim);
  setNextArrow(countBeyondPage() > 0, by > 0 && page_ >= 2 ? lessDim : dim);
}

void InventoryBar::layOut() const {
  const int first = page_ * slotsOnPage;
  for (int slot = 0; slot < slotCount(); ++slot) {
    // On page 1, slots 0 to 4 are parked and slot 5 takes the home of slot 0. Slots after the page
    // shown keep following in order.
    const Point place = slot < first ? parked : homes_[slot - first];
    bar().child("pos", slot + 1).moveTo(place);
    if (slot < std::ssize(items_)) icon(items_[slot]).moveTo(place);
  }
}

bool InventoryBar::secondPageFilled() const {
  return std::ssize(items_) > slotsOnPage;
}

void InventoryBar::updateNextArrow() {
  if (plan_.unpagedSlots) {
    setNextArrow(secondPageFilled(), lessDim);
  } else if (const bool beyond = countBeyondPage() > 0; beyond != nextIsOn_) {
    setNextArrow(beyond, dim);
  }
}

void InventoryBar::seekFreeSlot() {
  // Each taken slot passed on the way dims the arrow while the second page is empty; the slot
  // found lights it once the second page has an item. A first item leaves it as it was.
  const auto held = std::ssize(items_);
  if (held > 0 && held <= slotsOnPage) setNextArrow(false, lessDim);
  // With exactly five held both lines apply, and the arrow ends lit for the sixth item.
  if (held >= slotsOnPage) setNextArrow(true, lessDim);
}

// Moves the first gap one place on in each pass. With items 1 to 6 in ten slots and item 1
// removed, five passes bring the gap to index 5; the sixth finds the second page empty and, on
// page 0, turns the arrow off if that page was remembered as filled.
void InventoryBar::closeGaps(std::vector<int> slots) {
  slots.resize(slotCount());
  for (int pass = 0; pass < slotCount(); ++pass) {
    const auto gap = std::find(slots.begin(), slots.end(), 0);
    // Nothing is left to shift when there is no gap or only the last slot is empty.
    if (gap >= slots.end() - 1) continue;
    // Each pass looks at the first slots of the second and third pages before its move, against
    // what the bar last saw of them; the page shown decides which of them counts.
    const bool second = slots[slotsOnPage] != 0;
    // Room 4's bar of ten slots has no third page.
    const bool third = std::ssize(slots) > 2 * slotsOnPage && slots[2 * slotsOnPage] != 0;
    if (second && !secondPageFilled_) setNextArrow(false, dim);
    if (second && page_ == 0) {
      secondPageFilled_ = true;
      setNextArrow(true, dim);
    }
    if (third && page_ == 1 && !thirdPageFilled_) {
      thirdPageFilled_ = true;
      setNextArrow(true, dim);
    }
    if (!second && page_ == 0 && secondPageFilled_) {
      secondPageFilled_ = false;
      setNextArrow(false, dim);
    }
    if (!third && page_ == 1 && thirdPageFilled_) {
      thirdPageFilled_ = false;
      setNextArrow(false, dim);
    }
    std::iter_swap(gap, gap + 1);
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
