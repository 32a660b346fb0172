/*
 * Finds elements in the source and builds a symbol for each, once for every setting in which it is
 * asked for. Both public ways in end at symbolOf(), which starts from an empty Heritage and leaves
 * the work to SymbolBuilder. The caches are keyed by node, so a second request gives the same
 * object.
 */
#include "tools/artwork/compiler.h"

#include <algorithm>

#include "tools/artwork/symbol_builder.h"
#include "tools/artwork/values.h"

namespace kelvane::artwork {

Compiler::Compiler(const std::filesystem::path& book, const std::filesystem::path& library)
    : source_(book, library) {}

std::vector<const art::Symbol*> Compiler::compileClasses() {
  std::vector<const art::Symbol*> symbols;
  for (const Node node : source_.classes()) symbols.push_back(&symbolOf(node, false, {}));
  return symbols;
}

const art::Symbol& Compiler::compile(std::string_view idOrClass) {
  Node node = source_.byId(idOrClass);
  for (const Node each : source_.classes()) {
    // A class goes before an id that is spelled the same, and the last of several equal classes
    // wins.
    if (valueOf(each, "data-class") == idOrClass) node = each;
  }
  if (!node) throw Error("unknown symbol " + std::string(idOrClass));
  return symbolOf(node, false, {});
}

// An element is plain if neither it, nor its children, nor what a <use> points at carries one of
// these marks. One mark deep inside is enough to make all the elements around it not plain.
bool Compiler::isPlain(Node node) {
  if (const auto known = plain_.find(node); known != plain_.end()) return known->second;
  bool plain = valueOf(node, "class") != "spot";
  for (const char* attribute : {"data-name", "data-class", "data-frames", "data-on", "data-label",
                                "data-keys", "data-fade", "data-zoom", "data-still"}) {
    plain = plain && !has(node, attribute);
  }
  if (is(node, "use")) plain = plain && isPlain(source_.targetOf(node));
  for (const Node child : elementsOf(node)) plain = plain && isPlain(child);
  return plain_[node] = plain;
}

const art::Symbol& Compiler::symbolOf(Node node, bool bare, const Heritage& heritage) {
  // A reference into a std::map stays good while others are added, so build() may ask for more
  // symbols before this one is filled in.
  const art::Symbol*& symbol = symbols_[{node, bare, heritage}];
  if (!symbol) symbol = &keep(SymbolBuilder(*this, node).build(bare, heritage));
  return *symbol;
}

void Compiler::Heritage::addFrom(Node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // The style goes the other way from the classes below: a later node overwrites an earlier one.
    if (isHandedDown(attribute.name())) style[attribute.name()] = attribute.value();
  }
  for (const std::string& path : split(valueOf(node, "data-omit"), " \n")) omitted.insert(path);
  for (const std::string& pair : split(valueOf(node, "data-classes"), " \n")) {
    const size_t equals = pair.find('=');
    if (equals == pair.npos) throw Error(node, pair + " is not of the form name=class");
    classes.emplace(pair.substr(0, equals), pair.substr(equals + 1));  // the outermost word holds
  }
}

// Seen from inside `desk`, the path `desk.lamp` becomes `lamp`. The dot in the prefix keeps out
// `desktop.lamp`, and `desk` itself, which has nothing left to name. The style goes in unchanged.
Compiler::Heritage Compiler::Heritage::inside(std::string_view name) const {
  const std::string prefix = std::string(name) + '.';
  Heritage inner{style, {}, {}};
  for (const auto& [path, className] : classes) {
    if (path.starts_with(prefix)) inner.classes[path.substr(prefix.size())] = className;
  }
  for (const std::string& path : omitted) {
    if (path.starts_with(prefix)) inner.omitted.insert(path.substr(prefix.size()));
  }
  return inner;
}

}  // namespace kelvane::artwork
