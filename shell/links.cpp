/*
 * Looks links up in the host's settings and opens them. An absent setting and an empty one both
 * count as unset: the control is dimmed when wired, and a press leaves just a trace.
 */
#include "shell/links.h"

namespace kelvane {

std::string_view settingOf(Host& host, std::string_view key) {
  const Settings& settings = host.settings();
  // An empty value is returned without a fault; only an absent key is traced as one.
  if (const auto found = settings.find(key); found != settings.end()) return found->second;
  host.trace("fault: there is no setting " + std::string(key));
  return {};
}

void Links::open(std::string_view key) const {
  const std::string url(settingOf(host_, key));
  if (url.empty()) {
    host_.trace("link: " + std::string(key) + " is not set");
    return;
  }
  host_.trace("link: open " + url);
  host_.openLink(url);
}

void Links::dimIfUnset(Object& control, std::string_view key) const {
  if (settingOf(host_, key).empty()) control.setAlpha(0.55);
}

void Links::wire(Object& control, std::string_view handlerName, const std::string& key,
                 On event) const {
  dimIfUnset(control, key);
  // The key is copied, as the handler runs long after the caller's string may be gone.
  const auto openIt = [this, key] { open(key); };
  control.wire(handlerName, openIt, event);
}

}  // namespace kelvane
