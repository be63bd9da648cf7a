/*
 * Declares the one call that registers the localization components.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Localize {

void AddLocalizeComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Localize
