// Callbacks that die with their owner. Only `Owner::Then` makes one, so one without an owner cannot be stored.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/guard.h"
#include "platform/core/life.h"

namespace platform {

class Owner;

// What `Then` returns. It converts to any callback whose arguments it can take, or to any at all if it takes none.
template <class F>
class Owned {
  friend class Owner;
  template <class...>
  friend class Callback;

  Owned(const Owner* owner, Life life, F function)
      : _owner(owner), _life(std::move(life)), _function(std::move(function)) {}

  const Owner* _owner;
  Life _life;
  F _function;
};

template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&> Callback(Owned<F> owned)
      : _owner(owned._owner), _life(std::move(owned._life)) {
    if constexpr (std::is_invocable_v<F&, Args...>) {
      _function = std::move(owned._function);
    } else {
      _function = [function = std::move(owned._function)](const Args&...) mutable { function(); };
    }
  }

  // False when never set, or once the owner is gone or has dropped its callbacks.
  explicit operator bool() const { return static_cast<bool>(_life); }
  bool IsOwnedBy(const Owner& owner) const { return _life && _owner == &owner; }

  // Does nothing when empty. It runs a copy, so it may clear or replace its own slot.
  void operator()(Args... arguments) const {
    if (!_life) return;
    const auto function = _function;
    Guarded([&] { function(std::forward<Args>(arguments)...); });
  }

  // Empties the slot and hands over what was in it: `_onDone.Take()()` runs at most once.
  Callback Take() { return std::exchange(*this, nullptr); }

 private:
  const Owner* _owner = nullptr;
  Life _life;
  std::function<void(Args...)> _function;
};

using Action = Callback<>;

}  // namespace platform
