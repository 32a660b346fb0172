#pragma once

namespace kelvane {

class Mainclass;

/// Slides the panel in over the room, whose clock stands still until it is closed.
void openOptionsPanel(Mainclass& shell);

}  // namespace kelvane
