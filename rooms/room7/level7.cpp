#include "rooms/room7/level7.h"

namespace kelvane {

level7::level7(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 7,
                            .variant = Variant::D,
                            .items = 13,
                            .panelSlideMs = 1000,
                            .startClearsGlow = true}) {
  declareStudio();
  declarePalmHouse();
  declarePanels();
  declareClips();
}

void level7::restoreScene() {
  restore("pillows", {{ph1, 2}});
  restore("framecups", {{opennumber, 2}});
  restore("phframe", {{use1, 2}, {openframe, 3}});
  restore("knifecups", {{opensymbol, 2}});
  restore("cutclues", {{use2, 5}});
  restore("curtains", {{ph4, 2}});
  restore("blind", {{ph3, 2}});
  restore("scrowcups", {{openswap, 2}});
  int hole = 0;
  for (const Flag out : unscrewed) restore(numbered("blackbox.hole", ++hole), {{out, 4}});
  if (Clip* box = findInView("blackbox"); box && allSet(unscrewed)) box->gotoAndStop(2);
  restore("sec_bg", {{use7, 6}});

  restore("colorcups", {{opencolors, 2}});
  restore("tirecups", {{openzoom, 2}});
  restore("waycups", {{use8, 6}});
  restoreHiveFlowers();
  restore("chaincups", {{opendraw, 2}});
  hideOnce("object8", taken(Sponge));
  restore("cleans", {{use9, 4}});
  restore("chainfix", {{use10, 2}, {use11, 7}});
  restore("boxxcups.chainfix", {{use10, 2}});
  restore("boxxcups", {{use11, 2}});

  restore("escapeway", {{use12, 6}});
}

/// The flowers on the hive's door open once the plan has been read, in every view of the hive, and
/// only then is there a bee to be led among them.
void level7::restoreHiveFlowers() {
  for (const std::string_view hive : {"hiveflowers", "chaincups.hiveflowers", "beeround.ball"})
    restore(hive, {{ph5, 2}});
}

void level7::declareStudio() {
  view("bg1", {}, [this] {
    hotspots("hit", {"s2", "s3", "s6", "s43", "s9", "s10", "s12", "s13", "s15", "s30"});
  });

  // The settee hides the sketchbook, which opens the blue cabinet and the paint stand.
  view("s2", {.back = "bg1"});
  view("s3", {.back = "bg1"}, [this] { hotspot("hita", "s4").hiddenOnce(opennumber); });
  view("s4", {.back = "s3"});  // puzzleg1
  view("s43", {.back = "bg1"}, [this] { hotspot("hita1", "s7").hiddenOnce(opensymbol); });
  view("s7", {.back = "s43"});  // puzzleg2

  // The triptych; its second frame holds puzzleg1swap.
  view("s6", {.back = "bg1"}, [this] {
    useSpot("hitobj1",
            {.item = PaintedPanel, .sets = use1, .sends = {"phframe", 2}, .advert = true})
        .hiddenOnce(use1);
  });

  // The parcel holds the drawing for the tiled cabinet.
  view("s9", {.back = "bg1"}, [this] {
    useSpot("hitobj2", {.item = Knife, .sets = use2, .sends = {"cutclues", 2}, .advert = true})
        .hiddenOnce(use2);
  });
  view("s10", {.back = "bg1"}, [this] { hotspot("hita3", "s11").hiddenOnce(openswap); });
  view("s11", {.back = "s10"});  // puzzlegswap

  // The black box holds the key of the trellis.
  view("s12", {.back = "bg1"}, [this] { wireScrews(); });
  // The curtains over the long painting lead to it wherever they are seen.
  view("s13", {.back = "bg1"}, [this] {
    hotspot("hita4", "s14").hiddenOnce(use7);
    hotspot("hitc1", "s15");
  });
  view("s14", {.back = "s13"}, [this] {
    useSpot("hitobj7", {.item = IvyKey, .sets = use7, .sends = {"sec_bg", 2}}).hiddenOnce(use7);
  });

  // The long painting tells the flower cupboard's order.
  view("s15", {.back = "bg1"}, [this] {
    ph4.set();
    child("curtains").gotoAndStop(2);
  });

  // The garden door.
  view("s30", {.back = "bg1"}, [this] {
    hotspot("hitb2", "s31").hiddenOnce(use12);
    hotspot("hitc2", "s15");
  });
  view("s31", {.back = "s30"}, [this] {
    useSpot("hitobj12",
            {.item = SunflowerKey, .sets = use12, .sends = {"escapeway", 2}, .advert = true})
        .hiddenOnce(use12);
  });

  // Nothing leads to these.
  view("s5", {.back = "s4"});
  view("s8", {.back = "s7"});
  view("s29", {.back = "bg1"});
}

void level7::declarePalmHouse() {
  view("s1", {.back = "s13"}, [this] {
    hotspots("hitj", {"s16", "s19", "s20", "s22", "s23", "s28"});
  });

  // The potting bench and its two cupboards.
  view("s16", {.back = "s1"}, [this] {
    hotspot("hita5", "s17").hiddenOnce(opencolors);
    hotspot("hitb", "s26").hiddenOnce(openzoom);
  });
  view("s17", {.back = "s16"});  // puzzleg3
  view("s26", {.back = "s16"});  // puzzleg4

  // The birdhouse holds the plan for the beehive.
  view("s19", {.back = "s1"}, [this] {
    useSpot("hitobj8", {.item = BirdKey, .sets = use8, .sends = {"waycups", 2}, .advert = true})
        .hiddenOnce(use8);
  });
  view("s20", {.back = "s1"}, [this] { hotspot("hita6", "s21").hiddenOnce(opendraw); });
  view("s21", {.back = "s20"});  // puzzlegdraw

  // The fountain's sponge washes the stained glass.
  view("s22", {.back = "s1"}, [this] { offer("object8"); });
  view("s23", {.back = "s1"}, [this] {
    useSpot("hitobj9", {.item = Sponge, .sets = use9, .sends = {"cleans", 2}}).hiddenOnce(use9);
  });
  view("s24", {.back = "s23"});

  // The grille and its winch.
  view("s28", {.back = "s1"}, [this] { hotspot("hitb1", "s27").hiddenOnce(use11); });
  view("s27", {.back = "s28"}, [this] {
    useSpot("hitobj10", {.item = Cogwheel, .sets = use10, .sends = {"chainfix", 2}})
        .hiddenOnce(use10);
  });

  // Nothing leads to these.
  view("s18", {.back = "s17"});
  view("s25", {.back = "s24"});
}

void level7::wireScrews() {
  static constexpr std::string_view holes[] = {"blackbox.hole1", "blackbox.hole2", "blackbox.hole3",
                                               "blackbox.hole4"};
  const auto openAfterTheLast = [this] {
    if (!allSet(unscrewed)) return;
    bar().remove(Screwdriver);
    Clip& box = child("blackbox");
    earn(
        box, 600, [this] { shell().interAdFun(); }, [&box] { box.gotoAndStop(2); });
  };
  for (int i = 0; i < std::ssize(holes); ++i) {
    useSpot(child("hitobj", 3 + i), {.item = Screwdriver,
                                     .sets = unscrewed[i],
                                     .keepsItem = true,
                                     .sends = {holes[i], 2},
                                     .then = openAfterTheLast})
        .hiddenOnce(unscrewed[i]);
  }
}

void level7::declarePanels() {
  itemPanel({.item = Sketchbook, .clip = "panel1_mc", .closeButton = "close1", .icon = {{ph2, 2}}});
  itemPanel({.item = Drawing,
             .clip = "panel2_mc",
             .closeButton = "close2",
             .icon = {{ph3, 2}},
             .onClose = [this] {
               restore("blind", {{ph3, 2}});
             }});
  itemPanel({.item = Plan,
             .clip = "panel3_mc",
             .closeButton = "close3",
             .icon = {{ph5, 2}},
             .onClose = [this] { restoreHiveFlowers(); }});
  itemPanel({.item = Casket,
             .clip = "panel4_mc",
             .closeButton = "close4",
             .icon = {{openkey, 2}},
             .spentOnce = taken(SunflowerKey),
             .onClose = [this] { child("panel4_mc.loderbox").gotoAndStop(openkey ? 3 : 1); }});
}

}  // namespace kelvane
