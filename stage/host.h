#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kelvane {

/// What a named store holds. Values of any other type than these two read as absent.
using StoredValues = std::map<std::string, std::variant<double, std::string>, std::less<>>;

/// Every link and advert identifier by its key; the empty text where one is unset.
using Settings = std::map<std::string, std::string, std::less<>>;

struct LoadProgress {
  std::int64_t loaded = 1;
  std::int64_t total = 1;
};

/// All that the game asks of the machine it runs on. Time and input come the other way, through
/// Stage; pictures leave as a DisplayList.
class Host {
 public:
  virtual ~Host() = default;

  virtual void trace(std::string_view line) = 0;
  /// Uniform in [0, 1).
  virtual double random() = 0;

  /// A store that is missing or unreadable is empty.
  virtual StoredValues loadStore(std::string_view name) = 0;
  /// The host reports a failure itself; the game goes on either way.
  virtual void flushStore(std::string_view name, const StoredValues& values) = 0;
  virtual const Settings& settings() const = 0;

  /// Loops the background track from its beginning, in place of a copy that already plays.
  virtual void playMusic() = 0;
  virtual void stopAllSounds() = 0;

  virtual void openLink(std::string_view url) = 0;
  virtual void keepAwake() = 0;
  virtual void exit() = 0;

  /// The content is part of the program, so by default all of it is there from the start.
  virtual LoadProgress loadProgress() const { return {}; }
  /// "ARM", "x86" or another family's name.
  virtual std::string processor() const = 0;
};

}  // namespace kelvane
