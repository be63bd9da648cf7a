#pragma once

#include "game/common/opening_stage.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// The opening: a child has put a toy brick into its mouth, and the heroes fly in.
class ForeignBody_Stage_0 : public OpeningStage {
 private:
  enum class Step { Arrival };

  void Init() override;
  void StartStep(Step step);
  void RaiseAlarm();
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
