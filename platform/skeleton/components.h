/*
 * Declares the call that registers the skeleton's components.
 */
#pragma once

namespace platform {

class ComponentTypes;

void AddSkeletonComponents(ComponentTypes& types);

}  // namespace platform
