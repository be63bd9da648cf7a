// Behaviour on an object. Override the hooks that you need; the frame order is in docs/architecture.md.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace platform {

class Fields;

// What an onlooker can tell of an object: a line of the driver's `tree`.
struct ObjectReport {
  std::string path;
  Vec3 position;
  Vec2 scale;
  std::optional<std::string> sprite, animation, text;
  std::optional<Rect> touch;  // screen pixels from the bottom left; set when a press there would be taken now
};

class Component : public Node {
 public:
  std::string_view ClassName() const { return _type->name; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return _running; }  // enabled, on an active object

  // Takes this component alone off its object. No search finds it any more; it is destroyed at the end of the frame.
  void Remove();
  bool IsRemoved() const { return _removed; }

  // Runs `action` after so much game time; 0 means next frame. Deactivating the object does not stop it.
  Task After(float seconds, Action action);

  // `After(1, [this] { ... })` and `After(1, &Stage::StartStep, kRinse)`.
  template <class F, class... Given>
  requires(!std::is_convertible_v<F, Action>) Task After(float seconds, F function, Given... given) {
    return After(seconds, Action(Then(std::move(function), std::move(given)...)));
  }

  void CancelTimers();

  // Runs it at once up to its first wait. It ends when the object is deactivated, and does not start on an inactive
  // one.
  Task StartRoutine(Routine routine);
  void StopRoutines();

  // Ends its per-frame hooks for good. Unlike disabling it, this runs no hook and changes nothing that is seen.
  void Halt() { _halted = true; }

  // Names the fields that scenes may set and that copies carry over. See fields.h. Call the base first.
  virtual void Describe(Fields& /*fields*/) {}

  // Called on running components only.
  virtual void Inspect(ObjectReport& /*report*/) const {}

 protected:
  Component() = default;

  virtual void OnCreate() {}      // once, when the object is first active, even if the component is disabled
  virtual void OnEnable() {}      // whenever it starts running
  virtual void OnFirstFrame() {}  // once, before any of the next three
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}  // whenever it stops running, also before it is destroyed
  virtual void OnDestroy() {}  // only if OnCreate ran
  virtual void OnAppPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Object;
  friend class ObjectBuilder;
  friend class World;

  void SyncHooks();
  void RunDestroyHooks();

  const detail::ComponentType* _type = nullptr;
  Life _timers, _routines;  // begun on first use
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _hadFirstFrame = false;
  bool _listed = false;  // in the world's list of components to call each frame
  bool _removed = false;
  bool _halted = false;
};

}  // namespace platform
