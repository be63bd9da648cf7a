/*
 * Counts the repeating calls down frame by frame and runs the timer as a tween. Both go by
 * `_timeScale`, which `SetSpeed` also hands on to the obstacles and scrollers that exist at that
 * moment.
 */
#include "game/common/runner_track.h"

#include "game/common/game_stage.h"
#include "game/common/scroller_base.h"
#include "game/common/ui_gauge.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::Common {

// `at` throws on an empty list, so a repetition needs at least one delay.
void RunnerTrack::Repetition::Draw() { left = delays.at(Random::Range(0, static_cast<int>(delays.size()))); }

void RunnerTrack::Repeat(std::vector<float> delays, Action call) {
  _repeats.push_back({std::move(delays), std::move(call)});
  _repeats.back().Draw();
}

void RunnerTrack::OnFrame() {
  // The calls wait until the loop is over, as copies, because one of them may use `Repeat` or
  // `StopRepeating`, and changing `_repeats` would break the loop. A call already due still runs
  // if an earlier one stops the repeating.
  std::vector<Action> due;
  for (Repetition& repetition : _repeats) {
    repetition.left -= Time::Delta() * _timeScale;
    if (repetition.left > 0) continue;
    repetition.Draw();
    due.push_back(repetition.call);
  }
  for (const Action& call : due) call();
}

void RunnerTrack::RunTimer(float seconds, const Ref<UIGauge>& gauge, Action onGoal) {
  _timerTween = Tween::Value(this, 0, 1, seconds, [gauge](float share) { gauge->SetGauge(share); })
                    .Linear()
                    .SetTimeScale(_timeScale)
                    .OnComplete(std::move(onGoal));
}

void RunnerTrack::SetSpeed(float speed) {
  _timeScale = speed;
  _timerTween.SetTimeScale(speed);
  for (const auto& obstacle : Obstacles()) obstacle->SetTimeScale(speed);
  for (const auto& scroller : GetInParents<GameStage>()->GetAllInChildren<ScrollerBase>())
    scroller->SetTimeScale(speed);
}

void RunnerTrack::Describe(Fields& fields) { fields("lanes", _lanes); }

}  // namespace Game::Wardling::Scripts::Common
