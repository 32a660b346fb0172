#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "stage/display_list.h"

namespace kelvane {

/// Writes display lists as JSON for the page, which knows a piece of artwork by a number.
class PictureEncoder {
 public:
  /// An array of `{matrix, alpha, crop, box, halo}`, each with one of `piece`, `text` and `stroke`;
  /// a piece comes with the `bytes` of its SVG.
  std::string encode(const DisplayList& list);
  const art::Piece& piece(int number) const { return *pieces_.at(number); }

 private:
  int numberOf(const art::Piece* piece);

  std::vector<const art::Piece*> pieces_;
  std::unordered_map<const art::Piece*, int> numbers_;
};

}  // namespace kelvane
