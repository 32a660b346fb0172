#pragma once

#include <memory>

namespace kelvane {

/// A weak, checked handle to a display object: null from the moment the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& object) : object_(&object), life_(object.weak_from_this()) {}

  T* get() const { return !life_.expired() && object_->alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace kelvane
