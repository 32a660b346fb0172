/*
 * Loads the SVG files of the library and the book and enters their ids in one table. A file is
 * parsed, checked, rid of its repeats and then indexed, in that order. References are followed
 * only after both folders are in, so files may refer to one another whatever order they load in. A
 * mistake ends the load with an Error that begins with the place noted on the element.
 */
#include "tools/artwork/source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/artwork/repeat.h"

namespace kelvane::artwork {
namespace {

/// Where an element was written. Kept as an attribute so that a repeat's copies carry it too.
constexpr const char* origin = "data-origin";

// data-origin is listed because check() adds it before it looks through the attributes.
const std::set<std::string_view> knownAttributes = {
    "data-as",     "data-box",      "data-class",  "data-classes", "data-columns",
    "data-crop",   "data-each",     "data-ease",   "data-fade",    "data-frame",
    "data-frames", "data-hidden",   "data-keys",   "data-label",   "data-name",
    "data-omit",   "data-on",       "data-origin", "data-play",    "data-pointer",
    "data-repeat", "data-row-step", "data-step",   "data-still",   "data-zoom"};

struct File {
  std::string name;
  std::vector<ptrdiff_t> lineEnds;

  std::string placeOf(ptrdiff_t offset) const {
    const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin();
    return name + ':' + std::to_string(line + 1);
  }
};

void check(Node node, const File& file) {
  set(node, origin, file.placeOf(node.offset_debug()));
  if (is(node, "filter") || has(node, "filter") ||
      valueOf(node, "style").find("filter") != std::string_view::npos) {
    throw Error(node, "a filter is too slow to draw; use a gradient");
  }
  if (is(node, "image") || is(node, "style") || is(node, "script")) {
    throw Error(node, std::string("<") + node.name() + "> is not supported");
  }
  std::set<std::string_view> seen;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string name = attribute.name();
    // pugixml keeps doubled attributes, and a lookup by name would see just the first.
    if (!seen.insert(attribute.name()).second) throw Error(node, "doubled attribute " + name);
    if (name.starts_with("data-") && !knownAttributes.contains(name)) {
      throw Error(node, "unknown attribute " + name);
    }
  }
  for (const Node child : elementsOf(node)) check(child, file);
}

}  // namespace

Error::Error(Node where, const std::string& what)
    : runtime_error(std::string(valueOf(where, origin)) + ": error: " + what) {}

void set(Node node, const char* attribute, const std::string& value) {
  (has(node, attribute) ? node.attribute(attribute) : node.append_attribute(attribute)) =
      value.c_str();
}

std::string_view inherited(Node node, const char* attribute) {
  while (node && !has(node, attribute)) node = node.parent();
  // If nothing up to the root has the attribute, node is empty by now, and pugixml answers with an
  // empty value.
  return valueOf(node, attribute);
}

std::vector<Node> elementsOf(Node node) {
  std::vector<Node> elements;
  for (const Node child : node.children()) {
    if (child.type() == pugi::node_element && !is(child, "title") && !is(child, "desc")) {
      elements.push_back(child);
    }
  }
  return elements;
}

std::vector<std::string> referencesOf(Node node) {
  std::vector<std::string> ids;
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view value = attribute.value();
    if (attribute.name() == std::string_view("href")) {
      ids.emplace_back(value.substr(value.starts_with('#') ? 1 : 0));
    }
    for (size_t at = value.find("url(#"); at != value.npos; at = value.find("url(#", at + 1)) {
      // In "url(#sky)" the id begins 5 characters in and ends before the bracket, which gives
      // "sky".
      ids.emplace_back(value.substr(at + 5, value.find(')', at) - at - 5));
    }
  }
  return ids;
}

Source::Source(const std::filesystem::path& book, const std::filesystem::path& library) {
  // When the book is the library itself, it is loaded once, as the book. Loading it twice would
  // report all its ids as doubled.
  if (!std::filesystem::equivalent(book, library)) loadFolder(library, false);
  loadFolder(book, true);
  std::vector<Node> trail;
  std::set<Node> checked;
  for (const pugi::xml_document& document : documents_) {
    checkReferences(document.document_element(), trail, checked);
  }
}

Node Source::byId(std::string_view id) const {
  const auto found = ids_.find(id);
  return found == ids_.end() ? Node() : found->second;
}

Node Source::targetOf(Node use) const {
  if (!has(use, "href")) throw Error(use, "<use> without href");
  return byId(valueOf(use, "href").substr(1));
}

void Source::loadFolder(const std::filesystem::path& folder, bool ownBook) {
  // A directory_iterator promises no order. The set sorts the paths, so the order of classes()
  // doesn't depend on the file system.
  const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(folder), {});
  for (const auto& path : paths) {
    if (path.extension() != ".svg") continue;
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    const std::string text = content.str();
    File file{path.string(), {}};
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
      file.lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
    // The Nodes in ids_ and classes_ point into these documents. A deque leaves its elements where
    // they are when it grows at the end, so they stay valid.
    pugi::xml_document& document = documents_.emplace_back();
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
      throw Error(file.placeOf(result.offset) + ": error: " + result.description());
    }
    // The order matters. Places have to be noted before the repeats are copied, and ids can be
    // indexed only afterwards, when id="leaf{n}" has become leaf1, leaf2 and so on.
    check(document.document_element(), file);
    expandRepeats(document.document_element());
    index(document.document_element(), ownBook);
  }
}

void Source::index(Node node, bool ownBook) {
  if (has(node, "id")) {
    const auto [entry, isNew] = ids_.emplace(valueOf(node, "id"), node);
    if (!isNew) {
      throw Error(node, "doubled id " + entry->first + ", first at " +
                            std::string(valueOf(entry->second, origin)));
    }
    if (ownBook && is(node, "symbol") && has(node, "data-class")) classes_.push_back(node);
  }
  for (const Node child : elementsOf(node)) index(child, ownBook);
}

void Source::checkReferences(Node node, std::vector<Node>& trail, std::set<Node>& checked) const {
  // The trail holds the nodes being walked, through nesting and references alike, so meeting one
  // again means a cycle. This test has to come before the one on `checked`, which already holds
  // those nodes and would return without a word.
  if (std::find(trail.begin(), trail.end(), node) != trail.end()) {
    throw Error(trail.back(), "this makes " + std::string(valueOf(node, "id")) + " hold itself");
  }
  if (!checked.insert(node).second) return;
  trail.push_back(node);
  for (const std::string& id : referencesOf(node)) {
    if (!byId(id)) throw Error(node, "unknown symbol " + id);
    checkReferences(byId(id), trail, checked);
  }
  for (const Node child : elementsOf(node)) checkReferences(child, trail, checked);
  trail.pop_back();
}

}  // namespace kelvane::artwork
