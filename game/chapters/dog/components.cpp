#include "game/chapters/dog/components.h"

#include "game/chapters/dog/dog_scene.h"
#include "game/chapters/dog/dog_stage_1.h"

namespace Game::Wardling::Scripts::_05_Dog {

void AddDogComponents(ComponentTypes& types) { types.Add<DogScene, Dog_Stage_1>(); }

}  // namespace Game::Wardling::Scripts::_05_Dog
