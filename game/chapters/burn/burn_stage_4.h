#pragma once

#include <vector>

#include "game/chapters/burn/burn_stage_4_character.h"
#include "game/chapters/burn/burn_stage_4_object.h"
#include "game/common/game_stage.h"
#include "game/common/tutorial.h"

namespace Game::Wardling::Scripts::_07_Burn {

// Hot things in the room light up, and a child runs to each. The player carries each child back to a bean bag before it
// gets hurt; ten rescues win. The first time, one rescue is shown.
class Burn_Stage_4 : public GameStage {
 public:
  void Describe(Fields& fields) override;

 private:
  enum class Step { Tutorial, Game, Clear };

  static constexpr int MAX_CNT = 10;

  void Init() override;
  void StartStep(Step step);
  void ShowHowToRescue();
  void StartGame();
  void OnRescued();
  Routine RunRoutine();
  void OnFrame() override;
  void OnLateFrame() override;
  void Celebrate();

  Atlas _commonAtals;
  Ref<Tutorial> _tutorial;
  std::vector<Ref<Burn_Stage_4_Character>> _characters;  // a queue: the one sent goes to the back
  std::vector<Ref<Burn_Stage_4_Object>> _beanBags;
  std::vector<Ref<Burn_Stage_4_Object>> _dangers;
  int _clearCnt = 0;
};

}  // namespace Game::Wardling::Scripts::_07_Burn
