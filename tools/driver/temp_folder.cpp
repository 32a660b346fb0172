/*
 * Makes a folder with a unique name, reads and writes files below it, and deletes the whole tree
 * on destruction.
 */
#include "tools/driver/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kelvane {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "kelvane-XXXXXX";
  // The call replaces the X's in the string's own buffer, so the name is real only afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& text) const {
  std::filesystem::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << text;
}

std::string TempFolder::read(const std::string& name) const {
  std::ostringstream text;
  text << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace kelvane
