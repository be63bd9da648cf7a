/*
 * Adds the skeleton's two component types, Skeleton and BoneFollower, to the given registry.
 */
#include "platform/skeleton/components.h"

#include "platform/scene/component_types.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

void AddSkeletonComponents(ComponentTypes& types) { types.Add<Skeleton, BoneFollower>(); }

}  // namespace platform
