/*
 * Opens and closes the close-up panels of items, hiding the item's icon while its panel is shown.
 * open_ points into the list of panels, so all of them have to be added before one is opened. The
 * variant decides whether a panel appears at once or slides.
 */
#include "rooms/framework/item_panels.h"

#include <utility>

namespace kelvane {
namespace {

constexpr double aboveTheStage = -412.8;

}  // namespace

const ItemPanel* ItemPanels::panelOf(int item) const {
  for (const ItemPanel& panel : panels_) {
    if (panel.item == item) return &panel;
  }
  return nullptr;
}

void ItemPanels::open(int item, Action closePressed) {
  open_ = panelOf(item);
  // The item must have a panel, which hasPanel() tells.
  Clip& clip = *openClip();
  bar_.icon(item).hide();
  clip.show();
  clip.setIgnoresPointer(false);
  if (plan_.variant.panelMotion == Variant::PanelMotion::SlidesFromAbove) {
    clip.moveTo({open_->shownAt.x, aboveTheStage});
  }
  bring(clip, open_->shownAt);
  clip.child(open_->closeButton)
      .wire("closefunc", std::move(closePressed), plan_.variant.panelClosesOn);
}

void ItemPanels::close() {
  Clip& clip = *openClip();
  // Cleared before the callbacks below, so onClose already finds no panel open.
  const ItemPanel& panel = *std::exchange(open_, nullptr);
  // On its way out it is closed already: nothing in it, its close button included, acts again.
  clip.setIgnoresPointer(true);
  if (plan_.variant.panelMotion == Variant::PanelMotion::Appears) {
    clip.hide();
  } else {
    bring(clip, panel.parkedAt);
  }

  for (const FrameOnce& look : panel.icon) {
    if (look.flag) bar_.icon(panel.item).gotoAndStop(look.frame);
  }
  if (panel.onClose) panel.onClose();
  // Read after onClose, which may itself have set the flag.
  if (panel.spentOnce) bar_.remove(panel.item);
  bar_.showIcon(panel.item);
  bar_.fillnull();
}

void ItemPanels::bring(Clip& clip, Point place) const {
  if (plan_.variant.panelMotion == Variant::PanelMotion::Appears) return clip.moveTo(place);
  clip.tween({.x = place.x, .y = place.y, .ms = plan_.panelSlideMs});
}

}  // namespace kelvane
