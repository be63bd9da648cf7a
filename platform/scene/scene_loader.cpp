#include "platform/scene/scene_loader.h"

#include <malloc.h>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/trace.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/world.h"

namespace platform {

SceneLoader::SceneLoader() : _templates(World::MakeHolder()) {}

std::unique_ptr<Object> SceneLoader::Build(const Data& bakedScene) const {
  std::unique_ptr<Object> holder = World::MakeHolder();
  ObjectBuilder builder(*_types);
  for (const Data& object : bakedScene["children"]) builder.Build(object, *holder);
  builder.ReadFields();
  return holder;
}

Ref<Object> SceneLoader::Prefab(std::string_view name) {
  if (const auto known = _prefabs.find(name); known != _prefabs.end()) return known->second;
  const Data* file = Assets::Find("prefab", name);
  if (!file) {
    Log::Missing("template", name);
    return nullptr;
  }
  const Data baked = Assets::ReadData(*file);
  ObjectBuilder builder(*_types);
  Object& prefab = builder.Build(baked, *_templates);
  _prefabs.emplace(name, prefab);  // before its fields are read, since prefabs may refer to each other
  builder.ReadFields();
  return prefab;
}

void SceneLoader::Load(std::string_view name) {
  LoadInBackground(name, Scenes::Activation::AtOnce);
  _inBackground = false;
}

SceneLoad SceneLoader::LoadInBackground(std::string_view name, Scenes::Activation activation) {
  SceneLoad load;
  if (!Scenes::Exists(name)) {
    Log::Missing("scene", name);
    return load;
  }
  _pending.End();
  load._pending = _pending = Life::Begin();
  _pendingName = name;
  _staged.reset();
  _inBackground = true;
  _held = activation == Scenes::Activation::Held;
  return load;
}

void SceneLoader::Stage() {
  if (!Guarded([this] { _staged = Build(Assets::ReadData(*Assets::Find("scene", _pendingName))); })) _pending.End();
}

// Building takes a few milliseconds, so a background load needs no thread: it gets a frame of its own.
bool SceneLoader::EndFrame() {
  if (_pending && !_staged) {
    Stage();
    if (_inBackground) return false;
  }
  if (!_pending || _held) return false;

  _pending.End();
  activeName = _pendingName;
  Trace::Emit("scene", {{"name", activeName}});
  const std::unique_ptr<Object> holder = std::move(_staged);
  Service<World>().ReplaceScene(*holder);
  // The scene that was left leaves free pages all through the heap, which stay with the process until a later scene
  // happens to reuse them. Giving them back takes a few milliseconds, in a frame that is long anyway.
  malloc_trim(0);
  onLoaded(activeName);
  return true;
}

void SceneLoader::DropTemplates() {
  _staged.reset();
  _prefabs.clear();
  _templates = World::MakeHolder();
}

}  // namespace platform
