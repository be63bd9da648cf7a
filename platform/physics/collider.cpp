/*
 * Turns a collider's settings into an outline: the subclass gives its shape, LocalOutline shifts
 * it by the offset, and WorldOutline puts it through the object's matrix. Bounds and point tests
 * work from that last outline, which is built anew at each call, so they follow the current pose.
 * A collider with a role other than Area is listed with the physics service while it is enabled.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/service.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

Outline OutlineOf(const Rect& box) {
  return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, 0, true};
}

}  // namespace

Bounds Collider::GetBounds() const {
  const Rect box = WorldOutline().Box();
  const float z = Position().z;
  return {{box.min, z}, {box.max, z}};
}

bool Collider::Contains(Vec2 worldPoint) const {
  // What has shrunk to nothing is not there, even for a press on its very spot.
  return IsRunning() && WorldMatrix().Determinant() != 0 && WorldOutline().Contains(worldPoint);
}

// Both hooks look at _role, so the old role must still be set when the collider leaves the service
// and the new one when it joins. Going from Solid to Trigger thus also ends the meetings reported
// so far.
void Collider::SetRole(Role role) {
  if (role == _role) return;
  if (IsRunning()) OnDisable();
  _role = role;
  if (IsRunning()) OnEnable();
}

Outline Collider::LocalOutline() const {
  Outline outline = Shape();
  for (Vec2& point : outline.points) point += _offset;
  return outline;
}

Outline Collider::WorldOutline() const { return LocalOutline().Transformed(WorldMatrix()); }

void Collider::Describe(Fields& fields) {
  fields("offset", _offset);
  fields("role", _role);
  fields("friction", _friction);
  fields("bounce", _bounce);
}

Rect Collider::DefaultBox() const {
  const auto renderer = Get<SpriteRenderer>();
  return renderer && renderer->GetSprite() ? renderer->GetSprite().Bounds() : Rect::Around({}, {1, 1});
}

void Collider::OnEnable() {
  if (_role != Role::Area) Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
  if (_role != Role::Area) Service<Physics>().Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
  fields("size", _size);
  Collider::Describe(fields);
}

Outline BoxCollider::Shape() const { return OutlineOf(_size ? Rect::Around({}, *_size) : DefaultBox()); }

// Fixes the fitted size, so that a later sprite does not change it. A given size lies centred on
// the offset, so the offset takes up the centre of the sprite's box: one from (0, 0) to (2, 4)
// gives size (2, 4) and moves the offset by (1, 2).
void BoxCollider::OnCreate() {
  if (_size) return;
  _size = Size();
  SetOffset(Offset() + DefaultBox().Center());
}

// Half the longer side: a sprite of 2 by 4 gives 2.
float CircleCollider::Radius() const {
  if (_radius) return *_radius;
  const Vec2 size = DefaultBox().Size();
  return std::max(size.x, size.y) / 2;
}

void CircleCollider::Describe(Fields& fields) {
  fields("radius", _radius);
  Collider::Describe(fields);
}

void CircleCollider::OnCreate() {
  if (_radius) return;
  _radius = Radius();
  SetOffset(Offset() + DefaultBox().Center());
}

void CapsuleCollider::Describe(Fields& fields) {
  fields("size", _size);
  Collider::Describe(fields);
}

// The points are the centres of the round ends. Size (1, 2) gives radius 0.5 and points (0, -0.5)
// and (0, 0.5); with equal sides both fall on the centre and leave a circle.
Outline CapsuleCollider::Shape() const {
  const float radius = std::min(_size.x, _size.y) / 2;
  const Vec2 end = _size / 2 - Vec2{radius, radius};
  return {{-end, end}, radius};
}

void EdgeCollider::Describe(Fields& fields) {
  fields("points", points);
  Collider::Describe(fields);
}

void PolygonCollider::Describe(Fields& fields) {
  fields("points", points);
  Collider::Describe(fields);
}

Outline PolygonCollider::Shape() const { return points.empty() ? OutlineOf(DefaultBox()) : Outline{points, 0, true}; }

}  // namespace platform
