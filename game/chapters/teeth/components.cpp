/*
 * Adds the scene, the stages and the helper components of the teeth chapter to the table it is
 * handed, and keeps no state of its own.
 */
#include "game/chapters/teeth/components.h"

#include "game/chapters/teeth/teeth_scene.h"
#include "game/chapters/teeth/teeth_stage_1.h"
#include "game/chapters/teeth/teeth_stage_2.h"
#include "game/chapters/teeth/teeth_stage_2_bug.h"
#include "game/chapters/teeth/teeth_stage_3.h"
#include "game/chapters/teeth/teeth_stage_3_obstacle.h"
#include "game/chapters/teeth/teeth_stage_5.h"
#include "game/chapters/teeth/teeth_stage_6.h"
#include "game/chapters/teeth/teeth_stage_6_character.h"

namespace Game::Wardling::Scripts::_03_Teeth {

void AddTeethComponents(ComponentTypes& types) {
  types.Add<TeethScene, Teeth_Stage_1, Teeth_Stage_2, Teeth_Stage_2_Bug>();
  // Teeth_Stage_3_Bird has no include of its own above; its declaration comes in through one of
  // the others.
  types.Add<Teeth_Stage_3, Teeth_Stage_3_Obstacle, Teeth_Stage_3_Bird>();
  types.Add<Teeth_Stage_5, Teeth_Stage_6, Teeth_Stage_6_Character>();
}

}  // namespace Game::Wardling::Scripts::_03_Teeth
