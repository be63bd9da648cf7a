#pragma once

#include "game/common/rubbed_away.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::_08_Shock {

// A puddle in the close-up of the wet floor. It dries after some seconds of scrubbing, shrinking and following the mop.
class Shock_Stage_2_Water : public RubbedAway {
 public:
  Callback<Ref<Shock_Stage_2_Water>> OnDie;

  // One frame of the mop on it, centred at `position`.
  void OnCollision(Vec3 position);

 protected:
  void OnFirstFrame() override;

 private:
  void Gone() override { OnDie(this); }

  Ref<SpriteRenderer> _sprite;
};

}  // namespace Game::Wardling::Scripts::_08_Shock
