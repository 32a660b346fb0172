/*
 * Keeps stores and settings as JSON files in one folder. A store is written to a side file, synced
 * and renamed over the old one. A store that can't be read is renamed out of the way on loading,
 * so that a later save doesn't overwrite it; if even that fails, its path is kept in stuck_ and
 * saving refuses it. A faulty settings file stays where it is, and the defaults are used.
 */
#include "host/files/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "host/common/json_files.h"

namespace kelvane {
namespace {

namespace fs = std::filesystem;

/// Far more than any file of ours.
constexpr std::uintmax_t largestFile = 1 << 20;

// Doesn't follow a link, so a dangling one still counts as there.
bool isThere(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

std::optional<std::string> readSmallFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // Checked before the buffer is allocated; exactly 1048576 bytes still pass.
  if (error || size > largestFile) return std::nullopt;
  std::string text(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text)))
    return std::nullopt;
  return text;
}

/// Leaves the reason of a failure in errno.
bool writeSynced(const fs::path& file, std::string_view text) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return false;
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    // A write may take only part of the text or be interrupted; both go round again with what is
    // left.
    if (written < 0 && errno != EINTR) break;
    if (written > 0) text.remove_prefix(written);
  }
  const bool synced = text.empty() && fsync(descriptor) == 0;
  // The close stands first in the test so that it runs even after a failure.
  return close(descriptor) == 0 && synced;
}

void syncFolder(const fs::path& folder) {
  if (const int descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

}  // namespace

fs::path DataFolder::standardPath() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return fs::path(data) / "kelvane";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kelvane";
}

fs::path DataFolder::fileOf(std::string_view name) const {
  return path_ / (std::string(name) + ".json");
}

StoredValues DataFolder::load(std::string_view name) {
  const fs::path file = fileOf(name);
  if (!isThere(file)) return {};
  if (const auto text = readSmallFile(file)) {
    if (auto values = decodeStore(*text)) return std::move(*values);
  }
  setAside(file);
  return {};
}

void DataFolder::setAside(const fs::path& file) {
  fs::path aside = file.string() + ".unreadable";
  // The names tried end in .unreadable, .unreadable-2, .unreadable-3 and so on, since rename could
  // replace an existing file.
  for (int i = 2; isThere(aside); ++i) aside = file.string() + ".unreadable-" + std::to_string(i);
  std::error_code error;
  fs::rename(file, aside, error);
  errors_ << "kelvane: " << file.string() << " can't be read; ";
  if (error) {
    stuck_.insert(file);
    errors_ << "it is left as it is, and the game starts fresh.\n";
  } else {
    errors_ << "it is now " << aside.filename().string() << ", and the game starts fresh.\n";
  }
}

void DataFolder::save(std::string_view name, const StoredValues& values) {
  const fs::path file = fileOf(name);
  if (stuck_.contains(file)) {
    errors_ << "kelvane: " << file.string()
            << " was not written: an unreadable file is in the way.\n";
    return;
  }
  const fs::path fresh = file.string() + ".new";
  std::error_code ignored;
  // A failure here shows when the side file can't be opened, and is reported then.
  fs::create_directories(path_, ignored);
  if (writeSynced(fresh, encodeStore(values)) && std::rename(fresh.c_str(), file.c_str()) == 0) {
    // The file's own sync doesn't cover its name; this asks for the rename to reach the disk too.
    syncFolder(path_);
    return;
  }
  // Taken first, because the output and unlink can change errno.
  const char* reason = std::strerror(errno);
  errors_ << "kelvane: " << file.string() << " was not written: " << reason << ".\n";
  unlink(fresh.c_str());
}

Settings DataFolder::settings() {
  const fs::path file = fileOf("settings");
  if (!isThere(file)) return defaultSettings();
  try {
    const auto text = readSmallFile(file);
    if (!text) throw std::invalid_argument("it can't be read, or is too large");
    return readSettings(*text);
  } catch (const std::invalid_argument& mistake) {
    errors_ << "kelvane: " << file.string() << ": " << mistake.what() << "; using the defaults.\n";
    return defaultSettings();
  }
}

}  // namespace kelvane
