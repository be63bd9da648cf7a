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
  Callback<Ref<Fire_Stage_2_Obstacle>> hitCallback;

  // `type` is the kind, 1 to 3. It sets off at once.
  void Init(const Ref<Collider>& colli, int type, int track);
  void SetOrder(int order);
  // Thins away into the smoke round the monster, from 1 to 0, and stays gone: a picture only, it still hits.
  void FadeInto(float alpha);
  // Fades away in `seconds`, harmless.
  void Clear(float seconds = 1);

  void Describe(Fields& fields) override;

 private:
  void Hit() override { hitCallback.Take()(this); }

  int _type = 1;
};

}  // namespace Game::Wardling::Scripts::_09_Fire
