/*
 * Hands a body's settings to the scene's fields, velocity and spin not among them, and keeps it
 * listed with the physics service for as long as it is enabled.
 */
#include "platform/physics/body.h"

#include "platform/core/service.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"

namespace platform {

void Body::Describe(Fields& fields) {
  fields("gravityScale", gravityScale);
  fields("mass", mass);
  fields("drag", drag);
  fields("spinDrag", spinDrag);
  fields("maxSpeed", maxSpeed);
  fields("freezeX", freezeX);
  fields("freezeRotation", freezeRotation);
}

void Body::OnEnable() { Service<Physics>().Add(*this); }

void Body::OnDisable() { Service<Physics>().Remove(*this); }

}  // namespace platform
