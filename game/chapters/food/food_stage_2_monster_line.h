#pragma once

#include <vector>

#include "game/common/game.h"

namespace Game::Wardling::Scripts::_06_Food {

class Food_Stage_2_Monster;

// A queue of bacteria, on their parent. It needs a slot for each of them.
class Food_Stage_2_MonsterLine : public Component {
 public:
  std::vector<float> dest;  // the local x of each slot, front first

  void Join(const Ref<Food_Stage_2_Monster>& monster) { _monsters.push_back(monster); }
  // Those behind it close up.
  void Leave(const Ref<Food_Stage_2_Monster>& monster);
  int PlaceOf(const Ref<Food_Stage_2_Monster>& monster) const;  // 0 is the front

  void Describe(Fields& fields) override;

 private:
  void AllMove();

  std::vector<Ref<Food_Stage_2_Monster>> _monsters;
};

}  // namespace Game::Wardling::Scripts::_06_Food
