#pragma once

namespace kelvane {

class Mainclass;

/// Binds the caption classes: clips that look the text of their field `txt` up when they are built.
void bindCaptions(Mainclass& shell);

/// Rewrites the captions that follow a choice of language at once: those of the title and of the
/// quit dialog. All others are built anew before they are next seen.
void getLanguage(Mainclass& shell);

}  // namespace kelvane
