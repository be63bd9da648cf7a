#pragma once

#include "game/common/rubbed_away.h"

namespace Game::Wardling::Scripts::_09_Fire {

// One flame in the room. It shrinks towards half its size while it is sprayed, and goes out after `maxTime`.
class Fire_Stage_1_Fire : public RubbedAway {
 public:
  Callback<Ref<Fire_Stage_1_Fire>> OnDie;

  // One frame's worth of spray.
  void OnCollision() { Rub(); }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void Gone() override { OnDie(this); }
  void Vanished() override;

  Ref<Object> _particle;  // the smoke left where it went out
};

}  // namespace Game::Wardling::Scripts::_09_Fire
