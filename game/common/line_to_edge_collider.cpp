/*
 * Turns the line's points into the upper edge of a polygon and closes it with a floor at
 * `bottomY`. The first frame finds the line, switches it to local space, and finds or adds the
 * collider. After that, UpdatePolygonCollider runs in each frame while `autoUpdate` is set, or
 * when called, and smooths the points first if that is asked for.
 */
#include "game/common/line_to_edge_collider.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Game::Wardling::Scripts::Common {
namespace {

Vec2 CalculateCatmullRomPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const Vec2 m1 = (p2 - p0) / 2;
  const Vec2 m2 = (p3 - p1) / 2;
  // At t = 0 this gives p1 and at t = 1 p2, with the slopes m1 and m2 there. The next span starts
  // with the slope this one ends on, so they join without a kink.
  return p1 + m1 * t + ((p2 - p1) * 3 - m1 * 2 - m2) * (t * t) + ((p1 - p2) * 2 + m1 + m2) * (t * t * t);
}

}  // namespace

void LineToEdgeCollider::OnFirstFrame() {
  _lineRenderer = Get<LineRenderer>();
  if (!_lineRenderer) return Log::Error("LineRenderer 컴포넌트가 없습니다!");
  // The collider takes the points as they are, so they must be local to the object and not in the
  // world.
  SetupSmoothLineRenderer();
  _polygonCollider = Get<PolygonCollider>();
  if (!_polygonCollider) {
    _polygonCollider = Add<PolygonCollider>();
    Log::Info("PolygonCollider2D를 추가했습니다.");
  }
  UpdatePolygonCollider();
}

void LineToEdgeCollider::OnFrame() {
  if (autoUpdate) UpdatePolygonCollider();
}

void LineToEdgeCollider::UpdatePolygonCollider() {
  if (!_lineRenderer || !_polygonCollider) return;
  const std::vector<Vec2>& line = _lineRenderer->Points();
  if (line.size() < 2) return Log::Warning("LineRenderer에 최소 2개 이상의 포인트가 필요합니다.");

  std::vector<Vec2> path = useSmoothing && line.size() > 3 && smoothSegments > 0 ? SmoothLine(line) : line;
  const float right = line.back().x + sideExtension;
  // The corners go round in order: floor on the left, the line, then out and down on the right.
  // With the defaults, a line from (0, 0) to (4, 0) gains (-2, -10), (6, 0) and (6, -10).
  path.insert(path.begin(), {line.front().x - sideExtension, bottomY});
  path.insert(path.end(), {{right, line.back().y}, {right, bottomY}});
  // A line at rest leaves the collider untouched and the log quiet, though this may run in every
  // frame.
  if (path == _polygonCollider->points) return;
  _polygonCollider->points = path;
  Log::Info("PolygonCollider 업데이트 완료! {0}개의 포인트", path.size());
}

std::vector<Vec2> LineToEdgeCollider::SmoothLine(const std::vector<Vec2>& points) const {
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec2> smooth;
  for (int i = 0; i < last; ++i) {
    for (int j = 0; j < smoothSegments; ++j) {
      // The first and last spans lack a neighbour on one side, so the end point stands in for it.
      smooth.push_back(CalculateCatmullRomPoint(static_cast<float>(j) / smoothSegments, points[std::max(i - 1, 0)],
                                                points[i], points[i + 1], points[std::min(i + 2, last)]));
    }
  }
  // Each span stops short of t = 1, where the next one begins, so the final point is added here.
  // Four points at 20 segments give 3 * 20 + 1 = 61.
  smooth.push_back(points.back());
  return smooth;
}

void LineToEdgeCollider::Describe(Fields& fields) {
  fields("autoUpdate", autoUpdate);
  fields("useSmoothing", useSmoothing);
  fields("smoothSegments", smoothSegments);
  fields("bottomY", bottomY);
  fields("sideExtension", sideExtension);
}

}  // namespace Game::Wardling::Scripts::Common
