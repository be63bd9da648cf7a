/*
 * Declares the one call that registers the burn chapter's component types.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_07_Burn {

void AddBurnComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_07_Burn
