#pragma once

#include "game/common/runner_obstacle.h"
#include "platform/skeleton/skeleton.h"

namespace Game::Wardling::Scripts::Common {
class ParticleScaler;
}

namespace Game::Wardling::Scripts::_09_Fire {

// Something fallen in the corridor, in its lane: the child hops over it or runs round it. Nothing in the way burns.
class Fire_Stage_2_Obstacle : public RunnerObstacle {
 public:
  Ref<Skeleton> spine;
  int line = 0;                        // lane 0 to 2, from the back
  Ref<ParticleScaler> particleScaler;  // dust still settling round it, shown on some
  Ref<Object> poof;                    // of dust, halfway through its fade
  Callback<Ref<Fire_Stage_2_Obstacle>> hitCallback;

  // `type` is the kind, 1 to 3. It sets off at once.
  void Init(const Ref<Collider>& colli, int type, int track);
  void SetOrder(int order);
  // Fades away in a second, harmless, in a poof of dust.
  void Clear();
  // It has hit the child or been cleared: he may hop over it.
  bool IsSpent() const { return _isSpent; }
  // Faded away.
  bool IsGone() const { return spine->Alpha() == 0; }

  void Describe(Fields& fields) override;

 private:
  void Hit() override {
    _isSpent = true;
    hitCallback.Take()(this);
  }

  int _type = 1;
  bool _isSpent = false;
};

}  // namespace Game::Wardling::Scripts::_09_Fire
