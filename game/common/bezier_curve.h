#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

/// A point that a curve passes through, in the curve's space. In a scene it is `[x, y]`, or with handles
/// `{position: [x, y], handle1: [dx, dy], handle2: [dx, dy]}`.
struct BezierPoint {
  platform::Vec2 position;
  platform::Vec2 handle1;  // towards the point before; zero is none
  platform::Vec2 handle2;  // towards the point after

  void Describe(platform::Fields& fields);
};

template <>
struct platform::FieldCodec<BezierPoint> {
  static void Read(BezierPoint& point, const Data& data, const References& references);
};

/// A path for a finger to trace, which follows its object: `BezierCurve: {points: [[-2, 0], [0, 1], [2, 0]], smooth:
/// true}`. `smooth` gives handles to the inner points that have none.
class BezierCurve : public platform::Component {
 public:
  /// The world point at the share `t` of the length, each segment measured in `resolution` steps.
  /// On a curve of two points `t` is simply the segment's parameter.
  platform::Vec3 GetPointAt(float t, int resolution = 500);

  /// The segment from `p1` to `p2`: cubic, quadratic or straight by the handles that it has.
  static platform::Vec2 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float u);
  static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution);

  void Describe(platform::Fields& fields) override;

 private:
  platform::Vec2 LocalPointAt(float t) const;
  void AddSmoothHandles();
  /// The points never change, so this is needed once for each resolution in use.
  void Measure(int resolution);
  const BezierPoint& Next(size_t index) const { return _points[(index + 1) % _points.size()]; }

  std::vector<BezierPoint> _points;
  bool _smooth = false;
  bool _close = false;
  int _resolution = 30;  // for the total length

  std::vector<float> _shares;  // of the total length, for each segment
  int _measuredResolution = 0;
};
