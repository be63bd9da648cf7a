/*
 * Moves a hand round by spinning circle and copying the position of pivot to the hand on each
 * tween update. Starting the guide stops any old tween first, so every run begins with the circle
 * at rotation 0.
 */
#include "module/hands_guide/round_guide.h"

#include "platform/scene/fields.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void RoundGuide::StartHandGuide() {
  HandsGuide::StartHandGuide();
  StopTween();
  StartTween();
}

void RoundGuide::StopHandGuide() {
  HandsGuide::StopHandGuide();
  StopTween();
}

void RoundGuide::Describe(Fields& fields) {
  HandsGuide::Describe(fields);
  fields("radius", radius);
  fields("rotateDuration", rotateDuration);
  fields("rotateAngle", rotateAngle);
  fields("circle", circle);
  fields("pivot", pivot);
}

void RoundGuide::OnCreate() {
  HandsGuide::OnCreate();
  circle->SetScale(radius);
  // Puts the hand straight above its parent's origin, one radius away.
  handle->SetLocalPosition({0, radius});
}

void RoundGuide::StopTween() {
  HandsGuide::StopTween();
  // The circle may be gone by the time the guide stops.
  if (circle) circle->SetRotation(0);
}

Sequence RoundGuide::Following() {
  const Sequence timeline = Tween::Sequence(this);
  timeline.OnUpdate(Then(&RoundGuide::FollowPivot));
  return timeline;
}

Tween RoundGuide::OneArc() {
  return Following().Call(Then(&RoundGuide::ClearTrail)).Append(Arc()).Wait(rotateDuration);
}

Tween RoundGuide::Orbit() {
  const Tween turn =
      Tween::Spin(circle, -rotateAngle, rotateDuration).Linear().OnUpdate(Then(&RoundGuide::FollowPivot));
  // Incremental loops carry on from the angle reached, so the circle doesn't jump back after each
  // turn.
  return loop ? turn.Loops(Tween::kEndless, Loop::Incremental) : turn;
}

}  // namespace Tarvo::Module::HandsGuide::Scripts
