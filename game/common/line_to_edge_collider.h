#pragma once

#include <vector>

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"

namespace Game::Wardling::Scripts::Common {

// Makes the line on its object the top of a polygon collider, so that bodies can stand and roll on it.
class LineToEdgeCollider : public Component {
 public:
  void UpdatePolygonCollider();

  void Describe(Fields& fields) override;

  // Follows the line in every frame.
  bool autoUpdate = true;
  // For lines of more than three points: so many points to each span.
  bool useSmoothing = true;
  int smoothSegments = 20;
  // The collider's floor in local y, and how far it reaches beyond the line's ends.
  float bottomY = -10;
  float sideExtension = 2;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void SetupSmoothLineRenderer() const { _lineRenderer->SetWorldSpace(false); }
  std::vector<Vec2> SmoothLine(const std::vector<Vec2>& points) const;

  Ref<LineRenderer> _lineRenderer;
  Ref<PolygonCollider> _polygonCollider;
};

}  // namespace Game::Wardling::Scripts::Common
