/*
 * Turns the clock's time into values and writes them through a channel. `Begin` fixes start and
 * goal and returns the length of the way; from then on `Show` eases the time and asks the virtual
 * `At` for the value. Jumps, wobbles and paths mainly replace `At`, and paths also report the
 * waypoints they pass.
 */
#include "platform/tween/value_track.h"

#include <algorithm>
#include <cmath>

namespace platform {

ValueTrack::ValueTrack(const Owner& owner, TweenChannel channel, TweenValue to, float seconds)
    : TweenTrack(owner, seconds, Ease::OutQuad), _to(to), _channel(std::move(channel)) {}

void ValueTrack::SetFrom(TweenValue from) {
  _from = from;
  _hasFrom = true;
  _channel.set(from);
}

float ValueTrack::Begin() {
  if (!_hasFrom) _from = _channel.get();
  // Moves the start, not the goal, by whole turns. From 350 to 10 the remainder of -340 is 20, so
  // the start becomes -10 and the way is 20 degrees.
  if (shorterTurn && !relative) _from.at[0] = _to.at[0] - std::remainder(_to.at[0] - _from.at[0], 360.0f);
  float squared = 0;
  for (int i = 0; i < _channel.axes; ++i) {
    if (relative) _to.at[i] += _from.at[i];
    squared += (_to.at[i] - _from.at[i]) * (_to.at[i] - _from.at[i]);
  }
  return std::sqrt(squared);
}

TweenValue ValueTrack::At(float share) const {
  // Returns the goal itself, free of rounding.
  if (share == 1) return _to;
  TweenValue value;
  for (std::size_t i = 0; i < value.at.size(); ++i) value.at[i] = _from.at[i] + (_to.at[i] - _from.at[i]) * share;
  return value;
}

void ValueTrack::Show(float time, int pass) {
  // Each incremental pass builds on the one before: halfway through pass 2 the share is 2.5.
  _channel.set(At(ease.At(time) + (loopKind == Loop::Incremental ? static_cast<float>(pass) : 0)));
}

TweenValue JumpTrack::At(float share) const {
  const float arcs = share * static_cast<float>(jumps);
  const float withinArc = arcs - std::floor(arcs);
  TweenValue value = ValueTrack::At(share);
  // The parabola is 0 at both ends of an arc and reaches `height` in its middle. With two jumps, a
  // share of 0.25 is the top of the first.
  value.at[1] += height * 4 * withinArc * (1 - withinArc);
  return value;
}

WobbleTrack::WobbleTrack(const Owner& owner, TweenChannel channel, std::vector<Vec2> swings, float seconds)
    : ValueTrack(owner, std::move(channel), {}, seconds), _swings(std::move(swings)) {
  ease = Ease::Linear;
  // A zero offset at either end makes the wobble leave from and return to the start value.
  _swings.insert(_swings.begin(), Vec2{});
  _swings.emplace_back();
}

TweenValue WobbleTrack::At(float share) const {
  if (share <= 0 || share >= 1) return _from;
  // The first legs are the quickest, as after a knock.
  const float legs = static_cast<float>(_swings.size() - 1) * share * (1.5f - share / 2);
  const auto leg = std::min(static_cast<std::size_t>(legs), _swings.size() - 2);
  const float withinLeg = EaseCurve(Ease::OutQuad).At(legs - static_cast<float>(leg));
  const Vec2 offset = Lerp(_swings[leg], _swings[leg + 1], withinLeg);
  TweenValue value = _from;
  value.at[0] += offset.x;
  value.at[1] += offset.y;
  return value;
}

PathTrack::PathTrack(const Owner& owner, TweenChannel channel, std::vector<Vec2> waypoints, float seconds)
    : ValueTrack(owner, std::move(channel), {}, seconds), _waypoints(std::move(waypoints)) {}

float PathTrack::Begin() {
  ValueTrack::Begin();
  const auto start = static_cast<Vec2>(_from);
  Vec2 previous = start;
  float length = 0;
  for (Vec2& waypoint : _waypoints) {
    if (relative) waypoint += start;
    length += Distance(previous, waypoint);
    _distances.push_back(length);
    previous = waypoint;
  }
  return length;
}

TweenValue PathTrack::At(float share) const {
  if (_waypoints.empty() || share <= 0) return _from;
  const float distance = share * _distances.back();
  // Finds the first waypoint strictly farther than `distance`, so the divisor below is above zero
  // even when waypoints coincide.
  const std::size_t next = std::upper_bound(_distances.begin(), _distances.end(), distance) - _distances.begin();
  if (next == _waypoints.size()) return Vec3{_waypoints.back().x, _waypoints.back().y, _from.at[2]};
  const Vec2 previous = next > 0 ? _waypoints[next - 1] : static_cast<Vec2>(_from);
  const float behind = next > 0 ? _distances[next - 1] : 0;
  const Vec2 point = Lerp(previous, _waypoints[next], (distance - behind) / (_distances[next] - behind));
  return Vec3{point.x, point.y, _from.at[2]};
}

void PathTrack::Show(float time, int pass) {
  ValueTrack::Show(time, pass);
  if (!_waypoints.empty()) ReportUpTo(ease.At(time) * _distances.back());
}

void PathTrack::Wrap(bool /*forwards*/) {
  if (!_waypoints.empty()) ReportUpTo(_distances.back());
  // Waypoints are reported on forward passes only; before a backward one the count stays full.
  if (!RunsBackwards(_pass + 1)) _reached = 0;
}

void PathTrack::OnRewind() {
  ValueTrack::OnRewind();
  _reached = 0;
}

void PathTrack::ReportUpTo(float distance) {
  while (_reached < _distances.size() && _distances[_reached] <= distance && IsAlive()) {
    // Counted before the listener runs, so a nested call does not report the same waypoint twice.
    onWaypoint(static_cast<int>(_reached++));
  }
}

}  // namespace platform
