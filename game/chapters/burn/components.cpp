/*
 * Registers the burn chapter's scene, stages and their helper components with the type list handed
 * in. A new component of this chapter needs its header included here and its class named in one of
 * the Add calls.
 */
#include "game/chapters/burn/components.h"

#include "game/chapters/burn/burn_scene.h"
#include "game/chapters/burn/burn_stage_1.h"
#include "game/chapters/burn/burn_stage_1_slot_group_touch_guide.h"
#include "game/chapters/burn/burn_stage_2.h"
#include "game/chapters/burn/burn_stage_2_bandage.h"
#include "game/chapters/burn/burn_stage_4.h"
#include "game/chapters/burn/burn_stage_4_character.h"
#include "game/chapters/burn/burn_stage_4_object.h"

namespace Game::Wardling::Scripts::_07_Burn {

void AddBurnComponents(ComponentTypes& types) {
  types.Add<BurnScene, Burn_Stage_1, Burn_Stage_1_SlotGroupTouchGuide, Burn_Stage_2, Burn_Stage_2_Bandage>();
  types.Add<Burn_Stage_4, Burn_Stage_4_Character, Burn_Stage_4_Object>();
}

}  // namespace Game::Wardling::Scripts::_07_Burn
