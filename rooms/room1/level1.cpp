/*
 * Declares room 1's views and clip scripts once, in the constructor, and lets flags carry the
 * progress. A used item sets a b flag at once and sends a clip to a frame; the scripts in
 * clips.cpp then set the a flags as doors and shutters finish opening. restoreScene turns those
 * flags back into frames and visibility.
 */
#include "rooms/room1/level1.h"

namespace kelvane {

level1::level1(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 1, .variant = Variant::A, .items = 5, .endStepMs = 300}) {
  declareViews();
  declareClips();
}

void level1::restoreScene() {
  restore("locker_mc", {{a1, 3}});
  hideOnce("firstdoorlock1_mc", a1);
  if (Clip* locker = findInView("openlocker_mc")) locker->setVisible(bool(a1));
  showWhileLying("stobj1", a1, Crank);
  showWhileLying("firstdoorlock_mc", a1, Crank);

  // The same cupboard is drawn by three clips with their own frame numbers: a4 is frame 6, 5 or 3.
  // Each list runs in order of progress, so a2 and a3 without a4 mean frame 4 in the first.
  restore("cuboard1_mc", {{a2, 3}, {a3, 4}, {a4, 6}, {a6, 7}});
  restore("firstcuboard_mc", {{a2, 2}, {a3, 3}, {a4, 5}, {a6, 6}});
  restore("cub_mc", {{a4, 3}, {a5, 4}, {a6, 5}});

  restore("passwhit", {{a7, 2}});
  restore("passHit1_mc", {{a7, 2}});
  showWhileLying("key3_mc", a7, SunKey);
  showWhileLying("vfirstkey_mc", a7, SunKey);

  hideOnce("wallcurtain_mc", a10);
  restore("pailkey_mc", {{taken(ShellKey), 2}});
  for (int k = 1; k <= int(onDish.size()); ++k) {
    restore(numbered("pailkey_mc.sh", k), {{onDish[k - 1], 2}});
  }
  hideOnce("firstpaste_mc", taken(Knife));
  hideOnce("stobj5", taken(BoatHook));
}

// Hidden both before and after: the crank shows while a1 is set and Crank is not yet taken. A clip
// that findInView does not find is skipped, so restoreScene can name clips of several views.
void level1::showWhileLying(std::string_view path, Flag found, Item item) {
  if (Clip* object = findInView(path)) object->setVisible(found && !taken(item));
}

void level1::declareViews() {
  view("bg1", {}, [this] { hotspots("hit", {"z2", "z1", "z8", "z11", "z12", "z3", "z15"}); });

  // The high locker, and the cupboard under it.
  view("z2", {.back = "bg1"}, [this] {
    useSpot("lockerHit", {.item = BoatHook, .sets = b1, .sends = {"locker_mc", 2}, .advert = true});
  });
  view("z1", {.back = "bg1"}, [this] {
    offer("stobj1");
    useSpot("cubHit", {.item = Knife, .sets = b2, .sends = {"cuboard1_mc", 2}}).hiddenOnce(b2);
  });

  // The inner cupboard, its tiles, and the postcard behind them.
  view("z5", {.back = "bg1"}, [this] {
    useSpot("inkeyHit", {.item = ShellKey, .sets = b4, .sends = {"cub_mc", 2}, .advert = true})
        .hiddenOnce(b4);
  });
  view("z6", {.back = "bg1"});  // puzzle2
  view("z14", {.back = "bg1"}, [this] { hotspot("numhit3", "z7"); });
  view("z7", {.back = "bg1"}, [this] { a8.set(); });

  // The table and the pail.
  view("z12", {.back = "bg1"}, [this] { offer("stobj4"); });
  // onDish is recorded once, as the key is taken, and from then on this way to the pail is gone.
  view("z3", {.back = "bg1"}, [this] { hotspot("bucketHit2", "z4").hiddenOnce(taken(ShellKey)); });
  view("z4", {.back = "bg1"});

  // The tiles on the wall, and the sailor's box under them.
  view("z15", {.back = "bg1"}, [this] { a10.set(); });
  view("z8", {.back = "bg1"}, [this] {
    offer("stobj5");
    hotspot("pzhit1", "z9").hiddenOnce(a7);
  });
  view("z9", {.back = "bg1"});  // puzzle1
  view("z10", {.back = "z8"}, [this] { offer("stobj3"); });

  // The door, and the way out.
  view("z11", {.back = "bg1"}, [this] {
    // Without a7 the press counts as a miss, which under variant A takes the glow away.
    useSpot("doorHit1",
            {.item = SunKey, .needs = a7, .sets = b5, .sends = {"door_mc", 2}, .advert = true});
  });
  view("z13", {}, [this] {
    bar().hide();
    endRoom();
  });
}

}  // namespace kelvane
