#include "rooms/room2/level2.h"

namespace kelvane {

void level2::declareClips() {
  // The lamp's cord swings, and rests a moment between swings. Frame 80 is the lit shade.
  clipScript("vcvnxcmnvcv_1357", 79, [](Clip& lamp) {
    lamp.stop();
    lamp.after(100, [&lamp] {
      if (lamp.frame() == 79) lamp.gotoAndPlay(1);
    });
  });

  // Places that open on frame 2, and the same from further away.
  places({
      {"jvbxcbncmv_1286", "JugCopy", 2, "object1"},
      {"vxcvxnvccopy_1295", "MagnetDrawerCopy", 2, "object13"},
      {"RecordDrawer", "RecordDrawerCopy", 2, "object11"},
      {"xcmvnxmccopy2_1275", "UpperDrawerCopy", 2, "object7"},
      {"bvmbmbnm_1312", "BallGameCopy", 2, "object9"},
      {"vxcvxnbcv_1304", "LionCopy", 2, "object10"},
      {"vbxmcnvmxvcopy_1451", "vbxmcnvmxv_1239", 2, "object8"},
  });

  // The chest's lower drawer.
  steps("xcmvnxmccopy_1279", {.frames = {2, 4}, .ms = 200, .sets = ph22});
  reveal("xcmvnxmccopy_1279", {.frame = 4, .offers = "object5"});
  viewCopy("LowerDrawerCopy", {.frame = 4, .mirrors = "object5"});

  // The aerial, the television (frame 2 holds lev2_puz3) and its prize wheel, which turns once.
  steps("jbxcbncvnbcvbcvbcvcopy3_1441", {.frames = {2}, .lingerMs = 200, .leadsTo = "s6"});
  clipScript("vxzcnvx_1234", 3, [this](Clip& tv) {
    if (!ph30) hideBackButton(tv);
    tv.child("wheel_mc").gotoAndStop(ph30 ? 60 : 2);
  });
  steps("Symbol76_1235", {.frames = {2, 60}, .sets = ph30});
  reveal("Symbol76_1235", {.frame = 60, .offers = "object12"});
  button("Symbol76_1235", {.frame = 60, .name = "hit_ki", .leadsTo = "s12"});
  clipScript("TelevisionCopy", 3, [](Clip& tv) { tv.child("wheel_mc").gotoAndStop(60); });
  viewCopy("WheelCopy", {.frame = 60, .mirrors = "object12"});
  clipScript("WheelCopy", 60, [](Clip& wheel) { wheel.child("hit_ki").hide(); });

  // The sofa.
  steps("zcxcxcccopy2_1455", {.frames = {2, 3, 4}, .ms = 300, .hidesBack = true, .sets = ph17});
  button("zcxcxcccopy2_1455", {.frame = 4, .name = "hit_mc", .leadsTo = "s20"});
  reveal("zcxcxcccopy2_1455", {.frame = 5, .offers = "object4"});
  viewCopy("zcxcxcc_1244", {.frame = 5, .mirrors = "object4"});

  // The door: its hatch opens, then the key turns. The room keeps the time to its end, so that a
  // step back which was already on its way cannot lose it.
  steps("vxcvnxbncvvcopy_1462", {.frames = {2, 3}, .ms = 200});
  reveal("vxcvnxbncvvcopy_1462", {.frame = 3, .offers = "object2"});
  clipScript("vxcvnxbncvvcopy_1462", 3, [this](Clip& door) {
    useSpot(door.child("key_hit"), {.item = DoorKey, .sends = {"door_mc", 5}, .then = [this] {
                                      after(500, [this] { showView("end"); });
                                    }});
  });
  steps("vxcvnxbncvvcopy_1462", {.frames = {5, 6}, .ms = 300});
  viewCopy("vxcvnxbncvv_1260", {.frame = 3, .mirrors = "object2"});

  // The record, the envelope and the carton in their panels.
  button("hxvxnvccopy5_1424", {.name = "hit", .sets = ph2, .shows = 2});
  button("hxvxnvccopy6_1421", {.name = "hit1", .sets = ph18, .shows = 2});
  button("vxncvxcvxcvcopy6_1415", {.name = "hit_mc", .sets = ph5, .shows = 2});
  reveal("vxncvxcvxcvcopy6_1415", {.frame = 2, .offers = "object6"});
}

}  // namespace kelvane
