/*
 * Adds the sea chapter's scene, its stages and their helper components to the ComponentTypes it is
 * given. It holds no state of its own; both calls add to that one object, the scene and first
 * stages before the rest.
 */
#include "game/chapters/sea/components.h"

#include "game/chapters/sea/sea_scene.h"
#include "game/chapters/sea/sea_stage_1.h"
#include "game/chapters/sea/sea_stage_1_jellyfish.h"
#include "game/chapters/sea/sea_stage_2.h"
#include "game/chapters/sea/sea_stage_2_counter.h"
#include "game/chapters/sea/sea_stage_2_crab.h"
#include "game/chapters/sea/sea_stage_4.h"
#include "game/chapters/sea/sea_stage_4_bubble.h"
#include "game/chapters/sea/sea_stage_5.h"

namespace Game::Wardling::Scripts::_02_Sea {

void AddSeaComponents(ComponentTypes& types) {
  types.Add<SeaScene, Sea_Stage_1, Sea_Stage_1_JellyFish, Sea_Stage_2, Sea_Stage_2_Crab, Sea_Stage_2_Counter>();
  types.Add<Sea_Stage_4, Sea_Stage_4_Bubble, Sea_Stage_5>();
}

}  // namespace Game::Wardling::Scripts::_02_Sea
