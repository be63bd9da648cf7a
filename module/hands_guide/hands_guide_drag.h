#pragma once

#include "module/hands_guide/line_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that drags from one spot to the other, fades, and begins again.
class HandsGuideDrag final : public LineGuide {
 public:
  void Describe(Fields& fields) override;

  float fadeOutDuration = 0.3f;

 private:
  void StartTween() override;
  Routine CPlayAuto();
  Sequence OneDrag();
  void Press();
  void FadeOut();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
