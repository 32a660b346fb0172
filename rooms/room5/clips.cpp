// The furniture of the close-ups, and its copies in the wider views.

#include "rooms/room5/level5.h"

namespace kelvane {

void level5::declareFurniture() {
  // The two lockers. The lower one can be worked from across the room as well.
  button("ghbgcopy3_349", {.name = "s1hit", .leadsTo = "puz1pg"});
  reveal("ghbgcopy3_349", {.frame = 2, .offers = "thing13", .sets = open1});
  reveal("ghbgcopy3_349", {.frame = 2, .offers = "thing4"});
  for (const std::string_view lower : {"vfdcopy_348", "vfd_115"}) {
    button(lower, {.name = "s2hit", .leadsTo = "lpg"});
    reveal(lower, {.frame = 2, .offers = "thing12", .sets = open2});
    reveal(lower, {.frame = 2, .offers = "thing8"});
  }

  // The flower cupboard.
  button("vcfvg_412", {.name = "syhit", .leadsTo = "clrpg"});
  reveal("vcfvg_412", {.frame = 2, .offers = "thing2", .sets = open7});
  reveal("vcfvg_412", {.frame = 2, .offers = "thing11"});

  // The cuckoo clock.
  button("cvcdfcopy6_387", {.name = "s4hit", .leadsTo = "puz4pg"});
  reveal("cvcdfcopy6_387", {.frame = 2, .offers = "thing9", .sets = open4});

  // The star cabinet, and its small door, which uncovers things of the cabinet's.
  button("jydj_474", {.name = "strhit", .leadsTo = "star1pg"});
  reveal("jydj_474", {.frame = 2, .offers = "thing19"});
  clipScript("dfcdcopy_482", 2, [this](Clip& door) {
    o7.set();
    offer(door.parent()->child("thing14"));
    offer(door.parent()->child("thing3"));
  });

  // The workbench's drawer.
  steps("cvsfd_408", {.frames = through(2, 4), .ms = 200, .sets = open29});
  reveal("cvsfd_408", {.frame = 4, .offers = "thing1"});

  // The dust on the drawing board.
  clipScript("vfcvgd_380", 1, [this](Clip& dust) {
    useSpot(dust.child("hits16"),
            {.item = Brush, .sets = a14, .sends = {"dust", 2}, .advert = true});
  });
  steps("vfcvgd_380", {.frames = through(2, 10), .ms = 200, .hidesBack = true, .sets = open30});
  button("vfcvgd_380", {.frame = 10, .name = "gluhit", .leadsTo = "gluepg"});

  // The key turns in the lock; then the door, seen from across the room, stands open.
  steps("cxscopy_511", {.frames = {2, 3}, .ms = 200, .lingerMs = 200, .leadsTo = "gamepg"});
  exitClip("cxs_76", 2);
  clipScript("cxs_76", 2, [this](Clip&) { bar().hide(); });
}

void level5::declareCopies() {
  viewCopy("ghbg_123", {.frame = 2, .mirrors = "thing13"});
  viewCopy("ghbg_123", {.frame = 2, .mirrors = "thing4"});
  viewCopy("LowerLockerCopy", {.frame = 2, .mirrors = "thing12"});
  viewCopy("LowerLockerCopy", {.frame = 2, .mirrors = "thing8"});
  for (const std::string_view cupboard : {"vcfvgcopy_166", "vcfvgcopy2_377"}) {
    viewCopy(cupboard, {.frame = 2, .mirrors = "thing2"});
    viewCopy(cupboard, {.frame = 2, .mirrors = "thing11"});
  }
  viewCopy("cvcdfcopy7_216", {.frame = 2, .mirrors = "thing9"});
  viewCopy("jydjcopy_277", {.frame = 2, .mirrors = "thing19"});
  clipScript("dfcdcopy2_285", 2, [this](Clip& door) {
    for (const int item : {3, int{MusicBox}})
      taken(item).hides(door.parent()->child("thing", item));
  });
  viewCopy("hjvbcvbcopy_198", {.frame = 2, .mirrors = "roll1", .taken = bt1});
  for (const std::string_view robot : {"dfrrrcopy2_154", "dfrrrcopy3_375"})
    viewCopy(robot, {.frame = 2, .mirrors = "roll2", .taken = bt2});
  viewCopy("dfvdsfcopy2_444", {.frame = 3, .mirrors = "thing5"});
  viewCopy("xefcopy2_133", {.frame = 4, .mirrors = "thing6"});
  viewCopy("vfdvfdscopy3_187", {.frame = 3, .mirrors = "thing7"});
  viewCopy("cvsfdcopy2_136", {.frame = 4, .mirrors = "thing1"});
  viewCopy("uyjiyugity8uiyuiocopy2_211", {.frame = 4, .mirrors = "thing10"});
  viewCopy("vcdgcopy_291", {.frame = 2, .mirrors = "thing18"});
  viewCopy("vfvgcfvcopy6_84", {.frame = 3, .mirrors = "thing20"});

  // The marble board.
  clipScript("vfcvfdbgvcopy_240", 1, [this](Clip& board) {
    int number = 0;
    for (const Flag home : marbleHome) board.child("hit", ++number).setVisible(bool(home));
  });
}

}  // namespace kelvane
