#pragma once

#include "game/common/following_line.h"

namespace Game::Wardling::Scripts::Common {

// A wavy line between two moving points.
class HoseLine : public FollowingLine {
 public:
  HoseLine() : FollowingLine(50) {}

  void Describe(Fields& fields) override;

  Ref<Object> startPoint;
  Ref<Object> endPoint;
  // World units to each side.
  float amplitude = 0.5f;
  // Half waves.
  int waves = 2;

 private:
  bool HasEnds() const override { return startPoint && endPoint; }
  Vec2 PointAt(float t) const override;
};

}  // namespace Game::Wardling::Scripts::Common
