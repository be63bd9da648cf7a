#pragma once

#include <initializer_list>

#include "game/common/game.h"
#include "platform/physics/collider.h"

namespace Game::Wardling::Scripts::Common {

// The base of what goes away under a tool held on it for long enough: a flame under the spray, a puddle under the
// mop. It shrinks towards half its full size while it is rubbed, and when its time is up it shrinks to nothing.
class RubbedAway : public Component {
 public:
  float maxTime = 20;  // seconds of rubbing; drawn anew when it first runs
  Ref<Collider> collider;

 protected:
  // For when it first runs: draws its time among `seconds`, and finds its collider.
  void Prepare(std::initializer_list<float> seconds);
  // One frame's worth of rubbing. False once its time is up, from the frame that calls Gone on.
  bool Rub();
  // Its time is up. Then it takes no more touches, and shrinks away.
  virtual void Gone() = 0;
  // It has shrunk to nothing.
  virtual void Vanished() {}

  Vec2 fullScale{1, 1};

 private:
  float _time = 0;
  bool _die = false;
};

}  // namespace Game::Wardling::Scripts::Common
