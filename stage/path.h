#pragma once

#include <string_view>

namespace kelvane {

/// Removes the first name from a path of names joined by dots, and returns it.
inline std::string_view takeName(std::string_view& path) {
  const auto dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  path.remove_prefix(dot == std::string_view::npos ? path.size() : dot + 1);
  return name;
}

}  // namespace kelvane
