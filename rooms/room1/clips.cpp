#include "rooms/room1/level1.h"

namespace kelvane {

void level1::declareClips() {
  // The locker, and the boat hook that slides it open.
  clipScript("rtjrjcopy_967", 2, [](Clip& locker) { locker.child("stick").gotoAndStop(2); });
  steps("tjrjrt_969", {.frames = through(2, 27), .ms = 50, .hidesBack = true, .sets = a1});

  // The cupboard: doors, shutter, inner cupboard, tiles, postcard.
  steps("rtyertyerty_956", {.frames = {2, 3}, .ms = 200, .sets = a2});
  clipScript("rtyertyerty_956", 3, [this](Clip& cupboard) {
    useSpot(cupboard.child("handle_hit"),
            {.item = Crank, .sets = b3, .sends = {"cuboard1_mc", 4}, .advert = true});
  });
  clipScript("rtyertyerty_956", 4, [this](Clip&) { a3.set(); });
  button("rtyertyerty_956", {.frame = 4, .name = "key_hit", .leadsTo = "z5"});
  button("rtyertyerty_956", {.frame = 6, .name = "phit", .leadsTo = "z6"});
  button("rtyertyerty_956", {.frame = 7, .name = "numhit1", .leadsTo = "z7"});

  // The inner cupboard from close by: door, curtain, tiles, postcard.
  steps("tktyk_995", {.frames = {2, 3}, .ms = 200, .hidesBack = true, .sets = a4});
  button("tktyk_995", {.frame = 3, .name = "pzHit", .sets = a5, .shows = 4});
  button("tktyk_995", {.frame = 4, .name = "pzHit1", .leadsTo = "z6"});
  button("tktyk_995", {.frame = 5, .name = "nmHit", .leadsTo = "z7"});

  // The pail, seen from above.
  clipScript("dfgsdftrtytyghfhdfghcopy_982", 1, [this](Clip& bucket) { wireBucket(bucket); });

  // The sailor's box.
  button("rtjrtjcopy_1006", {.frame = 2, .name = "pzkeyhit", .leadsTo = "z10"});

  // The door.
  steps("eytryertyertycopy_1019",
        {.frames = {2}, .blocks = true, .hidesBack = true, .lingerMs = 200, .leadsTo = "z13"});
}

}  // namespace kelvane
