#pragma once

#include "game/chapters/quake/quake_stage_3_obstacle.h"
#include "module/input/user_input.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::_10_Quake {

// The runner's tap zone. It is yellow and takes a tap while an obstacle is inside; the tap smashes all that are.
class Quake_Stage_3_Collision : public Component {
 public:
  Callback<Ref<Quake_Stage_3_Collision>> attCallback;  // it was tapped

  // Grows in, and collects obstacles from then on.
  void Init(Action callback = {});
  // Shrinks away.
  void Clear();
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnter(Ref<Collider> other);
  void OnExit(Ref<Collider> other);
  void OnPress();
  void ShowWhetherTappable();

  std::vector<Ref<Object>> _particleList;  // by the obstacles' `idx`
  Ref<Skeleton> _spine;
  Ref<UserInput> _input;
  bool _isCollision = false;
  std::vector<Ref<Quake_Stage_3_Obstacle>> _collisionObjects;
};

}  // namespace Game::Wardling::Scripts::_10_Quake
