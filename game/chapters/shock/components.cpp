/*
 * Adds the shock chapter's scene, stages and their helper components to the registry the caller
 * passes in, keeping no state itself; another component type needs its header and its name here.
 */
#include "game/chapters/shock/components.h"

#include "game/chapters/shock/shock_scene.h"
#include "game/chapters/shock/shock_stage_1.h"
#include "game/chapters/shock/shock_stage_2.h"
#include "game/chapters/shock/shock_stage_2_water.h"
#include "game/chapters/shock/shock_stage_4.h"
#include "game/chapters/shock/shock_stage_4_character.h"

namespace Game::Wardling::Scripts::_08_Shock {

void AddShockComponents(ComponentTypes& types) {
  types.Add<ShockScene, Shock_Stage_1, Shock_Stage_2, Shock_Stage_2_Water>();
  types.Add<Shock_Stage_4, Shock_Stage_4_Character>();
}

}  // namespace Game::Wardling::Scripts::_08_Shock
