#include "game/chapters/burn/components.h"

#include "game/chapters/burn/burn_scene.h"

namespace Game::Wardling::Scripts::_07_Burn {

void AddBurnComponents(ComponentTypes& types) { types.Add<BurnScene>(); }

}  // namespace Game::Wardling::Scripts::_07_Burn
