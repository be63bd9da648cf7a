#pragma once

#include "module/hands_guide/hands_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that taps, leaving a mark under its finger.
class HandsGuideTouch final : public HandsGuide {
 public:
  void StartHandGuide() override;
  void StopHandGuide() override;

  void Describe(Fields& fields) override;

  float afterDelay = 0.3f;
  float spriteChangeDelay = 0.3f;  // before the press, which lasts half as long
  float fadeInDuration = 0.3f;     // of the fade at the end
  Ref<SpriteRenderer> pointEffectSRr;

 private:
  void StartTween() override;
  Routine CPlayAuto();
  void Appear();
  void Press();
  void FadeOut();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
