// The things in the workshop that take several items, or one item several times.

#include "rooms/room5/level5.h"

namespace kelvane {

void level5::declareSeams() {
  struct Seam {
    std::string_view className;
    std::string_view clip;
    std::string_view spot;
    int openFrame;
    Flag open;
    std::string_view holds;
  };
  const Seam seams[] = {{"dfvdsf_449", "bocket", "hits1", 3, open8, "thing5"},
                        {"xef_452", "chair", "hits2", 4, open9, "thing6"},
                        {"vfdvfds_455", "stool", "hits3", 3, open10, "thing7"}};
  for (const Seam& seam : seams) {
    clipScript(seam.className, 1, [this, seam](Clip& sewn) {
      useSpot(sewn.child(seam.spot),
              {.item = Shears, .keepsItem = true, .sends = {seam.clip, 2}, .advert = true});
    });
    steps(seam.className,
          {.frames = through(2, seam.openFrame), .ms = 200, .sets = seam.open, .then = [this] {
             freefun();
           }});
    reveal(seam.className, {.frame = seam.openFrame, .offers = seam.holds});
  }
}

void level5::freefun() {
  if (open8 && open9 && open10) bar().remove(Shears);
}

void level5::declareWheels() {
  const auto buttonfun = [this] { countWheels(+1); };
  button("hjvbcvb_402", {.name = "s5hit", .shows = 2});  // the train
  reveal("hjvbcvb_402",
         {.frame = 2, .offers = "roll1", .sets = open5, .as = {Wheels, bt1, buttonfun}});
  button("dfrrr_410", {.name = "s6hit", .shows = 2});  // the robot
  reveal("dfrrr_410",
         {.frame = 2, .offers = "roll2", .sets = open6, .as = {Wheels, bt2, buttonfun}});

  clipScript("uyjiyugity8uiyuio_403", 1, [this](Clip& car) {
    const auto axle = [this, &car](std::string_view spot, Flag fitted, std::string_view wheel) {
      useSpot(car.child(spot), {.item = Wheels,
                                .onlyIf = [this] { return bt1 && bt2; },
                                .sets = fitted,
                                .keepsItem = true,
                                .then = [this, &car, wheel] { fitWheel(car, wheel); }});
    };
    axle("hits14", aq1, "roll2");
    axle("hits13", aq2, "roll1");
  });
  reveal("uyjiyugity8uiyuio_403", {.frame = 4, .offers = "thing10"});
}

void level5::countWheels(int change) {
  btcount += change;
  bar().showCount(Wheels, "textbox", btcount);
}

void level5::fitWheel(Clip& car, std::string_view wheel) {
  countWheels(-1);
  letGo(Wheels);
  car.child(wheel).setAlpha(1);
  if (!aq1 || !aq2) return;
  const auto openBoot = [this] {
    open28.set();
    bar().remove(Wheels);
  };
  earn(car, 100, openBoot, [&car] { car.gotoAndStop(4); });
}

void level5::declareHouse() {
  clipScript("vcdg_457", 1, [this](Clip& house) {
    house.after(300, [this, &house] {
      for (int part = 1; part <= houseParts; ++part) {
        Clip& spot = house.child("hits", part + 3);
        useSpot(spot, {.item = part, .sets = partPlaced[part - 1], .then = [this, &spot] {
                         spot.setAlpha(1);
                         openfn();
                       }});
      }
    });
  });
  reveal("vcdg_457", {.frame = 2, .offers = "thing18"});
}

void level5::openfn() {
  if (!allSet(partPlaced)) return;
  open27.set();
  child("house").gotoAndStop(2);
}

void level5::declareFloorSafe() {
  button("vfvgcfv_501", {.name = "mathit", .shows = 2});
  clipScript("vfvgcfv_501", 2, [this](Clip& mat) {
    a22.set();
    const auto socket = [this, &mat](std::string_view spot, Use use) {
      use.then = [this] { openfun(); };
      useSpot(mat.child(spot), use);
    };
    socket("hits19", {.item = VioletGem, .sets = a17, .sends = {"mat.violet", 2}, .advert = true});
    socket("hits20", {.item = RedGem, .sets = a18, .sends = {"mat.red", 2}});
    socket("hits21", {.item = GreenGem, .sets = a19, .sends = {"mat.green", 2}});
  });
  clipScript("bfgvt_503", 2, [this](Clip&) { open36.set(); });
  clipScript("fvf_504", 2, [this](Clip&) { open37.set(); });
  clipScript("vcfvgf_505", 2, [this](Clip&) { open38.set(); });

  // The key can be seen from here, but is taken in a closer view.
  clipScript("vfvgcfv_501", 3, [this](Clip&) { a23.set(); });
  viewCopy("vfvgcfv_501", {.frame = 3, .mirrors = "thing20"});
  button("vfvgcfv_501", {.frame = 3, .name = "mat1hit", .leadsTo = "stonepg"});
}

void level5::openfun() {
  if (a17 && a18 && a19) child("mat").gotoAndStop(3);
}

void level5::declareMusicBox() {
  itemPanel({.item = MusicBox,
             .clip = "pan1_mc",
             .closeButton = "close1_mc",
             .icon = {{open31, 4}, {open32, 25}, {open33, 31}},
             .spentOnce = taken(VioletGem)});

  // The lid goes up. The box plays on in its closed panel, where it holds up nothing in the room.
  // Its runs leave the blocker to the panel: were a box at rest to lift it while the panel is
  // open, a press would reach the room behind and leave the panel open over another view.
  button("cvfd_340", {.name = "boxhit", .shows = 2});
  steps("cvfd_340", {.frames = through(2, 4), .ms = 200, .sets = open31});

  // Wound up, it plays, and an egg rises.
  clipScript("cvfd_340", 4, [this](Clip& box) {
    useSpot(box.child("hits17"), {.item = WindingKey, .sets = a15, .sends = {"pan1_mc.box1", 6}});
  });
  steps("cvfd_340", {.frames = through(6, 25), .ms = 200, .sets = open32});

  // The egg is broken.
  clipScript("cvfd_340", 25, [this](Clip& box) {
    useSpot(box.child("hits18"),
            {.item = Hammer, .sets = a16, .sends = {"pan1_mc.box1", 26}, .advert = true});
  });
  steps("cvfd_340", {.frames = {26, 27, 28, 30, 31}, .ms = 200, .sets = open33});
  reveal("cvfd_340", {.frame = 31, .offers = "thing17"});
}

}  // namespace kelvane
