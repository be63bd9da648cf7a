/*
 * Each beat starts its sounds and tweens and returns at once; what follows is handed in as an
 * action to run when the beat is over.
 */
#include "game/common/opening_stage.h"

namespace Game::Wardling::Scripts::Common {

void OpeningStage::FlyHeroesIn(Action then) {
  After(0.5f, Playing("op_hero_in"));
  Tween::LocalMove(_heroRoot, {0, 0}, 1.2f)
      .Ease(Ease::InCubic)
      .OnComplete(Then(&OpeningStage::LoopHeroes, "common_op_ed/idle_01"))
      .OnComplete(Later(0.5f, std::move(then)));
}

void OpeningStage::ShowBubble(Action onShown) {
  Play("op_alarm");
  // The pulse waits for the pop-up to complete, as both tweens drive the same scale. It then
  // swings between 1 and 1.05.
  Tween::Scale(_bubbleRoot, 1, 0.5f).Ease(Ease::OutBack).OnComplete(std::move(onShown)).OnComplete(Then([this] {
    Tween::Scale(_bubbleRoot, 1.05f, 1).Linear().Yoyo();
  }));
}

void OpeningStage::Narrate(const Ref<Skeleton>& hero, std::string_view key, Action then) {
  Speak(hero, key, "common_op_ed/talk_01", "common_op_ed/idle_01", std::move(then));
}

}  // namespace Game::Wardling::Scripts::Common
