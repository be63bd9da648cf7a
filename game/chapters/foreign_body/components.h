/*
 * Declares the function that registers the foreign body chapter's component types.
 */
#pragma once

#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_01_ForeignBody {

void AddForeignBodyComponents(platform::ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_01_ForeignBody
