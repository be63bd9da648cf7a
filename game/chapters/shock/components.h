/*
 * Declares the one call that adds this chapter's component types.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_08_Shock {

void AddShockComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_08_Shock
