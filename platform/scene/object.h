// A named thing in the scene with a pose. It owns its components and its children; Node has its interface.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

class Object final : public Node {
 public:
  ~Object() override;

  // A new, active object at the top of the running scene.
  static Ref<Object> Create(std::string name);

  bool IsKeptAcrossScenes() const { return _keptAcrossScenes; }

  // For walks that only read, such as drawing. Anything that may run a hook walks `Children()` instead.
  const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }

 private:
  friend class Node;
  friend class Component;
  friend class ObjectBuilder;
  friend class World;

  struct Pose {
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float turn = 0;
  };

  explicit Object(std::string name);

  // These three run no hooks.
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  Component& Attach(const detail::ComponentType& type);

  void RefreshActive();
  bool SpreadActive();
  void SyncHooks();
  void RunDestroyHooks();
  void EndLives();

  void MarkMoved();
  void RefreshWorldPose();

  std::string _name;
  Object* _parent = nullptr;  // at the top of the scene, the world's nameless root
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Pose _pose;
  Affine _world;
  float _worldZ = 0;
  bool _worldIsStale = true;

  bool _activeSelf = true;
  bool _active = false;
  bool _doomed = false;
  bool _keptAcrossScenes = false;
};

}  // namespace platform
