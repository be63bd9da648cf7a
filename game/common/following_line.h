#pragma once

#include "game/common/game.h"

namespace Game::Wardling::Scripts::Common {

// Lays the line renderer of its object along a curve in the world, anew after each frame's updates.
class FollowingLine : public Component {
 public:
  int segments;

 protected:
  explicit FollowingLine(int initialSegments) : segments(initialSegments) {}

  // While an end is missing the line stays as it is.
  virtual bool HasEnds() const = 0;
  // `t` runs from 0 to 1.
  virtual Vec2 PointAt(float t) const = 0;

 private:
  void OnLateFrame() override;
};

}  // namespace Game::Wardling::Scripts::Common
