/*
 * Links a room's puzzles through flags. The constructor only declares views, panels and clip
 * behaviour; the lambdas handed over run later, as the player moves about and uses things. A use
 * spot or button sets a flag, restoreScene turns that flag back into a frame, and hiddenOnce
 * closes the way to what is finished. The animations that begin at the frames named in sends are
 * declared in declareClips, so frame numbers must agree between the two.
 */
#include "rooms/room9/level9.h"

namespace kelvane {

level9::level9(RoomHost& shell)
    : FurnishedRoom(shell,
                    {.number = 9, .variant = Variant::D, .items = 9, .startClearsGlow = true}) {
  declareViews();
  declarePanels();
  declareClips();
}

// These are resting frames, past the animations: the cable's steps end at 6 and the switch's at 8,
// so tv is restored to 6 with use3 alone and to 8 once ph2 is set too. Later stages stand last in
// each list.
void level9::restoreScene() {
  restore("cupboard", {{opendesign, 2}});
  restore("scrowcup", {{use1, 2}, {openswap, 3}});
  restore("speaker", {{use2, 7}});
  restore("tv", {{use3, 6}, {ph2, 8}});
  restore("laptop", {{ph3, 2}});
  restore("teacupboard", {{openarray, 2}});
  hideOnce("object4", taken(Teacup));
  hideOnce("object5", taken(Book));
  restore("escapeway", {{use5, 5}});
}

void level9::declareViews() {
  view("bg1", {}, [this] { hotspots("hit", {"s1", "s2", "s4", "s6", "s7", "s10", "s13", "s19"}); });

  // The painting tells the cupboard's three signs.
  view("s1", {.back = "bg1"}, [this] { ph1.set(); });
  view("s2", {.back = "bg1"}, [this] { hotspot("hita1", "s3").hiddenOnce(opendesign); });
  view("s3", {.back = "s2"});  // puzzlei1

  // The wall cabinet: a cover, then a picture in tiles.
  view("s4", {.back = "bg1"}, [this] {
    useSpot("hitobj1", {.item = Screwdriver,
                        .sets = use1,
                        .sends = {"scrowcup", 2},
                        .then = [this] { child("scrowcup.coveroff").gotoAndStop(2); },
                        .advert = true})
        .hiddenOnce(use1);
  });
  view("s5", {.back = "s4"});  // puzzleiswap

  // The loudspeaker.
  view("s6", {.back = "bg1"}, [this] { hotspot("hita2", "s43"); });
  view("s43", {.back = "s6"}, [this] {
    useSpot("hitobj2", {.item = Scissors, .sets = use2, .sends = {"speaker", 2}}).hiddenOnce(use2);
  });

  // The television tells the laptop's code.
  view("s7", {.back = "bg1"}, [this] {
    useSpot("hitobj3", {.item = Cable, .sets = use3, .sends = {"tv", 2}, .advert = true})
        .hiddenOnce(use3);
  });
  view("s9", {.back = "s7"});

  // The desk, and the laptop that tells the order of the rings.
  view("s10", {.back = "bg1"}, [this] {
    hotspot("hita3", "s11");
    offer("object4");
    offer("object5");
  });
  view("s11", {.back = "s10"}, [this] { hotspot("hita4", "s12").hiddenOnce(ph3); });
  view("s12", {.back = "s11"}, [this] { wireKeypad(); });
  view("s21", {.back = "s11"});

  // The tea cupboard.
  view("s13", {.back = "bg1"}, [this] { hotspot("hita5", "s14").hiddenOnce(openarray); });
  view("s14", {.back = "s13"});  // puzzleiarray

  // The door.
  view("s19", {.back = "bg1"}, [this] { hotspot("hita6", "s20").hiddenOnce(use5); });
  view("s20", {.back = "s19"}, [this] {
    // Frame 2 starts the key's turn, which ends by showing s19, where use5 now puts the door at 5,
    // the exit frame.
    useSpot("hitobj5", {.item = Key, .sets = use5, .sends = {"escapeway", 2}, .advert = true})
        .hiddenOnce(use5);
  });

  // Nothing leads to these.
  view("s8", {.back = "s43"});
  view("s15", {.back = "bg1"});
  view("s16", {.back = "s1"});
  view("s17", {.back = "s16"});
  view("s18", {.back = "s14"});
}

void level9::wireKeypad() {
  constexpr size_t mostDigits = 5;
  TextField& display = field("letter_txt");
  for (int digit = 0; digit <= 9; ++digit) {
    child("g", digit).wire("mfun", [this, &display, digit] {
      // Appends the digit: "52" and 4 give "524". A fifth digit still fits, so "52481" no longer
      // matches and has to be cleared; further digits are ignored.
      if (display.text().size() < mostDigits) display.setText(numbered(display.text(), digit));
      // The code counts only after the television has been switched on, which sets ph2.
      if (display.text() != "5248" || !ph2) return;
      ph3.set();
      showView("s11");
    });
  }
  child("clr").wire("clrfun", [&display] { display.setText(""); });
}

void level9::declarePanels() {
  itemPanel({.item = Teacup,
             .clip = "panel1_mc",
             .closeButton = "close1",
             .icon = {{use4, 3}, {ph4, 4}},
             .spentOnce = taken(TeaBag)});
  itemPanel({.item = TeaBag, .clip = "panel2_mc", .closeButton = "close2", .onClose = [this] {
               if (ph5) child("panel2_mc.teabag").gotoAndStop(1);
             }});
  itemPanel(
      {.item = Caddy, .clip = "panel3_mc", .closeButton = "close3", .spentOnce = taken(Flask)});
  itemPanel({.item = Book,
             .clip = "panel4_mc",
             .closeButton = "close4",
             .icon = {{opensymbol, 2}},
             .spentOnce = taken(Key),
             .onClose = [this] {
               // An unsolved book goes back to frame 1, so green1 must be pressed again to reach
               // the puzzle; a solved one stays at 3, where object9 is offered.
               restore("panel4_mc.books", {{ph6, 1}, {opensymbol, 3}});
             }});
}

}  // namespace kelvane
