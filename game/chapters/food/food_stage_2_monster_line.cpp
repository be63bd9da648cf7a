/*
 * Keeps the germs in the order in which they joined, so that an index in the list is also an index
 * into dest.
 */
#include "game/chapters/food/food_stage_2_monster_line.h"

#include <algorithm>

#include "game/chapters/food/food_stage_2_monster.h"
#include "platform/scene/fields.h"

namespace Game::Wardling::Scripts::_06_Food {

void Food_Stage_2_MonsterLine::Leave(const Ref<Food_Stage_2_Monster>& monster) {
  std::erase(_monsters, monster);
  AllMove();
}

int Food_Stage_2_MonsterLine::PlaceOf(const Ref<Food_Stage_2_Monster>& monster) const {
  // A germ that has not joined gets the size of the queue, not -1.
  return static_cast<int>(std::find(_monsters.begin(), _monsters.end(), monster) - _monsters.begin());
}

void Food_Stage_2_MonsterLine::AllMove() {
  for (const auto& monster : _monsters) monster->Move();
}

void Food_Stage_2_MonsterLine::Describe(Fields& fields) { fields("dest", dest); }

}  // namespace Game::Wardling::Scripts::_06_Food
