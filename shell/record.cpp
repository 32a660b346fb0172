/*
 * Reads a host store into memory once and checks each value as it is asked for; changes stay in
 * memory until flush.
 */
#include "shell/record.h"

#include <cmath>
#include <utility>

namespace kelvane {

Record::Record(Host& host, std::string name)
    : host_(host), name_(std::move(name)), values_(host.loadStore(name_)) {}

template <class T>
const T* Record::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

std::optional<int> Record::number(std::string_view key, int least, int most) const {
  const auto* value = find<double>(key);
  // Fractions and NaN fail the comparison with floor, and infinities the range, so the cast below
  // always fits an int.
  if (!value || *value != std::floor(*value) || *value < least || *value > most) return {};
  return static_cast<int>(*value);
}

std::optional<std::string> Record::text(std::string_view key) const {
  const auto* value = find<std::string>(key);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace kelvane
