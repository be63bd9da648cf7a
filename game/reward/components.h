/*
 * Declares the one call that registers the reward components.
 */
#pragma once

#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_00_Reward {

void AddRewardComponents(platform::ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_00_Reward
