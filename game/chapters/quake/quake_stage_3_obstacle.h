#pragma once

#include "game/common/runner_obstacle.h"

namespace Game::Wardling::Scripts::_10_Quake {

// Something that fell on the path before the child came by and lies there still; nothing falls while the child runs.
class Quake_Stage_3_Obstacle : public RunnerObstacle {
 public:
  static constexpr float kFarShare = 0.8f;  // of the path's speed, at which the far houses pass

  int idx = 0;  // of its burst, among the tap zone's effects
  Callback<Ref<Quake_Stage_3_Obstacle>> hitCallback;
  Action tutorialMoveCallback;  // it has stopped in the tap zone

  void Init(Ref<Collider> colli);
  void StartMove(bool isTutorial);
  void SetOutline(bool enable);
  // Destroys it; it neither hits nor arrives in what is left of the frame.
  void Smash();
  // Fades away, harmless.
  void Clear();
  void Describe(Fields& fields) override;

 private:
  void Hit() override;

  Ref<Collider> _charCollider;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
