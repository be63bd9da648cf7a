/*
 * Registers the chapter's scene, its three stages and the third stage's collision, obstacle and
 * outline types with the ComponentTypes it is given. The headers are included for the classes that
 * the two lists name.
 */
#include "game/chapters/quake/components.h"

#include "game/chapters/quake/quake_scene.h"
#include "game/chapters/quake/quake_stage_1.h"
#include "game/chapters/quake/quake_stage_2.h"
#include "game/chapters/quake/quake_stage_3.h"
#include "game/chapters/quake/quake_stage_3_collision.h"
#include "game/chapters/quake/quake_stage_3_obstacle.h"
#include "game/chapters/quake/quake_stage_3_outline_controller.h"

namespace Game::Wardling::Scripts::_10_Quake {

void AddQuakeComponents(ComponentTypes& types) {
  types.Add<QuakeScene, Quake_Stage_1, Quake_Stage_2, Quake_Stage_3>();
  types.Add<Quake_Stage_3_Collision, Quake_Stage_3_Obstacle, Quake_Stage_3_OutlineController>();
}

}  // namespace Game::Wardling::Scripts::_10_Quake
