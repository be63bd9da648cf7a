/*
 * Declares the function that adds this chapter's component types to a registry.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_10_Quake {

void AddQuakeComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_10_Quake
