/*
 * Enters the food chapter's scene, stages and their helper components in the type table it is
 * given. The types are passed as template arguments, so a new component of the chapter needs both
 * its header above and its name in one of the Add lists.
 */
#include "game/chapters/food/components.h"

#include "game/chapters/food/bezier_missile.h"
#include "game/chapters/food/food_scene.h"
#include "game/chapters/food/food_stage_1.h"
#include "game/chapters/food/food_stage_1_pattern.h"
#include "game/chapters/food/food_stage_2.h"
#include "game/chapters/food/food_stage_2_boss.h"
#include "game/chapters/food/food_stage_2_monster.h"
#include "game/chapters/food/food_stage_2_monster_line.h"
#include "game/chapters/food/food_stage_3.h"
#include "game/chapters/food/food_stage_5.h"
#include "game/chapters/food/food_stage_5_obstacle.h"

namespace Game::Wardling::Scripts::_06_Food {

void AddFoodComponents(ComponentTypes& types) {
  types.Add<FoodScene, Food_Stage_1, Food_Stage_1_Pattern, Food_Stage_3, Food_Stage_5, Food_Stage_5_Obstacle>();
  types.Add<Food_Stage_2, Food_Stage_2_Monster, Food_Stage_2_MonsterLine, Food_Stage_2_Boss, BezierMissile>();
}

}  // namespace Game::Wardling::Scripts::_06_Food
