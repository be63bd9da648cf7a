#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "module/core/singleton.h"
#include "module/input/user_input.h"
#include "platform/render/camera.h"

namespace Tarvo::Module::Input {

/// Turns the mouse, or one finger at a time, into presses, drags and releases of `UserInput` targets.
class InputManager : public Core::PersistentSingleton<InputManager> {
 public:
  enum class ETouchType { None, UserInput, UI };
  enum class State { None, Mouse, Touch };

  /// The widest screen shape that a dragged target may use.
  static constexpr float MaxScreenRatio = 2.16666f;

  /// Targets call these themselves. Adding sorts them all by drawing order, as it is at that moment.
  void Add(Ref<UserInput> target);
  void Remove(Ref<UserInput> target);
  /// Another order, until the next `Add`: a press is offered to `a` before `b` when `comesFirst(a, b)`.
  void Sort(const std::function<bool(const UserInput& a, const UserInput& b)>& comesFirst);

  /// The target being pressed. Setting another hands it the rest of the press, without any event.
  Ref<UserInput> GetTarget() const { return _inputTarget; }
  void SetTarget(Ref<UserInput> target) { _inputTarget = std::move(target); }
  /// From the pointer to the dragged target; z is the target's own.
  Vec3 GetTargetOffset() const { return _targetOffset; }
  void SetTargetOffset(Vec3 offset) { _targetOffset = offset; }
  /// Ends the press now, with the target's release event.
  void InputRelease();

  /// While set, drags stay inside this box (taken unscaled) instead of the screen.
  Ref<BoxCollider> MovableBoundary() const { return _movableBoundary; }
  void SetMovableBoundary(Ref<BoxCollider> boundary) { _movableBoundary = std::move(boundary); }

  State GetState() const;
  /// Of the mouse or the tracked finger. Without either it warns and gives zero.
  Vec3 GetInputWorldPosition();
  Vec2 GetInputWorldPosition2d() { return GetInputWorldPosition().XY(); }
  Ref<Camera> MainCamera();

  /// A box of screen pixels at whose centre a press would go to `target` now; none when no press could reach it.
  std::optional<Rect> PressableBox(const UserInput& target);

  /// Once for each press: what it landed on, and where in the world.
  Event<ETouchType, Vec3> OnTouchStartEvent;
  /// While set, nothing is polled and any press is released.
  bool Pause = false;

 private:
  static constexpr int kNoFinger = -1;

  void OnFrame() override;
  void OnAppPause(bool paused) override;

  void StepMouse();
  void StepTouches();
  void Press(Vec2 screen, bool overWidget, int fingerId);
  void Drag(Vec2 screen);
  Ref<UserInput> TargetAt(Vec2 world) const;
  void DropDeadTargets();
  Vec2 ToWorldPoint(Vec2 screen);

  std::vector<Ref<UserInput>> _inputTargetList;
  Ref<UserInput> _inputTarget;
  int _targetFingerID = kNoFinger;
  Vec2 _prevInputPosition;
  Vec3 _targetOffset;
  Ref<Camera> _mainCamera;
  Ref<BoxCollider> _movableBoundary;
  bool _releasing = false;
};

}  // namespace Tarvo::Module::Input
