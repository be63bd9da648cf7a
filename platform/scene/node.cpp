/*
 * Names, switches, searches and reorders the objects of the scene tree. Everything goes through
 * `_object`, which an object points at itself and a component at its owner, so the same calls
 * serve both. Upward walks end at the world's root, known by its null `_parent`; downward ones
 * follow the owned `_children`. A change of activity is passed to Object, which updates the
 * subtree before its hooks run, while destruction is only requested here, from World.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {

const std::string& Node::Name() const { return _object->_name; }
void Node::SetName(std::string name) { _object->_name = std::move(name); }

std::string Node::Path() const {
  const Ref<Object> parent = Parent();
  return parent ? parent->Path() + '/' + Name() : Name();
}

void Node::SetActive(bool active) {
  // Only a real change refreshes. Under an inactive parent the switch is stored, but the refresh
  // finds `_active` still false and runs no hook.
  if (std::exchange(_object->_activeSelf, active) != active) _object->RefreshActive();
}

bool Node::IsActiveSelf() const { return _object->_activeSelf; }
bool Node::IsActive() const { return _object->_active; }

void Node::Destroy() {
  // The root has no parent and so cannot be doomed; the exchange makes World hear of an object
  // once.
  if (_object->_parent && !std::exchange(_object->_doomed, true)) Service<World>().Doom(*_object);
}

bool Node::IsDoomed() const { return _object->_doomed || (_object->_parent && _object->_parent->IsDoomed()); }
void Node::KeepAcrossScenes() { _object->_keptAcrossScenes = true; }

Ref<Object> Node::Parent() const {
  Object* parent = _object->_parent;
  // A null `_parent` marks the root, which is withheld here; that is why Path starts with the name
  // of a top object.
  return parent && parent->_parent ? parent : nullptr;
}

bool Node::IsUnder(const Node& ancestor) const {
  return _object == ancestor._object || (_object->_parent && _object->_parent->IsUnder(ancestor));
}

int Node::ChildCount() const { return static_cast<int>(_object->_children.size()); }

Ref<Object> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _object->_children[index].get() : nullptr;
}

std::vector<Ref<Object>> Node::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_object->_children.size());
  for (const auto& child : _object->_children) children.emplace_back(*child);
  return children;
}

// Needs a parent, in whose list it looks for this object's address.
int Node::SiblingIndex() const {
  const auto& siblings = _object->_parent->_children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == _object; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = _object->_parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  // The parent has at least this child, so the upper bound is never below 0. With A B C D, moving
  // B to 2 takes the first branch and gives A C B D; moving D to 1 takes the second and gives A D
  // B C.
  const auto to = siblings.begin() + std::clamp(index, 0, _object->_parent->ChildCount() - 1);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

Ref<Object> Node::AddChild(std::string name) {
  return World::Enter(std::unique_ptr<Object>(new Object(std::move(name))), *_object);
}

Ref<Object> Node::TryFind(std::string_view path) const {
  // A leading slash climbs to the root, so "/Canvas" becomes an empty step, which is skipped, and
  // then a search of the root's children.
  Object* object = _object;
  while (path.starts_with('/') && object->_parent) object = object->_parent;
  while (object && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // Drops the step and its slash. The last step has no slash, so the minimum keeps the cut
    // within the path.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object->_parent;
    } else if (!step.empty() && step != ".") {
      const auto& children = object->_children;
      const auto found =
          std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->_name == step; });
      object = found == children.end() ? nullptr : found->get();
    }
  }
  return object;
}

Ref<Object> Node::Find(std::string_view path) const {
  Ref<Object> found = TryFind(path);
  if (!found) Log::Missing("object", Format("{0}/{1}", Path(), path));
  return found;
}

Component* Node::FindComponent(std::string_view path, detail::Matcher matches, std::string_view typeName) const {
  const Ref<Object> object = Find(path);
  Component* component = object ? object->FirstComponent(matches) : nullptr;
  // A missing object was already reported by Find, so one failure gives one message.
  if (object && !component) Log::Missing("component", Format("{0} on {1}", typeName, object->Path()));
  return component;
}

Component& Node::AddComponent(const detail::ComponentType& type) {
  Component& component = _object->Attach(type);
  component.SyncHooks();
  return component;
}

Component* Node::FirstComponent(detail::Matcher matches) const {
  for (const auto& component : _object->_components) {
    // A removed component can still be in the list, so each search has to skip it.
    if (!component->_removed && matches(*component)) return component.get();
  }
  return nullptr;
}

Component* Node::ComponentAbove(detail::Matcher matches) const {
  Component* own = FirstComponent(matches);
  return own || !_object->_parent ? own : _object->_parent->ComponentAbove(matches);
}

std::vector<Component*> Node::OwnComponents(detail::Matcher matches) const {
  std::vector<Component*> found;
  for (const auto& component : _object->_components) {
    if (!component->_removed && matches(*component)) found.push_back(component.get());
  }
  return found;
}

std::vector<Component*> Node::ComponentsBelow(detail::Matcher matches, Search search, size_t limit) const {
  std::vector<Component*> found = OwnComponents(matches);
  for (const auto& child : _object->_children) {
    // Keeps the subtraction below from wrapping around. The limit only stops the descent: an
    // object's own matches are not cut, so the result can exceed it.
    if (found.size() >= limit) break;
    // Tests the child's own switch, not `_active`, so that a search begun on an inactive object
    // still reaches its children.
    if (search == Search::ActiveOnly && !child->_activeSelf) continue;
    const auto below = child->ComponentsBelow(matches, search, limit - found.size());
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

}  // namespace platform
