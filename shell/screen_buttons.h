#pragma once

namespace kelvane {

class Mainclass;

// The buttons that several screens share.

/// Wires `Rate_mc`, and labels it in the current language.
void setUpRateButton(Mainclass& shell);
void setUpMoreButton(Mainclass& shell);

}  // namespace kelvane
