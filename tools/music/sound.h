#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace kelvane::music {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// The left and the right channel, equally long, with full scale at 1.
using Sound = std::array<std::vector<float>, kChannels>;

// The gain per sample that makes a sound fall by 60 dB in `seconds`.
inline double fadePerSample(double seconds) {
  return std::pow(0.001, 1 / (seconds * kSampleRate));
}

}  // namespace kelvane::music
