/*
 * Declares the one call that enters the popup classes into a ComponentTypes table.
 */
#pragma once

#include "module/module.h"
#include "platform/scene/component_types.h"

namespace Tarvo::Module::Popup {

void AddPopupComponents(ComponentTypes& types);

}  // namespace Tarvo::Module::Popup
