#pragma once

namespace kelvane {

class Mainclass;

/// The screen "playPage".
void enterTitle(Mainclass& shell);

}  // namespace kelvane
