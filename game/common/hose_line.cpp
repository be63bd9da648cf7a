/*
 * Lays a sine wave along the straight way between two objects, whose positions are read anew for
 * each point.
 */
#include "game/common/hose_line.h"

#include <cmath>

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

Vec2 HoseLine::PointAt(float t) const {
  const Vec2 start = startPoint->Position().XY();
  const Vec2 way = endPoint->Position().XY() - start;
  const Vec2 side = Vec2(way.y, -way.x).Normalized();
  // The sine is zero at t = 0, and at t = 1 for whole `waves`, so the line meets both ends. With 2
  // waves, t = 0.25 gives -1: a full `amplitude` against `side`.
  return start + way * t + side * (std::sin(-kPi * waves * t) * amplitude);
}

void HoseLine::Describe(Fields& fields) {
  fields("startPoint", startPoint);
  fields("endPoint", endPoint);
  fields("segments", segments);
  fields("amplitude", amplitude);
  fields("waves", waves);
}

}  // namespace Game::Wardling::Scripts::Common
