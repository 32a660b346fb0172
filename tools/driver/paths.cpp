/*
 * Resolves a path by starting at the root and letting each name replace the objects found so far
 * with the matching descendants of all of them, shallowest first.
 */
#include "tools/driver/paths.h"

#include <algorithm>

#include "shell/game.h"
#include "stage/path.h"

namespace kelvane {
namespace {

int depthOf(const Object* object) {
  return object ? depthOf(object->parent()) + 1 : 0;
}

void addDescendants(Object& object, std::string_view name, std::vector<Object*>& found) {
  const Clip* clip = object.asClip();
  if (!clip) return;
  for (const auto& child : clip->children()) {
    const bool matches = child->name() == name || child->className() == name;
    // When one holder lies inside another, the same child is reached twice but must be listed
    // once.
    if (matches && std::find(found.begin(), found.end(), child.get()) == found.end()) {
      found.push_back(child.get());
    }
    addDescendants(*child, name, found);
  }
}

}  // namespace

std::vector<Object*> resolvePath(Stage& stage, std::string_view path) {
  std::vector<Object*> found{&stage.root()};
  if (path.starts_with('.')) path.remove_prefix(1);
  while (!path.empty()) {
    const std::string_view name = takeName(path);
    if (name.empty()) return {};
    std::vector<Object*> next;
    // The room comes from the stage itself, so the names before this one do not narrow it.
    if (name == "bgClip") {
      if (Clip* room = roomInPlay(stage)) next.push_back(room);
    } else {
      for (Object* holder : found) addDescendants(*holder, name, next);
    }
    // Stable, so objects of equal depth stay in the order of the walk.
    std::stable_sort(next.begin(), next.end(),
                     [](const Object* a, const Object* b) { return depthOf(a) < depthOf(b); });
    found = std::move(next);
  }
  return found;
}

}  // namespace kelvane
