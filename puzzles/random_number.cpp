#include "puzzles/random_number.h"

#include <cmath>
#include <cstdint>

namespace kelvane::randomNumber {

std::vector<int> generateRandom(Host& host, int low, int high) {
  std::vector<int> pool;
  // Counted in a wider type, so that a range that ends at the largest int ends.
  for (std::int64_t value = low; value <= high; ++value) pool.push_back(static_cast<int>(value));
  std::vector<int> order;
  while (!pool.empty()) {
    const auto drawn =
        pool.begin() + std::lround(host.random() * static_cast<double>(pool.size() - 1));
    order.push_back(*drawn);
    pool.erase(drawn);
  }
  return order;
}

}  // namespace kelvane::randomNumber
