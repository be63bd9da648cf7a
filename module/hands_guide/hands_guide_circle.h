#pragma once

#include "module/hands_guide/round_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that swings along an arc, rests, and swings back.
class HandsGuideCircle final : public RoundGuide {
 public:
  HandsGuideCircle() : RoundGuide(60) {}

 private:
  void StartTween() override;
  Routine CPlayAuto();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
