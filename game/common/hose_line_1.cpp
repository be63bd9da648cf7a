/*
 * Joins three pieces into one hose: a straight stub out of the body, a cubic Bezier curve, and a
 * straight stub into the nozzle. PointAt gives each stub a share of `t` and the curve the rest,
 * then stretches the piece's own part to 0..1.
 */
#include "game/common/hose_line_1.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {
namespace {

constexpr float kLeastDistance = 0.002f;

Vec2 CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

Vec2 HoseLine_1::PointAt(float t) const {
  const Vec2 body = bodyPoint->Position().XY();
  const Vec2 nozzle = nozzlePoint->Position().XY();
  const Vec2 fromBody = bodyTangentDir.Normalized();
  const Vec2 fromNozzle = nozzleTangentDir.Normalized();
  const Vec2 curveStart = body + fromBody * straightLength;
  const Vec2 curveEnd = nozzle + fromNozzle * straightLength;

  const float distance = Distance(body, nozzle);
  // The floor keeps the division finite when the ends meet. A stub of 0.2 between ends 2 apart
  // takes 0.1 of `t`, which leaves 0.1 to 0.9 for the curve.
  const float straight = Clamp01(straightLength / std::max(distance, kLeastDistance));
  if (t <= straight) return Lerp(body, curveStart, InverseLerp(0, straight, t));
  if (t >= 1 - straight) return Lerp(curveEnd, nozzle, InverseLerp(1 - straight, 1, t));

  // The arms begin where the stubs stop, so the stub's length comes off: ends 2 apart give 2 * 0.4
  // - 0.2 = 0.6.
  const float arm = distance * tangentScale - straightLength;
  // The sag lowers only the control point on the nozzle's side, so the curve still ends exactly at
  // the stub.
  return CubicBezier(curveStart, curveStart + fromBody * arm, curveEnd + fromNozzle * arm - Vec2(0, sagAmount),
                     curveEnd, InverseLerp(straight, 1 - straight, t));
}

void HoseLine_1::Describe(Fields& fields) {
  fields("bodyPoint", bodyPoint);
  fields("nozzlePoint", nozzlePoint);
  fields("segments", segments);
  fields("straightLength", straightLength);
  fields("sagAmount", sagAmount);
  fields("bodyTangentDir", bodyTangentDir);
  fields("nozzleTangentDir", nozzleTangentDir);
  fields("tangentScale", tangentScale);
}

}  // namespace Game::Wardling::Scripts::Common
