/*
 * Translates an outline into Box2D fixtures. Points that nearly coincide are dropped first, and
 * what remains decides the kind: circles with a box between them for round shapes, edges for
 * lines, a convex polygon for bodies and simple walls, a chain for other walls. Each helper adds
 * its fixtures straight to the body and shares the caller's surface settings.
 */
#include "platform/physics/fixtures.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSmallest = 4 * b2_linearSlop;

using Points = std::vector<b2Vec2>;

void AddFixture(b2Body& body, const b2Shape& shape, b2FixtureDef surface) {
  surface.shape = &shape;
  body.CreateFixture(&surface);
}

// Distance is measured from the last point kept, not the last one seen, so a row of tiny steps
// still yields a point once they add up to more than kSmallest.
Points WithoutRepeats(const Outline& outline) {
  Points points;
  for (const Vec2 point : outline.points) {
    if (points.empty() || Distance(point, FromBox2d(points.back())) > kSmallest) points.push_back(ToBox2d(point));
  }
  // A closed line may repeat its first point at the end, which would make a closing edge without
  // length.
  while (outline.closed && points.size() > 1 && b2Distance(points.front(), points.back()) <= kSmallest)
    points.pop_back();
  return points;
}

/// Positive when the points run anticlockwise.
float Area(const Points& points) {
  // The square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, so its area is 1; in the other direction
  // it is -1.
  float twice = 0;
  for (size_t i = 0; i < points.size(); ++i) twice += b2Cross(points[i], points[(i + 1) % points.size()]);
  return twice / 2;
}

// Ends that have merged into one point leave just a circle. The caller passes radii above
// kSmallest, which keeps the half height of the box positive.
void AddRound(b2Body& body, const Points& ends, float radius, const b2FixtureDef& surface) {
  for (const b2Vec2 end : ends) {
    b2CircleShape circle;
    circle.m_p = end;
    circle.m_radius = radius;
    AddFixture(body, circle, surface);
  }
  if (ends.size() < 2) return;
  const b2Vec2 axis = ends[1] - ends[0];
  b2PolygonShape middle;
  // A little slimmer than the ends, so that its corners catch on nothing.
  middle.SetAsBox(axis.Length() / 2, radius - kSmallest / 2, 0.5f * (ends[0] + ends[1]), std::atan2(axis.y, axis.x));
  AddFixture(body, middle, surface);
}

void AddLine(b2Body& body, const Points& points, const b2FixtureDef& surface) {
  for (size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(points[i - 1], points[i]);
    AddFixture(body, edge, surface);
  }
}

// A polygon with too many corners is thinned evenly: with a limit of 8, 12 points keep 0, 1, 3, 4,
// 6, 7, 9 and 10. Set then takes the convex hull of what is left.
void AddHull(b2Body& body, const Points& points, const b2FixtureDef& surface) {
  const size_t count = std::min<size_t>(points.size(), b2_maxPolygonVertices);
  Points corners;
  for (size_t i = 0; i < count; ++i) corners.push_back(points[i * points.size() / count]);
  if (std::abs(Area(corners)) < kSmallest * kSmallest) return;
  b2PolygonShape hull;
  hull.Set(corners.data(), static_cast<int32>(count));
  AddFixture(body, hull, surface);
}

void AddRim(b2Body& body, Points points, const b2FixtureDef& surface) {
  if (Area(points) < 0) std::reverse(points.begin(), points.end());  // a chain is solid on its right
  b2ChainShape rim;
  rim.CreateLoop(points.data(), static_cast<int32>(points.size()));
  AddFixture(body, rim, surface);
}

// A corner that bends against the winding makes the product negative. Corners on a straight line
// give 0 and pass, and either direction of travel will do.
bool IsSmallConvex(const Points& points) {
  const float winding = Area(points);
  for (size_t i = 0; i < points.size(); ++i) {
    const b2Vec2 corner = points[(i + 1) % points.size()];
    if (winding * b2Cross(corner - points[i], points[(i + 2) % points.size()] - corner) < 0) return false;
  }
  return points.size() <= b2_maxPolygonVertices;
}

}  // namespace

// Radius comes first, since a circle or capsule has too few points for the other kinds. A closed
// shape squashed flat is down to two points and becomes an edge; squashed to one point it adds
// nothing. A moving body gets a hull because a chain has no mass and does not collide with other
// chains.
void AddFixtures(b2Body& body, const Outline& outline, const b2FixtureDef& surface) {
  const Points points = WithoutRepeats(outline);
  if (outline.radius > kSmallest) {
    AddRound(body, points, outline.radius, surface);
  } else if (!outline.closed || points.size() < 3) {
    AddLine(body, points, surface);
  } else if (body.GetType() == b2_dynamicBody || IsSmallConvex(points)) {
    AddHull(body, points, surface);
  } else {
    AddRim(body, points, surface);
  }
}

}  // namespace platform
