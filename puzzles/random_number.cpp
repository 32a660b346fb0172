#include "puzzles/random_number.h"

#include <cmath>

namespace kelvane::randomNumber {

std::vector<int> generateRandom(Host& host, int low, int high) {
  std::vector<int> pool;
  for (int value = low; value <= high; ++value) pool.push_back(value);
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
