/*
 * Declares the call that registers the hand guide components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::HandsGuide::Scripts {

void AddHandsGuideComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::HandsGuide::Scripts
