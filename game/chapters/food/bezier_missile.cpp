/*
 * Carries an object from wherever it stands to a target along a quadratic Bezier curve. Launch
 * fixes the two ends and the control point, and OnFrame then moves the object by the share of
 * flightDuration that has passed, until OnReachTarget ends the flight and calls back. The target
 * is a fixed point, not followed if its owner moves on.
 */
#include "game/chapters/food/bezier_missile.h"

#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_06_Food {

void BezierMissile::Launch(Vec3 targetPos, Action onReach) {
  _onReachCallback = std::move(onReach);
  _startPos = Position();
  _endPos = targetPos;
  const Vec3 way = _endPos - _startPos;
  const Vec2 left = Vec2{-way.y, way.x}.Normalized();
  // From (0, 0) to (10, 0) the default values give (5, 0) + (0, 5) + (0, 3) = (5, 8), and the arc
  // peaks at half that height, 4. Flying the other way, "left" points down, so the height is 5 - 3
  // = 2.
  _controlPoint = _startPos + way * Clamp01(controlPointOffset) + Vec3{0, controlPointHeight} +
                  left * (curveLeft ? horizontalCurve : -horizontalCurve);
  _currentTime = 0;
  _isLaunched = true;
}

void BezierMissile::OnReachTarget() {
  // Cleared before the callback, so that a callback which launches again keeps its new flight.
  _isLaunched = false;
  _onReachCallback.Take()();
}

void BezierMissile::OnFrame() {
  if (!_isLaunched) return;
  _currentTime += Time::Delta();
  // A zero duration ends here on the first frame, before the division below.
  if (_currentTime >= flightDuration) {
    SetPosition(_endPos);
    OnReachTarget();
    return;
  }
  const Vec3 next = CalculateQuadraticBezier(_startPos, _controlPoint, _endPos, _currentTime / flightDuration);
  if (rotateTowardsDirection) TurnTowards((next - Position()).XY());
  SetPosition(next);
}

void BezierMissile::TurnTowards(Vec2 way) {
  constexpr float kStandingStill = 1e-5f;
  if (way.Length() < kStandingStill) return;
  SetRotation(Rotation() + WrapAngle(way.Angle() - Rotation()) * Clamp01(rotationSpeed * Time::Delta()));
}

void BezierMissile::Describe(Fields& fields) {
  fields("flightDuration", flightDuration);
  fields("controlPointHeight", controlPointHeight);
  fields("controlPointOffset", controlPointOffset);
  fields("horizontalCurve", horizontalCurve);
  fields("curveLeft", curveLeft);
  fields("rotateTowardsDirection", rotateTowardsDirection);
  fields("rotationSpeed", rotationSpeed);
}

}  // namespace Game::Wardling::Scripts::_06_Food
