#pragma once

#include "game/common/runner_obstacle.h"

namespace Game::Wardling::Scripts::_10_Quake {

// Something that lies on the path. As a falling one comes into sight, a piece of the same drops by the far houses,
// across the lawn from the child; nothing falls on the path itself, and its hit box never leaves the ground.
class Quake_Stage_3_Obstacle : public RunnerObstacle {
 public:
  static constexpr float kFarShare = 0.8f;  // of the path's speed, at which the far houses pass

  // An early one's piece falls at the screen's edge, a late one half a unit further in.
  enum class Type { OnGround, FallsLate, FallsEarly };

  int idx = 0;  // of its burst, among the tap zone's effects
  Callback<Ref<Quake_Stage_3_Obstacle>> hitCallback;
  Action tutorialMoveCallback;  // it has stopped in the tap zone

  void Init(Ref<Collider> colli, Type type);
  void StartMove(bool isTutorial);
  void SetOutline(bool enable);
  // Destroys it; it neither hits nor arrives in what is left of the frame.
  void Smash();
  // Fades away, harmless.
  void Clear();
  void Describe(Fields& fields) override;

 private:
  void Hit() override;
  void FallWhenInSight();

  Type _type = Type::OnGround;
  Ref<Collider> _charCollider;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
