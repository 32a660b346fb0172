#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "stage/host.h"

/// The stored form of stores and settings, the same for every host.
namespace kelvane {

std::string encodeStore(const StoredValues& values);
/// Nothing if the text is not a store at all.
std::optional<StoredValues> decodeStore(std::string_view text);

/// The built-in settings.
Settings defaultSettings();
/// The defaults with `overrides` laid over them. Throws std::invalid_argument, naming the mistake.
Settings readSettings(std::string_view overrides);

/// An http or https address with no blank or control character in it. No other link is opened.
bool isWebLink(std::string_view url);

}  // namespace kelvane
