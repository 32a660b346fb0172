#pragma once

#include <vector>

#include "stage/host.h"

/// The game's only use of chance.
namespace kelvane::randomNumber {

/// Each of `low` to `high` once, in random order. Of what is left, the least and the greatest are
/// drawn half as often as the others.
std::vector<int> generateRandom(Host& host, int low, int high);

/// The elements in random order, without the empty first entry of a table that counts from 1.
template <class T>
std::vector<T> randomize(Host& host, const std::vector<T>& elements) {
  const int first = !elements.empty() && elements.front() == T{} ? 1 : 0;
  std::vector<T> shuffled;
  for (const int i : generateRandom(host, first, static_cast<int>(elements.size()) - 1)) {
    shuffled.push_back(elements[i]);
  }
  return shuffled;
}

}  // namespace kelvane::randomNumber
