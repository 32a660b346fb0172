/*
 * Reads attribute texts into numbers, boxes, matrices and lists with one value for each frame, and
 * writes numbers and matrices back as text. Nearly everything rests on split() and readNumbers();
 * betweenKeys() adds the timing that keys and fades share. Text that can't be read throws
 * std::invalid_argument, which at() turns into an Error with a place.
 */
#include "tools/artwork/values.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace kelvane::artwork {
namespace {

[[noreturn]] void refuse(std::string_view text, std::string_view why) {
  throw std::invalid_argument('"' + std::string(text) + "\" " + std::string(why));
}

struct Step {
  std::string name;
  std::vector<double> numbers;
};

std::vector<Step> readSteps(std::string_view text) {
  std::vector<Step> steps;
  // "translate(10 5) rotate(30)" splits into "translate(10 5" and "rotate(30", and each of these
  // into a name and its numbers. An empty text has no steps and ends up as the identity.
  for (const std::string& call : split(text, ")")) {
    const std::vector<std::string> halves = split(call, "(");
    if (halves.size() != 2) refuse(text, "is not a transform");
    // Taking the last word drops a comma between two calls: ",scale" gives "scale".
    steps.push_back({split(halves[0], ", ").back(), readNumbers(halves[1])});
  }
  return steps;
}

Matrix matrixOf(const Step& step) {
  // readNumbers() never returns an empty list, so n[0] and n.back() exist. For scale(2), both are
  // the same number and the scaling is even.
  const auto& [name, n] = step;
  if (name == "translate" && n.size() <= 2)
    return Matrix::translation(n[0], n.size() > 1 ? n[1] : 0);
  if (name == "scale" && n.size() <= 2) return Matrix::scaling(n[0], n.back());
  if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
  if (name == "rotate" && n.size() == 3) {
    // Read from the right: the centre moves to the origin, the turn happens, and the centre moves
    // back.
    return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) *
           Matrix::translation(-n[1], -n[2]);
  }
  if (name == "skewX" && n.size() == 1) return {1, 0, std::tan(n[0] * radiansPerDegree), 1, 0, 0};
  if (name == "skewY" && n.size() == 1) return {1, std::tan(n[0] * radiansPerDegree), 0, 1, 0, 0};
  if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
  refuse(name, "with these numbers is not a transform");
}

int readFrame(std::string_view text, int frameCount) {
  const double frame = readNumber(text);
  // The last test refuses fractions such as 2.5, and also NaN, which passes the first two.
  if (frame < 1 || frame > frameCount || frame != std::floor(frame)) {
    throw std::invalid_argument("frame " + std::string(text) + " is out of range 1-" +
                                std::to_string(frameCount));
  }
  return static_cast<int>(frame);
}

/// Calls `blend(before, after, share)` for each frame, with the texts of the keys around it.
template <class Blend>
auto betweenKeys(std::string_view text, int frameCount, Blend blend) {
  std::map<int, std::string> keys;
  for (const std::string& key : split(text, ";")) {
    const std::vector<std::string> halves = split(key, ":");
    if (halves.size() != 2) refuse(key, "is not of the form frame: value");
    // If two keys name the same frame, the later one wins.
    keys[readFrame(halves[0], frameCount)] = halves[1];
  }
  if (keys.empty()) refuse(text, "has no keys");
  std::vector<decltype(blend("", "", 0))> values;
  for (int frame = 1; frame <= frameCount; ++frame) {
    // With keys on 1 and 5, frame 3 lies between them and gets the share 2 / 4 = 0.5. On a key,
    // before the first and after the last, both iterators meet on one key, the span is 0 and the
    // key's value holds.
    auto after = keys.lower_bound(frame);
    auto before = after;
    if (after == keys.end()) {
      before = --after;
    } else if (after->first > frame && after != keys.begin()) {
      --before;
    }
    const int span = after->first - before->first;
    values.push_back(
        blend(before->second, after->second, span ? double(frame - before->first) / span : 0));
  }
  return values;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  constexpr std::string_view blanks = " \t\n";
  std::vector<std::string> parts;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view part = text.substr(0, end);
    // Parts are trimmed and blank ones dropped, so "a; ;b" split at ";" gives just a and b.
    if (const size_t first = part.find_first_not_of(blanks); first != std::string_view::npos) {
      parts.emplace_back(part.substr(first, part.find_last_not_of(blanks) - first + 1));
    }
    // The last part has no separator behind it, so the step is cut to what is left.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return parts;
}

std::vector<double> readNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& word : split(text, ", \t\n")) {
    // SVG lets numbers run together, as in "10-20".
    for (const char *at = word.data(), *end = at + word.size(); at != end;) {
      // The new element is filled in place. Success means at least one character was read, so the
      // loop moves on. A leading plus is refused.
      const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
      if (error != std::errc()) refuse(text, "is not a list of numbers");
      at = next;
    }
  }
  if (numbers.empty()) refuse(text, "holds no number");
  return numbers;
}

double readNumber(std::string_view text) {
  const std::vector<double> numbers = readNumbers(text);
  if (numbers.size() != 1) refuse(text, "is not one number");
  return numbers[0];
}

Rect readRect(std::string_view text) {
  const std::vector<double> n = readNumbers(text);
  if (n.size() != 4) refuse(text, "is not of the form x y width height");
  return {n[0], n[1], n[2], n[3]};
}

Matrix readTransform(std::string_view text) {
  Matrix all;
  for (const Step& step : readSteps(text)) all = all * matrixOf(step);
  return all;
}

std::vector<bool> readFrames(std::string_view text, int frameCount) {
  std::vector<bool> frames(frameCount);
  for (const std::string& range : split(text, ", ")) {
    const size_t dash = range.find('-');
    // With 8 frames, "1-3, 6-" turns on 1, 2, 3, 6, 7 and 8. Blanks around the dash aren't
    // allowed, because the split would tear the range apart.
    const int first = readFrame(range.substr(0, dash), frameCount);
    int last = first;
    if (dash != std::string::npos) {
      last = range.back() == '-' ? frameCount : readFrame(range.substr(dash + 1), frameCount);
    }
    if (last < first) refuse(range, "runs backwards");
    std::fill(frames.begin() + first - 1, frames.begin() + last, true);
  }
  return frames;
}

std::vector<Matrix> readKeys(std::string_view text, int frameCount, bool smooth) {
  return betweenKeys(text, frameCount, [&](std::string_view a, std::string_view b, double share) {
    // Slow at both ends: a share of 0.25 becomes 0.15625, while 0.5 stays 0.5.
    if (smooth) share = share * share * (3 - 2 * share);
    std::vector<Step> from = readSteps(a);
    const std::vector<Step> to = readSteps(b);
    const auto alike = [](const Step& x, const Step& y) {
      return x.name == y.name && x.numbers.size() == y.numbers.size();
    };
    // Numbers are blended step by step, so both keys need the same names and counts;
    // "translate(5)" doesn't go with "translate(5 0)".
    if (!std::equal(from.begin(), from.end(), to.begin(), to.end(), alike)) {
      refuse(b, "is not written like the key before it");
    }
    Matrix all;
    for (size_t i = 0; i < from.size(); ++i) {
      for (size_t k = 0; k < from[i].numbers.size(); ++k) {
        // Blending the numbers and not the matrices keeps a turn a turn: halfway from rotate(0) to
        // rotate(180) is rotate(90), where averaged matrices would collapse to nothing.
        from[i].numbers[k] = std::lerp(from[i].numbers[k], to[i].numbers[k], share);
      }
      all = all * matrixOf(from[i]);
    }
    return all;
  });
}

std::vector<double> readFade(std::string_view text, int frameCount) {
  return betweenKeys(text, frameCount, [](std::string_view a, std::string_view b, double share) {
    return std::lerp(readNumber(a), readNumber(b), share);
  });
}

bool isHandedDown(std::string_view attribute) {
  // The prefixes take in relatives such as fill-opacity and stroke-width. Plain opacity isn't
  // among them.
  return attribute.starts_with("fill") || attribute.starts_with("stroke") || attribute == "color" ||
         attribute == "paint-order";
}

std::string format(double number) {
  char text[32];
  // Rounding dust, such as the 6e-17 that a quarter turn leaves, is written as 0. Whole numbers
  // come out without a decimal point, so a repeat's {n+1} reads "4".
  std::snprintf(text, sizeof text, "%.7g", std::abs(number) < 1e-9 ? 0 : number);
  return text;
}

std::string format(const Matrix& m) {
  // The order is that of SVG's matrix(), so readTransform() can read the result back.
  return "matrix(" + format(m.a) + ' ' + format(m.b) + ' ' + format(m.c) + ' ' + format(m.d) + ' ' +
         format(m.e) + ' ' + format(m.f) + ')';
}

}  // namespace kelvane::artwork
