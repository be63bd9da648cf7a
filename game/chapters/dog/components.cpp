/*
 * Adds the chapter's scene, its stages and the bubble component to the given component table in a
 * single call; a new component of this chapter joins the same list.
 */
#include "game/chapters/dog/components.h"

#include "game/chapters/dog/dog_scene.h"
#include "game/chapters/dog/dog_stage_1.h"
#include "game/chapters/dog/dog_stage_1_0.h"
#include "game/chapters/dog/dog_stage_2.h"
#include "game/chapters/dog/dog_stage_2_bubble.h"
#include "game/chapters/dog/dog_stage_3.h"
#include "game/chapters/dog/dog_stage_5.h"

namespace Game::Wardling::Scripts::_05_Dog {

void AddDogComponents(ComponentTypes& types) {
  types.Add<DogScene, Dog_Stage_1, Dog_Stage_1_0, Dog_Stage_2, Dog_Stage_2_Bubble, Dog_Stage_3, Dog_Stage_5>();
}

}  // namespace Game::Wardling::Scripts::_05_Dog
