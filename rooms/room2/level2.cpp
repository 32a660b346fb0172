/*
 * Declares room 2's views, item panels and clip scripts once, in the constructor; the ph flags
 * link them. A press or a used item sets a flag or starts a clip, the scripts in clips.cpp set
 * further flags, and restoreScene turns them back into frames. A new step therefore needs its flag
 * both where it happens and in restoreScene.
 */
#include "rooms/room2/level2.h"

namespace kelvane {

level2::level2(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 2, .variant = Variant::B, .items = 14, .endStepMs = 300}) {
  declareViews();
  declarePanels();
  declareClips();
}

void level2::restoreScene() {
  restore("jug_mc", {{ph1, 2}});
  restore("table1.drw1", {{ph3, 2}});
  restore("table2.drw1", {{ph7, 2}});
  restore("ring_mc", {{ph8, 2}});
  restore("tv_mc", {{ph8, 2}, {ph9, 3}});
  restore("sofa_mc", {{ph17, 4}, {ph19, 5}});
  restore("mouth_mc.s1.s", {{ph13, 2}});
  restore("mouth_mc.s2.s", {{ph14, 2}});
  restore("mouth_mc", {{ph15, 2}});
  restore("berow", {{ph16, 2}});
  restore("table3.drw1", {{ph12, 2}});
  // The small key sends this drawer to frame 2, and its script steps on to 4 and sets ph22.
  // Restoring goes straight to 4, so the opening is not played again; the sofa works the same way.
  restore("table3.drw2", {{ph22, 4}});
  restore("door_mc", {{ph20, 3}});
  restore("rect", {{ph4, 2}});
  hideOnce("object3", taken(Carton));
  hideOnce("object14", taken(Shears));

  // Each shape has two pictures: one in the drawer as s9 shows it, one in the slots of the close
  // view s10.
  fillOnce("table3.drw1.s1", ph10);
  fillOnce("table3.drw1.s2", ph11);
  fillOnce("s1", ph10);
  fillOnce("s2", ph11);
}

void level2::declareViews() {
  view("pg1", {}, [this] {
    hotspots("hit", {"s1", "s3", "s6", "s8", "s9", "s11", "s14", "s15", "s17", "s19", "s22"});
    wireLamp();
  });

  view("s1", {.back = "pg1"}, [this] {
    if (ph1) return;
    Clip& jug = child("jug_mc");
    jug.wire("jug_mcfun", [this, &jug] {
      ph1.set();
      jug.unwire();
      jug.gotoAndStop(2);
    });
  });

  // The side tables.
  view("s3", {.back = "pg1"}, [this] {
    hotspot("hits1", "s5").hiddenOnce(ph3);
    hotspot("hits2", "s4").hiddenOnce(ph7);
  });
  view("s4", {.back = "s3"});  // lev2_puz2
  view("s5", {.back = "s3"});  // lev2_puz1

  // The television, its aerial and its prize.
  view("s6", {.back = "pg1"}, [this] {
    hotspot("hits3", "s7").hiddenOnce(ph8);
    if (ph8) bar().fillnull();
  });
  view("s7", {.back = "s6"}, [this] {
    useSpot("ring_mc", {.item = Aerial, .sets = ph8, .sends = {"ring_mc", 2}});
  });
  view("s12", {.back = "s6"}, [this] { offer("object12"); });

  view("s8", {.back = "pg1"}, [this] { offer("object14"); });
  view("s14", {.back = "pg1"}, [this] { offer("object3"); });
  view("s11", {.back = "pg1"}, [this] { wireBall(); });

  // The chest of drawers.
  view("s9", {.back = "pg1"}, [this] {
    hotspot("hits4", "s10").hiddenOnce(ph12);
    // This use has no flag of its own, since ph22 waits for the drawer's script. Until then the
    // key's removal from the bar keeps a second press from counting.
    if (!ph22) useSpot("table3.drw2.hit", {.item = SmallKey, .sends = {"table3.drw2", 2}});
  });
  view("s10", {.back = "s9"}, [this] { wireShapeSlots(); });

  // The lion.
  view("s15", {.back = "pg1"}, [this] { hotspot("hit_lion", "s16").hiddenOnce(ph15); });
  view("s16", {.back = "s15"}, [this] { wireLionsEyes(); });

  view("s17", {.back = "pg1"}, [this] {
    if (!ph16) useSpot("berow.hit", {.item = Handle, .sets = ph16, .sends = {"berow", 2}});
  });

  // The sofa.
  view("s19", {.back = "pg1"}, [this] {
    if (!ph17) useSpot("sofa_mc.hit", {.item = Shears, .sends = {"sofa_mc", 2}});
  });
  view("s20", {.back = "s19"});  // lev2_puz4

  // The door.
  view("s22", {.back = "pg1"}, [this] {
    hotspot("hits5", "s21");
    // These two views lead back to pg1, not to s22.
    hotspot("hits6", "s17");
    hotspot("hits7", "s14");
  });
  view("s21", {.back = "s22"}, [this] {
    if (ph20) return bar().fillnull();
    useSpot("door_mc.hit", {.item = Medal, .sets = ph20, .sends = {"door_mc", 2}});
  });
  view("end", {}, [this] {
    // restoreScene takes door_mc no further than frame 3, so the open door has to be asked for
    // here.
    child("door_mc").gotoAndStop(6);
    endRoom();
  });

  // Nothing leads to these.
  view("s2", {.back = "pg1"});
  view("s13", {.back = "s14"});
  view("s18", {.back = "pg1"});
}

void level2::wireLamp() {
  Clip& lamp = child("lamp_hit");
  lamp.wire("lamp_hitfun", [this, &lamp] {
    ph6.set();
    // Frame 80 lies beyond frame 79, where the swing's script rests and restarts, so the shade
    // stays lit until the timer plays the clip from frame 1 again.
    lamp.gotoAndStop(80);
    lamp.after(1000, [&lamp] { lamp.gotoAndPlay(1); });
  });
}

// Either shape may come first. With the boomerang placed, ph10 is set and ph11 is not, so the
// callback stops; the star then sets ph11 and the drawer opens. ph12 is set before s9 is shown,
// because that view reads it to drop the hotspot to s10.
void level2::wireShapeSlots() {
  const auto wireSlot = [this](Clip& slot, Item shape, Flag placed) {
    useSpot(slot, {.item = shape, .sets = placed, .then = [this, &slot] {
                     slot.setAlpha(1);
                     if (!ph10 || !ph11) return;
                     ph12.set();
                     showView("s9");
                   }});
  };
  wireSlot(child("s1"), Boomerang, ph10);
  wireSlot(child("s2"), Star, ph11);
}

// Both eyes share nextop, which opens the mouth on whichever gem comes second. Once ph15 is set
// nothing is wired, and restoreScene shows the open mouth.
void level2::wireLionsEyes() {
  if (ph15) return;
  const auto nextop = [this] {
    if (!ph13 || !ph14) return;
    ph15.set();
    child("mouth_mc").gotoAndStop(2);
  };
  useSpot("mouth_mc.s1",
          {.item = RoundGem, .sets = ph13, .sends = {"mouth_mc.s1.s", 2}, .then = nextop});
  useSpot("mouth_mc.s2",
          {.item = SquareGem, .sets = ph14, .sends = {"mouth_mc.s2.s", 2}, .then = nextop});
}

// The ball is two clips: one resting inside rect, and a parked one that takes its place under the
// pointer during a drag. Letting go swaps them back; touching `correct` ends the puzzle.
void level2::wireBall() {
  if (ph4) return;
  Clip& dragged = child("ball_mc");
  Clip& resting = child("rect.round1.round2.b_ball");
  // The parked position is read here, before a drag can move the clip, so each release returns it
  // to the same place.
  const auto upfunc = [&dragged, &resting, parked = dragged.position()] {
    dragged.unlisten(On::Move, "movefunc");
    dragged.unlisten(On::Release, "upfunc");
    dragged.moveTo(parked);
    resting.show();
  };
  const auto movefunc = [this, &dragged, upfunc](const Event& event) {
    dragged.moveTo(toLocal(event.at));
    if (!dragged.overlaps(child("correct"))) return;
    // Ending the drag first takes both listeners off, so a later move cannot solve the puzzle
    // again.
    upfunc();
    ph4.set();
    bar().remove(Magnet);
    child("rect").gotoAndStop(2);
  };
  child("rect.round1.ball").wire("rectfunc", [=, this, &dragged, &resting](const Event& event) {
    // The magnet has a panel, so under variant B it counts as held once that panel has been
    // opened, even if another item is chosen afterwards.
    if (!isHeld(Magnet)) return;
    resting.hide();
    dragged.moveTo(toLocal(event.at));
    dragged.listen(On::Move, "movefunc", movefunc);
    dragged.listen(On::Release, "upfunc", upfunc);
  });
}

void level2::declarePanels() {
  itemPanel({.item = Record, .clip = "panel1_mc", .closeButton = "close1", .icon = {{ph2, 2}}});
  itemPanel({.item = Envelope, .clip = "panel2_mc", .closeButton = "close2", .icon = {{ph18, 2}}});
  // The carton holds the aerial, so it is spent once the aerial has been taken, not when it is
  // opened.
  itemPanel({.item = Carton,
             .clip = "panel3_mc",
             .closeButton = "close3",
             .icon = {{ph5, 2}},
             .spentOnce = taken(Aerial)});
  itemPanel({.item = Magnet, .clip = "panel4_mc", .closeButton = "close4"});
}

}  // namespace kelvane
