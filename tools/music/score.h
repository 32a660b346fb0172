#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

// A score is a JSON file of instruments and of sections made of bars. A bar gives each instrument
// that plays in it a string of notes, which must fill the bar exactly:
//
//   "A5:1.5 F#5:0.5 Bb4"  pitches (C4 is middle C), with a length in beats after the colon;
//                         without one, a note lasts the instrument's "step"
//   "D4+F4:3"             a chord
//   "-:2"                 a rest
//
// An instrument with "pedal" holds every note to the end of its bar. A section's "level" scales
// its notes. The score's "title" and the sections' "name" are for the reader.
namespace kelvane::music {

struct Partial {
  double ratio = 1;  // To the note's frequency.
  double level = 1;
};

// Times are in seconds; decay and release are the time taken to fall by 60 dB.
struct Instrument {
  std::vector<Partial> partials;
  double level = 1;
  double pan = 0;  // From -1 (left) to 1 (right).
  double attack = 0;
  double decay = 0;  // 0 sustains for as long as the note is held.
  double release = 0;
  double detune = 0;  // Cents by which the left channel is flat and the right one sharp.
};

struct Note {
  std::size_t instrument = 0;  // Index into Score::instruments.
  int pitch = 0;               // MIDI note number.
  double start = 0;            // Seconds.
  double length = 0;           // Seconds until the release begins.
  double level = 1;
};

struct Reverb {
  double seconds = 0;  // Time taken to fall by 60 dB.
  double level = 0;
};

struct Score {
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  Reverb reverb;
  double seconds = 0;
};

// The message says where in the score the mistake is.
class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both throw ScoreError.
Score parseScore(std::string_view text);
Score loadScore(const std::filesystem::path& path);

}  // namespace kelvane::music
