#pragma once

#include <vector>

#include "game/common/limited_random_controller.h"
#include "game/common/runner_obstacle.h"
#include "platform/scene/scenes.h"

namespace Game::Wardling::Scripts::Common {

class UIGauge;

// The lanes and the clock of a running game, on the parent of its obstacles. One speed holds for the obstacles, the
// repeating calls and the run's timer, so that a stumble stops them all.
class RunnerTrack : public Component {
 public:
  // Never the same three times in a row.
  int NextLane() { return _lineController.GetRandomLimited(0, static_cast<int>(_lanes.size())); }
  // A copy at the right end of the lane, at the track's speed. It waits for its Run.
  template <class Obstacle>
  Ref<Obstacle> Place(const Ref<Obstacle>& prefab, int lane) {
    const Ref<Obstacle> obstacle = InstantiateAt(prefab, {RunnerObstacle::kEntryX, _lanes.at(lane)}, this);
    obstacle->SetActive(true);
    obstacle->RunnerObstacle::SetTimeScale(_timeScale);
    return obstacle;
  }
  template <class Obstacle = RunnerObstacle>
  std::vector<Ref<Obstacle>> Obstacles() const {
    return GetAllInChildren<Obstacle>();
  }

  // Calls again and again, each time after one of the delays, drawn at random.
  void Repeat(std::vector<float> delays, Action call);
  void StopRepeating() { _repeats.clear(); }
  // Fills the gauge over so many seconds of running.
  void RunTimer(float seconds, const Ref<UIGauge>& gauge, Action onGoal);

  // 1 runs, 0 stands still. The background's scrollers under the stage follow it too.
  void SetSpeed(float speed);
  float Speed() const { return _timeScale; }

  void Describe(Fields& fields) override;

 private:
  struct Repetition {
    std::vector<float> delays;
    Action call;
    float left = 0;

    void Draw();
  };

  void OnFrame() override;

  std::vector<float> _lanes{0};  // y in the world
  LimitedRandomController _lineController;
  std::vector<Repetition> _repeats;
  Tween _timerTween;
  float _timeScale = 1;
};

}  // namespace Game::Wardling::Scripts::Common
