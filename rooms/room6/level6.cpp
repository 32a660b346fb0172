#include "rooms/room6/level6.h"

#include "stage/stage.h"

namespace kelvane {

level6::level6(RoomHost& shell)
    : FurnishedRoom(shell,
                    {.number = 6, .variant = Variant::D, .items = 18, .panelSlideMs = 1000}) {
  declareSalon();
  declareBedroom();
  declarePanels();
  declareClips();
  puzzles::bindMemoryGame(*this, deal_);
}

void level6::started() {
  deal_.draw(stage().host());
}

void level6::goingBack() {
  // Whoever walks away from the embers takes the crank along.
  if (!use1 || taken(Crank)) return;
  taken(Crank).set();
  bar().add(Crank);
}

void level6::restoreScene() {
  restore("secratcup", {{ph1, 2}});
  restore("pendrivecups", {{opensweet, 2}});
  restore("fires", {{opensymbol, 3}, {use1, 5}});
  restore("hashdrey", {{use2, 3}, {ph4, 4}, {ph5, 5}});
  restore("puzzle", {{opennumber, 2}});
  restore("sec_bg", {{use3, 6}});
  restore("onbutton", {{use6, 2}, {ph7, 3}});
  restore("soffa", {{ph7, 2}});
  restore("topfloor", {{ph7, ph8 ? 4 : 2}});
  restore("locker.hole1", {{use7, 5}});
  restore("locker.hole2", {{use8, 5}});
  restore("locker.hole3", {{use9, 5}});
  if (safeIsOpen()) restore("locker", {{ggvar, 2}});
  restore("cluecupboard", {{openmatch, 2}});
  hideOnce("object16", taken(MoonInlay));

  hideOnce("object7", taken(Tile));
  restore("swpuzz", {{use4, 2}, {openswap, 3}});
  restore("buttoncups", {{use5, 2}});
  restore("tuldapuz", {{opentulda, 2}, {openswap1, 3}});
  restore("bluecups1", {{opendiamond, 2}});
  restore("bluecups2", {{openphone, 2}});
  // On its frame 2 the working switch would lead to the sign again.
  restore("switchon.ss2", {{ph12, label() == "s32" ? 3 : 2}});
  restore("tubelight", {{ph12, 2}});
  // The covers, lifted to look at the sweets, stay off.
  restore("trolley", {{ph13, 2}});

  restore("escapeway", {{use10, label() == "s41" ? 5 : 6}});
}

void level6::declareSalon() {
  view("bg1", {}, [this] {
    hotspots("hit",
             {"s2", "s3", "s4", "s6", "s7", "s9", "s11", "s22", "s24", "s17", "s38", "s40", "s31"});
  });

  // The sideboard, and the painting that tells the fire screen's signs.
  view("s2", {.back = "bg1"});
  view("s38", {.back = "bg1"}, [this] { hotspot("hita10", "s39").hiddenOnce(opensweet); });
  view("s39", {.back = "s38"});  // puzzlef6
  view("s3", {.back = "bg1"}, [this] { ph2.set(); });

  // The fireplace.
  view("s4", {.back = "bg1"}, [this] { hotspot("hita", "s5").hiddenOnce(opensymbol); });
  view("s5", {.back = "s4"});  // puzzlef1

  // The gramophone, whose record tells the cocktail cabinet's code.
  view("s6", {.back = "bg1"}, [this] {
    useSpot("hitobj2", {.item = Crank, .sets = use2, .sends = {"hashdrey", 2}, .advert = true})
        .hiddenOnce(use2);
  });
  view("s43", {.back = "s6"});
  view("s7", {.back = "bg1"}, [this] { hotspot("hita1", "s8").hiddenOnce(opennumber); });
  view("s8", {.back = "s7"});   // puzzlef2
  view("s42", {.back = "s7"});  // puzzlefmatch

  // The jewel case, and the sliding panel that its doorknob opens.
  view("s9", {.back = "bg1"}, [this] { hotspot("hita2", "s10").hiddenOnce(openrotate); });
  view("s10", {.back = "s9"});  // puzzlefrotation
  view("s11", {.back = "bg1"}, [this] { hotspot("hita3", "s12").hiddenOnce(use3); });
  view("s12", {.back = "s11"}, [this] {
    useSpot("hitobj3", {.item = Doorknob, .sets = use3, .sends = {"sec_bg", 2}}).hiddenOnce(use3);
  });

  // The push button, and the hatch under the sofa.
  view("s17", {.back = "bg1"}, [this] {
    useSpot("hitobj6", {.item = PushButton, .sets = use6, .sends = {"onbutton", 2}, .advert = true})
        .hiddenOnce(use6);
  });
  view("s18", {.back = "bg1"});

  // The safe.
  view("s22", {.back = "bg1"}, [this] {
    wireKeyhole("hitobj7", "locker.hole1", use7);
    wireKeyhole("hitobj8", "locker.hole2", use8);
    wireKeyhole("hitobj9", "locker.hole3", use9);
  });

  // The clock, which holds the clue of the four gems.
  view("s24", {.back = "bg1"}, [this] { hotspot("hita6", "s25").hiddenOnce(openmatch); });
  view("s25", {.back = "s24"});  // puzzlenummatch
  view("s45", {.back = "s24"});

  view("s31", {.back = "bg1"}, [this] { offer("object16"); });

  // The door.
  view("s40", {.back = "bg1"}, [this] { hotspot("hitb", "s41").hiddenOnce(use10); });
  view("s41", {.back = "s40"}, [this] {
    useSpot("hitobj10", {.item = RoomKey, .sets = use10, .sends = {"escapeway", 2}, .advert = true})
        .hiddenOnce(use10);
  });

  // Nothing leads to these.
  view("s21", {.back = "s20"});
  view("s23", {.back = "bg1"});
  view("s28", {.back = "s40"});
  view("s29", {.back = "bg1"});
  view("s34", {.back = "bg1"});
}

void level6::declareBedroom() {
  view("s1", {.back = "s11"}, [this] {
    hotspots("hitj", {"s13", "s14", "s16", "s19", "s26", "s30", "s32", "s33", "s36"});
  });

  // The bedside table, and the mosaic that misses its tile.
  view("s13", {.back = "s1"}, [this] { offer("object7"); });
  view("s14", {.back = "s1"}, [this] { hotspot("hita4", "s15").hiddenOnce(openswap); });
  view("s15", {.back = "s14"}, [this] {
    useSpot("hitobj4", {.item = Tile, .sets = use4, .sends = {"swpuzz", 2}, .advert = true})
        .hiddenOnce(use4);
  });

  // The glass case.
  view("s16", {.back = "s1"}, [this] {
    useSpot("hitobj5", {.item = Hammer, .sets = use5, .sends = {"buttoncups", 2}, .advert = true})
        .hiddenOnce(use5);
  });

  // The trunk.
  view("s19", {.back = "s1"}, [this] { hotspot("hita5", "s20").hiddenOnce(opentulda); });
  view("s20", {.back = "s19"});  // puzzlef3
  view("s44", {.back = "s19"});  // puzzlefswap1

  // The dressing table.
  view("s26", {.back = "s1"}, [this] {
    hotspot("hita7", "s27").hiddenOnce(opendiamond);
    hotspot("hita8", "s35").hiddenOnce(openphone);
  });
  view("s27", {.back = "s26"});  // puzzlef4
  view("s35", {.back = "s26"});  // puzzlef5

  // The window; the switch and its neon sign.
  view("s30", {.back = "s1"});
  view("s32", {.back = "s1"});
  view("s33", {.back = "s1"});
  view("s46", {.back = "s33"});

  // The trolley tells the sideboard's sweets.
  view("s36", {.back = "s1"}, [this] {
    // The first look lifts the covers off the sweets and sets them down on the lower shelf.
    if (!ph13) child("coverslift").gotoAndStop(2);
    ph13.set();
    hotspot("hita9", "s37");
  });
  view("s37", {.back = "s36"});
}

void level6::declarePanels() {
  itemPanel({.item = IceBucket,
             .clip = "panel1_mc",
             .closeButton = "close1",
             .icon = {{ph3, 2}},
             .spentOnce = taken(Siphon)});
  itemPanel({.item = Fan, .clip = "panel2_mc", .closeButton = "close2", .icon = {{ph6, 2}}});
  itemPanel({.item = Passport, .clip = "panel3_mc", .closeButton = "close3", .icon = {{ph9, 2}}});
  itemPanel({.item = Bag, .clip = "panel4_mc", .closeButton = "close4", .spentOnce = taken(Watch)});
  itemPanel({.item = Watch, .clip = "panel5_mc", .closeButton = "close5", .icon = {{ph10, 2}}});
  itemPanel({.item = Casket,
             .clip = "panel6_mc",
             .closeButton = "close6",
             .icon = {{ph11, 2}},
             .spentOnce = taken(RoomKey),
             .onClose = [this] { showCasketOnIcon(); }});
}

}  // namespace kelvane
