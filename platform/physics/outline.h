#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Any collider's shape: a line through points, swollen by a radius. A circle is one point, a capsule two.
struct Outline {
  std::vector<Vec2> points;
  float radius = 0;
  /// The line returns to its start, and what it encloses belongs to the shape. It may be concave.
  bool closed = false;

  /// Round parts stay round: the radius follows the larger of the two scales.
  Outline Transformed(const Affine& matrix) const;
  Rect Box() const;
  bool Contains(Vec2 point) const;
  bool Touches(const Outline& other) const;
};

}  // namespace platform
