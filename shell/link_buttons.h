#pragma once

#include "shell/links.h"
#include "stage/clip.h"

namespace kelvane {

/// Binds the classes of the buttons that each open one store page.
void bindLinkButtons(Clip& root, const Links& links);

}  // namespace kelvane
