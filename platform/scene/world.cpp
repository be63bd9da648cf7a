/*
 * Keeps the root of the scene tree, the components to call each frame, and what is waiting to be
 * destroyed. Doom only notes an object or component; DestroyDoomed carries it out and then drops
 * stopped components from the running list. Hooks may add to these lists while they are walked, so
 * each walk takes the list away, copies it or goes by index. References are tested before use,
 * since their target may be gone by then.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform {

World::World() : _root(new Object("")) { _root->_active = true; }

std::unique_ptr<Object> World::MakeHolder() { return std::unique_ptr<Object>(new Object("")); }

Object& World::Enter(std::unique_ptr<Object> object, Object& parent) {
  Object& entered = parent.Adopt(std::move(object));
  entered.RefreshActive();
  return entered;
}

void World::List(Component& component) {
  if (!component._hadFirstFrame) _awaitingFirstFrame.emplace_back(component);
  // A component that stops and starts again before ForgetStopped is still listed, so it keeps its
  // one place and is not called twice a frame.
  if (!std::exchange(component._listed, true)) _running.emplace_back(component);
}

void World::Doom(Object& object) { _doomedObjects.emplace_back(object); }
void World::Doom(Component& component) { _doomedComponents.emplace_back(component); }

void World::RunFirstFrameHooks() {
  while (!_awaitingFirstFrame.empty()) {
    for (const auto& component : std::exchange(_awaitingFirstFrame, {})) {
      // A component that restarted before its first frame is in the list twice, and the flag lets
      // only one entry through. One that is stopped keeps the flag unset, so List adds it again
      // when it starts.
      if (!component || !component->_running || std::exchange(component->_hadFirstFrame, true)) continue;
      if (!component->_halted) Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void World::RunHooks(void (Component::*hook)()) {
  // By index, since a hook may start more components; those wait for the next walk.
  for (size_t i = 0, count = _running.size(); i < count; ++i) {
    Component* component = _running[i].OrNull();
    if (component && component->_running && component->_hadFirstFrame && !component->_halted) {
      Guarded([&] { (component->*hook)(); });
    }
  }
}

void World::RunPauseHooks(bool paused) {
  for (const auto& component : std::vector(_running)) {
    if (component && component->_running) Guarded([&] { component->OnAppPause(paused); });
  }
}

void World::DestroyDoomed() {
  // Destruction hooks may doom more, so this goes on until both lists stay empty.
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
  ForgetStopped();
}

void World::DestroyNow(Object& object) {
  object.SetActive(false);
  object.RunDestroyHooks();
  object.EndLives();
  // Detaching comes last, so the hooks run while the object still has its place in the tree.
  object.Detach();
}

void World::DestroyNow(Component& component) {
  component.RunDestroyHooks();
  component.EndLife();
  std::erase_if(component.GetObject()._components, [&](const auto& other) { return other.get() == &component; });
}

void World::ForgetStopped() {
  std::erase_if(_running, [](const Ref<Component>& component) {
    if (component && !component->_running) component->_listed = false;
    return !component || !component->_listed;
  });
}

void World::ReplaceScene(Object& holder) {
  for (const auto& object : _root->Children()) {
    if (!object->_keptAcrossScenes) object->Destroy();
  }
  DestroyDoomed();
  for (auto& object : std::exchange(holder._children, {})) _root->Adopt(std::move(object)).SpreadActive();
  // Hooks are synced once, after all the new objects are under the root, so that a hook can find
  // any of them.
  _root->SyncHooks();
}

void World::DestroyEverything() {
  // The scene before what is kept across scenes, and the newest first, so that the managers outlast those who use them,
  // also one that a scene's object made after the scene had loaded. A destruction hook may make one anew.
  const auto isScenes = [](const std::unique_ptr<Object>& object) { return !object->_keptAcrossScenes; };
  // One object goes per round and the search starts afresh, since hooks may change the children.
  // With kept A and then B and C from the scene, the order is C, B, A.
  while (!_root->_children.empty()) {
    const auto scenes = std::find_if(_root->_children.rbegin(), _root->_children.rend(), isScenes);
    (scenes == _root->_children.rend() ? _root->_children.back() : *scenes)->Destroy();
    DestroyDoomed();
  }
}

}  // namespace platform
