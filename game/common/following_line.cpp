/*
 * Samples the subclass's curve at even steps of `t` and replaces the line's points with the
 * result.
 */
#include "game/common/following_line.h"

#include <algorithm>

#include "platform/render/line_renderer.h"

namespace Game::Wardling::Scripts::Common {

void FollowingLine::OnLateFrame() {
  if (!HasEnds()) return;
  // At least one segment, or the division below would be by zero. Four segments give five points,
  // at 0, 0.25, 0.5, 0.75 and 1.
  const int count = std::max(segments, 1);
  std::vector<Vec2> points(count + 1);
  for (int i = 0; i <= count; ++i) points[i] = PointAt(static_cast<float>(i) / count);

  const Ref<LineRenderer> line = Get<LineRenderer>();
  line->SetWorldSpace(true);
  line->SetPoints(std::move(points));
}

}  // namespace Game::Wardling::Scripts::Common
