// The root of the scene tree, and the lists that the engine walks each frame. Private to the platform.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class World {
 public:
  World();

  Object& Root() { return *_root; }

  // A never active object outside the tree, to build under.
  static std::unique_ptr<Object> MakeHolder();

  // Puts a finished object under `parent` and runs its hooks.
  static Object& Enter(std::unique_ptr<Object> object, Object& parent);

  void List(Component& component);
  void Doom(Object& object);
  void Doom(Component& component);

  void RunFirstFrameHooks();
  void RunFixedStepHooks() { RunHooks(&Component::OnFixedStep); }
  void RunFrameHooks() { RunHooks(&Component::OnFrame); }
  void RunLateFrameHooks() { RunHooks(&Component::OnLateFrame); }
  void RunPauseHooks(bool paused);

  void DestroyDoomed();

  // Destroys all that is not kept across scenes, then brings in the holder's children.
  void ReplaceScene(Object& holder);
  void DestroyEverything();

 private:
  void RunHooks(void (Component::*hook)());
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  void ForgetStopped();

  std::unique_ptr<Object> _root;
  std::vector<Ref<Component>> _running;  // in the order in which they started
  std::vector<Ref<Component>> _awaitingFirstFrame;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace platform
