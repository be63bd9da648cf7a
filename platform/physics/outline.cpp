/*
 * Answers whether outlines contain a point or touch each other. Both tests come down to distances
 * from line segments, compared with the radius, plus a crossing count for the inside of closed
 * lines. AnySegment feeds them the segments, and a single point counts as a segment without
 * length, so circles need no case of their own.
 */
#include "platform/physics/outline.h"

#include <algorithm>

namespace platform {
namespace {

// Leaves room for rounding, so that a point on a line without radius still counts as on it.
constexpr float kEdgeWidth = 1e-6f;

struct Segment {
  Vec2 from, to;

  float DistanceTo(Vec2 point) const {
    const Vec2 way = to - from;
    // The nearest point is a share of the way along, held between the ends. A segment without
    // length would divide by zero here.
    const float share = way == Vec2{} ? 0 : Clamp01(Dot(point - from, way) / Dot(way, way));
    return Distance(point, from + way * share);
  }

  bool Separates(const Segment& other) const {
    return Cross(to - from, other.from - from) * Cross(to - from, other.to - from) < 0;
  }

  // Segments that do not cross are nearest at an end of one of them. An end exactly on the other
  // segment fails the crossing test but then has distance 0.
  float DistanceTo(const Segment& other) const {
    if (Separates(other) && other.Separates(*this)) return 0;
    return std::min({DistanceTo(other.from), DistanceTo(other.to), other.DistanceTo(from), other.DistanceTo(to)});
  }
};

template <class Test>
bool AnySegment(const Outline& outline, Test test) {
  const std::vector<Vec2>& points = outline.points;
  for (size_t i = 0; i < points.size(); ++i) {
    // On an open line the last point is paired with itself, which is what gives a one-point
    // outline its segment.
    const Vec2 afterLast = outline.closed ? points.front() : points.back();
    if (test(Segment{points[i], i + 1 < points.size() ? points[i + 1] : afterLast})) return true;
  }
  return false;
}

// Counts the edges to the right of the point; an odd number means inside. Comparing with > on both
// ends counts a corner shared by two edges once, and skips level edges, which would divide by
// zero.
bool Encloses(const std::vector<Vec2>& points, Vec2 point) {
  bool inside = false;
  Vec2 previous = points.back();
  for (const Vec2 next : points) {
    const bool spansHeight = (previous.y > point.y) != (next.y > point.y);
    if (spansHeight && point.x < Lerp(previous.x, next.x, InverseLerp(previous.y, next.y, point.y))) inside = !inside;
    previous = next;
  }
  return inside;
}

}  // namespace

Outline Outline::Transformed(const Affine& matrix) const {
  Outline moved = *this;
  for (Vec2& point : moved.points) point = matrix.Apply(point);
  moved.radius *= std::max(matrix.xAxis.Length(), matrix.yAxis.Length());
  return moved;
}

Rect Outline::Box() const {
  if (points.empty()) return {};
  Rect box{points.front(), points.front()};
  for (const Vec2 point : points) box = box.Including(point);
  return {box.min - Vec2{radius, radius}, box.max + Vec2{radius, radius}};
}

bool Outline::Contains(Vec2 point) const {
  if (points.empty()) return false;
  return (closed && Encloses(points, point)) ||
         AnySegment(*this, [&](const Segment& edge) { return edge.DistanceTo(point) <= radius + kEdgeWidth; });
}

// The boxes rule out distant pairs cheaply. One point of each is enough to find a shape lying
// wholly within the other; in other cases the borders must come within the sum of the radii, as
// for circles of radius 1 and 2 whose centres are 2.9 apart.
bool Outline::Touches(const Outline& other) const {
  if (points.empty() || other.points.empty() || !Box().Overlaps(other.Box())) return false;
  if (Contains(other.points.front()) || other.Contains(points.front())) return true;
  const float reach = radius + other.radius + kEdgeWidth;
  return AnySegment(*this, [&](const Segment& own) {
    return AnySegment(other, [&](const Segment& edge) { return own.DistanceTo(edge) <= reach; });
  });
}

}  // namespace platform
