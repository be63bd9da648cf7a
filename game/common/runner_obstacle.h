#pragma once

#include "game/common/game.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace Game::Wardling::Scripts::Common {

// The base of what comes from the right in a running game and may meet the runner, once.
class RunnerObstacle : public Component {
 public:
  static constexpr float kEntryX = 10;  // in the world; it leaves at the opposite x

  float scrollSpeed = 2;  // units a second

  // Sets off to the left, and is destroyed at the far edge. A tenth of a second later it can hit `runner`.
  void Run(const Ref<Collider>& runner);
  // The same, but it stops at `x`: for tutorials.
  void RunTo(const Ref<Collider>& runner, float x, Action onArrival);
  void SetTimeScale(float scale);
  // It hits nothing from now on.
  void Disarm() { _runner = nullptr; }

  void Describe(Fields& fields) override;

 protected:
  // Its collider has met the runner's.
  virtual void Hit() = 0;
  void OnFrame() override;

  Tween _moveTween;

 private:
  Ref<Collider> _runner;
  bool _isCollision = false;
  float _timeScale = 1;
};

}  // namespace Game::Wardling::Scripts::Common
