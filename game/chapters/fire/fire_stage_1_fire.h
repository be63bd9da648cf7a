#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::_09_Fire {

// One flame in the room. It shrinks towards half its size while it is sprayed, and goes out after `maxTime`.
class Fire_Stage_1_Fire : public Component {
 public:
  float maxTime = 20;  // seconds of spraying; drawn anew when it first runs
  Ref<Collider> collider;
  Callback<Ref<Fire_Stage_1_Fire>> OnDie;

  // One frame's worth of spray.
  void OnCollision();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Object> _particle;  // the smoke left where it went out
  Vec2 _originScale;
  float _time = 0;
  bool _die = false;
};

}  // namespace Game::Wardling::Scripts::_09_Fire
