/*
 * Writes out repeated elements as plain copies, so that later steps meet ordinary SVG. expand()
 * works from the innermost repeat outwards, and writeCopies() puts filled-in clones before the
 * template and then deletes it. A placeholder that an inner repeat doesn't know stays as it is for
 * an outer one, so checkFilled() can run only once the whole tree is expanded.
 */
#include "tools/artwork/repeat.h"

#include <optional>

#include "tools/artwork/values.h"

namespace kelvane::artwork {
namespace {

/// What one copy puts in place of {n}, {n+2}, {n-1}, {v} and {v1}, {v2}...
struct Copy {
  std::string counter;
  std::string valueName;
  int number;
  std::string value;

  std::optional<std::string> meaningOf(std::string_view word) const {
    if (word == counter) return std::to_string(number);
    if (word == valueName) return value;
    if (word.starts_with(counter + '+')) {
      // The plus is cut off because std::from_chars, which readNumber() rests on, refuses one;
      // below, the minus stays on as the sign. In copy 3, {n+2} gives 5 and {n-1} gives 2.
      return format(number + readNumber(word.substr(counter.size() + 1)));
    }
    if (word.starts_with(counter + '-')) {
      return format(number + readNumber(word.substr(counter.size())));
    }
    if (word.size() == valueName.size() + 1 && word.starts_with(valueName) &&
        std::isdigit(word.back())) {
      const std::vector<std::string> parts = split(value, ",");
      // {v1} is the first part. {v0} wraps round to a huge index and so stays unfilled.
      const size_t index = word.back() - '1';
      if (index < parts.size()) return parts[index];
    }
    return std::nullopt;  // perhaps an outer repeat's
  }

  std::string fill(std::string text) const {
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
      const size_t length = text.find('}', open) - open;
      if (const auto meaning = meaningOf(text.substr(open + 1, length - 1))) {
        text.replace(open, length + 1, *meaning);
      }
    }
    return text;
  }

  void fill(Node node) const {
    if (node.type() == pugi::node_pcdata) node.set_value(fill(node.value()).c_str());
    for (pugi::xml_attribute attribute : node.attributes()) {
      attribute = fill(attribute.value()).c_str();
    }
    for (const Node child : node.children()) fill(child);
  }
};

void writeCopies(Node node) {
  const std::string_view each = valueOf(node, "data-each");
  std::vector<std::string> values = split(each, each.find(';') != each.npos ? ";" : " \t\n");
  if (values.empty()) values.resize(static_cast<size_t>(readNumber(valueOf(node, "data-repeat"))));
  const std::string as(valueOf(node, "data-as"));
  const Matrix step = readTransform(valueOf(node, "data-step"));
  const Matrix rowStep = readTransform(valueOf(node, "data-row-step"));
  const int columns = node.attribute("data-columns").as_int();
  // Taken off the template before it is cloned, or the copies would carry them too.
  for (const char* spent :
       {"data-each", "data-repeat", "data-as", "data-step", "data-row-step", "data-columns"}) {
    node.remove_attribute(spent);
  }

  // With data-columns 3, copies 1 to 3 get no offset, one step and two steps. Copy 4 starts the
  // next row at one rowStep, with the steps counted afresh.
  Matrix row;
  Matrix offset;
  int number = 0;
  for (const std::string& value : values) {
    const Node copy = node.parent().insert_copy_before(node, node);
    Copy{as.empty() ? "n" : as, as + 'v', ++number, value}.fill(copy);
    if (offset != Matrix{}) {
      set(copy, "transform", format(offset) + std::string(valueOf(copy, "transform")));
    }
    if (columns > 0 && number % columns == 0) {
      offset = row = row * rowStep;
    } else {
      offset = offset * step;
    }
  }
  node.parent().remove_child(node);
}

void expand(Node node) {
  // elementsOf() returns a list of its own, so writeCopies() can add and remove siblings during
  // this loop.
  for (const Node child : elementsOf(node)) expand(child);
  if (has(node, "data-repeat") || has(node, "data-each")) at(node, [&] { writeCopies(node); });
}

void checkFilled(Node node) {
  std::string all = node.child_value();
  for (const pugi::xml_attribute attribute : node.attributes()) all += attribute.value();
  if (const size_t open = all.find('{'); open != all.npos) {
    throw Error(node, "no repeat fills in " + all.substr(open, all.find('}', open) - open + 1));
  }
  for (const Node child : elementsOf(node)) checkFilled(child);
}

}  // namespace

void expandRepeats(Node root) {
  expand(root);
  checkFilled(root);
}

}  // namespace kelvane::artwork
