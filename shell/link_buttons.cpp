/*
 * Binds each button class in a fixed table to the setting that holds its link, so that a button of
 * that class is wired through Links when its binding runs.
 */
#include "shell/link_buttons.h"

namespace kelvane {
namespace {

struct LinkButton {
  const char* className;
  const char* setting;
};

constexpr LinkButton linkButtons[] = {
    {"_5y46_2912", "link.button1"},    {"brth_2839", "link.button2"},
    {"ft_2908", "link.button3"},       {"gre_2815", "link.button4"},
    {"hjki_2856", "link.button5"},     {"hrtyfh_2780", "link.button6"},
    {"htyucopy_2784", "link.button7"}, {"jtugkj_2844", "link.button8"},
    {"jutij_2861", "link.button9"},    {"jyui_2835", "link.button10"},
    {"kykcopy_2827", "link.button11"}, {"o89o_2831", "link.button12"},
    {"tryy_2819", "link.button13"},    {"jh_2823", "link.button14"},
    {"tyuuj_2848", "link.button15"},   {"y6ru_2852", "link.button16"},
    {"yr6y_2916", "link.store"},
};

}  // namespace

void bindLinkButtons(Clip& root, const Links& links) {
  for (const LinkButton& row : linkButtons) {
    // The handler keeps references to `links` and to the row: the table is static, but `links`
    // must outlive the bound classes.
    root.bindClass(row.className,
                   [&links, &row](Clip& button) { links.wire(button, "decorefun", row.setting); });
  }
}

}  // namespace kelvane
