/*
 * Turns embedded artwork into SVG documents and answers lookups by frame, label, path and name.
 * The data is constant and nothing is cached, so each call works from its arguments and the tables
 * alone.
 */
#include "stage/artwork.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "stage/path.h"

namespace kelvane::art {

std::size_t Piece::textSize() const {
  std::size_t bytes = svg.size();
  for (const std::string_view* definition : definitions) bytes += definition->size();
  return bytes;
}

std::string Piece::document(const Matrix& view, int width, int height) const {
  // A close-up holds the whole room, and reading SVG costs more than painting it.
  const Rect picture = Rect{0, 0, double(width), double(height)}.grown(1);
  // An undivided piece is treated as one stretch with an empty box, which is always drawn.
  const Stretch whole{svg.size(), {}, definitions};
  std::string body;
  std::vector<const std::string_view*> needed;
  std::size_t start = 0;
  for (const Stretch& stretch : stretches.empty() ? std::span(&whole, 1) : stretches) {
    // The box is compared in picture pixels: at scale 2, one from x = 100 to 150 lands at 200 to
    // 300 and is left out of a picture 180 wide.
    if (stretch.box.empty() || view.map(stretch.box).intersects(picture)) {
      body += svg.substr(start, stretch.length);
      for (const std::string_view* definition : stretch.definitions) {
        // Stretches can share a definition, which must appear once in the document; comparing
        // addresses is enough to tell.
        if (std::find(needed.begin(), needed.end(), definition) == needed.end())
          needed.push_back(definition);
      }
    }
    // Skipped stretches count too, since each one's place follows from the lengths before it.
    start += stretch.length;
  }

  char opening[256];
  std::snprintf(opening, sizeof opening,
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs>)", width,
                height);
  std::string text = opening;
  for (const std::string_view* definition : needed) text += *definition;
  std::snprintf(opening, sizeof opening,
                R"x(</defs><g transform="matrix(%.7g %.7g %.7g %.7g %.7g %.7g)">)x", view.a, view.b,
                view.c, view.d, view.e, view.f);
  return text.append(opening).append(body).append("</g></svg>");
}

bool Placement::isOn(int frame) const {
  // Both ends of a range belong to it.
  return std::any_of(frames.begin(), frames.end(), [frame](const FrameRange& range) {
    return frame >= range.first && frame <= range.last;
  });
}

const Pose& Placement::poseOn(int frame) const {
  // Needs at least one pose. With three poses from frame 5 on, frame 2 takes the first, frame 6
  // the second and frame 20 the last.
  return poses[std::clamp(frame - firstPose, 0, static_cast<int>(poses.size()) - 1)];
}

int Symbol::frameOf(std::string_view label) const {
  for (const Label& each : labels) {
    if (each.name == label) return each.frame;
  }
  // Frames count from 1, so 0 can't be mistaken for one.
  return 0;
}

bool Symbol::everHolds(std::string_view path) const {
  // Takes the first name off `path` and leaves the rest for the next level: "ratePrompt.rateNow"
  // leaves "rateNow".
  const std::string_view name = takeName(path);
  return std::any_of(placements.begin(), placements.end(), [&](const Placement& child) {
    // Several placements may bear the same name, so a dead end in one doesn't end the search.
    return child.name == name && (path.empty() || (child.symbol && child.symbol->everHolds(path)));
  });
}

const Symbol* Book::find(std::string_view idOrClass) const {
  for (const Symbol* symbol : symbols) {
    // The first match in the book's order wins, whether by id or by class name.
    if (symbol->id == idOrClass || symbol->className == idOrClass) return symbol;
  }
  return nullptr;
}

}  // namespace kelvane::art
