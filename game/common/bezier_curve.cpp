/*
 * Finds points on a path of straight, quadratic and cubic segments. GetPointAt has Measure fill in
 * missing handles and store each segment's share of the length, then LocalPointAt walks through
 * the shares to the segment that t falls in, and the result is turned into a world point. The
 * shares are kept until another resolution is asked for.
 */
#include "game/common/bezier_curve.h"

#include <algorithm>

using namespace platform;

namespace {

// From here on t counts as the end: the shares and the total are measured in different numbers of
// steps, so the shares need not add up to exactly 1.
constexpr float kNearlyAtEnd = 0.998f;

// Compares the squared length, so a handle shorter than 0.00001 counts as none.
bool IsPresent(Vec2 handle) { return Dot(handle, handle) >= 1e-10f; }

Vec2 Quadratic(Vec2 from, Vec2 control, Vec2 to, float u) {
  return Lerp(Lerp(from, control, u), Lerp(control, to, u), u);
}

}  // namespace

void BezierPoint::Describe(Fields& fields) {
  fields("position", position);
  fields("handle1", handle1);
  fields("handle2", handle2);
}

void platform::FieldCodec<BezierPoint>::Read(BezierPoint& point, const Data& data, const References& references) {
  if (data.IsMap()) {
    FieldsOf(point).Read(data, references);
  } else {
    point.position = data.AsVec2();
  }
}

Vec3 BezierCurve::GetPointAt(float t, int resolution) {
  if (_points.empty()) return Position();
  // At least one step, since 0 is also the mark for "not measured yet" and Measure would return
  // without any shares.
  Measure(std::max(resolution, 1));
  return ToWorld(LocalPointAt(t));
}

Vec2 BezierCurve::LocalPointAt(float t) const {
  if (_points.size() == 2) return GetPoint(_points[0], _points[1], t);
  if (t <= 0) return _points.front().position;
  if (t >= kNearlyAtEnd) return _points.back().position;
  for (size_t i = 0; i < _shares.size(); ++i) {
    // With shares 0.25 and 0.75, t = 0.4 passes the first segment, and the 0.15 left over gives
    // 0.15 / 0.75 = 0.2 on the second.
    if (t < _shares[i]) return GetPoint(_points[i], Next(i), t / _shares[i]);
    t -= _shares[i];
  }
  return _close ? _points.front().position : _points.back().position;
}

Vec2 BezierCurve::GetPoint(const BezierPoint& p1, const BezierPoint& p2, float u) {
  const Vec2 leaving = p1.position + p1.handle2;
  const Vec2 arriving = p2.position + p2.handle1;
  if (!IsPresent(p1.handle2) && !IsPresent(p2.handle1)) return Lerp(p1.position, p2.position, u);
  u = Clamp01(u);
  if (!IsPresent(p2.handle1)) return Quadratic(p1.position, leaving, p2.position, u);
  if (!IsPresent(p1.handle2)) return Quadratic(p1.position, arriving, p2.position, u);
  // Blending two quadratics that share both handle points gives the cubic.
  return Lerp(Quadratic(p1.position, leaving, arriving, u), Quadratic(leaving, arriving, p2.position, u), u);
}

float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution) {
  float length = 0;
  Vec2 previous = p1.position;
  for (int i = 1; i <= resolution; ++i) {
    const Vec2 point = GetPoint(p1, p2, static_cast<float>(i) / static_cast<float>(resolution));
    length += Distance(previous, point);
    previous = point;
  }
  return length;
}

void BezierCurve::Describe(Fields& fields) {
  fields("points", _points);
  fields("smooth", _smooth);
  fields("close", _close);
  fields("resolution", _resolution);
}

void BezierCurve::AddSmoothHandles() {
  const size_t count = _points.size();
  for (size_t i = 0; i < count; ++i) {
    BezierPoint& point = _points[i];
    const bool isEnd = !_close && (i == 0 || i + 1 == count);
    if (isEnd || IsPresent(point.handle1) || IsPresent(point.handle2)) continue;
    // Next adds one, so this is the point before, wrapped round without going below zero: of 4
    // points, i = 0 gives Next(2), which is point 3.
    const Vec2 before = Next(i + count - 2).position;
    const Vec2 after = Next(i).position;
    const Vec2 direction = (after - before).Normalized();
    point.handle1 = direction * (-Distance(before, point.position) / 3);
    point.handle2 = direction * (Distance(point.position, after) / 3);
  }
}

void BezierCurve::Measure(int resolution) {
  if (resolution == _measuredResolution) return;
  _measuredResolution = resolution;
  // Handles change the shape, so they must be in place before any length is taken.
  if (_smooth) AddSmoothHandles();
  _shares.clear();
  float length = 0;
  // An open curve of 4 points has 3 segments; a closed one has 4, the last leading back to the
  // first point.
  for (size_t i = 0; i + (_close ? 0 : 1) < _points.size(); ++i) {
    length += ApproximateLength(_points[i], Next(i), _resolution);
    _shares.push_back(ApproximateLength(_points[i], Next(i), resolution));
  }
  for (float& share : _shares) share = length > 0 ? share / length : 0;
}
