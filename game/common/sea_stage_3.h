#pragma once

#include "game/common/ending_stage.h"

namespace Game::Wardling::Scripts::_02_Sea {

// The ending of every chapter from the sea on.
class Sea_Stage_3 : public EndingStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { ClosingLine, Thanks };

  void Init() override;
  void StartStep(Step step);
  void Rejoice() override;

  EContentsType _contentsType = EContentsType::Sea;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
