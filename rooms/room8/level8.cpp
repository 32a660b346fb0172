#include "rooms/room8/level8.h"

namespace kelvane {

level8::level8(RoomHost& shell)
    : FurnishedRoom(shell,
                    {.number = 8, .variant = Variant::D, .items = 18, .startClearsGlow = true}) {
  declareForwardViews();
  declareAftViews();
  declarePanels();
  declareClips();
  declareBallBox();
}

void level8::restoreScene() {
  // The pillow stays propped up once lifted, seen from the bunk or from across the cabin.
  hideOnce("pillow.pillows.glimpse", taken(Starfish));
  restore("pillow", {{ph8, 2}});
  hideOnce("pillow.object11", taken(Starfish));
  restore("lamp", {{ph1, 2}});
  restore("cdcupboard", {{opendornel, 2}});
  restoreComputer();

  restore("ballcupp", {{opencross, 2}});
  // The cat runs only once.
  restore("cati", {{use2, ph3 ? 8 : 2}});
  restore("bookcups", {{opentoy, 2}});
  restore("boxcupboard", {{use3, 6}});
  for (int place = 1; place <= std::ssize(creatures); ++place)
    restore(numbered("cupboardk.puzzlehit.s", place), {{placed(place), 2}});
  restore("cupboardk", {{cabinetFull, 2}});

  for (const Item item : {Fish, Ball, Seahorse, Scallop, Crab, Nautilus, Coral, Auger, Turtle})
    hideOnce(numbered("object", item), taken(item));

  restore("meterbox", {{opencard, 2}, {use4, 3}, {ph9, 4}});
  restore("escapeway", {{ph9, 2}});
}

void level8::restoreComputer() {
  restore("cpu", {{ph2, 2}, {use1, 6}});
  restore("monitor", {{use1, 2}});
  // The sonar locker shares the computer's power.
  for (const char* screens : {"ballcupp.sonarpower", "echoes.sonarpower"})
    restore(screens, {{use1, 2}});
}

void level8::declareForwardViews() {
  view("bg1", {}, [this] {
    hotspots("hit", {"s2", "s5", "s43", "s21", "s22", "s23", "s24"});
    hotspot("nxtbut", "s1");
  });

  // The lamp's shade tells the disc cabinet's letters.
  view("s2", {.back = "bg1"}, [this] { offer("object1"); });
  view("s4", {.back = "s2"});
  view("s5", {.back = "bg1"}, [this] { hotspot("hita1", "s6").hiddenOnce(opendornel); });
  view("s6", {.back = "s5"});  // puzzleh1

  // The computer, and the monitor that shows the sonar locker's pictures.
  view("s43", {.back = "bg1"}, [this] { hotspot("hita3", "s7"); });
  view("s7", {.back = "s43"});
  view("s8", {.back = "s43"});

  // The stool, the diving helmet, the bunk and the sea chest.
  view("s21", {.back = "bg1"}, [this] { offer("object17"); });
  view("s22", {.back = "bg1"}, [this] { offer("object15"); });
  view("s23", {.back = "bg1"});
  view("s24", {.back = "bg1"}, [this] { offer("object14"); });

  // Nothing leads here.
  view("s3", {.back = "bg1"});
}

void level8::declareAftViews() {
  view("s1", {}, [this] {
    hotspots("hitj", {"s9", "s11", "s14", "s26", "s27", "s30", "s25", "s30"});
    hotspot("prebut", "bg1");
  });

  // The sonar locker.
  view("s9", {.back = "s1"}, [this] { hotspot("hita2", "s10").hiddenOnce(opencross); });
  view("s10", {.back = "s9"});  // puzzlehclick

  // The clockwork cat tells the book locker's signs.
  view("s11", {.back = "s1"}, [this] { hotspot("hita5", "s12").hiddenOnce(use2); });
  view("s12", {.back = "s11"}, [this] {
    useSpot("hitobj2", {.item = PushButton, .sets = use2, .sends = {"button1", 2}})
        .hiddenOnce(use2);
  });
  view("s13", {.back = "s11"});

  // The stores: the book locker, the steel cover and the specimen cabinet.
  view("s14", {.back = "s1"}, [this] {
    hotspot("hita6", "s15").hiddenOnce(opentoy);
    hotspot("hita7", "s18");
    hotspot("hita8", "s29").hiddenOnce(cabinetFull);
    offer("object13");
  });
  view("s15", {.back = "s14"});  // puzzleh2
  view("s18", {.back = "s14"}, [this] {
    useSpot("hitobj3", {.item = Spanner, .sets = use3, .sends = {"boxcupboard", 2}, .advert = true})
        .hiddenOnce(use3);
  });
  view("s29", {.back = "s14"}, [this] { wireCabinet(); });

  // The barrel, the top of the stores and the chart table.
  view("s25", {.back = "s1"}, [this] { offer("object18"); });
  view("s26", {.back = "s1"}, [this] { offer("object12"); });
  view("s27", {.back = "s1"}, [this] {
    offer("object9");
    offer("object16");
  });

  // The hatch and its winch.
  view("s30", {.back = "s1"}, [this] { hotspot("hita9", "s32"); });
  view("s32", {.back = "s30"}, [this] { hotspot("hita10", "s33").hiddenOnce(opencard); });
  view("s33", {.back = "s32"});  // puzzleh3

  // Nothing leads to these.
  for (const char* label : {"s16", "s19", "s20", "s28"}) view(label, {.back = "s1"});
  view("s17", {.back = "s16"});
  view("s31", {.back = "s30"});
}

void level8::wireCabinet() {
  int place = 0;
  for (const Item creature : creatures) {
    const Flag done = placed(++place);
    restore(numbered("puzzlehit.s", place), {{done, 2}});
    useSpot(child("hitobj", place + 4),
            {.item = creature, .sets = done, .then = [this, place] { creaturePlaced(place); }})
        .hiddenOnce(done);
  }
}

void level8::creaturePlaced(int place) {
  child("puzzlehit.s", place).gotoAndStop(2);
  for (int other = 1; other <= std::ssize(creatures); ++other) {
    if (!placed(other)) return;
  }
  cabinetFull.set();
  after(300, [this] {
    showView("s14");
    shell().interAdFun();
  });
}

void level8::declarePanels() {
  itemPanel({.item = Logbook,
             .clip = "panel1_mc",
             .closeButton = "close1",
             .icon = {{ph5, 2}},
             .onClose = [this] {
               if (taken(Spanner) && taken(Chart)) bar().remove(Logbook);
             }});
  itemPanel({.item = Chart, .clip = "panel2_mc", .closeButton = "close2", .icon = {{ph6, 2}}});
  itemPanel({.item = Card, .clip = "panel4_mc", .closeButton = "close4"});
}

}  // namespace kelvane
