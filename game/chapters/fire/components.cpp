/*
 * Adds the fire chapter's scene, its three stages and the flame and obstacle classes to the
 * caller's table of component types, changing it in place and keeping no state here.
 */
#include "game/chapters/fire/components.h"

#include "game/chapters/fire/fire_scene.h"
#include "game/chapters/fire/fire_stage_1.h"
#include "game/chapters/fire/fire_stage_1_fire.h"
#include "game/chapters/fire/fire_stage_2.h"
#include "game/chapters/fire/fire_stage_2_obstacle.h"
#include "game/chapters/fire/fire_stage_3.h"

namespace Game::Wardling::Scripts::_09_Fire {

void AddFireComponents(ComponentTypes& types) {
  types.Add<FireScene, Fire_Stage_1, Fire_Stage_1_Fire, Fire_Stage_2, Fire_Stage_2_Obstacle, Fire_Stage_3>();
}

}  // namespace Game::Wardling::Scripts::_09_Fire
