// Resumable routines: coroutines that a component starts and owns. Take their parameters by value.
//
//   Routine Stage::CSpawn() {
//     while (_playing) {
//       Spawn();
//       co_await Wait::Seconds(0.5f);
//     }
//   }
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/life.h"

namespace platform {

// A timer or a routine that was started. Once that has ended, this does nothing.
class Task {
 public:
  // The work goes on while all three last: its owner, the owner's work of its kind, and itself.
  struct Lease {
    Life owner, kind, own;

    bool IsValid() const { return owner && kind && own; }
  };

  Task() = default;
  explicit Task(Lease lease) : _lease(std::move(lease)) {}

  bool IsPending() const { return _lease.IsValid(); }
  void Cancel() { _lease.own.End(); }

 private:
  Lease _lease;
};

// What a routine can `co_await`, besides another routine. Every wait lasts at least until the routines next run.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait Seconds(float seconds);      // game time
  static Wait RealSeconds(float seconds);  // whatever the time scale
  static Wait EndOfFrame();                // after drawing
  static Wait Until(std::function<bool()> condition);

  std::function<bool()> isOver;
  bool atEndOfFrame = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine();

  // Runs to the next wait, which it returns; null when the routine has ended. A fault inside comes out as it is.
  const Wait* Resume();

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(const Wait& next) {
    wait = next;
    return {};
  }
  std::suspend_always await_transform(Routine&& routine) {
    inner = std::move(routine);
    return {};
  }

  Wait wait;
  Routine inner{nullptr};
};

}  // namespace platform
