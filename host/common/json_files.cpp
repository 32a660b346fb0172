#include "host/common/json_files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/content.h"

namespace kelvane {
namespace {

using nlohmann::json;

Settings parseSettings(std::string_view text) {
  json object;
  try {
    object = json::parse(text, nullptr, true, /*ignore_comments=*/true);
  } catch (const json::parse_error& error) {
    // The parser's own message would quote the text, which may be an identifier.
    const auto end = text.begin() + std::min(error.byte, text.size());
    const auto line = std::count(text.begin(), end == text.begin() ? end : end - 1, '\n') + 1;
    throw std::invalid_argument("line " + std::to_string(line) + " is not valid JSON");
  } catch (const json::out_of_range&) {
    throw std::invalid_argument("it holds a number that is too large");
  }
  if (!object.is_object()) throw std::invalid_argument("it is not a JSON object");
  Settings settings;
  for (const auto& [key, value] : object.items()) {
    if (!value.is_string()) throw std::invalid_argument('"' + key + "\" is not a text");
    settings[key] = value.get<std::string>();
  }
  return settings;
}

}  // namespace

std::string encodeStore(const StoredValues& values) {
  json object = json::object();
  for (const auto& [key, value] : values) {
    const double* number = std::get_if<double>(&value);
    if (!number) {
      object[key] = std::get<std::string>(value);
    } else if (std::abs(*number) < 1e15 && *number == std::floor(*number)) {
      object[key] = static_cast<std::int64_t>(*number);
    } else {
      object[key] = *number;
    }
  }
  return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

std::optional<StoredValues> decodeStore(std::string_view text) {
  const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;
  StoredValues values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_number()) values[key] = value.get<double>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

Settings defaultSettings() {
  return parseSettings(content::file("settings.json"));
}

Settings readSettings(std::string_view overrides) {
  Settings settings = defaultSettings();
  for (auto& [key, value] : parseSettings(overrides)) {
    if (!settings.contains(key)) throw std::invalid_argument("there is no setting \"" + key + '"');
    if (key.starts_with("link.") && !value.empty() && !isWebLink(value)) {
      throw std::invalid_argument('"' + key + "\" is not an http or https address");
    }
    settings[key] = std::move(value);
  }
  return settings;
}

bool isWebLink(std::string_view url) {
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(),
                      [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace kelvane
