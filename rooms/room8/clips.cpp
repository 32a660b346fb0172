#include "rooms/room8/level8.h"

namespace kelvane {

void level8::declareClips() {
  // The lamp and the pillow.
  button("juykij_2292", {.name = "lite1", .sets = ph1, .shows = 2});
  button("juykij_2292", {.frame = 2, .name = "zoomlt", .leadsTo = "s4"});
  button("bfgthyjn_2321", {.name = "pillows", .sets = ph8, .shows = 2});
  reveal("bfgthyjn_2321", {.frame = 2, .offers = "object11"});

  // The disc cabinet, and the same from across the room.
  reveal("hty_1663", {.frame = 2, .offers = "object2"});
  viewCopy("HFGDHFD_2088", {.frame = 2, .mirrors = "object2"});

  // The computer: the tray comes out, takes the disc and goes in; then the monitor wakes.
  button("uil_2299", {.name = "cdclick", .sets = ph2, .shows = 2});
  clipScript("uil_2299", 2, [this](Clip& cpu) {
    useSpot(cpu.child("hitobj1"),
            {.item = Disc, .sets = use1, .sends = {"cpu", 3}, .advert = true});
  });
  steps("uil_2299", {.frames = through(3, 5),
                     .ms = 300,
                     .blocks = true,
                     .lingerMs = 300,
                     // The disc may have gone in from "s43" itself, which is then not entered anew.
                     .then = [this] { restoreComputer(); },
                     .leadsTo = "s43"});
  button("kyilok_2297", {.frame = 2, .name = "bdclick", .leadsTo = "s8"});

  // The sonar locker and its copy.
  reveal("jyk_2301", {.frame = 2, .offers = "object3"});
  viewCopy("gdfhdhg_2226", {.frame = 2, .mirrors = "object3"});

  // The cat's button, and the cat.
  steps("uy_2309", {.frames = {2}, .lingerMs = 300, .leadsTo = "s11"});
  steps("kyikcopy_2307", {.frames = through(2, 8), .ms = 300, .blocks = true, .sets = ph3});
  button("kyikcopy_2307", {.frame = 8, .name = "izoom", .leadsTo = "s13"});

  // The book locker, the steel cover and the specimen cabinet, each with its copy.
  reveal("jhtyj_2312", {.frame = 2, .offers = "object4"});
  viewCopy("gsdfgcopy_2247", {.frame = 2, .mirrors = "object4"});
  steps("ook78o_2319", {.frames = through(2, 6), .ms = 300, .blocks = true});
  reveal("ook78o_2319", {.frame = 6, .offers = "object7"});
  viewCopy("SteelCoverCopy", {.frame = 6, .mirrors = "object7"});
  reveal("jnuyj_2314", {.frame = 2, .offers = "object10"});
  viewCopy("gsdfgcopy2_2259", {.frame = 2, .mirrors = "object10"});

  // The logbook in its panel, and its icon.
  button("_789o_2168", {.name = "book1", .sets = ph5, .shows = 2});
  for (const char* object : {"object5", "object6"}) {
    reveal("_789o_2168", {.frame = 2, .offers = object});
    viewCopy("Timeline_2128", {.frame = 2, .mirrors = object});
  }

  // The chart in its panel.
  button("Timeline_2172", {.name = "clues", .sets = ph6, .shows = 2});

  // The winch takes its gear and is cranked; then the hatch stands open.
  clipScript("uiko_2334", 2, [this](Clip& winch) {
    useSpot(winch.child("hitobj4"), {.item = Gear, .sets = use4, .sends = {"meterbox", 3}});
  });
  button("uiko_2334", {.frame = 3, .name = "gear1", .sets = ph9, .shows = 4});
  steps("uiko_2334", {.frames = {4},
                      .blocks = true,
                      .lingerMs = 300,
                      // As with the disc, "s30" may be shown already.
                      .then =
                          [this] {
                            restore("escapeway", {{ph9, 2}});
                          },
                      .leadsTo = "s30"});
  exitClip("jkuyik_2332", 2);
}

}  // namespace kelvane
