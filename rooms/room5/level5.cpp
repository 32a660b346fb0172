#include "rooms/room5/level5.h"

namespace kelvane {

level5::level5(RoomHost& shell)
    : FurnishedRoom(shell, {.number = 5, .variant = Variant::C, .items = 20}) {
  declareViews();
  declareFurniture();
  declareSeams();
  declareWheels();
  declareHouse();
  declareFloorSafe();
  declareMusicBox();
  declareCopies();
  declareSpares();
}

void level5::restoreScene() {
  restore("draws.draw1", {{open1, 2}});
  restore("draws.draw2", {{open2, 2}});
  restore("box", {{open35, 2}, {open3, 2}});
  restore("box.door", {{o7, 2}});
  restore("watch", {{open4, 2}});
  restore("train.train1", {{open5, 2}});
  restore("toy", {{open6, 2}});
  restore("draw3.draw5", {{open7, 2}});
  restore("shirt.bocket", {{open8, 3}});
  restore("stool", {{open10, 3}});
  restore("chair", {{open9, 4}});
  restore("draw7.draw6", {{open29, 4}});
  restore("dust", {{open30, 10}});
  hideOnce("thing15", taken(Brush));

  // A part that is missing is there all the same, unseen, since it is its own use spot.
  fillOnce("car.roll2", aq1);
  fillOnce("car.roll1", aq2);
  restore("car", {{open28, 4}});
  for (int part = 1; part <= houseParts; ++part)
    fillOnce(numbered("house.hits", part + 3), partPlaced[part - 1]);
  restore("house", {{open27, 2}});

  restore("mat", {{a22, 2}, {a23, 3}});
  restore("mat.violet", {{open36, 2}});
  restore("mat.red", {{open37, 2}});
  restore("mat.green", {{open38, 2}});
}

void level5::declareViews() {
  view("gamepg", {}, [this] {
    const std::vector<std::string_view> closeUps = {
        "boatpg", "greenpg", "starpg",   "watchpg",  "toypg",   "trainpg",
        "carpg",  "colorpg", "homepg",   "letterpg", "chairpg", "stoolpg",
        "matpg",  "shirtpg", "flowerpg", "cleanpg",  "keypg"};
    hotspots("hit", closeUps);
    for (int k = 1; k <= std::ssize(closeUps); ++k) a20.hides(child("hit", k));
    offer("thing15");
    restore("maindoor", {{opendoor, 2}});
  });
  const View closeUp{.back = "gamepg"};

  // The boat tells the upper locker's number, and the marble board the lower one's word.
  view("boatpg", closeUp, [this] { o5.set(); });
  view("letterpg", closeUp);  // lev5_puzz6
  view("greenpg", closeUp, [this] {
    restore("drawg.draw1", {{pr1, 2}});
    restore("drawg.draw2", {{pr3, 2}});
  });
  view("puz1pg", closeUp);  // lev5_puzz1
  view("lpg", closeUp);     // lev5_puz3

  // The blueprint under the dust tells the cuckoo clock's signs.
  view("cleanpg", closeUp);
  view("gluepg", closeUp, [this] { a24.set(); });
  view("watchpg", closeUp, [this] { restore("watch", {{pr4, 2}}); });
  view("puz4pg", closeUp);  // lev5_puzz4

  // Train and robot hold the car's wheels, and the car holds the drawer's handle.
  view("trainpg", closeUp, [this] { restore("train1.train", {{open5, 2}}); });
  view("carpg", closeUp);
  view("toypg", closeUp, [this] {
    if (Clip* spot = findInView("draw7.draw6.hits15"))
      useSpot(*spot, {.item = Handle, .sets = a13, .sends = {"draw7.draw6", 2}});
  });

  // The window box tells the cupboard's flowers.
  view("flowerpg", closeUp, [this] { o6.set(); });
  view("colorpg", closeUp, [this] { restore("draw3", {{pr2, 2}}); });
  view("clrpg", closeUp);  // lev5_puzz2

  // Three things are sewn up.
  view("shirtpg", closeUp, [this] { hotspot("s4hit", "shirt1pg"); });
  view("shirt1pg", closeUp, [this] { restore("bocket", {{open8, 3}}); });
  view("chairpg", closeUp);
  view("stoolpg", closeUp);

  view("homepg", closeUp);

  // The star cabinet's small door simply opens; its large one has a dial.
  view("starpg", closeUp, [this] {
    if (o7) return;
    child("box.door.doorhit").wire("doorfn", [this] { child("box.door").gotoAndStop(2); });
  });
  view("star1pg", closeUp);  // lev5_puzz5

  // The floor safe, the key in it, and the door.
  view("matpg", closeUp);
  view("stonepg", closeUp, [this] { offer("thing20"); });
  view("keypg", closeUp, [this] {
    useSpot("hits22", {.item = DoorKey,
                       .sets = a20,
                       .sends = {"door", 2},
                       .then = [this] { opendoor.set(); },
                       .advert = true});
  });

  // Nothing leads to these.
  view("z19", closeUp);
  for (const int frame : {18, 29}) view(frame, closeUp);
  for (const int frame : {30, 31}) view(frame, {});
  view(32, {}, [this] { showOverallScore(); });
}

void level5::showOverallScore() {
  const RoomHost::Totals totals = shell().totalScrCalculation();
  field("totaltime_mc").setText(totals.time);
  field("totalscore_mc").setText(totals.score);
  child("Again_btn").wire("againfunc", [this] {
    shell().final_refresh();
    shell().showScreen("playPage");
  });
  shell().removeEventFun();
  const auto decorefun = [this] { shell().decorefun(); };
  child("more_btn").wire("decorefun", decorefun, On::Click);
}

}  // namespace kelvane
