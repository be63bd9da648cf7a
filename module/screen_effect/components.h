/*
 * Lets a caller register the screen effect components without including their headers.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::ScreenEffect {

void AddScreenEffectComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::ScreenEffect
