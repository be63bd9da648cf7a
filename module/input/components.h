/*
 * Declares the call that adds the input components to a registry.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Input {

void AddInputComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Input
