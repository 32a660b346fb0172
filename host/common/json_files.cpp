/*
 * Turns JSON text into stores and settings, and stores back into text. Stores are read leniently:
 * an entry that is neither a number nor a text is dropped. Settings are read strictly: the first
 * mistake throws std::invalid_argument, with a message that doesn't quote the value. readSettings
 * starts from the built-in settings and lets an override replace one only after its checks.
 */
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
    // The byte is counted from 1 and is the last one read, so newlines are counted in the text
    // before it. For an opening brace, a newline and a stray "]", byte 3 is wrong, one newline
    // precedes it, and the line is 2.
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

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), isDigit);
}

/// The advert service's fixed prefix of 11 characters, 16 digits, a slash and 10 digits.
bool isAdUnit(std::string_view id) {
  const std::string_view prefix = id.substr(0, 11);
  // Checking the size first keeps the later substr and index within the text: 11 + 16 + 1 + 10 is
  // 38, with the slash at index 27.
  return id.size() == 38 &&
         std::all_of(prefix.begin(), prefix.end(), [](char c) { return c > ' ' && c < 0x7f; }) &&
         allDigits(id.substr(11, 16)) && id[27] == '/' && allDigits(id.substr(28));
}

/// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
bool isUuid(std::string_view key) {
  if (key.size() != 36) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    const bool hex = isDigit(key[i]) || (key[i] >= 'a' && key[i] <= 'f');
    if (hyphen ? key[i] != '-' : !hex) return false;
  }
  return true;
}

/// Why the value is wrong for its key, or nothing. An empty value is always right: it is unset.
/// The value itself is never told, since it may be an identifier.
std::optional<std::string> mistakeIn(const std::string& key, std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (key.starts_with("link.") && !isWebLink(value)) {
    return '"' + key + "\" is not an http or https address";
  }
  if ((key == "ads.bannerUnit" || key == "ads.interstitialUnit") && !isAdUnit(value)) {
    return '"' + key + "\" is not an ad unit: 11 characters, 16 digits, a slash and 10 digits";
  }
  if (key == "ads.publisherKey" && !isUuid(value)) {
    return '"' + key + "\" is not a UUID in lower case";
  }
  return std::nullopt;
}

}  // namespace

std::string encodeStore(const StoredValues& values) {
  json object = json::object();
  for (const auto& [key, value] : values) {
    const double* number = std::get_if<double>(&value);
    if (!number) {
      object[key] = std::get<std::string>(value);
    } else if (std::abs(*number) < 1e15 && *number == std::floor(*number)) {
      // 3.0 is written as 3. The size test has ruled out values that would overflow the integer,
      // and decodeStore reads both forms back as a double.
      object[key] = static_cast<std::int64_t>(*number);
    } else {
      object[key] = *number;
    }
  }
  // Bytes that are not UTF-8 become the replacement character; by default dump would throw on
  // them.
  return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

std::optional<StoredValues> decodeStore(std::string_view text) {
  // Without exceptions, broken text gives a discarded value, which is not an object either.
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
    // Looked up before the assignment below, which would otherwise add the unknown key.
    if (!settings.contains(key)) throw std::invalid_argument("there is no setting \"" + key + '"');
    if (const auto mistake = mistakeIn(key, value)) throw std::invalid_argument(*mistake);
    settings[key] = std::move(value);
  }
  return settings;
}

bool isWebLink(std::string_view url) {
  // The bytes are compared as unsigned char so that those from 0x80 up, as in UTF-8 text, pass; as
  // signed chars they would be negative and count as blanks.
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(),
                      [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace kelvane
