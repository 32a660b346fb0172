#include "tools/music/reverb.h"

#include <cstddef>

namespace kelvane::music {
namespace {

// Primes, so that the echoes of different lines do not pile up on the same samples.
constexpr std::array<std::size_t, 12> kDelays = {887,  1109, 1327, 1559, 1801, 2053,
                                                 2333, 2617, 2927, 3259, 3613, 4001};

// The share of each new sample that a line's low-pass lets through; walls swallow treble first.
constexpr double kBrightness = 0.6;

// After one and a half reverb times the tail is 90 dB down and can be cut unheard.
constexpr double kTailFactor = 1.5;

class DelayLine {
 public:
  DelayLine(std::size_t delay, double seconds)
      : samples_(delay), gain_(std::pow(fadePerSample(seconds), static_cast<double>(delay))) {}

  double output() const { return output_; }

  void push(double sample) {
    samples_[position_] = sample;
    if (++position_ == samples_.size()) position_ = 0;
    output_ += kBrightness * (gain_ * samples_[position_] - output_);
  }

 private:
  std::vector<double> samples_;
  double gain_;
  std::size_t position_ = 0;
  double output_ = 0;
};

}  // namespace

// A feedback delay network. Its Householder feedback spreads each line over all the others without
// adding energy, so the lines' own gains alone set the reverb time.
void addReverb(const Reverb& reverb, Sound& sound) {
  if (reverb.level == 0) return;
  std::vector<DelayLine> lines;
  for (std::size_t delay : kDelays) lines.emplace_back(delay, reverb.seconds);
  const std::size_t frames =
      sound[0].size() + static_cast<std::size_t>(kTailFactor * reverb.seconds * kSampleRate);
  for (auto& channel : sound) channel.resize(frames);

  const double wetGain = reverb.level / std::sqrt(kDelays.size());
  for (std::size_t frame = 0; frame < frames; ++frame) {
    std::array<double, kChannels> wet{};
    for (std::size_t i = 0; i < lines.size(); ++i) wet[i % kChannels] += lines[i].output();
    const double feedback = (wet[0] + wet[1]) * 2 / kDelays.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      lines[i].push(sound[i % kChannels][frame] + lines[i].output() - feedback);
    }
    for (int channel = 0; channel < kChannels; ++channel) {
      sound[channel][frame] += static_cast<float>(wetGain * wet[channel]);
    }
  }
}

}  // namespace kelvane::music
