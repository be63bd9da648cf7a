#pragma once

#include "game/common/ending_stage.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

// The ending: the child thanks the heroes, and Mabu gives the lesson.
class ForeignBody_Stage_3 : public EndingStage {
 private:
  enum class Step { Thanks };

  void Init() override;
  void StartStep(Step step);
};

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
