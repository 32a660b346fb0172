#pragma once

namespace kelvane {

class Mainclass;

/// Fills and wires the language chooser of the title: the box `combobox` and the list `langbox`.
void startfunloc(Mainclass& shell);

}  // namespace kelvane
