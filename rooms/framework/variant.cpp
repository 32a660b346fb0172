/*
 * Fills in the rule sets that rooms pick through their RoomPlan, as level1 does with A and level2
 * with B. Code such as selectfn and hitfunction branches on these values. A field left out keeps
 * its default from variant.h, so A has a start step after 200 ms.
 */
#include "rooms/framework/variant.h"

namespace kelvane {

const Variant Variant::A = {
    .names = {.bar = "inventorybox1",
              .backButton = "backbtn",
              .nextBlocker = "nexthit",
              .prevBlocker = "prevhit",
              .blocker = "stop_panel",
              .takenFlag = "temp"},
    .holding = {.missClearsGlow = true, .keepsUsedItem = true},
    .slots = 30,
    .startArrowAlpha = 0.58,
};

const Variant Variant::B = {
    .names = {.bar = "inventory",
              .backButton = "back_btn",
              .nextBlocker = "next_hit",
              .prevBlocker = "prev_hit",
              .backdrop = "panel_mc",
              .barCover = "invent_mc",
              .itemName = "name_txt",
              .takenFlag = "n"},
    .navigation = {.hotspotsWait = true, .backOn = On::Click, .backMs = 100},
    .holding = {.keepsPanelItems = true},
    .slots = 15,
    .panelClosesOn = On::Press,
};

// One clip is both blocker and backdrop here, so hiding it in one role also hides it in the other.
const Variant Variant::C = {
    .names = {.bar = "inventory",
              .backButton = "bck_btn",
              .nextBlocker = "next_hit",
              .prevBlocker = "prev_hit",
              .blocker = "wholepanel",
              .backdrop = "wholepanel",
              .takenFlag = "temp"},
    .navigation = {.hotspotsOn = On::Click, .backOn = On::Click},
    .holding = {.keepsUsedItem = true},
    .slots = 15,
    .arrowFollowsSlots = true,
    .panelMotion = PanelMotion::SlidesFromParking,
};

// A choice lasts for one press on a use spot: a miss clears held_ and the glow, and a further
// press returns at once.
const Variant Variant::D = {
    .names = {.bar = "inventory",
              .backButton = "backbtn",
              .nextBlocker = "next_hit",
              .prevBlocker = "prev_hit",
              .blocker = "stop_mc",
              .backdrop = "panel_stop",
              .takenFlag = "n"},
    .startMs = 0,
    .holding = {.missClearsGlow = true, .dropsReadily = true},
    .slots = 30,
    .panelMotion = PanelMotion::SlidesFromAbove,
};

}  // namespace kelvane
