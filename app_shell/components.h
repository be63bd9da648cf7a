/*
 * Declares the call that registers the app shell's component types.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::CommonScene {

void AddAppShellComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::CommonScene
