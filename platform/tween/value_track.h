#pragma once

#include <functional>
#include <vector>

#include "platform/core/event.h"
#include "platform/tween/tween_track.h"

namespace platform {

/// How a tween reads and writes what it changes.
struct TweenChannel {
  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
  int axes = 4;  // how many of the numbers count towards the distance
};

/// A track that takes one value straight from its start to its end.
class ValueTrack : public TweenTrack {
 public:
  ValueTrack(const Owner& owner, TweenChannel channel, TweenValue to, float seconds);

  void SetFrom(TweenValue from);

  bool relative = false;
  bool shorterTurn = false;

 protected:
  float Begin() override;
  /// The value at `share` of the way; an ease may take that beyond 0 and 1.
  virtual TweenValue At(float share) const;
  void Show(float time, int pass) override;
  void OnRewind() override { _channel.set(At(0)); }

  TweenValue _from;
  TweenValue _to;

 private:
  TweenChannel _channel;
  bool _hasFrom = false;
};

/// Adds arcs to the straight way.
class JumpTrack : public ValueTrack {
 public:
  using ValueTrack::ValueTrack;

  float height = 0;
  int jumps = 1;

 private:
  TweenValue At(float share) const override;
};

/// Swings through offsets from the start value and comes to rest there.
class WobbleTrack : public ValueTrack {
 public:
  WobbleTrack(const Owner& owner, TweenChannel channel, std::vector<Vec2> swings, float seconds);

 private:
  TweenValue At(float share) const override;

  std::vector<Vec2> _swings;
};

/// Walks through waypoints at an even pace.
class PathTrack : public ValueTrack {
 public:
  PathTrack(const Owner& owner, TweenChannel channel, std::vector<Vec2> waypoints, float seconds);

  Event<int> onWaypoint;

 private:
  float Begin() override;
  TweenValue At(float share) const override;
  void Show(float time, int pass) override;
  void Wrap(bool forwards) override;
  void OnRewind() override;
  void ReportUpTo(float distance);

  std::vector<Vec2> _waypoints;
  std::vector<float> _distances;  // from the start to each waypoint
  std::size_t _reached = 0;
};

}  // namespace platform
