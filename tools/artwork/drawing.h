#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "stage/artwork.h"
#include "tools/artwork/source.h"

namespace kelvane::artwork {

/// Presentation attributes by name.
using Style = std::map<std::string, std::string>;

/// Plain SVG text and the ids that it refers to.
struct Drawing {
  std::string svg;
  std::set<std::string> references;

  /// One of the elements that `svg` is a row of.
  struct Element {
    size_t length;
    std::set<std::string> references;
    /// Its text before `matrix` placed it; empty for what can't be measured alone.
    std::string unplaced;
    Matrix matrix;
  };
  std::vector<Element> elements;
};

/// Writes plain drawing out as SVG that any renderer reads, and makes measured pieces of it.
class Draughtsman {
 public:
  explicit Draughtsman(const Source& source) : source_(source) {}

  /// Large groups are drawn whole: less data, for a host that reads each piece once anyway.
  void keepGroupsWhole() { opensGroups_ = false; }

  /// Adds `node`, less its own transform and opacity if `bare`, as it looks under `matrix` and
  /// `style`.
  void draw(Node node, bool bare, const Matrix& matrix, const Style& style, Drawing& drawing);
  /// Cuts the drawing off at `crop`, also when it is turned.
  void clip(Drawing& drawing, const Rect& crop);
  /// Null if it draws nothing. Equal drawings share a piece.
  const art::Piece* finish(const Drawing& drawing, std::optional<Rect> crop, Node blame);

 private:
  struct Definition {
    Drawing drawing;
    std::string_view text;
  };

  /// Draws a large group as its children, each an element of its own, unless it is painted as a
  /// layer. False if it has to be drawn whole.
  bool drawApart(Node node, const Style& attributes, const Matrix& matrix, const Style& style,
                 Drawing& drawing);
  void write(Node node, Style attributes, Drawing& drawing);
  std::string clipPathFor(const Rect& crop, Drawing& drawing);
  const Definition& definitionOf(const std::string& id);
  void gather(const std::set<std::string>& ids, std::vector<const std::string_view*>& all);
  std::span<const std::string_view* const> definitionsFor(const std::set<std::string>& ids);
  art::Stretch stretchOf(const Drawing::Element& element);

  const Source& source_;
  bool opensGroups_ = true;
  std::map<std::string, Definition> definitions_;
  std::map<std::string, std::string> clipIds_;
  std::map<std::pair<std::string, std::string>, art::Piece> pieces_;
  std::map<std::set<std::string>, std::vector<const std::string_view*>> definitionLists_;
  std::deque<std::vector<art::Stretch>> stretchLists_;
  /// By unplaced text: the same furniture is in many views.
  std::map<std::string, Rect> elementBoxes_;
};

}  // namespace kelvane::artwork
