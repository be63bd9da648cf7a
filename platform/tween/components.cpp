/*
 * Adds the one tween component, the path animation, to the given types.
 */
#include "platform/tween/components.h"

#include "platform/scene/component_types.h"
#include "platform/tween/path_animation.h"

namespace platform {

void AddTweenComponents(ComponentTypes& types) { types.Add<PathAnimation>(); }

}  // namespace platform
