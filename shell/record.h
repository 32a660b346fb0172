#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "stage/host.h"

namespace kelvane {

/// A named store of the host. Its file may have been edited or damaged, so a value of the wrong
/// type or out of range reads as absent.
class Record {
 public:
  static constexpr int largest = std::numeric_limits<int>::max();

  Record(Host& host, std::string name);

  std::optional<int> number(std::string_view key, int least, int most = largest) const;
  std::optional<std::string> text(std::string_view key) const;

  void set(const std::string& key, int value) { values_[key] = static_cast<double>(value); }
  void set(const std::string& key, std::string_view value) { values_[key] = std::string(value); }
  void flush() { host_.flushStore(name_, values_); }

 private:
  template <class T>
  const T* find(std::string_view key) const;

  Host& host_;
  std::string name_;
  StoredValues values_;
};

}  // namespace kelvane
