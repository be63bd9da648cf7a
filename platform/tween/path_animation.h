#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace platform {

/// A walk that is laid out in the scene, for code to start: `path->Play().OnWaypoint(...).OnComplete(...)`.
class PathAnimation : public Component {
 public:
  Tween Play() { return Tween::LocalPath(this, waypoints, duration).Ease(ease); }

  void Describe(Fields& fields) override {
    fields("waypoints", waypoints);
    fields("duration", duration);
    fields("ease", ease);
  }

  std::vector<Vec2> waypoints;  // in the parent's space
  float duration = 1;
  EaseCurve ease;
};

}  // namespace platform
