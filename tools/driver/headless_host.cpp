/*
 * Gives a stage a host that keeps its trace in memory and draws its chance from a given seed.
 * Values are stored only with a data folder; without one, loading gives nothing and saving does
 * nothing.
 */
#include "tools/driver/headless_host.h"

#include <cmath>

#include "host/common/json_files.h"
#include "host/common/processor.h"

namespace kelvane {

HeadlessHost::HeadlessHost(unsigned seed, const std::filesystem::path& dataFolder) : chance_(seed) {
  if (!dataFolder.empty()) data_.emplace(dataFolder);
  settings_ = data_ ? data_->settings() : defaultSettings();
}

void HeadlessHost::trace(std::string_view line) {
  log_.emplace_back(line);
  if (line.starts_with("fault:")) faults_.emplace_back(line);
  if (watcher_) watcher_(line);
}

double HeadlessHost::random() {
  // Divides by 2 to the 32nd: 2147483648 gives 0.5, and a 32-bit number stays below 1.
  return std::ldexp(chance_(), -32);
}

StoredValues HeadlessHost::loadStore(std::string_view name) {
  return data_ ? data_->load(name) : StoredValues{};
}

void HeadlessHost::flushStore(std::string_view name, const StoredValues& values) {
  if (data_) data_->save(name, values);
}

std::string HeadlessHost::processor() const {
  return processorFamily;
}

}  // namespace kelvane
