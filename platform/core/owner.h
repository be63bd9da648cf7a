// The base of everything that a handle can point to, and that callbacks, timers, tweens and routines can belong to.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/callback.h"
#include "platform/core/life.h"

namespace platform {

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { EndLife(); }

  // A callback that runs only while this owner lives: `Then([this] { ArmCup(); })`.
  template <class F>
  requires(!std::is_member_function_pointer_v<F>) Owned<F> Then(F function)
  const { return {this, _pending, std::move(function)}; }

  // The same for one of the owner's own functions, with its first arguments given: `Then(&Stage::StartStep, kRinse)`.
  template <class Self, class Result, class... Params, class... Given>
  auto Then(Result (Self::*method)(Params...), Given... given) {
    auto* self = static_cast<Self*>(this);
    return Then([=](auto&&... rest) -> decltype(void((self->*method)(given..., rest...))) {
      (self->*method)(given..., rest...);
    });
  }

  // Drops, without completing them, all callbacks, timers, tweens and routines that it owns now.
  void DropCallbacks() {
    _pending.End();
    if (_life) _pending = Life::Begin();
  }

  // For schedulers: the first ends with the owner, the second also at DropCallbacks.
  const Life& Lifetime() const { return _life; }
  const Life& PendingLifetime() const { return _pending; }

 protected:
  // From here on every handle reads as empty.
  void EndLife() {
    _life.End();
    _pending.End();
  }

 private:
  Life _life = Life::Begin();
  Life _pending = Life::Begin();
};

}  // namespace platform
