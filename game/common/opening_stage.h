#pragma once

#include <string_view>

#include "game/common/story_stage.h"

namespace Game::Wardling::Scripts::Common {

// The beats of a chapter's opening. A subclass finds the heroes and the bubble, and strings these together.
class OpeningStage : public StoryStage {
 protected:
  // Goes on half a second after they have arrived.
  void FlyHeroesIn(Action then);
  // The alarm: the bubble pops up, and pulses from then on.
  void ShowBubble(Action onShown);
  // After the lines asked for before it.
  void Narrate(const Ref<Skeleton>& hero, std::string_view key, Action then);

  Ref<Object> _bubbleRoot;
  Ref<Skeleton> _bubble;
};

}  // namespace Game::Wardling::Scripts::Common
