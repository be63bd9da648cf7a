/*
 * Passes the public scene functions on to the SceneLoader and World services, and makes copies of
 * objects. Loading here only makes a scene pending; the loader swaps it in later, when its
 * EndFrame runs. A copy is built outside the tree and then entered, which is when its hooks run.
 */
#include "platform/scene/scenes.h"

#include "platform/assets/assets.h"
#include "platform/core/service.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

Object& ObjectOrRoot(const Ref<Node>& node) { return node ? node->GetObject() : Scenes::Root(); }

}  // namespace

float SceneLoad::Progress() const { return _pending ? Service<SceneLoader>().Progress() : 1; }
bool SceneLoad::IsDone() const { return !_pending; }

// The hold belongs to the loader and not to the handle, so a handle whose load is over must not
// release a newer one.
void SceneLoad::AllowActivation() {
  if (_pending) Service<SceneLoader>().AllowActivation();
}

bool Scenes::Exists(std::string_view name) { return Assets::Find("scene", name) != nullptr; }
const std::string& Scenes::ActiveName() { return Service<SceneLoader>().activeName; }
void Scenes::Load(std::string_view name) { Service<SceneLoader>().Load(name); }
Event<const std::string&>& Scenes::OnLoaded() { return Service<SceneLoader>().onLoaded; }
Object& Scenes::Root() { return Service<World>().Root(); }

SceneLoad Scenes::LoadInBackground(std::string_view name, Activation activation) {
  return Service<SceneLoader>().LoadInBackground(name, activation);
}

Ref<Object> Prefab(std::string_view name) { return Service<SceneLoader>().Prefab(name); }

Ref<Object> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
  return World::Enter(ObjectBuilder::Copy(original->GetObject()), ObjectOrRoot(parent));
}

Ref<Object> InstantiateAt(const Ref<Node>& original, Vec3 position, const Ref<Node>& parent) {
  std::unique_ptr<Object> copy = ObjectBuilder::Copy(original->GetObject());
  // The position is in world space, so the parent converts it, and it is set before Enter so that
  // the hooks already see it.
  copy->SetLocalPosition(ObjectOrRoot(parent).ToLocal(position));
  return World::Enter(std::move(copy), ObjectOrRoot(parent));
}

}  // namespace platform
