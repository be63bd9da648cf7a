#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Sits on a particle effect: sorts it, plays it, and destroys the object when it is over, unless part of it loops.
class ParticleScaler : public Component {
 public:
  // Multiplies the scale of every emitter.
  void ParticleScaleChange(float scale = 1);
  void ParticleOrderChange(int order);
  // Notes in `scaleSize` how much more than `cameraDefaultSize` the camera shows.
  void UpdateParticleScaleByCamera();

  void Describe(Fields& fields) override;

  int particleSortingOrder = 990;
  float scaleSize = 1;
  float cameraDefaultSize = 3.6f;

 private:
  void OnFirstFrame() override;
};

}  // namespace Game::Wardling::Scripts::Common
