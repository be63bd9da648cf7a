#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Wardling::Scripts::_08_Shock {

// A puddle in the close-up of the wet floor. It dries after some seconds of scrubbing, shrinking and following the mop.
class Shock_Stage_2_Water : public Component {
 public:
  float maxTime = 20;  // seconds of mopping; drawn anew when it first runs
  Ref<Collider> collider;
  Callback<Ref<Shock_Stage_2_Water>> OnDie;

  // One frame of the mop on it, centred at `position`.
  void OnCollision(Vec3 position);

 protected:
  void OnFirstFrame() override;

 private:
  Ref<SpriteRenderer> _sprite;
  float _time = 0;  // seconds mopped so far
  bool _die = false;
};

}  // namespace Game::Wardling::Scripts::_08_Shock
