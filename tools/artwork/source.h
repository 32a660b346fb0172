#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvane::artwork {

using Node = pugi::xml_node;

/// A mistake in the artwork. Its message begins with the file and the line.
class Error : public std::runtime_error {
 public:
  Error(Node where, const std::string& what);
  using runtime_error::runtime_error;
};

inline bool has(Node node, const char* attribute) {
  return !node.attribute(attribute).empty();
}
inline std::string_view valueOf(Node node, const char* attribute) {
  return node.attribute(attribute).value();
}
inline bool is(Node node, std::string_view tag) {
  return node.name() == tag;
}
void set(Node node, const char* attribute, const std::string& value);
/// The attribute of the node, or of the nearest element around it that has one.
std::string_view inherited(Node node, const char* attribute);
std::vector<Node> elementsOf(Node node);
/// The ids that the node's own attributes refer to.
std::vector<std::string> referencesOf(Node node);

/// Runs `work`, and blames `node` for a value that can't be read.
template <class Work>
auto at(Node node, Work work) {
  try {
    return work();
  } catch (const std::invalid_argument& mistake) {
    throw Error(node, mistake.what());
  }
}

/// The SVG files of one book and of the library, checked, with their repeats written out. They
/// share one set of ids.
class Source {
 public:
  Source(const std::filesystem::path& book, const std::filesystem::path& library);

  /// Empty if there is none.
  Node byId(std::string_view id) const;
  /// What a <use> shows.
  Node targetOf(Node use) const;
  /// The book's own symbols that name a class: all that the game can ask for.
  const std::vector<Node>& classes() const { return classes_; }

 private:
  void loadFolder(const std::filesystem::path& folder, bool ownBook);
  void index(Node node, bool ownBook);
  void checkReferences(Node node, std::vector<Node>& trail, std::set<Node>& checked) const;

  std::deque<pugi::xml_document> documents_;
  std::map<std::string, Node, std::less<>> ids_;
  std::vector<Node> classes_;
};

}  // namespace kelvane::artwork
