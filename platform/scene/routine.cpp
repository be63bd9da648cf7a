/*
 * Turns waits into conditions to be polled and runs nested routines as a chain, in which the
 * innermost unfinished one decides what the whole chain waits for.
 */
#include "platform/scene/routine.h"

#include "platform/core/time.h"

namespace platform {

Wait Wait::Seconds(float seconds) {
  return Until([due = Time::Now() + seconds] { return Time::HasCome(due, Time::Now()); });
}

Wait Wait::RealSeconds(float seconds) {
  return Until([due = Time::RealNow() + seconds] { return Time::HasCome(due, Time::RealNow()); });
}

Wait Wait::EndOfFrame() { return {{}, true}; }
Wait Wait::Until(std::function<bool()> condition) { return {std::move(condition)}; }

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

const Wait* Routine::Resume() {
  promise_type& promise = _handle.promise();
  for (;;) {
    if (promise.inner._handle) {
      if (const Wait* wait = promise.inner.Resume()) return wait;
      // Destroys the finished inner routine, so that the check below sees only one awaited anew,
      // which then starts within this same call.
      promise.inner = Routine(nullptr);
    }
    _handle.resume();
    if (_handle.done()) return nullptr;
    if (!promise.inner._handle) return &promise.wait;
  }
}

}  // namespace platform
