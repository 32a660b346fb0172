/*
 * Turns JSON text into a flat list of notes with absolute times in seconds. The reader takes the
 * tempo and bar length first, then the instruments, then the sections, because each step uses what
 * the earlier ones stored. The score's running length is also the start time of the bar being
 * read. Mistakes are thrown from wherever they are found, and each enclosing level adds its place
 * to the message on the way out.
 */
#include "tools/music/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

namespace kelvane::music {
namespace {

using Json = nlohmann::json;

// Loose enough for a triplet written as 0.333.
constexpr double kBeatTolerance = 0.005;

template <typename... Parts>
[[noreturn]] void fail(const Parts&... parts) {
  std::ostringstream message;
  (message << ... << parts);
  throw ScoreError(message.str());
}

// Runs `read`, putting `place` in front of the message of any mistake that it finds.
template <typename Read>
auto within(const std::string& place, Read read) {
  // Places nest, so a wrong note reads like "song.json: section 2: bar 3: piano: 'H4' is not a
  // pitch". A JSON exception turns into a ScoreError at the innermost level, and the outer ones
  // then extend it like any other.
  try {
    return read();
  } catch (const ScoreError& error) {
    fail(place, ": ", error.what());
  } catch (const Json::exception& error) {
    fail(place, ": ", error.what());
  }
}

// A misspelt optional key would otherwise be ignored in silence.
void checkKeys(const Json& object, std::initializer_list<std::string_view> known) {
  if (!object.is_object()) fail("expected an object");
  for (const auto& item : object.items()) {
    if (std::ranges::find(known, item.key()) == known.end()) fail("unknown key '", item.key(), "'");
  }
}

const Json& member(const Json& object, const char* key) {
  // The const operator[] below needs a key that exists. A value that is not an object contains no
  // key, so it is reported here as well.
  if (!object.contains(key)) fail("'", key, "' is missing");
  return object[key];
}

const Json& list(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (!value.is_array() || value.empty()) fail("'", key, "' must be a list that is not empty");
  return value;
}

double inRange(const Json& value, const char* name, double low, double high) {
  // The type is tested first, since get() would throw a less helpful error on a string. Both
  // bounds are allowed values.
  if (!value.is_number() || value.get<double>() < low || value.get<double>() > high) {
    fail("'", name, "' must be a number from ", low, " to ", high, ", not ", value.dump());
  }
  return value.get<double>();
}

double number(const Json& object, const char* key, double low, double high) {
  return inRange(member(object, key), key, low, high);
}

double numberOr(double fallback, const Json& object, const char* key, double low, double high) {
  return object.contains(key) ? number(object, key, low, high) : fallback;
}

int parsePitch(const std::string& name) {
  static const std::regex kPitch("[A-G][#b]?[0-8]");
  if (!std::regex_match(name, kPitch)) fail("'", name, "' is not a pitch such as C4, F#5 or Bb2");
  // The letter's index in this string is its distance from C in semitones, with the spaces
  // standing for the black keys: C is 0, E 4, F 5 and B 11.
  const int semitone = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // C4 gives 12 * 5 + 0 = 60, F#5 gives 12 * 6 + 5 + 1 = 78 and Bb2 gives 12 * 3 + 11 - 1 = 46.
  return 12 * (name.back() - '0' + 1) + semitone + accidental;
}

double parseBeats(std::string_view text) {
  double beats = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that does not fit, so the end must be reached or "1.5x"
  // would pass. Empty text leaves the length at 0 and fails the second test, which is written as a
  // negation to refuse NaN too.
  if (std::from_chars(text.data(), end, beats).ptr != end || !(beats > 0)) {
    fail("'", text, "' is not a length in beats");
  }
  return beats;
}

Instrument parseInstrument(const Json& json) {
  checkKeys(json,
            {"partials", "level", "pan", "attack", "decay", "release", "detune", "step", "pedal"});
  // Attack and release have a floor because a sudden start or stop clicks.
  Instrument instrument{.partials = {},
                        .level = numberOr(1, json, "level", 0, 1),
                        .pan = numberOr(0, json, "pan", -1, 1),
                        .attack = numberOr(0.01, json, "attack", 0.001, 10),
                        .decay = numberOr(0, json, "decay", 0, 60),
                        .release = numberOr(0.5, json, "release", 0.01, 10),
                        .detune = numberOr(0, json, "detune", 0, 50)};
  for (const Json& pair : list(json, "partials")) {
    if (!pair.is_array() || pair.size() != 2) fail("a partial must be [ratio, level]");
    instrument.partials.push_back(
        {inRange(pair[0], "ratio", 0.25, 32), inRange(pair[1], "level", 0, 1)});
  }
  return instrument;
}

class ScoreReader {
 public:
  Score read(const Json& json) {
    checkKeys(json, {"title", "tempo", "beatsPerBar", "reverb", "instruments", "sections"});
    secondsPerBeat_ = 60 / number(json, "tempo", 20, 300);
    beatsPerBar_ = number(json, "beatsPerBar", 1, 16);
    // Without this entry the reverb level stays 0, and addReverb then leaves the sound alone.
    if (json.contains("reverb")) within("reverb", [&] { readReverb(json["reverb"]); });
    for (const auto& item : member(json, "instruments").items()) {
      within("instrument '" + item.key() + "'", [&] { readInstrument(item.key(), item.value()); });
    }
    int count = 0;
    for (const Json& section : list(json, "sections")) {
      within("section " + std::to_string(++count), [&] { readSection(section); });
    }
    if (score_.notes.empty()) fail("there are no notes");
    return score_;
  }

 private:
  // How one instrument's notes are written.
  struct Staff {
    std::size_t instrument;
    double step;
    bool pedal;
  };

  void readReverb(const Json& json) {
    checkKeys(json, {"seconds", "level"});
    score_.reverb = {number(json, "seconds", 0.1, 10), number(json, "level", 0, 1)};
  }

  void readInstrument(const std::string& name, const Json& json) {
    score_.instruments.push_back(parseInstrument(json));
    // The instrument was pushed just above, so its index is the last one. Notes refer to it by
    // that index, and only the reader needs the name.
    staves_[name] = {score_.instruments.size() - 1, numberOr(1, json, "step", 0.0625, 16),
                     json.value("pedal", false)};
  }

  void readSection(const Json& json) {
    checkKeys(json, {"name", "level", "bars"});
    const double level = numberOr(1, json, "level", 0, 1);
    int count = 0;
    for (const Json& bar : list(json, "bars")) {
      within("bar " + std::to_string(++count), [&] { readBar(bar, level); });
    }
  }

  void readBar(const Json& json, double level) {
    if (!json.is_object()) fail("expected an object");
    for (const auto& item : json.items()) {
      const auto staff = staves_.find(item.key());
      if (staff == staves_.end()) fail("unknown instrument '", item.key(), "'");
      within(item.key(), [&] { readNotes(item.value().get<std::string>(), staff->second, level); });
    }
    // Moves on only after every instrument of the bar has been read, since they all start
    // together. At tempo 120 a bar of 4 beats adds 4 * 0.5 = 2 seconds. An empty bar object adds
    // its time as well and so is silence.
    score_.seconds += beatsPerBar_ * secondsPerBeat_;
  }

  // In a bar of 4 beats with a step of 2, "A5:1.5 F#5:0.5 Bb4" starts its notes at beats 0, 1.5
  // and 2 and ends at 4.
  void readNotes(const std::string& text, const Staff& staff, double level) {
    std::istringstream words(text);
    double beat = 0;
    for (std::string word; words >> word;) {
      const std::size_t colon = word.find(':');
      const double beats = colon == word.npos ? staff.step : parseBeats(word.substr(colon + 1));
      const std::string chord = word.substr(0, colon);
      if (chord != "-") {
        // With the pedal, a note at beat 1 of 4 sounds for 3 beats, yet the next one still follows
        // after the written length.
        const double held = staff.pedal ? beatsPerBar_ - beat : beats;
        // The extra '+' makes an empty name at the end show up as a mistake.
        std::istringstream names(chord + '+');
        for (std::string name; std::getline(names, name, '+');) {
          score_.notes.push_back({.instrument = staff.instrument,
                                  .pitch = parsePitch(name),
                                  .start = score_.seconds + beat * secondsPerBeat_,
                                  .length = held * secondsPerBeat_,
                                  .level = level});
        }
      }
      beat += beats;
    }
    // Twelve triplet notes of 0.333 add up to 3.996, which still counts as a bar of 4.
    if (std::abs(beat - beatsPerBar_) > kBeatTolerance) {
      fail("the notes last ", beat, " beats, but a bar has ", beatsPerBar_);
    }
  }

  Score score_;
  std::map<std::string, Staff> staves_;
  double secondsPerBeat_ = 0;
  double beatsPerBar_ = 0;
};

Score parseNamed(const std::string& name, std::string_view text) {
  // Parsing happens inside the call, so a syntax error gets the name in front too.
  return within(name, [&] { return ScoreReader().read(Json::parse(text)); });
}

}  // namespace

Score parseScore(std::string_view text) {
  return parseNamed("score", text);
}

Score loadScore(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) fail("cannot read ", path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return parseNamed(path.string(), text.str());
}

}  // namespace kelvane::music
