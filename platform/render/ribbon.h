#pragma once

#include <optional>
#include <span>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class DrawList;
class Fields;

// The look of a line or a trail, from its first point to its last.
struct Ribbon {
  float width = 0.1f;
  // None keeps `width` all along.
  std::optional<float> endWidth;
  // Both are multiplied by the renderer's colour.
  Color startColor;
  Color endColor;
  // The width of a rim on each side, in a darker tone.
  float outline = 0;
  // Stretched along it, left end first; none draws plain colour.
  Sprite sprite;

  // All but `width`, which renderers put among their leading fields.
  void DescribeDetails(Fields& fields);
  void Draw(DrawList& list, std::span<const Vec2> points, float widthFactor = 1) const;
};

}  // namespace platform
