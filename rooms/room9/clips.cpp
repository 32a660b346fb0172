#include "rooms/room9/level9.h"

namespace kelvane {

void level9::declareClips() {
  // The cupboard, and the same from across the room.
  reveal("mukh_2498", {.frame = 2, .offers = "object1"});
  viewCopy("HFDGJ_2359", {.frame = 2, .mirrors = "object1"});

  // The wall cabinet and its copy; both show the tiles face down until they are solved.
  button("jtyuj_2501", {.frame = 2, .name = "swapzoom", .leadsTo = "s5"});
  // Only the screwdriver's use plays the cover coming off; a later visit finds it gone.
  steps("CoverComingOff", {.frames = through(2, 46)});
  reveal("jtyuj_2501", {.frame = 3, .offers = "object2"});
  viewCopy("GDFHD_2386", {.frame = 3, .mirrors = "object2"});

  // The loudspeaker and its copy.
  steps("juykj_2507", {.frames = through(2, 7), .ms = 300, .blocks = true});
  reveal("juykj_2507", {.frame = 7, .offers = "object3"});
  viewCopy("GFDGH_2410", {.frame = 7, .mirrors = "object3"});

  // The television: the cable goes in, the switch is pressed, the picture warms up.
  steps("gtrhy_2509", {.frames = through(2, 6), .ms = 300, .blocks = true});
  button("gtrhy_2509", {.frame = 6, .name = "tvon", .sets = ph2, .shows = 7});
  steps("gtrhy_2509", {.frames = {7, 8}, .ms = 300, .blocks = true});
  button("gtrhy_2509", {.frame = 8, .name = "zoomon", .leadsTo = "s9"});

  // The laptop.
  button("uilu_2514", {.frame = 2, .name = "symbols", .leadsTo = "s21"});

  // The tea cupboard and its copy.
  reveal("TeaCupboard", {.frame = 2, .offers = "object6"});
  viewCopy("TeaCupboardCopy", {.frame = 2, .mirrors = "object6"});

  // The caddy's panel.
  clipScript("Timeline_2490", 1, [this](Clip& caddy) {
    caddy.after(10, [this, &caddy] { offer(caddy.child("object7")); });
  });

  // The teacup's panel, and the cup in it.
  clipScript("o978_2480", 1, [this](Clip& panel) {
    useSpot(panel.child("hitobj4"),
            {.item = Flask, .sets = use4, .sends = {"panel1_mc.teacup", 2}, .advert = true})
        .hiddenOnce(use4);
  });
  steps("kilo_2483", {.frames = {2, 3}, .ms = 300, .blocks = true});
  button("kilo_2483", {.frame = 3, .name = "teaclick", .sets = ph4, .shows = 4});
  reveal("kilo_2483", {.frame = 4, .offers = "object8"});

  // The tea bag in its panel.
  button("ju_2487", {.name = "zoomdes", .sets = ph5, .shows = 2});

  // The book in its panel; frame 2 holds puzzlei2.
  button("jugjk_2493", {.name = "green1", .sets = ph6, .shows = 2});
  reveal("jugjk_2493", {.frame = 3, .offers = "object9"});

  // The key turns in the lock; then the door, seen whole, stands open.
  steps("juj_2558",
        {.frames = through(2, 4), .ms = 300, .blocks = true, .lingerMs = 300, .leadsTo = "s19"});
  exitClip("jy_2555", 5);
}

}  // namespace kelvane
