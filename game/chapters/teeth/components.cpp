#include "game/chapters/teeth/components.h"

#include "game/chapters/teeth/teeth_scene.h"
#include "game/chapters/teeth/teeth_stage_1.h"

namespace Game::Wardling::Scripts::_03_Teeth {

void AddTeethComponents(ComponentTypes& types) { types.Add<TeethScene, Teeth_Stage_1>(); }

}  // namespace Game::Wardling::Scripts::_03_Teeth
