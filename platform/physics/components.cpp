/*
 * Registers the five collider shapes and the body with the given component types, in a single
 * call.
 */
#include "platform/physics/components.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/component_types.h"

namespace platform {

void AddPhysicsComponents(ComponentTypes& types) {
  types.Add<BoxCollider, CircleCollider, CapsuleCollider, EdgeCollider, PolygonCollider, Body>();
}

}  // namespace platform
