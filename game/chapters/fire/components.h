/*
 * Lets a caller add the fire chapter's component types to its own table.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_09_Fire {

void AddFireComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_09_Fire
