#pragma once

#include <filesystem>
#include <iostream>
#include <set>
#include <string_view>

#include "stage/host.h"

namespace kelvane {

/// The folder of the stores and the player's settings. Nothing that goes wrong in it stops the
/// game: it is told to `errors`.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path path, std::ostream& errors = std::cerr)
      : path_(std::move(path)), errors_(errors) {}

  /// $XDG_DATA_HOME/kelvane, or else ~/.local/share/kelvane.
  static std::filesystem::path standardPath();

  /// A file that can't be read is set aside, and the store starts empty.
  StoredValues load(std::string_view name);
  /// A kill at any moment leaves the old file or the new one.
  void save(std::string_view name, const StoredValues& values);
  Settings settings();

 private:
  std::filesystem::path fileOf(std::string_view name) const;
  void setAside(const std::filesystem::path& file);

  std::filesystem::path path_;
  std::ostream& errors_;
  /// Unreadable files that could not be set aside either; they are never written over.
  std::set<std::filesystem::path> stuck_;
};

}  // namespace kelvane
