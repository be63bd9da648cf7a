/*
 * Declares the function that registers this module's scene components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Native {

void AddNativeComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Native
