#pragma once

#include "game/common/game.h"
#include "module/hands_guide/round_guide.h"

namespace Game::Wardling::Scripts::Common {

/// A hand that appears, presses, draws an arc and fades, again and again.
class HandsGuideCircle_Ex : public Tarvo::Module::HandsGuide::Scripts::RoundGuide {
 public:
  HandsGuideCircle_Ex() : RoundGuide(60) {}

  void Describe(Fields& fields) override;

  float moveStartDelay = 0.3f;     // between the press and the arc
  float spriteChangeDelay = 0.7f;  // before the press

 private:
  void StartTween() override;
  Routine CPlayAuto();
  void Reset();
  void FadeOut();
};

}  // namespace Game::Wardling::Scripts::Common
