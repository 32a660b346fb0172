#include "shell/preloader.h"

#include <cmath>

#include "stage/stage.h"

namespace kelvane {

void enterPreloader(Clip& shell) {
  // Each call of a handler is on a copy of it, so the counter is kept outside.
  const auto loadedval = std::make_shared<int>(0);
  shell.listen(On::Tick, "loadStep", [&shell, loadedval] {
    const LoadProgress bytes = shell.stage().host().loadProgress();
    const double txtPerct =
        std::round(100 * static_cast<double>(bytes.loaded) / static_cast<double>(bytes.total));
    if (txtPerct > *loadedval) ++*loadedval;
    if (*loadedval < 100) return;
    shell.unlisten(On::Tick, "loadStep");
    shell.after(1000, [&shell] { shell.gotoAndPlay(2); });
  });
}

}  // namespace kelvane
