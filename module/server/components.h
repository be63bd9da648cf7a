/*
 * Declares the function that registers this module's component types.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Server {

void AddServerComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Server
