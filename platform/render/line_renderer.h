#pragma once

#include <utility>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/ribbon.h"

namespace platform {

// A line through points, with round ends and corners: a hose, a cable, a lead.
class LineRenderer : public Renderer {
 public:
  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }

  // Whether the points are in the world or, by default, in the object's own space.
  bool IsInWorldSpace() const { return _worldSpace; }
  void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }

  float Width() const { return _ribbon.width; }
  void SetWidth(float width) { _ribbon.width = width; }

  void Draw(DrawList& list) override;
  // points, width, order (and the renderer's others), worldSpace, and the ribbon's fields.
  void Describe(Fields& fields) override;

 private:
  std::vector<Vec2> _points;
  bool _worldSpace = false;
  Ribbon _ribbon;
};

}  // namespace platform
