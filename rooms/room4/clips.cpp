#include "puzzles/toggle_keypads.h"
#include "rooms/room4/level4.h"

namespace kelvane {

void level4::declareClips() {
  const auto setsOnFrame2 = [this](std::string_view className, Flag flag) {
    clipScript(className, 2, [flag](Clip&) { flag.set(); });
  };

  // The wastebasket; the red box, its copy and its button.
  viewCopy("vxcvnxcvcopy_635", {.frame = 2, .mirrors = "thing8"});
  setsOnFrame2("jvbxcvmcx_628", open2);
  reveal("jvbxcvmcx_628", {.frame = 3, .offers = "thing1", .sets = open4});
  viewCopy("RedBoxCopy", {.frame = 3, .mirrors = "thing1"});
  setsOnFrame2("jvbxcvmcx_736", open3);

  // The safe, the key cabinet and the filing cabinet's drawer, each with its copy.
  clipScript("vcnvxcvvcv_640", 2, [this](Clip&) { freefn(); });
  reveal("vcnvxcvvcv_640", {.frame = 2, .offers = "thing5", .sets = open5});
  viewCopy("SafeCopy", {.frame = 2, .mirrors = "thing5"});
  reveal("eqefr_812", {.frame = 2, .offers = "thing2"});
  viewCopy("vxmcnvmxcv_668", {.frame = 2, .mirrors = "thing2"});
  reveal("vbxvnxmvncvcopy2_724", {.frame = 2, .offers = "thing3", .sets = open11});
  viewCopy("DrawerCopy", {.frame = 2, .mirrors = "thing3"});

  // The four chips that are turned over.
  const auto chip = [this](std::string_view className, std::string_view spot, Flag turned) {
    button(className, {.name = spot, .sets = turned, .shows = 3});
    clipScript(className, 3, [this](Clip&) { callfun2(); });
  };
  chip("jvxcmvvncvc_842", "c1hit", open6);
  chip("BXNBMCVBNCVB_838", "c2hit", open7);
  chip("VJXCVXMNVMCV_840", "c3hit", open8);
  chip("vjxcmvnxcm_844", "c4hit", open9);

  // The winch; the monitors' cable; the tumbler and its copy; the keypad case's copy.
  setsOnFrame2("vjx_715", open12);
  setsOnFrame2("_32433s_801", open13);
  reveal("vbnxvmxvc_782", {.frame = 2, .offers = "thing9", .sets = open14});
  viewCopy("wfrqwr_805", {.frame = 2, .mirrors = "thing9"});
  viewCopy("ghdgf_671", {.frame = 2, .mirrors = "thing6"});

  // The panels of the kit and the pen.
  button("klui_767", {.name = "g4hit", .shows = 2});
  reveal("klui_767", {.frame = 2, .offers = "thing4", .sets = open19});
  button("jyu_770", {.name = "hity1", .shows = 2});
  reveal("jyu_770", {.frame = 2, .offers = "thing10", .sets = open20});
}

void level4::declareDoorControls() {
  // The scanner takes the fingerprint, opens the pen's hatch, and sweeps.
  steps("sgfe4ygdf_891",
        {.frames = {2, 3}, .ms = 200, .sets = open16, .then = [this] { callfun(); }});
  clipScript("sgfe4ygdf_891", 3, [](Clip& scanner) { scanner.child("scan1").gotoAndStop(2); });
  steps("vnxcxccopy4_892", {.frames = through(2, 30), .hidesBack = true, .sets = open28});
  reveal("zmxvnxcccopy3_893", {.frame = 2, .offers = "thing7"});
  viewCopy("ewrwer_691", {.frame = 2, .mirrors = "thing7"});

  // The smoked glass slides off the eleven keys, which stay lit once they are solved.
  steps("hfdjnutiy6iju_877", {.frames = {2, 3}, .ms = 200, .sets = open18});
  for (const std::string_view liveOrCopy : {"hfdjnutiy6iju_877", "ghhhcopy_828"}) {
    clipScript(liveOrCopy, 3, [this](Clip& console) {
      if (!pr4) return;
      for (const int key : puzzles::puzz4Answer) console.child("wall.p", key).gotoAndStop(2);
    });
  }

  // The door's button.
  clipScript("vxcnxmnvc_906", 2, [this](Clip& push) {
    open15.set();
    push.child("jhit").setButton(true);
    if (!pr4) return;
    push.child("jhit").wire("jhitfn", [this, &push] {
      if (open12) push.gotoAndStop(3);
    });
  });
  clipScript("vxcnxmnvc_906", 3, [this](Clip&) {
    open21.set();
    showView("gamepg");
  });

  // The shutter rolls up, and the door behind it opens.
  steps("vzcxvxmnvc_710", {.frames = through(3, 9), .ms = 200, .lingerMs = 200, .then = [this] {
                             restore("scan.door_mc", {{open21, 2}});
                           }});
  exitClip("vxcvxmnvccopy2_722", 2);
}

}  // namespace kelvane
