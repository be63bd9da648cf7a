// The checked handle. It reads as empty once its target is destroyed; using it then is a logged error that ends the
// running hook or callback. `T` need only be declared where a handle is stored.
#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/guard.h"
#include "platform/core/life.h"
#include "platform/core/names.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Lifetime() : Life{}) {}
  Ref(T& target) : Ref(&target) {}

  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
      : _target(other.OrNull()), _life(other._life) {}

  explicit operator bool() const { return static_cast<bool>(_life); }

  // Good until the end of the frame; never store it.
  T* OrNull() const { return _life ? _target : nullptr; }

  T* operator->() const {
    if (!_life) [[unlikely]]
      ThrowEmptyHandle(TypeName<T>());
    return _target;
  }
  T& operator*() const { return *operator->(); }

  // Empty when the target is not a `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(OrNull());
  }

  template <class Other>
  bool operator==(const Ref<Other>& other) const {
    return OrNull() == other.OrNull();
  }
  bool operator==(const T* other) const { return OrNull() == other; }

 private:
  template <class>
  friend class Ref;

  T* _target = nullptr;
  Life _life;
};

}  // namespace platform
