/*
 * Keeps only the alpha of a picture, blurs it and writes it back in place as premultiplied white.
 * The glow ends at the image's edges, so room for it has to be there already.
 */
#include "host/render/halo.h"

#include <algorithm>
#include <vector>

namespace kelvane {
namespace {

/// A box blur of each row, written out as a column, so that two passes blur both ways.
std::vector<int> blurAcross(const std::vector<int>& from, int width, int height, int reach) {
  std::vector<int> to(from.size());
  for (int y = 0; y < height; ++y) {
    const int* line = &from[y * width];
    int sum = 0;
    // Starts early to fill the sum; pixels past the edges count as 0. With reach 1, the row 0 255
    // 0 becomes 85 85 85.
    for (int x = -reach; x < width; ++x) {
      if (x + reach < width) sum += line[x + reach];
      if (x - reach > 0) sum -= line[x - reach - 1];
      if (x >= 0) to[x * height + y] = sum / (2 * reach + 1);
    }
  }
  return to;
}

}  // namespace

void turnIntoHalo(const Image& image, double radius) {
  const int width = image.width();
  const int height = image.height();
  std::vector<int> alpha;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) alpha.push_back(static_cast<int>(image.row(y)[x] >> 24));
  }
  const int reach = std::max(1, static_cast<int>(radius / 2));
  // Each round spreads by reach, so for a radius of 10 two rounds of 5 cover it.
  for (int round = 0; round < 2; ++round) {
    alpha = blurAcross(blurAcross(alpha, width, height, reach), height, width, reach);
  }
  constexpr int strength = 3;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // All four bytes get one value: 40 becomes 120, written as 0x78787878.
      image.row(y)[x] = 0x01010101u * std::min(255, alpha[y * width + x] * strength);
    }
  }
}

}  // namespace kelvane
