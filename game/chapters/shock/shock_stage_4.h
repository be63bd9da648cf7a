#pragma once

#include <vector>

#include "game/chapters/shock/shock_stage_4_character.h"
#include "game/common/game_stage.h"
#include "game/common/limited_random_controller.h"
#include "platform/scene/routine.h"

namespace Game::Wardling::Scripts::Common {
class Tutorial;
}

namespace Game::Wardling::Scripts::_08_Shock {

// The socket game: children come up to a table with sockets, one lane at a time, and must be tapped within two seconds,
// before they get a shock. Twelve stopped in time win.
class Shock_Stage_4 : public GameStage {
 public:
  static constexpr int MAX_CNT = 12;

 private:
  using Self = Shock_Stage_4;
  using Character = Shock_Stage_4_Character;
  enum class Step { Tutorial, Play, Finish };
  enum Effect { kCelebration };

  void Init() override;
  void StartStep(Step step);
  void OnCharacterStopped();
  void SendFirstFriend();
  void ShowTutorial(const Ref<Character>& character);
  void BeginPlay();
  Routine RunRoutine();
  // The character whose turn it is, or the next after it that is not out.
  Ref<Character> NextFree(int entries) const;
  void Finish();
  void LineUp();
  void Celebrate();

  Ref<Tutorial> _tutorial;
  std::vector<Ref<Character>> _characters;
  std::vector<Ref<Skeleton>> _sparks;  // by lane
  int _clearCnt = 0;
  LimitedRandomController lineController;
  LimitedRandomController badController;
};

}  // namespace Game::Wardling::Scripts::_08_Shock
