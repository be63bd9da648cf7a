/*
 * Declares the one call that registers the dog chapter's components.
 */
#pragma once

#include "platform/scene/component_types.h"

namespace Game::Wardling::Scripts::_05_Dog {

void AddDogComponents(platform::ComponentTypes& types);

}  // namespace Game::Wardling::Scripts::_05_Dog
