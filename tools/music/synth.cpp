/*
 * Adds the sine partials of each note to a buffer that grows as needed, then runs the reverb,
 * folds what lies past the score's end onto the start and scales the result. The order matters:
 * the echo's tail must be there before the fold, and the final peak is known only after it.
 */
#include "tools/music/synth.h"

#include <algorithm>
#include <cstddef>
#include <numbers>
#include <span>

#include "tools/music/reverb.h"

namespace kelvane::music {
namespace {

using std::numbers::pi;

constexpr double kPeakDecibels = -9;

// How much sooner high partials die away; this makes a struck note mellow as it rings.
constexpr double kPartialDamping = 0.8;

std::size_t toFrames(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Pitch 69 is the A of 440 Hz, and 12 steps double the frequency. Fractions are allowed because
// detuning needs them.
double toHertz(double pitch) {
  return 440 * std::exp2((pitch - 69) / 12);
}

std::vector<double> makeEnvelope(const Instrument& instrument, const Note& note) {
  const std::size_t held = toFrames(note.length);
  std::vector<double> envelope(held + toFrames(instrument.release), 1);
  const std::size_t attack = toFrames(instrument.attack);
  for (std::size_t i = 0; i < std::min(attack, envelope.size()); ++i) {
    envelope[i] = (1 - std::cos(pi * static_cast<double>(i) / static_cast<double>(attack))) / 2;
  }
  const double fade = fadePerSample(instrument.release);
  double gain = 1;
  // Multiplies instead of overwriting, so an attack longer than the held part goes on rising
  // beneath the release without a jump.
  for (std::size_t i = held; i < envelope.size(); ++i) {
    gain *= fade;
    envelope[i] *= gain;
  }
  return envelope;
}

// A two-pole resonator gives a fading sine wave far more cheaply than sin() and exp() would.
void addSine(double hertz, double level, double fade, std::span<const double> envelope,
             std::span<float> out) {
  // It would fold back as an unrelated pitch.
  if (hertz >= kSampleRate / 2.0) return;
  const double angle = 2 * pi * hertz / kSampleRate;
  const double currentWeight = 2 * fade * std::cos(angle);
  const double previousWeight = fade * fade;
  // The value that level * fade^n * sin(n * angle) has at n = -1. With 0 as the current value, the
  // recurrence then yields that very series, and the note starts at zero without a click.
  double previous = -level * std::sin(angle) / fade;
  double current = 0;
  for (std::size_t i = 0; i < envelope.size(); ++i) {
    out[i] += static_cast<float>(current * envelope[i]);
    const double next = currentWeight * current - previousWeight * previous;
    previous = current;
    current = next;
  }
}

void addNote(const Instrument& instrument, const Note& note, Sound& sound) {
  const std::vector<double> envelope = makeEnvelope(instrument, note);
  const std::size_t start = toFrames(note.start);
  // Runs from 0 at the far left to pi / 2 at the far right. In the centre both channels get about
  // 0.707, so the power stays the same wherever the instrument is placed.
  const double panAngle = (instrument.pan + 1) * pi / 4;
  for (int channel = 0; channel < kChannels; ++channel) {
    std::vector<float>& samples = sound[channel];
    samples.resize(std::max(samples.size(), start + envelope.size()));
    const bool left = channel == 0;
    const double hertz = toHertz(note.pitch + (left ? -1 : 1) * instrument.detune / 100);
    const double level =
        note.level * instrument.level * (left ? std::cos(panAngle) : std::sin(panAngle));
    for (const Partial& partial : instrument.partials) {
      // With a decay of 6 seconds, a partial of ratio 4 takes only about 2. A decay of 0 gives a
      // fade of 1 below, which sustains.
      const double decay = instrument.decay / std::pow(partial.ratio, kPartialDamping);
      addSine(hertz * partial.ratio, level * partial.level, decay > 0 ? fadePerSample(decay) : 1,
              envelope, std::span(samples).subspan(start));
    }
  }
}

// Notes and reverb are linear, so adding the overhang to the start gives exactly what would be
// heard if the score were played over and over.
void wrapRound(std::size_t frames, Sound& sound) {
  for (auto& samples : sound) {
    // The remainder lets an overhang longer than the loop go round several times: with 100 frames,
    // sample 250 lands on 50.
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
  }
}

void normalise(Sound& sound) {
  float peak = 0;
  for (const auto& samples : sound) {
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
  }
  // Silence has no peak to divide by.
  if (peak == 0) return;
  const auto gain = static_cast<float>(std::pow(10, kPeakDecibels / 20) / peak);
  for (auto& samples : sound) {
    for (float& sample : samples) sample *= gain;
  }
}

}  // namespace

Sound renderLoop(const Score& score) {
  Sound sound;
  for (const Note& note : score.notes) addNote(score.instruments.at(note.instrument), note, sound);
  addReverb(score.reverb, sound);
  wrapRound(toFrames(score.seconds), sound);
  normalise(sound);
  return sound;
}

}  // namespace kelvane::music
