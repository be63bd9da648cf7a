#include "platform/render/components.h"
#include "platform/engine/engine.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddPlatformComponents(ComponentTypes& types) { AddRenderComponents(types); }

}  // namespace platform
