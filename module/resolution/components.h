/*
 * Lets a caller register the resolution components without including their headers.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Resolution {

void AddResolutionComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Resolution
