#pragma once

#include "game/common/following_line.h"

namespace Game::Wardling::Scripts::Common {

// A hose from a tank to a dragged nozzle: it leaves each end straight, and sags near the nozzle.
class HoseLine_1 : public FollowingLine {
 public:
  HoseLine_1() : FollowingLine(60) {}

  void Describe(Fields& fields) override;

  Ref<Object> bodyPoint;
  Ref<Object> nozzlePoint;
  // World units.
  float straightLength = 0.2f;
  float sagAmount = 0.5f;
  // The ways in which the hose leaves its ends, in the world.
  Vec2 bodyTangentDir{1, 0};
  Vec2 nozzleTangentDir{-1, 0};
  // The length of the curve's arms, as a share of the distance between the ends.
  float tangentScale = 0.4f;

 private:
  bool HasEnds() const override { return bodyPoint && nozzlePoint; }
  Vec2 PointAt(float t) const override;
};

}  // namespace Game::Wardling::Scripts::Common
