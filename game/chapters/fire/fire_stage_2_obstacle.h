#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {
class ParticleScaler;
}

namespace Game::Wardling::Scripts::_09_Fire {

// Burning furniture in the corridor. It comes from the right in its lane and may meet the runner, once.
class Fire_Stage_2_Obstacle : public Component {
 public:
  float scrollSpeed = 2;  // units a second to the left
  Ref<Skeleton> spine;
  int line = 0;  // lane 0 to 2, from the back
  Ref<ParticleScaler> particleScaler;
  Callback<Ref<Fire_Stage_2_Obstacle>> hitCallback;

  // `type` is the kind, 1 to 3.
  void Init(Ref<Collider> colli, int type, int track);
  void StartMove(bool isTutorial);
  void SetOrder(int order);
  void SetTimeScale(float tiemScale);
  void Hit();
  // Fades away, harmless.
  void Clear();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  int _type = 1;
  Ref<Collider> _collider;
  Ref<Collider> _charCollider;
  bool _isCollision = false;
  Tween _moveTween;
};

}  // namespace Game::Wardling::Scripts::_09_Fire
