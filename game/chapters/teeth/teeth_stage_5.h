#pragma once

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::Common {
class BubbleQuiz;
}

namespace Game::Wardling::Scripts::_03_Teeth {

// Playtime: which is the safe way down the slide? Two thought bubbles; the right one sends the friends off to play.
class Teeth_Stage_5 : public GameStage {
 private:
  using Self = Teeth_Stage_5;
  enum class Step { Choice };

  void Init() override;
  void StartStep(Step step);
  void Answered() const;
  void Agree();
  void Refuse();
  void WalkOff();
  void SlideDown();
  void HandleEvent(const AnimationEvent& event);

  Ref<Skeleton> _character;
  Ref<Skeleton> _friend;
  Ref<BubbleQuiz> _quiz;
  int correctIdx = 0;  // the bubble that shows the right picture
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
