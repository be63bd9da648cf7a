#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// What comes at the hero in the sky: a flock of birds (type 0), which scatters when it is flown into, or something
// that stands up from the ground, which shakes. Each reports one hit at most.
class Teeth_Stage_3_Obstacle : public Component {
 public:
  static constexpr int kFlock = 0;

  int type = kFlock;
  float scrollSpeed = 10;  // units a second
  Action hitCallback;
  bool isCollision = false;                // hit tests are on
  std::vector<Ref<Object>> birdTargetPos;  // where each bird flies off to

  void Init(const Ref<Collider>& colli);
  void StartMove();
  void SetTimeScale(float tiemScale);
  void Hit();

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Scatter();

  std::vector<Ref<Collider>> _colliders;
  Tween _moveTween;
  Ref<Collider> _heroCollider;
  float _tiemScale = 1;
  bool _isTaken = false;
};

// A flock; it has nothing of its own.
class Teeth_Stage_3_Bird : public Teeth_Stage_3_Obstacle {};

}  // namespace Game::Wardling::Scripts::_03_Teeth
