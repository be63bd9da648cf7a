/*
 * Declares the call that registers the core module's components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Core {

void AddCoreComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Core
