/*
 * Registers the platform's component classes by handing the caller's registry to each module's own
 * function in turn; a module without a call here is not covered by this function.
 */
#include "platform/render/components.h"
#include "platform/audio/components.h"
#include "platform/engine/engine.h"
#include "platform/physics/components.h"
#include "platform/scene/component_types.h"
#include "platform/skeleton/components.h"
#include "platform/tween/components.h"
#include "platform/ui/components.h"

namespace platform {

void AddPlatformComponents(ComponentTypes& types) {
  AddRenderComponents(types);
  AddWidgetComponents(types);
  AddSkeletonComponents(types);
  AddAudioComponents(types);
  AddPhysicsComponents(types);
  AddTweenComponents(types);
}

}  // namespace platform
