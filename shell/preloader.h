#pragma once

#include "stage/clip.h"

namespace kelvane {

/// Counts to 100, one step a tick and never ahead of the loading, and a second later plays the
/// shell on to the title.
void enterPreloader(Clip& shell);

}  // namespace kelvane
