/*
 * Fills text fields with captions in the current language. Each row of the table ties a clip class
 * to a caption key; bindCaptions hooks the lookup to the frames of the clips of that class, and
 * getLanguage runs the same lookup directly on clips that are already standing. The text comes
 * from the shell's languages, so a new choice has to be stored there before getLanguage is called.
 */
#include "shell/captions.h"

#include "shell/mainclass.h"

namespace kelvane {
namespace {

struct Caption {
  std::string_view className;
  /// Without the "IDS_TR_" before it and the "=" after it.
  std::string_view key;
  /// For a caption of two frames, the key of the second.
  std::string_view secondKey = {};
  /// The number of the room last played ends the key.
  bool ofRoom = false;
};

// Each class has one row. The handlers bound below keep references to these rows, which is sound
// as the table has static storage.
constexpr Caption captions[] = {
    {"Symbol168_2561", "PLAY"},
    {"drryutfi_2562", "Title"},
    {"Symbol21copy7_8", "ARE_YOU_SURE"},
    {"Symbol22copy6_9", "YES"},
    {"Symbol23copy7_10", "NO"},
    {"FXDGB_2929", "OPTION"},
    {"Symbol16copy9_2934", "MENU"},
    {"Symbol17copy8_2935", "WALKTHROUGH"},
    {"Symbol5copy_2936", "LEVEL_SELECT"},
    {"Symbol25copy7_2937", "SOUND_OFF", "SOUND_ON"},
    {"NCXH_2924", "LEVEL_SELECT"},
    {"NGD_2988", "MORE_GAMES"},
    {.className = "rtretert_2938", .key = "LEVELCOM_", .ofRoom = true},
    {"hlhjl_2939", "LEVEL_SCORE"},
    {"dfdsf_2982", "NEXT"},
    {"NCXGFB_2979", "GAME_SCORE"},
    {"NCXHF_2978", "OVER_ALL_SCORE"},
    {"NCXHF_2981", "OVER_ALL_TIME"},
    {"CXGH_2980", "CONGRATULATION"},
    {"gyfikoj_2989", "REPLAY"},
    {"hrh_2783", "STAGE_1"},
    {"lil_2813", "STAGE_2"},
    {"utuj_2817", "STAGE_3"},
    {"hrtyh_2821", "STAGE_4"},
    {"_7u5_2825", "STAGE_5"},
    {"u6t_2829", "STAGE_6"},
    {"rt_2833", "STAGE_7"},
    {"yy_2837", "STAGE_8"},
    {"utu_2842", "STAGE_9"},
    {"kicopy5_2846", "STAGE_10"},
    {"iuo_2850", "STAGE_11"},
    {"iyi_2854", "STAGE_12"},
    {"rty_2859", "STAGE_13"},
    {"luil_2906", "STAGE_14"},
    {"juyicopy_2910", "STAGE_15"},
    {"i7i_2914", "STAGE_16"},
    {"kui_2918", "STAGE_17"},
    {"ycopy_2834", "1_LEVEL"},
    {"juycopy2_2838", "2_LEVEL"},
    {"hrt_2907", "3_LEVEL"},
    {"ikcopy_2847", "5_LEVEL"},
    {"Timeline_2814", "7_LEVEL"},
    {"fre_2843", "9_LEVEL"},
};

/// The caption's lookup.
void hdd(const Mainclass& shell, Clip& clip, const Caption& caption) {
  // For Symbol25copy7_2937, frame 1 gives "IDS_TR_SOUND_OFF" and any other frame
  // "IDS_TR_SOUND_ON".
  std::string key = "IDS_TR_" + std::string(clip.frame() == 1 ? caption.key : caption.secondKey);
  // With shell.lev at 3, "IDS_TR_LEVELCOM_" becomes "IDS_TR_LEVELCOM_3".
  if (caption.ofRoom) key += std::to_string(shell.lev);
  // The lookup compares beginnings of lines, so the '=' is needed: without it "IDS_TR_STAGE_1"
  // would also fit the line of "IDS_TR_STAGE_10".
  clip.field("txt").setText(shell.languages.text(key + '='));
}

}  // namespace

void bindCaptions(Mainclass& shell) {
  for (const Caption& caption : captions) {
    shell.bindClass(caption.className, [&shell, &caption](Clip& clip) {
      const auto lookUpSoon = [&] { clip.after(0, [&] { hdd(shell, clip, caption); }); };
      clip.onFrame(1, lookUpSoon);
      // A row without a second key gets no handler here, or its frame 2 would look up the bare
      // "IDS_TR_=".
      if (!caption.secondKey.empty()) clip.onFrame(2, lookUpSoon);
    });
  }
}

void getLanguage(Mainclass& shell) {
  for (const char* path : {"play_btn", "title1", "gamesClose_mc.aru", "gamesClose_mc.yes_btn",
                           "gamesClose_mc.no_btn"}) {
    Clip& clip = shell.child(path);
    // The row is found by the clip's class, not by its path; a clip whose class has no row keeps
    // its text.
    for (const Caption& caption : captions) {
      if (caption.className == clip.className()) hdd(shell, clip, caption);
    }
  }
}

}  // namespace kelvane
