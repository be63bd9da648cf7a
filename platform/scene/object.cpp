/*
 * Keeps the ownership, activity and cached world poses of the tree. A parent owns its children,
 * and `_parent` is a plain pointer back. Activity changes in two passes: SpreadActive sets the
 * flags of the subtree, then SyncHooks lets components react. Poses work the other way round:
 * MarkMoved spreads staleness downwards at once, and RefreshWorldPose climbs to the parents only
 * when someone reads.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <cmath>

#include "platform/core/service.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Nothing is freed before the end of the frame, so plain pointers outlast the hooks that run during a walk.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
  // A hook may add or move children or components, which would invalidate iterators into the
  // owning vector.
  std::vector<T*> snapshot;
  snapshot.reserve(owned.size());
  for (const auto& item : owned) snapshot.push_back(item.get());
  return snapshot;
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) { _object = this; }
// Defined here because destroying the owned components needs the full Component type, which the
// header only declares.
Object::~Object() = default;

Ref<Object> Object::Create(std::string name) { return Service<World>().Root().AddChild(std::move(name)); }

// Leaves `_active` as it was; SetParent calls RefreshActive once the pose is settled.
Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  child->MarkMoved();
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  // SiblingIndex needs `_parent`, so that is cleared last. The pointer is moved out before the
  // erase, which would otherwise delete the object.
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

Component& Object::Attach(const detail::ComponentType& type) {
  Component& component = *_components.emplace_back(type.make());
  component._object = this;
  // Only the address is kept, so the type must outlive the component.
  component._type = &type;
  return component;
}

// The whole subtree knows its new state before the first hook runs.
void Object::RefreshActive() {
  if (SpreadActive()) SyncHooks();
}

bool Object::SpreadActive() {
  const bool active = _activeSelf && _parent && _parent->_active;
  // Descendants depend on this object only through `_active`, so if it is unchanged they are too.
  // An object without a parent comes out inactive.
  if (active == _active) return false;
  _active = active;
  if (!active) {
    for (const auto& component : _components) component->StopRoutines();
  }
  for (const auto& child : _children) child->SpreadActive();
  return true;
}

void Object::SyncHooks() {
  for (Component* component : Snapshot(_components)) component->SyncHooks();
  for (Object* child : Snapshot(_children)) {
    // The switch is read after earlier hooks have run, so a child that one of them turned off is
    // skipped.
    if (child->_activeSelf) child->SyncHooks();
  }
}

void Object::RunDestroyHooks() {
  for (Component* component : Snapshot(_components)) component->RunDestroyHooks();
  for (Object* child : Snapshot(_children)) child->RunDestroyHooks();
}

void Object::EndLives() {
  EndLife();
  for (const auto& component : _components) component->EndLife();
  for (const auto& child : _children) child->EndLives();
}

// A stale object's children are stale already, so a subtree is walked once however often it moves between two reads.
void Object::MarkMoved() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

void Object::RefreshWorldPose() {
  if (!std::exchange(_worldIsStale, false)) return;
  _world = Affine::Compose({}, _pose.rotation, _pose.scale);
  // The turn scales x after the rotation: 180 degrees gives a factor of -1, a mirror. The origin
  // is set afterwards, so a turn does not shift the position.
  if (_pose.turn != 0) _world = Affine::Compose({}, 0, {std::cos(_pose.turn * kDegreesToRadians), 1}) * _world;
  _world.origin = _pose.position.XY();
  _worldZ = _pose.position.z;
  if (!_parent) return;
  // Refreshing the parents too keeps a fresh object from ever sitting under a stale one, which the
  // early return in MarkMoved relies on.
  _parent->RefreshWorldPose();
  _world = _parent->_world * _world;
  _worldZ += _parent->_worldZ;
}

}  // namespace platform
