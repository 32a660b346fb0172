#include "rooms/room6/level6.h"

namespace kelvane {

void level6::declareClips() {
  places({
      {"k_1969", "HFD_1749", 2, "object1"},             // the sideboard's left door
      {"kykki_1970", "h_1759", 5, "object3"},           // the fireplace
      {"_8ki_1977", "hfghf_1788", 2, "object4"},        // behind the cards
      {"tygj_2024", "GHFD_1827", 2, "object5"},         // the safe
      {"kmi_1980", "HFGHD_1814", 2, "object6"},         // the jewel case
      {"i8uiko_2009", "gdfsghdfh_1936", 3, "object8"},  // the mosaic
      {"k7ilko_2013", "sgdfg_1926", 2, "object9"},      // the glass case
      {"kuyik_2018", "kyki_2000", 4, "object10"},       // the hatch
      {"_87io_2059", "DFHGDF_1930", 2, "object13"},     // the dressing table, left
      {"SDG_1952", "BedInlayCopy", 1, "object15"},      // the bed
      {"loo8_2060", "DFHGDFcopy_1933", 2, "object17"},  // the dressing table, right
      {"kiylko_2072", "HFDcopy_1752", 2, "object18"},   // the sideboard's cupboard
  });
  hideKeyIn("kuyik_2018", {"kyki_2000", "GDSFH_1778"}, 4, "yellow11", k11);
  hideKeyIn("_8ki_1977", {"hfghf_1788"}, 2, "yellow12", k12);
  hideKeyIn("jtyju_2021", {"gdfsghdfhcopy_1941"}, 3, "yellow13", k13);

  // The sideboard's left door.
  button("k_1969", {.name = "dfraw", .sets = ph1, .shows = 2});

  // The fire.
  clipScript("kykki_1970", 3, [this](Clip& fire) {
    useSpot(fire.child("hitobj1"),
            {.item = Siphon, .sets = use1, .sends = {"fires", 4}, .advert = true});
  });
  steps("kykki_1970", {.frames = {4, 5}, .ms = 300, .blocks = true});

  // The gramophone: wound, opened, its record drawn out.
  steps("kilk_1973", {.frames = {2, 3}, .ms = 300, .blocks = true});
  button("kilk_1973", {.frame = 3, .name = "secc", .sets = ph4, .shows = 4});
  button("kilk_1973", {.frame = 4, .name = "secc1", .sets = ph5, .shows = 5});
  button("kilk_1973", {.frame = 5, .name = "secc2", .leadsTo = "s43"});

  // The cocktail cabinet and its copy.
  clipScript("kjyk_1976", 2, [this](Clip& cabinet) {
    hotspot(cabinet.child("zoompuz"), "s42").hiddenOnce(openboxx);
  });
  for (const char* cabinet : {"kjyk_1976", "gdfhasf_1784"}) {
    clipScript(cabinet, 2, [this](Clip& clip) {
      if (openboxx) clip.child("flowers").gotoAndStop(2);
    });
  }

  // The jewel case and its copy.
  for (const char* jewelCase : {"kmi_1980", "HFGHD_1814"}) {
    clipScript(jewelCase, 1, [this](Clip& clip) {
      if (openrotate) clip.gotoAndStop(2);
    });
  }

  // The doorknob turns; then the sliding panel, seen whole, stands open.
  steps("Timeline_2006",
        {.frames = through(2, 5), .ms = 300, .blocks = true, .lingerMs = 300, .leadsTo = "s11"});
  button("uu7_2002", {.frame = 6, .name = "zoomdoor", .leadsTo = "s1"});

  // The glass case, in its own view, shows where the hammer strikes.
  clipScript("k7ilko_2013", 1, [](Clip& glassCase) { glassCase.child("hammerplace").show(); });

  // The push button; the hatch opens in the main view.
  button("u67i_2015", {.frame = 2, .name = "buttclick", .sets = ph7, .leadsTo = "bg1"});
  steps("GDSFH_1778", {.frames = through(2, 4), .ms = 300, .blocks = true, .sets = ph8});
  button("GDSFH_1778", {.frame = 4, .name = "zoombed", .leadsTo = "s18"});
  // The sofa stops presses while it stands on the hatch, and none once it has been pushed aside.
  clipScript("gjgj_1838", 2, [](Clip& sofa) { sofa.child("emptys").setIgnoresPointer(true); });
  clipScript("GDSFH_1778", 4, [this](Clip&) { child("soffa").setIgnoresPointer(true); });
  viewCopy("GDSFH_1778", {.frame = 4, .mirrors = "object10"});

  // The safe's keyholes.
  for (const char* hole : {"i87yo_2025", "_6i78yui_2026", "uy_2027"})
    steps(hole, {.frames = through(2, 5), .ms = 300, .blocks = true});

  // The clock, and the trunk.
  button("kuil_2031", {.frame = 2, .name = "diazoom", .leadsTo = "s45"});
  button("jtyju_2021", {.frame = 2, .name = "zoomk", .leadsTo = "s44"});

  // The jumbled mosaic from across the room.
  clipScript("hfghfaf_1938", 1, [](Clip& mosaic) {
    int tile = 0;
    for (const int frame : {3, 14, 10, 7, 11, 2, 10, 13, 9, 5, 15, 12, 4, 8, 6, 1})
      mosaic.child("s", ++tile).gotoAndStop(frame);
  });

  // The switch and its neon sign.
  button("grt_2066", {.name = "button1", .sets = ph12, .shows = 2});
  steps("grt_2066", {.frames = {2}, .blocks = true, .lingerMs = 300, .leadsTo = "s33"});
  button("juyj_2068", {.frame = 2, .name = "zoomsy", .leadsTo = "s46"});

  // The trolley's covers going down to its lower shelf.
  steps("CoversGoingDown", {.frames = through(2, 31)});

  // In the panels: the ice bucket, the fan, the passport, the bag, the watch and the casket.
  button("Timeline_1895", {.name = "clickse", .sets = ph3, .shows = 2});
  reveal("Timeline_1895", {.frame = 2, .offers = "object2"});
  button("Timeline_2172", {.name = "clues", .sets = ph6, .shows = 2});
  button("luiol_1902", {.name = "tulda", .sets = ph9, .shows = 2});
  reveal("kiu_1904", {.frame = 1, .offers = "object12"});
  button("p_1906", {.name = "numclick", .sets = ph10, .shows = 2});
  button("Timeline_1909", {.name = "bluebox", .sets = ph11, .shows = 2});
  clipScript("Timeline_1909", 2, [this](Clip& casket) { wireCasket(casket); });
  reveal("Timeline_1909", {.frame = 3, .offers = "object14"});

  // The key turns in the lock; then the door, seen whole, stands open.
  steps("ryuy6_2078",
        {.frames = through(2, 5), .ms = 300, .blocks = true, .lingerMs = 300, .leadsTo = "s40"});
  exitClip("i687_2076", 6);
}

}  // namespace kelvane
