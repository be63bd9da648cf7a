#pragma once

#include "module/hands_guide/round_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that circles without end, from the top each time that it is started.
class HandsGuideAllSide final : public RoundGuide {
 public:
  HandsGuideAllSide() : RoundGuide(360) {}

 private:
  void StartTween() override { Orbit().Id(loop ? tweenId : 0); }
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
