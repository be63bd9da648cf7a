// Scenes and prefabs, loaded from content by name, and copies of objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace platform {

// A scene being prepared while the game goes on. It belongs to the engine, and this is a handle to it.
class SceneLoad {
 public:
  static constexpr float kReady = 0.9f;  // where the progress rests while activation is held

  float Progress() const;
  bool IsDone() const;  // the new scene is running, or a later load took this one's place
  void AllowActivation();

 private:
  friend class SceneLoader;

  Life _pending;
};

namespace Scenes {

enum class Activation { AtOnce, Held };

bool Exists(std::string_view name);
const std::string& ActiveName();

// At the end of the frame, replaces all objects but those kept across scenes. An unknown name is reported as missing.
void Load(std::string_view name);
SceneLoad LoadInBackground(std::string_view name, Activation activation = Activation::AtOnce);

// Raised with the scene's name after its creation and enable hooks, before its first-frame hooks.
Event<const std::string&>& OnLoaded();

// The nameless object above everything that exists in the scene, kept objects too: `Scenes::Root().Find("Canvas")`.
Object& Root();

}  // namespace Scenes

// The template of that name, which is never active itself. An unknown name is reported as missing and gives none.
Ref<Object> Prefab(std::string_view name);

// A copy of a template or a live object, with the same name, local pose and described fields, and with references
// inside it pointing inside the copy. Without a parent it goes to the top of the scene. Hooks run inside the call.
Ref<Object> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = nullptr);

// The same, placed in the world before its hooks run.
Ref<Object> InstantiateAt(const Ref<Node>& original, Vec3 position, const Ref<Node>& parent = nullptr);

// Copying a component's object gives the copy's component.
template <class T>
requires std::is_base_of_v<Component, T> Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = nullptr) {
  return Instantiate(Ref<Node>(original), parent)->template Get<T>();
}

template <class T>
requires std::is_base_of_v<Component, T> Ref<T> InstantiateAt(const Ref<T>& original, Vec3 position,
                                                              const Ref<Node>& parent = nullptr) {
  return InstantiateAt(Ref<Node>(original), position, parent)->template Get<T>();
}

}  // namespace platform
