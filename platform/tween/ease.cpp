/*
 * Turns the share of time passed into the share of the way. A curve that holds keys goes through a
 * cubic line between neighbouring keys; one without them picks a formula by its ease, with
 * defaults filled in where strength or period is not above 0. The formulas are slow starts, and
 * two small templates turn them into the other forms. Reading a scene field checks the order and
 * number of keys that the cubic relies on.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace platform {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // a tenth past the end
constexpr float kElasticPeriod = 0.3f;
constexpr float kFlashLegs = 2;

// Each family is written once, as its slow start; the other two forms mirror it.
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

// Measures backwards from the landing at t = 1, dropping whole arcs until the one that holds t is
// left. At t = 0.5 `rest` is 2.375; the first arc takes 2, leaving 0.375 in an arc of half width
// 0.5, so the height is 0.25 - 0.0156 = 0.234.
float Bounce(float t) {
  // Half an arc and three whole ones under the same gravity, each half as long as the one before.
  float rest = (1 - t) * 2.75f + 1;
  float halfArc = 1;
  // The lower bound keeps a rounding error near t = 0 from opening a fourth small arc.
  while (rest > 2 * halfArc && halfArc > 0.125f) {
    rest -= 2 * halfArc;
    halfArc /= 2;
  }
  return Quad(halfArc) - Quad(rest - halfArc);
}

// Dips below 0 before it rises: with 1.70158 the lowest point is about -0.1, near t = 0.42.
// Mirrored by `Out`, that becomes a peak of 1.1.
struct Back {
  float overshoot;
  float operator()(float t) const { return t * t * ((overshoot + 1) * t - overshoot); }
};

struct Elastic {
  float swing;
  float period;
  // The phase is chosen so that t = 1 gives exactly swing * (1 / swing) = 1. `swing` must be at
  // least 1, or the arcsine has no answer.
  float operator()(float t) const {
    const float phase = std::asin(1 / swing) + (1 - t) * 2 * kPi / period;
    return swing * std::exp2(10 * (t - 1)) * std::sin(phase);
  }
};

template <class In>
float Out(In in, float t) {
  return 1 - in(1 - t);
}

template <class In>
float InOut(In in, float t) {
  // Two half-size copies that meet at 0.5: for `Quad`, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Two legs make one flash, out and back, so an even number of legs ends at 0. With 4 legs and a
// weakening of 1 the first peak is 1 and the second 0.5.
float Flash(float t, float legs, float weakening) {
  const float height = 1 - std::abs(1 - std::fmod(t * legs, 2.0f));
  const float flashesDone = std::floor(t * legs / 2);
  return height * (1 - weakening * flashesDone * 2 / legs);
}

float Standard(Ease ease, float t, float strength, float period) {
  if (ease == Ease::Flash) return Flash(t, strength > 0 ? strength : kFlashLegs, period);
  // Pins both ends, where a formula such as `Elastic` would miss 0 slightly. `Flash` has to be
  // handled before this, since it may end at 0.
  if (t <= 0 || t >= 1) return t;
  const auto back = [=] { return Back{strength > 0 ? strength : kBackOvershoot}; };
  const auto elastic = [=] { return Elastic{std::max(strength, 1.0f), period > 0 ? period : kElasticPeriod}; };
  switch (ease) {
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InBack: return back()(t);
    case Ease::OutBack: return Out(back(), t);
    case Ease::InOutBack: return InOut(back(), t);
    case Ease::InElastic: return elastic()(t);
    case Ease::OutElastic: return Out(elastic(), t);
    case Ease::InOutElastic: return InOut(elastic(), t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
    default: return t;
  }
}

using Keys = std::vector<EaseCurve::Key>;

float SpanSlope(const Keys& keys, std::size_t span) {
  return (keys[span + 1].value - keys[span].value) / (keys[span + 1].time - keys[span].time);
}

/// The harmonic mean of the slopes on both sides, flat at a peak: this is what keeps the line from overshooting.
float KeySlope(const Keys& keys, std::size_t index) {
  if (index == 0) return SpanSlope(keys, 0);
  const float before = SpanSlope(keys, index - 1);
  if (index + 1 == keys.size()) return before;
  const float after = SpanSlope(keys, index);
  // Leans towards the flatter side: slopes 3 and 1 give 1.5. The test for a positive product also
  // keeps the sum from being 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Through(const Keys& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above leave a time before the last key, so the search stops within the list.
  std::size_t span = 0;
  while (keys[span + 1].time < time) ++span;
  const float length = keys[span + 1].time - keys[span].time;
  const float t = (time - keys[span].time) / length;
  // Corrects the S-shaped blend so that each key is passed at its own slope. It vanishes at the
  // keys themselves, and between just two keys it cancels the S into a straight line.
  const float bend = KeySlope(keys, span) * (1 - t) - KeySlope(keys, span + 1) * t;
  return Lerp(keys[span].value, keys[span + 1].value, t * t * (3 - 2 * t)) + length * t * (1 - t) * bend;
}

}  // namespace

// Copies of a curve share these keys, which is why they are const.
EaseCurve::EaseCurve(std::vector<Key> keys) : _keys(std::make_shared<const Keys>(std::move(keys))) {}

float EaseCurve::At(float time) const {
  return _keys ? Through(*_keys, time) : Standard(_ease, time, _strength, _period);
}

void FieldCodec<EaseCurve>::Read(EaseCurve& field, const Data& data, const References& references) {
  if (!data.IsList()) {
    Ease ease{};
    FieldCodec<Ease>::Read(ease, data, references);
    field = ease;
    return;
  }
  Keys keys;
  for (const Data& item : data) {
    const Vec2 key = item.AsVec2();
    // Equal times would make `SpanSlope` divide by zero.
    if (!keys.empty() && key.x <= keys.back().time) item.Fail("the times of a curve's keys must rise");
    keys.push_back({key.x, key.y});
  }
  if (keys.size() < 2) data.Fail("a curve needs at least two keys");
  field = EaseCurve(std::move(keys));
}

}  // namespace platform
