#include "rooms/room3/level3.h"

namespace kelvane {

level3::level3(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 3, .variant = Variant::B, .items = 12}) {
  declareViews();
  declarePanels();
  declareClips();
}

void level3::restoreScene() {
  restore("wings", {{ph1, 2}});
  restore("photo1", {{ph2, 3}});
  restore("photo2", {{ph3, 3}});
  restore("photo3", {{ph4, 3}});
  restore("frw_mc", {{ph14, 2}});
  restore("round_mc", {{ph11, 3}});
  restore("shoe_mc", {{taken(Doll), 101}});
  restore("ball_mc", {{ph31, 2}, {ph30, 11}});
  restore("door_mc.wheel_mc", {{ph20, 7}});
  restorePlaces();

  // The three drawers, whose furniture goes by other names in its own close-up.
  restore("cupboard_mc.drw1_mc", {{ph13, 2}});
  restore("table_mc.numdrw", {{ph6, 2}});
  restore("table.drw_mc", {{ph12, 2}});

  for (const Item item : {Winder, HeartPicture, RoundPicture, DiamondPicture, JackInTheBox}) {
    hideOnce(numbered("object", item), taken(item));
  }
  hideOnce("cupboard_mc.drw1_mc.object12", taken(JackInTheBox));
  hideOnce("round_mc.object3", taken(BrassHandle));
  hideOnce("door_mc.wheel_mc.object7", taken(Chisel));
  hideOnce("nife1", knives.found[0]);
  hideOnce("wings.nife2", knives.found[1]);
  hideOnce("table_mc.numdrw.nife3", knives.found[2]);
  hideOnce("table.drw_mc.nife4", knives.found[3]);
  hideOnce("wood1", wood.found[0]);
  hideOnce("frw_mc.wood3", wood.found[2]);
}

void level3::declareViews() {
  view("pg1", {}, [this] {
    hotspots("hit", {"s1", "s2", "s3", "s4", "s5", "s7", "s8", "s9", "s11", "s12", "s14", "s15",
                     "s17", "s22"});
  });

  // Things that lie about: on the drum, the shelf and the window sill.
  view("s1", {.back = "pg1"}, [this] {
    offer(child("nife1"), piece(knives, 1));
    offer(child("wood1"), piece(wood, 1));
  });
  view("s2", {.back = "pg1"}, [this] {
    offer("object10");
    offer("object12");
  });
  view("s8", {.back = "pg1"}, [this] { offer("object6"); });

  // The night table and the butterfly open at a touch.
  const auto opensAtATouch = [this](std::string_view path, std::string_view handler, Flag open) {
    Clip& place = child(path);
    if (open) return place.gotoAndStop(2);
    place.wire(handler, [&place, open] {
      open.set();
      place.unwire();
      place.gotoAndStop(2);
    });
  };
  view("s3", {.back = "pg1"}, [this, opensAtATouch] {
    offer("object8");
    opensAtATouch("jack_mc.drw1_mc", "jackfun", ph13);
  });
  view("s4", {.back = "pg1"}, [this, opensAtATouch] { opensAtATouch("wings", "wingsfun", ph1); });

  // The three frames tell the table's number.
  view("s5", {.back = "pg1"}, [this] {
    useSpot("hit1", {.item = RoundPicture, .sends = {"photo1", 2}});
    useSpot("hit2", {.item = DiamondPicture, .sends = {"photo2", 2}});
    useSpot("hit3", {.item = HeartPicture, .sends = {"photo3", 2}});
  });
  view("s15", {.back = "pg1"}, [this] {
    hotspot("hits2", "s16").hiddenOnce(ph12);
    restore("table_mc.drw_mc", {{ph12, 2}});
  });
  view("s16", {.back = "s15"});  // lev3_puz1

  // The crayon drawing tells the windows of the dolls' house, which holds lev3_puz3.
  view("s7", {.back = "pg1"});
  view("s11", {.back = "pg1"});

  // The boot tells the chest's number.
  view("s9", {.back = "pg1"}, [this] {
    ph5.set();
    if (taken(Doll)) return;
    offer(child("shoe_mc.object4"),
          {Doll, taken(Doll), [this] { child("shoe_mc").gotoAndStop(101); }});
  });
  view("s12", {.back = "pg1"}, [this] {
    hotspot("hits1", "s13").hiddenOnce(ph6);
    restore("cupboard_mc.numdrw", {{ph6, 2}});
    offer("object9");
  });
  view("s13", {.back = "s12"});  // lev3_puz2

  view("s14", {.back = "pg1"}, [this] { wireTarget(); });

  // The clay ball, and the key in its shards.
  view("s17", {.back = "pg1"}, [this] {
    if (ph31) return;
    useSpot("ball_mc.hit_obj", {.item = Chisel, .sets = ph31, .sends = {"ball_mc", 2}});
  });
  view("s19", {.back = "pg1"}, [this] { offer("object5"); });

  // The door: its wheel, then its keyhole.
  view("s22", {.back = "pg1"}, [this] {
    hotspot("hits3", "s20");
    hotspot("hits4", "s21");
  });
  view("s20", {.back = "s22"}, [this] { wireWheel(); });
  view("s21", {.back = "s22"}, [this] {
    useSpot("hit_mc", {.item = Key, .needs = ph20, .sends = {"door_mc", 2}});
  });
  view("end", {}, [this] { endRoom(); });

  // Nothing leads to these.
  for (const std::string_view label : {"s6", "s10", "s18"}) view(label, {.back = "pg1"});
}

void level3::declarePanels() {
  itemPanel(
      {.item = Doll, .clip = "panel2_mc", .closeButton = "close2", .spentOnce = wood.found[1]});
  itemPanel({.item = JackInTheBox,
             .clip = "panel1_mc",
             .closeButton = "close1",
             .icon = {{ph15, 2}},
             .spentOnce = taken(Mallet)});
}

void level3::declareClips() {
  // The five places that open.
  reveal("jki09i090copy2_1041", {.frame = 2, .offers = "object12"});
  reveal("vbnmbvcopy_1048", {.frame = 2, .offers = "nife2", .as = piece(knives, 2)});
  reveal("vnxcxcopy3_1080", {.frame = 2, .offers = "nife3", .as = piece(knives, 3)});
  reveal("vxcnvxmvccopy5_1090", {.frame = 2, .offers = "nife4", .as = piece(knives, 4)});
  reveal("vxcvxnvmccopy_1125", {.frame = 2, .offers = "wood3", .as = piece(wood, 3)});

  // The picture frames.
  steps("bvxcvnmcccopy4_1066", {.frames = {2, 3}, .ms = 200, .sets = ph2});
  steps("bvxcvnmcccopy5_1070", {.frames = {2, 3}, .ms = 200, .sets = ph3});
  steps("bvxcvnmcccopy6_1074", {.frames = {2, 3}, .ms = 300, .sets = ph4});

  // The target and the wheel.
  reveal("vxcvnxccopy_1116", {.frame = 3, .offers = "object3"});
  reveal("vxcmnvxmccopy_1053", {.frame = 7, .offers = "object7"});

  // The clay ball and its copy.
  clipScript("jbcmvbcopy3_1213", 2, [this](Clip& ball) {
    useSpot(ball.child("nock_mc"), {.item = Mallet, .sends = {"ball_mc", 3}});
  });
  steps("jbcmvbcopy3_1213", {.frames = through(3, 11), .ms = 200, .hidesBack = true, .sets = ph30});
  button("jbcmvbcopy3_1213", {.frame = 11, .name = "key_hit", .leadsTo = "s19"});
  viewCopy("jbcmvbcopy3_1213", {.frame = 11, .mirrors = "object5"});
  viewCopy("jbcmvbcopy3_1134", {.frame = 11, .mirrors = "object5"});

  // The door ends the room even if its view is left while it opens.
  steps("vjxcvxnvcvcopy2_1221",
        {.frames = {2, 3}, .ms = 300, .lingerMs = 300, .then = [this] { showView("end"); }});

  // The panels of the jack-in-the-box and the nesting doll.
  clipScript("Symbol36copy2_1196", 1, [this](Clip& box) {
    useSpot(box.child("hit12"),
            {.item = Winder, .sets = ph15, .then = [&box] { box.gotoAndStop(2); }});
  });
  reveal("Symbol36copy2_1196", {.frame = 2, .offers = "object11"});
  reveal("hruh_1199", {.frame = 1, .offers = "wood2", .as = piece(wood, 2)});
}

}  // namespace kelvane
