// The two locks that take several things: three small keys, which share a slot, and four inlays.

#include "rooms/room6/level6.h"

namespace kelvane {

void level6::hideKeyIn(std::string_view className, std::vector<std::string_view> copies, int frame,
                       std::string_view name, Flag taken) {
  const auto addfun1 = [this] {
    countKeys(+1);
    // The count reaches 3 only with all three keys in hand, since the keyholes need `ggvar` first.
    // The flag outlasts the falling count, so the second and third keyholes still work.
    if (ggcout == 3) ggvar.set();
  };
  reveal(className, {.frame = frame, .offers = name, .as = {SmallKeys, taken, addfun1}});
  for (const std::string_view copy : copies)
    viewCopy(copy, {.frame = frame, .mirrors = name, .taken = taken});
}

void level6::countKeys(int change) {
  ggcout += change;
  bar().showCount(SmallKeys, "key_txt", ggcout);
  // Keyholes keep the item on use, so the shared slot is cleared here: spending runs 3, 2, 1, 0.
  if (ggcout == 0) bar().remove(SmallKeys);
}

void level6::wireKeyhole(std::string_view spot, std::string_view hole, Flag turned) {
  const auto spendKey = [this] {
    countKeys(-1);
    // Counts on `turned` being set before this runs; otherwise the third key would leave the safe
    // shut.
    if (!safeIsOpen()) return;
    Clip& safe = child("locker");
    const auto swingOpen = [this, &safe] {
      safe.gotoAndStop(2);
      // The last key was still turning, and has gone with the door.
      release(safe);
    };
    earn(
        safe, 600, [this] { shell().interAdFun(); }, swingOpen);
  };
  useSpot(spot, {.item = SmallKeys,
                 .needs = ggvar,
                 .sets = turned,
                 .keepsItem = true,
                 .sends = {hole, 2},
                 .then = spendKey})
      .hiddenOnce(turned);
}

void level6::wireCasket(Clip& casket) {
  for (const Hollow& hollow : hollows_) {
    // `hollow` refers to an element of the member array, not a loop copy, so the handler can hold
    // it after the loop ends.
    const auto setInlay = [this, &casket, &hollow] {
      casket.child(hollow.picture).gotoAndStop(2);
      if (!casketIsOpen()) return;
      earn(
          casket, 300, [this] { shell().interAdFun(); }, [&casket] { casket.gotoAndStop(3); });
    };
    useSpot(casket.child(hollow.spot),
            {.item = hollow.inlay, .sets = hollow.filled, .then = setInlay});
  }
}

void level6::showCasketOnIcon() {
  Clip& icon = bar().icon(Casket);
  // The pictures are set one by one only while a hollow is empty: with two filled, two go to frame
  // 2.
  if (casketIsOpen()) return icon.gotoAndStop(3);
  for (const Hollow& hollow : hollows_) {
    if (hollow.filled) icon.child(hollow.picture).gotoAndStop(2);
  }
}

}  // namespace kelvane
