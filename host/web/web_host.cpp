/*
 * Carries the game's calls over to a JavaScript object by method name, turning stores to and from
 * text on the way. Random numbers are drawn on this side, and the page supplies only their seed.
 */
#include "host/web/web_host.h"

#include <cmath>
#include <utility>

#include "host/common/json_files.h"

namespace kelvane {

WebHost::WebHost(emscripten::val platform)
    : platform_(std::move(platform)),
      settings_(defaultSettings()),
      chance_(platform_.call<unsigned>("seed")) {}

void WebHost::trace(std::string_view line) {
  platform_.call<void>(line.starts_with("fault:") ? "fault" : "trace", std::string(line));
}

double WebHost::random() {
  // The generator gives 32 bits, so the result runs from 0 up to but not including 1: a draw of
  // 2147483648 gives 0.5.
  return std::ldexp(chance_(), -32);
}

StoredValues WebHost::loadStore(std::string_view name) {
  const auto text = platform_.call<std::string>("load", std::string(name));
  if (auto values = decodeStore(text)) return std::move(*values);
  // The next flush would write over it.
  if (!text.empty()) platform_.call<void>("save", std::string(name) + ".unreadable", text);
  return {};
}

void WebHost::flushStore(std::string_view name, const StoredValues& values) {
  platform_.call<void>("save", std::string(name), encodeStore(values));
}

void WebHost::openLink(std::string_view url) {
  if (isWebLink(url)) platform_.call<void>("openLink", std::string(url));
}

}  // namespace kelvane
