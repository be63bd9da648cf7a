/*
 * Runs a component's hooks as its enabled, active and removed states change, and ties its timers
 * and routines to lifetimes. SetEnabled and Remove change a flag and leave the hooks to SyncHooks,
 * which compares the flags with what has already run.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/core/service.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) != enabled) SyncHooks();
}

void Component::Remove() {
  if (std::exchange(_removed, true)) return;
  Service<World>().Doom(*this);
  SyncHooks();
}

Task Component::After(float seconds, Action action) {
  if (!_timers) _timers = Life::Begin();
  // The timer hangs on three lifetimes: the component's, the one that CancelTimers ends for all
  // timers together, and a new one for this call.
  return Service<Scheduler>().AddTimer({PendingLifetime(), _timers, Life::Begin()}, seconds, std::move(action));
}

void Component::CancelTimers() { _timers.End(); }

Task Component::StartRoutine(Routine routine) {
  if (!IsActive()) return {};
  if (!_routines) _routines = Life::Begin();
  return Service<Scheduler>().StartRoutine({PendingLifetime(), _routines, Life::Begin()}, std::move(routine));
}

void Component::StopRoutines() { _routines.End(); }

// Brings the hooks up to date with the three switches. A hook may flip any of them, which comes back here.
void Component::SyncHooks() {
  // The flag is set before the hook is called, so a hook that leads back here does not run twice.
  if (IsActive() && !_removed && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });

  // Worked out after OnCreate, which may have disabled or removed the component.
  const bool running = _enabled && IsActive() && !_removed;
  if (std::exchange(_running, running) == running) return;
  if (running) Service<World>().List(*this);
  Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
  if (std::exchange(_running, false)) Guarded([this] { OnDisable(); });
  if (std::exchange(_created, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace platform
