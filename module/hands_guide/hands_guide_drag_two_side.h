#pragma once

#include "module/hands_guide/line_guide.h"

namespace Tarvo::Module::HandsGuide::Scripts {

/// A hand that stays down and drags back and forth between two spots.
class HandsGuideDragTwoSide final : public LineGuide {
 private:
  void StartTween() override;
  Routine CPlayAuto();
};

}  // namespace Tarvo::Module::HandsGuide::Scripts
