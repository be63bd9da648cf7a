/*
 * Declares the function that adds the sea chapter's component types.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_02_Sea {

void AddSeaComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_02_Sea
