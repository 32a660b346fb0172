#pragma once

#include <string_view>

#include "shell/record.h"

namespace kelvane {

struct Language {
  /// As the chooser shows it.
  std::string_view name;
  /// The label of its frame in the flag picture.
  std::string_view flag;
  /// The name of its file in content/languages.
  std::string_view code;
};

inline constexpr int languageCount = 33;

/// `index` counts from 1.
const Language& languageAt(int index);

/// The text of the first line of `table` that begins with `captionKey`, such as "IDS_TR_YES=";
/// empty if there is none.
std::string_view lookUp(std::string_view table, std::string_view captionKey);

/// The language that the player has chosen.
class Languages {
 public:
  explicit Languages(Record& record);

  /// The current language's index.
  int strloc() const { return strloc_; }
  std::string_view text(std::string_view captionKey) const;
  /// Makes it the current language, and stores the choice.
  void loadcook(int index, int flagFrame);

 private:
  Record& record_;
  int strloc_;
};

}  // namespace kelvane
