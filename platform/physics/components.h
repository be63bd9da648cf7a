/*
 * Declares the call that registers the physics components.
 */
#pragma once

namespace platform {

class ComponentTypes;

void AddPhysicsComponents(ComponentTypes& types);

}  // namespace platform
