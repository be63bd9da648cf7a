#pragma once

#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_03_Teeth {

// Playtime: which is the safe way down the slide? Two thought bubbles; the right one sends the friends off to play.
class Teeth_Stage_5 : public GameStage {
 private:
  using Self = Teeth_Stage_5;
  enum class Step { Choice };
  enum Effect { kRightEffect, kVanishEffect };

  void Init() override;
  void StartStep(Step step);
  void ShowBubble(const Ref<UserInput>& bubble);
  void OnPress(const Ref<UserInput>& input);
  void Agree(const Ref<UserInput>& pressed, const Ref<UserInput>& other);
  void Refuse(const Ref<UserInput>& pressed, const Ref<UserInput>& other);
  void WalkOff();
  void HandleEvent(const AnimationEvent& event);

  Ref<Skeleton> _character;
  Ref<Skeleton> _friend;
  Ref<UserInput> _bubble_0;
  Ref<UserInput> _bubble_1;
  int correctIdx = 0;  // the bubble that shows the right picture
};

}  // namespace Game::Wardling::Scripts::_03_Teeth
