// Clips that the workshop has no place for. They stand in "z19", which no other view leads to.

#include "rooms/room5/level5.h"

namespace kelvane {

void level5::declareSpares() {
  // A second star cabinet, with a small door that holds its things itself.
  reveal("jydjcopy3_140", {.frame = 2, .offers = "thing20"});
  button("Symbol35copy3_368", {.name = "s7hit", .shows = 2});
  reveal("Symbol35copy3_368", {.frame = 2, .offers = "thing14", .sets = open3});
  reveal("Symbol35copy3_368", {.frame = 2, .offers = "thing3"});
  clipScript("dfcd_151", 1, [this](Clip&) { open34.set(); });

  // Holders of item pictures.
  viewCopy("Symbol3copy31_2793", {.frame = 2, .mirrors = "stobj1"});
  viewCopy("Symbol3copy31_2793", {.frame = 2, .mirrors = "stobj2"});
  viewCopy("Symbol6copy19_2809", {.frame = 2, .mirrors = "stobj5"});
  viewCopy("dgdgdg_2799", {.frame = 3, .mirrors = "stobj6"});
  viewCopy("Symbol8copy14_2802", {.frame = 3, .mirrors = "stobj8"});
  clipScript("Symbol8copy14_2802", 3, [this](Clip& holder) {
    if (a17) holder.child("stobj8").gotoAndStop(2);
  });
  viewCopy("Symbol1copy36_2788", {.frame = 2, .mirrors = "stobj12"});
  viewCopy("Symbol2copy32_2791", {.frame = 2, .mirrors = "stobj13"});
  viewCopy("Symbol5copy32_2797", {.frame = 2, .mirrors = "stobj16"});
  viewCopy("Symbol1copy37_2805", {.frame = 3, .mirrors = "stobj17"});
  clipScript("Symbol1copy37_2805", 3, [this](Clip& holder) {
    Clip& spot = holder.child("der_hit");
    spot.wire("hide", [&spot] { spot.hide(); });
    hotspot(spot, "z19").hiddenOnce(taken(VioletGem));
  });
}

}  // namespace kelvane
