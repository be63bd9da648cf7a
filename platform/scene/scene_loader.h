// Builds scenes and prefabs from the baked content, and swaps scenes at the end of a frame. Private to the platform
// and its tools.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/data.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scenes.h"

namespace platform {

class SceneLoader {
 public:
  SceneLoader();

  void SetTypes(const ComponentTypes& types) { _types = &types; }

  // The scene's objects under a holder that is outside the tree, so that no hook runs.
  std::unique_ptr<Object> Build(const Data& bakedScene) const;
  Ref<Object> Prefab(std::string_view name);

  void Load(std::string_view name);
  SceneLoad LoadInBackground(std::string_view name, Scenes::Activation activation);
  float Progress() const { return _staged ? SceneLoad::kReady : 0; }
  void AllowActivation() { _held = false; }

  // Takes a pending load one step further. True when that swapped the scene.
  bool EndFrame();

  // Templates hold components, which must go before the services that they use.
  void DropTemplates();

  std::string activeName;
  Event<const std::string&> onLoaded;

 private:
  void Stage();

  const ComponentTypes* _types = nullptr;
  std::unique_ptr<Object> _templates;
  std::map<std::string, Ref<Object>, std::less<>> _prefabs;

  Life _pending;
  std::string _pendingName;
  std::unique_ptr<Object> _staged;
  bool _inBackground = false;
  bool _held = false;
};

}  // namespace platform
