#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform {

/// The service that holds every running tween. The engine steps it once a frame.
class TweenPlayer {
 public:
  Tween Play(std::shared_ptr<TweenTrack> track);
  /// Tweens that listeners start meanwhile take their first step next time.
  void Step(float seconds);
  /// A snapshot of the living tracks that no sequence holds and that pass `test`, oldest first.
  std::vector<std::shared_ptr<TweenTrack>> Matching(const std::function<bool(const TweenTrack&)>& test) const;
  int NewId() { return ++_lastId; }

 private:
  std::vector<std::shared_ptr<TweenTrack>> _tracks;  // oldest first; only `Step` removes any
  int _lastId = 0;
};

}  // namespace platform
