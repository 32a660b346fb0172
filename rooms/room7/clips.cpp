#include "rooms/room7/level7.h"

namespace kelvane {

void level7::declareClips() {
  // What simply opens.
  places({
      {"jtyguj_1662", "hgfjhcopy_1519", 2, "object1"},  // the settee
      {"hty_1663", "BlueCabinetCopy", 2, "object2"},    // the blue cabinet
      {"PaintStand", "PaintStandCopy", 2, "object3"},   // the paint stand
      {"jtuj_1685", "dfssgfd_1547", 2, "object5"},      // the tiled cabinet
      {"kjyuik_1703", "gfdhg_1639", 2, "object6"},      // the flower cupboard
      {"ytuj_1688", "gfsdg_1551", 2, "object9"},        // the black box
      {"jtugik_1711", "gdfhdhg_1645", 2, "object10"},   // the beehive
      {"juji_1702", "gdfghdf_1633", 2, "object11"},     // the stained-glass cupboard
      {"kyuk_1740", "hfghfd_1615", 2, "object12"},      // the niche behind the grille
  });
  button("jtyguj_1662", {.name = "pillow", .sets = ph1, .shows = 2});

  // The parcel on the easel, and its copy.
  steps("jtuu_1683", {.frames = through(2, 5), .ms = 300, .blocks = true});
  reveal("jtuu_1683", {.frame = 5, .offers = "object4"});
  viewCopy("gdfsgd_1545", {.frame = 5, .mirrors = "object4"});

  // The black box's screws.
  for (const std::string_view screw : {"uykik_1689", "_7i8_1690", "kyo_1691", "kiyu_1692"})
    steps(screw, {.frames = through(2, 4), .ms = 300, .blocks = true});

  // The key turns in the trellis; then, seen whole, it stands open on the palm house.
  steps("ju_1700",
        {.frames = through(2, 5), .ms = 300, .blocks = true, .lingerMs = 300, .leadsTo = "s13"});
  button("yrttk_1697", {.frame = 6, .name = "sec_bg", .leadsTo = "s1"});

  // The birdhouse and its copy.
  steps("juik_1709", {.frames = through(2, 6), .ms = 300, .blocks = true});
  reveal("juik_1709", {.frame = 6, .offers = "object7"});
  viewCopy("gfdhgf_1630", {.frame = 6, .mirrors = "object7"});

  // The stained glass.
  steps("juyki_1733", {.frames = through(2, 4), .ms = 300, .blocks = true});
  button("juyki_1733", {.frame = 4, .name = "zoomclues", .leadsTo = "s24"});

  // The winch takes the chain once it has its cogwheel.
  clipScript("bgfhbn_1737", 2, [this](Clip& winch) {
    useSpot(winch.child("hitobj11"),
            {.item = Chain, .sets = use11, .sends = {"chainfix", 3}, .advert = true});
  });
  steps("bgfhbn_1737", {.frames = through(3, 7),
                        .ms = 300,
                        .blocks = true,
                        .lingerMs = 300,
                        .freesAtEnd = true,
                        .leadsTo = "s28"});

  // The sketchbook, the drawing and the plan in their panels.
  button("kiuokl_1598", {.name = "clues", .sets = ph2, .shows = 2});
  button("loup_1601", {.name = "wayclues", .sets = ph3, .shows = 2});
  button("luilo_1604", {.name = "ways", .sets = ph5, .shows = 2});

  // The casket in its panel; frame 2 holds puzzlegcount.
  button("kyil_1607", {.name = "clickbox", .sets = ph6, .shows = 2});
  reveal("kyil_1607", {.frame = 3, .offers = "object13"});

  // The garden door, like the trellis.
  steps("iyk_1744",
        {.frames = through(2, 5), .ms = 300, .blocks = true, .lingerMs = 300, .leadsTo = "s30"});
  exitClip("uytuj_1742", 6);
}

}  // namespace kelvane
