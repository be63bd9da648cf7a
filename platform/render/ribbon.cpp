#include "platform/render/ribbon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// Both in world units: the soft edge that smooths a plain line, and the least gap between points.
constexpr float kFeather = 0.012f;
constexpr float kShortest = 1e-3f;
// Degrees between the ribs of a round end or corner.
constexpr float kRibAngle = 18;
constexpr Color kRimTone{0.62f, 0.58f, 0.66f, 1};

// A cut across the line. Its ends lie at `center` + `left` and + `right`, times half the width there.
struct Rib {
  Vec2 center;
  Vec2 left;
  Vec2 right;
  // The share of the whole length.
  float along = 0;
};

// From the tip round to the full width, or the other way.
void AddCap(std::vector<Rib>& ribs, Vec2 center, Vec2 forward, float along, bool isStart) {
  constexpr int kSteps = static_cast<int>(90 / kRibAngle);
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = (isStart ? 180.f : 90.f) - kRibAngle * static_cast<float>(step);
    ribs.push_back({center, forward.Rotated(angle), forward.Rotated(-angle), along});
  }
}

// A gentle bend needs one rib; a sharp one is swept round, so that the line keeps its width.
void AddCorner(std::vector<Rib>& ribs, Vec2 center, Vec2 in, Vec2 out, float along) {
  const float bend = WrapAngle(out.Angle() - in.Angle());
  const int steps = static_cast<int>(std::abs(bend) / kRibAngle);
  for (int step = 0; step <= steps; ++step) {
    const float share = steps == 0 ? 0.5f : static_cast<float>(step) / static_cast<float>(steps);
    const Vec2 left = in.Rotated(90 + bend * share);
    ribs.push_back({center, left, -left, along});
  }
}

std::vector<Rib> RibsAlong(std::span<const Vec2> given) {
  std::vector<Vec2> points;
  float length = 0;
  for (const Vec2 point : given) {
    const float gap = points.empty() ? 0 : Distance(points.back(), point);
    if (!points.empty() && gap < kShortest) continue;
    length += gap;
    points.push_back(point);
  }
  std::vector<Rib> ribs;
  float gone = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 leg = points[index] - points[index - 1];
    if (index == 1) AddCap(ribs, points.front(), leg.Normalized(), 0, true);
    gone += leg.Length();
    if (index + 1 == points.size()) {
      AddCap(ribs, points.back(), leg.Normalized(), 1, false);
    } else {
      AddCorner(ribs, points[index], leg.Normalized(), points[index + 1] - points[index], gone / length);
    }
  }
  return ribs;
}

// Left to right: the clear outer edge, the two solid edges, the other clear one.
using Row = std::array<Vertex, 4>;

Row RowAt(const Rib& rib, float halfWidth, Color color) {
  const float solid = std::max(halfWidth - kFeather / 2, 0.f);
  const float clear = solid + kFeather;
  return {{{rib.center + rib.left * clear, {rib.along, 1}, color.WithAlpha(0)},
           {rib.center + rib.left * solid, {rib.along, 1}, color},
           {rib.center + rib.right * solid, {rib.along, 0}, color},
           {rib.center + rib.right * clear, {rib.along, 0}, color.WithAlpha(0)}}};
}

void DrawBetween(DrawList& list, const Sprite& sprite, const Row& from, const Row& to) {
  constexpr std::uint16_t kIndices[] = {0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6};
  const Vertex vertices[] = {from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3]};
  if (sprite) {
    list.AddTriangles(sprite, vertices, kIndices);
  } else {
    list.AddTriangles(vertices, kIndices);
  }
}

}  // namespace

void Ribbon::DescribeDetails(Fields& fields) {
  fields("endWidth", endWidth);
  fields("startColor", startColor);
  fields("endColor", endColor);
  fields("outline", outline);
  fields("sprite", sprite);
}

void Ribbon::Draw(DrawList& list, std::span<const Vec2> points, float widthFactor) const {
  const std::vector<Rib> ribs = RibsAlong(points);
  const auto drawPass = [&](float inset, Color tone) {
    const auto row = [&](const Rib& rib) {
      const float half = Lerp(width, endWidth.value_or(width), rib.along) / 2 - inset;
      return RowAt(rib, half * widthFactor, Lerp(startColor, endColor, rib.along) * tone);
    };
    for (std::size_t index = 1; index < ribs.size(); ++index) {
      DrawBetween(list, sprite, row(ribs[index - 1]), row(ribs[index]));
    }
  };
  if (outline > 0) drawPass(0, kRimTone);
  drawPass(outline, Color::White());
}

}  // namespace platform
