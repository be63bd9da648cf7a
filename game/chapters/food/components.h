/*
 * Declares the one call that registers the food chapter's component types.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_06_Food {

void AddFoodComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_06_Food
