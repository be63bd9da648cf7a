/*
 * Declares the one call that registers the services module's components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Services {

void AddServicesComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Services
