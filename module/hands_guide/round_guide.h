#pragma once

#include "module/hands_guide/hands_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// The base of the hands that go round. `circle` turns and carries its child `pivot`, which the hand follows upright.
class RoundGuide : public HandsGuide {
 public:
  void StartHandGuide() override;
  void StopHandGuide() override;

  void Describe(Fields& fields) override;

  float radius = 0;
  float rotateDuration = 1;
  float rotateAngle;  // degrees
  Ref<Object> circle;
  Ref<Object> pivot;

 protected:
  explicit RoundGuide(float defaultAngle) : rotateAngle(defaultAngle) {}

  void OnCreate() override;
  /// Also turns the circle back to its start.
  void StopTween() override;

  void FollowPivot() { handle->SetPosition(pivot->Position()); }
  /// A timeline during which the hand follows the pivot.
  Sequence Following();
  /// Anticlockwise to `rotateAngle`.
  Tween Arc() const { return Tween::Spin(circle, rotateAngle, rotateDuration); }
  /// A single arc with a fresh trail, and a rest as long.
  Tween OneArc();
  /// Clockwise at an even pace: `rotateAngle` once, or without end when the guide loops.
  Tween Orbit();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
