#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "stage/artwork.h"
#include "tools/artwork/drawing.h"
#include "tools/artwork/source.h"

namespace kelvane::artwork {

/// Turns SVG into symbols, which live as long as the compiler. docs/artwork.md has the format.
/// Every mistake is thrown as an Error.
class Compiler {
 public:
  Compiler(const std::filesystem::path& book, const std::filesystem::path& library);

  /// The book's symbols that name a class.
  std::vector<const art::Symbol*> compileClasses();
  /// Any element of the book or the library, by its id or its class.
  const art::Symbol& compile(std::string_view idOrClass);
  /// See Draughtsman::keepGroupsWhole.
  void keepGroupsWhole() { draughtsman_.keepGroupsWhole(); }

 private:
  /// What an element hands down to the symbols that are placed inside it.
  struct Heritage {
    Style style;
    /// By path of instance names.
    std::map<std::string, std::string> classes;
    std::set<std::string> omitted;

    auto operator<=>(const Heritage&) const = default;
    void addFrom(Node node);
    /// The same, seen from inside the child `name`.
    Heritage inside(std::string_view name) const;
  };

  class SymbolBuilder;

  bool isPlain(Node node);
  /// With `bare`, the node's own placement has been accounted for by the caller.
  const art::Symbol& symbolOf(Node node, bool bare, const Heritage& heritage);

  template <class T>
  const T& keep(T value) {
    auto kept = std::make_shared<T>(std::move(value));
    kept_.push_back(kept);
    return *kept;
  }

  Source source_;
  Draughtsman draughtsman_{source_};
  std::map<Node, bool> plain_;
  std::map<std::tuple<Node, bool, Heritage>, const art::Symbol*> symbols_;
  std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace kelvane::artwork
