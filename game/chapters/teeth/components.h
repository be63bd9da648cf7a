/*
 * Declares the one call that registers the teeth chapter's component types.
 */
#pragma once

#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_03_Teeth {

void AddTeethComponents(platform::ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_03_Teeth
