#pragma once

#include "module/module.h"
#include "platform/scene/component.h"

namespace Tarvo::Module::Services {

// A marker for the scene data of a build with advertising. It does nothing.
class AdsBuild : public Component {};

}  // namespace Tarvo::Module::Services
