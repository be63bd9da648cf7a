#pragma once

#include "game/common/opening_stage.h"

namespace Game::Wardling::Scripts::_02_Sea {

// The opening of every chapter from the sea on: the heroes fly in, a bubble shows what has happened, and the lead hero
// names the task. In the fire and quake chapters the child calls for help instead of the bubble.
class Sea_Stage_0 : public OpeningStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Arrival };

  void Init() override;
  void SetTheScene();
  void StartStep(Step step);
  void ShakeRoom();
  void RaiseAlarm();
  void React();
  void CallForHelp();
  void NextStage();

  EContentsType _contentsType = EContentsType::Sea;
  Ref<Skeleton> _hero;
  std::string _narrationName = "narr_safe_08";
  int _nextStageCall = 0;
};

}  // namespace Game::Wardling::Scripts::_02_Sea
