// The base of the module's buttons: it receives a widget's pointer events and does nothing with them.
#pragma once

#include "module/module.h"
#include "platform/ui/pointer_handler.h"

namespace Tarvo::Module::Core {

class UIButtonState : public PointerHandler {};

}  // namespace Tarvo::Module::Core
