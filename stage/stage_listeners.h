#pragma once

#include <string_view>
#include <vector>

#include "stage/events.h"
#include "stage/ref.h"

namespace kelvane {

/// The handlers that are attached to the stage itself. Each ends with its owner.
class StageListeners {
 public:
  void add(Object& owner, Listener listener);
  void remove(const Object& owner, On event, std::string_view name);
  bool any(On event) const;
  void notify(On event, const Event& details);

 private:
  struct Entry {
    Ref<Object> owner;
    Listener listener;

    bool is(const Object& object, On event, std::string_view name) const;
  };

  std::vector<Entry> entries_;
};

}  // namespace kelvane
