/*
 * Reads and writes poses in the parent's space and in the world. Only the local pose is set
 * directly: each local setter marks the subtree stale, and WorldMatrix brings the cached world
 * pose up to date when it is read. The world setters work out a local value from the parents and
 * store that. SetParent uses both sides, noting the world pose under the old parent and solving
 * for it under the new one.
 */
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

float CosineOf(float degrees) { return degrees == 0 ? 1 : std::cos(degrees * kDegreesToRadians); }

// A parent with a scale of 0 hides whatever its child's scale is, so the child keeps the one that it has.
float ScaleUnder(float parentScale, float worldScale, float present) {
  // A world scale of 6 under a parent's 2 gives 3.
  return parentScale == 0 ? present : worldScale / parentScale;
}

}  // namespace

Vec3 Node::LocalPosition() const { return _object->_pose.position; }
Vec2 Node::Scale() const { return _object->_pose.scale; }
float Node::Rotation() const { return _object->_pose.rotation; }
float Node::Turn() const { return _object->_pose.turn; }

void Node::SetLocalPosition(Vec3 position) {
  _object->_pose.position = position;
  // Without this, the object and its descendants would go on using their cached world poses.
  _object->MarkMoved();
}

void Node::SetLocalX(float x) {
  _object->_pose.position.x = x;
  _object->MarkMoved();
}

void Node::SetLocalY(float y) {
  _object->_pose.position.y = y;
  _object->MarkMoved();
}

void Node::SetScale(Vec2 scale) {
  _object->_pose.scale = scale;
  _object->MarkMoved();
}

void Node::SetRotation(float degrees) {
  _object->_pose.rotation = degrees;
  _object->MarkMoved();
}

void Node::SetTurn(float degrees) {
  _object->_pose.turn = degrees;
  _object->MarkMoved();
}

const Affine& Node::WorldMatrix() const {
  _object->RefreshWorldPose();
  return _object->_world;
}

Vec3 Node::Position() const {
  // WorldMatrix must come first, since its refresh also updates `_worldZ`.
  const Vec2 origin = WorldMatrix().origin;
  return {origin, _object->_worldZ};
}

// Depth is only added, never scaled or rotated: a local z of 2 on an object at z 5 is 7.
Vec3 Node::ToWorld(Vec3 local) const { return {WorldMatrix().Apply(local.XY()), local.z + Position().z}; }
Vec3 Node::ToLocal(Vec3 world) const { return {WorldMatrix().Inverse().Apply(world.XY()), world.z - Position().z}; }

// Does nothing when the parent's determinant is zero, subnormal, infinite or not a number, so the
// inverse in ToLocal is not taken of such a matrix.
void Node::SetPosition(Vec3 position) {
  const Object* parent = _object->_parent;
  if (!parent) return SetLocalPosition(position);
  // Under a collapsed parent every local place is the same place; the object keeps its own for when the parent grows.
  if (std::isnormal(parent->WorldMatrix().Determinant())) SetLocalPosition(parent->ToLocal(position));
}

void Node::SetX(float x) {
  const Vec3 position = Position();
  SetPosition({x, position.y, position.z});
}

void Node::SetY(float y) {
  const Vec3 position = Position();
  SetPosition({position.x, y, position.z});
}

Vec2 Node::WorldScale() const { return _object->_parent ? _object->_parent->WorldScale() * Scale() : Scale(); }

// A mirror between the world and an object reverses the sense of its rotation.
float Node::WorldRotation() const {
  float degrees = Rotation();
  for (const Object* object = _object; object->_parent; object = object->_parent) {
    const Object& parent = *object->_parent;
    // The object's own turn counts but its own scale does not, as the scale is applied before the
    // rotation. A rotation of 30 under a parent scaled (-1, 1) and rotated 10 gives -30 + 10 =
    // -20.
    if (CosineOf(object->Turn()) * parent.Scale().x * parent.Scale().y < 0) degrees = -degrees;
    degrees += parent.Rotation();
  }
  return degrees;
}

void Node::SetWorldRotation(float degrees) {
  // Tries 0 and then 1 degree to learn what the parents add and whether they reverse the sense.
  // Under a parent scaled (-1, 1) and rotated 10 these read 10 and 9, so a wanted 40 is stored as
  // 10 - 40 = -30.
  SetRotation(0);
  const float inherited = WorldRotation();
  SetRotation(1);
  const bool reversed = WorldRotation() < inherited;
  SetRotation(reversed ? inherited - degrees : degrees - inherited);
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  Object& newParent = parent ? parent->GetObject() : Service<World>().Root();
  if (&newParent == _object->_parent) return;
  // Adopting an ancestor would make the tree own itself in a circle. IsUnder is true for the
  // object itself too, so that case is refused as well.
  if (newParent.IsUnder(*this)) return Log::Error("{0} cannot become its own descendant", Path());

  const auto scaleWithTurns = [](const Object* object) {
    Vec2 scale = object->WorldScale();
    // WorldScale leaves turns out, yet they squeeze or mirror x, so each one from this object up
    // is multiplied in. The moved object's own turn does not change and is left out.
    for (; object; object = object->_parent) scale.x *= CosineOf(object->Turn());
    return scale;
  };
  // The world pose has to be read before Detach, while the old parents are still linked.
  const Vec3 position = Position();
  const float rotation = WorldRotation();
  const Vec2 scale = scaleWithTurns(_object->_parent) * Scale();

  newParent.Adopt(_object->Detach());
  if (keep == Keep::WorldPose) {
    const Vec2 inherited = scaleWithTurns(&newParent);
    SetScale({ScaleUnder(inherited.x, scale.x, Scale().x), ScaleUnder(inherited.y, scale.y, Scale().y)});
    SetWorldRotation(rotation);
    SetPosition(position);
  }
  // Comes last, so that hooks see the object in its final place and pose.
  _object->RefreshActive();
}

}  // namespace platform
