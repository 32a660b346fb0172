#pragma once

#include <string>
#include <string_view>

#include "stage/host.h"
#include "stage/object.h"

namespace kelvane {

/// The setting's value; empty if it is unset. A key that the settings lack is a fault.
std::string_view settingOf(Host& host, std::string_view key);

/// The pages outside the game, each known by its key in the settings.
class Links {
 public:
  explicit Links(Host& host) : host_(host) {}

  /// An unset link opens nothing.
  void open(std::string_view key) const;
  void dimIfUnset(Object& control, std::string_view key) const;
  /// Makes `control` open the link.
  void wire(Object& control, std::string_view handlerName, const std::string& key,
            On event = On::Click) const;

 private:
  Host& host_;
};

}  // namespace kelvane
