/*
 * Declares the one call that registers the shared component classes.
 */
#pragma once

#include "game/common/game.h"
#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::Common {

void AddCommonComponents(ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::Common
