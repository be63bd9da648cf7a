#pragma once

#include "platform/core/math.h"

namespace platform {

/// The upright box round a collider, in the world. It is flat, at its object's z. Edges belong to it.
struct Bounds {
  Vec3 min, max;

  Rect XY() const { return {min.XY(), max.XY()}; }
  Vec3 Center() const { return (min + max) / 2; }
  Vec2 Size() const { return XY().Size(); }
  bool Contains(Vec3 point) const { return Intersects({point, point}); }
  bool Intersects(const Bounds& other) const {
    return XY().Overlaps(other.XY()) && min.z <= other.max.z && max.z >= other.min.z;
  }
};

}  // namespace platform
