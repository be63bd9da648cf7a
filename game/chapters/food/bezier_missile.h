#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::_06_Food {

// Flies its object to a point along an arc that bows upwards and to one side.
class BezierMissile : public Component {
 public:
  float flightDuration = 2;
  float controlPointHeight = 5;
  float controlPointOffset = 0.5f;  // share of the way
  float horizontalCurve = 3;
  bool curveLeft = true;
  bool rotateTowardsDirection = true;
  float rotationSpeed = 10;

  // From where it is now, also in the middle of a flight.
  void Launch(Vec3 targetPos, Action onReach);
  // Ends the flight where it is, and calls back.
  void OnReachTarget();

  static constexpr Vec3 CalculateQuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
  }
  static constexpr Vec3 CalculateCubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Lerp(CalculateQuadraticBezier(p0, p1, p2, t), CalculateQuadraticBezier(p1, p2, p3, t), t);
  }

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void TurnTowards(Vec2 way);

  Vec3 _startPos;
  Vec3 _endPos;
  Vec3 _controlPoint;
  float _currentTime = 0;
  bool _isLaunched = false;
  Action _onReachCallback;
};

}  // namespace Game::Wardling::Scripts::_06_Food
