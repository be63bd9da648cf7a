#include "platform/engine/engine.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddPlatformComponents(ComponentTypes& types) { types.Add<>(); }

}  // namespace platform
