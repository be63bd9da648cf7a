/*
 * Moves an obstacle by a tween and tests its collider against the runner's in each frame, until a
 * hit disarms it.
 */
#include "game/common/runner_obstacle.h"

#include "game/common/util.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

void RunnerObstacle::Run(const Ref<Collider>& runner) {
  RunTo(runner, -kEntryX, Then([this] { Destroy(); }));
}

void RunnerObstacle::RunTo(const Ref<Collider>& runner, float x, Action onArrival) {
  _runner = runner;
  After(0.1f, [this] { _isCollision = true; });
  _moveTween.Kill();
  // By speed and not by duration: from x 10 to -10 at a `scrollSpeed` of 2 takes ten seconds at
  // time scale 1.
  _moveTween = Tween::MoveX(this, x, scrollSpeed)
                   .SpeedBased()
                   .Linear()
                   .SetTimeScale(_timeScale)
                   .OnComplete(std::move(onArrival));
}

void RunnerObstacle::SetTimeScale(float scale) {
  _timeScale = scale;
  _moveTween.SetTimeScale(scale);
}

void RunnerObstacle::OnFrame() {
  if (!_isCollision || !Util::IsIntersects(Get<Collider>(), _runner)) return;
  // Before `Hit`, so that a `Hit` which calls `RunTo` keeps the runner it passes.
  Disarm();
  Hit();
}

void RunnerObstacle::Describe(Fields& fields) { fields("scrollSpeed", scrollSpeed); }

}  // namespace Game::Wardling::Scripts::Common
