#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Widens or narrows all the trails of an effect.
class ParticleTrailScaler : public Component {
 public:
  void ChangeScale(float size);

  void Describe(Fields& fields) override;

  float trailSize = 1;
  // The size that it started with.
  float originTrailSize = 1;

 private:
  void OnFirstFrame() override;
};

}  // namespace Game::Wardling::Scripts::Common
