#pragma once

#include <vector>

#include "game/common/game_data.h"
#include "game/common/game_stage.h"
#include "platform/render/atlas.h"

namespace Game::Wardling::Scripts::_00_Reward {

using namespace Common;

// Ten places for medals on the wall. Medals won since the last visit are revealed one after another; a revealed
// medal shines when it is tapped.
class Reward_Stage : public GameStage {
 public:
  static constexpr int kMedalCount = GameData::kMedalCount;

 private:
  enum class Step { Reveal };

  void Init() override;
  void StartStep(Step step);
  void Reveal(int idx);
  void OnPress(Ref<UserInput> input);
  void FinishReveals(int revealed);

  std::vector<Ref<UserInput>> _medals;
};

}  // namespace Game::Wardling::Scripts::_00_Reward
