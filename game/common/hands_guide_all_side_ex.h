#pragma once

#include "game/common/game.h"
#include "module/hands_guide/round_guide.h"

namespace Game::Wardling::Scripts::Common {

/// A hand that circles without end, and goes on from where it was stopped.
class HandsGuideAllSide_Ex : public Tarvo::Module::HandsGuide::Scripts::RoundGuide {
 public:
  HandsGuideAllSide_Ex() : RoundGuide(360) {}

 private:
  void StartTween() override;
  void StopTween() override { _playAuto.Pause(); }

  Tween _playAuto;
};

}  // namespace Game::Wardling::Scripts::Common
