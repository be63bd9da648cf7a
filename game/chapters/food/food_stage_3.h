#pragma once

#include <string_view>

#include "game/common/game_popup.h"
#include "game/common/game_stage.h"

namespace Game::Wardling::Scripts::_06_Food {

// On the toilet: a finger held on the child helps the germs out, and the flush sends their king away in a bubble.
class Food_Stage_3 : public GameStage {
 private:
  enum class Step { Push, Flush, Goodbye };
  enum Effect { kTouch, kFlushWater };

  static constexpr float MAX_PRESS_TIME = 6;

  void Init() override;
  void StartStep(Step step);

  void AskForHelp();
  void ArmChild();
  void OnInputPress();
  void OnInputRelease();
  void Cry(std::string_view key) const;
  void OnFrame() override;
  void FinishPushing();
  void FeelRelief();
  void WashHands();

  void ArmHandle();
  void PressHandle();
  void FlushKingAway();

  Ref<Skeleton> _character;
  Ref<UserInput> _characterTouch;
  Ref<GamePopup> _popup;
  Ref<UserInput> _handle;
  bool _isPress = false;
  float _pressTime = 0;  // seconds, over all presses
  // Asks the child's cries of the push; one still waiting for the voice when the push is done is left out.
  Owner _push;
};

}  // namespace Game::Wardling::Scripts::_06_Food
