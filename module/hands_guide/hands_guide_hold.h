#pragma once

#include <vector>

#include "module/hands_guide/hands_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that presses and stays, while three marks spread under its finger.
class HandsGuideHold final : public HandsGuide {
 public:
  void Describe(Fields& fields) override;

  float pointSpriteChangeInterval = 0.1f;
  float afterDelay = 0.3f;
  float fadeInDuration = 0.3f;  // of the fade at the end
  std::vector<Ref<SpriteRenderer>> pointEffectSRrs;

 private:
  void OnFirstFrame() override { HideMarks(); }
  void StartTween() override;
  Routine CPlayAuto();
  void Appear();
  void Press();
  void ShowMark(int index) { pointEffectSRrs.at(index)->SetActive(true); }
  void HideMarks();
  void FadeOut();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
