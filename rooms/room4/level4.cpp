/*
 * Runs the office by moving clips between frames and remembering progress in flags. The
 * constructor registers the views, panels and clip scripts; a view's script then wires its spots
 * on entry. Using an item sends a clip to a new frame, and in many cases that frame's own script
 * sets the flag. restoreScene() goes the other way and puts each clip on the frame its flags call
 * for, so a new stage needs both halves to agree.
 */
#include "rooms/room4/level4.h"

namespace kelvane {
namespace {

constexpr std::string_view mainView = "gamepg";

}  // namespace

level4::level4(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 4, .variant = Variant::C, .items = 10, .unpagedSlots = 10}) {
  declareViews();
  declarePanels();
  declareClips();
  declareDoorControls();
}

void level4::restoreScene() {
  restore("bucket", {{open1, 2}});
  restoreRedBox();
  restore("bluewall.bluewall1", {{open5, 2}});
  restore("bluedraw.draw1", {{open11, 2}});

  restore("clock", {{open27, 3}});
  restore("glass", {{open27, 2}});
  int chip = 0;
  // All four chips of the lock hang on pr2 and go to their solving frames together: k1 to 2, k2 to
  // 3, k3 to 4 and k4 to 3.
  for (const int frame : {2, 3, 4, 3}) restore(numbered("glass.glass1.k", ++chip), {{pr2, frame}});
  restore("line", {{pr2, 2}});
  chip = 0;
  for (const Flag turned : {open6, open7, open8, open9})
    restore(numbered("circle.cir", ++chip), {{turned, 3}});

  restoreMonitors("monitor");
  restoreMonitors("fix");
  restore("handglass", {{pr3, 2}, {open26, 2}});
  restore("penglass.pen", {{open17, 2}});
  restore("penglass", {{open18, 3}});
  restore("penglass.fingertip", {{open16, 3}});
  restore("penglass.fingertip.scan1", {{open28, 30}});

  restore("roll.roll1", {{open12, 2}});
  restore("scan", {{open12, 2}});
  restore("push", {{open15, 2}});
  restore("push.winchlamp", {{open12, 2}});
  restore("push.keyslamp", {{pr4, 2}});
}

void level4::restoreRedBox() {
  // open4 can only follow open2, because the button is wired only then, so the later stage is
  // listed last.
  restore("redbox", {{open2, 2}, {open4, 3}});
  restore("redbox1", {{open3, 2}});
  // Once the button has been pressed, the cord stays lit, without the arrows that ask for the
  // press.
  restore("redcord", {{open2, 2}, {open4, 3}});
}

// The racks in the main view and the close-up are built alike, so one routine serves both; rack is
// the path prefix, as in "fix.m1" to "fix.m8". The one flag open13 lights the cable and all eight
// screens.
void level4::restoreMonitors(const std::string& rack) {
  restore(rack + ".wire", {{open13, 2}});
  for (int screen = 1; screen <= 8; ++screen) restore(numbered(rack + ".m", screen), {{open13, 2}});
  restore(rack + ".finger", {{open14, 2}});
}

void level4::closeUp(std::string_view label, Action script) {
  view(label, {.back = mainView}, std::move(script));
}

void level4::enterMainView() {
  hotspots("hit",
           {"bluepg", "drawpg", "rollpg", "clkpg", "colorpg", "linepg", "monitorpg", "circlepg"});
  // Hotspots are numbered from 1 in list order, so hit4 is clkpg and hit5 is colorpg. Reordering
  // the list would hide the wrong ones.
  open27.hides(child("hit4"));
  pr2.hides(child("hit5"));

  Clip& redButton = child("buttonhit");
  redButton.setButton(true);
  open4.hides(redButton);
  if (open2) {
    redButton.wire("buttonfn", [this] {
      child("redbox1").gotoAndStop(2);
      child("redbox").gotoAndStop(3);
      // The two jumps come first because their frames set open3 and open4, which this call reads.
      restoreRedBox();
    });
  }

  // The door's button sets open21 and then shows this view, so the shutter starts on that entry.
  // The loop has to cover as many hotspots as the list above holds.
  if (!open21) return;
  for (int k = 1; k <= 8; ++k) child("hit", k).hide();
  child("scan").gotoAndStop(3);
}

void level4::declareViews() {
  view(mainView, {}, [this] { enterMainView(); });

  // Under the window: the safe, the red box and the wastebasket.
  closeUp("bluepg", [this] {
    // Solving the lock sets only pr1. The safe opens on the return to this view, and its frame 2
    // then sets open5 and drops the mug shot through freefn().
    restore("bluewall.bluewall1", {{pr1, 2}});
    hotspot("buckethit", "bucketpg");
    hotspot("puzzlehit", "puzzlepg").hiddenOnce(pr1);
    open2.hides(child("numhit"));
    child("numhit").wire("numfn", [this] {
      child("redbox").gotoAndStop(2);
      restoreRedBox();
    });
  });
  closeUp("puzzlepg");  // pazz1
  closeUp("bucketpg", [this] {
    open1.set();
    offer("thing8");
  });

  // From the clock to the winch.
  closeUp("clkpg");    // clockfn
  closeUp("colorpg");  // puzz2
  closeUp("linepg");
  closeUp("drawpg", [this] {
    // No flag is set here: the drawer's frame 2 sets open11, which in turn retires this spot.
    useSpot("bluedraw.draw1.hits1",
            {.item = BrassKey, .sends = {"bluedraw.draw1", 2}, .advert = true})
        .hiddenOnce(open11);
  });
  closeUp("rollpg", [this] {
    // The cog also moves the shutter clip to frame 2, the same pair of changes that restoreScene()
    // makes for open12.
    useSpot(
        "roll.roll1.hits2",
        {.item = Cog, .sends = {"roll.roll1", 2}, .then = [this] { child("scan").gotoAndStop(2); }})
        .hiddenOnce(open12);
  });

  // The monitors.
  closeUp("monitorpg", [this] { hotspot("wirehit1", "wirepg"); });
  closeUp("wirepg", [this] {
    useSpot("fix.wire.hits3", {.item = Lead,
                               .sends = {"fix.wire", 2},
                               .then = [this] { restoreMonitors("fix"); },
                               .advert = true})
        .hiddenOnce(open13);
    useSpot("fix.finger.hits4", {.item = Brush, .sends = {"fix.finger", 2}, .advert = true})
        .hiddenOnce(open14);
  });

  // The wall above them.
  closeUp("circlepg", [this] {
    hotspot("circlehit", "circle1pg");
    hotspot("ghhit", "glasspg");
    hotspot("g2hit", "penpg").hiddenOnce(pr4);
    hotspot("g3hit", "handpg");
  });
  closeUp("circle1pg");
  closeUp("handpg");  // puzz3
  closeUp("penpg", [this] {
    // kv67 and y1 retire their spots as soon as the item is used, while open16 and open18 are left
    // to the steps that the clips then play.
    useSpot("penglass.fingertip.hits6",
            {.item = Fingerprint, .sets = kv67, .sends = {"penglass.fingertip", 2}})
        .hiddenOnce(kv67);
    useSpot("penglass.hits7",
            {.item = SilverKey, .sets = y1, .sends = {"penglass", 2}, .advert = true})
        .hiddenOnce(y1);
  });
  closeUp("glasspg", [this] {
    useSpot("push.hits5", {.item = Hammer, .sets = y2, .sends = {"push", 2}, .advert = true})
        .hiddenOnce(y2);
  });

  // Nothing leads to these.
  for (const int frame : {7, 11, 12, 15, 19, 22}) view(frame, {.back = mainView});
}

void level4::declarePanels() {
  constexpr Point shownAt{575.8, 317.2};
  constexpr Point parkedAt{633, 1265};
  // The kit holds the brush and the pen holds the silver key, so each panel is spent once its
  // content has been taken.
  itemPanel({.item = Kit,
             .clip = "pan1_mc",
             .closeButton = "close1_mc",
             .icon = {{open19, 2}},
             .spentOnce = taken(Brush),
             .shownAt = shownAt,
             .parkedAt = parkedAt});
  itemPanel({.item = Pen,
             .clip = "pan2_mc",
             .closeButton = "close2_mc",
             .icon = {{open20, 2}},
             .spentOnce = taken(SilverKey),
             .shownAt = shownAt,
             .parkedAt = parkedAt});
  itemPanel({.item = MugShot, .clip = "pan3_mc", .closeButton = "close3_mc"});
}

void level4::callfun() {
  open17.set();
  // restore() goes by the flag, so open17 has to be set first or the hatch would stay shut.
  restore("penglass.pen", {{open17, 2}});
}

void level4::callfun2() {
  // Each chip calls this on its frame 3, so the last one turned, in whatever order, sets open23.
  if (open6 && open7 && open8 && open9) open23.set();
}

void level4::freefn() {
  // The safe's frame 2 can be shown again on later visits; f4 lets the mug shot be removed only
  // the first time.
  if (f4) return;
  f4.set();
  bar().remove(MugShot);
}

}  // namespace kelvane
