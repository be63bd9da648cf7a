// The one list of the component types that content may name.
#pragma once

#include "platform/scene/component_types.h"

namespace app {

platform::ComponentTypes AllComponentTypes();

}  // namespace app
